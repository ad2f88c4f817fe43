// knobelfix-fuzz-skript FILE: prints the script that the fuzzer runs for the input in
// FILE, so that a finding can be replayed with knobelfix-scenario and kept as a scenario
// test.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Befehlsfolge.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: knobelfix-fuzz-skript FILE\n";
    return 2;
  }
  std::ifstream ein(argv[1], std::ios::binary);
  if (!ein) {
    std::cerr << "knobelfix-fuzz-skript: cannot read " << argv[1] << '\n';
    return 2;
  }
  const std::string daten{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  if (daten.empty() || static_cast<unsigned char>(daten[0]) < 0x80) {
    std::cout << daten;  // a script as it stands
  } else {
    std::cout << kf::fuzz::bildeSkript(reinterpret_cast<const std::uint8_t*>(daten.data()) + 1,
                                       daten.size() - 1);
  }
  return 0;
}

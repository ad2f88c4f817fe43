// knobelfix-scenario: runs a script read from standard input against the headless program.
#include <iostream>

#include "Szenario.h"

int main() {
  std::ios::sync_with_stdio(false);
  return kf::fuehreSzenarioAus(std::cin, std::cout, std::cerr);
}

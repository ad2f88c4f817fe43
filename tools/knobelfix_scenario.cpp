// knobelfix-scenario: runs a script read from standard input against the headless program.
#include <iostream>

#include "Szenario.h"

int main() {
  std::ios::sync_with_stdio(false);
  return kf::Szenario_ausfuehren(std::cin, std::cout, std::cerr);
}

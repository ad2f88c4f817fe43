// Puzzles the tests name, written once.
#pragma once

#include <string>

namespace kf::test {

// The first puzzle of data/diabolical_top95.txt: stuck after its logic, so a solve needs
// random steps and restarts.
inline const std::string diabolischesErstes =
    ".5.9.86..8....6..7..6.2......9....7.2.3...8.9.1....4......3.7..9..8....4..56.4.3.";

}  // namespace kf::test

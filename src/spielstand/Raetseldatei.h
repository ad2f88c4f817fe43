// A file that "Spiel öffnen…" opens: a saved game of this program, or one of the puzzle
// files people exchange. Those are read as:
// - lines of 81 characters, one puzzle each (digits, '.' or '0' for an empty cell; what
//   follows the 81 characters after a blank, tab, ',' or ';' is left aside);
// - nine lines of nine, where lines beginning with '#' are skipped (the .sdk form);
// - a grid drawn with '|' and '-' (the Simple Sudoku .ss form);
// - any other shape a paste reads (analyse/Zwischenablagetext.h).
// Lines beginning with '#' and blank lines are skipped in every form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "spielstand/Spieldatei.h"

namespace kf {

class Raetseldatei {
 public:
  struct Gelesen {
    // A saved game of this program.
    std::optional<Spielstand> spiel;
    // Otherwise the file's puzzles as lines of 81 characters ('.' for an empty cell), in
    // the file's order; at least one when the file could be read.
    std::vector<std::string> raetsel;
    // Why the file cannot be read, when neither of the above holds anything.
    Lesefehler fehler;
  };
  static Gelesen lese(std::string_view text);
};

}  // namespace kf

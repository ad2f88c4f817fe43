// "eindeutiges Sudoku": puzzles with exactly one solution, drawn from a random stream of
// their own that starts at the same state for every new generator.
#pragma once

#include <cstdint>

#include "analyse/Zufallsstrom.h"
#include "brett/Ziffernbrett.h"

namespace kf {

class EindeutigesSudoku {
 public:
  struct Raetsel {
    // The puzzle: the digits left standing, 0 for an empty cell.
    Ziffernbrett aufgabe{};
    // The full grid the puzzle was cut from: its only solution.
    Ziffernbrett loesung{};
    // Where the generator's stream stood when the puzzle began (Zufallsstrom::abPosition).
    std::uint64_t strompos = 0;
  };

  // The next puzzle draws from the stream at `position` (see Zufallsstrom::abPosition).
  void springeZu(std::uint64_t position) { zufall_ = Zufallsstrom::abPosition(position); }

  // Draws a full valid grid, then visits its cells in a random order and empties each one
  // whose removal keeps the solution unique, while more than `felder` cells are filled.
  // The puzzle has `felder` filled cells, or more when no further cell can go: then it is
  // minimal (no given can be taken away without a second solution). A `felder` of 81 or
  // more leaves the full grid.
  Raetsel erzeuge(int felder);

 private:
  Zufallsstrom zufall_;
};

}  // namespace kf

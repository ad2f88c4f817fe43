// The digits of a 9x9 board as plain numbers, for the logic that works on whole boards
// (clipboard text, solution counter, unique puzzles) without knowing the window.
#pragma once

#include <array>

#include "brett/Brettgeometrie.h"

namespace kf {

// One entry per cell, row by row from the top left cell: entry zeile * 9 + spalte, rows
// and columns counted 0 to 8. 0 is an empty cell, 1 to 9 a digit; every other value is
// read as an empty cell.
//
// The window's grid and its snapshot number the cells column first; this board row
// first, entry berechneIndexZeilenweise(spalte, zeile) (see brett/Brettgeometrie.h).
using Ziffernbrett = std::array<int, 81>;

}  // namespace kf

// Digit sets and the board's index arithmetic, each operation named once. Everything
// computes in `unsigned`, so that no expression narrows and no cast is needed.
//
// A digit set keeps digit d (1 to 9) in bit d; bit 0 and the bits above 9 stay clear:
//
//   bit    9 8 7 6 5 4 3 2 1 0
//   digit  9 8 7 6 5 4 3 2 1 -        {1, 2, 9} = 0b10'0000'0110 = 0x206
//
// Cell index and units. Column c and row r run from 0 to 8, (0, 0) is the top left cell.
// The engine keeps its per-cell tables column after column, like the grid's own texts:
//
//   cell index i = c * 9 + r          c = 0   1   2        8
//                              r = 0      0   9  18  ...  72
//                              r = 1      1  10  19  ...  73
//                                ...
//                              r = 8      8  17  26  ...  80
//
// (The tests and the scenario runner write a board as one line read row by row, so there
// character i is cell (i % 9, i / 9), index r * 9 + c.)
//
// The 27 units are numbered rows first, then columns, then blocks:
//
//   rows     0 - 8    unit r                  blocks   18 | 21 | 24
//   columns  9 - 17   unit 9 + c                       ---+----+---
//   blocks  18 - 26   unit 18 + c / 3 * 3 + r / 3      19 | 22 | 25
//                                                      ---+----+---
//                                                      20 | 23 | 26
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace kf {

using Ziffernmenge = unsigned;

// The digits 1 to 9.
inline constexpr Ziffernmenge alleZiffern = 0x3FEU;

// ---- digit sets ----

// The set that holds digit d alone.
constexpr Ziffernmenge bildeMenge(int d) { return 1U << d; }

constexpr bool enthaelt(Ziffernmenge menge, int d) { return ((menge >> d) & 1U) != 0; }

// The lowest digit of a non-empty set, as a set.
constexpr Ziffernmenge isoliereNiedrigste(Ziffernmenge menge) { return menge & (0U - menge); }

// The set without its lowest digit.
constexpr Ziffernmenge entferneNiedrigste(Ziffernmenge menge) { return menge & (menge - 1U); }

// The lowest digit of a non-empty set, as a number.
constexpr int findeNiedrigste(Ziffernmenge menge) { return std::countr_zero(menge); }

constexpr bool istGenauEine(Ziffernmenge menge) {
  return menge != 0 && entferneNiedrigste(menge) == 0;
}

// The digit at `position` (from 0) of a set, in ascending order; the set holds more than
// `position` digits.
constexpr int findeZiffer(Ziffernmenge menge, std::uint32_t position) {
  for (; position > 0; --position) menge = entferneNiedrigste(menge);
  return findeNiedrigste(menge);
}

// How many digits each of the 1024 sets of bits 0 to 9 holds.
constexpr std::array<std::uint8_t, 1024> bildeZiffernzahlen() {
  std::array<std::uint8_t, 1024> t{};
  for (std::size_t i = 1; i < t.size(); ++i) {
    t[i] = static_cast<std::uint8_t>(t[i >> 1U] + (i & 1U));
  }
  return t;
}
inline constexpr std::array<std::uint8_t, 1024> ziffernzahlen = bildeZiffernzahlen();

// The number of digits in a set. A table lookup rather than std::popcount: the build
// targets plain x86-64 without the popcnt instruction, and there g++ 12 turns
// std::popcount into a call of libgcc's __popcountdi2. Counting the candidates of all 81
// cells, as the random step does, took 30 ns with the table and 153 ns with std::popcount
// (bench/engine_bench.cpp, messeZaehlenTabelle against messeZaehlenPopcount, one run).
constexpr int zaehleZiffern(Ziffernmenge menge) { return ziffernzahlen[menge & 0x3FFU]; }

// ---- cells and units ----

// The index of cell (c, r) in the engine's per-cell tables: column after column.
constexpr std::size_t berechneZellindex(int c, int r) {
  return static_cast<std::size_t>(c * 9 + r);
}

// The index of cell (c, r) in a board line read row by row (tests, scenario runner).
constexpr std::size_t berechneZeilenindex(int c, int r) {
  return static_cast<std::size_t>(r * 9 + c);
}

constexpr std::size_t berechneZeileneinheit(int r) { return static_cast<std::size_t>(r); }
constexpr std::size_t berechneSpalteneinheit(int c) { return static_cast<std::size_t>(9 + c); }
constexpr std::size_t berechneBlockeinheit(int c, int r) {
  return static_cast<std::size_t>(18 + c / 3 * 3 + r / 3);
}

}  // namespace kf

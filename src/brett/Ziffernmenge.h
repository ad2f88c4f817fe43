// Digit sets, each operation named once. Everything
// computes in `unsigned`, so that no expression narrows and no cast is needed.
//
// A digit set keeps digit d (1 to 9) in bit d; bit 0 and the bits above 9 stay clear:
//
//   bit    9 8 7 6 5 4 3 2 1 0
//   digit  9 8 7 6 5 4 3 2 1 -        {1, 2, 9} = 0b10'0000'0110 = 0x206
//
// Cell index, units and neighbours: brett/Brettgeometrie.h.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "brett/Brettgeometrie.h"

namespace kf {

using Ziffernmenge = unsigned;

// The digits 1 to 9.
inline constexpr Ziffernmenge alleZiffern = 0x3FEU;

// ---- digit sets ----

// The set that holds digit d alone.
constexpr Ziffernmenge bildeMenge(int d) { return 1U << d; }

constexpr bool enthaelt(Ziffernmenge menge, int d) { return ((menge >> d) & 1U) != 0; }

// The digits of either set.
constexpr Ziffernmenge vereinige(Ziffernmenge a, Ziffernmenge b) { return a | b; }

// The digits of both sets.
constexpr Ziffernmenge schneide(Ziffernmenge a, Ziffernmenge b) { return a & b; }

// The digits of `menge` that `weg` does not hold.
constexpr Ziffernmenge entferne(Ziffernmenge menge, Ziffernmenge weg) { return menge & ~weg; }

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

}  // namespace kf

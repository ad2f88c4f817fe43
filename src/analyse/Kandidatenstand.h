// What the rater's parts share about its candidates' state (the rater's own files only):
// the geometry of its cells, kept column after column, and the orders in which its
// searches walk the units and the cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "brett/Brettgeometrie.h"

namespace kf::bewertung {

using Geometrie = Spaltengeometrie;

// The order in which the units are searched: blocks, then rows, then columns.
constexpr std::array<std::uint8_t, 27> bildeEinheitsfolge() {
  std::array<std::uint8_t, 27> folge{};
  for (std::size_t i = 0; i < 9; ++i) {
    folge[i] = static_cast<std::uint8_t>(18 + i);
    folge[9 + i] = static_cast<std::uint8_t>(i);
    folge[18 + i] = static_cast<std::uint8_t>(9 + i);
  }
  return folge;
}
inline constexpr std::array<std::uint8_t, 27> einheitsfolge = bildeEinheitsfolge();

// The cells row by row, the order in which the chains and contradictions try candidates.
constexpr std::array<std::uint8_t, 81> bildeZeilenfolge() {
  std::array<std::uint8_t, 81> folge{};
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      folge[static_cast<std::size_t>(r * 9 + c)] =
          static_cast<std::uint8_t>(berechneZellindex(c, r));
    }
  }
  return folge;
}
inline constexpr std::array<std::uint8_t, 81> zeilenfolge = bildeZeilenfolge();

}  // namespace kf::bewertung

// Checks of a puzzle being played: whether the board is solved, and the first digit of
// the player's that does not belong to the solution of the puzzle's fixed digits.
#pragma once

#include <optional>
#include <string>

#include "brett/Ziffernbrett.h"

namespace kf {

// A digit of the player's that differs from the solution.
struct FalscheZiffer {
  int zeile = 0;   // 0 to 8
  int spalte = 0;  // 0 to 8
  int ziffer = 0;  // 1 to 9
  bool operator==(const FalscheZiffer&) const = default;
};

// True when every cell holds a digit and every row, column and block each digit once.
[[nodiscard]] bool istGeloest(const Ziffernbrett& brett);

// The first (rows first) digit of `spieler` that differs from the solution of `fest`, the
// puzzle's fixed digits; `spieler` holds the player's digits only (0 elsewhere). None when
// every player digit fits, or when `fest` has no single solution.
[[nodiscard]] std::optional<FalscheZiffer> findeFalscheSpielerziffer(const Ziffernbrett& fest,
                                                                     const Ziffernbrett& spieler);

}  // namespace kf

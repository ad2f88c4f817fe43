// "eindeutiges Sudoku" at a chosen level: unique puzzles from the generator's own random
// stream until the rater gives that level, within a bound on the attempts.
#pragma once

#include <optional>

#include "analyse/EindeutigesSudoku.h"
#include "analyse/Technik.h"

namespace kf {

class Stufensudoku {
 public:
  // How many puzzles one request makes at the most. Of 1,000 puzzles cut down as far as
  // cells can go, 413 are leicht, 191 mittel, 162 schwer, 196 teuflisch and 38 extrem (see
  // the README), so every level comes within a few dozen attempts there; the bound ends a request
  // that a high "Felder" makes hopeless (extrem with 40 givens) within a second.
  static constexpr int versuchsgrenze = 1000;

  // The first puzzle of `stufe` that `erzeuger` makes with `felder`; none when no
  // attempt within the bound has that level. Every attempt draws from the generator's
  // stream, so the same requests after the same start give the same puzzles.
  static std::optional<EindeutigesSudoku::Raetsel> erzeuge(EindeutigesSudoku& erzeuger, int felder,
                                                           Stufe stufe,
                                                           int grenze = versuchsgrenze);
};

}  // namespace kf

// A game as it is kept between sessions: the board with its origins and notes, whether the
// puzzle is held, the history for undo and redo, the playing time and the puzzle's level.
#pragma once

#include <optional>

#include "analyse/Technik.h"
#include "brett/Verlauf.h"

namespace kf {

// What a game carries beside its board and history.
struct Spielangaben {
  // The time played on this puzzle, in whole seconds.
  long long sekunden = 0;
  // The puzzle's level where it is known.
  std::optional<Stufe> stufe;
  // "Berechnen !" (or "neues Sudoku") ran on the held puzzle: its end sets no best time.
  bool rechnerhilfe = false;
  bool operator==(const Spielangaben&) const = default;
};

struct Spielstand {
  Brettstand brett;
  Verlauf verlauf;
  Spielangaben angaben;
};

}  // namespace kf

// The program's windows as the bridge shows them: the main window with the board's menu,
// the candidate window and the timer.
#pragma once

#include <QRect>

#include "qt/QtBruecke.h"
#include "ui/Programm.h"

namespace kf {

// Where the menu button stands in the main window: in the row of "Lösungsraster zeigen",
// its right edge on the board's frame at the start size. Nothing else ever stands there:
// the board and its frame grow only to the right and downwards from below this row, and
// the pair display to its left ends at 449.
inline constexpr QRect menueknopfRahmen{544, 40, 73, 25};

// Hands the candidate window, the solving-path window, the timer and the board's menu of `programm`
// to `bruecke`, whose main form is `programm.Form1`.
void verbindeProgramm(QtBruecke& bruecke, Programm& programm);

}  // namespace kf

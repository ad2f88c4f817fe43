// What the program does at its start and the scenario runner leaves out, with no window
// system in it: the playing time runs on the steady clock, the user's data folder (from
// $XDG_DATA_HOME and $HOME, handed in; none when neither names one) keeps the automatic
// save and the best times, and "eindeutiges Sudoku" starts from a random seed.
#pragma once

#include "ui/Programm.h"

namespace kf {

void richteSpielEin(Programm& programm, const char* xdgDataHome, const char* home);

}  // namespace kf

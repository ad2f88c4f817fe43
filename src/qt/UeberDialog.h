// The About box of the program: name, version, what it does, licence and contact.
#pragma once

#include "ui/Programmangaben.h"

class QWidget;

namespace kf {

// Shows the About box modally over `eltern` (may be null) until the user presses OK.
void zeigeUeberDialog(QWidget* eltern);

}  // namespace kf

// The About box of the program: name, version, what it does, licence and contact.
#pragma once

#include <string>

#include "ui/Programmangaben.h"

class QWidget;

namespace kf {

// Shows a box with the program's icon, a title, a plain text and one OK button, modal
// and centred over `eltern` (may be null), until the user presses OK.
void zeigeUeberDialog(QWidget* eltern, const std::string& titel, const std::string& text);

// The About box itself: its title and the text of bildeUeberText().
void zeigeUeberDialog(QWidget* eltern);

}  // namespace kf

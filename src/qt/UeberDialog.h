// The About box of the program: name, version, what it does, licence and contact.
#pragma once

class QWidget;

namespace kf {

// The window title of the About box.
inline constexpr const char* ueberTitel = "Über Knobelfix";

// Shows the About box modally over `eltern` (may be null) until the user presses OK.
void zeigeUeberDialog(QWidget* eltern);

}  // namespace kf

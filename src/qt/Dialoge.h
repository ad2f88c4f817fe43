// The program's own dialogs: the message box, the question with "Ja" and "Nein", the
// line to type in and the About box. Each is modal and waits until the user answers; the
// timers go on ticking in its own event loop. The file and print dialogs are the views of
// their services (Dateiansicht, Druckansicht).
#pragma once

#include <optional>
#include <string>

#include "ui/Programmangaben.h"

class QWidget;

namespace kf {

namespace qtansicht {
class Formularfenster;
}

// The message box: one OK button, no icon, centred over `fenster` (may be null) and wholly
// on that window's screen, and wide enough for its whole title.
void zeigeMeldung(qtansicht::Formularfenster* fenster, const std::string& titel,
                  const std::string& text);

// A question with "Ja" and "Nein" over `eltern` (may be null), "Nein" first in the focus:
// nothing is lost by a key pressed too soon. True for "Ja".
[[nodiscard]] bool stelleFrage(QWidget* eltern, const std::string& titel, const std::string& text);

// A dialog with a line to type in, OK and Cancel, over `eltern` (may be null): the text
// typed, or nothing when the user cancels.
[[nodiscard]] std::optional<std::string> frageNachText(QWidget* eltern, const std::string& titel,
                                                       const std::string& frage);

// Shows a box with the program's icon, a title, a plain text and one OK button, modal
// and centred over `eltern` (may be null), until the user presses OK.
void zeigeUeberDialog(QWidget* eltern, const std::string& titel, const std::string& text);

// The About box itself: its title and the text of bildeUeberText().
void zeigeUeberDialog(QWidget* eltern);

}  // namespace kf

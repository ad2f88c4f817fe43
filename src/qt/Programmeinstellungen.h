// The user's settings (qt/Einstellungen.h) as the program meets them: given to its windows
// as it starts, taken from them as it ends.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>

#include "qt/Einstellungen.h"
#include "qt/Fensterplatz.h"
#include "ui/Programm.h"

namespace kf {

class QtBruecke;

namespace qtansicht {
class Formularfenster;
}

class Programmeinstellungen final : public QObject {
 public:
  // Reads `datei` and gives the program what it holds: the level of the submenu
  // "Schwierigkeit" and "Hervorheben" to the main window, and to the window its place,
  // size and maximised state. The window opens wholly on a screen: at its remembered
  // place, or at a first start at its form's own place, where that fits, else moved and
  // where needed made smaller until it does. A copy of the program started while another
  // runs opens `fensterplatz::versatz` apart from it, in its normal state. The further
  // windows (candidate window, solving path) open wholly on a screen as well.
  // Made once the bridge has the program's windows, before they show.
  Programmeinstellungen(Programm& programm, QtBruecke& bruecke, QString datei);

  // What the program holds now: the window's normal place also while it is maximised.
  [[nodiscard]] Einstellungen bilde() const;
  // Writes that; false when the file cannot be written.
  [[nodiscard]] bool sichere() const;

  // This copy's place among those running (fensterplatz::Fensterreihe).
  [[nodiscard]] int platz() const { return reihe_.platz(); }

 protected:
  // Follows the main window's place in its normal state.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  TForm1& form_;
  qtansicht::Formularfenster& fenster_;
  QString datei_;
  fensterplatz::Fensterreihe reihe_;
  // The window with its frame where it last stood in its normal state, and that frame.
  QRect normalerRahmen_;
  int rahmenbreite_ = 0;
  int rahmenhoehe_ = 0;
};

}  // namespace kf

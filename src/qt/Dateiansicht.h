// Connects the program's file dialogs of saved games and puzzle files to Qt's file
// dialog. Installed by the bridge and removed with it.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "qt/Dialogordner.h"
#include "widgets/Dateidienst.h"

class QWidget;

namespace kf::qtansicht {

class Dateiansicht {
 public:
  // `fenster` gives the window the dialogs belong to (none: they stand alone).
  Dateiansicht(Dateidienst& dienst, std::function<QWidget*()> fenster);
  ~Dateiansicht();
  Dateiansicht(const Dateiansicht&) = delete;
  Dateiansicht& operator=(const Dateiansicht&) = delete;

 private:
  std::optional<std::string> waehle(Dateidialog art, const std::string& vorschlag);

  Dateidienst& dienst_;
  std::function<QWidget*()> fenster_;
  // Where the next dialog opens: the folder of the last file that the program wrote or
  // read, at first the user's documents folder.
  Dialogordner ordner_;
  // The file chosen last. Whether it was written or read whole shows only after the
  // dialog: the next dialog looks at it first, and only a plain file with content there
  // makes its folder the start (never /proc, whose files are empty and can hang a
  // dialog).
  QString gewaehlt_;
};

}  // namespace kf::qtansicht

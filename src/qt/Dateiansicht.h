// Connects the program's file dialogs of saved games and puzzle files to Qt's file
// dialog. Installed by the bridge and removed with it.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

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
  // The folder of the last file chosen, where the next dialog opens; at first the user's
  // documents folder.
  QString letzterOrdner_;
};

}  // namespace kf::qtansicht

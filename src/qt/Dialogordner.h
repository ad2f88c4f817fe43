// Where the program's file dialogs start: in the folder of the last file the program
// wrote, and before it has written one in the user's documents folder (the home folder
// where there is none). A folder is remembered only once a file in it was written whole,
// so a dialog never starts in a folder whose write failed (a special folder such as
// /proc, whose files can hang a dialog that reads them).
#pragma once

#include <QString>

namespace kf::qtansicht {

class Dialogordner {
 public:
  // The folder the next dialog starts in; one that no longer exists gives way to the
  // documents folder.
  [[nodiscard]] QString startordner() const;
  // `datei` was written whole: its folder is where the next dialog starts.
  void merkeGeschriebeneDatei(const QString& datei);
  // The user's documents folder, or the home folder where there is none.
  [[nodiscard]] static QString dokumentenordner();

 private:
  QString letzter_;
};

}  // namespace kf::qtansicht

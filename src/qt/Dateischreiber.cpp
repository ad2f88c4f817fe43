// Writing a file whole or not at all, through QSaveFile: it writes to a temporary file in
// the same folder, syncs it to the disk on commit and only then renames it over the file.
#include "qt/Dateischreiber.h"

#include <QSaveFile>
#include <QString>

namespace kf::qtansicht {

bool schreibeDateiSicher(const std::filesystem::path& datei, const std::string& inhalt) {
  QSaveFile ziel(QString::fromStdString(datei.string()));
  if (!ziel.open(QIODevice::WriteOnly)) return false;
  const auto laenge = static_cast<qint64>(inhalt.size());
  if (ziel.write(inhalt.data(), laenge) != laenge) {
    ziel.cancelWriting();
    return false;
  }
  return ziel.commit();
}

}  // namespace kf::qtansicht

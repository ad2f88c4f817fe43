// The face behind each of the program's font names.
#include "qt/Schriftwahl.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace kf::qtansicht {

QString Schriftwahl::waehleFamilie(const std::string& name) {
  const auto gefunden = familien_.find(name);
  if (gefunden != familien_.end()) return gefunden->second;
  const QString gewuenscht = QString::fromStdString(name);
  QStringList kandidaten{gewuenscht};
  kandidaten += QFont::substitutes(gewuenscht);
  const QStringList vorhanden = QFontDatabase::families();
  QString familie = gewuenscht;
  for (const QString& k : kandidaten) {
    if (vorhanden.contains(k, Qt::CaseInsensitive)) {
      familie = k;
      break;
    }
  }
  familien_.emplace(name, familie);
  return familie;
}

QFont Schriftwahl::wandle(const TFont& schrift) {
  QFont f(waehleFamilie(schrift.Name));
  // Our font heights are pixels at 96 dpi; Qt's device-independent pixels scale them.
  f.setPixelSize(std::max(1, schrift.Height));
  f.setBold(schrift.Bold);
  return f;
}

}  // namespace kf::qtansicht

// Where the program's file dialogs start.
#include "qt/Dialogordner.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kf::qtansicht {

QString Dialogordner::dokumentenordner() {
  // The location can come back empty or name a folder that does not exist; in both cases the home
  // folder stands in.
  QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!dokumente.isEmpty() && QFileInfo(dokumente).isDir()) return dokumente;
  return QDir::homePath();
}

QString Dialogordner::startordner() const {
  if (!letzter_.isEmpty() && QFileInfo(letzter_).isDir()) return letzter_;
  return dokumentenordner();
}

void Dialogordner::merkeGeschriebeneDatei(const QString& datei) {
  // absolutePath() drops the file name: "/a/b.pdf" is remembered as "/a".
  letzter_ = QFileInfo(datei).absolutePath();
}

}  // namespace kf::qtansicht

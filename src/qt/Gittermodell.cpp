// The model of a string grid.
#include "qt/Gittermodell.h"

#include <QString>
#include <string>

namespace kf::qtansicht {

int Gittermodell::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : gitter_.RowCount();
}

int Gittermodell::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : gitter_.ColCount();
}

QVariant Gittermodell::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) {
    return QString::fromStdString(gitter_.Cell(index.column(), index.row()));
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  // A screen reader speaks the cell's text ("leer" for an empty cell) and where it is,
  // counted from 1 as people count.
  if (role == Qt::AccessibleTextRole) {
    const std::string& t = gitter_.Cell(index.column(), index.row());
    return t.empty() ? QStringLiteral("leer") : QString::fromStdString(t);
  }
  if (role == Qt::AccessibleDescriptionRole) {
    return QStringLiteral("Zeile %1, Spalte %2").arg(index.row() + 1).arg(index.column() + 1);
  }
  return {};
}

Qt::ItemFlags Gittermodell::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void Gittermodell::meldeZelle(int spalte, int zeile) {
  const QModelIndex i = index(zeile, spalte);
  emit dataChanged(i, i, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

}  // namespace kf::qtansicht

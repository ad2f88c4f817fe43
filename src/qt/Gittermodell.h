// The model of a string grid for Qt's table view. It reads the grid's own cell texts:
// there is no second copy of them.
#pragma once

#include <QAbstractTableModel>

#include "widgets/Controls.h"

namespace kf::qtansicht {

class Gittermodell final : public QAbstractTableModel {
 public:
  Gittermodell(TStringGrid& gitter, QObject* eltern)
      : QAbstractTableModel(eltern), gitter_(gitter) {}
  [[nodiscard]] int rowCount(const QModelIndex& parent) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Tells the views that a cell's text changed.
  void meldeZelle(int spalte, int zeile);

 private:
  TStringGrid& gitter_;
};

}  // namespace kf::qtansicht

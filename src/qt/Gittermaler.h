// Paints a cell of a string grid: white face, grid lines of the grid's width on its right
// and bottom edge, the text centred in the grid's font, the current cell marked.
#pragma once

#include <QStyledItemDelegate>

#include "widgets/Controls.h"

namespace kf::qtansicht {

class Gittermaler final : public QStyledItemDelegate {
 public:
  Gittermaler(TStringGrid& gitter, QWidget* tabelle)
      : QStyledItemDelegate(tabelle), gitter_(gitter), tabelle_(tabelle) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  TStringGrid& gitter_;
  QWidget* tabelle_;
};

}  // namespace kf::qtansicht

// Paints a cell of a string grid: white face, grid lines of the grid's width on its right
// and bottom edge, the text centred in the grid's font, the current cell marked. A cell
// whose style gives a background or font colour is drawn in it, and one with an outline
// gets a dark frame inside its edge. A fixed given is drawn bold and, while the board has
// such givens, every other digit in the regular weight; an empty cell shows the player's
// notes as small digits in a 3 x 3 layout.
#pragma once

#include <QStyledItemDelegate>

#include "qt/Gittermodell.h"
#include "widgets/Controls.h"

namespace kf::qtansicht {

class Gittermaler final : public QStyledItemDelegate {
 public:
  Gittermaler(TStringGrid& gitter, const Gittermodell& modell, QWidget* tabelle)
      : QStyledItemDelegate(tabelle), gitter_(gitter), modell_(modell), tabelle_(tabelle) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  TStringGrid& gitter_;
  const Gittermodell& modell_;  // the styles of the last sync
  QWidget* tabelle_;
};

}  // namespace kf::qtansicht

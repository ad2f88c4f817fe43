// Painting the cells of a string grid.
#include "qt/Gittermaler.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "qt/Ansichtsbasis.h"

namespace kf::qtansicht {

namespace {
const QColor linienfarbe(0xC0, 0xC0, 0xC0);
// The current cell stands out from the white cells by a contrast of more than 3 : 1, blue
// while the grid has the focus and grey while it has not; its digit stays black, at a
// contrast of more than 5 : 1.
const QColor markierungFokussiert(0x3A, 0x86, 0xD0);
const QColor markierungOhneFokus(0x8A, 0x8A, 0x8A);
}  // namespace

void Gittermaler::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
  const int g = std::max(0, gitter_.GridLineWidth);
  const QRect r = option.rect;
  const QRect flaeche = r.adjusted(0, 0, -g, -g);
  const bool aktuell = index.column() == gitter_.Col() && index.row() == gitter_.Row();
  const bool fokussiert = tabelle_->hasFocus();

  QColor grund = wandleFarbe(gitter_.Color == clNone ? clWhite : gitter_.Color);
  const QColor schrift = tabelle_->palette().color(QPalette::Active, QPalette::Text);
  if (aktuell) grund = fokussiert ? markierungFokussiert : markierungOhneFokus;
  painter->save();
  painter->fillRect(flaeche, grund);
  if (g > 0) {
    painter->fillRect(QRect(r.right() - g + 1, r.top(), g, r.height()), linienfarbe);
    painter->fillRect(QRect(r.left(), r.bottom() - g + 1, r.width(), g), linienfarbe);
  }
  const QString t = index.data(Qt::DisplayRole).toString();
  if (!t.isEmpty()) {
    painter->setFont(tabelle_->font());
    painter->setPen(schrift);
    painter->drawText(flaeche, Qt::AlignCenter | Qt::TextSingleLine, t);
  }
  if (aktuell && fokussiert) {
    QStyleOptionFocusRect fo;
    fo.initFrom(tabelle_);
    fo.rect = flaeche.adjusted(1, 1, -1, -1);
    fo.backgroundColor = grund;
    tabelle_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fo, painter, tabelle_);
  }
  painter->restore();
}

}  // namespace kf::qtansicht

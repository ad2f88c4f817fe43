// The view of a string grid.
#include "qt/Gitteransicht.h"

#include <QHeaderView>
#include <QPalette>
#include <algorithm>

#include "qt/Gittermaler.h"

namespace kf::qtansicht {

Gitteransicht::Gitteransicht(TStringGrid& gitter, QWidget* eltern, Spiegelung& spiegelung)
    : Ansicht(gitter, new Gittertabelle(gitter, spiegelung, eltern), spiegelung) {
  Gittertabelle* t = elementDerArt();
  modell_ = new Gittermodell(gitter, t);
  t->setModel(modell_);
  t->setItemDelegate(new Gittermaler(gitter, *modell_, t));
  // The cell last shown; spiegleArt compares the grid's selection with it.
  spalte_ = gitter.Col();
  zeile_ = gitter.Row();
  // Needs the model set above: a table takes only indexes of its own model. The row comes first
  // here.
  t->setCurrentIndex(modell_->index(zeile_, spalte_));
  // What was written before the view existed is on screen anyway.
  gitter.TakeChangedCells();
}

void Gitteransicht::setzeSchrift(const QFont& schrift) {
  Gittertabelle* t = elementDerArt();
  t->setFont(schrift);
  // The cells are drawn on the viewport, so that is what must be repainted.
  t->viewport()->update();
}

void Gitteransicht::setzeFarbe(TColor farbe) {
  Gittertabelle* t = elementDerArt();
  QPalette p = t->palette();
  p.setColor(QPalette::Base, wandleFarbe(farbe == clNone ? clWhite : farbe));
  t->setPalette(p);
}

void Gitteransicht::spiegleArt() {
  Gittertabelle* t = elementDerArt();
  TStringGrid& gitter = steuerelementDerArt();
  // A negative line width counts as none.
  const int g = std::max(0, gitter.GridLineWidth);
  // A cell is its default width or height plus the grid line on its far side.
  const int b = std::max(1, gitter.DefaultColWidth + g);
  const int h = std::max(1, gitter.DefaultRowHeight + g);
  // The headers are touched only when the sum of cell and line has changed.
  if (b != spaltenbreite_) {
    spaltenbreite_ = b;
    t->horizontalHeader()->setDefaultSectionSize(b);
    for (int c = 0; c < gitter.ColCount(); ++c) t->horizontalHeader()->resizeSection(c, b);
  }
  if (h != zeilenhoehe_) {
    zeilenhoehe_ = h;
    t->verticalHeader()->setDefaultSectionSize(h);
    for (int r = 0; r < gitter.RowCount(); ++r) t->verticalHeader()->resizeSection(r, h);
  }
  // The sums can hide a new line width: 24 + 1 and 23 + 2 both give 25, so no section is resized,
  // yet the lines must be drawn anew.
  if (g != linienbreite_) {
    linienbreite_ = g;
    t->viewport()->update();
  }
  modell_->gleicheAb();
  if (gitter.Col() != spalte_ || gitter.Row() != zeile_) {
    // Repaints the cell being left, so it must run before spalte_ and zeile_ take the new
    // position; afterwards the old cell is no longer known.
    t->update(modell_->index(zeile_, spalte_));
    spalte_ = gitter.Col();
    zeile_ = gitter.Row();
    t->setCurrentIndex(modell_->index(zeile_, spalte_));
    t->update(modell_->index(zeile_, spalte_));
  }
}

}  // namespace kf::qtansicht

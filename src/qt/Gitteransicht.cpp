// The view of a string grid.
#include "qt/Gitteransicht.h"

#include <QHeaderView>
#include <QPalette>
#include <algorithm>

#include "qt/Gittermaler.h"

namespace kf::qtansicht {

namespace {
// Each of `anzahl` cells is `groesse` pixels with its line, as the grid says; where that
// is more than the grid's inside has, the cells share the inside, a pixel or so smaller
// each, so that the last one is whole too.
void verteileZellen(QHeaderView* kopf, int anzahl, int groesse, int innen) {
  if (anzahl <= 0) return;
  const bool passt = static_cast<long long>(anzahl) * groesse <= innen;
  for (int i = 0; i < anzahl; ++i) {
    const int teil = passt ? groesse : std::max(1, (i + 1) * innen / anzahl - i * innen / anzahl);
    kopf->resizeSection(i, teil);
  }
}
}  // namespace

Gitteransicht::Gitteransicht(TStringGrid& gitter, QWidget* eltern, Spiegelung& spiegelung)
    : Ansicht(gitter, new Gittertabelle(gitter, spiegelung, eltern), spiegelung) {
  Gittertabelle* t = elementDerArt();
  modell_ = new Gittermodell(gitter, t);
  t->setModel(modell_);
  t->setItemDelegate(new Gittermaler(gitter, *modell_, t));
  spalte_ = gitter.Col();
  zeile_ = gitter.Row();
  t->setCurrentIndex(modell_->index(zeile_, spalte_));
  // What was written before the view existed is on screen anyway.
  gitter.TakeChangedCells();
}

void Gitteransicht::setzeSchrift(const QFont& schrift) {
  Gittertabelle* t = elementDerArt();
  t->setFont(schrift);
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
  const int g = std::max(0, gitter.GridLineWidth);
  // A cell is its default width or height plus the grid line on its far side.
  const int b = std::max(1, gitter.DefaultColWidth + g);
  const int h = std::max(1, gitter.DefaultRowHeight + g);
  // The grid's inside, within its frame.
  const int innenBreite = std::max(0, gitter.Width - 2 * t->frameWidth());
  const int innenHoehe = std::max(0, gitter.Height - 2 * t->frameWidth());
  if (b != spaltenbreite_ || innenBreite != innenBreite_) {
    spaltenbreite_ = b;
    innenBreite_ = innenBreite;
    t->horizontalHeader()->setDefaultSectionSize(b);
    verteileZellen(t->horizontalHeader(), gitter.ColCount(), b, innenBreite);
  }
  if (h != zeilenhoehe_ || innenHoehe != innenHoehe_) {
    zeilenhoehe_ = h;
    innenHoehe_ = innenHoehe;
    t->verticalHeader()->setDefaultSectionSize(h);
    verteileZellen(t->verticalHeader(), gitter.RowCount(), h, innenHoehe);
  }
  if (g != linienbreite_) {
    linienbreite_ = g;
    t->viewport()->update();
  }
  modell_->gleicheAb();
  if (gitter.Col() != spalte_ || gitter.Row() != zeile_) {
    t->update(modell_->index(zeile_, spalte_));
    spalte_ = gitter.Col();
    zeile_ = gitter.Row();
    t->setCurrentIndex(modell_->index(zeile_, spalte_));
    t->update(modell_->index(zeile_, spalte_));
  }
}

}  // namespace kf::qtansicht

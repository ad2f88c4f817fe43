// The view of a string grid: a table view over a model that reads the grid's own texts.
// Only the cells whose text or style changed since the last mirroring are repainted.
#pragma once

#include "qt/Ansicht.h"
#include "qt/Gittermodell.h"
#include "qt/Gittertabelle.h"

namespace kf::qtansicht {

class Gitteransicht final : public Ansicht<TStringGrid, Gittertabelle> {
 public:
  Gitteransicht(TStringGrid& gitter, QWidget* eltern, Spiegelung& spiegelung);

 private:
  void spiegleArt() override;
  void setzeSchrift(const QFont& schrift) override;
  void setzeFarbe(TColor farbe) override;
  Gittermodell* modell_;  // belongs to the table view
  int linienbreite_ = -1;
  int spaltenbreite_ = -1;
  int zeilenhoehe_ = -1;
  int spalte_ = 0;
  int zeile_ = 0;
};

}  // namespace kf::qtansicht

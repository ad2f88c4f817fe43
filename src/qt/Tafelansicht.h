// The view of a panel: a raised panel with its caption centred, or a flat area of its
// colour (the board's block lines and frame). A caption too wide for its panel (a counter
// of many digits) widens the panel about its centre into the free room beside it, up to
// the next control or the window's edge; where that room is not enough, the caption takes
// a smaller size of the panel's font. So a counter always shows its whole number, and a
// panel whose caption fits looks as it always did. A disabled panel keeps the text
// colour: counters stay readable while a long computation disables the window.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <string>
#include <utility>

#include "qt/Ansicht.h"

namespace kf::qtansicht {

class Tafelansicht final : public Ansicht<TPanel, QLabel> {
 public:
  // `formular` is the form the panel stands on; its other controls bound the free room.
  Tafelansicht(TPanel& tafel, const TForm& formular, QWidget* eltern, Spiegelung& spiegelung);

 private:
  void spiegleArt() override;
  void setzeFarbe(TColor farbe) override;
  void setzeSchrift(const QFont& schrift) override;
  [[nodiscard]] QRect berechneRahmen() const override;
  // Works out the panel's place and font for its caption, once for each caption, font,
  // place and window width.
  void passeAn();
  // The free room beside the panel, left and right edges, in the window's coordinates.
  [[nodiscard]] std::pair<int, int> freierRaum() const;
  [[nodiscard]] int rahmenbreite() const;

  const TForm& formular_;
  std::string beschriftung_;
  QFont schrift_;
  QRect rahmen_;
  // What the place and font were last worked out for.
  std::string angepasstFuerText_;
  QFont angepasstFuerSchrift_;
  QRect angepasstFuerLage_;
  int angepasstFuerFensterbreite_ = -1;
};

}  // namespace kf::qtansicht

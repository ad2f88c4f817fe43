// The view of a label: plain text, top left, wrapping where the label has room for it.
// The text stays whole with any font: where it does not fit its place as laid out, the
// label takes a smaller size of its font. A label lies below every other control and
// lets the mouse through to what is beneath it.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <string>

#include "qt/Ansicht.h"

namespace kf::qtansicht {

class Beschriftungsansicht final : public Ansicht<TLabel, QLabel> {
 public:
  Beschriftungsansicht(TLabel& beschriftung, const TForm& formular, QWidget* eltern,
                       Spiegelung& spiegelung);

  // Where the room to the right of a label ends: at the next visible control in its
  // rows, at the label's own right edge where that control is a captioned panel (a
  // counter widens into the room beside it), or at the window's right edge.
  [[nodiscard]] static int rechterRand(const TLabel& beschriftung, const TForm& formular);

 private:
  void spiegleArt() override;
  void setzeSchrift(const QFont& schrift) override;
  [[nodiscard]] QRect berechneRahmen() const override;
  void passeAn();

  const TForm& formular_;
  std::string text_;
  // The font the label asks for; the widget may show a smaller size of it.
  QFont schrift_;
  // What the last fitting was made for.
  std::string angepasstFuerText_;
  QFont angepasstFuerSchrift_;
  QRect angepasstFuerLage_;
  int angepasstFuerRand_ = -1;
  bool erstesAnpassen_ = true;
};

}  // namespace kf::qtansicht

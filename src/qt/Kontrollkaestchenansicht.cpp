// The view of a check box.
#include "qt/Kontrollkaestchenansicht.h"

#include <QSignalBlocker>
#include <QString>
#include <algorithm>

#include "qt/Spiegelung.h"

namespace kf::qtansicht {

Kontrollkaestchenansicht::Kontrollkaestchenansicht(TCheckBox& kaestchen, QWidget* eltern,
                                                   Spiegelung& spiegelung)
    : Ansicht(kaestchen, new QCheckBox(eltern), spiegelung) {
  QCheckBox* b = elementDerArt();
  // Qt has flipped its own state already; our control flips its state and runs its
  // click handling, and the mirroring then shows whatever state that left.
  QObject::connect(b, &QCheckBox::clicked, b, [this] {
    steuerelementDerArt().Click();
    this->spiegelung().spiegle();
  });
}

void Kontrollkaestchenansicht::spiegleArt() {
  QCheckBox* b = elementDerArt();
  const TCheckBox& k = steuerelementDerArt();
  if (k.Caption != beschriftung_ || istErstesMal()) {
    beschriftung_ = k.Caption;
    b->setText(QString::fromStdString(beschriftung_));
  }
  if (b->isChecked() != k.Checked()) {
    const QSignalBlocker stumm(b);
    b->setChecked(k.Checked());
  }
}

// The box and its whole caption stay readable where the caption's face is a little wider
// than the one the window was laid out for.
QRect Kontrollkaestchenansicht::berechneRahmen() const {
  QRect r = Ansichtsbasis::berechneRahmen();
  r.setWidth(std::max(r.width(), elementDerArt()->sizeHint().width()));
  return r;
}

}  // namespace kf::qtansicht

// The view of a button.
#include "qt/Knopfansicht.h"

#include <QString>

#include "qt/QtBruecke.h"

namespace kf::qtansicht {

Knopfansicht::Knopfansicht(TButton& knopf, QWidget* eltern, QtBruecke& bruecke)
    : Ansicht(knopf, new QPushButton(eltern), bruecke) {
  QPushButton* b = elementDerArt();
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, b, [this] {
    steuerelementDerArt().Click();
    this->bruecke().spiegle();
  });
}

void Knopfansicht::spiegleArt() {
  if (steuerelementDerArt().Caption == beschriftung_ && !istErstesMal()) return;
  beschriftung_ = steuerelementDerArt().Caption;
  elementDerArt()->setText(QString::fromStdString(beschriftung_));
}

}  // namespace kf::qtansicht

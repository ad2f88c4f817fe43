// The view of a panel.
#include "qt/Tafelansicht.h"

#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <QString>

#include "qt/Zugaenglichkeit.h"

namespace kf::qtansicht {

Tafelansicht::Tafelansicht(TPanel& tafel, QWidget* eltern, QtBruecke& bruecke)
    : Ansicht(tafel, new QLabel(eltern), bruecke) {
  QLabel* l = elementDerArt();
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  kennzeichneAlsTafel(l);
}

// A panel of the default colour is a raised panel in the button face; a coloured panel
// is a flat area of its colour.
void Tafelansicht::setzeFarbe(TColor farbe) {
  QLabel* l = elementDerArt();
  QPalette p = l->palette();
  if (farbe == clNone) {
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    l->setLineWidth(1);
  } else {
    p.setColor(QPalette::Window, wandleFarbe(farbe));
    l->setFrameStyle(QFrame::NoFrame);
  }
  l->setPalette(p);
}

void Tafelansicht::spiegleArt() {
  const TPanel& tafel = steuerelementDerArt();
  if (tafel.Caption == beschriftung_ && !istErstesMal()) return;
  beschriftung_ = tafel.Caption;
  QLabel* l = elementDerArt();
  l->setText(QString::fromStdString(beschriftung_));
  // A panel without text and name only draws (the board's lines and frame).
  setzeSchmuck(l, beschriftung_.empty() && tafel.AccessibleName.empty());
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent wert(l, l->text());
    QAccessible::updateAccessibility(&wert);
  }
}

}  // namespace kf::qtansicht

// The view of a panel.
#include "qt/Tafelansicht.h"

#include <QApplication>
#include <QPalette>
#include <QString>

namespace kf::qtansicht {

Tafelansicht::Tafelansicht(TPanel& tafel, QWidget* eltern, QtBruecke& bruecke)
    : Ansicht(tafel, new QLabel(eltern), bruecke) {
  QLabel* l = elementDerArt();
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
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
  if (steuerelementDerArt().Caption == beschriftung_ && !istErstesMal()) return;
  beschriftung_ = steuerelementDerArt().Caption;
  elementDerArt()->setText(QString::fromStdString(beschriftung_));
}

}  // namespace kf::qtansicht

// The view of a label.
#include "qt/Beschriftungsansicht.h"

#include <QString>
#include <algorithm>

namespace kf::qtansicht {

Beschriftungsansicht::Beschriftungsansicht(TLabel& beschriftung, QWidget* eltern,
                                           QtBruecke& bruecke)
    : Ansicht(beschriftung, new QLabel(eltern), bruecke) {
  QLabel* l = elementDerArt();
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Beschriftungsansicht::spiegleArt() {
  QLabel* l = elementDerArt();
  const TLabel& b = steuerelementDerArt();
  // A label wraps only where its height has room for a second line; a one-line label
  // whose text comes out a little wider on this system than it was laid out for keeps
  // its text on one line (see berechneRahmen()) instead of losing the rest below its edge.
  const bool umbrechen = b.WordWrap && b.Height >= 2 * l->fontMetrics().lineSpacing();
  if (l->wordWrap() != umbrechen) l->setWordWrap(umbrechen);
  if (b.Caption != text_ || istErstesMal()) {
    text_ = b.Caption;
    l->setText(QString::fromStdString(text_));
  }
}

// A label that sizes itself takes the size of its text; with word wrap only its height
// follows the text.
QRect Beschriftungsansicht::berechneRahmen() const {
  QRect r = Ansichtsbasis::berechneRahmen();
  const QLabel* l = elementDerArt();
  const TLabel& b = steuerelementDerArt();
  if (!b.AutoSize) {
    if (!l->wordWrap()) r.setWidth(std::max(r.width(), l->sizeHint().width()));
    return r;
  }
  if (b.WordWrap) {
    r.setHeight(l->heightForWidth(r.width()));
  } else {
    r.setSize(l->sizeHint());
  }
  return r;
}

}  // namespace kf::qtansicht

// The view of a panel.
#include "qt/Tafelansicht.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QString>
#include <algorithm>

#include "qt/Fensterzugang.h"
#include "qt/Zugaenglichkeit.h"

namespace kf::qtansicht {

namespace {
// Room between the caption and the panel's frame on either side.
constexpr int innenabstand = 2;
// Room a widened panel leaves to the next control.
constexpr int aussenabstand = 2;

QRect lage(const TControl& c) {
  return {c.Left, c.Top, std::max(0, c.Width), std::max(0, c.Height)};
}
}  // namespace

Tafelansicht::Tafelansicht(TPanel& tafel, const TForm& formular, QWidget* eltern,
                           Spiegelung& spiegelung)
    : Ansicht(tafel, new QLabel(eltern), spiegelung), formular_(formular) {
  QLabel* l = elementDerArt();
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  kennzeichneAlsTafel(l);
}

// A panel of the default colour is a raised panel in the button face; a coloured panel
// is a flat area of its colour. Disabled, it keeps its colours.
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
  p.setColor(QPalette::Disabled, QPalette::Window, p.color(QPalette::Active, QPalette::Window));
  p.setColor(QPalette::Disabled, QPalette::WindowText,
             p.color(QPalette::Active, QPalette::WindowText));
  l->setPalette(p);
}

void Tafelansicht::setzeSchrift(const QFont& schrift) { schrift_ = schrift; }

QRect Tafelansicht::berechneRahmen() const { return rahmen_; }

int Tafelansicht::rahmenbreite() const {
  const QLabel* l = elementDerArt();
  return l->frameStyle() == QFrame::NoFrame ? 0 : l->lineWidth();
}

std::pair<int, int> Tafelansicht::freierRaum() const {
  const TControl& eigenes = steuerelementDerArt();
  const QRect r = lage(eigenes);
  int links = 0;
  int rechts = std::max(r.right() + 1, formular_.ClientWidth());
  for (const TControl* c : formular_.Controls) {
    if (c == &eigenes || !c->Visible) continue;
    const QRect n = lage(*c);
    if (n.isEmpty() || n.bottom() < r.top() || n.top() > r.bottom()) continue;
    if (n.right() < r.left()) links = std::max(links, n.right() + 1 + aussenabstand);
    if (n.left() > r.right()) rechts = std::min(rechts, n.left() - aussenabstand);
  }
  return {std::min(links, r.left()), std::max(rechts, r.right() + 1)};
}

void Tafelansicht::passeAn() {
  const TPanel& tafel = steuerelementDerArt();
  const QRect eigen = lage(tafel);
  if (!istErstesMal() && tafel.Caption == angepasstFuerText_ && schrift_ == angepasstFuerSchrift_ &&
      eigen == angepasstFuerLage_ && formular_.ClientWidth() == angepasstFuerFensterbreite_) {
    return;
  }
  angepasstFuerText_ = tafel.Caption;
  angepasstFuerSchrift_ = schrift_;
  angepasstFuerLage_ = eigen;
  angepasstFuerFensterbreite_ = formular_.ClientWidth();

  const QString text = QString::fromStdString(tafel.Caption);
  const int zugabe = 2 * rahmenbreite() + 2 * innenabstand;
  const int noetig = QFontMetrics(schrift_).horizontalAdvance(text) + zugabe;
  rahmen_ = eigen;
  if (!text.isEmpty() && noetig > eigen.width()) {
    // Wider about the centre, as far as the free room allows, and kept inside it.
    const auto [links, rechts] = freierRaum();
    const int breite = std::min(noetig, rechts - links);
    const int mitte = eigen.left() + eigen.width() / 2;
    const int x = std::clamp(mitte - breite / 2, links, rechts - breite);
    rahmen_ = QRect(x, eigen.top(), breite, eigen.height());
  }
  // The largest pixel size, at most the font's own, at which the caption fits.
  QFont passend = schrift_;
  const int platz = std::max(1, rahmen_.width() - zugabe);
  for (int groesse = schrift_.pixelSize(); groesse > 1; --groesse) {
    passend.setPixelSize(groesse);
    if (QFontMetrics(passend).horizontalAdvance(text) <= platz) break;
  }
  QLabel* l = elementDerArt();
  if (l->font() != passend) l->setFont(passend);
}

void Tafelansicht::spiegleArt() {
  const TPanel& tafel = steuerelementDerArt();
  passeAn();
  if (tafel.Caption == beschriftung_ && !istErstesMal()) return;
  beschriftung_ = tafel.Caption;
  QLabel* l = elementDerArt();
  l->setText(QString::fromStdString(beschriftung_));
  // A panel without text and name only draws (the board's lines and frame).
  const bool schmuck = beschriftung_.empty() && tafel.AccessibleName.empty();
  setzeSchmuck(l, schmuck);
  // A line that only draws (the board's block lines and frame) lets a click through to the
  // cell beneath it.
  l->setAttribute(Qt::WA_TransparentForMouseEvents, schmuck);
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent wert(l, l->text());
    QAccessible::updateAccessibility(&wert);
  }
}

}  // namespace kf::qtansicht

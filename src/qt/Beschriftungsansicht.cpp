// The view of a label.
#include "qt/Beschriftungsansicht.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

namespace kf::qtansicht {

namespace {

QRect lage(const TControl& c) {
  return {c.Left, c.Top, std::max(0, c.Width), std::max(0, c.Height)};
}

// A label wraps only where its height has room for a second line; a one-line label keeps
// its text on one line instead of losing the rest below its edge.
bool darfUmbrechen(const TLabel& b, const QFontMetrics& m) {
  return b.WordWrap && b.Height >= 2 * m.lineSpacing();
}

// The text wrapped at the label's width takes no more lines than its height holds, as
// darfUmbrechen counts them, and no word is wider than the label.
bool passtUmbrochen(const QFont& schrift, const QString& text, const QSize& platz) {
  const QFontMetrics m(schrift);
  for (const QString& wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (m.horizontalAdvance(wort) > platz.width()) return false;
  }
  QTextLayout satz(text, schrift);
  satz.beginLayout();
  int zeilen = 0;
  for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
    zeile.setLineWidth(platz.width());
    ++zeilen;
  }
  satz.endLayout();
  return zeilen * m.lineSpacing() <= platz.height();
}

}  // namespace

Beschriftungsansicht::Beschriftungsansicht(TLabel& beschriftung, const TForm& formular,
                                           QWidget* eltern, Spiegelung& spiegelung)
    : Ansicht(beschriftung, new QLabel(eltern), spiegelung), formular_(formular) {
  QLabel* l = elementDerArt();
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A click on a label goes to the control beneath it, the board's cells above all.
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
}

int Beschriftungsansicht::rechterRand(const TLabel& beschriftung, const TForm& formular) {
  const QRect r = lage(beschriftung);
  int rechts = std::max(r.right() + 1, formular.ClientWidth());
  for (const TControl* c : formular.Controls) {
    if (c == &beschriftung || !c->Visible) continue;
    const QRect n = lage(*c);
    if (n.isEmpty() || n.bottom() < r.top() || n.top() > r.bottom() || n.left() <= r.right()) {
      continue;
    }
    const auto* tafel = dynamic_cast<const TPanel*>(c);
    rechts =
        std::min(rechts, tafel != nullptr && !tafel->Caption.empty() ? r.right() + 1 : n.left());
  }
  return std::max(rechts, r.right() + 1);
}

void Beschriftungsansicht::setzeSchrift(const QFont& schrift) { schrift_ = schrift; }

// The largest pixel size, at most the font's own, at which the text is whole: wrapped
// inside the label where it may wrap, else on one line in the room to its right.
void Beschriftungsansicht::passeAn() {
  const TLabel& b = steuerelementDerArt();
  const QRect eigen = lage(b);
  const int rand = rechterRand(b, formular_);
  if (!erstesAnpassen_ && b.Caption == angepasstFuerText_ && schrift_ == angepasstFuerSchrift_ &&
      eigen == angepasstFuerLage_ && rand == angepasstFuerRand_) {
    return;
  }
  erstesAnpassen_ = false;
  angepasstFuerText_ = b.Caption;
  angepasstFuerSchrift_ = schrift_;
  angepasstFuerLage_ = eigen;
  angepasstFuerRand_ = rand;

  const QString text = QString::fromStdString(b.Caption);
  QFont passend = schrift_;
  bool umbrechen = false;
  for (int groesse = std::max(1, schrift_.pixelSize()); groesse >= 1; --groesse) {
    passend.setPixelSize(groesse);
    const QFontMetrics m(passend);
    umbrechen = darfUmbrechen(b, m);
    // A label that sizes itself with word wrap takes the height its text needs.
    if (b.AutoSize && b.WordWrap) break;
    const bool passt = umbrechen ? passtUmbrochen(passend, text, eigen.size())
                                 : m.horizontalAdvance(text) <= rand - eigen.left();
    if (passt) break;
  }
  QLabel* l = elementDerArt();
  if (l->font() != passend) l->setFont(passend);
  if (l->wordWrap() != umbrechen) l->setWordWrap(umbrechen);
}

void Beschriftungsansicht::spiegleArt() {
  QLabel* l = elementDerArt();
  const TLabel& b = steuerelementDerArt();
  passeAn();
  if (b.Caption != text_ || istErstesMal()) {
    text_ = b.Caption;
    l->setText(QString::fromStdString(text_));
  }
}

// A label that sizes itself takes the size of its text; with word wrap only its height
// follows the text. A one-line label whose text is a little wider than it was laid out
// for takes the width of its text, inside the room to its right (see passeAn()).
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

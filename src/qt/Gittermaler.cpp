// Painting the cells of a string grid.
#include "qt/Gittermaler.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <string>

#include "qt/Ansichtsbasis.h"

namespace kf::qtansicht {

namespace {
const QColor linienfarbe(0xC0, 0xC0, 0xC0);
// The current cell stands out from the white cells by a contrast of more than 3 : 1, blue
// while the grid has the focus and grey while it has not; its digit stays black, at a
// contrast of more than 5 : 1.
const QColor markierungFokussiert(0x3A, 0x86, 0xD0);
const QColor markierungOhneFokus(0x8A, 0x8A, 0x8A);
// The outline is black: more than 5 : 1 against both marks of the current cell and far
// more against white and the light cell colours.
const QColor umrissfarbe(0x00, 0x00, 0x00);
constexpr int umrissbreite = 3;
// A current cell with colours of its own keeps them on a face inside a ring of the mark,
// so that a coloured digit never stands on the blue.
constexpr int ringbreite = 4;
// The player's notes: dark grey, 8.9 : 1 against white, told apart from the digits by
// their size; on the mark of the current cell they take the text colour, as its digit does.
const QColor notizfarbe(0x4A, 0x4A, 0x4A);
// A note digit takes this share of the height of its ninth of the cell, and never less
// than the smallest pixel size that still reads as a digit.
constexpr double notizanteil = 0.78;
constexpr int kleinsteNotizschrift = 7;
const QColor vorschaufarbe(0x76, 0x76, 0x76);
// The stroke across a wrong digit of the player's ("Fehler zeigen"): a red of 5.9 : 1 on white.
const QColor fehlerfarbe(0xC6, 0x28, 0x28);

// The notes of a cell as small digits, digit d in column (d - 1) % 3 and row (d - 1) / 3
// of a 3 x 3 layout over the cell's face.
void maleNotizen(QPainter* painter, const QRect& flaeche, const std::string& notizen,
                 const QFont& grundschrift, const QColor& farbe, char markiert,
                 const QColor& markierton) {
  const double b = flaeche.width() / 3.0;
  const double h = flaeche.height() / 3.0;
  QFont schrift = grundschrift;
  schrift.setBold(false);
  schrift.setPixelSize(
      std::max(kleinsteNotizschrift, static_cast<int>(std::lround(std::min(b, h) * notizanteil))));
  painter->setFont(schrift);
  painter->setPen(farbe);
  for (const char z : notizen) {
    if (z < '1' || z > '9') continue;
    const int d = z - '1';
    // Digit d + 1 stands in column d % 3 and row d / 3 of the cell's 3 x 3 layout.
    const int spalte = d % 3;
    const int zeile = d / 3;
    const QRectF teil(flaeche.left() + spalte * b, flaeche.top() + zeile * h, b, h);
    // The note of the selected cell's digit stands on a tint of its own.
    if (z == markiert) painter->fillRect(teil.adjusted(1, 1, -1, -1), markierton);
    painter->drawText(teil, Qt::AlignCenter | Qt::TextSingleLine, QString(QLatin1Char(z)));
  }
}
}  // namespace

void Gittermaler::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
  const int g = std::max(0, gitter_.GridLineWidth);
  const QRect r = option.rect;
  const QRect flaeche = r.adjusted(0, 0, -g, -g);
  const bool aktuell = index.column() == gitter_.Col() && index.row() == gitter_.Row();
  const bool fokussiert = tabelle_->hasFocus();
  // A covered board shows every cell as an empty white cell, the current one unmarked.
  if (gitter_.Covered) {
    painter->save();
    painter->fillRect(flaeche, wandleFarbe(gitter_.Color == clNone ? clWhite : gitter_.Color));
    if (g > 0) {
      painter->fillRect(QRect(r.right() - g + 1, r.top(), g, r.height()), linienfarbe);
      painter->fillRect(QRect(r.left(), r.bottom() - g + 1, r.width(), g), linienfarbe);
    }
    painter->restore();
    return;
  }
  const TCellStyle& stil = modell_.stil(index.column(), index.row());
  const bool eigeneFarben = stil.FontColor != clNone || stil.Background != clNone;
  const QString t = index.data(Qt::DisplayRole).toString();

  const TColor grundfarbe = stil.Background != clNone ? stil.Background
                            : gitter_.Color == clNone ? clWhite
                                                      : gitter_.Color;
  const QColor grund = wandleFarbe(grundfarbe);
  const QColor schrift = stil.FontColor != clNone
                             ? wandleFarbe(stil.FontColor)
                             : tabelle_->palette().color(QPalette::Active, QPalette::Text);
  const QColor markierung = fokussiert ? markierungFokussiert : markierungOhneFokus;
  painter->save();
  // From the edge inwards: the outline, the mark of the current cell, the cell's face.
  QRect innen = flaeche;
  if (stil.Outline) {
    painter->fillRect(innen, umrissfarbe);
    innen.adjust(umrissbreite, umrissbreite, -umrissbreite, -umrissbreite);
  }
  const QRect markiert = innen;
  if (aktuell) {
    painter->fillRect(innen, markierung);
    if (eigeneFarben) {
      innen.adjust(ringbreite, ringbreite, -ringbreite, -ringbreite);
      painter->fillRect(innen, grund);
    }
  } else {
    painter->fillRect(innen, grund);
  }
  if (g > 0) {
    painter->fillRect(QRect(r.right() - g + 1, r.top(), g, r.height()), linienfarbe);
    painter->fillRect(QRect(r.left(), r.bottom() - g + 1, r.width(), g), linienfarbe);
  }
  if (!t.isEmpty()) {
    // Where the board has fixed givens, they alone keep the bold face.
    QFont ziffernschrift = tabelle_->font();
    if (stil.Bold) {
      ziffernschrift.setBold(true);
    } else if (modell_.hatFesteZiffern()) {
      ziffernschrift.setBold(false);
    }
    painter->setFont(ziffernschrift);
    painter->setPen(schrift);
    painter->drawText(flaeche, Qt::AlignCenter | Qt::TextSingleLine, t);
    if (stil.Mistake) {
      // A wrong digit of the player's: struck through from corner to corner in red, a mark
      // apart from the tint of a digit that stands twice.
      const int rand = std::max(2, innen.width() / 6);
      painter->setRenderHint(QPainter::Antialiasing, true);
      painter->setPen(
          QPen(fehlerfarbe, std::max(2, innen.width() / 14), Qt::SolidLine, Qt::RoundCap));
      painter->drawLine(innen.bottomLeft() + QPoint(rand, -rand),
                        innen.topRight() + QPoint(-rand, rand));
    }
  } else if (!stil.Preview.empty()) {
    // A digit of the board as it stood before a chosen step of the path: grey, 4.5 : 1
    // against white, in the regular weight.
    QFont vorschauschrift = tabelle_->font();
    vorschauschrift.setBold(false);
    painter->setFont(vorschauschrift);
    painter->setPen(vorschaufarbe);
    painter->drawText(flaeche, Qt::AlignCenter | Qt::TextSingleLine,
                      QString::fromStdString(stil.Preview));
  } else if (!stil.Notes.empty()) {
    const bool aufMarkierung = aktuell && !eigeneFarben;
    maleNotizen(
        painter, innen, stil.Notes, QApplication::font(),
        aufMarkierung ? tabelle_->palette().color(QPalette::Active, QPalette::Text) : notizfarbe,
        stil.MarkedNote,
        wandleFarbe(stil.NoteBackground == clNone ? grundfarbe : stil.NoteBackground));
  }
  if (aktuell && fokussiert) {
    QStyleOptionFocusRect fo;
    fo.initFrom(tabelle_);
    fo.rect = markiert.adjusted(1, 1, -1, -1);
    fo.backgroundColor = markierung;
    tabelle_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fo, painter, tabelle_);
  }
  painter->restore();
}

}  // namespace kf::qtansicht

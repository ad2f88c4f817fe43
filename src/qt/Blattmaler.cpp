// Drawing a puzzle sheet.
#include "qt/Blattmaler.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>

namespace kf::qtansicht {

namespace {

// Lengths on paper, in millimetres.
constexpr double ueberschriftHoehe = 7.0;
constexpr double abstand = 6.0;
constexpr double angabeHoehe = 4.5;
constexpr double kurzformHoehe = 3.5;
constexpr double groessteSeite = 170.0;
constexpr double zelllinie = 0.25;
constexpr double blocklinie = 0.9;
constexpr double randlinie = 1.2;
// A digit's height as a share of its cell.
constexpr double ziffernanteil = 0.62;

QString alsText(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The size is cut to whole pixels and kept at 1 or more, because Qt refuses a pixel size of zero:
// 82.7 gives 82.
QFont schriftMitHoehe(const char* familie, double pixel, bool fett) {
  QFont f(QString::fromLatin1(familie));
  f.setPixelSize(std::max(1, static_cast<int>(pixel)));
  f.setBold(fett);
  return f;
}

}  // namespace

QRectF Blattmaler::berechneGitter(const QRectF& seite, double punkteProMillimeter) {
  const auto mm = [punkteProMillimeter](double laenge) { return laenge * punkteProMillimeter; };
  // Below the heading, as large as the page allows with room for the two lines under
  // it, and centred.
  const double oben = seite.top() + mm(ueberschriftHoehe) * 1.4 + mm(abstand);
  // Kept free below the grid: 6 + 2 * 4.5 * 1.6 = 20.4 mm. male() uses 6 for the gap, 7.2 for the
  // first line and 7 for the short form, 20.2 mm in all.
  const double unten = mm(abstand) + 2 * mm(angabeHoehe) * 1.6;
  // On a page of 190 by 277 mm the height leaves 277 - 15.8 - 20.4 = 240.8 mm, so the limit of 170
  // decides and the grid starts 10 mm from the left. A page too low for any grid gives side 0, not
  // a negative one.
  const double seitenlaenge =
      std::max(0.0, std::min({seite.width(), seite.bottom() - oben - unten, mm(groessteSeite)}));
  return {seite.left() + (seite.width() - seitenlaenge) / 2, oben, seitenlaenge, seitenlaenge};
}

// Works from top to bottom, between save() and restore(), so the caller's painter gets its font,
// pen and hints back. The sheet is held by reference and must still exist here.
void Blattmaler::male(QPainter& painter, const QRectF& seite, double punkteProMillimeter) const {
  const auto mm = [punkteProMillimeter](double laenge) { return laenge * punkteProMillimeter; };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::black);

  // The heading across the top.
  painter.setFont(schriftMitHoehe("Liberation Sans", mm(ueberschriftHoehe), true));
  const QRectF kopf(seite.left(), seite.top(), seite.width(), mm(ueberschriftHoehe) * 1.4);
  painter.drawText(kopf, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                   alsText(blatt_.ueberschrift));

  const QRectF gitter = berechneGitter(seite, punkteProMillimeter);
  const double oben = gitter.top();
  const double links = gitter.left();
  const double seitenlaenge = gitter.width();
  const double zelle = seitenlaenge / 9;
  painter.setFont(schriftMitHoehe("Liberation Sans", zelle * ziffernanteil, false));
  for (int i = 0; i < 81; ++i) {
    const std::string& text = blatt_.zellen[static_cast<std::size_t>(i)];
    if (text.empty()) continue;
    // The sheet's cells run row by row, so index 13 is column 4, row 1; the board's own tables use
    // c * 9 + r instead.
    const int spalte = i % 9;
    const int zeile = i / 9;
    const QRectF r(links + spalte * zelle, oben + zeile * zelle, zelle, zelle);
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, alsText(text));
  }
  // Ten lines each way: 0 and 9 are the edge, 3 and 6 the block borders. A line lies centred on
  // its coordinate, so half of the edge's width falls outside the grid rectangle.
  for (int k = 0; k <= 9; ++k) {
    const double breite = k == 0 || k == 9 ? randlinie : k % 3 == 0 ? blocklinie : zelllinie;
    QPen stift(Qt::black, mm(breite));
    // Square caps lengthen each line by half its width, which fills the outer corners of the edge;
    // flat caps would leave notches there.
    stift.setCapStyle(Qt::SquareCap);
    painter.setPen(stift);
    const double x = links + k * zelle;
    const double y = oben + k * zelle;
    painter.drawLine(QPointF(x, oben), QPointF(x, oben + seitenlaenge));
    painter.drawLine(QPointF(links, y), QPointF(links + seitenlaenge, y));
  }
  painter.setPen(Qt::black);
  double zeile = oben + seitenlaenge + mm(abstand);

  // The level, where it is known, and the puzzle's number, where it has one, in one line.
  std::string angaben = blatt_.angabe;
  // The dash appears only between two parts that both exist.
  if (!blatt_.nummer.empty()) angaben += (angaben.empty() ? "" : " – ") + blatt_.nummer;
  if (!angaben.empty()) {
    painter.setFont(schriftMitHoehe("Liberation Sans", mm(angabeHoehe), false));
    const QRectF r(seite.left(), zeile, seite.width(), mm(angabeHoehe) * 1.6);
    painter.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, alsText(angaben));
    // Only a line that was drawn moves the next one down; without level and number the short form
    // takes its place.
    zeile = r.bottom();
  }

  // The puzzle in one line, in a face of fixed width, made smaller where the page is too
  // narrow for it.
  QFont fest = schriftMitHoehe("Liberation Mono", mm(kurzformHoehe), false);
  fest.setStyleHint(QFont::Monospace);
  const QString kurz = alsText(blatt_.kurzform);
  // Measured for the painter's device, as text widths on a printer can differ from those on the
  // screen.
  const double noetig = QFontMetricsF(fest, painter.device()).horizontalAdvance(kurz);
  if (noetig > seite.width() && noetig > 0) {
    // Width grows about in proportion to size: 35 pixels needing 2100 on a page 1500 wide become
    // 35 * 1500 / 2100 = 25.
    fest.setPixelSize(std::max(1, static_cast<int>(fest.pixelSize() * seite.width() / noetig)));
  }
  painter.setFont(fest);
  painter.drawText(QRectF(seite.left(), zeile, seite.width(), mm(kurzformHoehe) * 2),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, kurz);
  painter.restore();
}

}  // namespace kf::qtansicht

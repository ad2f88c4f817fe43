// The table view of a string grid: keys and mouse.
#include "qt/Gittertabelle.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "qt/Gittermodell.h"
#include "qt/Spiegelung.h"

namespace kf::qtansicht {

Gittertabelle::Gittertabelle(TStringGrid& gitter, Spiegelung& spiegelung, QWidget* eltern)
    : QTableView(eltern), gitter_(gitter), spiegelung_(spiegelung) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(QHeaderView::Fixed);
  }
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setAutoScroll(false);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFocusPolicy(Qt::StrongFocus);
}

namespace {
// The marks over the cells: the digits of a chain in dark blue on a white disc, so that
// they stand out from the cell's colours and from the small grey candidates; the links in
// the same blue, solid or dashed; a crossed digit under a red cross.
const QColor skizzenfarbe(0x1A, 0x3F, 0x9E);
const QColor kreuzfarbe(0xC6, 0x28, 0x28);
}  // namespace

void Gittertabelle::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  const auto* modell = dynamic_cast<const Gittermodell*>(model());
  if (modell == nullptr || modell->skizze().Empty()) return;
  const TGridSketch& skizze = modell->skizze();
  const int g = std::max(0, gitter_.GridLineWidth);
  // The centre of a digit's ninth of its cell, and the radius of its disc.
  auto ort = [&](const TGridSketch::Digit& d) {
    const QRect zelle = visualRect(model()->index(d.Row, d.Col)).adjusted(0, 0, -g, -g);
    // Digit d stands in column (d - 1) % 3 and row (d - 1) / 3 of the cell's 3 x 3 layout.
    const int i = d.Value - 1;
    const int spalte = i % 3;
    const int zeile = i / 3;
    const double b = zelle.width() / 3.0;
    const double h = zelle.height() / 3.0;
    return QPointF(zelle.left() + (spalte + 0.5) * b, zelle.top() + (zeile + 0.5) * h);
  };
  const QRect ersteZelle = visualRect(model()->index(0, 0)).adjusted(0, 0, -g, -g);
  // A disc large enough for its digit: a little more than a sixth of the cell, never less
  // than what a digit of nine pixels needs.
  const double radius = std::max(6.5, std::min(ersteZelle.width(), ersteZelle.height()) / 5.4);
  QPainter maler(viewport());
  maler.setRenderHint(QPainter::Antialiasing);
  const double strich = std::max(1.5, radius / 3.5);
  // Links that lie along one line over the same stretch (a link and its way back, or two
  // that share cells of one row) are drawn side by side, each moved off the line a little
  // further, so that every one of them shows.
  const auto aufEinerLinie = [&](const TGridSketch::Line& l, const TGridSketch::Line& m) {
    const QPointF a = ort(l.From);
    const QPointF b = ort(l.To);
    const QPointF c = ort(m.From);
    const QPointF d = ort(m.To);
    const auto kreuz = [](QPointF u, QPointF v) { return u.x() * v.y() - u.y() * v.x(); };
    if (std::abs(kreuz(b - a, c - a)) > 1.0 || std::abs(kreuz(b - a, d - a)) > 1.0) return false;
    const QPointF r = b - a;
    const double l2 = QPointF::dotProduct(r, r);
    if (l2 <= 0) return false;
    const double t1 = QPointF::dotProduct(c - a, r) / l2;
    const double t2 = QPointF::dotProduct(d - a, r) / l2;
    return std::max(t1, t2) > 0.01 && std::min(t1, t2) < 0.99;
  };
  for (std::size_t i = 0; i < skizze.Lines.size(); ++i) {
    const TGridSketch::Line& l = skizze.Lines[i];
    QPointF a = ort(l.From);
    QPointF b = ort(l.To);
    const QPointF richtung = b - a;
    const double laenge = std::hypot(richtung.x(), richtung.y());
    if (laenge <= 2 * radius) continue;
    const QPointF einheit = richtung / laenge;
    int frueher = 0;
    for (std::size_t j = 0; j < i; ++j) frueher += aufEinerLinie(l, skizze.Lines[j]) ? 1 : 0;
    if (frueher > 0) {
      // One side, then the other, of a line whose way is read the same in both directions.
      const bool vorwaerts =
          einheit.x() > 1e-9 || (std::abs(einheit.x()) <= 1e-9 && einheit.y() > 0);
      const QPointF quer = QPointF(-einheit.y(), einheit.x()) * (vorwaerts ? 1.0 : -1.0);
      // The first parallel line one step to one side, the second to the other, then two.
      const int stufe = (frueher + 1) / 2;
      const double seite =
          (frueher % 2 == 1 ? 1.0 : -1.0) * static_cast<double>(stufe) * strich * 2.6;
      a += quer * seite;
      b += quer * seite;
    }
    // From the edge of one disc to the edge of the other, with an arrow head at its end.
    const QPointF von = a + einheit * radius;
    const QPointF bis = b - einheit * radius;
    QPen stift(skizzenfarbe, strich, l.Dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap);
    maler.setPen(stift);
    maler.drawLine(von, bis);
    const QPointF quer(-einheit.y(), einheit.x());
    QPainterPath spitze;
    spitze.moveTo(bis);
    spitze.lineTo(bis - einheit * radius * 0.9 + quer * radius * 0.45);
    spitze.lineTo(bis - einheit * radius * 0.9 - quer * radius * 0.45);
    spitze.closeSubpath();
    maler.setPen(Qt::NoPen);
    maler.setBrush(skizzenfarbe);
    maler.drawPath(spitze);
  }
  QFont schrift = font();
  schrift.setBold(true);
  schrift.setPixelSize(std::max(9, static_cast<int>(radius * 1.45)));
  maler.setFont(schrift);
  for (const TGridSketch::Digit& d : skizze.Digits) {
    const QPointF m = ort(d);
    maler.setPen(QPen(skizzenfarbe, 1.0));
    maler.setBrush(Qt::white);
    maler.drawEllipse(m, radius, radius);
    maler.setPen(skizzenfarbe);
    maler.drawText(QRectF(m.x() - radius, m.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                   QString::number(d.Value));
    if (d.Crossed) {
      maler.setPen(QPen(kreuzfarbe, strich, Qt::SolidLine, Qt::RoundCap));
      const double k = radius * 0.85;
      maler.drawLine(m + QPointF(-k, -k), m + QPointF(k, k));
      maler.drawLine(m + QPointF(-k, k), m + QPointF(k, -k));
    }
  }
}

// The grid shows all its cells at once; nothing scrolls, not even to the current cell
// when the last column is cut off by a pixel or two.
void Gittertabelle::scrollTo(const QModelIndex& /*index*/, ScrollHint /*hint*/) {}

void Gittertabelle::waehleZelle(int spalte, int zeile) {
  if (spalte < 0 || zeile < 0 || spalte >= gitter_.ColCount() || zeile >= gitter_.RowCount()) {
    return;
  }
  if (spalte == gitter_.Col() && zeile == gitter_.Row()) return;
  gitter_.SelectCell(spalte, zeile);
  spiegelung_.spiegle();
}

namespace {
// The character a key gives, as the grid's key event sees it; 0 for a key without one.
char zeichen(const QKeyEvent* event) {
  // Copy and paste are the board menu's shortcuts; should one arrive here as a key (its
  // action disabled), it must not empty the cell as a letter would.
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste)) return 0;
  switch (event->key()) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Delete:  // a key that is no digit: it empties the cell
      return 127;
    default:
      break;
  }
  const QString t = event->text();
  if (t.isEmpty()) return 0;
  const char16_t u = t.at(0).unicode();
  if (u == 0) return 0;
  // Beyond ASCII no key types a digit; any such key empties the cell as a letter does.
  return u < 128 ? static_cast<char>(u) : '?';
}
}  // namespace

void Gittertabelle::keyPressEvent(QKeyEvent* event) {
  int spalte = gitter_.Col();
  int zeile = gitter_.Row();
  bool bewegt = true;
  switch (event->key()) {
    case Qt::Key_Left:
      --spalte;
      break;
    case Qt::Key_Right:
      ++spalte;
      break;
    case Qt::Key_Up:
      --zeile;
      break;
    case Qt::Key_Down:
      ++zeile;
      break;
    case Qt::Key_Home:
      spalte = 0;
      break;
    case Qt::Key_End:
      spalte = gitter_.ColCount() - 1;
      break;
    case Qt::Key_PageUp:
      zeile = 0;
      break;
    case Qt::Key_PageDown:
      zeile = gitter_.RowCount() - 1;
      break;
    default:
      bewegt = false;
      break;
  }
  if (bewegt) {
    waehleZelle(spalte, zeile);
    event->accept();
    return;
  }
  // Ctrl+1 to Ctrl+9 (on the keypad too) switch a note of the current cell.
  const Qt::KeyboardModifiers mit = event->modifiers() & ~Qt::KeypadModifier;
  if (mit == Qt::ControlModifier && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
    gitter_.CtrlDigit(event->key() - Qt::Key_0);
    spiegelung_.spiegle();
    event->accept();
    return;
  }
  const char c = zeichen(event);
  if (c == 0) {
    event->ignore();
    return;
  }
  gitter_.KeyPress(c);
  spiegelung_.spiegle();
  event->accept();
}

void Gittertabelle::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton) {
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid()) waehleZelle(i.column(), i.row());
  }
  event->accept();
}

// No dragging of a selection: the grid has one current cell.
void Gittertabelle::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void Gittertabelle::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void Gittertabelle::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void Gittertabelle::wheelEvent(QWheelEvent* event) { event->ignore(); }

void Gittertabelle::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  viewport()->update();
}

void Gittertabelle::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  viewport()->update();
}

}  // namespace kf::qtansicht

// The table view of a string grid: keys and mouse.
#include "qt/Gittertabelle.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QString>
#include <QWheelEvent>

#include "qt/QtBruecke.h"

namespace kf::qtansicht {

Gittertabelle::Gittertabelle(TStringGrid& gitter, QtBruecke& bruecke, QWidget* eltern)
    : QTableView(eltern), gitter_(gitter), bruecke_(bruecke) {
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

// The grid shows all its cells at once; nothing scrolls, not even to the current cell
// when the last column is cut off by a pixel or two.
void Gittertabelle::scrollTo(const QModelIndex& /*index*/, ScrollHint /*hint*/) {}

void Gittertabelle::waehleZelle(int spalte, int zeile) {
  if (spalte < 0 || zeile < 0 || spalte >= gitter_.ColCount() || zeile >= gitter_.RowCount()) {
    return;
  }
  if (spalte == gitter_.Col() && zeile == gitter_.Row()) return;
  gitter_.SelectCell(spalte, zeile);
  bruecke_.spiegle();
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
    bruecke_.spiegle();
    event->accept();
    return;
  }
  const char c = zeichen(event);
  if (c == 0) {
    event->ignore();
    return;
  }
  gitter_.KeyPress(c);
  bruecke_.spiegle();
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

// The view of a string grid: a QTableView over a model that reads the grid's own texts.
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "qt/Bridge.h"
#include "qt/Views.h"

namespace kf::qtview {

namespace {
// Grid lines are painted by the delegate in this colour, since the table's own grid is switched
// off.
const QColor Linienfarbe(0xC0, 0xC0, 0xC0);
// The current cell while the grid has the focus.
const QColor Markierung(0xCC, 0xE4, 0xF7);
}  // namespace

// ---- model ----

int GridModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: only the invalid root index has rows, and a cell has no children.
  return parent.isValid() ? 0 : grid_.RowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.ColCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) {
    // The text is read from the grid at each call, so the model holds no state that could go
    // stale. The grid takes the column first, Qt's index the row first.
    return QString::fromStdString(grid_.Cell(index.column(), index.row()));
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// The grid already holds the new text when this is called; the signal only makes the view fetch
// and paint that one cell again.
void GridModel::cellChanged(int col, int row) {
  const QModelIndex i = index(row, col);
  emit dataChanged(i, i, {Qt::DisplayRole});
}

// ---- painting ----

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  // A negative line width counts as 0. The face is the cell without its lines: a cell 33 pixels
  // wide with g = 1 leaves a face of 32.
  const int g = std::max(0, grid_.GridLineWidth);
  const QRect r = option.rect;
  const QRect face = r.adjusted(0, 0, -g, -g);
  const bool current = index.column() == grid_.Col() && index.row() == grid_.Row();
  const bool focused = view_->hasFocus();

  QColor bg = toQColor(grid_.Color == clNone ? clWhite : grid_.Color);
  // Colours come from the Active group by name, so they stay the same when the window is not the
  // active one.
  QColor fg = view_->palette().color(QPalette::Active, QPalette::Text);
  // The current cell keeps the normal text colour on the light mark while the table has the focus;
  // without it, the palette's highlight pair is used together.
  if (current && focused) {
    bg = Markierung;
  } else if (current) {
    bg = view_->palette().color(QPalette::Active, QPalette::Highlight);
    fg = view_->palette().color(QPalette::Active, QPalette::HighlightedText);
  }
  painter->save();
  painter->fillRect(face, bg);
  if (g > 0) {
    // QRect's right() is left + width - 1, the last pixel inside, hence the + 1: for a cell at 0
    // with width 33 and g = 1 the line starts at pixel 32, just past the face.
    painter->fillRect(QRect(r.right() - g + 1, r.top(), g, r.height()), Linienfarbe);
    painter->fillRect(QRect(r.left(), r.bottom() - g + 1, r.width(), g), Linienfarbe);
  }
  const QString t = index.data(Qt::DisplayRole).toString();
  if (!t.isEmpty()) {
    painter->setFont(view_->font());
    painter->setPen(fg);
    painter->drawText(face, Qt::AlignCenter | Qt::TextSingleLine, t);
  }
  if (current && focused) {
    QStyleOptionFocusRect fo;
    // initFrom sets the rectangle to the whole widget's, so the cell's own must be set after it.
    fo.initFrom(view_);
    fo.rect = face.adjusted(1, 1, -1, -1);
    fo.backgroundColor = bg;
    view_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fo, painter, view_);
  }
  painter->restore();
}

// ---- the table view ----

GridTable::GridTable(TStringGrid& grid, QtBridge& bridge, QWidget* parent)
    : QTableView(parent), grid_(grid), bridge_(bridge) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
    // Without this the style's minimum section size could make small cells wider than the grid
    // asks for; syncKind never asks for less than 1.
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(QHeaderView::Fixed);
  }
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  // Tab goes on to the next widget instead of the next cell.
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
void GridTable::scrollTo(const QModelIndex& /*index*/, ScrollHint /*hint*/) {}

// Keys and mouse both move the current cell through here. A target outside the grid is dropped,
// not wrapped: Left in column 0 gives -1 and nothing moves. Choosing the current cell again does
// not reach the grid either.
void GridTable::select(int col, int row) {
  if (col < 0 || row < 0 || col >= grid_.ColCount() || row >= grid_.RowCount()) return;
  if (col == grid_.Col() && row == grid_.Row()) return;
  grid_.SelectCell(col, row);
  bridge_.sync();
}

namespace {
// The character a key gives, as the grid's key event sees it; 0 for a key without one.
char zeichen(const QKeyEvent* event) {
  // These keys are settled before text() is asked, so the result does not depend on what text the
  // platform attaches to them.
  switch (event->key()) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Delete:  // moves nothing and types nothing
      return 0;
    default:
      break;
  }
  const QString t = event->text();
  if (t.isEmpty()) return 0;
  // Only the first UTF-16 unit counts: "5" gives '5', while "ä" is 228 and gives '?'.
  const char16_t u = t.at(0).unicode();
  if (u == 0) return 0;
  // Beyond ASCII no key types a digit; any such key empties the cell as a letter does.
  return u < 128 ? static_cast<char>(u) : '?';
}
}  // namespace

void GridTable::keyPressEvent(QKeyEvent* event) {
  int col = grid_.Col();
  int row = grid_.Row();
  bool bewegt = true;
  switch (event->key()) {
    case Qt::Key_Left:
      --col;
      break;
    case Qt::Key_Right:
      ++col;
      break;
    case Qt::Key_Up:
      --row;
      break;
    case Qt::Key_Down:
      ++row;
      break;
    case Qt::Key_Home:
      col = 0;
      break;
    case Qt::Key_End:
      col = grid_.ColCount() - 1;
      break;
    case Qt::Key_PageUp:
      row = 0;
      break;
    case Qt::Key_PageDown:
      row = grid_.RowCount() - 1;
      break;
    default:
      bewegt = false;
      break;
  }
  if (bewegt) {
    // The target may lie one step outside the grid, as select checks the range. The key is
    // accepted even then, so an arrow at the edge does not pass to the parent widget.
    select(col, row);
    event->accept();
    return;
  }
  const char c = zeichen(event);
  if (c == 0) {
    // An ignored key travels on to the parent widget, which can still make use of it.
    event->ignore();
    return;
  }
  grid_.KeyPress(c);
  bridge_.sync();
  event->accept();
}

void GridTable::mousePressEvent(QMouseEvent* event) {
  // Any button gives the table the focus, but only the left one selects. A click beyond the last
  // cell yields an invalid index and leaves the current cell alone.
  setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton) {
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid()) select(i.column(), i.row());
  }
  event->accept();
}

// No dragging of a selection: the grid has one current cell.
void GridTable::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void GridTable::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void GridTable::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void GridTable::wheelEvent(QWheelEvent* event) { event->ignore(); }

void GridTable::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // The current cell's colours and focus frame depend on hasFocus(), so it has to be painted anew
  // when the focus comes or goes.
  viewport()->update();
}

void GridTable::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  viewport()->update();
}

// ---- the grid's view ----

GridView::GridView(TStringGrid& grid, QWidget* parent, QtBridge& bridge)
    : ControlView(grid, new GridTable(grid, bridge, parent), bridge), grid_(grid) {
  // The cast holds because the constructor above handed a GridTable to the base class; the other
  // methods rely on the same.
  auto* t = static_cast<GridTable*>(widget_);
  model_ = new GridModel(grid, t);
  t->setModel(model_);
  t->setItemDelegate(new GridDelegate(grid, t));
  // col_ and row_ remember the current cell last shown, against which syncKind detects a move. The
  // index can be made only once the model exists.
  col_ = grid.Col();
  row_ = grid.Row();
  t->setCurrentIndex(model_->index(row_, col_));
  // What was written before the view existed is on screen anyway.
  grid.TakeChangedCells();
}

void GridView::applyFont(const QFont& font) {
  auto* t = static_cast<GridTable*>(widget_);
  t->setFont(font);
  t->viewport()->update();
}

void GridView::applyColor(TColor color) {
  auto* t = static_cast<GridTable*>(widget_);
  QPalette p = t->palette();
  // Base fills the area no cell covers; the delegate takes the cells' background from the grid's
  // own colour.
  p.setColor(QPalette::Base, toQColor(color == clNone ? clWhite : color));
  t->setPalette(p);
}

// Compares the grid with what was last shown and touches only what differs, so a call without
// changes costs little.
void GridView::syncKind() {
  auto* t = static_cast<GridTable*>(widget_);
  const int g = std::max(0, grid_.GridLineWidth);
  // A cell is its default width or height plus the grid line on its far side.
  const int w = std::max(1, grid_.DefaultColWidth + g);
  const int h = std::max(1, grid_.DefaultRowHeight + g);
  if (w != colWidth_) {
    colWidth_ = w;
    t->horizontalHeader()->setDefaultSectionSize(w);
    // The sections that already exist are resized one by one, so that none keeps an earlier width.
    for (int c = 0; c < grid_.ColCount(); ++c) t->horizontalHeader()->resizeSection(c, w);
  }
  if (h != rowHeight_) {
    rowHeight_ = h;
    t->verticalHeader()->setDefaultSectionSize(h);
    for (int r = 0; r < grid_.RowCount(); ++r) t->verticalHeader()->resizeSection(r, h);
  }
  // Checked apart from the sizes, because they can hide a new line width: 32 + 1 and 31 + 2 both
  // give 33, yet the lines must be redrawn.
  if (g != lineWidth_) {
    lineWidth_ = g;
    t->viewport()->update();
  }
  for (const int i : grid_.TakeChangedCells()) {
    // Cells are counted down each column in turn: with 9 rows, index 22 is column 2, row 4.
    model_->cellChanged(i / grid_.RowCount(), i % grid_.RowCount());
  }
  if (grid_.Col() != col_ || grid_.Row() != row_) {
    // The old cell is updated before col_ and row_ are overwritten; otherwise its mark could stay
    // on screen.
    t->update(model_->index(row_, col_));
    col_ = grid_.Col();
    row_ = grid_.Row();
    t->setCurrentIndex(model_->index(row_, col_));
    t->update(model_->index(row_, col_));
  }
}

}  // namespace kf::qtview

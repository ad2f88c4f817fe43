// The views of the plain controls, the windows and the timers.
#include "qt/Views.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>
#include <climits>

#include "qt/Bridge.h"

namespace kf::qtview {

QFont toQFont(const TFont& font) {
  QFont f(QString::fromStdString(font.Name));
  // Our font heights are pixels at 96 dpi; Qt's device-independent pixels scale them.
  f.setPixelSize(std::max(1, font.Height));
  f.setBold(font.Bold);
  return f;
}

QColor toQColor(TColor color) {
  return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>(color & 0xFF));
}

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

Qt::CursorShape cursorShape(TCursor cursor) {
  return cursor == TCursor::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

}  // namespace

// ---- every control ----

void ControlView::applyColor(TColor color) {
  if (color == clNone) {
    widget_->setAutoFillBackground(false);
    widget_->setPalette(QPalette());
    return;
  }
  QPalette p = widget_->palette();
  p.setColor(QPalette::Window, toQColor(color));
  widget_->setPalette(p);
  widget_->setAutoFillBackground(true);
}

QRect ControlView::bounds() const {
  return {control_.Left, control_.Top, std::max(0, control_.Width), std::max(0, control_.Height)};
}

void ControlView::sync() {
  const TControl& c = control_;
  if (first_ || c.Enabled != enabled_) {
    widget_->setEnabled(c.Enabled);
    enabled_ = c.Enabled;
  }
  if (first_ || !(c.Font == font_)) {
    applyFont(toQFont(c.Font));
    font_ = c.Font;
  }
  if (first_ || c.Color != color_) {
    applyColor(c.Color);
    color_ = c.Color;
  }
  if (first_ || c.Cursor != cursor_) {
    widget_->setCursor(cursorShape(c.Cursor));
    cursor_ = c.Cursor;
  }
  syncKind();
  const QRect r = bounds();
  if (widget_->geometry() != r) widget_->setGeometry(r);
  if (widget_->isHidden() == c.Visible) widget_->setVisible(c.Visible);
  first_ = false;
}

// ---- button ----

ButtonView::ButtonView(TButton& button, QWidget* parent, QtBridge& bridge)
    : ControlView(button, new QPushButton(parent), bridge), button_(button) {
  auto* b = static_cast<QPushButton*>(widget_);
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, b, [this] {
    button_.Click();
    bridge_.sync();
  });
}

void ButtonView::syncKind() {
  if (button_.Caption == caption_ && !first_) return;
  caption_ = button_.Caption;
  static_cast<QPushButton*>(widget_)->setText(text(caption_));
}

// ---- check box ----

CheckBoxView::CheckBoxView(TCheckBox& box, QWidget* parent, QtBridge& bridge)
    : ControlView(box, new QCheckBox(parent), bridge), box_(box) {
  auto* b = static_cast<QCheckBox*>(widget_);
  // Qt has flipped its own state already; our control flips its state and runs its
  // click handling, and the sync then shows whatever state that left.
  QObject::connect(b, &QCheckBox::clicked, b, [this] {
    box_.Click();
    bridge_.sync();
  });
}

void CheckBoxView::syncKind() {
  auto* b = static_cast<QCheckBox*>(widget_);
  if (box_.Caption != caption_ || first_) {
    caption_ = box_.Caption;
    b->setText(text(caption_));
  }
  if (b->isChecked() != box_.Checked()) {
    const QSignalBlocker stumm(b);
    b->setChecked(box_.Checked());
  }
}

// The box and its whole caption stay readable where the caption's face is a little wider
// than the one the window was laid out for.
QRect CheckBoxView::bounds() const {
  QRect r = ControlView::bounds();
  r.setWidth(std::max(r.width(), widget_->sizeHint().width()));
  return r;
}

// ---- edit field ----

EditView::EditView(TEdit& edit, QWidget* parent, QtBridge& bridge)
    : ControlView(edit, new QLineEdit(parent), bridge), edit_(edit) {
  auto* e = static_cast<QLineEdit*>(widget_);
  QObject::connect(e, &QLineEdit::textEdited, e, [this](const QString& t) { userEdited(t); });
}

void EditView::userEdited(const QString& t) {
  edit_.SetText(t.toStdString());
  // The change handling may have put another text back (the field's default); show it
  // and keep the cursor where the user was typing, as far as the text reaches.
  auto* e = static_cast<QLineEdit*>(widget_);
  const QString jetzt = text(edit_.Text());
  if (e->text() != jetzt) {
    const int pos = e->cursorPosition();
    e->setText(jetzt);
    e->setCursorPosition(std::min(pos, static_cast<int>(jetzt.size())));
  }
  bridge_.sync();
}

void EditView::syncKind() {
  auto* e = static_cast<QLineEdit*>(widget_);
  if (e->isReadOnly() != edit_.ReadOnly) e->setReadOnly(edit_.ReadOnly);
  const QString t = text(edit_.Text());
  if (e->text() != t) e->setText(t);
}

// ---- label ----

LabelView::LabelView(TLabel& label, QWidget* parent, QtBridge& bridge)
    : ControlView(label, new QLabel(parent), bridge), label_(label) {
  auto* l = static_cast<QLabel*>(widget_);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void LabelView::syncKind() {
  auto* l = static_cast<QLabel*>(widget_);
  // A label wraps only where its height has room for a second line; a one-line label
  // whose text comes out a little wider on this system than it was laid out for keeps
  // its text on one line (see bounds()) instead of losing the rest below its edge.
  const bool umbrechen = label_.WordWrap && label_.Height >= 2 * l->fontMetrics().lineSpacing();
  if (l->wordWrap() != umbrechen) l->setWordWrap(umbrechen);
  if (label_.Caption != caption_ || first_) {
    caption_ = label_.Caption;
    l->setText(text(caption_));
  }
}

// A label that sizes itself takes the size of its text; with word wrap only its height
// follows the text.
QRect LabelView::bounds() const {
  QRect r = ControlView::bounds();
  auto* l = static_cast<QLabel*>(widget_);
  if (!label_.AutoSize) {
    if (!l->wordWrap()) r.setWidth(std::max(r.width(), l->sizeHint().width()));
    return r;
  }
  if (label_.WordWrap) {
    r.setHeight(l->heightForWidth(r.width()));
  } else {
    r.setSize(l->sizeHint());
  }
  return r;
}

// ---- panel ----

PanelView::PanelView(TPanel& panel, QWidget* parent, QtBridge& bridge)
    : ControlView(panel, new QLabel(parent), bridge), panel_(panel) {
  auto* l = static_cast<QLabel*>(widget_);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
}

// A panel of the default colour is a raised panel in the button face; a coloured panel
// is a flat area of its colour (the board's block lines and frame).
void PanelView::applyColor(TColor color) {
  auto* l = static_cast<QLabel*>(widget_);
  QPalette p = l->palette();
  if (color == clNone) {
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    l->setLineWidth(1);
  } else {
    p.setColor(QPalette::Window, toQColor(color));
    l->setFrameStyle(QFrame::NoFrame);
  }
  l->setPalette(p);
}

void PanelView::syncKind() {
  if (panel_.Caption == caption_ && !first_) return;
  caption_ = panel_.Caption;
  static_cast<QLabel*>(widget_)->setText(text(caption_));
}

// ---- window ----

FormWindow::FormWindow(TForm& form, QtBridge& bridge, bool mainWindow)
    : QWidget(nullptr, form.BorderStyle == TBorderStyle::Dialog
                           ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint
                           : Qt::Window),
      form_(form),
      bridge_(bridge),
      main_(mainWindow) {
  setObjectName(QString::fromStdString(form.Name));
  // Controls are made in the form's order, so that a later one lies above an earlier one
  // where they overlap (the board's block lines above the grid).
  for (TControl* c : form.Controls) {
    std::unique_ptr<ControlView> view;
    if (auto* b = dynamic_cast<TButton*>(c)) {
      view = std::make_unique<ButtonView>(*b, this, bridge);
    } else if (auto* x = dynamic_cast<TCheckBox*>(c)) {
      view = std::make_unique<CheckBoxView>(*x, this, bridge);
    } else if (auto* e = dynamic_cast<TEdit*>(c)) {
      view = std::make_unique<EditView>(*e, this, bridge);
    } else if (auto* l = dynamic_cast<TLabel*>(c)) {
      view = std::make_unique<LabelView>(*l, this, bridge);
    } else if (auto* p = dynamic_cast<TPanel*>(c)) {
      view = std::make_unique<PanelView>(*p, this, bridge);
    } else if (auto* g = dynamic_cast<TStringGrid*>(c)) {
      view = std::make_unique<GridView>(*g, this, bridge);
    } else {
      continue;
    }
    view->widget()->setObjectName(QString::fromStdString(c->Name));
    view->widget()->raise();
    views_.push_back(std::move(view));
  }
  orderFocus();
  move(form.Left, form.Top);
  left_ = form.Left;
  top_ = form.Top;
}

FormWindow::~FormWindow() {
  // The widgets go before their views, so that no signal reaches a view that is gone.
  for (auto& v : views_) delete v->widget();
  views_.clear();
}

namespace {
std::vector<ControlView*> inFocusOrder(const std::vector<std::unique_ptr<ControlView>>& views) {
  std::vector<ControlView*> out;
  for (const auto& v : views) {
    if (v->control().TabOrder >= 0) out.push_back(v.get());
  }
  std::stable_sort(out.begin(), out.end(), [](const ControlView* a, const ControlView* b) {
    return a->control().TabOrder < b->control().TabOrder;
  });
  return out;
}
}  // namespace

// The focus walks the controls by their tab order; panels, labels and controls without
// a place in it take no focus. Hidden and disabled ones are passed over by Qt itself.
void FormWindow::orderFocus() {
  for (const auto& v : views_) {
    if (v->control().TabOrder < 0) v->widget()->setFocusPolicy(Qt::NoFocus);
  }
  const auto order = inFocusOrder(views_);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
  }
}

void FormWindow::focusFirst() {
  for (ControlView* v : inFocusOrder(views_)) {
    const TControl& c = v->control();
    if (c.Visible && c.Enabled) {
      v->widget()->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void FormWindow::sync() {
  if (form_.Caption != caption_ || first_) {
    caption_ = form_.Caption;
    setWindowTitle(QString::fromStdString(caption_));
  }
  if (form_.Color != color_ || first_) {
    color_ = form_.Color;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color_ == clNone ? clBtnFace : color_));
    setPalette(p);
    setAutoFillBackground(true);
    setFont(toQFont(form_.Font));
  }
  if (form_.Left != left_ || form_.Top != top_) {
    left_ = form_.Left;
    top_ = form_.Top;
    move(left_, top_);
  }
  const QSize client(std::max(0, form_.ClientWidth()), std::max(0, form_.ClientHeight()));
  if (form_.BorderStyle == TBorderStyle::Dialog) {
    if (size() != client || minimumSize() != client) setFixedSize(client);
  } else if (size() != client) {
    resize(client);
  }

  for (auto& v : views_) v->sync();

  if (form_.ShowSerial() != showSerial_) {
    showSerial_ = form_.ShowSerial();
    if (form_.Visible()) {
      show();
      raise();
      activateWindow();
    }
  } else if (!form_.Visible() && isVisible()) {
    hide();
  }
  first_ = false;
}

// Once the window system has given the window its frame, the form learns the frame's
// size. A sizeable window keeps its outer size (its client area gives way), a dialog
// keeps its client area.
void FormWindow::takeFrame() {
  if (!isVisible() || windowHandle() == nullptr) return;
  const QMargins m = windowHandle()->frameMargins();
  const int fw = m.left() + m.right();
  const int fh = m.top() + m.bottom();
  if (frameKnown_ && fw == form_.FrameWidth && fh == form_.FrameHeight) return;
  frameKnown_ = true;
  if (fw == form_.FrameWidth && fh == form_.FrameHeight) return;
  const int outerW = form_.Width();
  const int outerH = form_.Height();
  form_.FrameWidth = fw;
  form_.FrameHeight = fh;
  if (form_.BorderStyle == TBorderStyle::Dialog) {
    form_.SetClientSize(width(), height());
  } else {
    resize(std::max(0, outerW - fw), std::max(0, outerH - fh));
  }
  bridge_.sync();
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  takeFrame();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  takeFrame();
  if (!isVisible()) return;
  // Where the user put the window; the form's position is that of its frame.
  const QRect f = frameGeometry();
  form_.Left = left_ = f.x();
  form_.Top = top_ = f.y();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  takeFrame();
  if (!isVisible()) return;
  // A size change by the user or the window system: the form's outer size follows and
  // its size-change handling runs.
  const int w = width() + form_.FrameWidth;
  const int h = height() + form_.FrameHeight;
  if (w == form_.Width() && h == form_.Height()) return;
  form_.SetSize(w, h);
  bridge_.sync();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (main_) {
    bridge_.mainWindowClosed();
    return;
  }
  // Closing a further window only hides it.
  form_.Hide();
  bridge_.sync();
}

// ---- timer ----

TimerView::TimerView(TTimer& timer, QtBridge& bridge) : timer_(timer), bridge_(bridge) {
  qtimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&qtimer_, &QTimer::timeout, &qtimer_, [this] {
    timer_.Tick();
    bridge_.sync();
  });
}

void TimerView::sync() {
  if (timer_.IntervalSerial() != serial_) {
    serial_ = timer_.IntervalSerial();
    qtimer_.setInterval(static_cast<int>(std::min<unsigned>(timer_.Interval(), INT_MAX)));
    // A new interval starts the counting anew.
    if (qtimer_.isActive()) qtimer_.start();
  }
  if (timer_.Enabled && !qtimer_.isActive()) {
    qtimer_.start();
  } else if (!timer_.Enabled && qtimer_.isActive()) {
    qtimer_.stop();
  }
}

}  // namespace kf::qtview

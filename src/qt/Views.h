// The views of the bridge: one small class per control kind, each holding its control
// and the real widget that shows it. Internal to src/qt.
#pragma once

#include <QAbstractTableModel>
#include <QFrame>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "widgets/Controls.h"

namespace kf {
class QtBridge;
}

namespace kf::qtview {

QFont toQFont(const TFont& font);
QColor toQColor(TColor color);

// Mirrors what every control has: geometry, visibility, enabled state, font, colour and
// cursor. The subclasses add the state of their kind and hand the user's input back.
class ControlView {
 public:
  ControlView(TControl& control, QWidget* widget, QtBridge& bridge)
      : control_(control), widget_(widget), bridge_(bridge) {}
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  void sync();
  [[nodiscard]] QWidget* widget() const { return widget_; }
  [[nodiscard]] const TControl& control() const { return control_; }

 protected:
  virtual void syncKind() {}
  virtual void applyFont(const QFont& font) { widget_->setFont(font); }
  // Colour clNone means the platform's default for this kind of control.
  virtual void applyColor(TColor color);
  // Where the widget goes: the control's bounds unless the kind sizes itself.
  [[nodiscard]] virtual QRect bounds() const;

  TControl& control_;
  QWidget* widget_;
  QtBridge& bridge_;
  bool first_ = true;  // the first sync sets everything

 private:
  bool enabled_ = true;
  TFont font_;
  TColor color_ = clNone;
  TCursor cursor_ = TCursor::Default;
};

class ButtonView final : public ControlView {
 public:
  ButtonView(TButton& button, QWidget* parent, QtBridge& bridge);

 private:
  void syncKind() override;
  TButton& button_;
  std::string caption_;
};

class CheckBoxView final : public ControlView {
 public:
  CheckBoxView(TCheckBox& box, QWidget* parent, QtBridge& bridge);

 private:
  void syncKind() override;
  [[nodiscard]] QRect bounds() const override;
  TCheckBox& box_;
  std::string caption_;
};

class EditView final : public ControlView {
 public:
  EditView(TEdit& edit, QWidget* parent, QtBridge& bridge);

 private:
  void syncKind() override;
  void userEdited(const QString& text);
  TEdit& edit_;
};

class LabelView final : public ControlView {
 public:
  LabelView(TLabel& label, QWidget* parent, QtBridge& bridge);

 private:
  void syncKind() override;
  [[nodiscard]] QRect bounds() const override;
  TLabel& label_;
  std::string caption_;
};

class PanelView final : public ControlView {
 public:
  PanelView(TPanel& panel, QWidget* parent, QtBridge& bridge);

 private:
  void syncKind() override;
  void applyColor(TColor color) override;
  TPanel& panel_;
  std::string caption_;
};

// ---- the string grid ----

// Reads the grid's own cell texts: there is no second copy of them.
class GridModel final : public QAbstractTableModel {
 public:
  GridModel(TStringGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}
  [[nodiscard]] int rowCount(const QModelIndex& parent) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
  void cellChanged(int col, int row);

 private:
  TStringGrid& grid_;
};

// Paints a cell: white face, grid lines of the grid's width on its right and bottom
// edge, the text centred in the grid's font, the current cell marked.
class GridDelegate final : public QStyledItemDelegate {
 public:
  GridDelegate(TStringGrid& grid, QWidget* view)
      : QStyledItemDelegate(view), grid_(grid), view_(view) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  TStringGrid& grid_;
  QWidget* view_;
};

// The board: no in-place editing, no headers, no scrolling; the arrows move the current
// cell, character keys go to the grid's key event, a mouse click selects a cell.
class GridTable final : public QTableView {
 public:
  GridTable(TStringGrid& grid, QtBridge& bridge, QWidget* parent);
  void scrollTo(const QModelIndex& index, ScrollHint hint) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void select(int col, int row);
  TStringGrid& grid_;
  QtBridge& bridge_;
};

class GridView final : public ControlView {
 public:
  GridView(TStringGrid& grid, QWidget* parent, QtBridge& bridge);
  [[nodiscard]] GridModel& model() { return *model_; }

 private:
  void syncKind() override;
  void applyFont(const QFont& font) override;
  void applyColor(TColor color) override;
  TStringGrid& grid_;
  GridModel* model_;  // owned by the table view
  int lineWidth_ = -1;
  int colWidth_ = -1;
  int rowHeight_ = -1;
  int col_ = 0;
  int row_ = 0;
};

// ---- windows and timers ----

class FormWindow final : public QWidget {
 public:
  FormWindow(TForm& form, QtBridge& bridge, bool mainWindow);
  ~FormWindow() override;

  void sync();
  [[nodiscard]] TForm& form() { return form_; }
  [[nodiscard]] const std::vector<std::unique_ptr<ControlView>>& views() const { return views_; }
  // The first visible, enabled control in the focus order gets the focus.
  void focusFirst();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void takeFrame();
  void orderFocus();

  TForm& form_;
  QtBridge& bridge_;
  bool main_;
  std::vector<std::unique_ptr<ControlView>> views_;
  std::string caption_;
  TColor color_ = clNone;
  unsigned showSerial_ = 0;
  int left_ = -1;
  int top_ = -1;
  bool frameKnown_ = false;
  bool first_ = true;
};

class TimerView {
 public:
  TimerView(TTimer& timer, QtBridge& bridge);
  void sync();
  [[nodiscard]] QTimer* timer() { return &qtimer_; }
  [[nodiscard]] const TTimer& control() const { return timer_; }

 private:
  TTimer& timer_;
  QtBridge& bridge_;
  QTimer qtimer_;
  unsigned serial_ = ~0U;
};

}  // namespace kf::qtview

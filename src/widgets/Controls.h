// Our own small window controls. Each control keeps its own state (text, checked,
// visibility, geometry, font) and raises its events with the semantics the program
// relies on. Nothing here knows a window system: the program and every test run on these
// controls headless, and the Qt bridge mirrors them into real widgets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "widgets/Clipboard.h"
#include "widgets/Dateidienst.h"
#include "widgets/Druckdienst.h"

namespace kf {

// Colours as 0xRRGGBB.
using TColor = std::uint32_t;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clBtnFace = 0xF0F0F0;  // stands for the system's button-face colour
constexpr TColor clNone = 0xFFFFFFFF;   // "use the platform's default"

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = 11;  // character height in pixels at 96 dpi
  bool Bold = false;

  // Size in points at 96 pixels per inch: height * 72 / 96, halves rounded away from zero
  // (a height that leaves 2 when divided by 4 gives a half). Only read back, never fed
  // into a layout.
  [[nodiscard]] int Size() const;
  // Sets the size in points; the height becomes points * 96 / 72, rounded to the nearest
  // pixel. That quotient is a whole number or ends in .33 or .67, never in .5, so the
  // rounding of halves (away from zero here, to even in the window's resizing) cannot
  // change any height.
  void SetSize(int points);
  bool operator==(const TFont&) const = default;
};

enum class TCursor { Default, HandPoint };

class TApplication;

// Everything a visible control has: geometry, visibility, enabled state, font, colour.
class TControl {
 public:
  explicit TControl(std::string name) : Name(std::move(name)) {}
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  std::string Name;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  // Set aside by the window's view of the moment (the play view sets the solver's controls
  // aside): the window system hides the control whatever Visible says, and Visible keeps
  // what the program last set for it.
  bool Beiseite = false;
  [[nodiscard]] bool istSichtbar() const { return Visible && !Beiseite; }
  bool Enabled = true;
  TFont Font;
  TColor Color = clNone;
  int TabOrder = -1;  // -1: takes no focus
  TCursor Cursor = TCursor::Default;
  // What a screen reader calls the control; empty: its own caption or text.
  std::string AccessibleName;
  // The tooltip shown while the mouse rests on the control; empty: none.
  std::string Hint;

  void SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
  }
};

class TButton : public TControl {
 public:
  using TControl::TControl;
  std::string Caption;
  std::function<void()> OnClick;
  // A click by the user (or a test acting as the user).
  void Click() {
    if (OnClick) OnClick();
  }
};

class TCheckBox : public TControl {
 public:
  using TControl::TControl;
  std::string Caption;
  // The click event runs whenever the state changes, by the user or by the program.
  std::function<void()> OnClick;

  [[nodiscard]] bool Checked() const { return checked_; }
  void SetChecked(bool value) {
    if (value == checked_) return;
    checked_ = value;
    if (OnClick) OnClick();
  }
  // A user's click: the state flips and the click handling runs.
  void Click() { SetChecked(!checked_); }
  // Sets the state without raising the event; only for building the start state.
  void InitChecked(bool value) { checked_ = value; }

 private:
  bool checked_ = false;
};

class TEdit : public TControl {
 public:
  using TControl::TControl;
  bool ReadOnly = false;
  // Runs on every change of the text, also when the handler itself sets the text
  // (the nested run happens before the setter returns). Setting the text it already
  // has is no change and runs nothing.
  std::function<void()> OnChange;

  [[nodiscard]] const std::string& Text() const { return text_; }
  void SetText(const std::string& value);
  void InitText(std::string value) { text_ = std::move(value); }

 private:
  std::string text_;
  int depth_ = 0;
};

class TPanel : public TControl {
 public:
  using TControl::TControl;
  std::string Caption;
};

class TLabel : public TControl {
 public:
  using TControl::TControl;
  std::string Caption;
  bool WordWrap = false;
  bool AutoSize = false;
};

// A list of text lines of which the user selects one, with a click or the arrow keys.
class TListBox : public TControl {
 public:
  using TControl::TControl;

  [[nodiscard]] const std::vector<std::string>& Items() const { return items_; }
  // New lines; no line is selected afterwards.
  void SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    ++itemsSerial_;
  }
  // Counts the changes of the lines, for the window system.
  [[nodiscard]] unsigned ItemsSerial() const { return itemsSerial_; }

  // The selected line, -1 for none.
  [[nodiscard]] int ItemIndex() const { return itemIndex_; }
  // The user selects a line (-1 or a number outside the list: none); the click event runs
  // when the selection changes.
  void SelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    if (OnClick) OnClick();
  }
  std::function<void()> OnClick;

  // The user asks to copy (Ctrl+C in the list).
  std::function<void()> OnCopy;
  void Copy() {
    if (OnCopy) OnCopy();
  }

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  unsigned itemsSerial_ = 0;
};

// A timer ticks only while enabled; its ticks never overlap, and a tick that falls due
// while its own handler runs is merged away.
class TTimer {
 public:
  explicit TTimer(std::string name) : Name(std::move(name)) {}
  std::string Name;
  bool Enabled = false;
  std::function<void()> OnTimer;

  [[nodiscard]] unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms) {
    interval_ = ms;
    ++intervalSerial_;  // tells the window system to start counting anew
  }
  [[nodiscard]] unsigned IntervalSerial() const { return intervalSerial_; }

  // One tick falls due. Returns true if it was delivered.
  bool Tick();
  // While blocked (a long run yields to the window system), due ticks are dropped.
  int Blocked = 0;

 private:
  unsigned interval_ = 1000;
  unsigned intervalSerial_ = 0;
  bool inTick_ = false;
};

// What the window system draws in a grid cell beyond its text.
struct TCellStyle {
  TColor FontColor = clNone;   // clNone: the grid's font colour
  TColor Background = clNone;  // clNone: the grid's own colour
  bool Outline = false;        // a frame inside the cell's border
  bool Bold = false;           // a fixed given of the puzzle being played
  std::string Notes;           // the player's note digits, ascending; drawn small, 3 x 3
  std::string Preview;         // an empty cell's digit in a preview of the board, drawn light
  char MarkedNote = 0;         // the note digit ('1' to '9') drawn on a tint of its own; 0: none
  TColor NoteBackground = clNone;  // that tint
  bool Mistake = false;            // a digit that contradicts the solution: struck through in red
  bool operator==(const TCellStyle&) const = default;
};

// Marks drawn over a string grid's cells: small digits, each at its place in the 3 x 3
// layout of its cell (1 at the top left, 9 at the bottom right), some crossed out, and
// lines that join two of them, solid or dashed.
struct TGridSketch {
  struct Digit {
    int Col = 0;
    int Row = 0;
    int Value = 0;
    bool Crossed = false;
    bool operator==(const Digit&) const = default;
  };
  struct Line {
    Digit From;
    Digit To;
    bool Dashed = false;
    bool operator==(const Line&) const = default;
  };
  std::vector<Digit> Digits;
  std::vector<Line> Lines;
  [[nodiscard]] bool Empty() const { return Digits.empty() && Lines.empty(); }
  bool operator==(const TGridSketch&) const = default;
};

// The string grid shows a text in every cell: either its own, which SetCell stores, or
// those of an owner that keeps the texts itself (zeigeTexteVon), read in place without a
// copy. Reading a cell is a plain lookup either way.
class TStringGrid : public TControl {
 public:
  TStringGrid(std::string name, int cols, int rows);

  int DefaultColWidth = 64;
  int DefaultRowHeight = 24;
  int GridLineWidth = 1;
  bool ScrollBars = false;
  bool Editing = false;
  // While covered the window system draws every cell empty: no text, no notes, no colour.
  bool Covered = false;

  [[nodiscard]] int ColCount() const { return cols_; }
  [[nodiscard]] int RowCount() const { return rows_; }

  [[nodiscard]] const std::string& Cell(int col, int row) const {
    return texte_[static_cast<std::size_t>(col * rows_ + row)];
  }
  // Stores `text` as the cell's own. A grid that shows an owner's texts has none of its
  // own: there it throws std::logic_error, as the owner alone writes its texts.
  void SetCell(int col, int row, const std::string& text);

  // From now on the grid shows `texte`, ColCount() * RowCount() texts column by column
  // (cell (col, row) at col * RowCount() + row), which stay where they are for the grid's
  // life; a span of another length throws std::invalid_argument. Their owner tells the
  // grid of every write through vermerkeGeschrieben.
  void zeigeTexteVon(std::span<const std::string> texte);
  [[nodiscard]] bool zeigtFremdeTexte() const { return texte_ != cells_.data(); }
  // The text of cell (col, row) was written, by SetCell or by the owner of the texts
  // shown: the write event runs, and the next TakeChangedCells reports the cell.
  void vermerkeGeschrieben(int col, int row) {
    if (OnCellWritten) OnCellWritten(col, row);
    changed_[static_cast<std::size_t>(col * rows_ + row)] = 1;
  }

  // The current cell.
  [[nodiscard]] int Col() const { return col_; }
  [[nodiscard]] int Row() const { return row_; }

  // A cell is about to become the selected one; the handler may refuse it.
  std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
  // A character key reached the grid.
  std::function<void(char& key)> OnKeyPress;
  // Ctrl with a digit key from 1 to 9 reached the grid.
  std::function<void(int digit)> OnCtrlDigit;
  // Runs after every cell write, for state derived from the texts.
  std::function<void(int col, int row)> OnCellWritten;
  // Asked by the window system for how each cell is drawn, whenever it brings the grid up
  // to date; without it every cell is drawn alike.
  std::function<TCellStyle(int col, int row)> OnCellStyle;
  [[nodiscard]] TCellStyle CellStyle(int col, int row) const {
    return OnCellStyle ? OnCellStyle(col, row) : TCellStyle{};
  }
  // Asked likewise for the marks drawn over the cells; without it there are none.
  std::function<TGridSketch()> OnSketch;
  [[nodiscard]] TGridSketch Sketch() const { return OnSketch ? OnSketch() : TGridSketch{}; }

  // The selection moves to (col, row), as a mouse click or an arrow key would.
  void SelectCell(int col, int row);
  // A character key, as the keyboard delivers it.
  void KeyPress(char key);
  // Ctrl with a digit key from 1 to 9.
  void CtrlDigit(int digit);

  // Cells written since the last call, each once, in ascending order of col * RowCount() +
  // row; for the bridge's repaint.
  std::vector<int> TakeChangedCells();

 private:
  int cols_;
  int rows_;
  int col_ = 0;
  int row_ = 0;
  std::vector<std::string> cells_;
  // The texts shown: cells_ or the owner's.
  const std::string* texte_;
  std::vector<std::uint8_t> changed_;
};

enum class TBorderStyle { Sizeable, Dialog };

// The colours of the program's windows: light, dark, or light or dark as the desktop's
// palette is.
enum class Farbschema : std::uint8_t { System, Hell, Dunkel };

// A window. Sizes are the outer size (frame and title bar included); controls are
// placed in the client area.
class TForm {
 public:
  explicit TForm(std::string name) : Name(std::move(name)) {}
  virtual ~TForm() = default;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  std::string Name;
  std::string Caption;
  int Left = 0;
  int Top = 0;
  TColor Color = clBtnFace;
  // The window's colour in the dark scheme; clNone: the dark palette's own.
  TColor dunkleFarbe = clNone;
  TFont Font;
  TBorderStyle BorderStyle = TBorderStyle::Sizeable;
  // The frame: client width = outer width - FrameWidth, likewise for the height.
  int FrameWidth = 16;
  int FrameHeight = 39;
  // A strip below the client area that the window system adds to the window (a status
  // line): the client area keeps its size and layout, and controls placed at its bottom
  // edge or lower stand in the strip. 0: none.
  int Fussleistenhoehe = 0;
  // The smallest client area the window system lets the user or a window manager give a
  // sizeable window; 0 bounds nothing. The form itself takes any size it is set to.
  int kleinsteInnenbreite = 0;
  int kleinsteInnenhoehe = 0;
  std::function<void()> OnResize;
  // The user closes the window, before it goes.
  std::function<void()> OnClose;

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] int ClientWidth() const { return width_ - FrameWidth; }
  [[nodiscard]] int ClientHeight() const { return height_ - FrameHeight; }
  // The outer size changes; the size-change event runs (also when the size stays).
  void SetSize(int width, int height);
  void SetClientSize(int width, int height) { SetSize(width + FrameWidth, height + FrameHeight); }

  [[nodiscard]] bool Visible() const { return visible_; }
  void Show() {
    visible_ = true;
    ++showSerial_;
  }
  void Hide() { visible_ = false; }
  // Counts the requests to show the window and bring it to the front.
  [[nodiscard]] unsigned ShowSerial() const { return showSerial_; }

  // Whether the user works with the window: not minimised, and the program has the focus.
  // Told by the window system; headless it stays true.
  [[nodiscard]] bool Active() const { return active_; }
  void SetActive(bool value) {
    if (value == active_) return;
    active_ = value;
    if (OnActiveChange) OnActiveChange();
  }
  std::function<void()> OnActiveChange;

  // All controls of the window in their declaration order (the bridge walks them).
  std::vector<TControl*> Controls;
  // The control that has the focus when the window is first shown; nullptr: the first
  // visible, enabled control of the focus order.
  TControl* ActiveControl = nullptr;

 private:
  int width_ = 0;
  int height_ = 0;
  bool visible_ = false;
  bool active_ = true;
  unsigned showSerial_ = 0;
};

// The application object: its title, the modal message box and the hook through which
// a long computation lets the window system handle pending events.
class TApplication {
 public:
  // The program sets it (ui/Programm.h).
  std::string Title;

  // Shows a modal message box with one OK button and returns when it was closed.
  // Without a window system the handler records the text and returns at once.
  std::function<void(const std::string& text)> OnMessage;
  void ShowMessage(const std::string& text) {
    if (OnMessage) OnMessage(text);
  }

  // A modal box with its own title (the About box); without a handler for it, it shows
  // as an ordinary message.
  std::function<void(const std::string& text, const std::string& caption)> OnMessageBox;
  void MessageBox(const std::string& text, const std::string& caption) {
    if (OnMessageBox) {
      OnMessageBox(text, caption);
    } else {
      ShowMessage(text);
    }
  }

  // A modal question with the buttons "Ja" and "Nein": true for "Ja". Without a window
  // system (the tests, the scenario runner) every question is answered "Ja".
  std::function<bool(const std::string& text)> beiFrage;
  bool frage(const std::string& text) { return beiFrage ? beiFrage(text) : true; }
  // Shows the player's manual in a window of its own, not modal. Without a window system
  // nothing is shown.
  std::function<void()> beiAnleitung;
  void zeigeAnleitung() {
    if (beiAnleitung) beiAnleitung();
  }
  // Asks for a line of text in a modal dialog with OK and Cancel: the text, or none when
  // the user cancels. Without a handler the dialog counts as cancelled.
  std::function<std::optional<std::string>(const std::string& caption, const std::string& prompt)>
      OnInputQuery;
  [[nodiscard]] std::optional<std::string> InputQuery(const std::string& caption,
                                                      const std::string& prompt) {
    return OnInputQuery ? OnInputQuery(caption, prompt) : std::nullopt;
  }

  // The clipboard's text: the system clipboard once the window system connects it.
  TClipboard Clipboard;
  // Printer and PDF files, once the window system connects them.
  Druckdienst druckdienst;
  // The file dialogs of saved games and puzzle files.
  Dateidienst dateidienst;

  // Handles the window system's pending events (repaint, input). Empty headless.
  std::function<void()> OnProcessMessages;
  [[nodiscard]] bool CanProcessMessages() const { return bool(OnProcessMessages); }
  void ProcessMessages() {
    if (OnProcessMessages) OnProcessMessages();
  }

  // Set when the main window is closed: long computations end at their next step.
  bool Terminated = false;

  // The colours of every window of the program; the board and the print keep theirs.
  Farbschema farbschema = Farbschema::System;
};

}  // namespace kf

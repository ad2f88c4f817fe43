/*
 * Holds the control behaviour that takes more than an inline setter: font sizes, text changes,
 * timer ticks, grid cells and form size. Handlers are optional and run inside the call that raises
 * them, so they can call back into the same control. The grid reads its texts through one pointer
 * and collects written cells as flags until TakeChangedCells clears them.
 */
#include "widgets/Controls.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace kf {

// The default height 11 gives 8.25, so 8 points; SetSize(8) gives 10.67 and leads back to 11.
int TFont::Size() const { return static_cast<int>(std::lround(Height * 72.0 / 96.0)); }

void TFont::SetSize(int points) { Height = static_cast<int>(std::lround(points * 96.0 / 72.0)); }

void TEdit::SetText(const std::string& value) {
  if (value == text_) return;
  // Stored before the handler runs, so OnChange reads the new text and setting the same text again
  // ends the nesting.
  text_ = value;
  // A handler that keeps rewriting its own text would recurse without end; the
  // program's handlers nest one level at most, so a deep nesting is cut off here.
  if (OnChange && depth_ < 8) {
    ++depth_;
    OnChange();
    --depth_;
  }
}

bool TTimer::Tick() {
  if (!Enabled || inTick_ || Blocked > 0) return false;
  inTick_ = true;
  if (OnTimer) OnTimer();
  inTick_ = false;
  return true;
}

TStringGrid::TStringGrid(std::string name, int cols, int rows)
    : TControl(std::move(name)),
      cols_(cols),
      rows_(rows),
      cells_(static_cast<std::size_t>(cols * rows)),
      texte_(cells_.data()),
      changed_(static_cast<std::size_t>(cols * rows), 0) {
  Color = clWhite;
}

void TStringGrid::SetCell(int col, int row, const std::string& text) {
  if (zeigtFremdeTexte()) {
    throw std::logic_error(Name + " zeigt die Texte eines anderen und nimmt keine eigenen");
  }
  // Column by column: with 9 rows, cell (2, 3) is at 2 * 9 + 3 = 21.
  cells_[static_cast<std::size_t>(col * rows_ + row)] = text;
  vermerkeGeschrieben(col, row);
}

void TStringGrid::zeigeTexteVon(std::span<const std::string> texte) {
  if (texte.size() != cells_.size()) {
    throw std::invalid_argument(Name + ": " + std::to_string(texte.size()) + " Texte für " +
                                std::to_string(cells_.size()) + " Zellen");
  }
  texte_ = texte.data();
  // Every cell may show another text now: the next repaint takes them all.
  std::fill(changed_.begin(), changed_.end(), std::uint8_t{1});
}

void TStringGrid::SelectCell(int col, int row) {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
  bool canSelect = true;
  // Col() and Row() still name the old cell while the handler decides; a refusal leaves them
  // unchanged.
  if (OnSelectCell) OnSelectCell(col, row, canSelect);
  if (canSelect) {
    col_ = col;
    row_ = row;
  }
}

void TStringGrid::KeyPress(char key) {
  if (OnKeyPress) OnKeyPress(key);
}

void TStringGrid::CtrlDigit(int digit) {
  if (digit >= 1 && digit <= 9 && OnCtrlDigit) OnCtrlDigit(digit);
}

std::vector<int> TStringGrid::TakeChangedCells() {
  std::vector<int> out;
  for (std::size_t i = 0; i < changed_.size(); ++i) {
    if (changed_[i] == 0) continue;
    changed_[i] = 0;
    out.push_back(static_cast<int>(i));
  }
  return out;
}

void TForm::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  if (OnResize) OnResize();
}

}  // namespace kf

// A board as clipboard text: reading a pasted puzzle, and the line that "Sudoku kopieren"
// puts on the clipboard.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "brett/Ziffernbrett.h"

namespace kf {

class Zwischenablagetext {
 public:
  // What a clipboard text holds.
  struct Gelesen {
    // Every cell the text names: each byte '1' to '9' (a digit) and '0' or '.' (an empty
    // cell). All of them are counted, however long the text is.
    std::size_t felder = 0;
    // The board when felder is 81; otherwise the first cells found, the rest 0.
    Ziffernbrett brett{};

    bool istSudoku() const { return felder == 81; }
  };

  // Reads a clipboard text. It is taken as bytes: '1' to '9' are given digits, '0' and
  // '.' are empty cells, every other byte is skipped. That takes one line of 81, nine
  // lines of 9, grids drawn with '|', '+', '-' and blanks, and any text around them;
  // bytes of other characters (UTF-8 or not) never stand for a cell. One pass over the
  // text, so a text of many megabytes is read in milliseconds.
  static Gelesen lese(std::string_view text);

  // The message for a text that holds no Sudoku (gelesen.felder is not 81), in UTF-8:
  // "Die Zwischenablage enthält kein Sudoku (N Felder statt 81)."
  static std::string meldeFehlendesSudoku(std::size_t felder);

  // The board as one line of 81 characters, row 0 first, columns 0 to 8 within a row: the
  // digit, or '.' for an empty cell (and for any value that is not 1 to 9). No line break.
  static std::string schreibe(const Ziffernbrett& brett);
};

}  // namespace kf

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
    // Every cell the byte rule (below) finds: each byte '1' to '9' (a digit) and '0' or
    // '.' (an empty cell). All of them are counted, however long the text is; the
    // message for a text that holds no Sudoku names this number.
    std::size_t felder = 0;
    // Whether the text holds a board: by the byte rule (felder is 81) or read by lines.
    bool sudoku = false;
    // The board when the text holds one; otherwise the first cells the byte rule found,
    // the rest 0.
    Ziffernbrett brett{};

    bool istSudoku() const { return sudoku; }
  };

  // Reads a clipboard text, as bytes. First by the byte rule: '1' to '9' are given digits,
  // '0' and '.' are empty cells, every other byte is skipped. That takes one line of 81,
  // nine lines of 9, grids drawn with '|', '+', '-' and dots, and any text around them
  // without digits; a text with exactly 81 such cells is read so and no other way.
  //
  // Any other text is read by lines. A row is a line that gives exactly 9 cells: split at
  // tabs (a spreadsheet or a web table, an empty field an empty cell), or written out, or
  // drawn, its separators ('|' or a box-drawing vertical line) cutting it into 3 blocks of
  // 3 cells or 9 single cells, where a blank at a cell's position is an empty cell. Here
  // '_', '*' and 'x' are empty cells too. Lines that are no rows (titles, frames, blank
  // lines) are skipped, and exactly 9 rows make the board; a line of 81 written-out cells
  // counts as 9 rows. Bytes of other characters (UTF-8 or not) never stand for a cell.
  // Both readings are single passes, so a text of many megabytes is read in milliseconds.
  static Gelesen lese(std::string_view text);

  // How many rows the reading by lines takes from this one line: 0 (no row), 1, or 9 (a
  // line of 81 written-out cells).
  static std::size_t zaehleReihen(std::string_view zeile);

  // The board as one line of 81 characters, row 0 first, columns 0 to 8 within a row: the
  // digit, or '.' for an empty cell (and for any value that is not 1 to 9). No line break.
  static std::string schreibe(const Ziffernbrett& brett);
};

}  // namespace kf

// A cell's text and the character that stands for it in a board line of 81 characters,
// the form in which the scenario runner prints the board and the tests write puzzles.
#pragma once

#include <string>
#include <string_view>

namespace kf {

// The character of a board line for a cell text: the digit for "1" to "9", '.' for an
// empty cell, '?' for any other text.
constexpr char bildeZeilenzeichen(std::string_view text) {
  if (text.empty()) return '.';
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return text[0];
  return '?';
}

// The cell text a character of a board line stands for: "1" to "9" for a digit, the
// empty text for '.', '0' and every other character.
inline std::string bildeZelltext(char zeichen) {
  return zeichen >= '1' && zeichen <= '9' ? std::string(1, zeichen) : std::string();
}

}  // namespace kf

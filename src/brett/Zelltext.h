// A cell's text and the character that stands for it in a board line of 81 characters,
// the form in which the scenario runner prints the board and the tests write puzzles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kf {

// What a cell text stands for: 0 an empty cell, 1 to 9 a digit, `andererText` any other
// text (a cell can hold one: the grid takes what the runner or a handler writes).
inline constexpr std::uint8_t andererText = 10;
constexpr std::uint8_t bestimmeInhalt(std::string_view text) {
  if (text.empty()) return 0;
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') {
    return static_cast<std::uint8_t>(text[0] - '0');
  }
  return andererText;
}

// The character of a board line for a cell text: the digit for "1" to "9", '.' for an
// empty cell, '?' for any other text.
constexpr char bildeZeilenzeichen(std::string_view text) {
  const std::uint8_t inhalt = bestimmeInhalt(text);
  if (inhalt == 0) return '.';
  return inhalt == andererText ? '?' : static_cast<char>('0' + inhalt);
}

// The cell text a character of a board line stands for: "1" to "9" for a digit, the
// empty text for '.', '0' and every other character.
inline std::string bildeZelltext(char zeichen) {
  return zeichen >= '1' && zeichen <= '9' ? std::string(1, zeichen) : std::string();
}

}  // namespace kf

// A cell's text and its character in a board line: the runner prints the board with it,
// and the tests write puzzles and read boards back with it.
#include <gtest/gtest.h>

#include <string>

#include "brett/Zelltext.h"

namespace kf {
namespace {

TEST(Zelltext, JederTextHatSeinZeichen) {
  struct Fall {
    std::string text;
    char zeichen;
  };
  const Fall faelle[] = {
      {"", '.'},
      {"1", '1'},
      {"5", '5'},
      {"9", '9'},
      {"0", '?'},
      {"10", '?'},
      {"11", '?'},
      {" ", '?'},
      {"x", '?'},
      {"1 ", '?'},
      {"\xC3\xA4", '?'},  // a letter of two bytes
      {std::string(1, '\0'), '?'},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(bildeZeilenzeichen(fall.text), fall.zeichen) << '"' << fall.text << '"';
  }
}

// Digits go to their text and back; '.', '0' and every other byte give the empty cell.
TEST(Zelltext, JedesZeichenHatSeinenText) {
  for (int b = 0; b < 256; ++b) {
    const char zeichen = static_cast<char>(b);
    const bool ziffer = zeichen >= '1' && zeichen <= '9';
    const std::string text = bildeZelltext(zeichen);
    EXPECT_EQ(text, ziffer ? std::string(1, zeichen) : std::string()) << b;
    EXPECT_EQ(bildeZeilenzeichen(text), ziffer ? zeichen : '.') << b;
  }
}

}  // namespace
}  // namespace kf

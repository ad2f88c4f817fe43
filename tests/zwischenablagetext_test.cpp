// Reading a puzzle from clipboard text and writing the board as clipboard text.
#include <gtest/gtest.h>

#include <string>

#include "analyse/Zwischenablagetext.h"

namespace kf {
namespace {

// The first puzzle of top95, as one line and as the board it stands for.
const std::string einZeiler =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// Frames the 81 characters as a drawn board. Row 0, "4.....8.5", becomes "| 4 . . | . . . | 8 . 5
// |", so the reader has to skip bars, plus signs, dashes and blanks without counting them as
// cells.
std::string alsRaster() {
  std::string raster;
  for (int zeile = 0; zeile < 9; ++zeile) {
    // Rules come before rows 0, 3 and 6; the closing fourth one is appended at the return.
    if (zeile % 3 == 0) raster += "+-------+-------+-------+\n";
    for (int spalte = 0; spalte < 9; ++spalte) {
      if (spalte % 3 == 0) raster += "| ";
      raster += einZeiler[static_cast<std::size_t>(zeile * 9 + spalte)];
      raster += ' ';
    }
    raster += "|\n";
  }
  return raster + "+-------+-------+-------+\n";
}

// The separator also follows the ninth row, so the text ends with it.
std::string inNeunZeilen(const std::string& trenner) {
  std::string text;
  for (std::size_t zeile = 0; zeile < 9; ++zeile) text += einZeiler.substr(zeile * 9, 9) + trenner;
  return text;
}

// Works on its own copy, so the shared constant keeps its dots. The raster's frame contains no dot
// and passes through unchanged.
std::string mitNullen(std::string zeile) {
  for (char& z : zeile) {
    if (z == '.') z = '0';
  }
  return zeile;
}

// The board a text gives, written back as one line, or the message when it gives none.
std::string liesUndBeschreibe(const std::string& text) {
  // Both outcomes become one string, so a single comparison per case checks the board or the
  // message with its cell count.
  const auto gelesen = Zwischenablagetext::lese(text);
  if (!gelesen.istSudoku()) return Zwischenablagetext::meldeFehlendesSudoku(gelesen.felder);
  return Zwischenablagetext::schreibe(gelesen.brett);
}

TEST(Zwischenablagetext, JederTextGibtSeinBrettOderDieMeldung) {
  // 10 * 1048576 = 10485760 characters, the number the all-digits case expects in its message.
  const std::string zehnMegabyte(10U << 20U, 'x');
  struct Fall {
    const char* name;
    std::string text;
    std::string erwartet;
  };
  // Dots and digits count wherever they stand, even inside words: "Rätsel 1: " adds a cell and
  // gives 82, while the 4 of "Sudoku4u" makes up for the dropped first character, 80 + 1 = 81. In
  // the invalid UTF-8 case a lone lead byte stands directly before the first digit, which must not
  // be swallowed with it.
  const Fall faelle[] = {
      {"eine Zeile mit Punkten", einZeiler, einZeiler},
      {"eine Zeile mit Nullen", mitNullen(einZeiler), einZeiler},
      {"eine Zeile mit Zeilenende", einZeiler + "\r\n", einZeiler},
      {"neun Zeilen zu 9", inNeunZeilen("\n"), einZeiler},
      {"neun Zeilen mit CR LF", inNeunZeilen("\r\n"), einZeiler},
      {"neun Zeilen mit Blanks", inNeunZeilen(" \t \n"), einZeiler},
      {"Raster mit | + - und Blanks", alsRaster(), einZeiler},
      {"Raster mit Nullen", mitNullen(alsRaster()), einZeiler},
      {"Text ohne Ziffern drumherum", "Rätsel:\n" + einZeiler + "\nViel Spaß!", einZeiler},
      {"80 Felder", einZeiler.substr(1),
       "Die Zwischenablage enthält kein Sudoku (80 Felder statt 81)."},
      {"82 Felder", einZeiler + ".",
       "Die Zwischenablage enthält kein Sudoku (82 Felder statt 81)."},
      {"leer", "", "Die Zwischenablage enthält kein Sudoku (0 Felder statt 81)."},
      {"nur Text", "Hallo Welt", "Die Zwischenablage enthält kein Sudoku (0 Felder statt 81)."},
      {"Ziffern in Wörtern", "Rätsel 1: " + einZeiler,
       "Die Zwischenablage enthält kein Sudoku (82 Felder statt 81)."},
      {"Ziffern in Wörtern ergeben 81", "Sudoku4u " + einZeiler.substr(1),
       "4" + einZeiler.substr(1)},
      {"10 MB ohne Ziffern", zehnMegabyte,
       "Die Zwischenablage enthält kein Sudoku (0 Felder statt 81)."},
      {"10 MB um ein Sudoku", zehnMegabyte + einZeiler + zehnMegabyte, einZeiler},
      {"10 MB Ziffern", std::string(10U << 20U, '7'),
       "Die Zwischenablage enthält kein Sudoku (10485760 Felder statt 81)."},
      {"kein gültiges UTF-8",
       "\xff\xfe\xc3" + einZeiler.substr(0, 40) + "\x80\xc0\xaf" + einZeiler.substr(40) +
           "\xed\xa0\x80\xf8",
       einZeiler},
      {"Ziffern in voller Breite zählen nicht", "\xef\xbc\x91\xef\xbc\x99" + einZeiler, einZeiler},
      {"Nullbytes zwischen den Ziffern",
       [] {
         // The braces build a two-character string, the cell and a null byte; parentheses would
         // take the first argument as a repeat count. The result has 162 bytes.
         std::string breit;
         for (const char z : einZeiler) breit += std::string{z, '\0'};
         return breit;
       }(),
       einZeiler},
  };
  for (const Fall& fall : faelle) {
    // Names the table row in a failure, as the loop goes on to the remaining cases.
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(liesUndBeschreibe(fall.text), fall.erwartet);
  }
}

// Counting must not stop at the 82nd cell, because the message reports the full number.
TEST(Zwischenablagetext, ZaehltFelderUeber81Hinaus) {
  const auto gelesen = Zwischenablagetext::lese(einZeiler + einZeiler);
  EXPECT_EQ(gelesen.felder, 162U);
  EXPECT_FALSE(gelesen.istSudoku());
}

TEST(Zwischenablagetext, SchreibtZeileNullZuerstUndJedeSpalteDerReiheNach) {
  Ziffernbrett brett{};
  // Cells (0, 1) and (1, 0) hold different digits, so swapping row and column would show: they
  // belong at positions 1 and 9.
  brett[static_cast<std::size_t>(feldnummer(0, 1))] = 2;
  brett[static_cast<std::size_t>(feldnummer(1, 0))] = 3;
  brett[static_cast<std::size_t>(feldnummer(8, 8))] = 9;
  const std::string zeile = Zwischenablagetext::schreibe(brett);
  // Must hold before position 80 is read below.
  ASSERT_EQ(zeile.size(), 81U);
  EXPECT_EQ(zeile.find_first_not_of('.'), 1U);
  EXPECT_EQ(zeile[1], '2');
  EXPECT_EQ(zeile[9], '3');
  EXPECT_EQ(zeile[80], '9');
  EXPECT_EQ(zeile.find('\n'), std::string::npos);
}

TEST(Zwischenablagetext, SchreibtWerteAusserEinsBisNeunAlsLeer) {
  Ziffernbrett brett{};
  // -1 and 10 lie just outside 1 to 9; the untouched zeros cover the remaining 78 cells.
  brett[0] = -1;
  brett[1] = 10;
  brett[2] = 5;
  EXPECT_EQ(Zwischenablagetext::schreibe(brett), ".." + std::string("5") + std::string(78, '.'));
}

// Covers a partly filled, an empty and a full board. The inputs use dots for empty cells, as the
// writer does, so the copy can be compared character by character.
TEST(Zwischenablagetext, KopierenUndEinfuegenGibtDasselbeBrett) {
  for (const std::string& zeile :
       {einZeiler, std::string(81, '.'),
        std::string(
            "123456789456789123789123456214365897365897214897214365531642978642978531978531642")}) {
    const auto gelesen = Zwischenablagetext::lese(zeile);
    ASSERT_TRUE(gelesen.istSudoku());
    const std::string kopie = Zwischenablagetext::schreibe(gelesen.brett);
    EXPECT_EQ(kopie, zeile);
    const auto wieder = Zwischenablagetext::lese(kopie);
    ASSERT_TRUE(wieder.istSudoku());
    EXPECT_EQ(wieder.brett, gelesen.brett);
  }
}

}  // namespace
}  // namespace kf

// Reading a puzzle from clipboard text and writing the board as clipboard text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analyse/Zwischenablagetext.h"
#include "hilfen/Puzzles.h"
#include "texte/Meldungstexte.h"

namespace kf {
namespace {

// The first puzzle of top95, as one line and as the board it stands for.
const std::string& einZeiler = kf::test::top95Erstes;

// Draws einZeiler as 13 lines: nine rows and four frame lines, the last added after the loop.
// Empty cells keep their dot, so dots and digits still number 81, unlike in gezeichnet, where
// blanks leave only the digits to count.
std::string alsRaster() {
  std::string raster;
  for (int zeile = 0; zeile < 9; ++zeile) {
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

// Works on its own copy and touches dots only, so it can be applied to the framed grid as well as
// to the single line.
std::string mitNullen(std::string zeile) {
  for (char& z : zeile) {
    if (z == '.') z = '0';
  }
  return zeile;
}

// The board a text gives, written back as one line, or the message when it gives none.
std::string liesUndBeschreibe(const std::string& text) {
  const auto gelesen = Zwischenablagetext::lese(text);
  // The message carries the number of cells found, so a wrong count fails a case just as a wrong
  // board does.
  if (!gelesen.istSudoku()) return formuliere(FehlendesSudoku{gelesen.felder}, deutsch());
  return Zwischenablagetext::schreibe(gelesen.brett);
}

TEST(Zwischenablagetext, JederTextGibtSeinBrettOderDieMeldung) {
  // 10 << 20 is 10485760 characters, the number the all-digits case expects in its message. The x
  // adds no cell here, although the line-by-line cases accept it as an empty cell.
  const std::string zehnMegabyte(10U << 20U, 'x');
  struct Fall {
    const char* name;
    std::string text;
    std::string erwartet;
  };
  // Dots and the digits 0 to 9 each count as a cell wherever they stand, and other bytes are
  // passed over. The 1 in front of a full puzzle therefore makes 82, while the 4 in front of 80
  // cells makes 81 and becomes the first cell.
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
         std::string breit;
         // The braces build a string of exactly two characters, so the zero byte is kept; appended
         // as a C string it would end the text at once. The result has 162 bytes, of which 81 are
         // cells.
         for (const char z : einZeiler) breit += std::string{z, '\0'};
         return breit;
       }(),
       einZeiler},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(liesUndBeschreibe(fall.text), fall.erwartet);
  }
}

// ---- texts that are read by lines ----

// A well-known puzzle, and the shapes people paste it in.
const std::string& klassiker = kf::test::klassiker;

// The puzzle row by row, each row (9 characters, '.' for an empty cell) as `zeile` writes
// it, each followed by `ende`; `rahmen`, when given, stands before the first row, after
// every third and after the last, each followed by `ende`.
std::string schreibeZeilen(const std::function<std::string(const std::string&)>& zeile,
                           const std::string& rahmen = "", const std::string& ende = "\n") {
  std::string text;
  for (std::size_t r = 0; r < 9; ++r) {
    if (!rahmen.empty() && r % 3 == 0) text += rahmen + ende;
    text += zeile(klassiker.substr(r * 9, 9)) + ende;
  }
  if (!rahmen.empty()) text += rahmen + ende;
  return text;
}

// "| 5 3   |   7   |       |": a blank for an empty cell, blocks of 7 characters.
std::string gezeichnet(const std::string& reihe) {
  std::string z;
  for (std::size_t i = 0; i < 9; ++i) {
    if (i % 3 == 0) z += "| ";
    // With a blank for an empty cell, only the position tells which column a digit belongs to:
    // column i stands at 2 + 2 * i + 2 * (i / 3), so column 3 is at 10. The whole row is 25
    // characters wide, like the frame line used with it.
    z += reihe[i] == '.' ? ' ' : reihe[i];
    z += ' ';
  }
  return z + "|";
}

// "|53 | 7 |   |": a blank for an empty cell, blocks of 3 characters.
std::string eng(const std::string& reihe) {
  std::string z;
  for (std::size_t i = 0; i < 9; ++i) {
    if (i % 3 == 0) z += "|";
    // No gap between cells, so a blank is always an empty cell here and never padding. A row has
    // 13 characters.
    z += reihe[i] == '.' ? ' ' : reihe[i];
  }
  return z + "|";
}

// "|5|3| | |7| | | | |": every cell between two separators.
std::string einzeln(const std::string& reihe) {
  std::string z = "|";
  // The one-character string is needed because a char plus a literal would be pointer arithmetic,
  // not joined text. A row comes to 19 characters with ten separators.
  for (const char c : reihe) z += std::string(1, c == '.' ? ' ' : c) + "|";
  return z;
}

// A row as a box-drawing grid draws it, with U+2502 as the separator.
std::string mitStrichen(const std::string& reihe) {
  std::string z;
  for (std::size_t i = 0; i < 9; ++i) {
    // The separator takes three bytes in UTF-8, so byte offsets differ from those in gezeichnet
    // although the drawn columns are the same.
    if (i % 3 == 0) z += "\u2502 ";
    z += reihe[i] == '.' ? ' ' : reihe[i];
    z += ' ';
  }
  return z + "\u2502";
}

// The fields of a spreadsheet row, split by tabs; `leer` stands in an empty field.
std::function<std::string(const std::string&)> mitTabs(const std::string& leer) {
  // Captures leer by copy, because the returned function is called after the argument it refers to
  // may be gone.
  return [leer](const std::string& reihe) {
    std::string z;
    for (std::size_t i = 0; i < 9; ++i) {
      // Tabs stand only between fields, eight to a row. With an empty leer, a row without digits
      // is therefore eight tabs and not an empty line.
      if (i > 0) z += '\t';
      z += reihe[i] == '.' ? leer : std::string(1, reihe[i]);
    }
    return z;
  };
}

// The row with `leer` for each empty cell, the cells separated by `zwischen`.
std::function<std::string(const std::string&)> mitZeichen(char leer, const std::string& zwischen) {
  // Both values are copied into the returned function, as in mitTabs. The row 53..7.... becomes
  // 53__7____ with '_' and no separator, or 5 3 * * 7 * * * * with '*' and a blank.
  return [leer, zwischen](const std::string& reihe) {
    std::string z;
    for (std::size_t i = 0; i < 9; ++i) {
      if (i > 0) z += zwischen;
      z += reihe[i] == '.' ? leer : reihe[i];
    }
    return z;
  };
}

// Removes anzahl lines starting at line von, counted from 0, together with their line ends. The
// text must hold at least von + anzahl line ends: a failed find gives npos, and adding 1 wraps
// that to 0. On a framed grid, 1 and 1 take out the first row and keep the frame above it.
std::string ohneZeilen(std::string text, std::size_t von, std::size_t anzahl) {
  std::size_t anfang = 0;
  for (std::size_t n = 0; n < von; ++n) anfang = text.find('\n', anfang) + 1;
  std::size_t ende = anfang;
  for (std::size_t n = 0; n < anzahl; ++n) ende = text.find('\n', ende) + 1;
  return text.erase(anfang, ende - anfang);
}

// Builds the expected text through the same formatting as liesUndBeschreibe, so these cases depend
// on the count and not on the wording.
std::string kein(int felder) {
  return formuliere(FehlendesSudoku{static_cast<std::size_t>(felder)}, deutsch());
}

TEST(Zwischenablagetext, ZeilenweiseGelesen) {
  const std::string rahmen = "+-------+-------+-------+";
  // Dots for empty cells give this text 81 cells by themselves. A title such as "Sudoku Nr. 12"
  // adds a dot and two digits, which makes 84 and leaves the lines to decide.
  const std::string gepunktet = schreibeZeilen(mitZeichen('.', " "));
  const std::string leerzeilen = schreibeZeilen(gezeichnet, rahmen);
  struct Fall {
    const char* name;
    std::string text;
    std::string erwartet;
  };
  // The counts follow from the 30 digits of the puzzle, three of them in its first row. Without
  // that row 27 remain; a replacement row with ten digits gives 37, one with five gives 32 and one
  // with three gives 30 again. A tenth row of nine digits on the full grid gives 39.
  const Fall faelle[] = {
      // Shapes that the byte rule does not read as 81 cells.
      {"Raster mit Blanks als leeren Feldern", schreibeZeilen(gezeichnet, rahmen), klassiker},
      {"dasselbe mit CR LF", schreibeZeilen(gezeichnet, rahmen, "\r\n"), klassiker},
      {"dasselbe ohne Rahmenzeilen", schreibeZeilen(gezeichnet), klassiker},
      {"enges Raster", schreibeZeilen(eng, "+---+---+---+"), klassiker},
      {"jedes Feld zwischen Strichen", schreibeZeilen(einzeln), klassiker},
      {"Raster aus Rahmenzeichen",
       schreibeZeilen(mitStrichen, "\u251c\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u253c"),
       klassiker},
      {"Tabelle mit leeren Feldern", schreibeZeilen(mitTabs("")), klassiker},
      {"Tabelle aus dem Netz mit geschützten Blanks", schreibeZeilen(mitTabs(" \u00a0 ")),
       klassiker},
      {"Tabelle mit CR LF", schreibeZeilen(mitTabs(""), "", "\r\n"), klassiker},
      {"Unterstriche", schreibeZeilen(mitZeichen('_', "")), klassiker},
      {"Sternchen mit Blanks", schreibeZeilen(mitZeichen('*', " ")), klassiker},
      {"x mit Blanks", schreibeZeilen(mitZeichen('x', " ")), klassiker},
      {"eine Zeile mit Unterstrichen",
       [] {
         std::string z = klassiker;
         // Underscores are no cells to the byte rule, which would find just the 30 digits, so this
         // single line is recognised by its 81 places.
         for (char& c : z) c = c == '.' ? '_' : c;
         return z;
       }(),
       klassiker},
      {"Titel vor gepunktetem Raster", "Sudoku Nr. 12\n\n" + gepunktet, klassiker},
      {"Titel und Schluss um ein Raster mit Blanks",
       "Sudoku Nr. 12 (schwer)\n" + leerzeilen + "Viel Spaß! Lösung am 3.5.\n", klassiker},
      {"leere Tabellenzeile ist eine Reihe",
       mitTabs("")(std::string(9, '.')) + "\n" + ohneZeilen(schreibeZeilen(mitTabs("")), 0, 1),
       std::string(9, '.') + klassiker.substr(9)},
      // Texts that still hold no Sudoku: today's message, with today's count.
      {"acht Reihen", ohneZeilen(leerzeilen, 1, 1), kein(27)},
      {"zehn Reihen", leerzeilen + "| 1 2 3 | 4 5 6 | 7 8 9 |\n", kein(39)},
      {"Tabellenzeile mit zehn Feldern",
       ohneZeilen(schreibeZeilen(mitTabs("")), 0, 1) + "1\t2\t3\t4\t5\t6\t7\t8\t9\t1\n", kein(37)},
      {"zwei Ziffern an einer Stelle", ohneZeilen(leerzeilen, 1, 1) + "| 53    |   7   |       |\n",
       kein(30)},
      {"vier Ziffern in einem Block", ohneZeilen(leerzeilen, 1, 1) + "| 5 3 1 4 |   7   |     |\n",
       kein(32)},
      {"nur zwei Blöcke", ohneZeilen(leerzeilen, 1, 1) + "| 5 3   |   7   |\n", kein(30)},
      {"Wörter vor jeder Reihe",
       schreibeZeilen([](const std::string& r) { return "Reihe: " + mitZeichen('_', " ")(r); }),
       kein(30)},
      // A text that the byte rule reads as 81 cells is read so, whatever its lines say.
      {"Titel mit Ziffer vor 80 Feldern", "Sudoku 7\n" + gepunktet.substr(1),
       "7" + klassiker.substr(1)},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(liesUndBeschreibe(fall.text), fall.erwartet) << fall.text;
  }
}

TEST(Zwischenablagetext, ZaehltFelderUeber81Hinaus) {
  // Counting goes on after the 81st cell, so two puzzles in a row are refused with their full
  // number and not read as the first one.
  const auto gelesen = Zwischenablagetext::lese(einZeiler + einZeiler);
  EXPECT_EQ(gelesen.felder, 162U);
  EXPECT_FALSE(gelesen.istSudoku());
}

TEST(Zwischenablagetext, SchreibtZeileNullZuerstUndJedeSpalteDerReiheNach) {
  Ziffernbrett brett{};
  // The column comes first in the call: (1, 0) is index 1, (0, 1) is index 9 and (8, 8) is index
  // 80. With rows and columns swapped, the 2 and the 3 would change places.
  brett[berechneIndexZeilenweise(1, 0)] = 2;
  brett[berechneIndexZeilenweise(0, 1)] = 3;
  brett[berechneIndexZeilenweise(8, 8)] = 9;
  const std::string zeile = Zwischenablagetext::schreibe(brett);
  ASSERT_EQ(zeile.size(), 81U);
  EXPECT_EQ(zeile.find_first_not_of('.'), 1U);
  EXPECT_EQ(zeile[1], '2');
  EXPECT_EQ(zeile[9], '3');
  EXPECT_EQ(zeile[80], '9');
  EXPECT_EQ(zeile.find('\n'), std::string::npos);
}

TEST(Zwischenablagetext, SchreibtWerteAusserEinsBisNeunAlsLeer) {
  Ziffernbrett brett{};
  brett[0] = -1;
  brett[1] = 10;
  brett[2] = 5;
  // -1 and 10 become dots, then come the 5 and 78 more dots, 81 in all. The middle part is a
  // std::string because two literals cannot be joined with +.
  EXPECT_EQ(Zwischenablagetext::schreibe(brett), ".." + std::string("5") + std::string(78, '.'));
}

TEST(Zwischenablagetext, KopierenUndEinfuegenGibtDasselbeBrett) {
  // A puzzle, an empty board and a full one. The text comparison holds because each is already in
  // the form that schreibe gives, 81 characters with dots for empty cells.
  for (const std::string& zeile :
       {einZeiler, std::string(81, '.'), std::string(kf::test::musterloesung)}) {
    const auto gelesen = Zwischenablagetext::lese(zeile);
    ASSERT_TRUE(gelesen.istSudoku());
    const std::string kopie = Zwischenablagetext::schreibe(gelesen.brett);
    EXPECT_EQ(kopie, zeile);
    // Reading the copy again closes the circle from board to board, not only from text to text.
    const auto wieder = Zwischenablagetext::lese(kopie);
    ASSERT_TRUE(wieder.istSudoku());
    EXPECT_EQ(wieder.brett, gelesen.brett);
  }
}

}  // namespace
}  // namespace kf

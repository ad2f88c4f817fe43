// Reading and writing the clipboard text of a board.
#include "analyse/Zwischenablagetext.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "brett/Brettgeometrie.h"

namespace kf {

namespace {

// The byte rule: '1' to '9' are digits, '0' and '.' empty cells, every other byte is
// skipped.
Zwischenablagetext::Gelesen liesZeichenweise(std::string_view text) {
  Zwischenablagetext::Gelesen gelesen;
  for (const char zeichen : text) {
    int ziffer = 0;
    if (zeichen >= '1' && zeichen <= '9') {
      ziffer = zeichen - '0';
    } else if (zeichen != '0' && zeichen != '.') {
      continue;
    }
    if (gelesen.felder < gelesen.brett.size()) gelesen.brett[gelesen.felder] = ziffer;
    ++gelesen.felder;
  }
  gelesen.sudoku = gelesen.felder == 81;
  return gelesen;
}

// ---- reading by lines ----

using Reihe = std::array<int, 9>;

// What one character of a line is when the line is read as a row.
enum class Zeichenart { Blank, Trenner, Zelle, Fremd };

struct Zeichen {
  Zeichenart art = Zeichenart::Fremd;
  int ziffer = 0;  // of a cell: 1 to 9, or 0 for an empty cell
};

// The character that starts at byte i of `zeile` (one code point of UTF-8, or one byte
// that is no valid UTF-8); i moves past it. Blanks are the space and the no-break space
// that web pages put into empty table cells; separators are '|' and the vertical lines of
// box drawing; cells are the digits '1' to '9' and the empty cells '0', '.', '_', '*', 'x'.
Zeichen liesZeichen(std::string_view zeile, std::size_t& i) {
  const auto byte = static_cast<unsigned char>(zeile[i++]);
  if (byte < 0x80) {
    if (byte == ' ') return {Zeichenart::Blank};
    if (byte == '|') return {Zeichenart::Trenner};
    if (byte >= '1' && byte <= '9') return {Zeichenart::Zelle, byte - '0'};
    if (byte == '0' || byte == '.' || byte == '_' || byte == '*' || byte == 'x') {
      return {Zeichenart::Zelle, 0};
    }
    return {};
  }
  const std::size_t anfang = i - 1;
  while (i < zeile.size() && (static_cast<unsigned char>(zeile[i]) & 0xC0U) == 0x80U) ++i;
  const std::string_view folge = zeile.substr(anfang, i - anfang);
  if (folge == "\xC2\xA0") return {Zeichenart::Blank};
  // U+2502, U+2503, U+2551: light, heavy and double vertical line.
  if (folge == "\xE2\x94\x82" || folge == "\xE2\x94\x83" || folge == "\xE2\x95\x91") {
    return {Zeichenart::Trenner};
  }
  return {};
}

// A line split at tabs, as a spreadsheet or a web table is copied: exactly 9 fields, each
// empty or one cell, blanks around it allowed.
std::optional<Reihe> liesTabellenzeile(std::string_view zeile) {
  Reihe reihe{};
  std::size_t feld = 0;
  bool belegt = false;  // the current field already holds its cell
  for (std::size_t i = 0; i < zeile.size();) {
    if (zeile[i] == '\t') {
      ++i;
      if (++feld >= reihe.size()) return std::nullopt;
      belegt = false;
      continue;
    }
    const Zeichen z = liesZeichen(zeile, i);
    if (z.art == Zeichenart::Blank) continue;
    if (z.art != Zeichenart::Zelle || belegt) return std::nullopt;
    reihe[feld] = z.ziffer;
    belegt = true;
  }
  if (feld != reihe.size() - 1) return std::nullopt;
  return reihe;
}

// The part of a drawn line between two separators: how many characters wide it is, and
// its cells with their positions.
struct Abschnitt {
  std::size_t breite = 0;
  std::vector<std::pair<std::size_t, int>> zellen;  // position, digit (0: empty)
};

// A part that holds k cells: all k written out, or fewer, each at the position of its
// cell within the part (a blank at a cell's position is an empty cell).
bool liesAbschnitt(const Abschnitt& a, std::size_t k, int* ziel) {
  if (a.zellen.size() > k) return false;
  if (a.zellen.size() == k) {
    for (std::size_t n = 0; n < k; ++n) ziel[n] = a.zellen[n].second;
    return true;
  }
  if (a.breite < k) return false;
  std::array<bool, 3> besetzt{};
  for (const auto& [position, ziffer] : a.zellen) {
    const std::size_t n = position * k / a.breite;
    if (besetzt[n]) return false;
    besetzt[n] = true;
    ziel[n] = ziffer;
  }
  return true;
}

// A line without tabs: 9 cells written out (or 81, a whole board on one line), or a drawn
// row whose separators cut it into 3 blocks of 3 cells or 9 single cells, with a blank
// part before the first and after the last separator taken as outside the grid. Any
// character that is no blank, separator or cell makes the line no row.
std::vector<Reihe> liesGezeichneteZeile(std::string_view zeile) {
  std::vector<Abschnitt> abschnitte(1);
  std::size_t zellen = 0;
  for (std::size_t i = 0; i < zeile.size();) {
    const Zeichen z = liesZeichen(zeile, i);
    switch (z.art) {
      case Zeichenart::Blank:
        ++abschnitte.back().breite;
        break;
      case Zeichenart::Trenner:
        // 9 cells need at most 10 separators.
        if (abschnitte.size() > 10) return {};
        abschnitte.emplace_back();
        break;
      case Zeichenart::Zelle:
        if (++zellen > 81) return {};
        abschnitte.back().zellen.emplace_back(abschnitte.back().breite++, z.ziffer);
        break;
      case Zeichenart::Fremd:
        return {};
    }
  }

  if (abschnitte.size() == 1) {
    const auto& alle = abschnitte.front().zellen;
    if (alle.size() != 9 && alle.size() != 81) return {};
    std::vector<Reihe> reihen(alle.size() / 9);
    for (std::size_t n = 0; n < alle.size(); ++n) reihen[n / 9][n % 9] = alle[n].second;
    return reihen;
  }

  std::size_t von = 0;
  std::size_t bis = abschnitte.size();
  if (abschnitte.front().zellen.empty()) ++von;
  if (abschnitte.back().zellen.empty()) --bis;
  if (bis - von != 3 && bis - von != 9) {
    von = 0;
    bis = abschnitte.size();
  }
  if (bis - von != 3 && bis - von != 9) return {};
  const std::size_t k = 9 / (bis - von);
  Reihe reihe{};
  for (std::size_t n = von; n < bis; ++n) {
    if (!liesAbschnitt(abschnitte[n], k, reihe.data() + (n - von) * k)) return {};
  }
  return {reihe};
}

// The text read line by line: exactly 9 rows make the board; lines that are no rows are
// skipped.
std::optional<Ziffernbrett> liesZeilenweise(std::string_view text) {
  std::vector<Reihe> reihen;
  std::size_t anfang = 0;
  while (anfang <= text.size()) {
    std::size_t ende = text.find_first_of("\r\n", anfang);
    if (ende == std::string_view::npos) ende = text.size();
    const std::string_view zeile = text.substr(anfang, ende - anfang);
    if (zeile.find('\t') != std::string_view::npos) {
      if (const auto reihe = liesTabellenzeile(zeile)) reihen.push_back(*reihe);
    } else {
      for (const Reihe& reihe : liesGezeichneteZeile(zeile)) reihen.push_back(reihe);
    }
    if (reihen.size() > 9) return std::nullopt;
    anfang = ende + 1;
  }
  if (reihen.size() != 9) return std::nullopt;
  Ziffernbrett brett{};
  for (int zeile = 0; zeile < 9; ++zeile) {
    for (int spalte = 0; spalte < 9; ++spalte) {
      brett[berechneIndexZeilenweise(spalte, zeile)] =
          reihen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)];
    }
  }
  return brett;
}

}  // namespace

Zwischenablagetext::Gelesen Zwischenablagetext::lese(std::string_view text) {
  Gelesen gelesen = liesZeichenweise(text);
  if (gelesen.sudoku) return gelesen;
  if (const auto brett = liesZeilenweise(text)) {
    gelesen.brett = *brett;
    gelesen.sudoku = true;
  }
  return gelesen;
}

std::size_t Zwischenablagetext::zaehleReihen(std::string_view zeile) {
  if (zeile.find('\t') != std::string_view::npos) return liesTabellenzeile(zeile) ? 1 : 0;
  return liesGezeichneteZeile(zeile).size();
}

std::string Zwischenablagetext::schreibe(const Ziffernbrett& brett) {
  std::string zeile(brett.size(), '.');
  for (std::size_t i = 0; i < brett.size(); ++i) {
    if (brett[i] >= 1 && brett[i] <= 9) zeile[i] = static_cast<char>('0' + brett[i]);
  }
  return zeile;
}

}  // namespace kf

// Small helpers shared by the tests: putting a puzzle on the board as a user would,
// reading the board back, recording message boxes and reading the puzzle sets.
#pragma once

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "ui/Programm.h"

namespace kf::test {

// A puzzle or board as one line of 81 characters, row by row from the top left cell:
// '1' to '9' for a digit, '.' for an empty cell.
using Zeile81 = std::string;

// Column and row of character i of an 81-character line.
constexpr int Spalte_von(int i) { return i % 9; }
constexpr int Zeile_von(int i) { return i / 9; }

// Types the puzzle into the board cell by cell, as a user would: select the cell, press
// the key. '.' (or '0') presses '0', which empties the cell.
inline void eintippen(TForm1& form, const Zeile81& puzzle) {
  for (int i = 0; i < 81; ++i) {
    const char z = puzzle[static_cast<std::size_t>(i)];
    form.StringGrid1.SelectCell(Spalte_von(i), Zeile_von(i));
    form.StringGrid1.KeyPress(z >= '1' && z <= '9' ? z : '0');
  }
}

// The board as an 81-character line: '.' for an empty cell, the digit for "1" to "9",
// '?' for any other text.
inline Zeile81 brett(const TForm1& form) {
  Zeile81 zeile;
  for (int i = 0; i < 81; ++i) {
    const std::string& text = form.Zelle(Spalte_von(i), Zeile_von(i));
    if (text.empty()) {
      zeile += '.';
    } else if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') {
      zeile += text[0];
    } else {
      zeile += '?';
    }
  }
  return zeile;
}

// Writes the puzzle straight into the cells (no selection, no key), on the window or on
// the reference engine's board: "1" to "9" for a digit, "" for anything else.
template <class Brett>
void setzeBrett(Brett& brett, const Zeile81& puzzle) {
  for (int i = 0; i < 81; ++i) {
    const char z = puzzle[static_cast<std::size_t>(i)];
    brett.setzeZelle(Spalte_von(i), Zeile_von(i),
                     z >= '1' && z <= '9' ? std::string(1, z) : std::string());
  }
}

// The 81 cell texts, entry column * 9 + row (the order of the snapshot).
inline std::array<std::string, 81> zellentexte(const TForm1& form) {
  std::array<std::string, 81> texte;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) texte[static_cast<std::size_t>(c * 9 + r)] = form.Zelle(c, r);
  }
  return texte;
}

// Records every message box the program shows.
struct Meldungen {
  std::vector<std::string> texte;
  explicit Meldungen(Programm& p) {
    p.Application.OnMessage = [this](const std::string& text) { texte.push_back(text); };
  }
  Meldungen(const Meldungen&) = delete;
  Meldungen& operator=(const Meldungen&) = delete;
};

// A fresh program whose message boxes are recorded instead of shown.
struct Sitzung {
  Programm p;
  std::vector<std::string> meldungen;
  TForm1& f = p.Form1;
  Sitzung() {
    p.Application.OnMessage = [this](const std::string& m) { meldungen.push_back(m); };
  }
  Sitzung(const Sitzung&) = delete;
  Sitzung& operator=(const Sitzung&) = delete;
};

// True when `loesung` is a full board in which every row, column and block holds each
// digit once, and which keeps every given of `puzzle`.
inline bool ist_Loesung_von(const Zeile81& loesung, const Zeile81& puzzle) {
  if (loesung.size() != 81 || puzzle.size() != 81) return false;
  std::array<unsigned, 27> gesehen{};
  for (int i = 0; i < 81; ++i) {
    const char z = loesung[static_cast<std::size_t>(i)];
    if (z < '1' || z > '9') return false;
    const char g = puzzle[static_cast<std::size_t>(i)];
    if (g >= '1' && g <= '9' && g != z) return false;
    const unsigned bit = 1U << (z - '0');
    const int c = Spalte_von(i);
    const int r = Zeile_von(i);
    for (const int einheit : {r, 9 + c, 18 + c / 3 * 3 + r / 3}) {
      auto& m = gesehen[static_cast<std::size_t>(einheit)];
      if ((m & bit) != 0) return false;
      m |= bit;
    }
  }
  return true;
}

#ifdef KNOBELFIX_DATA_DIR
// The puzzles of one file of the shared puzzle sets (e.g. "hardest.txt"), at most
// `hoechstens` of them from the top. An unreadable file gives no puzzles.
inline std::vector<Zeile81> puzzles(const std::string& datei,
                                    std::size_t hoechstens = static_cast<std::size_t>(-1)) {
  std::vector<Zeile81> liste;
  std::ifstream ein(std::string(KNOBELFIX_DATA_DIR) + "/" + datei);
  Zeile81 zeile;
  while (liste.size() < hoechstens && std::getline(ein, zeile)) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (zeile.size() == 81) liste.push_back(zeile);
  }
  return liste;
}
#endif

}  // namespace kf::test

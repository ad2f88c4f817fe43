// Boards as 81-character lines, the way the tests write puzzles, and what the tests check
// on them: a solution of a puzzle, a full valid board; and the reading of the published
// puzzle sets. Knows no window: the engine tests use it as well as the window tests.
#pragma once

#include <array>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "brett/Zelltext.h"
#include "brett/Ziffernbrett.h"
#include "brett/Ziffernmenge.h"

namespace kf::test {

// A puzzle or board as one line of 81 characters, row by row from the top left cell:
// '1' to '9' for a digit, '.' for an empty cell.
using Zeile81 = std::string;

// Column and row of character i of an 81-character line (see brett/Ziffernmenge.h).
constexpr int berechneSpalte(int i) { return i % 9; }
constexpr int berechneZeile(int i) { return i / 9; }

// The board of digits a line stands for: 1 to 9 for a digit, 0 for any other character.
inline Ziffernbrett bildeZiffernbrett(const Zeile81& zeile) {
  Ziffernbrett brett{};
  for (std::size_t i = 0; i < 81; ++i) {
    brett[i] = zeile[i] >= '1' && zeile[i] <= '9' ? zeile[i] - '0' : 0;
  }
  return brett;
}

// Types a board line into the board cell by cell, in line order, as a user would: calls
// tippe(c, r, taste) with the cell's column and row and the key for its character, the
// digit of the cell text the character stands for, or '0' (the key that empties a cell)
// where that text is empty.
template <class Tippen>
void tippeZeile(const Zeile81& zeile, Tippen&& tippe) {
  for (int i = 0; i < 81; ++i) {
    const std::string text = bildeZelltext(zeile[static_cast<std::size_t>(i)]);
    tippe(berechneSpalte(i), berechneZeile(i), text.empty() ? '0' : text[0]);
  }
}

// Every filled cell of `teil` holds the digit that `ganz` holds there.
inline bool istTeilVon(const Zeile81& teil, const Zeile81& ganz) {
  for (std::size_t i = 0; i < 81; ++i) {
    if (teil[i] != '.' && teil[i] != ganz[i]) return false;
  }
  return true;
}

// True when `loesung` is a full board in which every row, column and block holds each
// digit once, and which keeps every given of `puzzle`.
inline bool istLoesungVon(const Zeile81& loesung, const Zeile81& puzzle) {
  if (loesung.size() != 81 || puzzle.size() != 81) return false;
  std::array<Ziffernmenge, 27> gesehen{};
  for (int i = 0; i < 81; ++i) {
    const char z = loesung[static_cast<std::size_t>(i)];
    if (z < '1' || z > '9') return false;
    const char g = puzzle[static_cast<std::size_t>(i)];
    if (g >= '1' && g <= '9' && g != z) return false;
    const Ziffernmenge bit = bildeMenge(z - '0');
    const int c = berechneSpalte(i);
    const int r = berechneZeile(i);
    for (const std::size_t einheit :
         {berechneZeileneinheit(r), berechneSpalteneinheit(c), berechneBlockeinheit(c, r)}) {
      auto& m = gesehen[einheit];
      if ((m & bit) != 0) return false;
      m |= bit;
    }
  }
  return true;
}

// A full board that obeys the rules: every row, column and block holds 1 to 9 once.
inline bool istGueltigeLoesung(const Zeile81& brett) {
  return istLoesungVon(brett, Zeile81(81, '.'));
}

#ifdef KNOBELFIX_DATA_DIR
// The puzzles of one file of the puzzle sets in data/ (e.g. "graded_easy.txt"), at most
// `hoechstens` of them from the top. An unreadable file gives no puzzles.
inline std::vector<Zeile81> liesPuzzles(const std::string& datei,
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

// The same puzzles as boards of digits.
inline std::vector<Ziffernbrett> liesBretter(
    const std::string& datei, std::size_t hoechstens = static_cast<std::size_t>(-1)) {
  std::vector<Ziffernbrett> bretter;
  for (const Zeile81& zeile : liesPuzzles(datei, hoechstens)) {
    bretter.push_back(bildeZiffernbrett(zeile));
  }
  return bretter;
}
#endif

}  // namespace kf::test

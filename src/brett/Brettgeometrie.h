// The board's geometry, written once: cell index, unit numbering, the cells of each unit,
// the units of each cell, each cell's 20 neighbours, and the same as cell sets (Zellmenge)
// for the rater. The engine, the notes, the rater, the digit counts and the search all
// take their tables from here.
//
// Column c and row r run from 0 to 8, (0, 0) is the top left cell. Cells are kept in one
// of two orders. The engine keeps its per-cell tables column after column, like the
// grid's own texts; a board of digits (Ziffernbrett: clipboard text, solution counter,
// unique puzzles) and the tests' 81-character lines go row after row:
//
//   column order  i = c * 9 + r          row order  i = r * 9 + c
//                 c = 0   1   2      8                c = 0   1   2      8
//          r = 0      0   9  18 ... 72         r = 0      0   1   2 ...  8
//          r = 1      1  10  19 ... 73         r = 1      9  10  11 ... 17
//            ...                                 ...
//          r = 8      8  17  26 ... 80         r = 8     72  73  74 ... 80
//
// The 27 units are numbered rows first, then columns, then blocks; the blocks in the
// order of the cells, so that in either order the blocks count like the cells of a
// 3 x 3 board:
//
//   rows     0 - 8    unit r                     column order   row order
//   columns  9 - 17   unit 9 + c                 18 | 21 | 24   18 | 19 | 20
//   blocks  18 - 26   column order:              19 | 22 | 25   21 | 22 | 23
//                       unit 18 + c / 3 * 3 + r / 3            20 | 23 | 26   24 | 25 | 26
//                     row order:
//                       unit 18 + r / 3 * 3 + c / 3
//
// The cells of a unit are listed in the unit's own order: a row from left to right, a
// column from top to bottom, a block row by row (in row order that is ascending index
// order). The neighbours of a cell are listed in ascending index order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "brett/Zellmenge.h"

namespace kf {

enum class Zellordnung { Spaltenweise, Zeilenweise };

// The index of cell (c, r) in the engine's per-cell tables: column after column.
constexpr std::size_t berechneZellindex(int c, int r) {
  return static_cast<std::size_t>(c * 9 + r);
}

// The index of cell (c, r) in a board of digits or a board line: row after row. Named
// apart from berechneZellindex on purpose: the two orders must not be taken for each other.
constexpr std::size_t berechneIndexZeilenweise(int c, int r) {
  return static_cast<std::size_t>(r * 9 + c);
}

// Column and row of an index in column order.
constexpr int liesSpalte(std::size_t zelle) { return static_cast<int>(zelle / 9); }
constexpr int liesZeile(std::size_t zelle) { return static_cast<int>(zelle % 9); }

template <Zellordnung ordnung>
constexpr std::size_t berechneIndex(int c, int r) {
  return ordnung == Zellordnung::Spaltenweise ? berechneZellindex(c, r)
                                              : berechneIndexZeilenweise(c, r);
}

constexpr std::size_t berechneZeileneinheit(int r) { return static_cast<std::size_t>(r); }
constexpr std::size_t berechneSpalteneinheit(int c) { return static_cast<std::size_t>(9 + c); }
template <Zellordnung ordnung = Zellordnung::Spaltenweise>
constexpr std::size_t berechneBlockeinheit(int c, int r) {
  return static_cast<std::size_t>(ordnung == Zellordnung::Spaltenweise ? 18 + c / 3 * 3 + r / 3
                                                                       : 18 + r / 3 * 3 + c / 3);
}

// The tables of one cell order, computed at compile time.
template <Zellordnung ordnung>
struct Brettgeometrie {
  using Zellliste = std::array<std::uint8_t, 9>;
  using Einheiten = std::array<std::uint8_t, 3>;  // row, column, block
  using Nachbarn = std::array<std::uint8_t, 20>;

  static constexpr std::array<Einheiten, 81> bildeEinheitenDerZelle() {
    std::array<Einheiten, 81> e{};
    for (int c = 0; c < 9; ++c) {
      for (int r = 0; r < 9; ++r) {
        e[berechneIndex<ordnung>(c, r)] = {
            static_cast<std::uint8_t>(berechneZeileneinheit(r)),
            static_cast<std::uint8_t>(berechneSpalteneinheit(c)),
            static_cast<std::uint8_t>(berechneBlockeinheit<ordnung>(c, r))};
      }
    }
    return e;
  }

  static constexpr std::array<Zellliste, 27> bildeZellenDerEinheit() {
    constexpr auto einheiten = bildeEinheitenDerZelle();
    std::array<Zellliste, 27> zellen{};
    std::array<std::size_t, 27> belegt{};
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        const std::size_t i = berechneIndex<ordnung>(c, r);
        for (const std::uint8_t u : einheiten[i])
          zellen[u][belegt[u]++] = static_cast<std::uint8_t>(i);
      }
    }
    return zellen;
  }

  static constexpr std::array<Nachbarn, 81> bildeNachbarn() {
    constexpr auto einheiten = bildeEinheitenDerZelle();
    std::array<Nachbarn, 81> n{};
    for (std::size_t i = 0; i < 81; ++i) {
      std::size_t k = 0;
      for (std::size_t j = 0; j < 81; ++j) {
        const bool verwandt = einheiten[j][0] == einheiten[i][0] ||
                              einheiten[j][1] == einheiten[i][1] ||
                              einheiten[j][2] == einheiten[i][2];
        if (verwandt && j != i) n[i][k++] = static_cast<std::uint8_t>(j);
      }
    }
    return n;
  }

  static constexpr std::array<Zellmenge, 27> bildeEinheitsmengen() {
    constexpr auto zellen = bildeZellenDerEinheit();
    std::array<Zellmenge, 27> m{};
    for (std::size_t u = 0; u < 27; ++u) {
      for (const std::uint8_t i : zellen[u]) m[u].fuegeHinzu(i);
    }
    return m;
  }

  static constexpr std::array<Zellmenge, 81> bildeSichtbar() {
    constexpr auto nachbarnJeZelle = bildeNachbarn();
    std::array<Zellmenge, 81> m{};
    for (std::size_t i = 0; i < 81; ++i) {
      for (const std::uint8_t n : nachbarnJeZelle[i]) m[i].fuegeHinzu(n);
    }
    return m;
  }

  static constexpr std::array<Zellmenge, 27> bildeUmfeld() {
    constexpr auto zellen = bildeZellenDerEinheit();
    constexpr auto mengen = bildeEinheitsmengen();
    constexpr auto sicht = bildeSichtbar();
    std::array<Zellmenge, 27> m{};
    for (std::size_t u = 0; u < 27; ++u) {
      m[u] = mengen[u];
      for (const std::uint8_t i : zellen[u]) m[u] = m[u].vereinige(sicht[i]);
    }
    return m;
  }

  // The row, column and block unit of each cell, by cell index.
  static constexpr std::array<Einheiten, 81> einheitenDerZelle = bildeEinheitenDerZelle();
  // The nine cells of each unit.
  static constexpr std::array<Zellliste, 27> zellenDerEinheit = bildeZellenDerEinheit();
  // The 20 other cells of each cell's row, column and block.
  static constexpr std::array<Nachbarn, 81> nachbarn = bildeNachbarn();
  // The cells of each unit as a set.
  static constexpr std::array<Zellmenge, 27> einheitsmenge = bildeEinheitsmengen();
  // The neighbours of each cell as a set: the cells it sees, itself not included.
  static constexpr std::array<Zellmenge, 81> sichtbar = bildeSichtbar();
  // Every cell that sees some cell of the unit, or lies in it.
  static constexpr std::array<Zellmenge, 27> umfeld = bildeUmfeld();
};

// The engine's tables, the notes', the rater's and the engine's digit counts.
using Spaltengeometrie = Brettgeometrie<Zellordnung::Spaltenweise>;
// The tables of a board of digits (the search, the solution counter's digit count).
using Zeilengeometrie = Brettgeometrie<Zellordnung::Zeilenweise>;

}  // namespace kf

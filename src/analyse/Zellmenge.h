// A set of cells of the board, one bit per cell index (see model/Ziffernmenge.h: index
// c * 9 + r), and the board's fixed geometry as such sets: the cells of every unit and
// the cells each cell sees. The rater's techniques are written on these sets.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "brett/Ziffernmenge.h"

namespace kf {

class Zellmenge {
 public:
  constexpr Zellmenge() = default;

  static constexpr Zellmenge ausZelle(std::size_t zelle) {
    Zellmenge m;
    m.fuegeHinzu(zelle);
    return m;
  }

  constexpr void fuegeHinzu(std::size_t zelle) {
    if (zelle < 64) {
      unten_ |= std::uint64_t{1} << zelle;
    } else {
      oben_ |= std::uint64_t{1} << (zelle - 64);
    }
  }
  constexpr void entferne(std::size_t zelle) {
    if (zelle < 64) {
      unten_ &= ~(std::uint64_t{1} << zelle);
    } else {
      oben_ &= ~(std::uint64_t{1} << (zelle - 64));
    }
  }
  [[nodiscard]] constexpr bool enthaeltZelle(std::size_t zelle) const {
    return zelle < 64 ? ((unten_ >> zelle) & 1U) != 0 : ((oben_ >> (zelle - 64)) & 1U) != 0;
  }
  [[nodiscard]] constexpr bool istLeer() const { return (unten_ | oben_) == 0; }

  [[nodiscard]] constexpr Zellmenge schneide(Zellmenge andere) const {
    return {unten_ & andere.unten_, oben_ & andere.oben_};
  }
  [[nodiscard]] constexpr Zellmenge vereinige(Zellmenge andere) const {
    return {unten_ | andere.unten_, oben_ | andere.oben_};
  }
  [[nodiscard]] constexpr Zellmenge ohne(Zellmenge andere) const {
    return {unten_ & ~andere.unten_, oben_ & ~andere.oben_};
  }
  [[nodiscard]] constexpr bool istTeilVon(Zellmenge andere) const { return ohne(andere).istLeer(); }
  [[nodiscard]] constexpr bool schneidet(Zellmenge andere) const {
    return !schneide(andere).istLeer();
  }

  // The lowest cell index of a non-empty set.
  [[nodiscard]] constexpr std::size_t findeErste() const {
    return unten_ != 0 ? static_cast<std::size_t>(std::countr_zero(unten_))
                       : 64 + static_cast<std::size_t>(std::countr_zero(oben_));
  }
  [[nodiscard]] constexpr Zellmenge ohneErste() const {
    return unten_ != 0 ? Zellmenge{unten_ & (unten_ - 1U), oben_}
                       : Zellmenge{0, oben_ & (oben_ - 1U)};
  }
  // Whether the set holds exactly one cell, or exactly two.
  [[nodiscard]] constexpr bool istEinzeln() const { return !istLeer() && ohneErste().istLeer(); }
  [[nodiscard]] constexpr bool istPaar() const { return !istLeer() && ohneErste().istEinzeln(); }

  // Calls f(zelle) for every cell of the set, lowest index first.
  template <typename F>
  constexpr void fuerJedeZelle(F&& f) const {
    for (Zellmenge rest = *this; !rest.istLeer(); rest = rest.ohneErste()) f(rest.findeErste());
  }

  constexpr bool operator==(const Zellmenge&) const = default;

 private:
  constexpr Zellmenge(std::uint64_t unten, std::uint64_t oben) : unten_(unten), oben_(oben) {}
  std::uint64_t unten_ = 0;  // cells 0 to 63
  std::uint64_t oben_ = 0;   // cells 64 to 80
};

// The geometry the rater works with, on cell sets (units, neighbours, the surroundings
// of a unit); its cell index and unit numbering are those of brett/Brettgeometrie.h.
struct Zellgeometrie {
  // The 9 cells of each of the 27 units, in the unit's own order: a row from left to
  // right, a column from top to bottom, a block row by row.
  std::array<std::array<std::uint8_t, 9>, 27> einheitsZellen{};
  std::array<Zellmenge, 27> einheit{};
  // The row, column and block of each cell.
  std::array<std::array<std::uint8_t, 3>, 81> zellEinheiten{};
  // The 20 cells each cell sees (itself not included).
  std::array<Zellmenge, 81> sichtbar{};
  // Every cell that sees some cell of the unit, or lies in it.
  std::array<Zellmenge, 27> umfeld{};
};

constexpr Zellgeometrie bildeZellgeometrie() {
  Zellgeometrie g;
  std::array<int, 27> belegt{};
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::size_t zelle = berechneZellindex(c, r);
      const std::array<std::size_t, 3> einheiten{
          berechneZeileneinheit(r), berechneSpalteneinheit(c), berechneBlockeinheit(c, r)};
      for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t u = einheiten[k];
        g.zellEinheiten[zelle][k] = static_cast<std::uint8_t>(u);
        g.einheitsZellen[u][static_cast<std::size_t>(belegt[u]++)] =
            static_cast<std::uint8_t>(zelle);
        g.einheit[u].fuegeHinzu(zelle);
      }
    }
  }
  for (std::size_t zelle = 0; zelle < 81; ++zelle) {
    Zellmenge m;
    for (const std::uint8_t u : g.zellEinheiten[zelle]) m = m.vereinige(g.einheit[u]);
    m.entferne(zelle);
    g.sichtbar[zelle] = m;
  }
  for (std::size_t u = 0; u < 27; ++u) {
    Zellmenge m = g.einheit[u];
    for (const std::uint8_t zelle : g.einheitsZellen[u]) m = m.vereinige(g.sichtbar[zelle]);
    g.umfeld[u] = m;
  }
  return g;
}

inline constexpr Zellgeometrie zellgeometrie = bildeZellgeometrie();

// Column and row of a cell index.
constexpr int liesSpalte(std::size_t zelle) { return static_cast<int>(zelle / 9); }
constexpr int liesZeile(std::size_t zelle) { return static_cast<int>(zelle % 9); }

}  // namespace kf

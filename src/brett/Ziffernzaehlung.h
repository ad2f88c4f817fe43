// How often each digit stands in each of the 27 units of a board: the one place where a
// digit standing twice is found. The cell style asks whether a cell's digit stands twice
// in one of its units, "kontrollieren" whether a full board has no digit twice, and the
// solution counter for the first unit that has one.
//
// The engine keeps one count up to date cell by cell as the grid's texts change; a board
// of digits is counted whole with `zaehle`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "brett/Brettgeometrie.h"
#include "brett/Ziffernbrett.h"
#include "brett/Ziffernmenge.h"

namespace kf {

enum class Einheitsart { Zeile, Spalte, Block };

// A digit that stands twice in one unit of a board.
struct Einheitskonflikt {
  Einheitsart art = Einheitsart::Zeile;
  // Rows and columns 1 to 9 from the top and from the left, blocks 1 to 9 row by row from
  // the top left.
  int nummer = 0;
  // The smallest digit that stands more than once in that unit.
  int ziffer = 0;

  bool operator==(const Einheitskonflikt&) const = default;
};

template <Zellordnung ordnung>
class Ziffernzaehlung {
 public:
  // Counts the digits of a whole board, whose cells are in this count's cell order. Values
  // other than 1 to 9 are empty cells.
  static Ziffernzaehlung zaehle(const Ziffernbrett& brett) {
    Ziffernzaehlung zaehlung;
    for (std::size_t i = 0; i < brett.size(); ++i) zaehlung.tausche(i, 0, brett[i]);
    return zaehlung;
  }

  // Cell `zelle` held `alt` and now holds `neu`; values other than 1 to 9 count as empty.
  void tausche(std::size_t zelle, int alt, int neu) {
    const bool altZaehlt = alt >= 1 && alt <= 9;
    const bool neuZaehlt = neu >= 1 && neu <= 9;
    for (const std::uint8_t u : Geometrie::einheitenDerZelle[zelle]) {
      auto& zahl = zahl_[u];
      if (altZaehlt && --zahl[static_cast<std::size_t>(alt)] == 0) {
        menge_[u] = entferne(menge_[u], bildeMenge(alt));
      }
      if (neuZaehlt && zahl[static_cast<std::size_t>(neu)]++ == 0) {
        menge_[u] = vereinige(menge_[u], bildeMenge(neu));
      }
    }
  }

  // The digits that stand in unit `einheit` (numbered as in Brettgeometrie.h).
  [[nodiscard]] Ziffernmenge ziffernIn(std::size_t einheit) const { return menge_[einheit]; }

  // Whether digit `ziffer` of cell `zelle` stands more than once in the cell's row, column
  // or block. False for anything but a digit 1 to 9.
  [[nodiscard]] bool stehtMehrfach(std::size_t zelle, int ziffer) const {
    if (ziffer < 1 || ziffer > 9) return false;
    for (const std::uint8_t u : Geometrie::einheitenDerZelle[zelle]) {
      if (zahl_[u][static_cast<std::size_t>(ziffer)] > 1) return true;
    }
    return false;
  }

  // The first unit in which a digit stands twice: rows 1 to 9, then columns 1 to 9, then
  // blocks 1 to 9; the smallest such digit. None when no digit does.
  [[nodiscard]] std::optional<Einheitskonflikt> findeErstenKonflikt() const {
    for (std::size_t u = 0; u < 27; ++u) {
      for (int ziffer = 1; ziffer <= 9; ++ziffer) {
        if (zahl_[u][static_cast<std::size_t>(ziffer)] > 1) {
          return Einheitskonflikt{art(u), nummerDerEinheit(u), ziffer};
        }
      }
    }
    return std::nullopt;
  }

 private:
  using Geometrie = Brettgeometrie<ordnung>;

  static constexpr Einheitsart art(std::size_t einheit) {
    return einheit < 9    ? Einheitsart::Zeile
           : einheit < 18 ? Einheitsart::Spalte
                          : Einheitsart::Block;
  }

  // Rows and columns count from the top and from the left; the blocks are numbered row by
  // row in either cell order.
  static constexpr int nummerDerEinheit(std::size_t einheit) {
    const int n = static_cast<int>(einheit % 9);
    if (einheit < 18 || ordnung == Zellordnung::Zeilenweise) return n + 1;
    return n % 3 * 3 + n / 3 + 1;  // column order counts the blocks down the columns
  }

  std::array<std::array<std::uint8_t, 10>, 27> zahl_{};
  std::array<Ziffernmenge, 27> menge_{};
};

}  // namespace kf

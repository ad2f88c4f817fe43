// The board's geometry in both cell orders: every table agrees with the definition of
// rows, columns and blocks; a unit lists its cells in its own order (a block row by row)
// and a cell its neighbours in ascending index order (the search, the rater and the
// engine depend on these orders); the cell sets hold the same cells as the lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "brett/Brettgeometrie.h"

namespace kf {
namespace {

template <Zellordnung ordnung>
void pruefeGeometrie() {
  using G = Brettgeometrie<ordnung>;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const std::size_t i = berechneIndex<ordnung>(c, r);
      const auto& e = G::einheitenDerZelle[i];
      EXPECT_EQ(e[0], r);
      EXPECT_EQ(e[1], 9 + c);
      EXPECT_EQ(e[2], berechneBlockeinheit<ordnung>(c, r));
      for (const std::uint8_t u : e) {
        const auto& zellen = G::zellenDerEinheit[u];
        EXPECT_NE(std::find(zellen.begin(), zellen.end(), i), zellen.end());
        EXPECT_TRUE(G::einheitsmenge[u].enthaeltZelle(i));
      }
      // Cell (c, r) is the (r % 3 * 3 + c % 3)-th of its block: row by row.
      EXPECT_EQ(G::zellenDerEinheit[e[2]][static_cast<std::size_t>(r % 3 * 3 + c % 3)], i);
      EXPECT_EQ(G::zellenDerEinheit[e[0]][static_cast<std::size_t>(c)], i);
      EXPECT_EQ(G::zellenDerEinheit[e[1]][static_cast<std::size_t>(r)], i);
      const auto& n = G::nachbarn[i];
      EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
      EXPECT_EQ(std::adjacent_find(n.begin(), n.end()), n.end());
      for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
          const bool verwandt =
              (x == c || y == r || (x / 3 == c / 3 && y / 3 == r / 3)) && (x != c || y != r);
          const auto j = static_cast<std::uint8_t>(berechneIndex<ordnung>(x, y));
          EXPECT_EQ(std::find(n.begin(), n.end(), j) != n.end(), verwandt);
          EXPECT_EQ(G::sichtbar[i].enthaeltZelle(j), verwandt);
          // The surroundings of the cell's block: the block and whatever sees into it.
          const bool imUmfeld = x / 3 == c / 3 || y / 3 == r / 3;
          EXPECT_EQ(G::umfeld[e[2]].enthaeltZelle(j), imUmfeld);
        }
      }
    }
  }
}

TEST(Brettgeometrie, SpaltenweiseWieDieTabellenDesRechenwerks) {
  pruefeGeometrie<Zellordnung::Spaltenweise>();
  // Blocks count down the columns of blocks first.
  EXPECT_EQ(berechneBlockeinheit<Zellordnung::Spaltenweise>(3, 0), 21U);
  EXPECT_EQ(berechneBlockeinheit<Zellordnung::Spaltenweise>(0, 3), 19U);
}

TEST(Brettgeometrie, ZeilenweiseWieDieTabellenDerSuche) {
  pruefeGeometrie<Zellordnung::Zeilenweise>();
  EXPECT_EQ(berechneBlockeinheit<Zellordnung::Zeilenweise>(3, 0), 19U);
  EXPECT_EQ(berechneBlockeinheit<Zellordnung::Zeilenweise>(0, 3), 21U);
  EXPECT_EQ(berechneIndexZeilenweise(2, 1), 11U);
  EXPECT_EQ(berechneZellindex(2, 1), 19U);
}

}  // namespace
}  // namespace kf

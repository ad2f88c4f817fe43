// The one conflict routine: the engine's count, kept up to date cell by cell in column
// order, and the count of a whole board in row order must name the same first conflict and
// the same conflicting cells as the plain definition does.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "brett/Ziffernzaehlung.h"

namespace kf {
namespace {

struct Ziffer {
  int c;
  int r;
  int ziffer;
};

// Whether the digit of cell (c, r) stands a second time in its row, column or block.
bool stehtMehrfachLautDefinition(const Ziffernbrett& brett, int c, int r) {
  const int d = brett[berechneIndexZeilenweise(c, r)];
  if (d < 1 || d > 9) return false;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const bool verwandt = x == c || y == r || (x / 3 == c / 3 && y / 3 == r / 3);
      if (verwandt && (x != c || y != r) && brett[berechneIndexZeilenweise(x, y)] == d) return true;
    }
  }
  return false;
}

// Counts the board both ways: whole in row order, and cell by cell in column order with
// every cell first written with a wrong value and then corrected, as typing does.
void pruefeBeideOrdnungen(const Ziffernbrett& brett,
                          const std::optional<Einheitskonflikt>& erwartet) {
  const auto zeilenweise = Ziffernzaehlung<Zellordnung::Zeilenweise>::zaehle(brett);
  Ziffernzaehlung<Zellordnung::Spaltenweise> spaltenweise;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const std::size_t i = berechneZellindex(c, r);
      const int ziffer = brett[berechneIndexZeilenweise(c, r)];
      spaltenweise.tausche(i, 0, (c + r) % 9 + 1);
      spaltenweise.tausche(i, (c + r) % 9 + 1, ziffer);
    }
  }
  EXPECT_EQ(zeilenweise.findeErstenKonflikt(), erwartet);
  EXPECT_EQ(spaltenweise.findeErstenKonflikt(), erwartet);
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const bool mehrfach = stehtMehrfachLautDefinition(brett, c, r);
      const int ziffer = brett[berechneIndexZeilenweise(c, r)];
      EXPECT_EQ(zeilenweise.stehtMehrfach(berechneIndexZeilenweise(c, r), ziffer), mehrfach)
          << c << r;
      EXPECT_EQ(spaltenweise.stehtMehrfach(berechneZellindex(c, r), ziffer), mehrfach) << c << r;
    }
  }
}

TEST(Ziffernzaehlung, NenntDenErstenKonfliktInBeidenZellordnungen) {
  using A = Einheitsart;
  struct Fall {
    std::string name;
    std::vector<Ziffer> ziffern;
    std::optional<Einheitskonflikt> erwartet;
  };
  const std::vector<Fall> faelle = {
      {"leer", {}, std::nullopt},
      {"jede Ziffer einmal", {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {4, 4, 1}}, std::nullopt},
      {"Zeile", {{0, 2, 5}, {7, 2, 5}}, Einheitskonflikt{A::Zeile, 3, 5}},
      {"Spalte", {{7, 0, 4}, {7, 8, 4}}, Einheitskonflikt{A::Spalte, 8, 4}},
      {"Block in der Mitte", {{3, 3, 6}, {4, 4, 6}}, Einheitskonflikt{A::Block, 5, 6}},
      // Blocks count row by row in either order: the top right block is block 3, the
      // bottom left block 7.
      {"Block oben rechts", {{6, 0, 2}, {7, 1, 2}}, Einheitskonflikt{A::Block, 3, 2}},
      {"Block unten links", {{0, 6, 9}, {1, 7, 9}}, Einheitskonflikt{A::Block, 7, 9}},
      {"Zeilen vor Spalten",
       {{8, 0, 1}, {8, 8, 1}, {2, 5, 7}, {6, 5, 7}},
       Einheitskonflikt{A::Zeile, 6, 7}},
      {"die kleinste Ziffer der Einheit",
       {{0, 4, 8}, {1, 4, 8}, {4, 4, 3}, {7, 4, 3}},
       Einheitskonflikt{A::Zeile, 5, 3}},
      {"andere Werte sind leer", {{0, 0, 10}, {1, 0, 10}, {2, 0, -1}, {3, 0, -1}}, std::nullopt},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Ziffernbrett brett{};
    for (const Ziffer& z : fall.ziffern) brett[berechneIndexZeilenweise(z.c, z.r)] = z.ziffer;
    pruefeBeideOrdnungen(brett, fall.erwartet);
  }
}

// Random boards with many clashes, written and rewritten cell by cell: the count kept up to
// date agrees with a count made afresh, and with the definition, after every change.
TEST(Ziffernzaehlung, BleibtBeimUeberschreibenRichtig) {
  std::mt19937 zufall(20261216);
  std::uniform_int_distribution<int> zelle(0, 80);
  std::uniform_int_distribution<int> wert(0, 10);
  Ziffernbrett zeilen{};
  Ziffernzaehlung<Zellordnung::Spaltenweise> gefuehrt;
  for (int schritt = 0; schritt < 2000; ++schritt) {
    const int i = zelle(zufall);
    const int c = i % 9;
    const int r = i / 9;
    const int neu = wert(zufall);
    gefuehrt.tausche(berechneZellindex(c, r), zeilen[berechneIndexZeilenweise(c, r)], neu);
    zeilen[berechneIndexZeilenweise(c, r)] = neu;
    const auto frisch = Ziffernzaehlung<Zellordnung::Zeilenweise>::zaehle(zeilen);
    ASSERT_EQ(gefuehrt.findeErstenKonflikt(), frisch.findeErstenKonflikt()) << schritt;
    ASSERT_EQ(gefuehrt.stehtMehrfach(berechneZellindex(c, r), neu),
              stehtMehrfachLautDefinition(zeilen, c, r))
        << schritt;
  }
}

}  // namespace
}  // namespace kf

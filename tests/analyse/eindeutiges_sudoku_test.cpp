// Puzzles with exactly one solution, and the random stream they are drawn from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "analyse/EindeutigesSudoku.h"
#include "analyse/Loesungszaehler.h"
#include "analyse/Zufallsstrom.h"
#include "analyse/Zwischenablagetext.h"
#include "hilfen/Fensterhilfen.h"

namespace kf {
namespace {

// Draws puzzles from the generator and checks each one with the independent solution counter: one
// solution, the same grid the puzzle came from, and no spare given where the puzzle is expected to
// be minimal. The generator carries its position in the random stream from one call to the next,
// so the order of requests decides which puzzles appear, and a fresh generator replays them. The
// last tests turn to that stream alone: it repeats from its start state and keeps its draws below
// the bound.
int gefuellteFelder(const Ziffernbrett& brett) {
  return static_cast<int>(std::count_if(brett.begin(), brett.end(), [](int z) { return z != 0; }));
}

// True when no given can be taken away without a second solution.
bool istMinimal(const Ziffernbrett& aufgabe) {
  for (std::size_t i = 0; i < aufgabe.size(); ++i) {
    if (aufgabe[i] == 0) continue;
    // A fresh copy for each given, so a single cell is missing in each trial and removals do not
    // add up.
    Ziffernbrett ohne = aufgabe;
    ohne[i] = 0;
    // Removing a given keeps every solution the puzzle had, so a solvable puzzle can only stay at
    // one or go to several. Staying at one means the given was spare.
    if (Loesungszaehler::zaehleLoesungen(ohne).zahl != Loesungszaehler::Loesungszahl::Mehrere) {
      return false;
    }
  }
  // A board without givens also ends here and counts as minimal.
  return true;
}

class EindeutigesSudokuMitFeldern : public testing::TestWithParam<int> {};

TEST_P(EindeutigesSudokuMitFeldern, JedesPuzzleHatGenauDieLoesungAusDerEsStammt) {
  const int felder = GetParam();
  // Shared by all 20 rounds; a generator built inside the loop would give the same puzzle each
  // time.
  EindeutigesSudoku erzeuger;
  for (int n = 0; n < 20; ++n) {
    const auto raetsel = erzeuger.erzeuge(felder);
    const std::string aufgabe = Zwischenablagetext::schreibe(raetsel.aufgabe);
    const std::string loesung = Zwischenablagetext::schreibe(raetsel.loesung);
    SCOPED_TRACE(aufgabe);
    ASSERT_TRUE(test::istLoesungVon(loesung, aufgabe)) << loesung;
    EXPECT_FALSE(Loesungszaehler::findeErstenKonflikt(raetsel.aufgabe));
    const auto gezaehlt = Loesungszaehler::zaehleLoesungen(raetsel.aufgabe);
    EXPECT_EQ(gezaehlt.zahl, Loesungszaehler::Loesungszahl::GenauEine);
    EXPECT_EQ(gezaehlt.loesung, raetsel.loesung);
    const int gefuellt = gefuellteFelder(raetsel.aufgabe);
    EXPECT_GE(gefuellt, felder);
    // Fewer than felder cells are never left; more only when the puzzle is minimal.
    if (gefuellt > felder) {
      EXPECT_TRUE(istMinimal(raetsel.aufgabe)) << gefuellt;
    }
    // Of the suite's values, 30 and 40 must be hit exactly, while 17 and 25 may end higher.
    if (felder >= 30) {
      EXPECT_EQ(gefuellt, felder);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Felder, EindeutigesSudokuMitFeldern, testing::Values(17, 25, 30, 40));

// No Sudoku with 16 givens has a single solution, so a puzzle that gets down to 17 is minimal,
// just like one that has to stop above it.
TEST(EindeutigesSudoku, MitSiebzehnFeldernEntstehtEinMinimalesPuzzle) {
  EindeutigesSudoku erzeuger;
  for (int n = 0; n < 5; ++n) {
    const auto raetsel = erzeuger.erzeuge(17);
    EXPECT_TRUE(istMinimal(raetsel.aufgabe)) << Zwischenablagetext::schreibe(raetsel.aufgabe);
  }
}

TEST(EindeutigesSudoku, EinNeuerErzeugerGibtDieselbeFolgeWieder) {
  // 30 stands first and last, so the closing check also shows that an equal request later in the
  // stream gives a different puzzle.
  const std::vector<int> felderFolge = {30, 17, 40, 25, 81, 30};
  std::vector<std::string> erste;
  EindeutigesSudoku erzeuger;
  for (const int felder : felderFolge) {
    const auto raetsel = erzeuger.erzeuge(felder);
    erste.push_back(Zwischenablagetext::schreibe(raetsel.aufgabe) +
                    Zwischenablagetext::schreibe(raetsel.loesung));
  }
  EindeutigesSudoku nochmal;
  for (std::size_t i = 0; i < felderFolge.size(); ++i) {
    const auto raetsel = nochmal.erzeuge(felderFolge[i]);
    EXPECT_EQ(Zwischenablagetext::schreibe(raetsel.aufgabe) +
                  Zwischenablagetext::schreibe(raetsel.loesung),
              erste[i]);
  }
  // One after the other, the puzzles differ.
  EXPECT_EQ(std::set<std::string>(erste.begin(), erste.end()).size(), erste.size());
}

TEST(EindeutigesSudoku, AbEinundachtzigFeldernBleibtDasVolleRaster) {
  EindeutigesSudoku erzeuger;
  for (const int felder : {81, 82, 1000}) {
    const auto raetsel = erzeuger.erzeuge(felder);
    EXPECT_EQ(raetsel.aufgabe, raetsel.loesung);
    // 81 dots prescribe no digit, so this asks only for a valid full grid.
    EXPECT_TRUE(
        test::istLoesungVon(Zwischenablagetext::schreibe(raetsel.loesung), std::string(81, '.')));
  }
}

TEST(EindeutigesSudoku, NullOderWenigerFelderGebenEinMinimalesPuzzle) {
  EindeutigesSudoku erzeuger;
  for (const int felder : {0, -5}) {
    const auto raetsel = erzeuger.erzeuge(felder);
    // Needed beside istMinimal, which an empty board would pass too.
    EXPECT_EQ(Loesungszaehler::zaehleLoesungen(raetsel.aufgabe).zahl,
              Loesungszaehler::Loesungszahl::GenauEine);
    EXPECT_TRUE(istMinimal(raetsel.aufgabe));
  }
}

TEST(Zufallsstrom, GleicherStartGibtGleicheZahlen) {
  Zufallsstrom a;
  Zufallsstrom b;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.zieheBits(), b.zieheBits());
  Zufallsstrom c(Zufallsstrom::startzustand + 1);
  EXPECT_NE(Zufallsstrom().zieheBits(), c.zieheBits());
}

TEST(Zufallsstrom, ZiehtJedeZahlUnterDerGrenze) {
  Zufallsstrom strom;
  // No number lies below 0, so this pins the result for an empty range; a bound of 1 leaves only
  // 0.
  EXPECT_EQ(strom.zieheUnter(0), 0U);
  EXPECT_EQ(strom.zieheUnter(1), 0U);
  for (const std::uint32_t grenze : {2U, 9U, 81U}) {
    std::vector<int> haeufigkeit(grenze);
    // 200 draws per possible number, 16200 for the bound 81, make 200 the average and 400 its
    // double. The fixed start state gives the same counts on each run.
    for (std::uint32_t i = 0; i < grenze * 200; ++i) {
      const std::uint32_t zahl = strom.zieheUnter(grenze);
      ASSERT_LT(zahl, grenze);
      ++haeufigkeit[zahl];
    }
    // Each number comes up, and none more than twice as often as the average.
    for (const int h : haeufigkeit) {
      EXPECT_GT(h, 0);
      EXPECT_LT(h, 400);
    }
  }
  EXPECT_LT(strom.zieheUnter(0xFFFFFFFFU), 0xFFFFFFFFU);
}

}  // namespace
}  // namespace kf

// The exact solution counter: published puzzles, minimal puzzles, clashing digits and the
// message texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse/EindeutigesSudoku.h"
#include "analyse/Loesungszaehler.h"
#include "analyse/Zufallsstrom.h"
#include "analyse/Zwischenablagetext.h"
#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"
#include "texte/Meldungstexte.h"

namespace kf {
namespace {

using Zahl = Loesungszaehler::Loesungszahl;
using Art = Loesungszaehler::Einheitsart;

Ziffernbrett brettAus(const std::string& zeile) {
  const auto gelesen = Zwischenablagetext::lese(zeile);
  EXPECT_TRUE(gelesen.istSudoku()) << zeile;
  return gelesen.brett;
}

std::vector<Ziffernbrett> sammlung(const std::string& datei, std::size_t hoechstens) {
  std::vector<Ziffernbrett> bretter;
  for (const auto& zeile : test::liesPuzzles(datei, hoechstens)) bretter.push_back(brettAus(zeile));
  return bretter;
}

// Checks that the count is "exactly one" and that the solution it reports solves the
// puzzle.
void pruefeGenauEineLoesung(const Ziffernbrett& brett) {
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(brett);
  const std::string puzzle = Zwischenablagetext::schreibe(brett);
  EXPECT_EQ(ergebnis.zahl, Zahl::GenauEine) << puzzle;
  EXPECT_FALSE(ergebnis.konflikt) << puzzle;
  EXPECT_TRUE(test::istLoesungVon(Zwischenablagetext::schreibe(ergebnis.loesung), puzzle))
      << puzzle;
}

TEST(Loesungszaehler, JedesPuzzleVonTop95HatGenauEineLoesung) {
  const auto bretter = sammlung("diabolical_top95.txt", 95);
  ASSERT_EQ(bretter.size(), 95U);
  for (const auto& brett : bretter) pruefeGenauEineLoesung(brett);
}

TEST(Loesungszaehler, DieErstenTausendVonSudoku17HabenGenauEineLoesung) {
  const auto bretter = sammlung("sudoku17.txt", 1000);
  ASSERT_EQ(bretter.size(), 1000U);
  for (const auto& brett : bretter) pruefeGenauEineLoesung(brett);
}

// The 17-given puzzles are minimal: without any one of their givens they have a second
// solution.
TEST(Loesungszaehler, Sudoku17OhneEineVorgabeHatMehrereLoesungen) {
  for (const auto& brett : sammlung("sudoku17.txt", 1000)) {
    int vorgaben = 0;
    for (std::size_t i = 0; i < brett.size(); ++i) {
      if (brett[i] == 0) continue;
      ++vorgaben;
      Ziffernbrett ohne = brett;
      ohne[i] = 0;
      EXPECT_EQ(Loesungszaehler::zaehleLoesungen(ohne).zahl, Zahl::Mehrere)
          << Zwischenablagetext::schreibe(brett) << " ohne Feld " << i;
    }
    EXPECT_EQ(vorgaben, 17);
  }
}

// A digit that does not clash with any given, but differs from the only solution, leaves
// a puzzle without a solution and without a clash: only the search can tell.
TEST(Loesungszaehler, EineFalscheZifferOhneKonfliktLaesstKeineLoesung) {
  for (const auto& brett : sammlung("diabolical_top95.txt", 95)) {
    const auto loesung = Loesungszaehler::zaehleLoesungen(brett).loesung;
    const std::size_t feld = Zwischenablagetext::schreibe(brett).find('.');
    for (int ziffer = 1; ziffer <= 9; ++ziffer) {
      if (ziffer == loesung[feld]) continue;
      Ziffernbrett falsch = brett;
      falsch[feld] = ziffer;
      if (Loesungszaehler::findeErstenKonflikt(falsch)) continue;
      const auto ergebnis = Loesungszaehler::zaehleLoesungen(falsch);
      EXPECT_EQ(ergebnis.zahl, Zahl::Keine) << Zwischenablagetext::schreibe(falsch);
      EXPECT_FALSE(ergebnis.konflikt);
      EXPECT_EQ(formuliere(Zaehlbefund::aus(ergebnis), deutsch()), "Das Sudoku hat keine Lösung.");
    }
  }
}

TEST(Loesungszaehler, ZeileOhneKonfliktAberOhnePlatzFuerDieNeunHatKeineLoesung) {
  // Row 1 holds 1 to 8; the 9 below in column 9 takes the last place of the 9.
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(
      brettAus("12345678." + std::string(36, '.') + "........9" + std::string(27, '.')));
  EXPECT_EQ(ergebnis.zahl, Zahl::Keine);
  EXPECT_EQ(formuliere(Zaehlbefund::aus(ergebnis), deutsch()), "Das Sudoku hat keine Lösung.");
}

TEST(Loesungszaehler, DasLeereBrettHatMehrereLoesungen) {
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(Ziffernbrett{});
  EXPECT_EQ(ergebnis.zahl, Zahl::Mehrere);
  EXPECT_FALSE(ergebnis.konflikt);
  EXPECT_TRUE(
      test::istLoesungVon(Zwischenablagetext::schreibe(ergebnis.loesung), std::string(81, '.')));
  EXPECT_EQ(formuliere(Zaehlbefund::aus(ergebnis), deutsch()), "Das Sudoku hat mehrere Lösungen.");
}

TEST(Loesungszaehler, WerteAusserEinsBisNeunSindLeereFelder) {
  Ziffernbrett brett{};
  brett.fill(10);
  brett[0] = -3;
  EXPECT_EQ(Loesungszaehler::zaehleLoesungen(brett).zahl, Zahl::Mehrere);
}

TEST(Loesungszaehler, EinVollesRichtigesBrettHatGenauEineLoesung) {
  const std::string voll = kf::test::musterloesung;
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(brettAus(voll));
  EXPECT_EQ(ergebnis.zahl, Zahl::GenauEine);
  EXPECT_EQ(Zwischenablagetext::schreibe(ergebnis.loesung), voll);
  EXPECT_EQ(formuliere(Zaehlbefund::aus(ergebnis), deutsch()), "Das Sudoku hat genau eine Lösung.");
}

// Boards with digits that clash, and the first clash the counter names: rows before
// columns before blocks, the smallest digit within the unit.
TEST(Loesungszaehler, NenntDenErstenKonflikt) {
  struct Fall {
    const char* name;
    std::vector<std::array<int, 3>> ziffern;  // row, column (0 to 8), digit
    Loesungszaehler::Konflikt konflikt;
    std::string meldung;
  };
  const Fall faelle[] = {
      {"Zeile",
       {{4, 1, 6}, {4, 7, 6}},
       {Art::Zeile, 5, 6},
       "Das Sudoku hat keine Lösung: Die Ziffer 6 steht mehrfach in Zeile 5."},
      {"Spalte",
       {{0, 2, 5}, {8, 2, 5}},
       {Art::Spalte, 3, 5},
       "Das Sudoku hat keine Lösung: Die Ziffer 5 steht mehrfach in Spalte 3."},
      {"Block oben links",
       {{0, 0, 7}, {1, 1, 7}},
       {Art::Block, 1, 7},
       "Das Sudoku hat keine Lösung: Die Ziffer 7 steht mehrfach in Block 1."},
      {"Block oben rechts",
       {{0, 6, 2}, {2, 8, 2}},
       {Art::Block, 3, 2},
       "Das Sudoku hat keine Lösung: Die Ziffer 2 steht mehrfach in Block 3."},
      {"Block Mitte links",
       {{3, 0, 9}, {5, 2, 9}},
       {Art::Block, 4, 9},
       "Das Sudoku hat keine Lösung: Die Ziffer 9 steht mehrfach in Block 4."},
      {"Zeile vor Spalte",
       {{0, 8, 1}, {8, 8, 1}, {7, 0, 3}, {7, 5, 3}},
       {Art::Zeile, 8, 3},
       "Das Sudoku hat keine Lösung: Die Ziffer 3 steht mehrfach in Zeile 8."},
      {"Spalte vor Block",
       {{0, 0, 4}, {1, 1, 4}, {2, 7, 8}, {6, 7, 8}},
       {Art::Spalte, 8, 8},
       "Das Sudoku hat keine Lösung: Die Ziffer 8 steht mehrfach in Spalte 8."},
      {"obere Zeile zuerst",
       {{6, 0, 1}, {6, 4, 1}, {2, 3, 9}, {2, 8, 9}},
       {Art::Zeile, 3, 9},
       "Das Sudoku hat keine Lösung: Die Ziffer 9 steht mehrfach in Zeile 3."},
      {"kleinste Ziffer der Einheit",
       {{3, 0, 8}, {3, 1, 8}, {3, 2, 2}, {3, 8, 2}},
       {Art::Zeile, 4, 2},
       "Das Sudoku hat keine Lösung: Die Ziffer 2 steht mehrfach in Zeile 4."},
      {"dreimal dieselbe Ziffer",
       {{8, 0, 4}, {8, 3, 4}, {8, 6, 4}},
       {Art::Zeile, 9, 4},
       "Das Sudoku hat keine Lösung: Die Ziffer 4 steht mehrfach in Zeile 9."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Ziffernbrett brett{};
    for (const auto& [zeile, spalte, ziffer] : fall.ziffern) {
      brett[berechneIndexZeilenweise(spalte, zeile)] = ziffer;
    }
    const auto ergebnis = Loesungszaehler::zaehleLoesungen(brett);
    EXPECT_EQ(ergebnis.zahl, Zahl::Keine);
    ASSERT_TRUE(ergebnis.konflikt);
    EXPECT_EQ(*ergebnis.konflikt, fall.konflikt);
    EXPECT_EQ(formuliere(Zaehlbefund::aus(ergebnis), deutsch()), fall.meldung);
  }
}

// A plain count for comparison: the first empty cell, each digit its row, column and block
// allow, up to `grenze` solutions.
int zaehleSchlicht(Ziffernbrett& brett, int grenze) {
  std::size_t feld = 0;
  while (feld < brett.size() && brett[feld] != 0) ++feld;
  if (feld == brett.size()) return 1;
  const int zeile = static_cast<int>(feld) / 9;
  const int spalte = static_cast<int>(feld) % 9;
  int anzahl = 0;
  for (int ziffer = 1; ziffer <= 9 && anzahl < grenze; ++ziffer) {
    bool frei = true;
    for (int k = 0; k < 9 && frei; ++k) {
      frei =
          brett[berechneIndexZeilenweise(k, zeile)] != ziffer &&
          brett[berechneIndexZeilenweise(spalte, k)] != ziffer &&
          brett[berechneIndexZeilenweise(spalte / 3 * 3 + k % 3, zeile / 3 * 3 + k / 3)] != ziffer;
    }
    if (!frei) continue;
    brett[feld] = ziffer;
    anzahl += zaehleSchlicht(brett, grenze - anzahl);
    brett[feld] = 0;
  }
  return anzahl;
}

// Boards near a unique puzzle: some givens taken away, or a digit added that clashes with
// no given. The counter must agree with the plain count on each.
TEST(Loesungszaehler, StimmtMitDemSchlichtenZaehlenUeberein) {
  EindeutigesSudoku erzeuger;
  Zufallsstrom zufall(12345);
  int verglichen[3] = {};
  for (int n = 0; n < 30; ++n) {
    const auto raetsel = erzeuger.erzeuge(28);
    for (int variante = 0; variante < 6; ++variante) {
      Ziffernbrett brett = raetsel.aufgabe;
      const auto wegnehmen = zufall.zieheUnter(3);
      for (std::uint32_t k = 0; k < wegnehmen; ++k) brett[zufall.zieheUnter(81)] = 0;
      // A wrong digit in an empty cell, where it clashes with no given.
      for (int versuch = 0; variante % 2 == 1 && versuch < 20; ++versuch) {
        Ziffernbrett falsch = brett;
        const auto feld = zufall.zieheUnter(81);
        const int ziffer = static_cast<int>(zufall.zieheUnter(9)) + 1;
        if (falsch[feld] != 0 || ziffer == raetsel.loesung[feld]) continue;
        falsch[feld] = ziffer;
        if (Loesungszaehler::findeErstenKonflikt(falsch)) continue;
        brett = falsch;
        break;
      }
      ASSERT_FALSE(Loesungszaehler::findeErstenKonflikt(brett));
      Ziffernbrett kopie = brett;
      const int schlicht = zaehleSchlicht(kopie, 2);
      const auto ergebnis = Loesungszaehler::zaehleLoesungen(brett);
      EXPECT_EQ(static_cast<int>(ergebnis.zahl), schlicht) << Zwischenablagetext::schreibe(brett);
      ++verglichen[schlicht];
    }
  }
  // Each outcome was met often enough to matter.
  for (const int anzahl : verglichen)
    EXPECT_GT(anzahl, 20) << verglichen[0] << " " << verglichen[1] << " " << verglichen[2];
}

TEST(Loesungszaehler, EinBrettOhneDoppelteZifferHatKeinenKonflikt) {
  EXPECT_FALSE(Loesungszaehler::findeErstenKonflikt(Ziffernbrett{}));
  EXPECT_FALSE(Loesungszaehler::findeErstenKonflikt(
      brettAus(test::liesPuzzles("diabolical_top95.txt", 1).at(0))));
}

}  // namespace
}  // namespace kf

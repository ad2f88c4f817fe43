// The engine by itself, behind a fake window with no control at all: whole solves, paced
// and at once, a solve without random steps, a board without a solution, and a new
// puzzle. This program links only the core.
#include <gtest/gtest.h>

#include <string>

#include "hilfen/Brettzeile.h"
#include "hilfen/Puzzles.h"
#include "hilfen/Testfenster.h"

namespace kf::test {
namespace {

// Counters and messages as the window shows them agree with the engine's own counts.
void erwarteZaehlerImFenster(const Testfenster& t) {
  EXPECT_EQ(t.zeigt(Zaehler::Logikzahlen), t.werk.Logikzahlen);
  EXPECT_EQ(t.zeigt(Zaehler::Zufallszahlen), t.werk.Zufallszahlen);
  EXPECT_EQ(t.zeigt(Zaehler::Gesamt), t.werk.Logikzahlen + t.werk.Zufallszahlen);
  EXPECT_EQ(t.zeigt(Zaehler::Versuche), t.werk.Versuche);
}

TEST(RechenwerkOhneFenster, ExtremSchnellLoestDasSchwereErstePuzzleGanz) {
  Testfenster t;
  t.an(Kontrollkaestchen::ExtremSchnell) = true;
  t.setzeBrett(diabolischesErstes);
  t.werk.starteBerechnung();

  EXPECT_TRUE(istLoesungVon(t.liesBrett(), diabolischesErstes)) << t.liesBrett();
  EXPECT_EQ(t.meldungen, std::vector<std::string>{"Berechnung beendet!"});
  EXPECT_FALSE(t.taktgeber);
  EXPECT_EQ(t.werk.zaehleGefuellteZellen(), 81);
  EXPECT_GT(t.werk.Zufallszahlen, 0);
  erwarteZaehlerImFenster(t);
  // The closing shows the candidate window: a full board has no candidates left.
  for (const std::string& text : t.kandidatenzellen) EXPECT_EQ(text, "");
}

// The same solve paced by the timer ends on the same board with the same counts: the
// random draws do not depend on how the runs are delivered.
TEST(RechenwerkOhneFenster, GetaktetEndetWieExtremSchnell) {
  Testfenster schnell;
  schnell.an(Kontrollkaestchen::ExtremSchnell) = true;
  schnell.setzeBrett(diabolischesErstes);
  schnell.werk.starteBerechnung();

  Testfenster getaktet;
  getaktet.setzeBrett(diabolischesErstes);
  getaktet.werk.starteBerechnung();
  EXPECT_TRUE(getaktet.taktgeber);
  EXPECT_GT(getaktet.laufeTakte(), 1);

  EXPECT_EQ(getaktet.liesBrett(), schnell.liesBrett());
  EXPECT_EQ(getaktet.werk.Logikzahlen, schnell.werk.Logikzahlen);
  EXPECT_EQ(getaktet.werk.Zufallszahlen, schnell.werk.Zufallszahlen);
  EXPECT_EQ(getaktet.werk.Versuche, schnell.werk.Versuche);
  EXPECT_EQ(getaktet.meldungen, schnell.meldungen);
  erwarteZaehlerImFenster(getaktet);
}

TEST(RechenwerkOhneFenster, OhneZufallsschritteGibtEsKeineReinLogischeLoesung) {
  Testfenster t;
  t.an(Kontrollkaestchen::Zufallsschritte) = false;
  t.an(Kontrollkaestchen::ExtremSchnell) = true;
  t.setzeBrett(diabolischesErstes);
  t.werk.starteBerechnung();

  EXPECT_EQ(t.meldungen, std::vector<std::string>{"keine rein logische Lösung möglich!"});
  EXPECT_EQ(t.werk.Zufallszahlen, 0);
  EXPECT_LT(t.werk.zaehleGefuellteZellen(), 81);
  // Whatever logic placed keeps every given.
  EXPECT_TRUE(istTeilVon(diabolischesErstes, t.liesBrett()));
}

// A solve of thousands of restarts: the restart bound ends it, as "Stopp" would, with the
// board back at its snapshot and the window offered time on the way.
TEST(RechenwerkOhneFenster, LangerLaufEndetAnDerNeustartgrenze) {
  Testfenster t;
  t.an(Kontrollkaestchen::ExtremSchnell) = true;
  t.setzeBrett(kf::test::zehntausendNeustarts);
  t.werk.neustartgrenze = 2000;
  t.werk.starteBerechnung();

  EXPECT_TRUE(t.meldungen.empty());
  EXPECT_FALSE(t.taktgeber);
  EXPECT_GE(t.werk.Versuche, 2000);
  EXPECT_GT(t.fensterzeiten, 0);
  erwarteZaehlerImFenster(t);
}

TEST(RechenwerkOhneFenster, LangerLaufEndetWennDasProgrammSchliesst) {
  Testfenster t;
  t.an(Kontrollkaestchen::ExtremSchnell) = true;
  t.setzeBrett(kf::test::zehntausendNeustarts);
  t.schliesst = true;
  t.werk.starteBerechnung();

  EXPECT_EQ(t.fensterzeiten, 1);
  EXPECT_TRUE(t.meldungen.empty());
}

// Boards without a solution on which logic gets stuck before it meets the contradiction:
// the solve guesses, and its first restart puts back the snapshot, which has no solution.
// The run ends there with the message of "Lösungen zählen", the timer off, the snapshot
// on the board and the restart counted; a second "Berechnen !" ends the same way. A
// solvable puzzle before and after solves as always: what was found for one snapshot is
// not taken for another.
struct SicherungOhneLoesung {
  const char* name;
  const Zeile81& puzzle;
  const char* meldung;
  bool extrem;
};

void PrintTo(const SicherungOhneLoesung& fall, std::ostream* aus) { *aus << fall.name; }

class RestartOhneLoesung : public testing::TestWithParam<SicherungOhneLoesung> {};

TEST_P(RestartOhneLoesung, EndetDenLaufMitDerSicherungAufDemBrett) {
  const SicherungOhneLoesung& fall = GetParam();
  Testfenster t;
  t.an(Kontrollkaestchen::ExtremSchnell) = fall.extrem;
  const auto loese = [&t](const Zeile81& puzzle) {
    t.werk.leereZaehlerUndBrett();  // "Neu"
    t.werk.Sicherung_vorhanden = 0;
    t.setzeBrett(puzzle);
    t.meldungen.clear();
    t.werk.starteBerechnung();
    t.laufeTakte(100000);
  };
  loese(diabolischesErstes);
  ASSERT_EQ(t.meldungen, std::vector<std::string>{"Berechnung beendet!"});
  ASSERT_GT(t.werk.Versuche, 0);

  loese(fall.puzzle);
  for (const int druck : {1, 2}) {
    SCOPED_TRACE(druck == 1 ? "first press" : "second press");
    EXPECT_EQ(t.meldungen, std::vector<std::string>{fall.meldung});
    EXPECT_FALSE(t.taktgeber);
    EXPECT_EQ(t.werk.Generiermodus, 0);
    EXPECT_EQ(t.liesBrett(), fall.puzzle);
    EXPECT_EQ(t.werk.Versuche, druck);
    EXPECT_GT(t.werk.Zufallszahlen, 0);
    erwarteZaehlerImFenster(t);
    // The run closed as usual: the candidate window shows the snapshot's table.
    for (int c = 0; c < 9; ++c) {
      for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(t.kandidatenzellen[berechneZellindex(c, r)], t.werk.Kandidatentext(c, r));
      }
    }
    t.meldungen.clear();
    t.werk.starteBerechnung();  // "Berechnen !" once more
    t.laufeTakte(100000);
  }

  loese(diabolischesErstes);
  EXPECT_EQ(t.meldungen, std::vector<std::string>{"Berechnung beendet!"});
  EXPECT_TRUE(istLoesungVon(t.liesBrett(), diabolischesErstes));
}

INSTANTIATE_TEST_SUITE_P(
    Sicherung, RestartOhneLoesung,
    testing::Values(
        SicherungOhneLoesung{"OhneNeunGetaktet", ohneNeunInZeile0, "Das Sudoku hat keine Lösung.",
                             false},
        SicherungOhneLoesung{"OhneNeunExtrem", ohneNeunInZeile0, "Das Sudoku hat keine Lösung.",
                             true},
        SicherungOhneLoesung{"ZweiFuenfenGetaktet", zweiFuenfenInZeile0,
                             "Das Sudoku hat keine Lösung: Die Ziffer 5 steht mehrfach in Zeile 1.",
                             false},
        SicherungOhneLoesung{"ZweiFuenfenExtrem", zweiFuenfenInZeile0,
                             "Das Sudoku hat keine Lösung: Die Ziffer 5 steht mehrfach in Zeile 1.",
                             true}),
    [](const testing::TestParamInfo<SicherungOhneLoesung>& p) {
      return std::string(p.param.name);
    });

// A well-known puzzle with a mistyped 1 in row 0: its logic passes meet the contradiction
// before any guess. No restart is made; the window shows the message of "Lösungen zählen"
// with the timer off, and the board keeps the puzzle and the digits of the passes.
TEST(RechenwerkOhneFenster, VerschriebenesPuzzleEndetOhneNeustart) {
  const Zeile81 puzzle = kf::test::klassikerVerschrieben;
  for (const bool extrem : {false, true}) {
    SCOPED_TRACE(extrem ? "extrem schnell" : "getaktet");
    Testfenster t;
    t.an(Kontrollkaestchen::ExtremSchnell) = extrem;
    t.setzeBrett(puzzle);
    t.werk.starteBerechnung();
    t.laufeTakte();

    EXPECT_EQ(t.meldungen, std::vector<std::string>{"Das Sudoku hat keine Lösung."});
    EXPECT_FALSE(t.taktgeber);
    EXPECT_TRUE(istTeilVon(puzzle, t.liesBrett())) << t.liesBrett();
    EXPECT_EQ(t.werk.Versuche, 0);
    EXPECT_EQ(t.werk.Zufallszahlen, 0);
    EXPECT_GT(t.werk.Logikzahlen, 0);
    erwarteZaehlerImFenster(t);
  }
}

TEST(RechenwerkOhneFenster, NeuesSudokuLaesstSovieleGegebeneWieFelderSagt) {
  for (const int felder : {17, 20, 45, 81}) {
    Testfenster t;
    t.an(Kontrollkaestchen::Zufallsschritte) = false;
    t.felder = felder;
    t.werk.starteNeuesSudoku();
    t.laufeTakte();

    SCOPED_TRACE(felder);
    EXPECT_TRUE(t.an(Kontrollkaestchen::Zufallsschritte));
    EXPECT_FALSE(t.taktgeber);
    EXPECT_TRUE(t.meldungen.empty());
    EXPECT_EQ(t.werk.zaehleGefuellteZellen(), felder);
    EXPECT_EQ(t.werk.Generiermodus, 0);
    for (int c = 0; c < 9; ++c) {
      for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(t.werk.liesHerkunft(c, r),
                  t.werk.liesInhalt(c, r) == 0 ? Herkunft::Leer : Herkunft::Gegeben);
      }
    }
  }
}

// Two cells of the top row keep only 1 and 2: the pair check takes both digits from the
// row's other cells, reports where, and shows the table in the candidate window.
TEST(RechenwerkOhneFenster, PaarpruefungStreichtUndMeldetImFenster) {
  Testfenster t;
  t.werk.scannen();
  for (const int c : {0, 1}) {
    for (int d = 3; d <= 9; ++d) t.werk.setzeKandidat(c, 0, d, 0);
  }
  t.werk.Paarpruefung();

  EXPECT_TRUE(t.paarpruefungSichtbar);
  EXPECT_EQ(t.paarpruefung, "1 waagerecht 2");
  for (int c = 2; c < 9; ++c) EXPECT_EQ(t.werk.Kandidatentext(c, 0), "3456789") << c;
  EXPECT_EQ(t.werk.Kandidatentext(0, 1), "123456789");
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      EXPECT_EQ(t.kandidatenzellen[berechneZellindex(c, r)], t.werk.Kandidatentext(c, r));
    }
  }
}

}  // namespace
}  // namespace kf::test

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

// Two fives in the first row: every guess runs into a contradiction, so the solve would
// restart for ever. The restart bound ends it, as "Stopp" would, with the board back at
// its snapshot and the window offered time on the way.
TEST(RechenwerkOhneFenster, BrettOhneLoesungEndetAnDerNeustartgrenze) {
  Testfenster t;
  t.an(Kontrollkaestchen::ExtremSchnell) = true;
  Zeile81 puzzle(81, '.');
  puzzle[0] = '5';
  puzzle[8] = '5';
  t.setzeBrett(puzzle);
  t.werk.neustartgrenze = 2000;
  t.werk.starteBerechnung();

  EXPECT_TRUE(t.meldungen.empty());
  EXPECT_FALSE(t.taktgeber);
  EXPECT_GE(t.werk.Versuche, 2000);
  EXPECT_GT(t.fensterzeiten, 0);
  erwarteZaehlerImFenster(t);
}

TEST(RechenwerkOhneFenster, BrettOhneLoesungEndetWennDasProgrammSchliesst) {
  Testfenster t;
  t.an(Kontrollkaestchen::ExtremSchnell) = true;
  Zeile81 puzzle(81, '.');
  puzzle[0] = '5';
  puzzle[8] = '5';
  t.setzeBrett(puzzle);
  t.schliesst = true;
  t.werk.starteBerechnung();

  EXPECT_EQ(t.fensterzeiten, 1);
  EXPECT_TRUE(t.meldungen.empty());
}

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

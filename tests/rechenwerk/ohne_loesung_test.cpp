// A solve of a board without a solution ends with the message of "Lösungen zählen" where it
// would otherwise restart from a snapshot that is not this board's: the user's puzzle
// stays on the board, and a failure is not reported as a success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"

namespace kf {
namespace {

using test::Zeile81;

// A well-known puzzle that logic alone solves, and the same with a mistyped 1 in row 0,
// column 2 (its solution has a 4 there): no digit stands twice, but there is no solution.
const Zeile81& klassiker = kf::test::klassiker;
const Zeile81& verschrieben = kf::test::klassikerVerschrieben;
// The same puzzle with a second 5 in row 1: its logic passes meet the contradiction before
// the solve takes its snapshot.
const Zeile81 doppelteFuenf =
    "53..7...56..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

const std::string keineLoesung = "Das Sudoku hat keine Lösung.";
const std::string fuenfDoppelt =
    "Das Sudoku hat keine Lösung: Die Ziffer 5 steht mehrfach in Zeile 1.";

struct Fall {
  const char* name;
  const Zeile81& puzzle;
  const std::string& meldung;
  bool extremSchnell;
  // An earlier puzzle was solved first, so the snapshot holds its board.
  bool vorherGeloest;
};

void PrintTo(const Fall& f, std::ostream* aus) { *aus << f.name; }

class BrettOhneLoesung : public testing::TestWithParam<Fall> {};

TEST_P(BrettOhneLoesung, EndetMitDerMeldungUndBehaeltDasBrett) {
  const Fall& fall = GetParam();
  test::ProgrammMitMeldungen s;
  TForm1& f = s.f;
  if (fall.extremSchnell) f.CheckBox2.Click();
  if (fall.vorherGeloest) {
    test::eintippen(f, klassiker);
    f.Button1.Click();
    test::laufeTakte(f);
    ASSERT_EQ(s.meldungen, std::vector<std::string>{"Berechnung beendet!"});
    s.meldungen.clear();
  }
  f.Button2.Click();  // "Neu"
  test::eintippen(f, fall.puzzle);

  f.Button1.Click();
  EXPECT_LT(test::laufeTakte(f), 100);

  EXPECT_EQ(s.meldungen, std::vector<std::string>{fall.meldung});
  EXPECT_FALSE(f.Timer1.Enabled);
  EXPECT_EQ(f.rechenwerk().Generiermodus, 0);
  // The board is the puzzle with the digits its logic passes placed, and nothing else.
  const Zeile81 brett = test::liesBrett(f);
  EXPECT_TRUE(test::istTeilVon(fall.puzzle, brett)) << brett;
  int logisch = 0;
  for (int i = 0; i < 81; ++i) {
    const int c = test::berechneSpalte(i);
    const int r = test::berechneZeile(i);
    const bool gegeben = fall.puzzle[static_cast<std::size_t>(i)] != '.';
    if (gegeben) {
      EXPECT_EQ(f.rechenwerk().liesHerkunft(c, r), Herkunft::Gegeben) << "cell " << i;
    } else if (!f.liesZelle(c, r).empty()) {
      EXPECT_EQ(f.rechenwerk().liesHerkunft(c, r), Herkunft::Logik) << "cell " << i;
      ++logisch;
    }
  }
  // No restart was made and none is counted; the counters are those of the passes.
  EXPECT_EQ(f.rechenwerk().Versuche, 0);
  EXPECT_EQ(f.Panel1.Caption, "0");
  EXPECT_EQ(f.rechenwerk().Zufallszahlen, 0);
  EXPECT_EQ(f.rechenwerk().Logikzahlen, logisch);
  EXPECT_EQ(f.Panel11.Caption, std::to_string(logisch));
  EXPECT_EQ(f.Panel12.Caption, std::to_string(logisch));
  // The run closed as usual: the candidate window shows the table of the board as it stands.
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r)
      EXPECT_EQ(f.Form2.StringGrid1.Cell(c, r), f.rechenwerk().Kandidatentext(c, r));
  }

  // "kontrollieren" finds the board wrong, and a solvable puzzle still solves.
  f.Button3.Click();
  EXPECT_EQ(s.meldungen.back(), "Sudoku falsch");
  f.Button2.Click();
  test::eintippen(f, klassiker);
  s.meldungen.clear();
  f.Button1.Click();
  test::laufeTakte(f);
  EXPECT_EQ(s.meldungen, std::vector<std::string>{"Berechnung beendet!"});
  EXPECT_TRUE(test::istLoesungVon(test::liesBrett(f), klassiker));
}

INSTANTIATE_TEST_SUITE_P(
    Neustart, BrettOhneLoesung,
    testing::Values(Fall{"VerschriebenGetaktet", verschrieben, keineLoesung, false, false},
                    Fall{"VerschriebenExtrem", verschrieben, keineLoesung, true, false},
                    Fall{"VerschriebenNachAltemRaetsel", verschrieben, keineLoesung, false, true},
                    Fall{"VerschriebenExtremNachAltemRaetsel", verschrieben, keineLoesung, true,
                         true},
                    Fall{"DoppelteZifferGetaktet", doppelteFuenf, fuenfDoppelt, false, false},
                    Fall{"DoppelteZifferExtrem", doppelteFuenf, fuenfDoppelt, true, true}),
    [](const testing::TestParamInfo<Fall>& p) { return std::string(p.param.name); });

// A board without a solution on which logic gets stuck before the contradiction: the
// solve guesses, and its first restart is made as always, back to the snapshot, which is
// this board. That snapshot has no solution, so the run ends there with the message of
// "Lösungen zählen", the guesses gone and the restart counted. A second "Berechnen !"
// ends the same way; the counters go on.
class SicherungOhneLoesung : public testing::TestWithParam<bool> {};

TEST_P(SicherungOhneLoesung, EndetBeimErstenNeustart) {
  test::ProgrammMitMeldungen s;
  TForm1& f = s.f;
  if (GetParam()) f.CheckBox2.Click();
  const Zeile81& puzzle = test::ohneNeunInZeile0;
  test::eintippen(f, puzzle);
  for (const int druck : {1, 2}) {
    SCOPED_TRACE(druck == 1 ? "first press" : "second press");
    s.meldungen.clear();
    f.Button1.Click();
    EXPECT_LT(test::laufeTakte(f), 1000);
    EXPECT_EQ(s.meldungen, std::vector<std::string>{keineLoesung});
    EXPECT_FALSE(f.Timer1.Enabled);
    EXPECT_EQ(f.rechenwerk().Generiermodus, 0);
    EXPECT_EQ(test::liesBrett(f), puzzle);
    for (int i = 0; i < 81; ++i) {
      const Herkunft erwartet =
          puzzle[static_cast<std::size_t>(i)] == '.' ? Herkunft::Leer : Herkunft::Gegeben;
      EXPECT_EQ(f.rechenwerk().liesHerkunft(test::berechneSpalte(i), test::berechneZeile(i)),
                erwartet)
          << "cell " << i;
    }
    EXPECT_EQ(f.rechenwerk().Versuche, druck);
    EXPECT_EQ(f.Panel1.Caption, std::to_string(druck));
    EXPECT_GT(f.rechenwerk().Zufallszahlen, 0);
    EXPECT_EQ(f.Panel10.Caption, std::to_string(f.rechenwerk().Zufallszahlen));
    EXPECT_EQ(f.Panel12.Caption,
              std::to_string(f.rechenwerk().Zufallszahlen + f.rechenwerk().Logikzahlen));
  }
  // "Lösungen zählen" says of the board what the solve said.
  s.meldungen.clear();
  f.punkt(Brettbefehl::Zaehlen).Click();
  EXPECT_EQ(s.meldungen, std::vector<std::string>{keineLoesung});
}

INSTANTIATE_TEST_SUITE_P(Neustart, SicherungOhneLoesung, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                           return p.param ? std::string("ExtremSchnell") : std::string("Getaktet");
                         });

// "Neu" during a generation empties the board; its restarts, after a contradiction with no
// random digit left on the board, find the empty board solvable and go on as always.
TEST(Neustart, NeuWaehrendDerGenerierungLaesstSieWeiterlaufen) {
  test::ProgrammMitMeldungen s;
  TForm1& f = s.f;
  f.Button5.Click();  // "neues Sudoku"
  for (int i = 0; i < 5; ++i) f.Timer1.Tick();
  f.Button2.Click();  // "Neu"
  test::laufeTakte(f);
  EXPECT_TRUE(s.meldungen.empty());
  EXPECT_EQ(f.rechenwerk().Generiermodus, 0);
  EXPECT_EQ(test::zaehleGefuellte(f), 20);
}

}  // namespace
}  // namespace kf

// The engine does the same behind the fake window as behind the real one: for each puzzle
// the same board, the same counts and the same messages, solved at once and paced, and
// the same new puzzles in a row.
#include <gtest/gtest.h>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Testfenster.h"

namespace kf::test {
namespace {

TEST(RechenwerkHinterBeidenFenstern, LoestDieSchwerenPuzzlesGleich) {
  const auto puzzles = liesPuzzles("diabolical_top95.txt", 30);
  ASSERT_EQ(puzzles.size(), 30U);
  for (const bool extremSchnell : {true, false}) {
    ProgrammMitMeldungen s;
    Testfenster t;
    s.f.CheckBox2.SetChecked(extremSchnell);
    t.an(Kontrollkaestchen::ExtremSchnell) = extremSchnell;
    for (const Zeile81& puzzle : puzzles) {
      SCOPED_TRACE(puzzle);
      setzeBrett(s.f, puzzle);
      t.setzeBrett(puzzle);
      s.f.Button1Click();
      laufeTakte(s.f);
      t.werk.starteBerechnung();
      t.laufeTakte();
      ASSERT_EQ(t.liesBrett(), liesBrett(s.f));
      EXPECT_EQ(t.werk.Logikzahlen, s.f.rechenwerk().Logikzahlen);
      EXPECT_EQ(t.werk.Zufallszahlen, s.f.rechenwerk().Zufallszahlen);
      EXPECT_EQ(t.werk.Versuche, s.f.rechenwerk().Versuche);
      EXPECT_EQ(t.werk.Zufallssaat, s.f.rechenwerk().Zufallssaat);
      EXPECT_EQ(t.meldungen, s.meldungen);
      EXPECT_EQ(std::to_string(t.zeigt(Zaehler::Gesamt)), s.f.Panel12.Caption);
    }
  }
}

TEST(RechenwerkHinterBeidenFenstern, ErzeugtDieGleichenNeuenSudokus) {
  ProgrammMitMeldungen s;
  Testfenster t;
  for (int k = 0; k < 20; ++k) {
    s.f.Button5Click();
    laufeTakte(s.f);
    t.werk.starteNeuesSudoku();
    t.laufeTakte();
    ASSERT_EQ(t.liesBrett(), liesBrett(s.f)) << k;
    EXPECT_EQ(t.werk.Versuche, s.f.rechenwerk().Versuche);
  }
}

}  // namespace
}  // namespace kf::test

// Origins and conflicts of the board's digits, checked after every step of many random
// sessions, and the snapshot that brings back the origins with the texts.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Invarianten.h"
#include "hilfen/Puzzles.h"

namespace kf {
namespace {

using test::ProgrammMitMeldungen;

// The origins of all cells as one line (row 0 first): '.', 'G', 'L' or 'Z'.
std::string liesHerkunftszeile(const TForm1& f) {
  static constexpr char buchstabe[] = {'.', 'G', 'L', 'Z'};
  std::string zeile;
  for (int i = 0; i < 81; ++i) {
    zeile += buchstabe[static_cast<std::size_t>(
        f.rechenwerk().liesHerkunft(test::berechneSpalte(i), test::berechneZeile(i)))];
  }
  return zeile;
}

const std::array<test::Zeile81, 4> puzzles = {
    kf::test::top95Erstes,
    kf::test::klassiker,
    kf::test::zweiFuenfenInZeile0,
    "1........1.......................................................................",
};

// One random thing a user can do, drawn from `zufall`.
void tueEtwas(ProgrammMitMeldungen& s, std::mt19937& zufall) {
  TForm1& f = s.f;
  const auto bis = [&zufall](unsigned n) { return static_cast<int>(zufall() % n); };
  switch (bis(12)) {
    case 0:
    case 1:
      f.StringGrid1.SelectCell(bis(9), bis(9));
      f.StringGrid1.KeyPress(static_cast<char>("0123456789 x"[bis(12)]));
      break;
    case 2:
      f.Button1.Click();
      break;
    case 3:
      f.Button2.Click();
      break;
    case 4:
      f.Button4.Click();
      break;
    case 5:
      f.Button5.Click();
      break;
    case 6:
    case 7:
      for (int k = bis(20); k > 0; --k) f.Timer1.Tick();
      break;
    case 8:
      f.Application.Clipboard.SetAsText(puzzles[static_cast<std::size_t>(bis(4))]);
      f.brettmenue.Click(f.punkt(Brettbefehl::Einfuegen));
      break;
    case 9:
      f.brettmenue.Click(bis(2) == 0 ? f.punkt(Brettbefehl::Eindeutig)
                                     : f.punkt(Brettbefehl::Herkunft));
      break;
    case 10:
      f.CheckBox2.Click();
      break;
    default:
      test::eintippen(f, puzzles[static_cast<std::size_t>(bis(4))]);
      break;
  }
}

// After every step of 200 random sessions: a cell has an origin exactly when it holds a
// digit, and it is marked as a conflict exactly when its digit stands twice in a unit.
TEST(Herkunft, StimmtNachJedemSchrittMitBrettUndKonfliktenUeberein) {
  for (unsigned saat = 1; saat <= 200; ++saat) {
    ProgrammMitMeldungen s;
    s.f.rechenwerk().neustartgrenze = 20;
    std::mt19937 zufall(saat);
    for (int schritt = 0; schritt < 40; ++schritt) {
      tueEtwas(s, zufall);
      const std::string verletzung = pruefung::findeVerletzung(s.p);
      ASSERT_EQ(verletzung, "") << "session " << saat << ", step " << schritt;
    }
  }
}

// Whatever the solver and the user did after the snapshot, the restart brings back each
// cell's origin together with its text.
TEST(Herkunft, NeustartBringtDieHerkunftDerSicherungZurueck) {
  for (unsigned saat = 1; saat <= 50; ++saat) {
    ProgrammMitMeldungen s;
    s.f.rechenwerk().neustartgrenze = 20;  // the snapshot may hold a wrong guess: no endless solve
    std::mt19937 zufall(saat);
    test::eintippen(s.f, puzzles[saat % 2]);
    s.f.Button1.Click();
    for (int k = static_cast<int>(zufall() % 8); k > 0; --k) s.f.Timer1.Tick();
    s.f.rechenwerk().speichern();
    s.f.rechenwerk().Sicherung_vorhanden = 1;
    const test::Zeile81 brett = test::liesBrett(s.f);
    const std::string herkunft = liesHerkunftszeile(s.f);
    // Solver steps and typing; nothing that would take a new snapshot.
    for (int k = 0; k < 10; ++k) {
      if (zufall() % 2 == 0) {
        s.f.StringGrid1.SelectCell(static_cast<int>(zufall() % 9), static_cast<int>(zufall() % 9));
        s.f.StringGrid1.KeyPress(static_cast<char>('0' + zufall() % 10));
      } else {
        s.f.Timer1.Tick();
      }
    }
    s.f.rechenwerk().Zuruecksetzen();
    EXPECT_EQ(test::liesBrett(s.f), brett) << "session " << saat;
    EXPECT_EQ(liesHerkunftszeile(s.f), herkunft) << "session " << saat;
  }
}

// The last digit of the solver is framed while it stands; the colours and the frame show
// only with "Herkunft zeigen", a conflict always.
TEST(Herkunft, ZellstilFolgtHerkunftKonfliktUndSchalter) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  test::eintippen(f, puzzles[0]);
  f.Button1.Click();
  f.Timer1.Tick();
  const int c = f.rechenwerk().liesLetzteSpalte();
  const int r = f.rechenwerk().liesLetzteZeile();
  ASSERT_GE(c, 0);
  EXPECT_EQ(f.bildeZellstil(c, r), TCellStyle{});
  f.brettmenue.Click(f.punkt(Brettbefehl::Herkunft));
  const TCellStyle stil = f.bildeZellstil(c, r);
  EXPECT_TRUE(stil.Outline);
  EXPECT_NE(stil.FontColor, clNone);
  EXPECT_EQ(stil.Background, clNone);
  EXPECT_EQ(f.bildeZellstil(0, 0), TCellStyle{});  // a given: window text, no frame
  // Typing over the solver's digit makes it a given, and the frame goes.
  f.StringGrid1.SelectCell(c, r);
  char taste = f.liesZelle(c, r)[0];
  f.StringGrid1.KeyPress(taste);
  EXPECT_EQ(f.rechenwerk().liesHerkunft(c, r), Herkunft::Gegeben);
  EXPECT_EQ(f.rechenwerk().liesLetzteSpalte(), -1);
  EXPECT_FALSE(f.bildeZellstil(c, r).Outline);
  // A second 4 in row 0 marks both 4s, with or without the origins shown.
  f.StringGrid1.SelectCell(3, 0);
  taste = '4';
  f.StringGrid1.KeyPress(taste);
  f.brettmenue.Click(f.punkt(Brettbefehl::Herkunft));
  EXPECT_NE(f.bildeZellstil(3, 0).Background, clNone);
  EXPECT_NE(f.bildeZellstil(0, 0).Background, clNone);
  EXPECT_EQ(f.bildeZellstil(1, 1).Background, clNone);
}

}  // namespace
}  // namespace kf

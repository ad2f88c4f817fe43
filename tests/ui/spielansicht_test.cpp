// The play view: the panel beside the board (each digit's count still to place, the
// level and number, the buttons that follow the game), the board sized to the room with
// every cell whole, and the way back to the window as designed, to the pixel. And the
// hint's words, which stand beside the board until it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"
#include "ui/Brettbefehle.h"
#include "ui/Spieltafel.h"

namespace kf {
namespace {

using test::ProgrammMitMeldungen;

// Every control's place, size, font and whether it shows, one line each; the play view's
// panel, hidden outside it, left out.
std::vector<std::string> beschreibeFenster(const TForm1& f) {
  std::vector<std::string> v;
  for (const TControl* c : f.Controls) {
    if (f.gehoertZurSpieltafel(*c)) continue;
    std::ostringstream s;
    s << c->Name << ' ' << c->Left << ' ' << c->Top << ' ' << c->Width << ' ' << c->Height << ' '
      << c->Font.Height << ' ' << c->Visible << ' ' << c->Beiseite;
    v.push_back(s.str());
  }
  v.push_back("Zelle " + std::to_string(f.StringGrid1.DefaultColWidth));
  v.push_back("Fuss " + std::to_string(f.Fussleistenhoehe));
  return v;
}

void schalteUm(TForm1& f) { f.brettmenue.Click(f.punkt(Brettbefehl::Spielansicht)); }

TEST(Spieltafel, ZaehltDieRestlichenZiffernUndFolgtJederZelle) {
  Brettmodell brett;
  Spieltafel t;
  t.zaehle(brett);
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(t.liesRest(d), 9) << d;
  EXPECT_EQ(t.bildeResttext(4, deutsch()), "4: noch 9");

  const std::string zeile = test::klassiker;
  ProgrammMitMeldungen s;
  test::eintippen(s.f, zeile);
  t.zaehle(s.f.brett());
  std::array<int, 10> erwartet{};
  for (const char z : zeile) {
    if (z >= '1' && z <= '9') ++erwartet[static_cast<std::size_t>(z - '0')];
  }
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(t.liesRest(d), 9 - erwartet[d]) << d;
  // The window's own counts, which follow the board write by write, agree.
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(s.f.liesSpieltafel().liesRest(d), t.liesRest(d)) << d;

  // One digit over another, a digit erased, a digit a tenth time.
  const auto geaendert = t.vermerke(0, 7);
  EXPECT_EQ(geaendert, (std::array<int, 2>{5, 7}));
  EXPECT_EQ(t.vermerke(0, 7), (std::array<int, 2>{0, 0}));
  EXPECT_EQ(t.vermerke(0, 0), (std::array<int, 2>{7, 0}));
  t.zaehle(brett);
  for (std::size_t z = 0; z < 10; ++z) t.vermerke(z, 9);
  EXPECT_EQ(t.liesRest(9), -1);
  EXPECT_EQ(t.bildeResttext(9, deutsch()), "9: 1 zu viel");
  Brettmodell voll;
  for (std::size_t z = 0; z < 81; ++z) voll.schreibeZiffer(z, static_cast<int>(z % 9) + 1);
  t.zaehle(voll);
  EXPECT_EQ(t.bildeResttext(1, deutsch()), "1: fertig");
}

TEST(Spieltafel, StufentextNenntWasBekanntIst) {
  EXPECT_EQ(Spieltafel::bildeStufentext(Stufe::Mittel, 20, true, deutsch()),
            "mittel · Rätsel Nr. 20");
  EXPECT_EQ(Spieltafel::bildeStufentext(std::nullopt, 20, true, deutsch()), "Rätsel Nr. 20");
  EXPECT_EQ(Spieltafel::bildeStufentext(Stufe::Leicht, std::nullopt, true, deutsch()), "leicht");
  EXPECT_EQ(Spieltafel::bildeStufentext(std::nullopt, std::nullopt, true, deutsch()),
            "Eigenes Rätsel");
  EXPECT_EQ(Spieltafel::bildeStufentext(Stufe::Leicht, 3, false, deutsch()), "Freies Brett");
}

// Switched on, the solver's controls step aside and the panel shows; switched off at any
// size, every control is where the window at that size puts it without the play view.
TEST(Spielansicht, HinUndZurueckLaesstDasFensterWieEntworfen) {
  struct Groesse {
    int w, h;
  };
  for (const Groesse g : {Groesse{662, 551}, Groesse{1200, 551}, Groesse{662, 900},
                          Groesse{1936, 1119}, Groesse{641, 521}}) {
    SCOPED_TRACE(std::to_string(g.w) + "x" + std::to_string(g.h));
    ProgrammMitMeldungen s;
    TForm1& f = s.f;
    f.SetSize(g.w, g.h);
    const auto vorher = beschreibeFenster(f);
    schalteUm(f);
    ASSERT_TRUE(f.istSpielansicht());
    // The board with its lines, the time and the hint's words show in both views.
    const TControl* const bleiben[] = {&f.StringGrid1, &f.Panel2,   &f.Panel3,    &f.Panel4,
                                       &f.Panel5,      &f.Panel6,   &f.Panel7,    &f.Panel8,
                                       &f.Panel9,      &f.Tipptext, &f.Uhranzeige};
    EXPECT_TRUE(f.punkt(Brettbefehl::Spielansicht).Checked);
    for (const TControl* c : f.Controls) {
      const bool brett = std::find(std::begin(bleiben), std::end(bleiben), c) != std::end(bleiben);
      if (f.gehoertZurSpieltafel(*c)) {
        EXPECT_FALSE(c->Beiseite) << c->Name;
      } else if (!brett) {
        EXPECT_TRUE(c->Beiseite) << c->Name;
      }
    }
    EXPECT_EQ(f.Fussleistenhoehe, 0);
    // The board and the panel lie inside the client area, side by side.
    const TStringGrid& b = f.StringGrid1;
    EXPECT_EQ(b.Width, b.Height);
    EXPECT_LE(f.Panel6.Left + f.Panel6.Width, f.Restziffern[0].Left);
    EXPECT_LE(f.Panel7.Top + f.Panel7.Height, f.ClientHeight());
    EXPECT_LE(f.Restziffern[2].Left + f.Restziffern[2].Width, f.ClientWidth());
    EXPECT_LE(f.Tipptext.Top + f.Tipptext.Height, f.ClientHeight());
    EXPECT_GE(f.Tipptext.Left, f.Panel6.Left + f.Panel6.Width);
    // Nine whole cells and their lines fill the grid inside its frame of two pixels.
    EXPECT_EQ(9 * (b.DefaultColWidth + b.GridLineWidth) + 4, b.Width);
    // The board takes the room: the side it has is the room's, rounded down to whole cells.
    const int raum = std::min(f.ClientWidth() - 24 - 4 - 32 - 224, f.ClientHeight() - 80 - 4 - 8);
    EXPECT_GT(b.Width + 9, raum);
    EXPECT_LE(b.Width, raum);

    // The size changes in the play view, and back.
    f.SetSize(g.w + 37, g.h + 11);
    f.SetSize(g.w, g.h);
    schalteUm(f);
    EXPECT_FALSE(f.istSpielansicht());
    EXPECT_EQ(beschreibeFenster(f), vorher);
  }
}

TEST(Spielansicht, TafelFolgtDemSpiel) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  schalteUm(f);
  EXPECT_EQ(f.Spielstufe.Caption, "Freies Brett");
  EXPECT_FALSE(f.Rueckgaengigknopf.Enabled);
  EXPECT_FALSE(f.Pausenknopf.Enabled);
  f.brettmenue.Click(f.punkt(Brettbefehl::Eindeutig));
  EXPECT_EQ(f.Spielstufe.Caption, "Rätsel Nr. 20");
  EXPECT_TRUE(f.Pausenknopf.Enabled);
  std::array<int, 10> anzahl{};
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) ++anzahl[static_cast<std::size_t>(f.rechenwerk().liesInhalt(c, r))];
  }
  for (int d = 1; d <= 9; ++d) {
    EXPECT_EQ(
        f.Restziffern[static_cast<std::size_t>(d - 1)].Caption,
        std::to_string(d) + ": noch " + std::to_string(9 - anzahl[static_cast<std::size_t>(d)]));
  }
  // A digit typed: its count goes down at once, undo and redo follow.
  int c = 0;
  int r = 0;
  while (f.rechenwerk().liesInhalt(c, r) != 0) {
    if (++c == 9) {
      c = 0;
      ++r;
    }
  }
  f.StringGrid1.SelectCell(c, r);
  f.StringGrid1.KeyPress('3');
  EXPECT_EQ(f.Restziffern[2].Caption, "3: noch " + std::to_string(9 - anzahl[3] - 1));
  EXPECT_TRUE(f.Rueckgaengigknopf.Enabled);
  f.Rueckgaengigknopf.Click();
  EXPECT_EQ(f.Restziffern[2].Caption, "3: noch " + std::to_string(9 - anzahl[3]));
  EXPECT_TRUE(f.Wiederholenknopf.Enabled);
  f.Wiederholenknopf.Click();
  EXPECT_EQ(f.rechenwerk().liesInhalt(c, r), 3);
  // Notes on and off from the panel and from the menu; Pause and back.
  f.Notizenkasten.Click();
  EXPECT_TRUE(f.punkt(Brettbefehl::Notizen).Checked);
  f.brettmenue.Click(f.punkt(Brettbefehl::Notizen));
  EXPECT_FALSE(f.Notizenkasten.Checked());
  f.Pausenknopf.Click();
  EXPECT_TRUE(f.punkt(Brettbefehl::Pause).Checked);
  EXPECT_EQ(f.Pausenknopf.Caption, "Weiter");
  f.Pausenknopf.Click();
  EXPECT_EQ(f.Pausenknopf.Caption, "Pause");
  // "Tipp" from the panel writes beside the board; the way back is one click.
  f.Tippknopf.Click();
  EXPECT_TRUE(s.meldungen.empty());
  EXPECT_EQ(f.Tipptext.Caption.rfind("Tipp: ", 0), 0U) << f.Tipptext.Caption;
  f.Ansichtsknopf.Click();
  EXPECT_FALSE(f.istSpielansicht());
  EXPECT_FALSE(f.punkt(Brettbefehl::Spielansicht).Checked);
  EXPECT_FALSE(f.Tipptext.Caption.empty());
}

// The hint's words stay in the window, in both views, until a cell's content changes; a
// step of the path chosen afterwards takes their place on the board.
TEST(Tipptext, BleibtBisSichDasBrettAendert) {
  for (const bool spielansicht : {false, true}) {
    SCOPED_TRACE(spielansicht ? "Spielansicht" : "Fenster");
    ProgrammMitMeldungen s;
    TForm1& f = s.f;
    if (spielansicht) schalteUm(f);
    test::eintippen(f, test::klassiker);
    f.brettmenue.Click(f.punkt(Brettbefehl::Tipp));
    ASSERT_EQ(s.tipps.size(), 1U);
    EXPECT_TRUE(s.meldungen.empty());
    EXPECT_EQ(f.Tipptext.Caption, s.tipps[0]);
    EXPECT_TRUE(f.Tipptext.istSichtbar());
    // Selecting cells, ticks of the clock, the same digit written again: the words stay.
    f.StringGrid1.SelectCell(4, 4);
    f.aktualisiereSpielanzeige();
    f.setzeZelle(0, 0, "5");
    EXPECT_EQ(f.Tipptext.Caption, s.tipps[0]);
    f.StringGrid1.SelectCell(2, 0);
    f.StringGrid1.KeyPress('4');
    EXPECT_EQ(f.Tipptext.Caption, "");
    // Undo brings the board back, not the words.
    f.macheRueckgaengig();
    EXPECT_EQ(f.Tipptext.Caption, "");
  }
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// The path window opens to the right of the main window; closed by its button or by its
// frame, it takes the chosen step's marks and preview along.
TEST(Wegfenster, OeffnetDanebenUndRaeumtBeimSchliessenAuf) {
  for (const bool perKnopf : {true, false}) {
    SCOPED_TRACE(perKnopf ? "Knopf" : "Rahmen");
    test::ProgrammMitMeldungen s;
    TForm1& f = s.f;
    test::eintippen(f, test::klassiker);
    f.brettmenue.Click(f.punkt(Brettbefehl::Loesungsweg));
    ASSERT_TRUE(f.wegfenster.Visible());
    EXPECT_GE(f.wegfenster.Left, f.Left + f.Width());
    EXPECT_EQ(f.wegfenster.Top, f.Top);
    f.wegfenster.Wegliste.SelectItem(3);
    ASSERT_TRUE(f.sitzung().liesMarkierung().vorschau.has_value());
    if (perKnopf) {
      f.wegfenster.KnopfSchliessen.Click();
    } else {
      f.wegfenster.OnClose();
      f.wegfenster.Hide();
    }
    EXPECT_FALSE(f.wegfenster.Visible());
    EXPECT_FALSE(f.sitzung().liesMarkierung().vorschau.has_value());
    EXPECT_TRUE(f.sitzung().liesMarkierung().ziele.istLeer());
    for (int c = 0; c < 9; ++c) {
      for (int r = 0; r < 9; ++r) EXPECT_TRUE(f.bildeZellstil(c, r).Preview.empty());
    }
  }
}

}  // namespace
}  // namespace kf

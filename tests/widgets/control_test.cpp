// Run control, the numeric option fields and "neues Sudoku", driven through the controls
// of a fresh program as the user would drive them.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "hilfen/Fensterhilfen.h"

using namespace kf;

namespace {

// A puzzle that needs several random steps and a few restarts: a paced solve takes a
// handful of ticks, each run ending with its random step.
constexpr const char* mitZufall =
    "....5.......2.6....64...39..45...81.....2.......1.7....53...98..9.8.4.6.1...3...4";
// A puzzle whose first run ends with one random step and whose second run completes it.
constexpr const char* zweiLaeufe =
    ".8.2..4..57....1....23.....82..9...5...715...7...2..41.....67....3....18..7..9.5.";

using test::ProgrammMitMeldungen;
using test::Zeile81;

// The candidate table, entry row * 9 + column.
std::array<Ziffernmenge, 81> liesTabelle(const TForm1& f) {
  std::array<Ziffernmenge, 81> t{};
  for (int i = 0; i < 81; ++i) {
    t[static_cast<std::size_t>(i)] =
        f.rechenwerk().liesKandidaten(test::berechneSpalte(i), test::berechneZeile(i));
  }
  return t;
}

// Everything run control may touch, for "nothing else changed" comparisons.
struct Momentaufnahme {
  Zeile81 brett;
  std::array<std::string, 81> sicherung;
  std::array<Ziffernmenge, 81> tabelle;
  std::array<std::int32_t, 6> zahlen;
  std::array<std::string, 4> panels;
  bool timer;
  std::uint32_t saat;
  bool operator==(const Momentaufnahme&) const = default;
};

Momentaufnahme nimmAuf(const ProgrammMitMeldungen& l) {
  const TForm1& f = l.f;
  return {test::liesBrett(f),
          f.rechenwerk().Sicherung,
          liesTabelle(f),
          {f.rechenwerk().Versuche, f.rechenwerk().Zufallszahlen, f.rechenwerk().Logikzahlen,
           f.rechenwerk().Kandidatenzahl, f.rechenwerk().Sicherung_vorhanden,
           f.rechenwerk().Generiermodus},
          {f.Panel1.Caption, f.Panel10.Caption, f.Panel11.Caption, f.Panel12.Caption},
          f.Timer1.Enabled,
          f.rechenwerk().Zufallssaat};
}

// ====================================================================================
// Numeric option fields
// ====================================================================================

struct Feldfall {
  const char* text;
  bool angenommen;  // stays as typed; otherwise the field's default comes back
};

void PrintTo(const Feldfall& f, std::ostream* os) { *os << '"' << f.text << '"'; }

class Optionsfeld : public testing::TestWithParam<Feldfall> {};

// Each field first holds a valid non-default value, so that falling back is visible, also
// in the timer's interval.
TEST_P(Optionsfeld, AlleDreiFelder) {
  const Feldfall& fall = GetParam();
  struct Feld {
    TEdit TForm1::*edit;
    const char* standard;
  };
  for (const Feld& feld :
       {Feld{&TForm1::Edit1, "1"}, Feld{&TForm1::Edit2, "1"}, Feld{&TForm1::Edit3, "20"}}) {
    ProgrammMitMeldungen l;
    TEdit& e = l.f.*feld.edit;
    e.SetText("5");
    ASSERT_EQ(e.Text(), "5");
    e.SetText(fall.text);
    const std::string erwartet = fall.angenommen ? fall.text : feld.standard;
    EXPECT_EQ(e.Text(), erwartet) << e.Name << " <- \"" << fall.text << "\"";
    const auto intervall = feld.edit == &TForm1::Edit2 ? std::stoul(erwartet) : 1UL;
    EXPECT_EQ(l.f.Timer1.Interval(), intervall) << e.Name << " <- \"" << fall.text << "\"";
    // The value the readers of the field get.
    EXPECT_EQ(TForm1::liesZahl(e, -1), std::stol(erwartet)) << e.Name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texte, Optionsfeld,
    testing::Values(Feldfall{"", false}, Feldfall{"-3", false}, Feldfall{"+3", false},
                    Feldfall{"3.0", false}, Feldfall{"1e3", false}, Feldfall{"3a", false},
                    Feldfall{"a3", false}, Feldfall{" 3", false}, Feldfall{"3 ", false},
                    Feldfall{"0", false}, Feldfall{"000", false}, Feldfall{"007", true},
                    Feldfall{"3", true}, Feldfall{"2147483647", true},
                    // Beyond the 32-bit range: no reader could use the value, so the
                    // field falls back to its default.
                    Feldfall{"2147483648", false}, Feldfall{"99999999999", false}));

// The handler runs again, nested, when it puts its default back; setting the text the
// field already holds runs nothing.
TEST(Optionsfeld, VerschachtelteAenderung) {
  struct Fall {
    const char* text;
    std::vector<std::string> gesehen;  // the field's text at the start of each run
  };
  const Fall faelle[] = {
      {"", {"", "1"}},      // empty: the default is set, checked nested, then checked again
      {"a3", {"a3", "1"}},  // a failed character test
      {"0", {"0", "1"}},    // a value of 0
      {"7", {"7"}},         // accepted: one run
      {"5", {}},            // the text it already has: no change, no run
  };
  for (const Fall& f : faelle) {
    ProgrammMitMeldungen l;
    l.f.Edit2.SetText("5");
    std::vector<std::string> gesehen;
    std::vector<unsigned> intervalle;
    const auto handler = l.f.Edit2.OnChange;
    l.f.Edit2.OnChange = [&] {
      gesehen.push_back(l.f.Edit2.Text());
      handler();
      intervalle.push_back(l.f.Timer1.Interval());
    };
    l.f.Edit2.SetText(f.text);
    EXPECT_EQ(gesehen, f.gesehen) << "\"" << f.text << "\"";
    if (f.gesehen.size() == 2) {
      // The nested run sets the interval to the default before the outer run ends.
      EXPECT_EQ(intervalle, (std::vector<unsigned>{1, 1})) << "\"" << f.text << "\"";
    }
  }
}

// Typing 2 and then 0 over the selected text: each passing text counts.
TEST(Optionsfeld, JederZwischenstandZaehlt) {
  ProgrammMitMeldungen l;
  std::vector<unsigned> intervalle;
  const auto handler = l.f.Edit2.OnChange;
  l.f.Edit2.OnChange = [&] {
    handler();
    intervalle.push_back(l.f.Timer1.Interval());
  };
  l.f.Edit2.SetText("2");
  l.f.Edit2.SetText("20");
  EXPECT_EQ(intervalle, (std::vector<unsigned>{2, 20}));
}

// ====================================================================================
// Run control
// ====================================================================================

TEST(Laufsteuerung, BerechnenStartetNurDenTimer) {
  ProgrammMitMeldungen l;
  test::eintippen(l.f, mitZufall);
  const Zeile81 vorher = test::liesBrett(l.f);
  l.f.Button1.Click();
  EXPECT_TRUE(l.f.Timer1.Enabled);
  EXPECT_EQ(l.f.rechenwerk().Logikzahlen, 0);
  EXPECT_EQ(l.f.rechenwerk().Zufallszahlen, 0);
  EXPECT_EQ(test::liesBrett(l.f), vorher);
  EXPECT_TRUE(l.meldungen.empty());
}

// Edit1 = 5 and the second run fills the board: that run switches the timer off, so the
// third to fifth repetitions make no run (each would show the message again).
TEST(Laufsteuerung, VolleTafelBeendetDieWiederholungenEinesTicks) {
  ProgrammMitMeldungen l;
  test::eintippen(l.f, zweiLaeufe);
  l.f.Edit1.SetText("5");
  l.f.Button1.Click();
  ASSERT_TRUE(l.f.Timer1.Tick());
  EXPECT_EQ(l.meldungen, std::vector<std::string>{"Berechnung beendet!"});
  EXPECT_FALSE(l.f.Timer1.Enabled);
  EXPECT_TRUE(test::istGueltigeLoesung(test::liesBrett(l.f)));
  EXPECT_EQ(l.f.rechenwerk().Zufallszahlen, 1);  // one random step: the first run ended with it
  EXPECT_FALSE(l.f.Timer1.Tick());               // the timer is off: no further tick is delivered
  EXPECT_EQ(l.meldungen.size(), 1U);
}

// With Edit1 = 1 the same puzzle needs two ticks: one run per tick.
TEST(Laufsteuerung, EinLaufProTick) {
  ProgrammMitMeldungen l;
  test::eintippen(l.f, zweiLaeufe);
  l.f.Button1.Click();
  l.f.Timer1.Tick();
  EXPECT_TRUE(l.meldungen.empty());
  EXPECT_EQ(l.f.rechenwerk().Zufallszahlen, 1);
  EXPECT_LT(test::zaehleGefuellte(l.f), 81);
  l.f.Timer1.Tick();
  EXPECT_EQ(l.meldungen, std::vector<std::string>{"Berechnung beendet!"});
}

// Single steps: each click gives exactly one run on the next tick, whatever Edit1 says;
// then the timer is off. The snapshot of the first step stays in force.
TEST(Laufsteuerung, EinzelneSchritte) {
  ProgrammMitMeldungen l;
  test::eintippen(l.f, mitZufall);
  l.f.Edit1.SetText("5");
  l.f.CheckBox4.Click();
  std::int32_t zufall = 0;
  std::array<std::string, 81> ersteSicherung{};
  for (int schritt = 0; schritt < 3; ++schritt) {
    l.f.Button1.Click();
    ASSERT_TRUE(l.f.Timer1.Enabled);
    ASSERT_TRUE(l.f.Timer1.Tick());
    EXPECT_FALSE(l.f.Timer1.Enabled);
    // Every run of this puzzle in these steps ends with one random step.
    EXPECT_EQ(l.f.rechenwerk().Zufallszahlen, ++zufall) << "step " << schritt;
    EXPECT_EQ(l.f.rechenwerk().Sicherung_vorhanden, 1);
    if (schritt == 0) ersteSicherung = l.f.rechenwerk().Sicherung;
    EXPECT_EQ(l.f.rechenwerk().Sicherung, ersteSicherung) << "step " << schritt;
    // No click, no run.
    EXPECT_FALSE(l.f.Timer1.Tick());
    EXPECT_EQ(l.f.rechenwerk().Zufallszahlen, zufall);
  }
}

TEST(Laufsteuerung, StoppImLeerlaufAendertNichts) {
  ProgrammMitMeldungen l;
  test::eintippen(l.f, mitZufall);
  l.f.Button1.Click();
  l.f.Timer1.Tick();
  l.f.Button4.Click();  // now idle, in the middle of a solve
  const Momentaufnahme vorher = nimmAuf(l);
  l.f.Button4.Click();
  EXPECT_EQ(nimmAuf(l), vorher);
  EXPECT_TRUE(l.meldungen.empty());
}

TEST(Laufsteuerung, StoppHaeltNurDenTimerAn) {
  ProgrammMitMeldungen l;
  test::eintippen(l.f, mitZufall);
  l.f.Button1.Click();
  l.f.Timer1.Tick();
  Momentaufnahme vorher = nimmAuf(l);
  l.f.Button4.Click();
  vorher.timer = false;
  EXPECT_EQ(nimmAuf(l), vorher);
}

// "Stopp", then "Berechnen !": the solve goes on from the board as it stands, with a
// fresh snapshot of it (the random digit of the earlier run included), the counters
// going on from their values.
TEST(Laufsteuerung, StoppDannBerechnenMitFrischerSicherung) {
  ProgrammMitMeldungen l;
  test::eintippen(l.f, mitZufall);
  l.f.Button1.Click();
  l.f.Timer1.Tick();
  l.f.Button4.Click();
  ASSERT_FALSE(l.f.Timer1.Enabled);
  const Zeile81 angehalten = test::liesBrett(l.f);
  const auto alteSicherung = l.f.rechenwerk().Sicherung;
  const std::int32_t logik = l.f.rechenwerk().Logikzahlen;
  ASSERT_EQ(l.f.rechenwerk().Zufallszahlen, 1);

  l.f.Button1.Click();
  EXPECT_EQ(l.f.rechenwerk().Sicherung_vorhanden, 0);
  EXPECT_TRUE(l.f.Timer1.Enabled);
  l.f.Timer1.Tick();
  EXPECT_EQ(l.f.rechenwerk().Sicherung_vorhanden, 1);
  EXPECT_NE(l.f.rechenwerk().Sicherung, alteSicherung);
  EXPECT_TRUE(test::istTeilVon(angehalten, test::wandleInZeile(l.f.rechenwerk().Sicherung)));
  EXPECT_EQ(l.f.rechenwerk().Versuche, 0);
  EXPECT_GT(l.f.rechenwerk().Logikzahlen, logik);
  EXPECT_EQ(l.f.rechenwerk().Zufallszahlen, 2);

  // A later restart goes back to this snapshot, not to the puzzle as typed: here the
  // guess it holds is wrong, so the snapshot has no solution, and the first restart ends
  // the solve with the message of "Lösungen zählen" and that snapshot on the board.
  const auto neueSicherung = l.f.rechenwerk().Sicherung;
  test::laufeTakte(l.f, 20);
  EXPECT_EQ(l.f.rechenwerk().Versuche, 1);
  EXPECT_EQ(l.f.rechenwerk().Sicherung, neueSicherung);
  EXPECT_EQ(test::liesBrett(l.f), test::wandleInZeile(neueSicherung));
  EXPECT_FALSE(l.f.Timer1.Enabled);
  EXPECT_EQ(l.meldungen, std::vector<std::string>{"Das Sudoku hat keine Lösung."});
}

// Resumed on a board whose last guess was wrong, the first pass meets a contradiction
// before anything is saved: the restart puts back what the snapshot still holds, the
// earlier solve's board, and that becomes the snapshot of the resumed solve.
TEST(Laufsteuerung, WiderspruchVorDerNeuenSicherungGehtZurAltenZurueck) {
  ProgrammMitMeldungen l;
  test::eintippen(l.f, mitZufall);
  l.f.Button1.Click();
  l.f.Timer1.Tick();
  l.f.Timer1.Tick();
  l.f.Button4.Click();
  const auto alteSicherung = l.f.rechenwerk().Sicherung;
  const std::int32_t versuche = l.f.rechenwerk().Versuche;
  l.f.Button1.Click();
  l.f.Timer1.Tick();
  EXPECT_EQ(l.f.rechenwerk().Versuche, versuche + 1);
  EXPECT_EQ(l.f.rechenwerk().Sicherung_vorhanden, 1);
  EXPECT_EQ(l.f.rechenwerk().Sicherung, alteSicherung);
  EXPECT_TRUE(test::istTeilVon(test::wandleInZeile(alteSicherung), test::liesBrett(l.f)));
}

// A click of "einzelne Schritte", in either direction, clears the snapshot flag and
// changes nothing else.
TEST(Laufsteuerung, EinzelneSchritteUmschaltenLoeschtNurDasSicherungsflag) {
  ProgrammMitMeldungen l;
  test::eintippen(l.f, mitZufall);
  l.f.Button1.Click();
  l.f.Timer1.Tick();
  for (int klick = 0; klick < 2; ++klick) {
    l.f.rechenwerk().Sicherung_vorhanden = 1;
    Momentaufnahme erwartet = nimmAuf(l);
    erwartet.zahlen[4] = 0;
    l.f.CheckBox4.Click();
    EXPECT_EQ(nimmAuf(l), erwartet) << "click " << klick;
  }
  // Set by the program the same holds, but only when the state changes.
  l.f.rechenwerk().Sicherung_vorhanden = 1;
  l.f.CheckBox4.SetChecked(false);
  EXPECT_EQ(l.f.rechenwerk().Sicherung_vorhanden, 1);
  l.f.CheckBox4.SetChecked(true);
  EXPECT_EQ(l.f.rechenwerk().Sicherung_vorhanden, 0);
}

// "extrem schnell" and "einzelne Schritte": the click solves at once and keeps the
// snapshot of the earlier step, so every restart goes back to it.
TEST(Laufsteuerung, ExtremSchnellMitEinzelnenSchrittenBehaeltDieSicherung) {
  ProgrammMitMeldungen l;
  test::eintippen(l.f, mitZufall);
  l.f.CheckBox4.Click();
  l.f.Button1.Click();
  l.f.Timer1.Tick();
  ASSERT_EQ(l.f.rechenwerk().Sicherung_vorhanden, 1);
  const auto sicherung = l.f.rechenwerk().Sicherung;
  l.f.CheckBox2.Click();
  l.f.Button1.Click();
  EXPECT_EQ(l.meldungen, std::vector<std::string>{"Berechnung beendet!"});
  EXPECT_FALSE(l.f.Timer1.Enabled);
  EXPECT_TRUE(test::istGueltigeLoesung(test::liesBrett(l.f)));
  EXPECT_EQ(l.f.rechenwerk().Sicherung, sicherung);
  EXPECT_EQ(l.f.rechenwerk().Sicherung_vorhanden, 1);
}

// ====================================================================================
// New puzzle
// ====================================================================================

// The full board a generation reaches before cells are cleared. Edit3 is read only once
// the board is full, so Edit3 = 81 shows the very board a default generation cuts down.
Zeile81 liesVolleGenerierung() {
  ProgrammMitMeldungen l;
  l.f.Edit3.SetText("81");
  l.f.Button5.Click();
  test::laufeTakte(l.f);
  return test::liesBrett(l.f);
}

TEST(NeuesSudoku, StandardLaesstZwanzigPassendeFelder) {
  const Zeile81 voll = liesVolleGenerierung();
  ASSERT_TRUE(test::istGueltigeLoesung(voll));

  ProgrammMitMeldungen a;
  a.f.Button5.Click();
  // The first run is part of the click: the first random step of the program.
  EXPECT_EQ(test::zaehleGefuellte(a.f), 1);
  EXPECT_EQ(a.f.liesZelle(2, 5), "3");
  EXPECT_EQ(a.f.rechenwerk().Generiermodus, 1);
  EXPECT_TRUE(a.f.Timer1.Enabled);
  test::laufeTakte(a.f);
  EXPECT_EQ(test::zaehleGefuellte(a.f), 20);
  EXPECT_TRUE(test::istTeilVon(test::liesBrett(a.f), voll));
  EXPECT_EQ(a.f.rechenwerk().Generiermodus, 0);
  EXPECT_FALSE(a.f.Timer1.Enabled);
  EXPECT_TRUE(a.meldungen.empty());
  // The counters show the generation's figures: every cell of the full board counted.
  EXPECT_EQ(a.f.rechenwerk().Zufallszahlen + a.f.rechenwerk().Logikzahlen, 81);

  // A second fresh program gives the very same puzzle.
  ProgrammMitMeldungen b;
  b.f.Button5.Click();
  test::laufeTakte(b.f);
  EXPECT_EQ(test::liesBrett(b.f), test::liesBrett(a.f));
}

TEST(NeuesSudoku, Felderzahl) {
  const Zeile81 voll = liesVolleGenerierung();
  struct Fall {
    const char* edit3;
    int gefuellt;
  };
  for (const Fall& f : {Fall{"80", 80}, Fall{"1", 1}, Fall{"81", 81}, Fall{"200", 81}}) {
    ProgrammMitMeldungen l;
    l.f.Edit3.SetText(f.edit3);
    l.f.Button5.Click();
    test::laufeTakte(l.f);
    EXPECT_EQ(test::zaehleGefuellte(l.f), f.gefuellt) << "Edit3 " << f.edit3;
    EXPECT_TRUE(test::istTeilVon(test::liesBrett(l.f), voll)) << "Edit3 " << f.edit3;
    EXPECT_TRUE(l.meldungen.empty()) << "Edit3 " << f.edit3;
    EXPECT_EQ(l.f.rechenwerk().Generiermodus, 0);
  }
}

// A second click during a generation starts afresh: counters from 0, the partial board
// gone, the snapshot of the empty board taken anew.
TEST(NeuesSudoku, ZweimalHintereinander) {
  ProgrammMitMeldungen l;
  l.f.Button5.Click();
  l.f.Timer1.Tick();
  l.f.Timer1.Tick();
  ASSERT_GT(test::zaehleGefuellte(l.f), 2);
  l.f.Button5.Click();
  EXPECT_EQ(test::zaehleGefuellte(l.f), 1);
  EXPECT_EQ(l.f.rechenwerk().Zufallszahlen, 1);
  EXPECT_EQ(l.f.rechenwerk().Logikzahlen, 0);
  EXPECT_EQ(l.f.rechenwerk().Versuche, 0);
  EXPECT_EQ(l.f.Panel12.Caption, "1");
  for (const auto& z : l.f.rechenwerk().Sicherung) EXPECT_EQ(z, "");
  EXPECT_EQ(l.f.rechenwerk().Generiermodus, 1);
  test::laufeTakte(l.f);
  EXPECT_EQ(test::zaehleGefuellte(l.f), 20);
  EXPECT_TRUE(l.meldungen.empty());
}

// With "extrem schnell" the run inside the click fills the board: the message is shown
// while the full solution stands, the timer is off meanwhile, and the first tick cuts it
// down.
TEST(NeuesSudoku, ExtremSchnellZeigtDieLoesungVorDemErstenTick) {
  ProgrammMitMeldungen l;
  int gefuelltBeiMeldung = -1;
  bool timerBeiMeldung = true;
  int generiermodusBeiMeldung = -1;
  l.p.Application.OnMessage = [&](const std::string& m) {
    l.meldungen.push_back(m);
    gefuelltBeiMeldung = test::zaehleGefuellte(l.f);
    timerBeiMeldung = l.f.Timer1.Enabled;
    generiermodusBeiMeldung = l.f.rechenwerk().Generiermodus;
  };
  l.f.CheckBox2.Click();
  l.f.Button5.Click();
  EXPECT_EQ(l.meldungen, std::vector<std::string>{"Berechnung beendet!"});
  EXPECT_EQ(gefuelltBeiMeldung, 81);
  EXPECT_FALSE(timerBeiMeldung);
  EXPECT_EQ(generiermodusBeiMeldung, 0);
  const Zeile81 loesung = test::liesBrett(l.f);
  EXPECT_TRUE(test::istGueltigeLoesung(loesung));
  EXPECT_TRUE(l.f.Timer1.Enabled);
  EXPECT_EQ(l.f.rechenwerk().Generiermodus, 1);

  ASSERT_TRUE(l.f.Timer1.Tick());
  EXPECT_EQ(test::zaehleGefuellte(l.f), 20);
  EXPECT_TRUE(test::istTeilVon(test::liesBrett(l.f), loesung));
  EXPECT_EQ(l.f.rechenwerk().Generiermodus, 0);
  EXPECT_FALSE(l.f.Timer1.Enabled);
  EXPECT_EQ(l.meldungen.size(), 1U);
}

// "Stopp" before that first tick leaves the solution standing and ends the generation.
TEST(NeuesSudoku, ExtremSchnellUndStoppVorDemErstenTick) {
  ProgrammMitMeldungen l;
  l.f.CheckBox2.Click();
  l.f.Button5.Click();
  l.f.Button4.Click();
  EXPECT_FALSE(l.f.Timer1.Tick());
  EXPECT_EQ(test::zaehleGefuellte(l.f), 81);
  EXPECT_EQ(l.f.rechenwerk().Generiermodus, 0);
}

// "Neu" does not end a generation: the running timer fills the emptied board and the run
// that finds it full cuts it down without a message.
TEST(NeuesSudoku, NeuBeendetDieGenerierungNicht) {
  ProgrammMitMeldungen l;
  l.f.Button5.Click();
  l.f.Timer1.Tick();
  l.f.Button2.Click();
  EXPECT_EQ(test::zaehleGefuellte(l.f), 0);
  EXPECT_EQ(l.f.rechenwerk().Generiermodus, 1);
  EXPECT_TRUE(l.f.Timer1.Enabled);
  EXPECT_EQ(l.f.Panel12.Caption, "0");
  test::laufeTakte(l.f);
  EXPECT_EQ(test::zaehleGefuellte(l.f), 20);
  EXPECT_EQ(l.f.rechenwerk().Generiermodus, 0);
  EXPECT_TRUE(l.meldungen.empty());
}

// "Stopp" ends a generation: "Berechnen !" afterwards solves the board to the end like any
// solve, with its message, and cuts nothing down.
TEST(NeuesSudoku, StoppBeendetDieGenerierung) {
  ProgrammMitMeldungen l;
  l.f.Button5.Click();
  l.f.Timer1.Tick();
  l.f.Button4.Click();
  EXPECT_EQ(l.f.rechenwerk().Generiermodus, 0);
  l.f.Button1.Click();
  test::laufeTakte(l.f);
  EXPECT_EQ(test::zaehleGefuellte(l.f), 81);
  EXPECT_EQ(l.f.rechenwerk().Generiermodus, 0);
  EXPECT_EQ(l.meldungen, std::vector<std::string>{"Berechnung beendet!"});
}

// "neues Sudoku" checks "Zufallsschritte" by program, which shows the restart counter.
TEST(NeuesSudoku, SchaltetZufallsschritteEin) {
  ProgrammMitMeldungen l;
  l.f.CheckBox1.Click();
  ASSERT_FALSE(l.f.Panel1.Visible);
  l.f.Button5.Click();
  EXPECT_TRUE(l.f.CheckBox1.Checked());
  EXPECT_TRUE(l.f.Panel1.Visible);
  EXPECT_TRUE(l.f.Label2.Visible);
}

}  // namespace

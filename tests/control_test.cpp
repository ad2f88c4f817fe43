// Run control, the numeric option fields and "neues Sudoku", driven through the controls
// of a fresh program as the user would drive them.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "ui/Programm.h"

using namespace kf;

namespace {

// A puzzle that needs several random steps and a few restarts: a paced solve takes a
// handful of ticks, each run ending with its random step.
constexpr const char* mitZufall =
    "....5.......2.6....64...39..45...81.....2.......1.7....53...98..9.8.4.6.1...3...4";
// A puzzle whose first run ends with one random step and whose second run completes it.
constexpr const char* zweiLaeufe =
    ".8.2..4..57....1....23.....82..9...5...715...7...2..41.....67....3....18..7..9.5.";

using Brett = std::array<std::string, 81>;  // row * 9 + column

// A fresh program that records its message boxes.
struct Lauf {
  Programm p;
  std::vector<std::string> Meldungen;
  TForm1& F = p.Form1;

  Lauf() {
    p.Application.OnMessage = [this](const std::string& m) { Meldungen.push_back(m); };
  }

  void eingeben(const std::string& puzzle) {
    for (int i = 0; i < 81; ++i) {
      F.StringGrid1.SelectCell(i % 9, i / 9);
      const char z = puzzle[static_cast<std::size_t>(i)];
      F.StringGrid1.KeyPress(z == '.' ? '0' : z);
    }
  }
  // Delivers ticks while the timer is on, at most `hoechstens`.
  int laufen(int hoechstens = 100000) {
    int n = 0;
    while (n < hoechstens && F.Timer1.Enabled) {
      F.Timer1.Tick();
      ++n;
    }
    return n;
  }
  [[nodiscard]] Brett brett() const {
    Brett b;
    for (int i = 0; i < 81; ++i) b[static_cast<std::size_t>(i)] = F.Zelle(i % 9, i / 9);
    return b;
  }
  [[nodiscard]] int gefuellt() const {
    int n = 0;
    for (const auto& z : brett()) n += !z.empty();
    return n;
  }
  [[nodiscard]] std::array<Ziffernmenge, 81> tabelle() const {
    std::array<Ziffernmenge, 81> t{};
    for (int i = 0; i < 81; ++i) t[static_cast<std::size_t>(i)] = F.Kandidatenmenge(i % 9, i / 9);
    return t;
  }
};

// Everything run control may touch, for "nothing else changed" comparisons.
struct Momentaufnahme {
  Brett B;
  std::array<std::string, 81> Sicherung;
  std::array<Ziffernmenge, 81> Tabelle;
  std::array<std::int32_t, 6> Zahlen;
  std::array<std::string, 4> Panels;
  bool Timer;
  std::uint32_t Saat;
  bool operator==(const Momentaufnahme&) const = default;
};

Momentaufnahme aufnehmen(const Lauf& l) {
  const TForm1& f = l.F;
  return {l.brett(),
          f.Sicherung,
          l.tabelle(),
          {f.Versuche, f.Zufallszahlen, f.Logikzahlen, f.Kandidatenzahl, f.Sicherung_vorhanden,
           f.Generiermodus},
          {f.Panel1.Caption, f.Panel10.Caption, f.Panel11.Caption, f.Panel12.Caption},
          f.Timer1.Enabled,
          f.Zufallssaat};
}

// A complete board that obeys the rules: every row, column and block holds 1 to 9 once.
bool gueltigeLoesung(const Brett& b) {
  for (int einheit = 0; einheit < 27; ++einheit) {
    unsigned gesehen = 0;
    for (int k = 0; k < 9; ++k) {
      int c = 0;
      int r = 0;
      if (einheit < 9) {
        r = einheit;
        c = k;
      } else if (einheit < 18) {
        c = einheit - 9;
        r = k;
      } else {
        c = (einheit - 18) % 3 * 3 + k % 3;
        r = (einheit - 18) / 3 * 3 + k / 3;
      }
      const std::string& z = b[static_cast<std::size_t>(r * 9 + c)];
      if (z.size() != 1 || z[0] < '1' || z[0] > '9') return false;
      gesehen |= 1U << (z[0] - '0');
    }
    if (gesehen != 0x3FEU) return false;
  }
  return true;
}

// Every filled cell of `teil` holds the digit that `ganz` holds there.
bool istTeilVon(const Brett& teil, const Brett& ganz) {
  for (std::size_t i = 0; i < 81; ++i) {
    if (!teil[i].empty() && teil[i] != ganz[i]) return false;
  }
  return true;
}

// ====================================================================================
// Numeric option fields
// ====================================================================================

struct Feldfall {
  const char* Text;
  bool Angenommen;  // stays as typed; otherwise the field's default comes back
};

void PrintTo(const Feldfall& f, std::ostream* os) { *os << '"' << f.Text << '"'; }

class Optionsfeld : public testing::TestWithParam<Feldfall> {};

// Each field first holds a valid non-default value, so that falling back is visible, also
// in the timer's interval.
TEST_P(Optionsfeld, AlleDreiFelder) {
  const Feldfall& fall = GetParam();
  struct Feld {
    TEdit TForm1::*Edit;
    const char* Standard;
  };
  for (const Feld& feld :
       {Feld{&TForm1::Edit1, "1"}, Feld{&TForm1::Edit2, "1"}, Feld{&TForm1::Edit3, "20"}}) {
    Lauf l;
    TEdit& e = l.F.*feld.Edit;
    e.SetText("5");
    ASSERT_EQ(e.Text(), "5");
    e.SetText(fall.Text);
    const std::string erwartet = fall.Angenommen ? fall.Text : feld.Standard;
    EXPECT_EQ(e.Text(), erwartet) << e.Name << " <- \"" << fall.Text << "\"";
    const auto intervall = feld.Edit == &TForm1::Edit2 ? std::stoul(erwartet) : 1UL;
    EXPECT_EQ(l.F.Timer1.Interval(), intervall) << e.Name << " <- \"" << fall.Text << "\"";
    // The value the readers of the field get.
    EXPECT_EQ(TForm1::Zahl_lesen(e, -1), std::stol(erwartet)) << e.Name;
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
    const char* Text;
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
    Lauf l;
    l.F.Edit2.SetText("5");
    std::vector<std::string> gesehen;
    std::vector<unsigned> intervalle;
    const auto handler = l.F.Edit2.OnChange;
    l.F.Edit2.OnChange = [&] {
      gesehen.push_back(l.F.Edit2.Text());
      handler();
      intervalle.push_back(l.F.Timer1.Interval());
    };
    l.F.Edit2.SetText(f.Text);
    EXPECT_EQ(gesehen, f.gesehen) << "\"" << f.Text << "\"";
    if (f.gesehen.size() == 2) {
      // The nested run sets the interval to the default before the outer run ends.
      EXPECT_EQ(intervalle, (std::vector<unsigned>{1, 1})) << "\"" << f.Text << "\"";
    }
  }
}

// Typing 2 and then 0 over the selected text: each passing text counts.
TEST(Optionsfeld, JederZwischenstandZaehlt) {
  Lauf l;
  std::vector<unsigned> intervalle;
  const auto handler = l.F.Edit2.OnChange;
  l.F.Edit2.OnChange = [&] {
    handler();
    intervalle.push_back(l.F.Timer1.Interval());
  };
  l.F.Edit2.SetText("2");
  l.F.Edit2.SetText("20");
  EXPECT_EQ(intervalle, (std::vector<unsigned>{2, 20}));
}

// ====================================================================================
// Run control
// ====================================================================================

TEST(Laufsteuerung, BerechnenStartetNurDenTimer) {
  Lauf l;
  l.eingeben(mitZufall);
  const Brett vorher = l.brett();
  l.F.Button1.Click();
  EXPECT_TRUE(l.F.Timer1.Enabled);
  EXPECT_EQ(l.F.Logikzahlen, 0);
  EXPECT_EQ(l.F.Zufallszahlen, 0);
  EXPECT_EQ(l.brett(), vorher);
  EXPECT_TRUE(l.Meldungen.empty());
}

// Edit1 = 5 and the second run fills the board: that run switches the timer off, so the
// third to fifth repetitions make no run (each would show the message again).
TEST(Laufsteuerung, VolleTafelBeendetDieWiederholungenEinesTicks) {
  Lauf l;
  l.eingeben(zweiLaeufe);
  l.F.Edit1.SetText("5");
  l.F.Button1.Click();
  ASSERT_TRUE(l.F.Timer1.Tick());
  EXPECT_EQ(l.Meldungen, std::vector<std::string>{"Berechnung beendet!"});
  EXPECT_FALSE(l.F.Timer1.Enabled);
  EXPECT_TRUE(gueltigeLoesung(l.brett()));
  EXPECT_EQ(l.F.Zufallszahlen, 1);  // one random step: the first run ended with it
  EXPECT_FALSE(l.F.Timer1.Tick());  // the timer is off: no further tick is delivered
  EXPECT_EQ(l.Meldungen.size(), 1U);
}

// With Edit1 = 1 the same puzzle needs two ticks: one run per tick.
TEST(Laufsteuerung, EinLaufProTick) {
  Lauf l;
  l.eingeben(zweiLaeufe);
  l.F.Button1.Click();
  l.F.Timer1.Tick();
  EXPECT_TRUE(l.Meldungen.empty());
  EXPECT_EQ(l.F.Zufallszahlen, 1);
  EXPECT_LT(l.gefuellt(), 81);
  l.F.Timer1.Tick();
  EXPECT_EQ(l.Meldungen, std::vector<std::string>{"Berechnung beendet!"});
}

// Single steps: each click gives exactly one run on the next tick, whatever Edit1 says;
// then the timer is off. The snapshot of the first step stays in force.
TEST(Laufsteuerung, EinzelneSchritte) {
  Lauf l;
  l.eingeben(mitZufall);
  l.F.Edit1.SetText("5");
  l.F.CheckBox4.Click();
  std::int32_t zufall = 0;
  std::array<std::string, 81> ersteSicherung{};
  for (int schritt = 0; schritt < 3; ++schritt) {
    l.F.Button1.Click();
    ASSERT_TRUE(l.F.Timer1.Enabled);
    ASSERT_TRUE(l.F.Timer1.Tick());
    EXPECT_FALSE(l.F.Timer1.Enabled);
    // Every run of this puzzle in these steps ends with one random step.
    EXPECT_EQ(l.F.Zufallszahlen, ++zufall) << "step " << schritt;
    EXPECT_EQ(l.F.Sicherung_vorhanden, 1);
    if (schritt == 0) ersteSicherung = l.F.Sicherung;
    EXPECT_EQ(l.F.Sicherung, ersteSicherung) << "step " << schritt;
    // No click, no run.
    EXPECT_FALSE(l.F.Timer1.Tick());
    EXPECT_EQ(l.F.Zufallszahlen, zufall);
  }
}

TEST(Laufsteuerung, StoppImLeerlaufAendertNichts) {
  Lauf l;
  l.eingeben(mitZufall);
  l.F.Button1.Click();
  l.F.Timer1.Tick();
  l.F.Button4.Click();  // now idle, in the middle of a solve
  const Momentaufnahme vorher = aufnehmen(l);
  l.F.Button4.Click();
  EXPECT_EQ(aufnehmen(l), vorher);
  EXPECT_TRUE(l.Meldungen.empty());
}

TEST(Laufsteuerung, StoppHaeltNurDenTimerAn) {
  Lauf l;
  l.eingeben(mitZufall);
  l.F.Button1.Click();
  l.F.Timer1.Tick();
  Momentaufnahme vorher = aufnehmen(l);
  l.F.Button4.Click();
  vorher.Timer = false;
  EXPECT_EQ(aufnehmen(l), vorher);
}

// The snapshot as a board (row * 9 + column); the snapshot itself is kept column first.
Brett alsBrett(const std::array<std::string, 81>& sicherung) {
  Brett b;
  for (int i = 0; i < 81; ++i) {
    b[static_cast<std::size_t>(i)] = sicherung[static_cast<std::size_t>(i % 9 * 9 + i / 9)];
  }
  return b;
}

// "Stopp", then "Berechnen !": the solve goes on from the board as it stands, with a
// fresh snapshot of it (the random digit of the earlier run included), the counters
// going on from their values.
TEST(Laufsteuerung, StoppDannBerechnenMitFrischerSicherung) {
  Lauf l;
  l.eingeben(mitZufall);
  l.F.Button1.Click();
  l.F.Timer1.Tick();
  l.F.Button4.Click();
  ASSERT_FALSE(l.F.Timer1.Enabled);
  const Brett angehalten = l.brett();
  const auto alteSicherung = l.F.Sicherung;
  const std::int32_t logik = l.F.Logikzahlen;
  ASSERT_EQ(l.F.Zufallszahlen, 1);

  l.F.Button1.Click();
  EXPECT_EQ(l.F.Sicherung_vorhanden, 0);
  EXPECT_TRUE(l.F.Timer1.Enabled);
  l.F.Timer1.Tick();
  EXPECT_EQ(l.F.Sicherung_vorhanden, 1);
  EXPECT_NE(l.F.Sicherung, alteSicherung);
  EXPECT_TRUE(istTeilVon(angehalten, alsBrett(l.F.Sicherung)));
  EXPECT_EQ(l.F.Versuche, 0);
  EXPECT_GT(l.F.Logikzahlen, logik);
  EXPECT_EQ(l.F.Zufallszahlen, 2);

  // Later restarts go back to this snapshot, not to the puzzle as typed: here the guess
  // it holds is wrong, so the solve keeps restarting from it.
  const auto neueSicherung = l.F.Sicherung;
  for (int tick = 0; tick < 20; ++tick) l.F.Timer1.Tick();
  EXPECT_GT(l.F.Versuche, 0);
  EXPECT_EQ(l.F.Sicherung, neueSicherung);
  EXPECT_TRUE(istTeilVon(alsBrett(neueSicherung), l.brett()));
  EXPECT_TRUE(l.F.Timer1.Enabled);
}

// Resumed on a board whose last guess was wrong, the first pass meets a contradiction
// before anything is saved: the restart puts back what the snapshot still holds, the
// earlier solve's board, and that becomes the snapshot of the resumed solve.
TEST(Laufsteuerung, WiderspruchVorDerNeuenSicherungGehtZurAltenZurueck) {
  Lauf l;
  l.eingeben(mitZufall);
  l.F.Button1.Click();
  l.F.Timer1.Tick();
  l.F.Timer1.Tick();
  l.F.Button4.Click();
  const auto alteSicherung = l.F.Sicherung;
  const std::int32_t versuche = l.F.Versuche;
  l.F.Button1.Click();
  l.F.Timer1.Tick();
  EXPECT_EQ(l.F.Versuche, versuche + 1);
  EXPECT_EQ(l.F.Sicherung_vorhanden, 1);
  EXPECT_EQ(l.F.Sicherung, alteSicherung);
  EXPECT_TRUE(istTeilVon(alsBrett(alteSicherung), l.brett()));
}

// A click of "einzelne Schritte", in either direction, clears the snapshot flag and
// changes nothing else.
TEST(Laufsteuerung, EinzelneSchritteUmschaltenLoeschtNurDasSicherungsflag) {
  Lauf l;
  l.eingeben(mitZufall);
  l.F.Button1.Click();
  l.F.Timer1.Tick();
  for (int klick = 0; klick < 2; ++klick) {
    l.F.Sicherung_vorhanden = 1;
    Momentaufnahme erwartet = aufnehmen(l);
    erwartet.Zahlen[4] = 0;
    l.F.CheckBox4.Click();
    EXPECT_EQ(aufnehmen(l), erwartet) << "click " << klick;
  }
  // Set by the program the same holds, but only when the state changes.
  l.F.Sicherung_vorhanden = 1;
  l.F.CheckBox4.SetChecked(false);
  EXPECT_EQ(l.F.Sicherung_vorhanden, 1);
  l.F.CheckBox4.SetChecked(true);
  EXPECT_EQ(l.F.Sicherung_vorhanden, 0);
}

// "extrem schnell" and "einzelne Schritte": the click solves at once and keeps the
// snapshot of the earlier step, so every restart goes back to it.
TEST(Laufsteuerung, ExtremSchnellMitEinzelnenSchrittenBehaeltDieSicherung) {
  Lauf l;
  l.eingeben(mitZufall);
  l.F.CheckBox4.Click();
  l.F.Button1.Click();
  l.F.Timer1.Tick();
  ASSERT_EQ(l.F.Sicherung_vorhanden, 1);
  const auto sicherung = l.F.Sicherung;
  l.F.CheckBox2.Click();
  l.F.Button1.Click();
  EXPECT_EQ(l.Meldungen, std::vector<std::string>{"Berechnung beendet!"});
  EXPECT_FALSE(l.F.Timer1.Enabled);
  EXPECT_TRUE(gueltigeLoesung(l.brett()));
  EXPECT_EQ(l.F.Sicherung, sicherung);
  EXPECT_EQ(l.F.Sicherung_vorhanden, 1);
}

// ====================================================================================
// New puzzle
// ====================================================================================

// The full board a generation reaches before cells are cleared. Edit3 is read only once
// the board is full, so Edit3 = 81 shows the very board a default generation cuts down.
Brett volleGenerierung() {
  Lauf l;
  l.F.Edit3.SetText("81");
  l.F.Button5.Click();
  l.laufen();
  return l.brett();
}

TEST(NeuesSudoku, StandardLaesstZwanzigPassendeFelder) {
  const Brett voll = volleGenerierung();
  ASSERT_TRUE(gueltigeLoesung(voll));

  Lauf a;
  a.F.Button5.Click();
  // The first run is part of the click: the first random step of the program.
  EXPECT_EQ(a.gefuellt(), 1);
  EXPECT_EQ(a.F.Zelle(2, 5), "3");
  EXPECT_EQ(a.F.Generiermodus, 1);
  EXPECT_TRUE(a.F.Timer1.Enabled);
  a.laufen();
  EXPECT_EQ(a.gefuellt(), 20);
  EXPECT_TRUE(istTeilVon(a.brett(), voll));
  EXPECT_EQ(a.F.Generiermodus, 0);
  EXPECT_FALSE(a.F.Timer1.Enabled);
  EXPECT_TRUE(a.Meldungen.empty());
  // The counters show the generation's figures: every cell of the full board counted.
  EXPECT_EQ(a.F.Zufallszahlen + a.F.Logikzahlen, 81);

  // A second fresh program gives the very same puzzle.
  Lauf b;
  b.F.Button5.Click();
  b.laufen();
  EXPECT_EQ(b.brett(), a.brett());
}

TEST(NeuesSudoku, Felderzahl) {
  const Brett voll = volleGenerierung();
  struct Fall {
    const char* Edit3;
    int gefuellt;
  };
  for (const Fall& f : {Fall{"80", 80}, Fall{"1", 1}, Fall{"81", 81}, Fall{"200", 81}}) {
    Lauf l;
    l.F.Edit3.SetText(f.Edit3);
    l.F.Button5.Click();
    l.laufen();
    EXPECT_EQ(l.gefuellt(), f.gefuellt) << "Edit3 " << f.Edit3;
    EXPECT_TRUE(istTeilVon(l.brett(), voll)) << "Edit3 " << f.Edit3;
    EXPECT_TRUE(l.Meldungen.empty()) << "Edit3 " << f.Edit3;
    EXPECT_EQ(l.F.Generiermodus, 0);
  }
}

// A second click during a generation starts afresh: counters from 0, the partial board
// gone, the snapshot of the empty board taken anew.
TEST(NeuesSudoku, ZweimalHintereinander) {
  Lauf l;
  l.F.Button5.Click();
  l.F.Timer1.Tick();
  l.F.Timer1.Tick();
  ASSERT_GT(l.gefuellt(), 2);
  l.F.Button5.Click();
  EXPECT_EQ(l.gefuellt(), 1);
  EXPECT_EQ(l.F.Zufallszahlen, 1);
  EXPECT_EQ(l.F.Logikzahlen, 0);
  EXPECT_EQ(l.F.Versuche, 0);
  EXPECT_EQ(l.F.Panel12.Caption, "1");
  for (const auto& z : l.F.Sicherung) EXPECT_EQ(z, "");
  EXPECT_EQ(l.F.Generiermodus, 1);
  l.laufen();
  EXPECT_EQ(l.gefuellt(), 20);
  EXPECT_TRUE(l.Meldungen.empty());
}

// With "extrem schnell" the run inside the click fills the board: the message is shown
// while the full solution stands, the timer is off meanwhile, and the first tick cuts it
// down.
TEST(NeuesSudoku, ExtremSchnellZeigtDieLoesungVorDemErstenTick) {
  Lauf l;
  int gefuelltBeiMeldung = -1;
  bool timerBeiMeldung = true;
  int generiermodusBeiMeldung = -1;
  l.p.Application.OnMessage = [&](const std::string& m) {
    l.Meldungen.push_back(m);
    gefuelltBeiMeldung = l.gefuellt();
    timerBeiMeldung = l.F.Timer1.Enabled;
    generiermodusBeiMeldung = l.F.Generiermodus;
  };
  l.F.CheckBox2.Click();
  l.F.Button5.Click();
  EXPECT_EQ(l.Meldungen, std::vector<std::string>{"Berechnung beendet!"});
  EXPECT_EQ(gefuelltBeiMeldung, 81);
  EXPECT_FALSE(timerBeiMeldung);
  EXPECT_EQ(generiermodusBeiMeldung, 0);
  const Brett loesung = l.brett();
  EXPECT_TRUE(gueltigeLoesung(loesung));
  EXPECT_TRUE(l.F.Timer1.Enabled);
  EXPECT_EQ(l.F.Generiermodus, 1);

  ASSERT_TRUE(l.F.Timer1.Tick());
  EXPECT_EQ(l.gefuellt(), 20);
  EXPECT_TRUE(istTeilVon(l.brett(), loesung));
  EXPECT_EQ(l.F.Generiermodus, 0);
  EXPECT_FALSE(l.F.Timer1.Enabled);
  EXPECT_EQ(l.Meldungen.size(), 1U);
}

// "Stopp" before that first tick leaves the solution standing and ends the generation.
TEST(NeuesSudoku, ExtremSchnellUndStoppVorDemErstenTick) {
  Lauf l;
  l.F.CheckBox2.Click();
  l.F.Button5.Click();
  l.F.Button4.Click();
  EXPECT_FALSE(l.F.Timer1.Tick());
  EXPECT_EQ(l.gefuellt(), 81);
  EXPECT_EQ(l.F.Generiermodus, 0);
}

// "Neu" does not end a generation: the running timer fills the emptied board and the run
// that finds it full cuts it down without a message.
TEST(NeuesSudoku, NeuBeendetDieGenerierungNicht) {
  Lauf l;
  l.F.Button5.Click();
  l.F.Timer1.Tick();
  l.F.Button2.Click();
  EXPECT_EQ(l.gefuellt(), 0);
  EXPECT_EQ(l.F.Generiermodus, 1);
  EXPECT_TRUE(l.F.Timer1.Enabled);
  EXPECT_EQ(l.F.Panel12.Caption, "0");
  l.laufen();
  EXPECT_EQ(l.gefuellt(), 20);
  EXPECT_EQ(l.F.Generiermodus, 0);
  EXPECT_TRUE(l.Meldungen.empty());
}

// "Stopp" ends a generation: "Berechnen !" afterwards solves the board to the end like any
// solve, with its message, and cuts nothing down.
TEST(NeuesSudoku, StoppBeendetDieGenerierung) {
  Lauf l;
  l.F.Button5.Click();
  l.F.Timer1.Tick();
  l.F.Button4.Click();
  EXPECT_EQ(l.F.Generiermodus, 0);
  l.F.Button1.Click();
  l.laufen();
  EXPECT_EQ(l.gefuellt(), 81);
  EXPECT_EQ(l.F.Generiermodus, 0);
  EXPECT_EQ(l.Meldungen, std::vector<std::string>{"Berechnung beendet!"});
}

// "neues Sudoku" checks "Zufallsschritte" by program, which shows the restart counter.
TEST(NeuesSudoku, SchaltetZufallsschritteEin) {
  Lauf l;
  l.F.CheckBox1.Click();
  ASSERT_FALSE(l.F.Panel1.Visible);
  l.F.Button5.Click();
  EXPECT_TRUE(l.F.CheckBox1.Checked());
  EXPECT_TRUE(l.F.Panel1.Visible);
  EXPECT_TRUE(l.F.Label2.Visible);
}

}  // namespace

// The session without a window: what the commands do to the board, the run and the
// history, seen through the fake window alone.
#include "sitzung/Sitzung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse/Zwischenablagetext.h"
#include "hilfen/Brettzeile.h"
#include "hilfen/Puzzles.h"
#include "hilfen/Testfenster.h"

namespace kf {
namespace {

using test::Testfenster;

// The words of the session's last hint, as the window shows them in German.
std::string liesTipptext(const Sitzung& sitzung) {
  const auto& tipp = sitzung.liesTipp();
  return tipp ? formuliere(*tipp, deutsch()) : std::string();
}

struct Sitzungsfall {
  Testfenster fenster;
  Sitzung sitzung{fenster};
  Rechenwerk& werk = sitzung.rechenwerk();

  [[nodiscard]] std::string liesBrett() const { return sitzung.bildeZwischenablagetext(); }
  static std::string alsZeile(const std::string& puzzle) {
    return Zwischenablagetext::schreibe(test::bildeZiffernbrett(puzzle));
  }
  // Runs the paced solve to its end as the window's timer would, one tick a step.
  void laufeTakteImSchritt() {
    for (int i = 0; i < 100000 && fenster.taktgeber; ++i) sitzung.takt();
  }
};

// A paste, a file's puzzle and a numbered puzzle each stop a paced solve that runs, start
// from an empty board with the counters at 0, and take their digits as givens.
TEST(Sitzung, NeuesBrettStopptDenLaufUndBeginntVonVorn) {
  enum class Weg { Einfuegen, Dateiraetsel, Nummer };
  for (const Weg weg : {Weg::Einfuegen, Weg::Dateiraetsel, Weg::Nummer}) {
    SCOPED_TRACE(static_cast<int>(weg));
    Sitzungsfall s;
    ASSERT_TRUE(s.sitzung.fuegeEin(test::diabolischesErstes));
    s.sitzung.berechne();
    for (int i = 0; i < 3; ++i) s.sitzung.takt();
    ASSERT_TRUE(s.fenster.taktgeber);
    ASSERT_GT(s.werk.Logikzahlen, 0);
    std::string erwartet = Sitzungsfall::alsZeile(test::klassiker);
    switch (weg) {
      case Weg::Einfuegen:
        ASSERT_TRUE(s.sitzung.fuegeEin(test::klassiker));
        break;
      case Weg::Dateiraetsel:
        s.sitzung.oeffneDateiraetsel({test::klassiker}, "raetsel.sdm");
        EXPECT_TRUE(s.sitzung.brett().istFestgehalten());
        break;
      case Weg::Nummer: {
        const auto raetsel = s.sitzung.findeRaetselNachNummer("123456720");
        ASSERT_TRUE(raetsel);
        s.sitzung.legeNummeriertesRaetselVor(*raetsel);
        erwartet = Zwischenablagetext::schreibe(raetsel->raetsel.aufgabe);
        EXPECT_EQ(s.sitzung.liesRaetselnummer(), 123456720U);
        break;
      }
    }
    EXPECT_FALSE(s.fenster.taktgeber);
    EXPECT_EQ(s.werk.Generiermodus, 0);
    EXPECT_EQ(s.werk.Logikzahlen, 0);
    EXPECT_EQ(s.werk.Sicherung_vorhanden, 0);
    EXPECT_EQ(s.liesBrett(), erwartet);
    for (std::size_t i = 0; i < 81; ++i) {
      const Herkunft h = s.sitzung.brett().liesHerkunft(i);
      EXPECT_TRUE(h == Herkunft::Leer || h == Herkunft::Gegeben) << i;
    }
  }
}

TEST(Sitzung, TextOhneSudokuLaesstAllesStehenUndNenntWasFehlt) {
  Sitzungsfall s;
  ASSERT_TRUE(s.sitzung.fuegeEin(test::klassiker));
  for (const std::string& text :
       std::vector<std::string>{"", "Hallo", "123", std::string(80, '1')}) {
    EXPECT_FALSE(s.sitzung.fuegeEin(text)) << text;
    EXPECT_EQ(s.liesBrett(), Sitzungsfall::alsZeile(test::klassiker)) << text;
  }
  EXPECT_EQ(s.fenster.meldungen.size(), 4U);
}

// "Nächstes Rätsel" walks the file opened last, each puzzle held and one step; before a
// file and after its last puzzle a message says why there is none, and the board stays.
TEST(Sitzung, NaechstesRaetselDerDatei) {
  Sitzungsfall s;
  EXPECT_FALSE(s.sitzung.pruefeNaechstesRaetsel());
  ASSERT_EQ(s.fenster.meldungen.size(), 1U);
  EXPECT_NE(s.fenster.meldungen.back().find("keine Datei"), std::string::npos);

  s.sitzung.oeffneDateiraetsel({test::klassiker, test::diabolischesErstes}, "zwei.sdm");
  EXPECT_EQ(s.liesBrett(), Sitzungsfall::alsZeile(test::klassiker));
  EXPECT_EQ(s.sitzung.beschreibeDateiraetsel(), "Rätsel 1 von 2");
  ASSERT_TRUE(s.sitzung.pruefeNaechstesRaetsel());
  s.sitzung.legeNaechstesRaetselVor();
  EXPECT_EQ(s.liesBrett(), Sitzungsfall::alsZeile(test::diabolischesErstes));
  EXPECT_TRUE(s.sitzung.brett().istFestgehalten());
  EXPECT_EQ(s.sitzung.beschreibeDateiraetsel(), "Rätsel 2 von 2");
  EXPECT_EQ(s.sitzung.liesVerlauf().zaehleSchritte(), 2U);

  EXPECT_FALSE(s.sitzung.pruefeNaechstesRaetsel());
  EXPECT_NE(s.fenster.meldungen.back().find("„zwei.sdm“ hat nach Rätsel 2 kein weiteres"),
            std::string::npos)
      << s.fenster.meldungen.back();
  s.sitzung.legeNaechstesRaetselVor();
  EXPECT_EQ(s.liesBrett(), Sitzungsfall::alsZeile(test::diabolischesErstes));

  s.sitzung.oeffneDateiraetsel({test::klassiker}, "eins.sdm");
  EXPECT_EQ(s.sitzung.beschreibeDateiraetsel(), "");
}

// A whole paced solve is one step: undo gives the puzzle back without the solver's digits
// and leaves the counters and the random state as they are.
TEST(Sitzung, LaufIstEinSchrittUndRueckgaengigLaesstDieZaehler) {
  Sitzungsfall s;
  ASSERT_TRUE(s.sitzung.fuegeEin(test::klassiker));
  s.sitzung.berechne();
  s.laufeTakteImSchritt();
  ASSERT_FALSE(s.fenster.taktgeber);
  ASSERT_EQ(s.werk.zaehleGefuellteZellen(), 81);
  EXPECT_EQ(s.sitzung.liesVerlauf().zaehleSchritte(), 2U);
  const auto logik = s.werk.Logikzahlen;
  const auto saat = s.werk.Zufallssaat;
  ASSERT_TRUE(s.sitzung.macheRueckgaengig());
  EXPECT_EQ(s.liesBrett(), Sitzungsfall::alsZeile(test::klassiker));
  EXPECT_EQ(s.werk.Logikzahlen, logik);
  EXPECT_EQ(s.werk.Zufallssaat, saat);
  ASSERT_TRUE(s.sitzung.wiederhole());
  EXPECT_EQ(s.liesBrett(), Sitzungsfall::alsZeile(test::klassikerLoesung));
}

// "Stopp" in the middle of a paced solve closes its step there.
TEST(Sitzung, StoppSchliesstDenLaufschritt) {
  Sitzungsfall s;
  ASSERT_TRUE(s.sitzung.fuegeEin(test::diabolischesErstes));
  s.sitzung.berechne();
  for (int i = 0; i < 3; ++i) s.sitzung.takt();
  ASSERT_TRUE(s.fenster.taktgeber);
  s.sitzung.stoppeLaufschritt();
  EXPECT_FALSE(s.fenster.taktgeber);
  EXPECT_EQ(s.sitzung.liesVerlauf().zaehleSchritte(), 2U) << "the paste and the solve";
  ASSERT_TRUE(s.sitzung.macheRueckgaengig());
  EXPECT_EQ(s.liesBrett(), Sitzungsfall::alsZeile(test::diabolischesErstes));
}

// Whether the puzzle is held belongs to each step: undoing "Neu" holds the numbered puzzle
// again, with its number, and the window hears of every change.
TEST(Sitzung, RueckgaengigVonNeuHaeltDasRaetselWieder) {
  Sitzungsfall s;
  std::vector<bool> gemeldet;
  s.sitzung.beobachteSpielaenderungen(
      [&s, &gemeldet] { gemeldet.push_back(s.sitzung.brett().istFestgehalten()); });
  ASSERT_TRUE(s.sitzung.erzeugeEindeutigesSudoku(30));
  ASSERT_TRUE(s.sitzung.brett().istFestgehalten());
  const auto nummer = s.sitzung.liesRaetselnummer();
  ASSERT_TRUE(nummer);
  const std::string raetsel = s.liesBrett();
  s.sitzung.neu();
  EXPECT_FALSE(s.sitzung.brett().istFestgehalten());
  EXPECT_FALSE(s.sitzung.liesRaetselnummer());
  ASSERT_TRUE(s.sitzung.macheRueckgaengig());
  EXPECT_TRUE(s.sitzung.brett().istFestgehalten());
  EXPECT_EQ(s.liesBrett(), raetsel);
  EXPECT_EQ(s.sitzung.liesRaetselnummer(), nummer);
  EXPECT_EQ(gemeldet, (std::vector<bool>{true, false, true}));
}

// Keys on a held puzzle: its own digits take none, a digit is the player's (a note where
// asked for in an empty cell), only the keys that mean "empty" empty the cell, and the key
// that completes the board correctly says so once. Without a held puzzle any key that is no
// digit empties the cell, as always.
TEST(Sitzung, TastenAufDemFestgehaltenenRaetsel) {
  Sitzungsfall s;
  std::string fast = test::klassikerLoesung;
  fast[2] = '.';  // row 0, column 2: a 4
  ASSERT_TRUE(s.sitzung.fuegeEin(fast));
  s.sitzung.halteRaetselFest(true);
  const auto zelle = berechneZellindex(2, 0);

  EXPECT_EQ(s.sitzung.drueckeTaste(0, 0, '9', false), Tastenwirkung::Nichts);
  EXPECT_EQ(s.liesBrett(), Sitzungsfall::alsZeile(fast));
  EXPECT_EQ(s.sitzung.drueckeTaste(2, 0, '7', true), Tastenwirkung::Geschrieben);
  EXPECT_EQ(s.sitzung.brett().beschreibeNotizen(zelle), "7");
  EXPECT_EQ(s.sitzung.drueckeTaste(2, 0, '7', false), Tastenwirkung::Geschrieben);
  EXPECT_EQ(s.sitzung.brett().liesHerkunft(zelle), Herkunft::Spieler);
  EXPECT_TRUE(s.sitzung.istBegonnenesSpiel());
  // In a held game Esc and other keys that are no digit leave the player's digit alone;
  // Backspace, Delete, Space and 0 empty it.
  for (const char taste : {'\x1b', 'x', '\r', '?', '.'}) {
    EXPECT_EQ(s.sitzung.drueckeTaste(2, 0, taste, false), Tastenwirkung::Nichts)
        << static_cast<int>(taste);
    EXPECT_EQ(s.sitzung.brett().liesInhalt(zelle), 7) << static_cast<int>(taste);
  }
  for (const char taste : {'\b', '\x7f', ' ', '0'}) {
    EXPECT_EQ(s.sitzung.drueckeTaste(2, 0, '7', false), Tastenwirkung::Geschrieben);
    EXPECT_EQ(s.sitzung.drueckeTaste(2, 0, taste, false), Tastenwirkung::Geschrieben)
        << static_cast<int>(taste);
    EXPECT_EQ(s.sitzung.brett().liesInhalt(zelle), 0) << static_cast<int>(taste);
  }
  EXPECT_EQ(s.sitzung.drueckeTaste(2, 0, '4', false), Tastenwirkung::Geloest);
  EXPECT_FALSE(s.sitzung.istLaufendesSpiel());
  EXPECT_EQ(s.sitzung.drueckeTaste(2, 0, '4', false), Tastenwirkung::Geschrieben);
  s.sitzung.schalteFesthalten(false);
  EXPECT_EQ(s.sitzung.drueckeTaste(2, 0, '\x1b', false), Tastenwirkung::Geschrieben);
  EXPECT_EQ(s.sitzung.brett().liesInhalt(zelle), 0) << "Esc on a free board";
}

// Each command of the window is one step of the history by itself, and under "Pause" none
// of the ways in changes the board.
TEST(Sitzung, JederBefehlIstEinSchrittUndPauseSperrtJedenWeg) {
  struct Befehl {
    const char* name;
    void (*fuehreAus)(Sitzung& s);
  };
  const std::vector<Befehl> befehle = {
      {"Taste", [](Sitzung& s) { (void)s.drueckeTaste(2, 0, '4', false); }},
      {"Notiz als Taste", [](Sitzung& s) { (void)s.drueckeTaste(2, 0, '4', true); }},
      {"Strg+Ziffer", [](Sitzung& s) { s.schalteNotiz(2, 0, 6); }},
      {"Neu", [](Sitzung& s) { s.neu(); }},
      {"Einfügen", [](Sitzung& s) { (void)s.fuegeEin(test::diabolischesErstes); }},
  };
  for (const Befehl& befehl : befehle) {
    for (const bool pause : {false, true}) {
      Sitzungsfall s;
      ASSERT_TRUE(s.sitzung.fuegeEin(test::klassiker));
      s.sitzung.schalteFesthalten(true);
      (void)s.sitzung.drueckeTaste(3, 0, '6', false);
      const std::string vorher = s.liesBrett();
      const std::size_t schritte = s.sitzung.liesVerlauf().zaehleSchritte();
      s.sitzung.setzePause(pause);
      befehl.fuehreAus(s.sitzung);
      if (!pause || std::string(befehl.name) == "Neu" || std::string(befehl.name) == "Einfügen") {
        EXPECT_EQ(s.sitzung.liesVerlauf().zaehleSchritte(), schritte + 1) << befehl.name;
        continue;
      }
      EXPECT_EQ(s.liesBrett(), vorher) << befehl.name << " under Pause";
      EXPECT_EQ(s.sitzung.brett().liesNotizen(berechneZellindex(2, 0)), 0) << befehl.name;
      EXPECT_EQ(s.sitzung.liesVerlauf().zaehleSchritte(), schritte) << befehl.name;
      EXPECT_FALSE(s.sitzung.macheRueckgaengig()) << "undo under Pause";
      EXPECT_EQ(s.liesBrett(), vorher);
    }
  }
}

// "Notizen ausfüllen": every empty cell's notes are the digits no digit of its row,
// column and block rules out (counted here on the puzzle's text by plain loops), filled
// cells take none, and the whole is one step that undo takes back.
TEST(Sitzung, NotizenAusfuellenGibtJedemLeerenFeldSeineKandidaten) {
  Sitzungsfall s;
  const std::string& p = test::klassiker;
  ASSERT_TRUE(s.sitzung.fuegeEin(p));
  const std::size_t schritte = s.sitzung.liesVerlauf().zaehleSchritte();
  s.sitzung.fuelleNotizenAus();
  EXPECT_EQ(s.sitzung.liesVerlauf().zaehleSchritte(), schritte + 1);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      std::string erwartet;
      if (p[static_cast<std::size_t>(r * 9 + c)] == '.') {
        for (char d = '1'; d <= '9'; ++d) {
          bool frei = true;
          for (int k = 0; k < 9; ++k) {
            const int br = r / 3 * 3 + k / 3;
            const int bc = c / 3 * 3 + k % 3;
            frei = frei && p[static_cast<std::size_t>(r * 9 + k)] != d &&
                   p[static_cast<std::size_t>(k * 9 + c)] != d &&
                   p[static_cast<std::size_t>(br * 9 + bc)] != d;
          }
          if (frei) erwartet += d;
        }
      }
      EXPECT_EQ(s.sitzung.brett().beschreibeNotizen(berechneZellindex(c, r)), erwartet)
          << "row " << r << ", column " << c;
    }
  }
  ASSERT_TRUE(s.sitzung.macheRueckgaengig());
  EXPECT_FALSE(s.sitzung.brett().hatNotizen());
}

// "Fehler zeigen": only a digit of the player's that the solution does not have there is
// wrong; the right one, the givens and any digit without a held puzzle are not.
TEST(Sitzung, FalscheSpielerzifferNurImGehaltenenRaetsel) {
  Sitzungsfall s;
  ASSERT_TRUE(s.sitzung.fuegeEin(test::klassiker));
  s.sitzung.schalteFesthalten(true);
  (void)s.sitzung.drueckeTaste(2, 0, '4', false);  // the solution's digit
  (void)s.sitzung.drueckeTaste(3, 0, '9', false);  // the solution has a 6 there
  EXPECT_FALSE(s.sitzung.istFalscheSpielerziffer(berechneZellindex(2, 0)));
  EXPECT_TRUE(s.sitzung.istFalscheSpielerziffer(berechneZellindex(3, 0)));
  EXPECT_FALSE(s.sitzung.istFalscheSpielerziffer(berechneZellindex(0, 0))) << "a given";
  EXPECT_FALSE(s.sitzung.istFalscheSpielerziffer(berechneZellindex(5, 0))) << "an empty cell";
  (void)s.sitzung.drueckeTaste(3, 0, '6', false);
  EXPECT_FALSE(s.sitzung.istFalscheSpielerziffer(berechneZellindex(3, 0)));
  (void)s.sitzung.drueckeTaste(3, 0, '9', false);
  s.sitzung.schalteFesthalten(false);
  EXPECT_FALSE(s.sitzung.istFalscheSpielerziffer(berechneZellindex(3, 0))) << "not held";
}

// A hint marks its cell and keeps its words beside the board until a cell's content
// changes; a write of the same digit again changes nothing and keeps both. Its words go to
// the hint display, never into a message box.
TEST(Sitzung, TippMarkiertBisZurNaechstenAenderung) {
  Sitzungsfall s;
  ASSERT_TRUE(s.sitzung.fuegeEin(test::klassiker));
  s.fenster.meldungen.clear();
  s.sitzung.gibTipp();
  EXPECT_TRUE(s.fenster.meldungen.empty());
  ASSERT_EQ(s.fenster.tipps.size(), 1U);
  EXPECT_EQ(s.fenster.tipps.back().rfind("Tipp: In ", 0), 0U) << s.fenster.tipps.back();
  EXPECT_EQ(liesTipptext(s.sitzung), s.fenster.tipps.back());
  ASSERT_FALSE(s.sitzung.liesMarkierung().ziele.istLeer());
  s.werk.setzeZelle(0, 0, "5");
  EXPECT_FALSE(s.sitzung.liesMarkierung().ziele.istLeer());
  EXPECT_EQ(liesTipptext(s.sitzung), s.fenster.tipps.back());
  s.werk.setzeZelle(2, 0, "4");
  EXPECT_TRUE(s.sitzung.liesMarkierung().ziele.istLeer());
  EXPECT_EQ(liesTipptext(s.sitzung), "");
  EXPECT_EQ(s.werk.Logikzahlen, 0);
}

// Every answer of "Tipp" goes beside the board: a board without one solution, a solved
// board, a wrong digit of the player's. A step chosen in the path window takes the marks,
// and the hint's words go with the hint's marks.
TEST(Sitzung, TippSchreibtJedeAntwortNebenDasBrett) {
  struct Fall {
    const char* name;
    std::string brett;
    const char* anfang;
  };
  const Fall faelle[] = {
      {"leer", std::string(81, '.'), "Das Sudoku hat "},
      {"geloest", test::klassikerLoesung, "Das Sudoku ist gelöst."},
      {"offen", test::klassiker, "Tipp: In "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Sitzungsfall s;
    if (f.brett != std::string(81, '.')) {
      ASSERT_TRUE(s.sitzung.fuegeEin(f.brett));
    }
    s.fenster.meldungen.clear();
    s.sitzung.gibTipp();
    EXPECT_TRUE(s.fenster.meldungen.empty());
    ASSERT_EQ(s.fenster.tipps.size(), 1U);
    EXPECT_EQ(s.fenster.tipps[0].rfind(f.anfang, 0), 0U) << s.fenster.tipps[0];
    EXPECT_EQ(liesTipptext(s.sitzung), s.fenster.tipps[0]);
  }
  Sitzungsfall s;
  ASSERT_TRUE(s.sitzung.fuegeEin(test::klassiker));
  s.sitzung.gibTipp();
  ASSERT_TRUE(s.sitzung.bildeLoesungsweg());
  s.sitzung.markiereWegschritt(1);
  EXPECT_EQ(liesTipptext(s.sitzung), "");
}

}  // namespace
}  // namespace kf

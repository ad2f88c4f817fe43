// Playing a held puzzle through the window: the time that runs only while a held puzzle is
// played and the window is in use, "Pause" that covers the board, the congratulation with
// the time and the best times in their file, the tints of "Hervorheben", and the numbers
// of the puzzles of "eindeutiges Sudoku" with "Rätsel Nr. …".
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"
#include "ui/Farbkontrast.h"

namespace kf {
namespace {

namespace fs = std::filesystem;
using test::ProgrammMitMeldungen;

const test::Zeile81& raetsel = test::klassiker;
const test::Zeile81& loesung = test::klassikerLoesung;

// A window whose clock runs on a time the test sets, in milliseconds.
struct Uhrsitzung : ProgrammMitMeldungen {
  std::int64_t jetzt = 1'000'000;
  Uhrsitzung() {
    f.schalteSpieluhrEin([this] { return jetzt; });
  }
  void vergehe(std::int64_t sekunden) {
    jetzt += sekunden * 1000;
    f.Uhrtakt.Tick();
  }
  void waehle(TMenuItem& punkt) { f.brettmenue.Click(punkt); }
  // The puzzle typed in and held.
  void halteFest(const test::Zeile81& zeile) {
    test::eintippen(f, zeile);
    waehle(f.punkt(Brettbefehl::Festhalten));
  }
  // The player types the missing digits of the solution; the last one solves the puzzle.
  void loese() { test::eintippen(f, loesung); }
};

TEST(Spielzeit, LaeuftNurWaehrendEinFestgehaltenesRaetselGespieltWird) {
  Uhrsitzung s;
  EXPECT_FALSE(s.f.Uhranzeige.Visible);
  EXPECT_FALSE(s.f.Uhrtakt.Enabled) << "nothing to show: no ticks";
  test::eintippen(s.f, raetsel);
  s.vergehe(30);
  EXPECT_FALSE(s.f.Uhranzeige.Visible) << "no time without a held puzzle";
  s.waehle(s.f.punkt(Brettbefehl::Festhalten));
  EXPECT_TRUE(s.f.Uhranzeige.Visible);
  EXPECT_TRUE(s.f.Uhrtakt.Enabled);
  EXPECT_EQ(s.f.Uhranzeige.Caption, "00:00");
  s.vergehe(65);
  EXPECT_EQ(s.f.Uhranzeige.Caption, "01:05");
  // Another program has the focus, or the window is minimised: the time rests.
  s.f.SetActive(false);
  s.vergehe(600);
  EXPECT_EQ(s.f.Uhranzeige.Caption, "01:05");
  s.f.SetActive(true);
  s.vergehe(1);
  EXPECT_EQ(s.f.gespielteSekunden(), 66);
  // Letting go of the puzzle stops and hides the time; holding it again starts at 0.
  s.waehle(s.f.punkt(Brettbefehl::Festhalten));
  EXPECT_FALSE(s.f.Uhranzeige.Visible);
  s.vergehe(10);
  s.waehle(s.f.punkt(Brettbefehl::Festhalten));
  EXPECT_EQ(s.f.Uhranzeige.Caption, "00:00");
  // A game taken up again keeps its time, shown with hours from the first hour on.
  s.f.setzeGespielteSekunden(3599);
  s.vergehe(2);
  EXPECT_EQ(s.f.Uhranzeige.Caption, "1:00:01");
  // "Neu" lets go of the puzzle.
  s.f.Button2.Click();
  EXPECT_FALSE(s.f.Uhranzeige.Visible);
}

TEST(Spielzeit, PauseVerdecktDasBrettUndHaeltDieZeitAn) {
  Uhrsitzung s;
  EXPECT_FALSE(s.f.punkt(Brettbefehl::Pause).IsEnabled())
      << "nothing to pause without a held puzzle";
  s.halteFest(raetsel);
  EXPECT_TRUE(s.f.punkt(Brettbefehl::Pause).IsEnabled());
  s.vergehe(10);
  s.waehle(s.f.punkt(Brettbefehl::Pause));
  EXPECT_TRUE(s.f.StringGrid1.Covered);
  EXPECT_EQ(s.f.Uhranzeige.Caption, "Pause 00:10");
  s.vergehe(300);
  EXPECT_EQ(s.f.gespielteSekunden(), 10);
  // The covered board takes no key, no note and no step of the history, by any way in.
  s.f.StringGrid1.SelectCell(2, 0);
  s.f.StringGrid1.KeyPress('4');
  EXPECT_EQ(s.f.liesZelle(2, 0), "");
  s.f.StringGrid1.CtrlDigit(3);
  s.waehle(s.f.punkt(Brettbefehl::Notizen));
  s.f.StringGrid1.KeyPress('5');
  s.waehle(s.f.punkt(Brettbefehl::Notizen));
  EXPECT_EQ(s.f.liesNotizen(2, 0), 0) << "Ctrl+3 or a note under Pause";
  const std::size_t schritte = s.f.sitzung().liesVerlauf().zaehleZurueck();
  s.waehle(s.f.punkt(Brettbefehl::Rueckgaengig));
  EXPECT_EQ(s.f.sitzung().liesVerlauf().zaehleZurueck(), schritte) << "undo under Pause";
  EXPECT_TRUE(s.f.StringGrid1.Covered);
  s.waehle(s.f.punkt(Brettbefehl::Pause));
  EXPECT_FALSE(s.f.StringGrid1.Covered);
  s.vergehe(5);
  EXPECT_EQ(s.f.Uhranzeige.Caption, "00:15");
  // A new puzzle, or letting go of this one, ends the pause.
  s.waehle(s.f.punkt(Brettbefehl::Pause));
  s.f.Button2.Click();
  EXPECT_FALSE(s.f.StringGrid1.Covered);
  EXPECT_FALSE(s.f.punkt(Brettbefehl::Pause).Checked);
  EXPECT_FALSE(s.f.punkt(Brettbefehl::Pause).IsEnabled());
}

TEST(Spielzeit, GlueckwunschNenntDieZeitUndDieUhrSteht) {
  Uhrsitzung s;
  s.halteFest(raetsel);
  s.vergehe(125);
  s.loese();
  ASSERT_EQ(s.meldungen.size(), 1U);
  EXPECT_EQ(s.meldungen[0], "Glückwunsch! Das Sudoku ist gelöst. Zeit: 02:05.");
  s.vergehe(60);
  EXPECT_EQ(s.f.gespielteSekunden(), 125);
  EXPECT_EQ(s.f.Uhranzeige.Caption, "02:05");
  // Undone, the puzzle is played again and its time runs on.
  s.waehle(s.f.punkt(Brettbefehl::Rueckgaengig));
  s.vergehe(3);
  EXPECT_EQ(s.f.gespielteSekunden(), 128);
}

// Every new held puzzle starts its clock at 0, whichever way it came, and the time the
// congratulation names is its own.
TEST(Spielzeit, JedesNeueRaetselBeginntBeiNull) {
  struct Weg {
    const char* name;
    void (*nimm)(Uhrsitzung& s);
  };
  const std::vector<Weg> wege = {
      {"eindeutiges Sudoku", [](Uhrsitzung& s) { s.waehle(s.f.punkt(Brettbefehl::Eindeutig)); }},
      {"Rätsel Nr.", [](Uhrsitzung& s) { s.waehle(s.f.punkt(Brettbefehl::RaetselNummer)); }},
      {"Spiel öffnen", [](Uhrsitzung& s) { s.waehle(s.f.punkt(Brettbefehl::Oeffnen)); }},
      {"Nächstes Rätsel", [](Uhrsitzung& s) { s.waehle(s.f.punkt(Brettbefehl::Naechstes)); }},
      {"Sudoku einfügen", [](Uhrsitzung& s) { s.waehle(s.f.punkt(Brettbefehl::Einfuegen)); }},
  };
  const fs::path ordner =
      fs::temp_directory_path() / ("knobelfix-uhr-" + std::to_string(std::random_device{}()));
  fs::create_directories(ordner);
  const fs::path datei = ordner / "zwei.txt";
  std::ofstream(datei) << test::leichtesErstes << "\n" << raetsel << "\n";
  for (const Weg& weg : wege) {
    Uhrsitzung s;
    s.p.Application.dateidienst.beimWaehlen = [&](Dateidialog, const std::string&) {
      return std::optional<std::string>(datei.string());
    };
    s.p.Application.OnInputQuery = [](const std::string&, const std::string&) {
      return std::optional<std::string>("2017");
    };
    s.p.Application.Clipboard.SetAsText(raetsel);
    // A game of the file's first puzzle, played for a while.
    s.waehle(s.f.punkt(Brettbefehl::Oeffnen));
    s.vergehe(100);
    ASSERT_EQ(s.f.gespielteSekunden(), 100) << weg.name;
    weg.nimm(s);
    EXPECT_TRUE(s.f.brett().istFestgehalten()) << weg.name;
    EXPECT_EQ(s.f.gespielteSekunden(), 0) << weg.name;
    EXPECT_EQ(s.f.Uhranzeige.Caption, "00:00") << weg.name;
    s.vergehe(7);
    EXPECT_EQ(s.f.Uhranzeige.Caption, "00:07") << weg.name;
  }
  fs::remove_all(ordner);
}

// The scenario runner gives the window no clock: the message is as it always was, and no
// time is shown.
TEST(Spielzeit, OhneUhrWieBisher) {
  ProgrammMitMeldungen s;
  test::eintippen(s.f, raetsel);
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Festhalten));
  EXPECT_FALSE(s.f.Uhrtakt.Enabled);
  test::eintippen(s.f, loesung);
  ASSERT_EQ(s.meldungen.size(), 1U);
  EXPECT_EQ(s.meldungen[0], "Glückwunsch! Das Sudoku ist gelöst.");
  EXPECT_FALSE(s.f.Uhranzeige.Visible);
  EXPECT_EQ(s.f.Caption, "Sudoku Knobelfix");
}

// ---- best times ----

std::string liesDatei(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  std::stringstream s;
  s << ein.rdbuf();
  return s.str();
}

bool schreibeDatei(const fs::path& datei, const std::string& inhalt) {
  fs::path neu = datei;
  neu += ".neu";
  {
    std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
    if (!(aus << inhalt)) return false;
  }
  std::error_code fehler;
  fs::rename(neu, datei, fehler);
  return !fehler;
}

struct Bestzeitsitzung : ::testing::Test {
  fs::path ordner = fs::temp_directory_path() /
                    ("knobelfix-spielzeit-" + std::to_string(std::random_device{}())) / "knobelfix";
  void TearDown() override { fs::remove_all(ordner.parent_path()); }
  // Plays the puzzle from a fresh start in `sekunden` and returns the message.
  std::string spiele(Uhrsitzung& s, std::int64_t sekunden) {
    s.f.Button2.Click();
    s.halteFest(raetsel);
    s.vergehe(sekunden);
    s.meldungen.clear();
    s.loese();
    return s.meldungen.empty() ? std::string() : s.meldungen.back();
  }
};

TEST_F(Bestzeitsitzung, NeueBestzeitWirdGenanntUndGespeichert) {
  Uhrsitzung s;
  s.f.nutzeBestzeiten(Bestzeitenablage(ordner, schreibeDatei));
  EXPECT_EQ(spiele(s, 70),
            "Glückwunsch! Das Sudoku ist gelöst. Zeit: 01:10. Neue Bestzeit für leicht!");
  EXPECT_EQ(spiele(s, 50),
            "Glückwunsch! Das Sudoku ist gelöst. Zeit: 00:50. Neue Bestzeit für "
            "leicht (bisher 01:10)!");
  EXPECT_EQ(spiele(s, 90),
            "Glückwunsch! Das Sudoku ist gelöst. Zeit: 01:30. Bestzeit für leicht: 00:50.");
  EXPECT_EQ(liesDatei(ordner / "bestzeiten.txt"), "Knobelfix-Bestzeiten 1\nleicht 50\n");
}

TEST_F(Bestzeitsitzung, BeschaedigteDateiBleibtUndWirdGenannt) {
  fs::create_directories(ordner);
  std::ofstream(ordner / "bestzeiten.txt") << "leicht zehn Minuten\n";
  Uhrsitzung s;
  s.f.nutzeBestzeiten(Bestzeitenablage(ordner, schreibeDatei));
  const std::string meldung = spiele(s, 70);
  const fs::path beiseite = ordner / "bestzeiten.txt.beschaedigt";
  EXPECT_NE(meldung.find("beschädigt; sie bleibt als „" + beiseite.string() + "“ erhalten."),
            std::string::npos)
      << meldung;
  EXPECT_EQ(liesDatei(beiseite), "leicht zehn Minuten\n");
  EXPECT_EQ(liesDatei(ordner / "bestzeiten.txt"), "Knobelfix-Bestzeiten 1\nleicht 70\n");
}

// A best time counts only for a game played by hand from its givens to the end: once
// "Berechnen !" or "neues Sudoku" has run on the held puzzle, the game sets none, and the
// congratulation says so; a new game counts again.
TEST_F(Bestzeitsitzung, EinSpielMitDemRechnerSetztKeineBestzeit) {
  for (const bool neuesSudoku : {false, true}) {
    Uhrsitzung s;
    s.f.nutzeBestzeiten(Bestzeitenablage(ordner, schreibeDatei));
    s.halteFest(raetsel);
    s.vergehe(30);
    if (neuesSudoku) {
      // Made by the generator on the held board, then played by hand.
      s.f.Button5.Click();
      s.f.sitzung().stoppeUndSchliesseSchritt();
      s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Rueckgaengig));
    } else {
      s.f.CheckBox4.SetChecked(true);  // "einzelne Schritte": one run places a digit or two
      s.f.Button1.Click();
    }
    EXPECT_TRUE(s.f.sitzung().hatRechnerGeholfen());
    s.meldungen.clear();
    s.loese();
    ASSERT_FALSE(s.meldungen.empty());
    EXPECT_EQ(s.meldungen.back(),
              "Glückwunsch! Das Sudoku ist gelöst. Zeit: 00:30. „Berechnen !“ hat an diesem "
              "Spiel mitgerechnet; es zählt für keine Bestzeit.");
    EXPECT_FALSE(fs::exists(ordner / "bestzeiten.txt"));
  }
  Uhrsitzung s;
  s.f.nutzeBestzeiten(Bestzeitenablage(ordner, schreibeDatei));
  EXPECT_EQ(spiele(s, 70),
            "Glückwunsch! Das Sudoku ist gelöst. Zeit: 01:10. Neue Bestzeit für leicht!");
}

// A folder that cannot be written: told once, and play goes on.
TEST_F(Bestzeitsitzung, UnschreibbarerOrdnerWirdEinmalGemeldet) {
  fs::create_directories(ordner.parent_path());
  std::ofstream(ordner) << "eine Datei, wo der Ordner sein sollte";
  Uhrsitzung s;
  s.f.nutzeBestzeiten(Bestzeitenablage(ordner, schreibeDatei));
  const std::string erste = spiele(s, 70);
  EXPECT_NE(erste.find("Sie kann nicht in „" + (ordner / "bestzeiten.txt").string() +
                       "“ gespeichert werden."),
            std::string::npos)
      << erste;
  EXPECT_EQ(spiele(s, 60),
            "Glückwunsch! Das Sudoku ist gelöst. Zeit: 01:00. Neue Bestzeit für leicht!");
}

// ---- "Hervorheben" ----

// The styles of all 81 cells, row by row.
std::vector<TCellStyle> stile(const TForm1& f) {
  std::vector<TCellStyle> v;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) v.push_back(f.bildeZellstil(c, r));
  }
  return v;
}

TEST(Hervorheben, TontZeileSpalteBlockZifferUndNotizen) {
  Uhrsitzung s;
  const auto ohne = [&] {
    ProgrammMitMeldungen frisch;
    test::eintippen(frisch.f, raetsel);
    frisch.f.StringGrid1.SelectCell(4, 1);
    return stile(frisch.f);
  }();
  s.halteFest(raetsel);
  EXPECT_TRUE(s.f.punkt(Brettbefehl::Hervorheben).Checked);
  s.f.StringGrid1.SelectCell(4, 1);
  ASSERT_EQ(s.f.liesZelle(4, 1), "9");
  // "Hervorheben" off, or the puzzle let go of: no tint, and the board apart from its
  // bold givens as without a held puzzle.
  s.waehle(s.f.punkt(Brettbefehl::Hervorheben));
  for (const TCellStyle& stil : stile(s.f)) EXPECT_EQ(stil.Background, clNone);
  s.waehle(s.f.punkt(Brettbefehl::Hervorheben));
  s.waehle(s.f.punkt(Brettbefehl::Festhalten));
  EXPECT_EQ(stile(s.f), ohne);
  s.waehle(s.f.punkt(Brettbefehl::Festhalten));

  // Notes with a 9 in cell (2, 0), then the 9 of cell (4, 1) selected.
  s.waehle(s.f.punkt(Brettbefehl::Notizen));
  s.f.StringGrid1.SelectCell(2, 0);
  s.f.StringGrid1.KeyPress('9');
  s.f.StringGrid1.KeyPress('1');
  s.waehle(s.f.punkt(Brettbefehl::Notizen));
  s.f.StringGrid1.SelectCell(4, 1);
  const TColor einheit = s.f.bildeZellstil(4, 7).Background;  // an empty cell of its column
  const TColor ziffer = s.f.bildeZellstil(1, 2).Background;   // the 9 of column 1, row 2
  EXPECT_NE(einheit, clNone);
  EXPECT_NE(ziffer, clNone);
  EXPECT_NE(einheit, ziffer);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
      const TCellStyle stil = s.f.bildeZellstil(c, r);
      const bool selbst = c == 4 && r == 1;
      const bool neun = s.f.liesZelle(c, r) == "9";
      const bool einheitlich = c == 4 || r == 1 || (c / 3 == 1 && r / 3 == 0);
      const TColor erwartet = selbst ? clNone : neun ? ziffer : einheitlich ? einheit : clNone;
      EXPECT_EQ(stil.Background, erwartet);
      EXPECT_EQ(stil.MarkedNote, c == 2 && r == 0 ? '9' : 0);
    }
  }
  EXPECT_NE(s.f.bildeZellstil(2, 0).NoteBackground, clNone);
  // An empty cell selected: its units alone.
  s.f.StringGrid1.SelectCell(2, 0);
  EXPECT_EQ(s.f.bildeZellstil(4, 1).Background, clNone);  // a 9 outside its units
  EXPECT_EQ(s.f.bildeZellstil(2, 8).Background, einheit);
  EXPECT_EQ(s.f.bildeZellstil(2, 0).MarkedNote, 0);
}

// Every digit colour of the board keeps 4.5 : 1 on every tint: givens, the player's digits,
// notes, and with "Herkunft zeigen" the digits of logic and of random steps.
TEST(Hervorheben, JedeZifferBleibtLesbar) {
  Uhrsitzung s;
  test::eintippen(s.f, test::vieleVersuche);
  s.waehle(s.f.punkt(Brettbefehl::Festhalten));
  s.waehle(s.f.punkt(Brettbefehl::Herkunft));
  s.f.CheckBox2.SetChecked(true);
  s.f.Button1.Click();
  int getoent = 0;
  for (int auswahl = 0; auswahl < 81; ++auswahl) {
    s.f.StringGrid1.SelectCell(auswahl % 9, auswahl / 9);
    for (const TCellStyle& stil : stile(s.f)) {
      if (stil.Background == clNone) continue;
      ++getoent;
      const TColor schrift = stil.FontColor == clNone ? clBlack : stil.FontColor;
      EXPECT_GE(berechneKontrast(schrift, stil.Background), lesbarerKontrast)
          << std::hex << schrift << " on " << stil.Background;
    }
  }
  EXPECT_GT(getoent, 81 * 20);
}

// ---- numbered puzzles ----

TEST(Raetselnummer, JedesRaetselHatSeineNummerImTitelUndAufDemBlatt) {
  ProgrammMitMeldungen s;
  s.f.beginneZufaelligeRaetsel(2024);
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Eindeutig));
  const auto nummer = s.f.sitzung().liesRaetselnummer();
  ASSERT_TRUE(nummer);
  const std::string puzzle = test::liesBrett(s.f);
  EXPECT_EQ(s.f.Caption, "Sudoku Knobelfix – Rätsel Nr. " + std::to_string(*nummer));
  EXPECT_EQ(s.f.bildeRaetselblatt().nummer, "Rätsel Nr. " + std::to_string(*nummer));
  // The player's digits leave the number standing; "Neu" takes it away.
  const auto leer = puzzle.find('.');
  s.f.StringGrid1.SelectCell(static_cast<int>(leer % 9), static_cast<int>(leer / 9));
  s.f.StringGrid1.KeyPress('5');
  EXPECT_EQ(s.f.sitzung().liesRaetselnummer(), nummer);
  s.f.Button2.Click();
  EXPECT_EQ(s.f.Caption, "Sudoku Knobelfix");
  EXPECT_EQ(s.f.bildeRaetselblatt().nummer, "");
  // Undone, the puzzle and its number are back.
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Rueckgaengig));
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Rueckgaengig));
  EXPECT_EQ(s.f.sitzung().liesRaetselnummer(), nummer);

  // A window started with another seed makes another puzzle, and "Rätsel Nr. …" there
  // makes this one again.
  ProgrammMitMeldungen andere;
  andere.f.beginneZufaelligeRaetsel(7);
  andere.f.brettmenue.Click(andere.f.punkt(Brettbefehl::Eindeutig));
  EXPECT_NE(test::liesBrett(andere.f), puzzle);
  andere.p.Application.OnInputQuery = [&](const std::string&, const std::string&) {
    return std::optional<std::string>(std::to_string(*nummer));
  };
  andere.f.brettmenue.Click(andere.f.punkt(Brettbefehl::RaetselNummer));
  EXPECT_EQ(test::liesBrett(andere.f), puzzle);
  EXPECT_TRUE(andere.f.punkt(Brettbefehl::Festhalten).Checked);
  EXPECT_EQ(andere.f.sitzung().liesRaetselnummer(), nummer);
}

TEST(Raetselnummer, FalscheEingabenAendernNichts) {
  struct Fall {
    const char* eingabe;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"abc", "„abc“ ist keine Rätselnummer: Sie besteht aus 1 bis 18 Ziffern."},
      {"", "„“ ist keine Rätselnummer: Sie besteht aus 1 bis 18 Ziffern."},
      {"12345678901234567890",
       "„12345678901234567890“ ist keine Rätselnummer: Sie besteht aus 1 "
       "bis 18 Ziffern."},
      {"1\n2", "„1“ ist keine Rätselnummer: Sie besteht aus 1 bis 18 Ziffern."},
      // Cut after at most 40 bytes, before the character that would be split there.
      {"aääääääääääääääääääää",
       "„aäääääääääääääääääää…“ ist keine Rätselnummer: Sie "
       "besteht aus 1 bis 18 Ziffern."},
  };
  for (const Fall& f : faelle) {
    ProgrammMitMeldungen s;
    test::eintippen(s.f, raetsel);
    s.p.Application.OnInputQuery = [&](const std::string&, const std::string&) {
      return std::optional<std::string>(f.eingabe);
    };
    s.f.brettmenue.Click(s.f.punkt(Brettbefehl::RaetselNummer));
    EXPECT_EQ(test::liesBrett(s.f), raetsel);
    ASSERT_EQ(s.meldungen.size(), 1U);
    EXPECT_EQ(s.meldungen[0], f.meldung);
  }
  // A level the number cannot give within the bound.
  ProgrammMitMeldungen s;
  test::eintippen(s.f, raetsel);
  s.f.sitzung().stufenversuchsgrenze = 2;
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Extrem));
  s.p.Application.OnInputQuery = [](const std::string&, const std::string&) {
    return std::optional<std::string>("81");
  };
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::RaetselNummer));
  EXPECT_EQ(test::liesBrett(s.f), raetsel);
  ASSERT_EQ(s.meldungen.size(), 1U);
  EXPECT_EQ(s.meldungen[0],
            "Rätsel Nr. 81 gibt kein Sudoku der Schwierigkeit extrem in 2 Versuchen. Das Brett "
            "bleibt, wie es war.");
}

}  // namespace
}  // namespace kf

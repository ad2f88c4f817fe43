// Keeping a game: the saved game's file both ways (round trips of real games, a table of
// texts that must be refused), the puzzle files people exchange, files on a real file
// system (written whole or not at all, a bound on size, a damaged file moved aside, a
// folder that cannot be written, a full disk), the automatic save across two program
// starts, and the commands of the board's menu, with undo keeping whether the puzzle is
// held.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hilfen/Dateihilfen.h"
#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"
#include "spielstand/Autosicherung.h"
#include "spielstand/Dateiablage.h"
#include "spielstand/Datenordner.h"
#include "spielstand/Raetseldatei.h"
#include "spielstand/Spieldatei.h"
#include "texte/Dateitexte.h"

namespace kf {
namespace {

namespace fs = std::filesystem;
using test::liesDatei;
using test::Ordner;
using test::ProgrammMitMeldungen;
using test::schreibeDatei;

// Selects first, because the key goes to whichever cell is selected. The order is column, then
// row, both from 0, so tippe(f, 2, 0, '4') puts a 4 in the third cell of the top row.
void tippe(TForm1& f, int c, int r, char taste) {
  f.StringGrid1.SelectCell(c, r);
  f.StringGrid1.KeyPress(taste);
}

// A game with all a game has: a held puzzle of a known level, the player's digits, a
// wrong one among them, notes, undone steps that can be redone, and time played.
void spieleEtwas(TForm1& f) {
  // The level is chosen before the puzzle is made, so that the puzzle belongs to it; a later test
  // expects Stufe::Mittel back from the saved file.
  f.brettmenue.Click(f.punkt(Brettbefehl::Mittel));
  f.brettmenue.Click(f.punkt(Brettbefehl::Eindeutig));
  // The notes command is a switch: this click turns it on for the row of notes, and the same click
  // after the loop turns it off. Without the second one the digits for the top row would go in as
  // notes too.
  f.brettmenue.Click(f.punkt(Brettbefehl::Notizen));
  for (int c = 0; c < 9; ++c) {
    // Only cells without a digit are typed into, so the number of steps depends on the puzzle.
    // Tests that use this game therefore compare with what they recorded and name no fixed count.
    if (f.rechenwerk().liesInhalt(c, 4) == 0) tippe(f, c, 4, static_cast<char>('1' + c));
  }
  f.brettmenue.Click(f.punkt(Brettbefehl::Notizen));
  for (int c = 0; c < 9; ++c) {
    // The factor 4 spreads the digits: columns 0 to 8 give 1, 5, 9, 4, 8, 3, 7, 2, 6. No digit
    // comes twice among those typed, but one may well clash with a given or simply be wrong, which
    // a saved game has to survive.
    if (f.rechenwerk().liesInhalt(c, 0) == 0) tippe(f, c, 0, static_cast<char>('1' + (c * 4) % 9));
  }
  // Two steps are taken back and not redone, so the history has a part in force and a part for
  // redo. Typing anything after this would put the redo part at risk.
  f.brettmenue.Click(f.punkt(Brettbefehl::Rueckgaengig));
  f.brettmenue.Click(f.punkt(Brettbefehl::Rueckgaengig));
  f.setzeGespielteSekunden(754);
}

// Everything of the game that a saved file must give back.
struct Abbild {
  Brettstand brett;
  std::vector<Verlaufsschritt> schritte;
  std::size_t inKraft = 0;
  Spielangaben angaben;
  // The defaulted comparison goes through all four fields, so a field added here is checked by
  // every round trip at once.
  bool operator==(const Abbild&) const = default;
};

// The braces fill the fields in their declared order, with the steps left empty at first;
// reordering the struct means changing this line. The loop runs over all steps, undone ones
// included, while zaehleZurueck counts only those that undo can take back.
Abbild bildeAbbild(const Brettstand& brett, const Verlauf& v, const Spielangaben& angaben) {
  Abbild a{brett, {}, v.zaehleZurueck(), angaben};
  for (std::size_t k = 0; k < v.zaehleSchritte(); ++k) a.schritte.push_back(v.liesSchritt(k));
  return a;
}

// Builds the board from what the window shows, cell by cell: digit, origin and notes. The
// session's own bildeBrettstand is not asked, so a mistake there could not hide itself in the
// comparison.
Brettstand liesBrettstand(const TForm1& f) {
  Brettstand stand;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      stand[berechneZellindex(c, r)] = {f.liesZelle(c, r), f.rechenwerk().liesHerkunft(c, r),
                                        f.liesNotizen(c, r)};
    }
  }
  // Whether the puzzle is held is not a matter of any single cell; it is read from the check mark
  // of the menu entry.
  stand.festgehalten = f.punkt(Brettbefehl::Festhalten).Checked;
  return stand;
}

Abbild bildeAbbild(const TForm1& f) {
  return bildeAbbild(liesBrettstand(f), f.sitzung().liesVerlauf(), f.bildeSpielangaben());
}

// ---- the file of a saved game ----

TEST(Spieldatei, GibtEinGespieltesSpielGanzZurueck) {
  ProgrammMitMeldungen s;
  spieleEtwas(s.f);
  const Abbild vorher = bildeAbbild(s.f);
  // These two checks keep the test from passing on too little: there must be a real history, and
  // part of it must be undone, or the redo half of the file would go untested.
  ASSERT_GT(vorher.schritte.size(), 10U);
  ASSERT_LT(vorher.inKraft, vorher.schritte.size());
  const std::string text =
      Spieldatei::schreibe(vorher.brett, s.f.sitzung().liesVerlauf(), vorher.angaben);
  const auto gelesen = Spieldatei::lese(text);
  ASSERT_TRUE(gelesen.spiel) << gelesen.fehler.zeile << ": " << beschreibe(gelesen.fehler);
  EXPECT_EQ(bildeAbbild(gelesen.spiel->brett, gelesen.spiel->verlauf, gelesen.spiel->angaben),
            vorher);
  // Written again, the same text: nothing is lost or added on the way.
  EXPECT_EQ(
      Spieldatei::schreibe(gelesen.spiel->brett, gelesen.spiel->verlauf, gelesen.spiel->angaben),
      text);
  // The puzzle stands as its line of 81 characters for a person to read.
  std::string raetsel;
  // Rows form the outer loop because the line in the file runs row by row. Only givens show their
  // digit; a cell the player filled counts as empty here and becomes a dot.
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      raetsel += s.f.rechenwerk().liesHerkunft(c, r) == Herkunft::Gegeben
                     ? static_cast<char>('0' + s.f.rechenwerk().liesInhalt(c, r))
                     : '.';
    }
  }
  // The line breaks on both sides make this match a complete line, so extra characters after the
  // 81 would be noticed.
  EXPECT_NE(text.find("\nraetsel " + raetsel + "\n"), std::string::npos) << text;
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with the header.
  EXPECT_EQ(text.rfind("knobelfix-spielstand 1\n", 0), 0U);
}

TEST(Spieldatei, GibtEinGeloestesRaetselUndEinenLauferZurueck) {
  // A solved puzzle, and a board the solver filled with logic and random steps.
  ProgrammMitMeldungen s;
  test::eintippen(s.f, test::klassiker);
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Festhalten));
  const std::string& loesung = test::klassikerLoesung;
  // The index runs row by row: i = 20 is column 20 % 9 = 2 and row 20 / 9 = 2. Cells that hold a
  // given are passed over, and the rest take the digit at the same index of the solution.
  for (int i = 0; i < 81; ++i) {
    if (test::klassiker[static_cast<std::size_t>(i)] == '.') {
      tippe(s.f, i % 9, i / 9, loesung[static_cast<std::size_t>(i)]);
    }
  }
  ASSERT_EQ(s.meldungen.back(), "Glückwunsch! Das Sudoku ist gelöst.");
  ProgrammMitMeldungen t;
  test::eintippen(t.f, test::top95Erstes);
  t.f.CheckBox2.SetChecked(true);
  t.f.Button1.Click();
  // The list holds pointers so that both programs are looked at in place; a list of the objects
  // themselves would have to copy them.
  for (const ProgrammMitMeldungen* x : {&s, &t}) {
    const Abbild vorher = bildeAbbild(x->f);
    const auto gelesen = Spieldatei::lese(
        Spieldatei::schreibe(vorher.brett, x->f.sitzung().liesVerlauf(), vorher.angaben));
    ASSERT_TRUE(gelesen.spiel) << beschreibe(gelesen.fehler);
    EXPECT_EQ(bildeAbbild(gelesen.spiel->brett, gelesen.spiel->verlauf, gelesen.spiel->angaben),
              vorher);
  }
}

TEST(Spieldatei, LaesstBeiZuKnappemPlatzDieAeltestenSchritteWeg) {
  ProgrammMitMeldungen s;
  spieleEtwas(s.f);
  const Abbild voll = bildeAbbild(s.f);
  const std::string ganz =
      Spieldatei::schreibe(voll.brett, s.f.sitzung().liesVerlauf(), voll.angaben);
  // The last argument is an upper bound in bytes. Setting it 150 below the full length forces the
  // writer to leave something out, and the check after it shows that the bound is kept.
  const std::string knapp = Spieldatei::schreibe(voll.brett, s.f.sitzung().liesVerlauf(),
                                                 voll.angaben, ganz.size() - 150);
  ASSERT_LE(knapp.size(), ganz.size() - 150);
  const auto gelesen = Spieldatei::lese(knapp);
  ASSERT_TRUE(gelesen.spiel) << beschreibe(gelesen.fehler);
  const Abbild kurz =
      bildeAbbild(gelesen.spiel->brett, gelesen.spiel->verlauf, gelesen.spiel->angaben);
  EXPECT_EQ(kurz.brett, voll.brett);
  ASSERT_LT(kurz.schritte.size(), voll.schritte.size());
  // Steps are dropped from the front, and those are in force, so both counts shrink by the same
  // number. With 20 steps of which 18 are in force, dropping 3 leaves 17 steps with 15 in force,
  // and 15 + 3 is 18 again.
  const std::size_t weg = voll.schritte.size() - kurz.schritte.size();
  // The newest steps and the ones to redo are all kept, in place.
  EXPECT_EQ(kurz.inKraft + weg, voll.inKraft);
  // The shortened history must equal the tail of the full one, starting after the dropped steps.
  // The full list has exactly that many steps left from there, so the comparison does not run past
  // its end.
  EXPECT_TRUE(std::equal(kurz.schritte.begin(), kurz.schritte.end(),
                         voll.schritte.begin() + static_cast<std::ptrdiff_t>(weg)));
}

// A short valid game to spoil line by line: a held puzzle with one digit of the player's
// and a note, and its two steps.
std::string bildeKleinesSpiel() {
  ProgrammMitMeldungen s;
  s.p.Application.Clipboard.SetAsText(test::klassiker);
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Einfuegen));
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Festhalten));
  tippe(s.f, 2, 0, '4');
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Notizen));
  tippe(s.f, 3, 0, '6');
  const Abbild a = bildeAbbild(s.f);
  return Spieldatei::schreibe(a.brett, s.f.sitzung().liesVerlauf(), a.angaben);
}

// Works on its own copy, so the good text stays intact for the next case, and replaces the first
// match only. A missing piece fails the test but returns the text unchanged; ASSERT cannot be used
// here, since it needs a function that returns nothing.
std::string ersetze(std::string text, const std::string& alt, const std::string& neu) {
  const std::size_t stelle = text.find(alt);
  EXPECT_NE(stelle, std::string::npos) << alt;
  if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
  return text;
}

TEST(Spieldatei, WeistVerdorbeneDateienMitIhrerZeileAb) {
  const std::string gut = bildeKleinesSpiel();
  ASSERT_TRUE(Spieldatei::lese(gut).spiel) << gut;
  // The position of the line break before the history line. Cutting at one past it keeps that
  // break, so the shortened text ends with a complete line and the refusal falls on the line where
  // "verlauf" should have stood.
  const std::size_t schritte = gut.find("\nverlauf ");
  // The line where `teil` first stands.
  const auto zeileMit = [&](const std::string& teil) {
    // Counts the line breaks before the match and adds one, so a piece in the first line gives 1.
    // The piece may stand anywhere within its line.
    const std::size_t stelle = gut.find(teil);
    return static_cast<std::size_t>(
               std::count(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(stelle), '\n')) +
           1;
  };
  const auto zeileVon = [&](const std::string& anfang) {
    // Finds a line by its beginning. The match starts at the break before the line, so the count
    // reaches one character further to include it: for the second line that is one break, plus
    // one, giving 2. The first line has no break before it and cannot be found this way.
    const std::size_t stelle = gut.find("\n" + anfang);
    return static_cast<std::size_t>(std::count(
               gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(stelle) + 1, '\n')) +
           1;
  };
  struct Fall {
    const char* was;
    std::string text;
    std::size_t zeile;
  };
  const std::size_t ende = zeileVon("ende");
  // Each case spoils one thing and names the line where the reader must notice it, which need not
  // be the line that was changed. With "verlauf 4 3" the reader wants a fourth step and stumbles
  // over "ende"; with "verlauf 2 2" the third step is the one too many. The steps must also fit
  // the board: one that leads to 5 is refused where the player's line has a 4.
  const std::vector<Fall> faelle = {
      {"leer", "", 1},
      {"fremde erste Zeile", "hallo\n" + gut, 1},
      {"neuere Version", ersetze(gut, "knobelfix-spielstand 1", "knobelfix-spielstand 2"), 1},
      {"abgeschnitten vor dem Verlauf", gut.substr(0, schritte + 1), zeileVon("verlauf")},
      {"abgeschnitten im Verlauf", gut.substr(0, gut.find("\nschritt") + 10), zeileVon("schritt")},
      {"ohne ende", ersetze(gut, "ende\n", ""), ende},
      {"etwas hinter ende", gut + "raetsel x\n", ende + 1},
      {"zu kurze Brettzeile", ersetze(gut, "raetsel 53", "raetsel 5"), 3},
      {"Buchstabe im Brett", ersetze(gut, "raetsel 53", "raetsel 5x"), 3},
      {"zwei Ziffern in einem Feld", ersetze(gut, "spieler ..4", "spieler 5.4"), 4},
      {"unbekannte Angabe", ersetze(gut, "festgehalten", "gehalten"), zeileVon("festgehalten")},
      {"doppelte Angabe", ersetze(gut, "zeit 0\n", "zeit 0\nzeit 1\n"), zeileVon("zeit") + 1},
      {"negative Zeit", ersetze(gut, "zeit 0", "zeit -5"), zeileVon("zeit")},
      {"zu wenig Notizfelder", ersetze(gut, "notizen - -", "notizen -"), zeileVon("notizen")},
      {"Notizen absteigend", ersetze(gut, " 6 ", " 61 "), zeileVon("notizen")},
      {"Schritt an falscher Stelle", ersetze(gut, "z1s3:", "z9s9:"), zeileMit("z1s3:")},
      {"Schritt mit falschem Vorher", ersetze(gut, "z1s3:.>4S", "z1s3:.>5S"), zeileMit("z1s3:")},
      {"mehr Schritte als genannt", ersetze(gut, "verlauf 3 3", "verlauf 2 2"),
       zeileVon("schritt") + 2},
      {"weniger Schritte als genannt", ersetze(gut, "verlauf 3 3", "verlauf 4 3"), ende},
      {"mehr gueltige als Schritte", ersetze(gut, "verlauf 3 3", "verlauf 3 4"),
       zeileVon("verlauf")},
      {"unbekannte Stufe", ersetze(gut, "zeit 0\n", "zeit 0\nstufe kinderleicht\n"),
       zeileVon("zeit") + 1},
  };
  for (const Fall& fall : faelle) {
    const auto gelesen = Spieldatei::lese(fall.text);
    EXPECT_FALSE(gelesen.spiel) << fall.was;
    // A refusal without the right line would send a person to the wrong place in the file, so the
    // line is checked as strictly as the refusal itself.
    EXPECT_EQ(gelesen.fehler.zeile, fall.zeile) << fall.was << ": " << beschreibe(gelesen.fehler);
    EXPECT_FALSE(beschreibe(gelesen.fehler).empty()) << fall.was;
  }
}

// ---- the puzzle files people exchange ----

TEST(Raetseldatei, LiestDieUeblichenFormen) {
  const std::string& k = test::klassiker;
  std::string neunZeilen;
  std::string ss;
  // Builds two common layouts from the same puzzle: nine bare rows ending in CR LF, and rows split
  // by bars, with a dashed row after the third and the sixth.
  for (int r = 0; r < 9; ++r) {
    const std::string reihe = k.substr(static_cast<std::size_t>(r) * 9, 9);
    neunZeilen += reihe + "\r\n";
    ss += reihe.substr(0, 3) + "|" + reihe.substr(3, 3) + "|" + reihe.substr(6, 3) + "\n";
    if (r == 2 || r == 5) ss += "-----------\n";
  }
  std::string mitNullen = k;
  // Zeros are a second way to write an empty cell. The expected result for this text is the puzzle
  // with dots, so the reader has to bring both spellings to one form.
  for (char& z : mitNullen) z = z == '.' ? '0' : z;
  struct Fall {
    const char* was;
    std::string text;
    std::vector<std::string> raetsel;
  };
  // What surrounds a puzzle must not leak into it: the digits of a year or date in a comment line,
  // a rating after a blank, a remark after a comma. In the framed case the first 11 characters of
  // `ss` are its first row (nine cells and two bars), and position 12 continues behind that row's
  // line break.
  const std::vector<Fall> faelle = {
      {"eine Zeile", k + "\n", {k}},
      {"Zeilen mit Nullen, Kommentar und Bewertung",
       "# Sammlung\n" + mitNullen + "\n\n" + test::top95Erstes + " 3.4\n" + test::klassikerLoesung +
           ",x\n",
       {k, test::top95Erstes, test::klassikerLoesung}},
      {"sdk mit Kommentaren voller Ziffern", "#A Autor 2005\n#D 12.3.2006\n" + neunZeilen, {k}},
      {"ss mit Strichen", ss, {k}},
      {"ss mit Rahmen", "*-----------*\n|" + ss.substr(0, 11) + "|\n" + ss.substr(12), {k}},
      {"eine Zeile mit BOM", "\xEF\xBB\xBF" + k, {k}},
  };
  for (const Fall& fall : faelle) {
    const auto gelesen = Raetseldatei::lese(fall.text);
    // A plain puzzle file fills the list of puzzles and leaves the saved game empty; callers tell
    // the two kinds of file apart by this.
    EXPECT_FALSE(gelesen.spiel) << fall.was;
    EXPECT_EQ(gelesen.raetsel, fall.raetsel)
        << fall.was << ": " << gelesen.fehler.zeile << " " << beschreibe(gelesen.fehler);
  }
}

TEST(Raetseldatei, NenntDieZeileEinerUnlesbarenDatei) {
  const std::string& k = test::klassiker;
  struct Fall {
    const char* was;
    std::string text;
    std::size_t zeile;
  };
  // One bad line refuses the whole file. In the case with a third line of 80 characters two good
  // puzzles come before it, and still none may be returned.
  const std::vector<Fall> faelle = {
      {"leer", "", 1},
      {"nur Kommentare", "# nichts\n\n", 1},
      {"binaer", "ab\ncd\n\x01\x02\0\x7f", 3},
      {"kaputte dritte Rätselzeile", k + "\n" + k + "\n" + k.substr(0, 80) + "\n", 3},
      {"eine Reihe mit 8 Feldern", "123456789\n12345678\n", 2},
      {"zehn Reihen",
       std::string(10 * 10, '.').replace(9, 1, "\n").substr(0, 0) +
           "123456789\n123456789\n123456789\n123456789\n123456789\n"
           "123456789\n123456789\n123456789\n123456789\n123456789\n",
       10},
      {"Prosa", "Ein Brief über Sudoku.\nGrüße\n", 2},
  };
  for (const Fall& fall : faelle) {
    const auto gelesen = Raetseldatei::lese(fall.text);
    EXPECT_TRUE(gelesen.raetsel.empty()) << fall.was;
    EXPECT_FALSE(gelesen.spiel) << fall.was;
    EXPECT_EQ(gelesen.fehler.zeile, fall.zeile) << fall.was << ": " << beschreibe(gelesen.fehler);
  }
}

// ---- files on disk ----

TEST(Dateiablage, SchreibtGanzUndLiestBegrenzt) {
  Ordner o;
  const fs::path datei = o / "spiel.knobelfix";
  schreibeDatei(datei, "alt");
  // No error is described by an empty text, so comparing with "" checks for success and shows the
  // reason when it fails.
  EXPECT_EQ(beschreibe(Dateiablage::schreibe(datei, "neu")), "");
  EXPECT_EQ(liesDatei(datei), "neu");
  // No temporary file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(o.pfad()), fs::directory_iterator()), 1);
  // The bound is inclusive: three bytes pass a limit of 3. With a limit of 2 the read is an error
  // and not a shortened text.
  EXPECT_EQ(Dateiablage::lies(datei, 3).inhalt, "neu");
  EXPECT_NE(beschreibe(Dateiablage::lies(datei, 2).fehler), "");
  // A missing file has a flag of its own, so that a caller can treat "nothing there yet"
  // differently from a file that exists and cannot be read.
  EXPECT_TRUE(Dateiablage::lies(o / "fehlt", 10).fehlt);
  EXPECT_EQ(beschreibe(Dateiablage::lies(o.pfad(), 10).fehler), "das ist ein Ordner");
  // A folder that does not exist is made only when asked.
  EXPECT_NE(beschreibe(Dateiablage::schreibe(o / "neu/spiel", "x")), "");
  EXPECT_EQ(beschreibe(Dateiablage::schreibe(o / "neu/spiel", "x", true)), "");
  // A path under a file: the message says why.
  EXPECT_EQ(beschreibe(Dateiablage::schreibe(datei / "unter", "x")),
            "ein Teil des Pfads ist kein Ordner");
  EXPECT_EQ(liesDatei(datei), "neu");
}

TEST(Dateiablage, LegtBeiseiteOhneZuUeberschreiben) {
  Ordner o;
  const fs::path datei = o / "spielstand.knobelfix";
  for (const char* inhalt : {"eins", "zwei", "drei"}) {
    // Each round writes the file anew, which works because putting it aside moves it away. The
    // first copy gets the plain suffix, the following ones -2 and -3, so the oldest damaged file
    // keeps its content.
    schreibeDatei(datei, inhalt);
    ASSERT_TRUE(Dateiablage::legeBeiseite(datei));
  }
  EXPECT_FALSE(fs::exists(datei));
  EXPECT_EQ(liesDatei(o / "spielstand.knobelfix.beschaedigt"), "eins");
  EXPECT_EQ(liesDatei(o / "spielstand.knobelfix.beschaedigt-2"), "zwei");
  EXPECT_EQ(liesDatei(o / "spielstand.knobelfix.beschaedigt-3"), "drei");
}

// A folder of `groesse` bytes mounted for the test (a full disk), or read-only; none
// where the test may not mount (not root).
class Einhaengung {
 public:
  // The folder is made first, since a mount needs an existing place. A refused mount is no failure
  // of the test: it only leaves ok_ false, and the caller decides whether to skip or to go another
  // way.
  Einhaengung(const fs::path& ziel, const std::string& optionen, unsigned long schalter)
      : ziel_(ziel) {
    fs::create_directories(ziel);
    ok_ = ::mount("tmpfs", ziel.c_str(), "tmpfs", schalter, optionen.c_str()) == 0;
  }
  // Unmounts only what was really mounted. Declare the object after the Ordner that contains it:
  // locals are destroyed in reverse order, so the mount is gone before the folder around it.
  ~Einhaengung() {
    if (ok_) ::umount(ziel_.c_str());
  }
  // A copy would unmount the same place a second time when it is destroyed, so copying is ruled
  // out.
  Einhaengung(const Einhaengung&) = delete;
  Einhaengung& operator=(const Einhaengung&) = delete;
  [[nodiscard]] bool ok() const { return ok_; }

 private:
  fs::path ziel_;
  bool ok_ = false;
};

TEST(Dateiablage, LaesstBeiVollerPlatteDieAlteDateiStehen) {
  Ordner o;
  Einhaengung platte(o / "klein", "size=16k", 0);
  if (!platte.ok()) GTEST_SKIP() << "no tmpfs may be mounted here";
  const fs::path datei = o / "klein/spiel";
  ASSERT_EQ(beschreibe(Dateiablage::schreibe(datei, "alt")), "");
  // 64 KiB cannot fit on a disk of 16 KiB, so the write fails after the small first file went
  // through. The old content must survive, and the single entry counted below shows that no
  // half-written temporary file is left.
  EXPECT_EQ(beschreibe(Dateiablage::schreibe(datei, std::string(64 * 1024, 'x'))),
            "der Datenträger ist voll");
  EXPECT_EQ(liesDatei(datei), "alt");
  EXPECT_EQ(std::distance(fs::directory_iterator(o / "klein"), fs::directory_iterator()), 1);
}

// ---- the automatic save ----

// The program as main() starts it: an automatic save in `ordner`, the saved game taken
// back once the window is there.
struct Programmstart : ProgrammMitMeldungen {
  // The order matters: the save must know its folder before the window can look there for a game
  // to resume.
  explicit Programmstart(const fs::path& ordner) {
    f.richteAutosicherungEin(ordner);
    f.setzeGesichertesSpielFort();
  }
  // The timer of the automatic save falls due.
  void warte() {
    // A stopped timer never falls due, so the tick is given only while it is enabled. That makes
    // this call harmless when nothing waits to be saved.
    if (f.sicherungstakt.Enabled) f.sicherungstakt.Tick();
  }
};

TEST(Autosicherung, NimmtDasSpielBeimNaechstenStartZurueck) {
  Ordner o;
  const fs::path datei = o / "spielstand.knobelfix";
  // Declared outside the block, because the first program is gone before the second one starts.
  // The block also ends the first program's hold on the folder; while two run at once, the second
  // does not save.
  Abbild gespielt;
  {
    Programmstart erster(o.pfad());
    EXPECT_FALSE(fs::exists(datei));
    spieleEtwas(erster.f);
    // A change on the board starts the timer, and the tick writes the file and stops it again
    // until the next change.
    EXPECT_TRUE(erster.f.sicherungstakt.Enabled);
    erster.warte();
    EXPECT_FALSE(erster.f.sicherungstakt.Enabled);
    EXPECT_TRUE(fs::exists(datei));
    gespielt = bildeAbbild(erster.f);
    // The program ends without closing its window (killed): what the timer wrote stays.
  }
  {
    Programmstart zweiter(o.pfad());
    EXPECT_TRUE(zweiter.meldungen.empty());
    EXPECT_EQ(bildeAbbild(zweiter.f), gespielt);
    EXPECT_EQ(zweiter.f.Caption, "Sudoku Knobelfix – gespeichertes Spiel fortgesetzt");
    // Undo goes on through the history of the first session.
    zweiter.f.brettmenue.Click(zweiter.f.punkt(Brettbefehl::Rueckgaengig));
    // One undo lowers the count of steps in force by one. That works only if the resumed game
    // brought its history along and not just its board.
    EXPECT_EQ(zweiter.f.sitzung().liesVerlauf().zaehleZurueck(), gespielt.inKraft - 1);

    // Letting go of the puzzle leaves nothing to resume: the file goes, the next start is
    // as always.
    zweiter.f.Button2.Click();
    zweiter.warte();
    EXPECT_FALSE(fs::exists(datei));
  }
  Programmstart dritter(o.pfad());
  EXPECT_EQ(test::liesBrett(dritter.f), std::string(81, '.'));
  EXPECT_TRUE(dritter.meldungen.empty());
}

TEST(Autosicherung, SchreibtBeimSchliessenAuchOhneWarten) {
  Ordner o;
  {
    Programmstart p(o.pfad());
    spieleEtwas(p.f);
    // Differs from the 754 seconds set while playing, so the 900 read back must come from the save
    // made at closing. The timer is never ticked in this test.
    p.f.setzeGespielteSekunden(900);
    p.f.sichereBeimSchliessen();
  }
  Programmstart danach(o.pfad());
  EXPECT_EQ(danach.f.gespielteSekunden(), 900);
  EXPECT_EQ(danach.f.sitzung().liesRaetselstufe(), Stufe::Mittel);
}

TEST(Autosicherung, LegtEineBeschaedigteDateiBeiseiteUndStartetWieImmer) {
  const std::string gut = bildeKleinesSpiel();
  struct Fall {
    const char* was;
    std::string inhalt;
  };
  // The binary case gives its length, 7, because it contains NUL bytes at which a plain literal
  // would end. Its first byte stands in a literal of its own, since a hex escape takes in every
  // hex digit that follows and would swallow the E. The last case is a readable puzzle file, but
  // for the automatic save anything other than a saved game counts as damaged.
  const std::vector<Fall> faelle = {
      {"abgeschnitten", gut.substr(0, gut.size() / 2)},
      {"leer", ""},
      {"binaer", std::string("\x7f"
                             "ELF\0\0\x01",
                             7) +
                     std::string(300, '\xff')},
      {"fremd", test::klassiker + "\n"},
  };
  for (const Fall& fall : faelle) {
    Ordner o;
    schreibeDatei(o / "spielstand.knobelfix", fall.inhalt);
    Programmstart p(o.pfad());
    ASSERT_EQ(p.meldungen.size(), 1U) << fall.was;
    EXPECT_NE(p.meldungen[0].find("beschädigt"), std::string::npos) << p.meldungen[0];
    EXPECT_NE(p.meldungen[0].find("spielstand.knobelfix.beschaedigt"), std::string::npos);
    EXPECT_EQ(liesDatei(o / "spielstand.knobelfix.beschaedigt"), fall.inhalt) << fall.was;
    // The start must look like one without a file: an empty board, nothing held and no steps, so
    // nothing of the refused text may have reached the game.
    EXPECT_EQ(test::liesBrett(p.f), std::string(81, '.')) << fall.was;
    EXPECT_FALSE(p.f.punkt(Brettbefehl::Festhalten).Checked);
    EXPECT_EQ(p.f.sitzung().liesVerlauf().zaehleSchritte(), 0U);
    // The next save takes the original name again; the damaged file stays beside it.
    p.f.brettmenue.Click(p.f.punkt(Brettbefehl::Eindeutig));
    p.warte();
    EXPECT_TRUE(Spieldatei::lese(liesDatei(o / "spielstand.knobelfix")).spiel) << fall.was;
    EXPECT_EQ(liesDatei(o / "spielstand.knobelfix.beschaedigt"), fall.inhalt);
  }
}

TEST(Autosicherung, MeldetEinenNichtBeschreibbarenOrdnerEinmalUndSpieltWeiter) {
  Ordner o;
  const fs::path ordner = o / "daten";
  fs::create_directories(ordner);
  // Not writable: read-only where the test may mount, else without rights (which root
  // would not feel).
  Einhaengung nurLesbar(ordner, "size=16k", MS_RDONLY);
  if (!nurLesbar.ok()) {
    if (::geteuid() == 0) GTEST_SKIP() << "root without mounts";
    fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
  }
  // Not even the lock can be made there: the start says so once, and play goes on.
  Programmstart p(ordner);
  ASSERT_EQ(p.meldungen.size(), 1U);
  EXPECT_NE(p.meldungen[0].find("Dieses Fenster sichert nicht automatisch."), std::string::npos)
      << p.meldungen[0];
  p.f.brettmenue.Click(p.f.punkt(Brettbefehl::Eindeutig));
  p.warte();
  // Each typed digit is followed by a due save, which gives the program many chances to repeat its
  // message; the count after the loop must still be 1. The 5 found in the top row shows that the
  // board went on taking input.
  for (int c = 0; c < 9; ++c) {
    if (p.f.rechenwerk().liesInhalt(c, 0) == 0) tippe(p.f, c, 0, '5');
    p.warte();
  }
  EXPECT_EQ(p.meldungen.size(), 1U);
  EXPECT_NE(test::liesBrett(p.f).substr(0, 9).find('5'), std::string::npos);
  // Only the way without a mount changed the folder's rights, so only then are they given back;
  // otherwise they could stand in the way of removing the folder. A mount is undone by its own
  // destructor.
  if (!nurLesbar.ok()) fs::permissions(ordner, fs::perms::owner_all);
}

TEST(Autosicherung, EinZweitesFensterSichertNicht) {
  Ordner o;
  Programmstart erster(o.pfad());
  // Both programs live until the end of the test, so the first still holds the folder when the
  // second starts. The second does have a save object, but an inactive one, and its due timer
  // writes nothing.
  Programmstart zweiter(o.pfad());
  EXPECT_TRUE(erster.meldungen.empty());
  ASSERT_EQ(zweiter.meldungen.size(), 1U);
  ASSERT_NE(zweiter.f.liesAutosicherung(), nullptr);
  EXPECT_FALSE(zweiter.f.liesAutosicherung()->istAktiv());
  zweiter.f.brettmenue.Click(zweiter.f.punkt(Brettbefehl::Eindeutig));
  zweiter.warte();
  EXPECT_FALSE(fs::exists(o / "spielstand.knobelfix"));
}

TEST(Autosicherung, DerDatenordnerFolgtXdg) {
  // An absolute first path is used with the program's folder added. A relative one is passed over
  // in favour of the place below the home folder, and with neither given the result is an empty
  // path.
  EXPECT_EQ(bestimmeDatenordner("/x/daten", "/home/a"), fs::path("/x/daten/knobelfix"));
  EXPECT_EQ(bestimmeDatenordner("relativ", "/home/a"), fs::path("/home/a/.local/share/knobelfix"));
  EXPECT_EQ(bestimmeDatenordner(nullptr, nullptr), fs::path());
}

// ---- the commands of the board's menu ----

TEST(Spielstandbefehle, SpeichernUndOeffnenGebenDasSpielZurueck) {
  Ordner o;
  const std::string datei = (o / "mein.knobelfix").string();
  ProgrammMitMeldungen s;
  std::vector<std::string> antworten;
  // Stands in for the file dialog. Saving and opening both get the same path, so what is opened
  // below is exactly what was saved.
  s.p.Application.dateidienst.beimWaehlen = [&](Dateidialog, const std::string&) {
    return std::optional<std::string>(datei);
  };
  spieleEtwas(s.f);
  const Abbild vorher = bildeAbbild(s.f);
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Speichern));
  ASSERT_TRUE(s.meldungen.empty()) << s.meldungen[0];
  // Clears the board and sets the time back before opening. Otherwise the comparison at the end
  // could succeed with a file that was never read.
  s.f.Button2.Click();
  s.f.setzeGespielteSekunden(0);
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Oeffnen));
  EXPECT_EQ(bildeAbbild(s.f), vorher);
}

TEST(Spielstandbefehle, EineUnlesbareDateiLaesstDasBrettStehen) {
  Ordner o;
  schreibeDatei(o / "kaputt.sdk", "123456789\n12345\n");
  // One byte more than the largest size allowed, the smallest file that must be refused for its
  // size.
  schreibeDatei(o / "gross.txt", std::string(Spieldatei::hoechsteGroesse + 1, '.'));
  // Only the first pair spells out its type; the list takes its element type from it, and the
  // other two are converted to that.
  for (const auto& [name, teil] : {std::pair<std::string, std::string>{"kaputt.sdk", "Zeile 2: "},
                                   {"gross.txt", "größer als 10 MB"},
                                   {"fehlt.txt", "fehlt"}}) {
    ProgrammMitMeldungen s;
    const std::string pfad = (o / name).string();
    s.p.Application.dateidienst.beimWaehlen = [&](Dateidialog, const std::string&) {
      return std::optional<std::string>(pfad);
    };
    test::eintippen(s.f, test::klassiker);
    s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Oeffnen));
    ASSERT_EQ(s.meldungen.size(), 1U);
    EXPECT_NE(s.meldungen[0].find("„" + pfad + "“"), std::string::npos) << s.meldungen[0];
    EXPECT_NE(s.meldungen[0].find(teil), std::string::npos) << s.meldungen[0];
    EXPECT_EQ(test::liesBrett(s.f), test::klassiker);
  }
}

TEST(Spielstandbefehle, NaechstesRaetselGehtDurchDieDatei) {
  Ordner o;
  const std::string pfad = (o / "viele.txt").string();
  schreibeDatei(pfad, test::klassiker + "\n" + test::top95Erstes + "\n");
  ProgrammMitMeldungen s;
  s.p.Application.dateidienst.beimWaehlen = [&](Dateidialog, const std::string&) {
    return std::optional<std::string>(pfad);
  };
  // No file is open yet, so there is no next puzzle and the command can only answer with a
  // message. That one is counted, which is why the message after the last puzzle is the second.
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Naechstes));
  EXPECT_EQ(s.meldungen.size(), 1U);
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Oeffnen));
  EXPECT_EQ(test::liesBrett(s.f), test::klassiker);
  EXPECT_TRUE(s.f.punkt(Brettbefehl::Festhalten).Checked);
  EXPECT_EQ(s.f.Caption, "Sudoku Knobelfix – Rätsel 1 von 2");
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Naechstes));
  EXPECT_EQ(test::liesBrett(s.f), test::top95Erstes);
  EXPECT_EQ(s.f.Caption, "Sudoku Knobelfix – Rätsel 2 von 2");
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Naechstes));
  ASSERT_EQ(s.meldungen.size(), 2U);
  EXPECT_EQ(test::liesBrett(s.f), test::top95Erstes);
  // Each puzzle taken from the file is one step.
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Rueckgaengig));
  EXPECT_EQ(test::liesBrett(s.f), test::klassiker);
}

// ---- a held puzzle, undo and the question before a game goes ----

TEST(Festhalten, RueckgaengigNachNeuHaeltDasRaetselWieder) {
  ProgrammMitMeldungen s;
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Eindeutig));
  tippe(s.f, 0, 0, '1');
  s.f.Button2.Click();
  EXPECT_FALSE(s.f.punkt(Brettbefehl::Festhalten).Checked);
  // "Neu" let go of the puzzle, and that belongs to the step: undo brings back the hold along with
  // the digits, and redo below releases it again.
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Rueckgaengig));
  EXPECT_TRUE(s.f.punkt(Brettbefehl::Festhalten).Checked);
  // A given keeps its digit against a key again.
  for (int c = 0; c < 9; ++c) {
    if (s.f.istFesteZiffer(c, 1)) {
      const int vorher = s.f.rechenwerk().liesInhalt(c, 1);
      // The key must differ from the digit already there, or an overwritten given would go
      // unnoticed: a 9 is tried with 1, every other digit with 9.
      tippe(s.f, c, 1, vorher == 9 ? '1' : '9');
      EXPECT_EQ(s.f.rechenwerk().liesInhalt(c, 1), vorher);
    }
  }
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Wiederholen));
  EXPECT_FALSE(s.f.punkt(Brettbefehl::Festhalten).Checked);
}

// Every command that drops a begun game asks first, whether or not the automatic save is
// on: the save keeps the game on the board, not one that went.
TEST(Festhalten, JederBefehlDerEinBegonnenesSpielVerwirftFragtVorher) {
  struct Befehl {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the
    // program to work on as its argument.
    void (*fuehreAus)(ProgrammMitMeldungen& s);
  };
  const std::vector<Befehl> befehle = {
      {"Neu", [](ProgrammMitMeldungen& s) { s.f.Button2.Click(); }},
      {"eindeutiges Sudoku",
       [](ProgrammMitMeldungen& s) { s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Eindeutig)); }},
      {"Rätsel Nr.",
       [](ProgrammMitMeldungen& s) {
         s.f.brettmenue.Click(s.f.punkt(Brettbefehl::RaetselNummer));
       }},
      {"Spiel öffnen",
       [](ProgrammMitMeldungen& s) { s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Oeffnen)); }},
      {"Nächstes Rätsel",
       [](ProgrammMitMeldungen& s) { s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Naechstes)); }},
      {"Sudoku einfügen",
       [](ProgrammMitMeldungen& s) { s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Einfuegen)); }},
      {"Berechnen", [](ProgrammMitMeldungen& s) { s.f.Button1.Click(); }},
      {"neues Sudoku", [](ProgrammMitMeldungen& s) { s.f.Button5.Click(); }},
  };
  struct Fall {
    const char* was;
    bool gespielt;
    bool autosicherung;
    bool antwort;
    int fragen;
    bool verworfen;
  };
  // A fresh puzzle goes without a question. A begun one brings exactly one question, whose answer
  // decides, and the two cases with the automatic save expect the same as those without it. Eight
  // commands times five cases make 40 runs, each with its own folder and program.
  const std::vector<Fall> faelle = {
      {"frisches Rätsel", false, false, false, 0, true},
      {"gespielt, Nein", true, false, false, 1, false},
      {"gespielt, Ja", true, false, true, 1, true},
      {"gespielt, wird gesichert, Nein", true, true, false, 1, false},
      {"gespielt, wird gesichert, Ja", true, true, true, 1, true},
  };
  for (const Befehl& befehl : befehle) {
    for (const Fall& fall : faelle) {
      const std::string was = std::string(befehl.name) + ", " + fall.was;
      Ordner o;
      ProgrammMitMeldungen s;
      if (fall.autosicherung) s.f.richteAutosicherungEin(o.pfad());
      // A file of two puzzles, opened first, so that "Nächstes Rätsel" has one to take.
      const fs::path datei = o / "zwei.txt";
      schreibeDatei(datei, test::klassiker + "\n" + test::leichtesErstes + "\n");
      const fs::path andere = o / "andere.txt";
      schreibeDatei(andere, test::diabolischesErstes + "\n");
      int gewaehlt = 0;
      s.p.Application.dateidienst.beimWaehlen = [&](Dateidialog, const std::string&) {
        // The first choice is the file of two puzzles that prepares the board; any later one is
        // the other file. The open command therefore brings a different puzzle and leaves a
        // visible trace in the history.
        return std::optional<std::string>((++gewaehlt == 1 ? datei : andere).string());
      };
      s.p.Application.OnInputQuery = [](const std::string&, const std::string&) {
        return std::optional<std::string>("2017");
      };
      // The clipboard holds another puzzle than the one opened first, so pasting really changes
      // the board.
      s.p.Application.Clipboard.SetAsText(test::diabolischesErstes);
      s.f.CheckBox2.SetChecked(true);  // "extrem schnell": "Berechnen !" solves at once
      s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Oeffnen));
      int fragen = 0;
      // Set only after the first file is open, so the count covers nothing but the command under
      // test. The answer comes from the case.
      s.p.Application.beiFrage = [&](const std::string& text) {
        EXPECT_EQ(text, "Das laufende Spiel verwerfen?");
        ++fragen;
        return fall.antwort;
      };
      if (fall.gespielt) {
        // Two notes in cells the puzzle leaves empty are enough for a begun game; no digit is
        // needed. The check below makes sure that the program sees it the same way before the
        // command runs.
        s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Notizen));
        tippe(s.f, 2, 0, '1');
        tippe(s.f, 3, 0, '1');
      }
      ASSERT_EQ(s.f.sitzung().istBegonnenesSpiel(), fall.gespielt) << was;
      const std::string vorher = test::liesBrett(s.f);
      const std::size_t schritte = s.f.sitzung().liesVerlauf().zaehleSchritte();
      befehl.fuehreAus(s);
      // Ends a run that may still be going and closes its step, so that the count of steps below
      // is final.
      s.f.sitzung().stoppeUndSchliesseSchritt();
      EXPECT_EQ(fragen, fall.fragen) << was;
      // Dropping a game is itself a step that undo can take back, so a changed count means the
      // command went through. After a "Nein" neither the count nor the board may differ.
      EXPECT_EQ(s.f.sitzung().liesVerlauf().zaehleSchritte() != schritte, fall.verworfen) << was;
      if (!fall.verworfen) {
        EXPECT_EQ(test::liesBrett(s.f), vorher) << was;
      }
    }
  }
}

}  // namespace
}  // namespace kf

// The words of refused files, failed file operations, the automatic save and what the
// program says about itself, in German (the texts as written) and in English through the
// program's real translation, loaded as --help loads it.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "qt/QtUebersetzer.h"
#include "texte/Dateitexte.h"
#include "ui/Programmangaben.h"

namespace kf {
namespace {

// The translation is loaded on the first call and kept in a function-local static until the
// process ends, so the returned reference stays valid across tests and the loading happens once.
// The pointer is dereferenced unchecked: lade("en") has to yield an object.
const Uebersetzer& englisch() {
  static const std::unique_ptr<QtUebersetzer> sprache = QtUebersetzer::lade("en");
  return *sprache;
}

Lesefehler fehler(Lesegrund grund, std::vector<std::string> werte = {}, int anzahl = -1) {
  return {1, grund, std::move(werte), anzahl};
}

TEST(Dateitexte, DieEnglischeUebersetzungIstGeladen) {
  EXPECT_EQ(englisch().sprache(), "en");
  EXPECT_EQ(QtUebersetzer::lade("de")->sprache(), "de");
  // A language without a translation speaks German.
  EXPECT_EQ(QtUebersetzer::lade("fr")->sprache(), "de");
}

// Every kind of refusal has its own sentence in both languages, every placeholder filled
// and no German quotation mark left in English.
TEST(Dateitexte, JederLesegrundInBeidenSprachen) {
  // The loop needs the reasons to be numbered without gaps from 0 and Reihenzahl to be the last; a
  // reason added after it would not be visited.
  for (int k = 0; k <= static_cast<int>(Lesegrund::Reihenzahl); ++k) {
    // Two values and a count are given to every reason, whether its sentence uses them or not, so
    // that no placeholder stays open for lack of a value.
    const Lesefehler f = fehler(static_cast<Lesegrund>(k), {"A", "B"}, 7);
    const std::string de = beschreibe(f, deutsch());
    const std::string en = beschreibe(f, englisch());
    // The loop variable is not printed by the checks, so the German sentence is attached to each
    // failure to show which reason it belongs to.
    SCOPED_TRACE(de);
    EXPECT_FALSE(de.empty());
    EXPECT_NE(en, de);
    // A placeholder left unfilled would show as a percent sign, which means that no sentence may
    // contain a literal one.
    EXPECT_EQ(de.find('%'), std::string::npos);
    EXPECT_EQ(en.find('%'), std::string::npos) << en;
    // The values A and B carry no quotation marks, so an opening German one found here comes from
    // the translated sentence itself.
    EXPECT_EQ(en.find("„"), std::string::npos) << en;
    // Each sentence is compared with the one of the reason before it, given the same values and
    // count, so a difference lies in the wording. Reason 0 has no predecessor.
    if (k > 0) {
      EXPECT_NE(de, beschreibe(fehler(static_cast<Lesegrund>(k - 1), {"A", "B"}, 7), deutsch()));
    }
  }
}

// One refusal with the sentence expected in each language. The members deutsch and englisch are
// texts; the calls deutsch() and englisch() in the tests supply the translators.
struct Fall {
  Lesefehler fehler;
  const char* deutsch;
  const char* englisch;
};

// The German sentences keep one form for every count here, while the English ones take the
// singular at 1 and the plural at 0, 3, 8 and 80. The form follows anzahl and not the values:
// Schrittzahl with {"2"} and 1 gives "names 1 step, the file has 2".
TEST(Dateitexte, WerteUndPluralformen) {
  const std::vector<Fall> faelle = {
      {fehler(Lesegrund::KeineZahl, {"999999", "x"}), "keine Zahl von 0 bis 999999: „x“",
       "not a number from 0 to 999999: “x”"},
      {fehler(Lesegrund::ZifferDoppelt, {"3", "5"}), "in Zeile 3, Spalte 5 steht schon eine Ziffer",
       "row 3, column 5 already holds a digit"},
      {fehler(Lesegrund::BrettzeileLaenge, {}, 1), "die Zeile des Bretts hat 1 Zeichen statt 81",
       "the board line has 1 character instead of 81"},
      {fehler(Lesegrund::BrettzeileLaenge, {}, 80), "die Zeile des Bretts hat 80 Zeichen statt 81",
       "the board line has 80 characters instead of 81"},
      {fehler(Lesegrund::NotizfelderZahl, {}, 1), "1 Notizfelder statt 81",
       "1 note field instead of 81"},
      {fehler(Lesegrund::NotizfelderZahl, {}, 0), "0 Notizfelder statt 81",
       "0 note fields instead of 81"},
      {fehler(Lesegrund::Schrittzahl, {"2"}, 1), "„verlauf“ nennt 1 Schritte, die Datei hat 2",
       "“verlauf” names 1 step, the file has 2"},
      {fehler(Lesegrund::Schrittzahl, {"1"}, 3), "„verlauf“ nennt 3 Schritte, die Datei hat 1",
       "“verlauf” names 3 steps, the file has 1"},
      {fehler(Lesegrund::Reihenzahl, {}, 1), "die Datei hat 1 Reihen statt 9",
       "the file has 1 row instead of 9"},
      {fehler(Lesegrund::Reihenzahl, {}, 8), "die Datei hat 8 Reihen statt 9",
       "the file has 8 rows instead of 9"},
      {fehler(Lesegrund::Version, {"„2“", "1"}),
       "die Datei hat die Version „2“; diese Ausgabe des Programms liest Version 1",
       "the file has version „2“; this release of the program reads version 1"},
      {fehler(Lesegrund::KeineTextdatei), "die Datei ist keine Textdatei",
       "the file is not a text file"},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(beschreibe(fall.fehler, deutsch()), fall.deutsch);
    EXPECT_EQ(beschreibe(fall.fehler, englisch()), fall.englisch);
  }
}

// A default Dateifehler gives an empty text in both languages. ENOSPC and EDQUOT share one
// sentence. For ZuGross the size is turned into megabytes of 1024 * 1024 bytes, so 10485760 reads
// as 10 MB.
TEST(Dateitexte, Dateifehler) {
  using Art = Dateifehler::Art;
  struct Dateifall {
    Dateifehler fehler;
    const char* deutsch;
    const char* englisch;
  };
  const std::vector<Dateifall> faelle = {
      {{}, "", ""},
      {Dateifehler::system(EACCES), "keine Berechtigung", "permission denied"},
      {Dateifehler::system(ENOSPC), "der Datenträger ist voll", "the disk is full"},
      {Dateifehler::system(EDQUOT), "der Datenträger ist voll", "the disk is full"},
      {Dateifehler::system(EXDEV), "Datei und Ordner liegen auf verschiedenen Datenträgern",
       "file and folder are on different disks"},
      {{Art::IstOrdner, 0, 0}, "das ist ein Ordner", "that is a folder"},
      {{Art::SymbolischeVerknuepfung, 0, 0},
       "das ist eine symbolische Verknüpfung",
       "that is a symbolic link"},
      {{Art::KeineGewoehnlicheDatei, 0, 0},
       "das ist keine gewöhnliche Datei",
       "that is not a regular file"},
      {{Art::ZuGross, 0, std::size_t{10} * 1024 * 1024},
       "die Datei ist größer als 10 MB",
       "the file is larger than 10 MB"},
      {{Art::KeinDateiname, 0, 0}, "der Name nennt keine Datei", "the name names no file"},
  };
  for (const Dateifall& fall : faelle) {
    EXPECT_EQ(beschreibe(fall.fehler, deutsch()), fall.deutsch);
    EXPECT_EQ(beschreibe(fall.fehler, englisch()), fall.englisch);
  }
  // An error without a sentence of its own is named by its number.
  EXPECT_EQ(beschreibe(Dateifehler::system(EDOM), deutsch()),
            "Systemfehler " + std::to_string(EDOM));
  // The expected number is built from the macro, because the value of an errno constant belongs to
  // the platform.
  EXPECT_EQ(beschreibe(Dateifehler::system(EDOM), englisch()),
            "system error " + std::to_string(EDOM));
}

TEST(Dateitexte, MeldungenDerAutomatischenSicherung) {
  using Art = Sicherungsmeldung::Art;
  const Dateifehler voll = Dateifehler::system(ENOSPC);
  struct Meldungsfall {
    Sicherungsmeldung meldung;
    std::string deutsch;
    std::string englisch;
  };
  const std::vector<Meldungsfall> faelle = {
      {{}, "", ""},
      {{Art::DatenordnerKeinOrdner, "/d", {}, std::nullopt, {}},
       "Der Datenordner „/d“ ist kein Ordner. Dieses Fenster sichert nicht automatisch.",
       "The data folder “/d” is not a folder. This window does not save automatically."},
      {{Art::DatenordnerNichtAnlegbar, "/d", {}, std::nullopt, {}},
       "Der Datenordner „/d“ kann nicht angelegt werden. Dieses Fenster sichert nicht "
       "automatisch.",
       "The data folder “/d” cannot be created. This window does not save automatically."},
      {{Art::SperreNichtZuNehmen, "/d/s", {Dateifehler::Art::IstOrdner, 0, 0}, std::nullopt, {}},
       "Die Sperre „/d/s“ kann nicht genommen werden: das ist ein Ordner. Dieses Fenster sichert "
       "nicht automatisch.",
       "The lock “/d/s” cannot be taken: that is a folder. This window does not save "
       "automatically."},
      {{Art::AnderesFenster, {}, {}, std::nullopt, {}},
       "Ein anderes Fenster von Sudoku Knobelfix sichert schon sein Spiel. Dieses Fenster sichert "
       "nicht automatisch.",
       "Another window of Sudoku Knobelfix is already saving its game. This window does not save "
       "automatically."},
      {{Art::Beschaedigt, "/d/f", {}, Lesefehler{4, Lesegrund::HinterEnde, {}, -1}, "/d/f.b"},
       "Das gespeicherte Spiel kann nicht fortgesetzt werden: Die Datei „/d/f“ ist beschädigt "
       "oder unlesbar (Zeile 4: hinter „ende“ steht noch etwas). Sie bleibt als „/d/f.b“ "
       "erhalten.",
       "The saved game cannot be continued: the file “/d/f” is damaged or unreadable (line 4: "
       "there is more after “ende”). It is kept as “/d/f.b”."},
      {{Art::Beschaedigt, "/d/f", voll, std::nullopt, {}},
       "Das gespeicherte Spiel kann nicht fortgesetzt werden: Die Datei „/d/f“ ist beschädigt "
       "oder unlesbar (der Datenträger ist voll). Sie bleibt unverändert; in dieser Sitzung wird "
       "nicht automatisch gesichert.",
       "The saved game cannot be continued: the file “/d/f” is damaged or unreadable (the disk "
       "is full). It stays unchanged; this session does not save automatically."},
      {{Art::NichtZuSichern, "/d/f", voll, std::nullopt, {}},
       "Das Spiel kann nicht automatisch gesichert werden: „/d/f“: der Datenträger ist voll. Es "
       "geht ohne Sicherung weiter.",
       "The game cannot be saved automatically: “/d/f”: the disk is full. Play goes on without "
       "saving."},
  };
  // The argument's type selects the overload of beschreibe, here the one for a whole message
  // instead of a single error.
  for (const Meldungsfall& fall : faelle) {
    EXPECT_EQ(beschreibe(fall.meldung, deutsch()), fall.deutsch);
    EXPECT_EQ(beschreibe(fall.meldung, englisch()), fall.englisch);
  }
}

TEST(Dateitexte, ProgrammangabenInBeidenSprachen) {
  // Called without a translator, the help text has to equal the German one.
  EXPECT_EQ(bildeHilfeText(deutsch()), bildeHilfeText());
  // rfind with start position 0 can match only at the very beginning, so a result of 0 means that
  // the text starts with this usage line.
  EXPECT_EQ(
      bildeHilfeText(englisch()).rfind("Usage: knobelfix [--help | --version | [--] FILE]\n", 0),
      0U);
  EXPECT_EQ(bildeUeberTitel(deutsch()), ueberTitel);
  EXPECT_EQ(bildeUeberTitel(englisch()), "About Knobelfix");
  const std::string ueber = bildeUeberText(englisch());
  EXPECT_EQ(ueber.rfind("Sudoku Knobelfix " + bildeVersionsnummer() + "\nSolves and makes", 0), 0U)
      << ueber;
  EXPECT_NE(ueber.find("without any warranty"), std::string::npos);
  // The contact line is built separately in the same language and has to occur unchanged within
  // the about text.
  EXPECT_NE(ueber.find(bildeKontaktZeile(englisch())), std::string::npos);
  // Sample words from the German texts: finding one in an English text would mean that a passage
  // stayed untranslated. The search is case-sensitive and also hits parts of longer words, so an
  // English text must not contain these letters by chance.
  for (const char* wort : {"Löst", "Freie", "Gewährleistung", "Aufruf", "Dateien", "Optionen"}) {
    EXPECT_EQ(ueber.find(wort), std::string::npos) << wort;
    EXPECT_EQ(bildeHilfeText(englisch()).find(wort), std::string::npos) << wort;
  }
}

}  // namespace
}  // namespace kf

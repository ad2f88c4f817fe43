// The files a game is kept in, against what users and file systems do to them: a game at
// every level and with every detail written and read back, one reader for the automatic
// save and "Spiel öffnen…", refusals that quote a short piece of a long word, and the
// save's own files in the data folder (a lock that cannot be taken, a data folder that
// is a file, leftovers of a killed save, links and pipes where a file is written).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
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

// A held puzzle with a digit and a note of the player's, as the window saves it.
Spielstand bildeSpiel(std::optional<Stufe> stufe, bool rechnerhilfe, long long sekunden) {
  ProgrammMitMeldungen s;
  s.p.Application.Clipboard.SetAsText(test::klassiker);
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Einfuegen));
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Festhalten));
  s.f.StringGrid1.SelectCell(2, 0);
  s.f.StringGrid1.KeyPress('4');
  s.f.StringGrid1.SelectCell(3, 0);
  s.f.StringGrid1.CtrlDigit(6);
  Spielstand spiel;
  spiel.brett = s.f.sitzung().bildeBrettstand();
  spiel.verlauf = s.f.sitzung().liesVerlauf();
  spiel.angaben = {sekunden, stufe, rechnerhilfe};
  return spiel;
}

std::string schreibe(const Spielstand& spiel) {
  return Spieldatei::schreibe(spiel.brett, spiel.verlauf, spiel.angaben);
}

// ---- every value of every detail, written and read back ----

TEST(EigeneDateien, JedeStufeUndJedeAngabeKommtZurueck) {
  std::vector<std::optional<Stufe>> stufen = {std::nullopt};
  for (const Stufe stufe : alleStufen) stufen.emplace_back(stufe);
  for (const auto& stufe : stufen) {
    for (const bool rechnerhilfe : {false, true}) {
      for (const long long sekunden : {0LL, 1LL, 754LL, 999999999999LL}) {
        const Spielstand spiel = bildeSpiel(stufe, rechnerhilfe, sekunden);
        const std::string text = schreibe(spiel);
        const std::string was = std::string(stufe ? benenneStufe(*stufe) : "ohne Stufe") +
                                (rechnerhilfe ? ", mit Rechner, " : ", von Hand, ") +
                                std::to_string(sekunden);
        // Both ways a saved game comes back in: the automatic save and "Spiel öffnen…".
        const auto gelesen = Spieldatei::lese(text);
        ASSERT_TRUE(gelesen.spiel) << was << ": " << beschreibe(gelesen.fehler);
        EXPECT_EQ(gelesen.spiel->angaben, spiel.angaben) << was;
        EXPECT_EQ(gelesen.spiel->brett, spiel.brett) << was;
        EXPECT_EQ(schreibe(*gelesen.spiel), text) << was;
        const auto geoeffnet = Raetseldatei::lese(text);
        ASSERT_TRUE(geoeffnet.spiel) << was << ": " << beschreibe(geoeffnet.fehler);
        EXPECT_EQ(geoeffnet.spiel->angaben, spiel.angaben) << was;
      }
    }
  }
}

// A file naming each level, as a person or an older program might write it.
TEST(EigeneDateien, JedeStufeImTextWirdGelesen) {
  const std::string gut = schreibe(bildeSpiel(std::nullopt, false, 0));
  const std::size_t verlauf = gut.find("verlauf ");
  for (const Stufe stufe : alleStufen) {
    std::string text = gut;
    text.insert(verlauf, "stufe " + std::string(benenneStufe(stufe)) + "\n");
    const auto gelesen = Spieldatei::lese(text);
    ASSERT_TRUE(gelesen.spiel) << benenneStufe(stufe) << ": " << beschreibe(gelesen.fehler);
    EXPECT_EQ(gelesen.spiel->angaben.stufe, stufe);
  }
  for (const char* wort : {"rechnerhilfe ja", "rechnerhilfe nein"}) {
    std::string text = gut;
    text.insert(verlauf, std::string(wort) + "\n");
    const auto gelesen = Spieldatei::lese(text);
    ASSERT_TRUE(gelesen.spiel) << wort << ": " << beschreibe(gelesen.fehler);
    EXPECT_EQ(gelesen.spiel->angaben.rechnerhilfe, std::string(wort) == "rechnerhilfe ja");
  }
}

// ---- one reader, one rule ----

TEST(EigeneDateien, AutosicherungUndOeffnenLesenGleich) {
  const std::string gut = schreibe(bildeSpiel(Stufe::Leicht, false, 12));
  const std::string bom = "\xEF\xBB\xBF";
  struct Fall {
    const char* was;
    std::string text;
    bool lesbar;
    std::size_t zeile;  // of the refusal
  };
  const std::vector<Fall> faelle = {
      {"wie geschrieben", gut, true, 0},
      {"eine Markierung der Bytefolge", bom + gut, true, 0},
      {"ein Kommentar vor der ersten Zeile", "# mein Spiel\n" + gut, true, 0},
      {"Leerzeilen vor der ersten Zeile", "\n  \r\n" + gut, true, 0},
      {"Markierung und Kommentar", bom + "# mein Spiel\n\n" + gut, true, 0},
      {"zwei Markierungen", bom + bom + gut, false, 1},
      {"ein NUL-Byte in einem Kommentar", "# a\n" + std::string(1, '\0') + "\n" + gut, false, 2},
      {"ein NUL-Byte hinter ende", gut + std::string("# x\0y\n", 6), false,
       static_cast<std::size_t>(std::count(gut.begin(), gut.end(), '\n')) + 1},
  };
  for (const Fall& fall : faelle) {
    const auto gesichert = Spieldatei::lese(fall.text);
    const auto geoeffnet = Raetseldatei::lese(fall.text);
    EXPECT_EQ(gesichert.spiel.has_value(), fall.lesbar)
        << fall.was << ": " << beschreibe(gesichert.fehler);
    EXPECT_EQ(geoeffnet.spiel.has_value(), fall.lesbar)
        << fall.was << ": " << beschreibe(geoeffnet.fehler);
    if (!fall.lesbar) {
      EXPECT_TRUE(geoeffnet.raetsel.empty()) << fall.was;
      EXPECT_EQ(gesichert.fehler.zeile, fall.zeile)
          << fall.was << ": " << beschreibe(gesichert.fehler);
    }
    if (fall.zeile > 1) {
      EXPECT_EQ(beschreibe(gesichert.fehler), beschreibe(geoeffnet.fehler)) << fall.was;
      EXPECT_EQ(gesichert.fehler.zeile, geoeffnet.fehler.zeile) << fall.was;
    }
  }
}

std::string ersetze(std::string text, const std::string& alt, const std::string& neu) {
  const std::size_t stelle = text.find(alt);
  EXPECT_NE(stelle, std::string::npos) << alt;
  if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
  return text;
}

// A refusal names the offending word by a short piece of it: a word of megabytes would
// otherwise freeze the message box.
TEST(EigeneDateien, EineAbweisungZitiertHoechstensEinStueck) {
  const std::string gut = schreibe(bildeSpiel(std::nullopt, false, 0));
  const std::string lang(9 * 1024 * 1024, 'x');
  const std::size_t verlauf = gut.find("verlauf ");
  const auto mitZeile = [&](const std::string& zeile) {
    std::string text = gut;
    text.insert(verlauf, zeile + "\n");
    return text;
  };
  const std::vector<std::pair<const char*, std::string>> faelle = {
      {"Stufe", mitZeile("stufe " + lang)},
      {"Angabe", mitZeile(lang + " 1")},
      {"Zeit", ersetze(gut, "zeit 0", "zeit 1" + lang)},
      {"Notizen", ersetze(gut, "notizen ", "notizen " + lang + " ")},
      {"Version", "knobelfix-spielstand " + lang + "\n"},
  };
  for (const auto& [was, text] : faelle) {
    const auto gelesen = Spieldatei::lese(text);
    EXPECT_FALSE(gelesen.spiel) << was;
    EXPECT_LT(beschreibe(gelesen.fehler).size(), 200U) << was;
    EXPECT_NE(beschreibe(gelesen.fehler).find("xxxx…"), std::string::npos)
        << was << ": " << beschreibe(gelesen.fehler).substr(0, 200);
  }
}

// ---- the save's own files ----

// The window of a program start with the automatic save in `ordner`.
struct Programmstart : ProgrammMitMeldungen {
  explicit Programmstart(const fs::path& ordner) {
    f.richteAutosicherungEin(ordner);
    f.setzeGesichertesSpielFort();
  }
  // A held puzzle with a digit of the player's, saved as the timer falls due.
  void spiele() {
    p.Application.Clipboard.SetAsText(test::klassiker);
    f.brettmenue.Click(f.punkt(Brettbefehl::Einfuegen));
    f.brettmenue.Click(f.punkt(Brettbefehl::Festhalten));
    f.StringGrid1.SelectCell(2, 0);
    f.StringGrid1.KeyPress('4');
    if (f.sicherungstakt.Enabled) f.sicherungstakt.Tick();
  }
};

// A lock that cannot be taken, or a data folder that is none: this window keeps no
// automatic save, says so at its start, and creates or replaces no file anywhere.
TEST(EigeneDateien, EineSperreDieNichtZuNehmenIstLegtDieSicherungStill) {
  struct Fall {
    const char* was;
    void (*richteEin)(const fs::path& daten, const fs::path& draussen);
    const char* meldung;
  };
  const std::vector<Fall> faelle = {
      {"ein Ordner als Sperre",
       [](const fs::path& d, const fs::path&) { fs::create_directories(d / "spielstand.sperre"); },
       "Die Sperre"},
      {"eine Verknüpfung ins Leere",
       [](const fs::path& d, const fs::path& draussen) {
         fs::create_directories(d);
         fs::create_symlink(draussen, d / "spielstand.sperre");
       },
       "das ist eine symbolische Verknüpfung"},
      {"eine Verknüpfung auf eine fremde Datei",
       [](const fs::path& d, const fs::path& draussen) {
         fs::create_directories(d);
         schreibeDatei(draussen, "fremd\n");
         fs::create_symlink(draussen, d / "spielstand.sperre");
       },
       "das ist eine symbolische Verknüpfung"},
      {"eine Pipe als Sperre",
       [](const fs::path& d, const fs::path&) {
         fs::create_directories(d);
         ASSERT_EQ(::mkfifo((d / "spielstand.sperre").c_str(), 0600), 0);
       },
       "keine gewöhnliche Datei"},
      {"eine Datei als Datenordner",
       [](const fs::path& d, const fs::path&) { schreibeDatei(d, "kein Ordner\n"); },
       "ist kein Ordner"},
  };
  for (const Fall& fall : faelle) {
    Ordner o;
    const fs::path daten = o / "knobelfix";
    const fs::path draussen = o / "draussen";
    fall.richteEin(daten, draussen);
    const bool draussenDa = fs::exists(draussen);
    Programmstart p(daten);
    ASSERT_EQ(p.meldungen.size(), 1U) << fall.was;
    EXPECT_NE(p.meldungen[0].find(fall.meldung), std::string::npos) << p.meldungen[0];
    EXPECT_NE(p.meldungen[0].find("Dieses Fenster sichert nicht automatisch."), std::string::npos)
        << p.meldungen[0];
    EXPECT_FALSE(p.f.liesAutosicherung()->istAktiv()) << fall.was;
    p.spiele();
    p.f.sichereBeimSchliessen();
    EXPECT_EQ(p.meldungen.size(), 1U) << fall.was;
    EXPECT_FALSE(fs::exists(daten / "spielstand.knobelfix")) << fall.was;
    EXPECT_EQ(fs::exists(draussen), draussenDa) << fall.was;
    if (draussenDa) {
      EXPECT_EQ(liesDatei(draussen), "fremd\n") << fall.was;
    }
  }
}

// A save killed while it wrote leaves its temporary file; the next start that holds the
// lock removes it, and nothing else.
TEST(EigeneDateien, UebrigeVorlagenVerschwindenBeimNaechstenStart) {
  Ordner o;
  const std::vector<std::string> uebrig = {".spielstand.knobelfix.Ab12yZ",
                                           ".spielstand.knobelfix.000000"};
  const std::vector<std::string> fremd = {".spielstand.knobelfix.zu-lang",
                                          "spielstand.knobelfix.Ab12yZ", ".andere.txt.Ab12yZ",
                                          "notizen.txt"};
  for (const auto& name : uebrig) schreibeDatei(o / name, "knobelfix-spielstand 1\n");
  for (const auto& name : fremd) schreibeDatei(o / name, "fremd\n");
  // A folder of that name is no file of the save's.
  fs::create_directories(o / ".spielstand.knobelfix.Ordnr");
  {
    Programmstart erster(o.pfad());
    // A second window holds no lock: it leaves the folder alone.
    schreibeDatei(o / ".spielstand.knobelfix.zweite", "knobelfix-spielstand 1\n");
    Programmstart zweiter(o.pfad());
    EXPECT_TRUE(fs::exists(o / ".spielstand.knobelfix.zweite"));
  }
  for (const auto& name : uebrig) EXPECT_FALSE(fs::exists(o / name)) << name;
  for (const auto& name : fremd) EXPECT_EQ(liesDatei(o / name), "fremd\n") << name;
  EXPECT_TRUE(fs::is_directory(o / ".spielstand.knobelfix.Ordnr"));
  Programmstart dritter(o.pfad());
  EXPECT_FALSE(fs::exists(o / ".spielstand.knobelfix.zweite"));
}

// Only a plain file is replaced when a game is written: a link, a pipe, a folder or a name
// ending in "/" get a message in the program's words, and whatever stands there, and
// whatever a link points to, stays as it was.
TEST(EigeneDateien, SpeichernErsetztNurEineGewoehnlicheDatei) {
  struct Fall {
    const char* was;
    std::string name;
    void (*richteEin)(const fs::path& ziel, const fs::path& draussen);
    const char* grund;
  };
  const std::vector<Fall> faelle = {
      {"eine Verknüpfung", "spiel.knobelfix",
       [](const fs::path& z, const fs::path& d) {
         schreibeDatei(d, "fremd\n");
         fs::create_symlink(d, z);
       },
       "das ist eine symbolische Verknüpfung"},
      {"eine Verknüpfung ins Leere", "spiel.knobelfix",
       [](const fs::path& z, const fs::path& d) { fs::create_symlink(d, z); },
       "das ist eine symbolische Verknüpfung"},
      {"eine Pipe", "spiel.knobelfix",
       [](const fs::path& z, const fs::path&) { ASSERT_EQ(::mkfifo(z.c_str(), 0600), 0); },
       "das ist keine gewöhnliche Datei"},
      {"ein Ordner", "ordner",
       [](const fs::path& z, const fs::path&) {
         fs::create_directories(z);
         schreibeDatei(z / "inhalt", "fremd\n");
       },
       "das ist ein Ordner"},
      {"ein Ordner mit Schrägstrich", "ordner/",
       [](const fs::path& z, const fs::path&) {
         fs::create_directories(z);
         schreibeDatei(z / "inhalt", "fremd\n");
       },
       "das ist ein Ordner"},
  };
  for (const Fall& fall : faelle) {
    Ordner o;
    const fs::path ziel = o / fall.name;
    const fs::path draussen = o / "draussen";
    fall.richteEin(ziel, draussen);
    ProgrammMitMeldungen s;
    s.p.Application.dateidienst.beimWaehlen = [&](Dateidialog, const std::string&) {
      return std::optional<std::string>(ziel.string());
    };
    s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Speichern));
    ASSERT_EQ(s.meldungen.size(), 1U) << fall.was;
    EXPECT_EQ(s.meldungen[0], "Die Datei „" + ziel.string() +
                                  "“ kann nicht geschrieben werden: " + fall.grund + ".");
    struct stat info {};
    ASSERT_EQ(::lstat(ziel.c_str(), &info), 0) << fall.was;
    EXPECT_FALSE(S_ISREG(info.st_mode)) << fall.was << ": replaced by a plain file";
    if (fs::exists(draussen)) {
      EXPECT_EQ(liesDatei(draussen), "fremd\n") << fall.was;
    }
    // No temporary file stays behind.
    for (const auto& eintrag : fs::directory_iterator(o.pfad())) {
      EXPECT_NE(eintrag.path().filename().string().front(), '.') << eintrag.path();
    }
  }
}

// Every system error comes in the program's language.
TEST(EigeneDateien, JederFehlerInDenWortenDesProgramms) {
  for (const int nummer : {EACCES, ENOSPC, EROFS, ENOENT, ENOTDIR, EISDIR, ENOTEMPTY, EEXIST, ELOOP,
                           EBUSY, EMFILE, EFBIG, EINVAL, ENXIO, EXDEV, EPROTO}) {
    const std::string text = beschreibe(Dateifehler::system(nummer));
    EXPECT_EQ(text.find("Directory"), std::string::npos) << text;
    EXPECT_EQ(text.find("error"), std::string::npos) << text;
    EXPECT_EQ(text.find("file"), std::string::npos) << text;
    EXPECT_FALSE(text.empty());
  }
}

}  // namespace
}  // namespace kf

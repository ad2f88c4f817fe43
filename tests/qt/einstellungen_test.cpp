// The user's settings on a real file system: every value back as it was written, a
// damaged file (garbage, a folder in its place, one that cannot be read, one far too
// large, values of the wrong kind) read as none and never fatal, and the program that
// starts with them: the level and "Hervorheben" of the last session, the window wholly
// on the screen, a further copy apart from the first.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "qt/Einstellungen.h"
#include "qt/Fensterplatz.h"
#include "qt/Menueansicht.h"
#include "qt/Programmeinstellungen.h"
#include "qt/Programmfenster.h"
#include "qt/QtBruecke.h"
#include "ui/Brettbefehle.h"
#include "ui/Programm.h"

using namespace kf;

namespace {

namespace fs = std::filesystem;

// A fresh configuration folder; the settings file in it.
struct Konfigurationsordner {
  QTemporaryDir ordner;
  [[nodiscard]] QString datei() const { return ordner.path() + "/knobelfix/knobelfix.conf"; }
  void schreibe(const QByteArray& inhalt) const {
    fs::create_directories(fs::path(datei().toStdString()).parent_path());
    std::ofstream(datei().toStdString(), std::ios::binary) << inhalt.toStdString();
  }
  [[nodiscard]] QByteArray lies() const {
    QFile f(datei());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// Settings in which every value differs from a first start's.
Einstellungen bildeAndere() {
  Einstellungen e;
  e.fenster = Fensterlage{QRect(-40, 300, 900, 700), 6, 31, true};
  e.stufe = Stufe::Teuflisch;
  e.hervorheben = false;
  return e;
}

TEST(Einstellungen, JederWertKommtZurueck) {
  std::vector<Einstellungen> faelle{Einstellungen{}, bildeAndere()};
  for (const Stufe s : alleStufen) {
    Einstellungen e;
    e.stufe = s;
    e.fenster = Fensterlage{QRect(0, 0, 1, 1), 0, 0, false};
    faelle.push_back(e);
  }
  for (const Einstellungen& e : faelle) {
    const Konfigurationsordner k;
    // The folder is made where it is missing.
    ASSERT_TRUE(e.schreibe(k.datei()));
    EXPECT_EQ(Einstellungen::lies(k.datei()), e) << k.lies().toStdString();
    // Written once more over the file, nothing doubles or changes.
    ASSERT_TRUE(e.schreibe(k.datei()));
    EXPECT_EQ(Einstellungen::lies(k.datei()), e) << k.lies().toStdString();
  }
}

// What the program writes is a plain text a user can read and change.
TEST(Einstellungen, DieDateiIstLesbarerText) {
  const Konfigurationsordner k;
  ASSERT_TRUE(bildeAndere().schreibe(k.datei()));
  const QByteArray text = k.lies();
  for (const char* zeile :
       {"[fenster]", "links=-40", "oben=300", "breite=900", "hoehe=700", "rahmenbreite=6",
        "rahmenhoehe=31", "maximiert=true", "[spiel]", "stufe=teuflisch", "hervorheben=false"}) {
    EXPECT_TRUE(text.contains(zeile)) << zeile << " in:\n" << text.toStdString();
  }
  // A change by hand is read.
  k.schreibe(QByteArray(text).replace("stufe=teuflisch", "stufe=leicht"));
  EXPECT_EQ(Einstellungen::lies(k.datei()).stufe, Stufe::Leicht);
}

TEST(Einstellungen, FolgtXdgConfigHome) {
  const QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/tmp/knobelfix-konfiguration");
  EXPECT_EQ(Einstellungen::bestimmeDatei(),
            "/tmp/knobelfix-konfiguration/knobelfix/knobelfix.conf");
  // A relative path is no configuration folder.
  qputenv("XDG_CONFIG_HOME", "relativ");
  EXPECT_EQ(Einstellungen::bestimmeDatei(), QDir::homePath() + "/.config/knobelfix/knobelfix.conf");
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(Einstellungen::bestimmeDatei(), QDir::homePath() + "/.config/knobelfix/knobelfix.conf");
  if (!vorher.isNull()) qputenv("XDG_CONFIG_HOME", vorher);
}

// Each damaged file reads as none, the values around a damaged value stay, and writing
// afterwards gives a sound file again.
TEST(Einstellungen, EineBeschaedigteDateiZaehltAlsKeine) {
  std::mt19937 zufall(34);
  QByteArray muell(4096, '\0');
  for (char& c : muell) c = static_cast<char>(zufall());
  const QByteArray guteFensterlage =
      "[fenster]\nlinks=10\noben=20\nbreite=700\nhoehe=560\nrahmenbreite=2\nrahmenhoehe=25\n"
      "maximiert=false\n";
  struct Fall {
    const char* was;
    QByteArray inhalt;
    // What is read: the defaults where a value is damaged.
    bool mitFenster;
    std::optional<Stufe> stufe;
    bool hervorheben;
  };
  const std::array faelle{
      Fall{"garbage bytes", muell, false, std::nullopt, true},
      Fall{"garbage before sound lines", muell + "\n[spiel]\nstufe=extrem\n", false, std::nullopt,
           true},
      Fall{"an empty file", "", false, std::nullopt, true},
      Fall{"a line without '='", "[spiel]\nstufe\n", false, std::nullopt, true},
      Fall{"values of the wrong kind",
           "[fenster]\nlinks=abc\noben=20\nbreite=700\nhoehe=560\nrahmenbreite=2\n"
           "rahmenhoehe=25\nmaximiert=false\n[spiel]\nstufe=unmoeglich\nhervorheben=ja\n",
           false, std::nullopt, true},
      Fall{"a window of no size", "[fenster]\nlinks=0\noben=0\nbreite=0\nhoehe=560\n", false,
           std::nullopt, true},
      Fall{"a frame as wide as the window",
           "[fenster]\nlinks=0\noben=0\nbreite=20\nhoehe=560\nrahmenbreite=20\nrahmenhoehe=25\n"
           "maximiert=false\n",
           false, std::nullopt, true},
      Fall{"numbers beyond every screen",
           "[fenster]\nlinks=99999999999\noben=0\nbreite=700\nhoehe=560\nrahmenbreite=2\n"
           "rahmenhoehe=25\nmaximiert=false\n",
           false, std::nullopt, true},
      Fall{"a Qt value instead of text", "[spiel]\nstufe=@Rect(1 2 3 4)\nhervorheben=@Invalid()\n",
           false, std::nullopt, true},
      Fall{"a sound window beside a damaged level",
           guteFensterlage + "[spiel]\nstufe=schwer!\nhervorheben=false\n", true, std::nullopt,
           false},
      Fall{"a window place missing one value",
           QByteArray(guteFensterlage).replace("maximiert=false\n", "") + "[spiel]\nstufe=schwer\n",
           false, Stufe::Schwer, true},
  };
  for (const Fall& fall : faelle) {
    const Konfigurationsordner k;
    k.schreibe(fall.inhalt);
    const Einstellungen e = Einstellungen::lies(k.datei());
    EXPECT_EQ(e.fenster.has_value(), fall.mitFenster) << fall.was;
    EXPECT_EQ(e.stufe, fall.stufe) << fall.was;
    EXPECT_EQ(e.hervorheben, fall.hervorheben) << fall.was;
    ASSERT_TRUE(bildeAndere().schreibe(k.datei())) << fall.was;
    EXPECT_EQ(Einstellungen::lies(k.datei()), bildeAndere()) << fall.was;
    // What was damaged is gone from the file.
    EXPECT_FALSE(k.lies().contains("unmoeglich")) << fall.was;
    EXPECT_FALSE(k.lies().contains("@Rect")) << fall.was;
  }
}

TEST(Einstellungen, KeineDateiAnIhrerStelleIstKeinFehler) {
  // A folder in the file's place, and a file in the folder's place.
  {
    const Konfigurationsordner k;
    fs::create_directories(k.datei().toStdString());
    EXPECT_EQ(Einstellungen::lies(k.datei()), Einstellungen{});
    EXPECT_FALSE(bildeAndere().schreibe(k.datei()));
    EXPECT_TRUE(fs::is_directory(k.datei().toStdString()));
  }
  {
    const Konfigurationsordner k;
    std::ofstream((k.ordner.path() + "/knobelfix").toStdString()) << "kein Ordner";
    EXPECT_EQ(Einstellungen::lies(k.datei()), Einstellungen{});
    EXPECT_FALSE(bildeAndere().schreibe(k.datei()));
  }
  // A file far larger than the program's stays as it is, unread.
  {
    const Konfigurationsordner k;
    k.schreibe("[spiel]\nstufe=extrem\n" + QByteArray(1 << 20, '#'));
    EXPECT_EQ(Einstellungen::lies(k.datei()), Einstellungen{});
    EXPECT_FALSE(bildeAndere().schreibe(k.datei()));
    EXPECT_EQ(k.lies().size(), 21 + (1 << 20));
  }
  // A named pipe: read without waiting for a writer.
  {
    const Konfigurationsordner k;
    fs::create_directories(fs::path(k.datei().toStdString()).parent_path());
    ASSERT_EQ(::mkfifo(k.datei().toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(Einstellungen::lies(k.datei()), Einstellungen{});
    EXPECT_FALSE(bildeAndere().schreibe(k.datei()));
  }
  // A link that leads nowhere and a link into a loop.
  for (const char* ziel : {"nirgends/knobelfix.conf", "knobelfix.conf"}) {
    const Konfigurationsordner k;
    fs::create_directories(fs::path(k.datei().toStdString()).parent_path());
    fs::create_symlink(ziel, k.datei().toStdString());
    EXPECT_EQ(Einstellungen::lies(k.datei()), Einstellungen{}) << ziel;
    (void)bildeAndere().schreibe(k.datei());
  }
}

// A file the program may not read counts as none, and one it may not write stays as it
// is. (Run as root, the program may read and write it: then it does.)
TEST(Einstellungen, EineGesperrteDateiBleibtWieSieIst) {
  const Konfigurationsordner k;
  ASSERT_TRUE(bildeAndere().schreibe(k.datei()));
  const QByteArray vorher = k.lies();
  fs::permissions(k.datei().toStdString(), fs::perms::none);
  const bool zugaenglich = ::access(k.datei().toLocal8Bit().constData(), R_OK | W_OK) == 0;
  EXPECT_EQ(Einstellungen::lies(k.datei()) == bildeAndere(), zugaenglich);
  EXPECT_EQ(Einstellungen{}.schreibe(k.datei()), zugaenglich);
  fs::permissions(k.datei().toStdString(), fs::perms::owner_read | fs::perms::owner_write);
  if (!zugaenglich) {
    EXPECT_EQ(k.lies(), vorher);
  }
}

// Settings this program does not know (of a later version) stay when it writes its own.
TEST(Einstellungen, FremdeEinstellungenBleiben) {
  const Konfigurationsordner k;
  k.schreibe("[ansicht]\nthema=dunkel\n[spiel]\nstufe=mittel\n");
  ASSERT_TRUE(bildeAndere().schreibe(k.datei()));
  EXPECT_TRUE(k.lies().contains("thema=dunkel")) << k.lies().toStdString();
  EXPECT_EQ(Einstellungen::lies(k.datei()).stufe, Stufe::Teuflisch);
}

// ---- where the windows stand ----

TEST(Fensterplatz, GanzAufDemBildschirm) {
  const QSize kleinste(641, 521);
  struct Fall {
    const char* was;
    QRect rahmen;
    QRect flaeche;
    QRect erwartet;
  };
  const std::array faelle{
      Fall{"fits: stays", {200, 119, 662, 551}, {0, 0, 1600, 1200}, {200, 119, 662, 551}},
      Fall{"1024x600: up", {200, 119, 662, 551}, {0, 0, 1024, 600}, {200, 49, 662, 551}},
      Fall{"scale factor 2 on 1600x1200",
           {200, 119, 662, 551},
           {0, 0, 800, 600},
           {138, 49, 662, 551}},
      Fall{"below a panel", {200, 10, 662, 551}, {0, 32, 1024, 568}, {200, 32, 662, 551}},
      Fall{"above a panel", {200, 119, 662, 551}, {0, 0, 1024, 568}, {200, 17, 662, 551}},
      Fall{"left of the screen", {-300, -50, 662, 551}, {0, 0, 1024, 768}, {0, 0, 662, 551}},
      Fall{"on a second screen",
           {1700, 100, 662, 551},
           {1600, 0, 1280, 1024},
           {1700, 100, 662, 551}},
      Fall{"larger than the screen: as large",
           {100, 100, 1400, 1000},
           {0, 0, 1024, 768},
           {0, 0, 1024, 768}},
      Fall{"smaller than its smallest: its smallest, at the corner",
           {50, 50, 700, 560},
           {0, 0, 600, 480},
           {0, 0, 641, 521}},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(fensterplatz::passeEin(fall.rahmen, fall.flaeche, kleinste), fall.erwartet)
        << fall.was;
  }
}

TEST(Fensterplatz, JedeWeitereKopieEtwasDaneben) {
  const QSize kleinste(641, 521);
  const QRect flaeche(0, 0, 1600, 1200);
  const QRect rahmen(200, 119, 662, 551);
  const int v = fensterplatz::versatz;
  EXPECT_EQ(fensterplatz::platziereKopie(rahmen, 0, flaeche, kleinste), rahmen);
  EXPECT_EQ(fensterplatz::platziereKopie(rahmen, 1, flaeche, kleinste), rahmen.translated(v, v));
  EXPECT_EQ(fensterplatz::platziereKopie(rahmen, 2, flaeche, kleinste),
            rahmen.translated(2 * v, 2 * v));
  // In the screen's bottom right corner the second copy goes up and left.
  const QRect ecke(1600 - 662, 1200 - 551, 662, 551);
  EXPECT_EQ(fensterplatz::platziereKopie(ecke, 1, flaeche, kleinste), ecke.translated(-v, -v));
  // On a screen just as large as the window it can only go right: not exactly on top.
  const QRect knapp(0, 0, 662 + v, 551);
  EXPECT_NE(fensterplatz::platziereKopie(rahmen, 1, knapp, kleinste).topLeft(),
            fensterplatz::passeEin(rahmen, knapp, kleinste).topLeft());
}

TEST(Fensterplatz, DanebenWoPlatzIst) {
  const QSize groesse(620, 700);
  struct Fall {
    const char* was;
    QRect haupt;
    QRect flaeche;
    QRect erwartet;
  };
  const std::array faelle{
      Fall{"right", {200, 119, 662, 551}, {0, 0, 1600, 1200}, {862, 119, 620, 700}},
      Fall{"left", {900, 100, 662, 551}, {0, 0, 1600, 1200}, {280, 100, 620, 700}},
      Fall{"narrower on the side with more room",
           {200, 49, 662, 551},
           {0, 0, 1300, 600},
           {862, 0, 438, 600}},
      Fall{"over the main window where neither side has room",
           {200, 49, 662, 551},
           {0, 0, 1024, 600},
           {0, 0, 420, 600}},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(fensterplatz::stelleDaneben(fall.haupt, groesse, fall.flaeche, 420), fall.erwartet)
        << fall.was;
  }
}

TEST(Fensterplatz, DieReiheDerLaufendenKopien) {
  const QTemporaryDir ordner;
  auto erste = std::make_unique<fensterplatz::Fensterreihe>(ordner.path());
  {
    const fensterplatz::Fensterreihe zweite(ordner.path());
    const fensterplatz::Fensterreihe dritte(ordner.path());
    EXPECT_EQ(erste->platz(), 0);
    EXPECT_EQ(zweite.platz(), 1);
    EXPECT_EQ(dritte.platz(), 2);
  }
  // The places of copies that ended are free again; the first one's stays taken.
  EXPECT_EQ(fensterplatz::Fensterreihe(ordner.path()).platz(), 1);
  erste.reset();
  EXPECT_EQ(fensterplatz::Fensterreihe(ordner.path()).platz(), 0);
  // A lock left by a copy that no longer runs (it crashed) frees its place.
  std::ofstream((ordner.path() + "/fenster-1.sperre").toStdString())
      << "999999999\nknobelfix\n"
      << QSysInfo::machineHostName().toStdString() << "\n";
  EXPECT_EQ(fensterplatz::Fensterreihe(ordner.path()).platz(), 0);
  // A place held by something that is no file is passed over.
  std::filesystem::remove((ordner.path() + "/fenster-1.sperre").toStdString());
  ASSERT_EQ(::mkfifo((ordner.path() + "/fenster-1.sperre").toLocal8Bit().constData(), 0600), 0);
  EXPECT_EQ(fensterplatz::Fensterreihe(ordner.path()).platz(), 1);
  // Where no lock can be made, every copy is the first.
  const QString keinOrdner = ordner.path() + "/datei";
  std::ofstream(keinOrdner.toStdString()) << "kein Ordner";
  EXPECT_EQ(fensterplatz::Fensterreihe(keinOrdner + "/knobelfix").platz(), 0);
}

// ---- the program with its settings ----

// The program as main() starts it, with the settings of `datei`.
struct Gestartet {
  Programm p;
  QtBruecke bruecke{p.Application, p.Form1};
  std::optional<Programmeinstellungen> einstellungen;
  explicit Gestartet(const QString& datei) {
    verbindeProgramm(bruecke, p);
    einstellungen.emplace(p, bruecke, datei);
    bruecke.zeige();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(haupt()));
  }
  [[nodiscard]] QWidget* haupt() const { return bruecke.findeFenster(p.Form1); }
  [[nodiscard]] bool angekreuzt(Brettbefehl b) const { return p.Form1.punkt(b).Checked; }
  // The command as the user chooses it: the real menu's action.
  void waehle(Brettbefehl b) {
    QAction* a = bruecke.findeMenue(p.Form1.brettmenue)->findeAktion(p.Form1.punkt(b));
    ASSERT_NE(a, nullptr);
    a->trigger();
    QApplication::processEvents();
  }
};

TEST(Programmeinstellungen, StufeUndHervorhebenUeberEinenNeustart) {
  const Konfigurationsordner k;
  {
    // A first start: "beliebig", "Hervorheben" on, as without settings.
    Gestartet g(k.datei());
    EXPECT_TRUE(g.angekreuzt(Brettbefehl::Beliebig));
    EXPECT_TRUE(g.angekreuzt(Brettbefehl::Hervorheben));
    g.waehle(Brettbefehl::Teuflisch);
    g.waehle(Brettbefehl::Hervorheben);
    ASSERT_TRUE(g.einstellungen->sichere());
  }
  {
    Gestartet g(k.datei());
    EXPECT_TRUE(g.angekreuzt(Brettbefehl::Teuflisch));
    EXPECT_FALSE(g.angekreuzt(Brettbefehl::Beliebig));
    EXPECT_EQ(g.p.Form1.sitzung().liesGewaehlteStufe(), Stufe::Teuflisch);
    EXPECT_FALSE(g.angekreuzt(Brettbefehl::Hervorheben));
    // The level chosen is the one "eindeutiges Sudoku" makes.
    g.waehle(Brettbefehl::Eindeutig);
    EXPECT_EQ(g.p.Form1.sitzung().liesRaetselstufe(), Stufe::Teuflisch);
    g.waehle(Brettbefehl::Beliebig);
    g.waehle(Brettbefehl::Hervorheben);
    ASSERT_TRUE(g.einstellungen->sichere());
  }
  const Einstellungen e = Einstellungen::lies(k.datei());
  EXPECT_EQ(e.stufe, std::nullopt);
  EXPECT_TRUE(e.hervorheben);
}

// Whatever the file holds, the program starts, and as at a first start.
TEST(Programmeinstellungen, EinBeschaedigtesFensterStartetWieBeimErstenMal) {
  const Konfigurationsordner k;
  k.schreibe(QByteArray(2000, '\x01') + "\n[fenster]\nlinks=1\n");
  Gestartet g(k.datei());
  EXPECT_TRUE(g.angekreuzt(Brettbefehl::Beliebig));
  EXPECT_TRUE(g.angekreuzt(Brettbefehl::Hervorheben));
  const QRect flaeche = g.haupt()->screen()->availableGeometry();
  EXPECT_EQ(QRect(g.p.Form1.Left, g.p.Form1.Top, g.p.Form1.Width(), g.p.Form1.Height()),
            fensterplatz::passeEin({200, 119, 662, 551}, flaeche, {641, 521}));
  ASSERT_TRUE(g.einstellungen->sichere());
  EXPECT_TRUE(Einstellungen::lies(k.datei()).fenster.has_value());
  // The further windows open wholly on the screen as well (the offscreen screen is
  // 800 x 600: the candidate window's own place reaches beyond it).
  for (const TForm* weiteres :
       {static_cast<const TForm*>(&g.p.Form2), static_cast<const TForm*>(&g.p.Form1.wegfenster)}) {
    const QRect rahmen(weiteres->Left, weiteres->Top, weiteres->Width(), weiteres->Height());
    EXPECT_TRUE(flaeche.contains(rahmen)) << weiteres->Name;
  }
  EXPECT_EQ(g.p.Form2.Top, 251);
}

// A place remembered far off every screen: the window opens wholly on its screen, as
// large as it was where that fits.
TEST(Programmeinstellungen, EinFernerOrtKommtAufDenBildschirm) {
  const Konfigurationsordner k;
  Einstellungen e;
  e.fenster = Fensterlage{QRect(5000, -3000, 700, 560), 2, 25, false};
  ASSERT_TRUE(e.schreibe(k.datei()));
  Gestartet g(k.datei());
  const QRect flaeche = g.haupt()->screen()->availableGeometry();
  const QRect form(g.p.Form1.Left, g.p.Form1.Top, g.p.Form1.Width(), g.p.Form1.Height());
  EXPECT_TRUE(flaeche.contains(form)) << form.x() << "," << form.y();
  EXPECT_EQ(form.size(), QSize(700, 560).boundedTo(flaeche.size()).expandedTo({627, 507}));
}

// Two copies at once: the second opens apart from the first, in its normal state.
TEST(Programmeinstellungen, EineZweiteKopieOeffnetDaneben) {
  const Konfigurationsordner k;
  Einstellungen e;
  e.fenster = Fensterlage{QRect(20, 10, 662, 551), 2, 25, true};
  ASSERT_TRUE(e.schreibe(k.datei()));
  Gestartet erste(k.datei());
  Gestartet zweite(k.datei());
  EXPECT_EQ(erste.einstellungen->platz(), 0);
  EXPECT_EQ(zweite.einstellungen->platz(), 1);
  EXPECT_EQ(QPoint(zweite.p.Form1.Left, zweite.p.Form1.Top) - QPoint(20, 10),
            QPoint(fensterplatz::versatz, fensterplatz::versatz));
  EXPECT_FALSE(zweite.haupt()->windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(erste.haupt()->windowState() & Qt::WindowMaximized);
}

}  // namespace

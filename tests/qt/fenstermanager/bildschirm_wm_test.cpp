// The built program on the screen, started as a user starts it (a process of its own,
// with its own configuration and data folders) under a window manager: the window and
// the candidate window wholly on the screen at the first start, also on a small screen
// (scripts/wm-test.sh with KNOBELFIX_BILDSCHIRM=1024x600x24) and at a scale factor of 2; its place,
// size and maximised state back after a restart; a second copy apart from the first; the file named
// on the command line opened; the manual beside the window. Every place here is in the X server's
// pixels, frame included.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "hilfen/Puzzles.h"
#include "qt/Fensterplatz.h"
#include "ui/Programm.h"

namespace {

// What a program of the tests asks of the X server; its standard output.
QString frage(const QString& programm, const QStringList& argumente) {
  QProcess p;
  p.start(programm, argumente);
  if (!p.waitForFinished(5000)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The window `id` with its frame, as the window manager shows it; none while it has no
// frame yet.
std::optional<QRect> rahmenVon(const QString& id) {
  const QString info = frage("xwininfo", {"-id", id});
  const auto zahl = [&info](const char* was) {
    const QRegularExpression muster(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(was)));
    const auto treffer = muster.match(info);
    return treffer.hasMatch() ? std::optional<int>(treffer.captured(1).toInt()) : std::nullopt;
  };
  const auto x = zahl("Absolute upper-left X");
  const auto y = zahl("Absolute upper-left Y");
  const auto b = zahl("Width");
  const auto h = zahl("Height");
  const QString rand = frage("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
  const auto teile = rand.mid(rand.indexOf('=') + 1).split(',');
  if (!x || !y || !b || !h || !rand.contains('=') || teile.size() != 4) return std::nullopt;
  const QMargins m(teile[0].trimmed().toInt(), teile[2].trimmed().toInt(),
                   teile[1].trimmed().toInt(), teile[3].trimmed().toInt());
  if (m.top() <= 0) return std::nullopt;
  return QRect(*x, *y, *b, *h).marginsAdded(m);
}

bool istMaximiert(const QString& id) {
  return frage("xprop", {"-id", id, "_NET_WM_STATE"}).contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// The visible windows of process `pid` whose title matches `titel`.
QStringList findeFenster(qint64 pid, const QString& titel) {
  return frage("xdotool",
               {"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", titel})
      .split('\n', Qt::SkipEmptyParts);
}

// The largest of them (a message box is smaller than the window it belongs to); none
// within ten seconds.
QString findeGroesstesFenster(qint64 pid, const QString& titel) {
  QElapsedTimer uhr;
  uhr.start();
  while (uhr.elapsed() < 10000) {
    QString groesstes;
    long long flaeche = 0;
    for (const QString& id : findeFenster(pid, titel)) {
      const QString info = frage("xwininfo", {"-id", id});
      const auto zahl = [&info](const char* was) {
        return QRegularExpression(QStringLiteral("%1:\\s+(\\d+)").arg(QLatin1String(was)))
            .match(info)
            .captured(1)
            .toLongLong();
      };
      if (zahl("Width") * zahl("Height") > flaeche) {
        flaeche = zahl("Width") * zahl("Height");
        groesstes = id;
      }
    }
    if (!groesstes.isEmpty()) return groesstes;
    QTest::qWait(100);
  }
  return {};
}

// Waits until the window manager has framed the window and it has stood still for half
// a second (at most ten seconds); its frame then.
QRect warteBisRuhig(const QString& id) {
  QElapsedTimer gesamt;
  gesamt.start();
  QElapsedTimer ruhig;
  ruhig.start();
  std::optional<QRect> vorher = rahmenVon(id);
  while (gesamt.elapsed() < 10000 && (!vorher || ruhig.elapsed() < 500)) {
    QTest::qWait(50);
    const std::optional<QRect> jetzt = rahmenVon(id);
    if (jetzt != vorher) {
      vorher = jetzt;
      ruhig.restart();
    }
  }
  EXPECT_TRUE(vorher.has_value()) << "the window manager does not frame window "
                                  << id.toStdString();
  return vorher.value_or(QRect());
}

QRect bildschirm() { return QGuiApplication::primaryScreen()->availableGeometry(); }

void sichereBild(const QString& name) {
  if (const char* ordner = std::getenv("KNOBELFIX_TESTBILDER")) {
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(ordner) + "/" + name +
                                                         ".png");
  }
}

std::string zeige(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// The user's folders, kept across the program's starts within a test.
struct Benutzer {
  QTemporaryDir konfiguration;
  QTemporaryDir daten;
};

// The built program, running.
class Programm {
 public:
  explicit Programm(const Benutzer& benutzer, const QStringList& argumente = {},
                    int skalierung = 1) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("QT_QPA_PLATFORM", "xcb");
    umgebung.insert("XDG_CONFIG_HOME", benutzer.konfiguration.path());
    umgebung.insert("XDG_DATA_HOME", benutzer.daten.path());
    umgebung.remove("QT_SCALE_FACTOR");
    if (skalierung != 1) umgebung.insert("QT_SCALE_FACTOR", QString::number(skalierung));
    prozess_.setProcessEnvironment(umgebung);
    prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    prozess_.start(QStringLiteral(KNOBELFIX_PROGRAMM), argumente);
    EXPECT_TRUE(prozess_.waitForStarted(5000));
    id_ = findeGroesstesFenster(prozess_.processId(), "^Sudoku Knobelfix");
    EXPECT_FALSE(id_.isEmpty()) << "the program shows no window";
  }
  ~Programm() {
    if (prozess_.state() != QProcess::NotRunning) {
      prozess_.kill();
      prozess_.waitForFinished(5000);
    }
  }
  Programm(const Programm&) = delete;
  Programm& operator=(const Programm&) = delete;

  [[nodiscard]] const QString& id() const { return id_; }
  [[nodiscard]] qint64 pid() const { return prozess_.processId(); }
  [[nodiscard]] QRect rahmen() const { return warteBisRuhig(id_); }
  void wmctrl(const QStringList& befehl) const {
    EXPECT_EQ(QProcess::execute("wmctrl", QStringList{"-i", "-r", id_} + befehl), 0);
  }
  // Waits for a message box of the program and closes it with Return, as the user does.
  void bestaetigeMeldung() const {
    QString box;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          for (const QString& id : findeFenster(pid(), "^Sudoku Knobelfix")) {
            if (id != id_) box = id;
          }
          return !box.isEmpty();
        },
        10000))
        << "no message box";
    if (box.isEmpty()) return;
    EXPECT_EQ(QProcess::execute("xdotool", {"windowactivate", "--sync", box}), 0);
    EXPECT_EQ(QProcess::execute("xdotool", {"key", "Return"}), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !findeFenster(pid(), "^Sudoku Knobelfix").contains(box); }, 5000));
  }
  // Closes the window as the user does; the program ends and writes its settings.
  void schliesse() {
    EXPECT_EQ(QProcess::execute("wmctrl", {"-i", "-c", id_}), 0);
    EXPECT_TRUE(prozess_.waitForFinished(10000)) << "the program does not end";
    EXPECT_EQ(prozess_.exitCode(), 0);
  }

 private:
  QProcess prozess_;
  QString id_;
};

// The strip below the form's client area (the hint's words), which the window adds to
// the form's height, as a window of the program in this process has it.
int fussleiste() {
  static const int hoehe = [] {
    const kf::Programm programm;
    return programm.Form1.Fussleistenhoehe;
  }();
  return hoehe;
}

// The window's smallest client area (with the strip) and its place and outer size: the
// form's (ui/Formularaufbau.cpp) and the strip.
const QSize kleinsteInnen(625, 482 + fussleiste());
const QRect formRahmen(200, 119, 662, 551 + fussleiste());

TEST(QtBildschirm, ErsterStartGanzAufDemBildschirm) {
  for (const int skalierung : {1, 2}) {
    // On a screen too small for the window's smallest size at this scale, no place is
    // wholly on it.
    const QSize logisch = bildschirm().size() / skalierung;
    if (logisch.width() < kleinsteInnen.width() || logisch.height() < kleinsteInnen.height())
      continue;
    const Benutzer benutzer;
    Programm programm(benutzer, {}, skalierung);
    const QRect rahmen = programm.rahmen();
    const std::string fall = "scale " + std::to_string(skalierung) + ": " + zeige(rahmen);
    EXPECT_TRUE(bildschirm().contains(rahmen)) << fall;
    // Where it fits, the form's place; else as near to it as the screen allows.
    const QRect erwartet =
        kf::fensterplatz::passeEin(formRahmen, QRect(QPoint(0, 0), logisch), kleinsteInnen);
    EXPECT_LE((rahmen.topLeft() - erwartet.topLeft() * skalierung).manhattanLength(), 2) << fall;
    EXPECT_LE(std::abs(rahmen.width() - erwartet.width() * skalierung), 2) << fall;
    EXPECT_LE(std::abs(rahmen.height() - erwartet.height() * skalierung), 2) << fall;
    // "Lösungsraster zeigen" (at 280, 52 in the window's client area): the candidate
    // window opens wholly on the screen too.
    ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", "--window", programm.id(),
                                            QString::number(280 * skalierung),
                                            QString::number(52 * skalierung), "click", "1"}),
              0);
    const QString kandidaten = findeGroesstesFenster(programm.pid(), "^Form2$");
    ASSERT_FALSE(kandidaten.isEmpty()) << fall;
    const QRect kandidatenRahmen = warteBisRuhig(kandidaten);
    EXPECT_TRUE(bildschirm().contains(kandidatenRahmen)) << zeige(kandidatenRahmen);
    sichereBild(QStringLiteral("bildschirm-%1x%2-skalierung%3")
                    .arg(bildschirm().width())
                    .arg(bildschirm().height())
                    .arg(skalierung));
    programm.schliesse();
  }
}

TEST(QtBildschirm, OrtGroesseUndMaximiertUeberEinenNeustart) {
  const Benutzer benutzer;
  QRect gewaehlt;
  {
    Programm programm(benutzer);
    (void)programm.rahmen();
    // The user moves the window and makes it larger; it stays wholly on the screen.
    programm.wmctrl({"-e", "0,150,40,720,520"});
    gewaehlt = programm.rahmen();
    ASSERT_NE(gewaehlt.topLeft(), formRahmen.topLeft());
    ASSERT_TRUE(bildschirm().contains(gewaehlt)) << zeige(gewaehlt);
    programm.schliesse();
  }
  {
    Programm programm(benutzer);
    EXPECT_EQ(programm.rahmen(), gewaehlt);
    EXPECT_FALSE(istMaximiert(programm.id()));
    programm.wmctrl({"-b", "add,maximized_vert,maximized_horz"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return istMaximiert(programm.id()); }, 5000));
    (void)programm.rahmen();
    programm.schliesse();
  }
  {
    // Maximised again, and restored to where it stood before.
    Programm programm(benutzer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return istMaximiert(programm.id()); }, 5000));
    const QRect gross = programm.rahmen();
    EXPECT_GT(gross.width(), gewaehlt.width());
    sichereBild(QStringLiteral("bildschirm-maximiert"));
    programm.wmctrl({"-b", "remove,maximized_vert,maximized_horz"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !istMaximiert(programm.id()); }, 5000));
    EXPECT_EQ(programm.rahmen(), gewaehlt);
    programm.schliesse();
  }
  // Restored last, it starts restored.
  Programm programm(benutzer);
  EXPECT_EQ(programm.rahmen(), gewaehlt);
  EXPECT_FALSE(istMaximiert(programm.id()));
}

TEST(QtBildschirm, EineZweiteKopieNichtGenauDarueber) {
  const Benutzer benutzer;
  Programm erste(benutzer);
  const QRect ort = erste.rahmen();
  Programm zweite(benutzer);
  // The second copy keeps no automatic save, and says so.
  zweite.bestaetigeMeldung();
  const QRect daneben = zweite.rahmen();
  EXPECT_NE(daneben.topLeft(), ort.topLeft()) << zeige(ort);
  EXPECT_TRUE(bildschirm().contains(daneben)) << zeige(daneben);
  EXPECT_EQ(daneben.size(), ort.size());
  if (bildschirm().contains(ort.translated(kf::fensterplatz::versatz, kf::fensterplatz::versatz))) {
    EXPECT_EQ(daneben.topLeft() - ort.topLeft(),
              QPoint(kf::fensterplatz::versatz, kf::fensterplatz::versatz));
  }
  sichereBild(QStringLiteral("bildschirm-zwei-kopien"));
  // With the first one gone, the next copy takes the first place again.
  zweite.schliesse();
  erste.schliesse();
  Programm dritte(benutzer);
  EXPECT_EQ(dritte.rahmen().topLeft(), ort.topLeft());
}

TEST(QtBildschirm, OeffnetDieDateiDerKommandozeile) {
  const Benutzer benutzer;
  const QTemporaryDir ordner;
  const QString datei = ordner.path() + "/Meine Rätsel.txt";
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray::fromStdString(kf::test::klassiker + "\n" + kf::test::top95Erstes + "\n"));
  f.close();
  Programm programm(benutzer, {datei});
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return frage("xdotool", {"getwindowname", programm.id()}).trimmed() ==
               QStringLiteral("Sudoku Knobelfix – Rätsel 1 von 2");
      },
      5000))
      << frage("xdotool", {"getwindowname", programm.id()}).toStdString();
}

TEST(QtBildschirm, F1ZeigtDasHandbuchNebenDemFenster) {
  const Benutzer benutzer;
  Programm programm(benutzer);
  const QRect haupt = programm.rahmen();
  ASSERT_EQ(QProcess::execute("xdotool", {"windowactivate", "--sync", programm.id()}), 0);
  ASSERT_EQ(QProcess::execute("xdotool", {"key", "F1"}), 0);
  const QString handbuch = findeGroesstesFenster(programm.pid(), "^Handbuch");
  ASSERT_FALSE(handbuch.isEmpty()) << "F1 shows no manual";
  const QRect rahmen = warteBisRuhig(handbuch);
  EXPECT_TRUE(bildschirm().contains(rahmen)) << zeige(rahmen);
  // Where the screen has room beside the window, the manual covers none of it.
  const int frei =
      std::max(haupt.left() - bildschirm().left(), bildschirm().right() - haupt.right());
  if (frei >= 420 + 2) {
    EXPECT_FALSE(rahmen.intersects(haupt)) << zeige(rahmen) << " over " << zeige(haupt);
  }
  // The main window stays where it was, and can be used: the manual is no dialog.
  EXPECT_EQ(programm.rahmen(), haupt);
  sichereBild(QStringLiteral("handbuch"));
  programm.schliesse();
}

}  // namespace

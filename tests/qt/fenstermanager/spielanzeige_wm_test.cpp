// Playing a held puzzle under a window manager (openbox): the time rests while the window
// is minimised by the window manager, "Pause" leaves nothing of the board to see, and the
// tints of "Hervorheben" are drawn on the real board.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "QtFenster.h"
#include "Zellbild.h"
#include "hilfen/Puzzles.h"

using namespace kf;
using kf::test::QtFenster;

namespace {

const std::string raetsel = kf::test::klassiker;

// The window with its clock on a time the test sets, a puzzle typed in and held.
struct Spielfenster {
  QtFenster f;
  TForm1& F = f.p.Form1;
  std::int64_t jetzt = 5'000'000;
  Spielfenster() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return F.Active(); }, 8000))
        << "the window never became active";
    F.schalteSpieluhrEin([this] { return jetzt; });
    kf::test::eintippen(f.p, raetsel);
    F.brettmenue.Click(F.punkt(Brettbefehl::Festhalten));
    f.bruecke.spiegle();
    QApplication::processEvents();
  }
  void vergehe(std::int64_t sekunden) {
    jetzt += sekunden * 1000;
    F.Uhrtakt.Tick();
    f.bruecke.spiegle();
  }
  [[nodiscard]] std::string uhr() const { return f.beschriftung(F.Uhranzeige); }
};

bool fuehreAus(const QString& programm, const QStringList& argumente) {
  return QProcess::execute(programm, argumente) == 0;
}

TEST(QtSpielanzeige, ZeitRuhtWaehrendDasFensterMinimiertIst) {
  Spielfenster s;
  s.vergehe(5);
  EXPECT_EQ(s.uhr(), "00:05");
  EXPECT_TRUE(s.f.w(s.F.Uhranzeige)->isVisible());
  // The user minimises the window through the window manager.
  const QString id = QString::number(s.f.haupt()->winId());
  ASSERT_TRUE(fuehreAus("xdotool", {"windowminimize", id}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return s.f.haupt()->isMinimized(); }, 8000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !s.F.Active(); }, 8000));
  s.vergehe(600);
  EXPECT_EQ(s.F.gespielteSekunden(), 5);
  // Brought back, the time goes on from where it rested.
  ASSERT_TRUE(fuehreAus("wmctrl", {"-i", "-a", id}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return s.F.Active(); }, 8000));
  EXPECT_FALSE(s.f.haupt()->isMinimized());
  s.vergehe(2);
  EXPECT_EQ(s.uhr(), "00:07");
}

TEST(QtSpielanzeige, PauseVerdecktDasBrett) {
  Spielfenster s;
  s.F.StringGrid1.SelectCell(8, 8);
  s.vergehe(42);
  s.f.brett()->setFocus();
  QApplication::processEvents();
  const QImage vorher = test::brettbild(s.f);
  // "Pause" from the real menu.
  QAction* pause = nullptr;
  for (QAction* a : s.f.haupt()->actions()) {
    if (a->text() == "Pause") pause = a;
  }
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(pause->isEnabled());
  pause->trigger();
  QApplication::processEvents();
  EXPECT_EQ(s.uhr(), "Pause 00:42");
  const QImage verdeckt = test::brettbild(s.f);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const QImage zelle = test::zelleAusBild(s.f, verdeckt, c, r);
      EXPECT_EQ(test::zaehleTinte(zelle), 0) << c << "," << r;
      EXPECT_EQ(test::grundfarbe(zelle), QColor(Qt::white)) << c << "," << r;
    }
  }
  // Nor does a screen reader learn a digit.
  EXPECT_EQ(s.f.brett()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), "verdeckt");
  // Keys do nothing, and the time rests.
  QTest::keyClick(s.f.brett(), Qt::Key_4);
  s.vergehe(100);
  EXPECT_EQ(s.F.gespielteSekunden(), 42);
  pause->trigger();
  QApplication::processEvents();
  EXPECT_EQ(test::brettbild(s.f), vorher);
  if (const char* ordner = std::getenv("KNOBELFIX_TESTBILDER")) {
    pause->trigger();
    QApplication::processEvents();
    s.f.haupt()->grab().save(QString::fromUtf8(ordner) + "/pause.png");
    pause->trigger();
  }
}

TEST(QtSpielanzeige, ToeneAufDemBrett) {
  Spielfenster s;
  // Notes 1 and 9 in the empty cell (2, 0); then the 9 of cell (4, 1) selected.
  s.F.brettmenue.Click(s.F.punkt(Brettbefehl::Notizen));
  s.F.StringGrid1.SelectCell(2, 0);
  s.F.StringGrid1.KeyPress('1');
  s.F.StringGrid1.KeyPress('9');
  s.F.brettmenue.Click(s.F.punkt(Brettbefehl::Notizen));
  s.F.StringGrid1.SelectCell(4, 1);
  s.f.bruecke.spiegle();
  s.f.brett()->setFocus();
  QApplication::processEvents();
  const QImage bild = test::brettbild(s.f);
  const auto flaeche = [&](int c, int r) {
    return test::grundfarbe(test::zelleAusBild(s.f, bild, c, r));
  };
  const QColor einheit(0xE4, 0xEC, 0xF6);
  const QColor ziffer(0xC2, 0xD8, 0xF2);
  EXPECT_EQ(flaeche(4, 7), einheit);  // its column
  EXPECT_EQ(flaeche(0, 1), einheit);  // its row
  EXPECT_EQ(flaeche(3, 2), einheit);  // its block
  EXPECT_EQ(flaeche(1, 2), ziffer);   // the 9 of row 2
  EXPECT_EQ(flaeche(8, 8), ziffer);   // the 9 of row 8
  EXPECT_EQ(flaeche(0, 8), QColor(Qt::white));
  // The note 9 on its tint, the note 1 on the cell's face (white: the cell lies outside
  // the selected cell's units).
  const QImage notizzelle = test::zelleAusBild(s.f, bild, 2, 0);
  const auto felder = test::notizfelder(notizzelle);
  const QRect neun = felder[8];
  const QRect eins = felder[0];
  EXPECT_EQ(notizzelle.pixelColor(neun.left() + 2, neun.top() + 2), ziffer);
  EXPECT_EQ(notizzelle.pixelColor(eins.left() + 2, eins.top() + 2), QColor(Qt::white));
  for (const QRect& feld : {neun, eins}) {
    EXPECT_GT(test::zaehleTinte(notizzelle, feld, notizzelle.pixelColor(feld.topLeft())), 5);
  }
  if (const char* ordner = std::getenv("KNOBELFIX_TESTBILDER")) {
    s.f.haupt()->grab().save(QString::fromUtf8(ordner) + "/hervorheben.png");
  }
  // "Hervorheben" off: every face white again.
  s.F.brettmenue.Click(s.F.punkt(Brettbefehl::Hervorheben));
  s.f.bruecke.spiegle();
  QApplication::processEvents();
  const QImage aus = test::brettbild(s.f);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (c == 4 && r == 1) continue;
      EXPECT_EQ(test::grundfarbe(test::zelleAusBild(s.f, aus, c, r)), QColor(Qt::white))
          << c << "," << r;
    }
  }
}

}  // namespace

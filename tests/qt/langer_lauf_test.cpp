// Long computations under the real event loop: the window stays alive, "Stopp" and the
// closing of the window end the run soon, and letting the window system in changes
// nothing of what the run computes.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cstdlib>
#include <iostream>

#include "QtFenster.h"
#include "hilfen/Puzzles.h"

using namespace kf;
using kf::test::Meldungsfaenger;
using kf::test::QtFenster;

namespace {

// Needs some 10,000 restarts from the start state of the random generator: long enough
// that the solve lets the window system in several times.
const std::string& Schwer = kf::test::zehntausendNeustarts;

enum class Ende { Stopp, Schliessen };

struct Fall {
  const char* name;
  bool extremSchnell;  // one run to the end, or many runs in one tick of the timer
  Ende ende;
};

void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.name; }

class QtLangerLauf : public ::testing::TestWithParam<Fall> {};

}  // namespace

TEST_P(QtLangerLauf, EndetBaldUndHinterlaesstEinBedienbaresFenster) {
  const Fall fall = GetParam();
  QtFenster f;
  Meldungsfaenger m;
  TForm1& F = f.p.Form1;
  f.eintippen(Schwer);
  std::vector<bool> vorher;
  for (const TControl* c : F.Controls) vorher.push_back(f.w(*c)->isEnabled());

  if (fall.extremSchnell) {
    f.klick(F.CheckBox2);
  } else {
    QTest::keyClick(f.w(F.Edit1), Qt::Key_End);
    QTest::keyClicks(f.w(F.Edit1), "000000");  // a million runs per tick
    ASSERT_EQ(F.Edit1.Text(), "1000000");
  }

  // What the window looks like while the run goes on, then "Stopp" or closing: at the
  // first look the run lets the window system take.
  bool mitten = false;
  bool nurStoppBedienbar = true;
  QElapsedTimer seitEnde;
  QTimer wache;
  wache.setInterval(1);
  QObject::connect(&wache, &QTimer::timeout, &wache, [&] {
    if (seitEnde.isValid() || !F.istLangerLauf()) return;
    wache.stop();
    mitten = F.istLangerLauf();
    for (const TControl* c : F.Controls) {
      if (c != &F.Button4 && f.w(*c)->isEnabled()) nurStoppBedienbar = false;
    }
    nurStoppBedienbar = nurStoppBedienbar && f.w(F.Button4)->isEnabled();
    seitEnde.start();
    if (fall.ende == Ende::Stopp) {
      f.klick(F.Button4);
    } else {
      f.haupt()->close();
    }
  });
  wache.start();
  // A broken "Stopp" must fail the test, not hang it.
  QTimer::singleShot(20000, [&] { f.p.Application.Terminated = true; });

  f.klick(F.Button1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return seitEnde.isValid() && !F.istLangerLauf(); }, 30000));
  const qint64 us = seitEnde.nsecsElapsed() / 1000;
  std::cout << "[          ] " << fall.name << ": the run ended " << us
            << " us after the request, after " << F.rechenwerk().Versuche << " restarts\n";
  EXPECT_TRUE(mitten);
  EXPECT_TRUE(nurStoppBedienbar);
  EXPECT_LT(us, 1000 * 1000);
  EXPECT_FALSE(F.Timer1.Enabled);
  EXPECT_GT(F.rechenwerk().Versuche, 0);
  EXPECT_TRUE(m.meldungen.empty());

  // Board and counters on screen are what the run left.
  QTest::qWait(20);
  std::string erwartet;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) erwartet += F.liesZelle(c, r).empty() ? "." : F.liesZelle(c, r);
  }
  EXPECT_EQ(f.brettText(), erwartet);
  EXPECT_EQ(f.beschriftung(F.Panel1), std::to_string(F.rechenwerk().Versuche));
  EXPECT_EQ(f.beschriftung(F.Panel11), std::to_string(F.rechenwerk().Logikzahlen));
  EXPECT_EQ(f.beschriftung(F.Panel10), std::to_string(F.rechenwerk().Zufallszahlen));

  if (fall.ende == Ende::Schliessen) {
    EXPECT_TRUE(f.p.Application.Terminated);
    return;
  }
  // Every control is as usable as before, and is used.
  EXPECT_EQ(F.Timer1.Blocked, 0);
  for (std::size_t i = 0; i < F.Controls.size(); ++i) {
    EXPECT_EQ(f.w(*F.Controls[i])->isEnabled(), vorher[i]) << F.Controls[i]->Name;
  }
  f.klick(F.Button2);
  EXPECT_EQ(f.brettText(), std::string(81, '.'));
  EXPECT_EQ(f.beschriftung(F.Panel1), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, QtLangerLauf,
    ::testing::Values(Fall{"extrem schnell, Stopp", true, Ende::Stopp},
                      Fall{"a million runs per tick, Stopp", false, Ende::Stopp},
                      Fall{"extrem schnell, window closed", true, Ende::Schliessen}),
    [](const ::testing::TestParamInfo<Fall>& p) {
      const Fall& f = p.param;
      return std::string(f.extremSchnell ? "ExtremSchnell" : "VieleLaeufe") +
             (f.ende == Ende::Stopp ? "Stopp" : "Schliessen");
    });

// A board without a solution on which logic gets stuck first: the solve guesses, and at
// its first restart, whose snapshot has no solution, it ends with the message of
// "Lösungen zählen", paced and with "extrem schnell", and so does a second "Berechnen !".
// The window shows the snapshot, the restart counted, and is usable at once.
TEST(QtLangerLauf, SicherungOhneLoesungEndetMitDerMeldung) {
  for (const bool extrem : {false, true}) {
    SCOPED_TRACE(extrem ? "extrem schnell" : "paced");
    QtFenster f;
    Meldungsfaenger m;
    TForm1& F = f.p.Form1;
    const std::string& puzzle = kf::test::ohneNeunInZeile0;
    // Pictures of the message and of the window after it, on request.
    const char* bilder = std::getenv("KNOBELFIX_TESTBILDER");
    const QString name = QString::fromUtf8(bilder != nullptr ? bilder : "") +
                         "/sicherung-ohne-loesung-" + (extrem ? "extrem" : "getaktet");
    if (bilder != nullptr) {
      m.beimOeffnen = [&] {
        if (QWidget* box = QApplication::activeModalWidget())
          box->grab().save(name + "-meldung.png");
      };
    }
    f.eintippen(puzzle);
    if (extrem) f.klick(F.CheckBox2);
    for (const int druck : {1, 2}) {
      f.klick(F.Button1);
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return m.meldungen.size() == static_cast<std::size_t>(druck); }, 10000));
      EXPECT_EQ(m.meldungen.back().text, QString::fromUtf8("Das Sudoku hat keine Lösung."));
      EXPECT_FALSE(F.Timer1.Enabled);
      QTest::qWait(20);
      EXPECT_EQ(f.brettText(), puzzle);
      EXPECT_EQ(f.beschriftung(F.Panel1), std::to_string(druck));
      EXPECT_EQ(f.beschriftung(F.Panel10), std::to_string(F.rechenwerk().Zufallszahlen));
      EXPECT_TRUE(f.w(F.Button1)->isEnabled());
      EXPECT_TRUE(f.brett()->isEnabled());
    }
    EXPECT_EQ(m.meldungen.size(), 2U);
    if (bilder != nullptr) f.haupt()->grab().save(name + "-fenster.png");
  }
}

// Letting the window system in between the steps changes nothing of the solve: same
// board, same counters, same candidates, same message.
TEST(QtLangerLaufErgebnis, GleichMitUndOhneNachgeben) {
  Programm ohne;
  std::vector<std::string> ohneMeldungen;
  ohne.Application.OnMessage = [&](const std::string& t) { ohneMeldungen.push_back(t); };
  kf::test::eintippen(ohne, Schwer);
  ohne.Form1.CheckBox2.Click();
  ohne.Form1.Button1.Click();

  QtFenster f;
  Meldungsfaenger m;
  int nachgegeben = 0;
  auto hook = f.p.Application.OnProcessMessages;
  f.p.Application.OnProcessMessages = [&] {
    ++nachgegeben;
    hook();
  };
  f.eintippen(Schwer);
  f.klick(f.p.Form1.CheckBox2);
  QElapsedTimer uhr;
  uhr.start();
  f.klick(f.p.Form1.Button1);
  std::cout << "[          ] the solve took " << uhr.elapsed() << " ms and yielded " << nachgegeben
            << " times\n";

  EXPECT_GT(nachgegeben, 0);
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      EXPECT_EQ(f.p.Form1.liesZelle(c, r), ohne.Form1.liesZelle(c, r));
      EXPECT_EQ(QtFenster::zelle(f.brett(), c, r), ohne.Form1.liesZelle(c, r));
      EXPECT_EQ(f.p.Form2.StringGrid1.Cell(c, r), ohne.Form2.StringGrid1.Cell(c, r));
    }
  }
  EXPECT_EQ(f.p.Form1.rechenwerk().Logikzahlen, ohne.Form1.rechenwerk().Logikzahlen);
  EXPECT_EQ(f.p.Form1.rechenwerk().Zufallszahlen, ohne.Form1.rechenwerk().Zufallszahlen);
  EXPECT_EQ(f.p.Form1.rechenwerk().Versuche, ohne.Form1.rechenwerk().Versuche);
  EXPECT_EQ(f.p.Form1.rechenwerk().Zufallssaat, ohne.Form1.rechenwerk().Zufallssaat);
  ASSERT_EQ(m.meldungen.size(), 1U);
  ASSERT_EQ(ohneMeldungen.size(), 1U);
  EXPECT_EQ(m.meldungen[0].text.toStdString(), ohneMeldungen[0]);
  EXPECT_EQ(f.beschriftung(f.p.Form1.Panel1), ohne.Form1.Panel1.Caption);
}

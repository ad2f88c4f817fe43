// Paste and copy through the X server's clipboard, with xclip as the other program: run
// on the xcb platform by scripts/xclip-test.sh under Xvfb with openbox.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <string>
#include <vector>

#include "QtFenster.h"
#include "hilfen/Puzzles.h"

using namespace kf;
using kf::test::Meldungsfaenger;
using kf::test::QtFenster;

namespace {

const std::string& Raetsel = kf::test::top95Erstes;

// The puzzle as a drawn grid, as another program might copy it.
QByteArray alsGitter(const std::string& puzzle) {
  QByteArray text;
  for (int r = 0; r < 9; ++r) {
    if (r % 3 == 0) text += "+-------+-------+-------+\n";
    for (int c = 0; c < 9; ++c) {
      if (c % 3 == 0) text += "| ";
      text += puzzle[static_cast<std::size_t>(r * 9 + c)];
      text += ' ';
    }
    text += "|\n";
  }
  text += "+-------+-------+-------+\n";
  return text;
}

// xclip takes the clipboard with this text and keeps serving it in the background. Returns
// once Qt has learned of the new owner (the X server tells it through XFixes): until then
// Qt may answer a paste with what it knew of the clipboard before.
void legeMitXclipAb(const QByteArray& text) {
  QSignalSpy neuerInhalt(QGuiApplication::clipboard(), &QClipboard::dataChanged);
  QProcess xclip;
  xclip.setStandardOutputFile(QProcess::nullDevice());
  xclip.setStandardErrorFile(QProcess::nullDevice());
  xclip.start("xclip", {"-selection", "clipboard", "-i"});
  ASSERT_TRUE(xclip.waitForStarted(5000));
  xclip.write(text);
  xclip.closeWriteChannel();
  ASSERT_TRUE(xclip.waitForFinished(30000));
  ASSERT_EQ(xclip.exitCode(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !neuerInhalt.isEmpty(); }, 10000))
      << "Qt does not learn that xclip owns the clipboard";
}

// What xclip reads from the clipboard. The program answers xclip's request from its
// event loop, so the loop runs while xclip works.
QByteArray liesMitXclip() {
  QProcess xclip;
  xclip.start("xclip", {"-selection", "clipboard", "-o"});
  EXPECT_TRUE(xclip.waitForStarted(5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 30000));
  return xclip.readAllStandardOutput();
}

void fokussiereBrett(QtFenster& f) {
  if (!f.haupt()->isActiveWindow()) {
    f.haupt()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.haupt()));
  }
  f.brett()->setFocus(Qt::OtherFocusReason);
}

}  // namespace

TEST(Systemzwischenablage, LaeuftAufDemXServer) {
  EXPECT_EQ(QGuiApplication::platformName(), "xcb");
}

// What xclip puts on the clipboard, and what Ctrl+V on the board makes of it.
TEST(Systemzwischenablage, StrgVFuegtEinWasXclipAblegt) {
  struct Fall {
    const char* name;
    QByteArray inhalt;
    std::string brett;
    std::string meldung;
  };
  const std::vector<Fall> faelle = {
      {"one line", QByteArray::fromStdString(Raetsel), Raetsel, ""},
      {"drawn grid", alsGitter(Raetsel), Raetsel, ""},
      {"not UTF-8", "\xff\xfe" + alsGitter(Raetsel) + "\xc3\x28", Raetsel, ""},
      {"10 MB", QByteArray(10 * 1024 * 1024, '.'), std::string(81, '.'),
       "Die Zwischenablage enthält kein Sudoku (10485760 Felder statt 81)."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QtFenster f;
    Meldungsfaenger m;
    legeMitXclipAb(fall.inhalt);
    fokussiereBrett(f);
    QTest::keyClick(f.brett(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.brettText(), fall.brett);
    if (fall.meldung.empty()) {
      EXPECT_TRUE(m.meldungen.empty());
    } else {
      ASSERT_EQ(m.meldungen.size(), 1U);
      EXPECT_EQ(m.meldungen[0].text.toStdString(), fall.meldung);
    }
  }
}

// Ctrl+C puts the board on the clipboard for other programs; pasting that back gives the
// same board.
TEST(Systemzwischenablage, StrgCLegtDasBrettFuerXclipAbUndZurueck) {
  QtFenster f;
  Meldungsfaenger m;
  legeMitXclipAb(alsGitter(Raetsel));
  fokussiereBrett(f);
  QTest::keyClick(f.brett(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(f.brettText(), Raetsel);

  legeMitXclipAb("etwas anderes");
  QTest::keyClick(f.brett(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(liesMitXclip().toStdString(), Raetsel);

  f.klick(f.p.Form1.Button2);
  ASSERT_EQ(f.brettText(), std::string(81, '.'));
  fokussiereBrett(f);
  QTest::keyClick(f.brett(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.brettText(), Raetsel);
  EXPECT_TRUE(m.meldungen.empty());
}

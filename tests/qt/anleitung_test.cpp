// F1 and "Handbuch" in the real window: the player's manual in a window of its own, not
// modal, with its pictures, every link of its table of contents leading to its section,
// the documents it names, and Esc that closes it.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <string>

#include "QtFenster.h"
#include "qt/Anleitungsfenster.h"
#include "qt/Menueansicht.h"
#include "ui/Brettbefehle.h"

using namespace kf;
using kf::test::QtFenster;

namespace {

struct Handbuchfenster {
  QtFenster f;
  // F1, pressed in the main window.
  qtansicht::Anleitungsfenster* drueckeF1() {
    f.haupt()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.haupt()));
    f.brett()->setFocus();
    QTest::keyClick(f.brett(), Qt::Key_F1);
    QApplication::processEvents();
    return f.bruecke.findeAnleitung();
  }
};

// The anchors the document has, by the names its links use.
bool hatAnker(const QTextDocument& dokument, const QString& name) {
  for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) return true;
    }
  }
  return false;
}

TEST(QtAnleitung, F1ZeigtDasHandbuchOhneDasFensterZuSperren) {
  Handbuchfenster w;
  qtansicht::Anleitungsfenster* handbuch = w.drueckeF1();
  ASSERT_NE(handbuch, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(handbuch));
  EXPECT_EQ(handbuch->windowTitle(), QStringLiteral("Handbuch – Sudoku Knobelfix"));
  EXPECT_TRUE(handbuch->isWindow());
  EXPECT_FALSE(handbuch->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(handbuch->toPlainText().startsWith(QStringLiteral("Sudoku Knobelfix – Handbuch")));
  EXPECT_TRUE(handbuch->toPlainText().contains(QStringLiteral("Das Menü des Spielfelds")));
  // Its pictures are there, none wider than the page.
  const QVariant bild =
      handbuch->document()->resource(QTextDocument::ImageResource, QUrl("screenshot.png"));
  ASSERT_TRUE(bild.canConvert<QImage>());
  EXPECT_FALSE(bild.value<QImage>().isNull());
  EXPECT_LE(bild.value<QImage>().width(), handbuch->viewport()->width());
  // The board goes on taking keys while the manual is open.
  w.f.haupt()->activateWindow();
  QApplication::processEvents();
  w.f.p.Form1.StringGrid1.SelectCell(0, 0);
  w.f.bruecke.spiegle();
  w.f.brett()->setFocus();
  QTest::keyClick(w.f.brett(), Qt::Key_7);
  EXPECT_EQ(w.f.zelle(w.f.brett(), 0, 0), "7");
  // F1 once more: the same window, still open.
  EXPECT_EQ(w.drueckeF1(), handbuch);
  EXPECT_TRUE(handbuch->isVisible());
  // Esc closes it; F1 brings it back.
  handbuch->activateWindow();
  handbuch->setFocus();
  QTest::keyClick(handbuch, Qt::Key_Escape);
  EXPECT_FALSE(handbuch->isVisible());
  EXPECT_EQ(w.drueckeF1(), handbuch);
  EXPECT_TRUE(handbuch->isVisible());
}

// The menu's "Handbuch" is the same command.
TEST(QtAnleitung, HandbuchImMenue) {
  QtFenster f;
  QAction* a = f.bruecke.findeMenue(f.p.Form1.brettmenue)
                   ->findeAktion(f.p.Form1.punkt(Brettbefehl::Anleitung));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(), QStringLiteral("Handbuch"));
  EXPECT_EQ(a->shortcut(), QKeySequence(Qt::Key_F1));
  a->trigger();
  ASSERT_NE(f.bruecke.findeAnleitung(), nullptr);
  EXPECT_TRUE(f.bruecke.findeAnleitung()->isVisible());
}

// Every link of the manual to one of its sections has its heading: a heading renamed
// without its links fails here.
TEST(QtAnleitung, JederVerweisFindetSeinenAbschnitt) {
  Handbuchfenster w;
  qtansicht::Anleitungsfenster* handbuch = w.drueckeF1();
  ASSERT_NE(handbuch, nullptr);
  QFile quelle(QStringLiteral(":/handbuch/handbuch.md"));
  ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(quelle.readAll());
  const QRegularExpression verweis(QStringLiteral("\\]\\(#([^)]+)\\)"));
  int anzahl = 0;
  for (auto it = verweis.globalMatch(text); it.hasNext(); ++anzahl) {
    const QString anker = it.next().captured(1);
    EXPECT_TRUE(hatAnker(*handbuch->document(), anker)) << anker.toStdString();
  }
  EXPECT_GE(anzahl, 9);
  // A link of the table of contents leads there.
  handbuch->verticalScrollBar()->setValue(0);
  handbuch->setSource(QUrl(QStringLiteral("#dateien")));
  QApplication::processEvents();
  EXPECT_GT(handbuch->verticalScrollBar()->value(), 0);
  const QTextCursor oben = handbuch->cursorForPosition(QPoint(5, 5));
  EXPECT_EQ(oben.block().text(), QStringLiteral("Dateien"));
}

// The documents the manual links to open in its window, and "back" returns.
TEST(QtAnleitung, VerweiseAufAndereSeiten) {
  Handbuchfenster w;
  qtansicht::Anleitungsfenster* handbuch = w.drueckeF1();
  ASSERT_NE(handbuch, nullptr);
  handbuch->setSource(QUrl(QStringLiteral("spielstand.md")));
  EXPECT_TRUE(handbuch->toPlainText().startsWith(QStringLiteral("The file of a saved game")))
      << handbuch->toPlainText().left(80).toStdString();
  handbuch->backward();
  EXPECT_TRUE(handbuch->toPlainText().startsWith(QStringLiteral("Sudoku Knobelfix – Handbuch")));
  EXPECT_EQ(handbuch->source(), qtansicht::Anleitungsfenster::anfang);
  // Back on the manual, its anchors are there again.
  EXPECT_TRUE(hatAnker(*handbuch->document(), QStringLiteral("dateien")));
}

}  // namespace

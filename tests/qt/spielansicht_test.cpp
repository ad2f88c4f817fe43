// The play view on the real widgets: the switch by its shortcut, the panel beside the
// board, and every cell whole at square, wide and maximised sizes in both views.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>

#include "QtFenster.h"
#include "Zellmessung.h"
#include "qt/Menueansicht.h"
#include "ui/Brettbefehle.h"

namespace kf {
namespace {

using test::QtFenster;

struct Groesse {
  const char* name;
  int w, h;  // the window's inside
};

// The window as the user drags it to the inside w x h.
void ziehe(QtFenster& f, int w, int h) {
  f.haupt()->resize(w, h);
  QApplication::processEvents();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.haupt()->size() == QSize(w, h); }, 2000));
}

// The window as designed: the cells whole wherever the layout leaves the board inside
// the window (the ninth column was cut by a few pixels wherever nine cells and their
// lines came out wider than the grid's inside).
TEST(QtSpielansicht, JedeZelleGanzImEntworfenenFenster) {
  const Groesse groessen[] = {
      {"Start", 646, 512 + 62}, {"breit", 1184, 512 + 62}, {"maximiert", 1920, 1017 + 62}};
  QtFenster f;
  for (const Groesse& g : groessen) {
    SCOPED_TRACE(g.name);
    ziehe(f, g.w, g.h);
    // The designed block lines reach a few pixels into the cells beside them.
    const auto fehler = test::findeAngeschnitteneZellen(f, 9);
    EXPECT_TRUE(fehler.empty()) << fehler.front() << " (" << fehler.size() << ")";
  }
}

TEST(QtSpielansicht, KuerzelSchaltetUmUndJedeZelleBleibtGanz) {
  QtFenster f;
  TForm1& F = f.p.Form1;
  const QSize entworfen = f.haupt()->size();
  const QRect brettVorher = f.brett()->geometry();
  f.brett()->setFocus();
  QTest::keyClick(f.brett(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  ASSERT_TRUE(F.istSpielansicht());
  // The window keeps its size; the strip below the client area becomes the board's room.
  EXPECT_EQ(f.haupt()->size(), entworfen);
  EXPECT_EQ(F.ClientHeight(), entworfen.height());
  EXPECT_FALSE(f.w(F.Button1)->isVisible());
  EXPECT_FALSE(f.w(F.Label1)->isVisible());
  EXPECT_FALSE(f.w(F.Panel12)->isVisible());
  for (const TControl* c : {static_cast<const TControl*>(&F.Tippknopf),
                            static_cast<const TControl*>(&F.Rueckgaengigknopf),
                            static_cast<const TControl*>(&F.Wiederholenknopf),
                            static_cast<const TControl*>(&F.Pausenknopf),
                            static_cast<const TControl*>(&F.Notizenkasten),
                            static_cast<const TControl*>(&F.Restziffern[8])}) {
    EXPECT_TRUE(f.w(*c)->isVisible()) << c->Name;
    EXPECT_TRUE(f.haupt()->rect().contains(f.w(*c)->geometry())) << c->Name;
    EXPECT_FALSE(f.w(*c)->geometry().intersects(f.brett()->geometry())) << c->Name;
  }
  EXPECT_EQ(f.beschriftung(F.Restziffern[0]), "1: noch 9");
  // The board has grown into the room the solver left.
  EXPECT_GT(f.brett()->width(), brettVorher.width() - 60);

  const Groesse groessen[] = {{"quadratisch", 800, 800},
                              {"breit", 1500, 600},
                              {"hoch", 700, 1000},
                              {"maximiert", 1920, 1017}};
  for (const Groesse& g : groessen) {
    SCOPED_TRACE(g.name);
    ziehe(f, g.w, g.h);
    const auto fehler = test::findeAngeschnitteneZellen(f, 3);
    EXPECT_TRUE(fehler.empty()) << fehler.front() << " (" << fehler.size() << ")";
    // The board takes the room: the panel beside it, less than a cell left over.
    const QRect b = f.brett()->geometry();
    const QRect tafel = f.w(F.Restziffern[2])->geometry();
    EXPECT_LT(std::min(g.w - tafel.right() - 16, g.h - b.bottom() - 8), b.width() / 9 + 16);
    EXPECT_TRUE(f.haupt()->rect().contains(f.w(F.Tipptext)->geometry()));
  }

  // Back by the panel's button: the window as designed, at its first size.
  ziehe(f, entworfen.width(), entworfen.height());
  QTest::mouseClick(f.w(F.Ansichtsknopf), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(F.istSpielansicht());
  EXPECT_EQ(f.brett()->geometry(), brettVorher);
  EXPECT_TRUE(f.w(F.Button1)->isVisible());
  EXPECT_FALSE(f.w(F.Tippknopf)->isVisible());
  EXPECT_EQ(F.Width(), 662);
  EXPECT_EQ(F.Height(), 551);
}

}  // namespace
}  // namespace kf

// The real windows: their look at start, the focus order, typing into the board, the
// commands, the option fields, the timer and the resizing, all through the widgets.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>

#include "QtFenster.h"
#include "hilfen/Puzzles.h"
#include "qt/Menueansicht.h"

using namespace kf;
using kf::test::Meldungsfaenger;
using kf::test::QtFenster;

namespace {

const std::string& Geloest = kf::test::klassikerLoesung;

QString familie(const QWidget* w) { return QFontInfo(w->font()).family(); }

}  // namespace

TEST(QtStart, HauptfensterWieDasProgrammStartet) {
  QtFenster f;
  QWidget* h = f.haupt();
  EXPECT_EQ(h->windowTitle(), "Sudoku Knobelfix");
  // The outer size is the window's size with its frame (the offscreen platform draws a
  // thin one); the client area is what the frame leaves.
  // The strip below the client area with the hint's words adds to the outer height.
  EXPECT_EQ(h->frameGeometry(), QRect(200, 119, 662, 551 + f.p.Form1.Fussleistenhoehe));
  EXPECT_EQ(f.p.Form1.FrameWidth, h->frameGeometry().width() - h->width());
  EXPECT_EQ(f.p.Form1.FrameHeight, h->frameGeometry().height() - h->height());
  EXPECT_EQ(f.p.Form1.Width(), 662);
  EXPECT_EQ(f.p.Form1.Height(), 551);
  EXPECT_EQ(h->palette().color(QPalette::Window), QColor(224, 252, 249));
  EXPECT_FALSE(f.bruecke.findeFenster(f.p.Form2)->isVisible());

  // The board as the first sizing left it, focused, with cell (0, 0) current.
  QTableView* b = f.brett();
  EXPECT_EQ(b->geometry(), QRect(224, 80, 408, 408));
  EXPECT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(b->currentIndex(), b->model()->index(0, 0));
  // Nine cells of 42 and their lines are a pixel more than the grid's inside: they share
  // it, so that the ninth is whole.
  EXPECT_EQ(b->viewport()->width(), 404);
  EXPECT_EQ(b->horizontalHeader()->length(), 404);
  EXPECT_EQ(b->verticalHeader()->length(), 404);
  for (int i = 0; i < 9; ++i) {
    EXPECT_GE(b->horizontalHeader()->sectionSize(i), 42 + 2);
    EXPECT_LE(b->horizontalHeader()->sectionSize(i), 42 + 3);
  }
  EXPECT_FALSE(b->horizontalHeader()->isVisible());
  EXPECT_FALSE(b->verticalHeader()->isVisible());
  EXPECT_EQ(b->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(b->viewport()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(b->font().pixelSize(), 43);  // 32 points at 96 dpi
  EXPECT_TRUE(b->font().bold());

  // The block lines and the frame lie above the grid.
  const QObjectList kinder = h->children();
  for (const TPanel* p :
       {&f.p.Form1.Panel2, &f.p.Form1.Panel3, &f.p.Form1.Panel4, &f.p.Form1.Panel5,
        &f.p.Form1.Panel6, &f.p.Form1.Panel7, &f.p.Form1.Panel8, &f.p.Form1.Panel9}) {
    EXPECT_GT(kinder.indexOf(f.w(*p)), kinder.indexOf(b)) << p->Name;
    EXPECT_TRUE(f.w(*p)->isVisible()) << p->Name;
  }
  EXPECT_EQ(f.w(f.p.Form1.Panel4)->palette().color(QPalette::Window), QColor(Qt::red));

  // Captions, states and hidden controls.
  EXPECT_EQ(static_cast<QPushButton*>(f.w(f.p.Form1.Button6))->text(), "Lösungsraster zeigen");
  EXPECT_TRUE(static_cast<QCheckBox*>(f.w(f.p.Form1.CheckBox1))->isChecked());
  EXPECT_FALSE(static_cast<QCheckBox*>(f.w(f.p.Form1.CheckBox2))->isChecked());
  EXPECT_EQ(static_cast<QLineEdit*>(f.w(f.p.Form1.Edit3))->text(), "20");
  EXPECT_EQ(f.beschriftung(f.p.Form1.Panel12), "0");
  EXPECT_TRUE(f.w(f.p.Form1.Label2)->isVisible());
  for (const TControl* c : {static_cast<const TControl*>(&f.p.Form1.Button7),
                            static_cast<const TControl*>(&f.p.Form1.Edit4),
                            static_cast<const TControl*>(&f.p.Form1.CheckBox3)}) {
    EXPECT_FALSE(f.w(*c)->isVisible()) << c->Name;
  }
  EXPECT_FALSE(f.bruecke.findeTaktgeber(f.p.Form1.Timer1)->isActive());
  EXPECT_EQ(f.bruecke.findeTaktgeber(f.p.Form1.Timer1)->interval(), 1);
}

TEST(QtStart, SchriftenFindenInstallierteSchnitte) {
  QtFenster f;
  // Times New Roman comes through fontconfig as itself or its metric twin.
  EXPECT_TRUE(familie(f.brett()) == "Liberation Serif" || familie(f.brett()) == "Times New Roman")
      << familie(f.brett()).toStdString();
  EXPECT_EQ(f.w(f.p.Form1.Label1)->font().pixelSize(), 29);
  // MS Sans Serif stands in as a plain sans face, 11 px high.
  const QString sans = familie(f.w(f.p.Form1.Button1));
  EXPECT_TRUE(sans == "Liberation Sans" || sans == "DejaVu Sans") << sans.toStdString();
  EXPECT_EQ(f.w(f.p.Form1.Button1)->font().pixelSize(), 11);
}

// Tab walks the window as it is read: the column on the left from the top, then the board,
// "Lösungsraster zeigen" above it, the menu's button and "Kontakt", and round again; Shift+Tab
// walks back. Every control that can be used is met once a round.
TEST(QtStart, TabFolgtDemFensterWieEsGelesenWird) {
  QtFenster f;
  const std::vector<std::string> runde = {"Button6", "BrettmenueKnopf", "Button8",    "Edit2",
                                          "Edit1",   "Button3",         "Button1",    "Button2",
                                          "Button4", "CheckBox1",       "CheckBox2",  "CheckBox4",
                                          "Button5", "Edit3",           "StringGrid1"};
  ASSERT_EQ(QApplication::focusWidget(), f.brett());
  const auto gehe = [&f](Qt::KeyboardModifiers umschalt) {
    std::vector<std::string> gesehen;
    for (std::size_t i = 0; i < 15; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, umschalt);
      gesehen.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    // The board keeps its current cell: Tab leaves it instead of moving within it.
    EXPECT_EQ(f.brett()->currentIndex(), f.brett()->model()->index(0, 0));
    return gesehen;
  };
  EXPECT_EQ(gehe(Qt::NoModifier), runde);
  std::vector<std::string> zurueck(runde.rbegin() + 1, runde.rend());
  zurueck.push_back(runde.back());
  EXPECT_EQ(gehe(Qt::ShiftModifier), zurueck);

  // Every visible control that takes the focus is in the round.
  for (const TControl* c : f.p.Form1.Controls) {
    if (c->TabOrder < 0 || !c->Visible || !c->Enabled) continue;
    EXPECT_NE(std::find(runde.begin(), runde.end(), c->Name), runde.end()) << c->Name;
  }
}

// The menu's button, reached with Tab, opens the menu with the space bar, Return and Enter,
// as the window's other buttons are pressed.
TEST(QtStart, MenueknopfOeffnetMitLeertasteUndEingabe) {
  QtFenster f;
  auto* knopf = f.haupt()->findChild<QPushButton*>("BrettmenueKnopf");
  ASSERT_NE(knopf, nullptr);
  for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), knopf);
  for (const Qt::Key taste : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    bool offen = false;
    QTimer::singleShot(0, knopf->menu(), [&offen, knopf] {
      offen = knopf->menu()->isVisible();
      knopf->menu()->close();
    });
    QTest::keyClick(knopf, taste);
    QApplication::processEvents();
    EXPECT_TRUE(offen) << "key " << taste;
  }
}

// The tooltips: "neues Sudoku" says that its puzzles may have many solutions and names
// the command for a puzzle with exactly one, with its shortcut; the menu's button says what
// it opens and the other ways to the same menu. Both show when the mouse rests there.
TEST(QtStart, TooltipsVonNeuesSudokuUndMenue) {
  QtFenster f;
  QWidget* neu = f.w(f.p.Form1.Button5);
  auto* knopf = f.haupt()->findChild<QPushButton*>("BrettmenueKnopf");
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(neu->toolTip(),
            "Macht ein neues Sudoku mit so vielen Ziffern, wie „Felder“ sagt; es kann viele "
            "Lösungen haben. Ein Sudoku mit genau einer Lösung macht „eindeutiges Sudoku“ im "
            "Menü (Ctrl+E).");
  EXPECT_EQ(knopf->toolTip(),
            "Befehle für das Brett: Sudoku einfügen und kopieren, Lösungen zählen, eindeutiges "
            "Sudoku und mehr. Auch mit Rechtsklick auf das Brett, der Menütaste oder Shift+F10.");
  // A screen reader describes the button by the same text.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(knopf)->text(QAccessible::Description),
            knopf->toolTip());
  // The shortcut named is the one the menu has.
  const QAction* eindeutig = f.bruecke.findeMenue(f.p.Form1.brettmenue)
                                 ->findeAktion(f.p.Form1.punkt(Brettbefehl::Eindeutig));
  EXPECT_TRUE(neu->toolTip().contains(eindeutig->shortcut().toString()));
  for (QWidget* w : {neu, static_cast<QWidget*>(knopf)}) {
    const QPoint mitte = w->rect().center();
    QHelpEvent hilfe(QEvent::ToolTip, mitte, w->mapToGlobal(mitte));
    QApplication::sendEvent(w, &hilfe);
    EXPECT_TRUE(QToolTip::isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(QToolTip::text(), w->toolTip());
    QToolTip::hideText();
  }
  // No other control has one, but the playing time, which tells when it rests.
  for (const TControl* c : f.p.Form1.Controls) {
    if (c != &f.p.Form1.Button5 && c != &f.p.Form1.Uhranzeige &&
        !f.p.Form1.gehoertZurSpieltafel(*c)) {
      EXPECT_TRUE(f.w(*c)->toolTip().isEmpty()) << c->Name;
    }
  }
}

// ---- board entry ----

TEST(QtBrett, TastenErsetzenOderLeerenDieGewaehlteZelle) {
  struct Fall {
    int taste;
    const char* text;
    std::string danach;
  };
  const Fall faelle[] = {
      {Qt::Key_7, "7", "7"},    {Qt::Key_0, "0", ""},        {Qt::Key_A, "a", ""},
      {Qt::Key_Space, " ", ""}, {Qt::Key_Backspace, "", ""}, {Qt::Key_Return, "", ""},
      {Qt::Key_Escape, "", ""}, {Qt::Key_Enter, "", ""},     {Qt::Key_Adiaeresis, "ä", ""},
  };
  QtFenster f;
  for (const Fall& fall : faelle) {
    QTest::keyClick(f.brett(), Qt::Key_3);
    ASSERT_EQ(QtFenster::zelle(f.brett(), 0, 0), "3");
    QTest::sendKeyEvent(QTest::Click, f.brett(), static_cast<Qt::Key>(fall.taste),
                        QString::fromUtf8(fall.text), Qt::NoModifier);
    EXPECT_EQ(QtFenster::zelle(f.brett(), 0, 0), fall.danach) << "key " << fall.taste;
    EXPECT_EQ(f.p.Form1.liesZelle(0, 0), fall.danach);
  }
}

TEST(QtBrett, PfeileUndKlicksBewegenDieAktuelleZelle) {
  QtFenster f;
  struct Schritt {
    Qt::Key taste;
    int spalte;
    int zeile;
  };
  // From (0, 0); the edges stop the cell.
  const Schritt schritte[] = {
      {Qt::Key_Left, 0, 0},  {Qt::Key_Up, 0, 0},       {Qt::Key_Right, 1, 0},
      {Qt::Key_Down, 1, 1},  {Qt::Key_Down, 1, 2},     {Qt::Key_End, 8, 2},
      {Qt::Key_Right, 8, 2}, {Qt::Key_PageDown, 8, 8}, {Qt::Key_Home, 0, 8}};
  for (const Schritt& s : schritte) {
    QTest::keyClick(f.brett(), s.taste);
    EXPECT_EQ(f.p.Form1.gewaehlte_Spalte, s.spalte);
    EXPECT_EQ(f.p.Form1.gewaehlte_Zeile, s.zeile);
    EXPECT_EQ(f.brett()->currentIndex(), f.brett()->model()->index(s.zeile, s.spalte));
  }
  QTest::keyClick(f.brett(), Qt::Key_4);
  EXPECT_EQ(QtFenster::zelle(f.brett(), 0, 8), "4");

  // A click selects the cell under the mouse (column 6, row 2).
  const QRect r = f.brett()->visualRect(f.brett()->model()->index(2, 6));
  QTest::mouseClick(f.brett()->viewport(), Qt::LeftButton, {}, r.center());
  QTest::keyClick(f.brett(), Qt::Key_9);
  EXPECT_EQ(f.p.Form1.liesZelle(6, 2), "9");
  EXPECT_EQ(QtFenster::zelle(f.brett(), 6, 2), "9");
  EXPECT_EQ(QtFenster::zelle(f.brett(), 2, 6), "");
}

// ---- commands ----

TEST(QtKommandos, NeuLeertBrettUndZaehler) {
  QtFenster f;
  f.eintippen(kf::test::klassiker);
  f.p.Form1.rechenwerk().Logikzahlen = 5;
  TForm1::zeigeZahl(f.p.Form1.Panel11, 5);
  f.bruecke.spiegle();
  ASSERT_EQ(f.beschriftung(f.p.Form1.Panel11), "5");
  f.klick(f.p.Form1.Button2);
  EXPECT_EQ(f.brettText(), std::string(81, '.'));
  for (const TPanel* p :
       {&f.p.Form1.Panel1, &f.p.Form1.Panel10, &f.p.Form1.Panel11, &f.p.Form1.Panel12}) {
    EXPECT_EQ(f.beschriftung(*p), "0") << p->Name;
  }
}

TEST(QtKommandos, KontrollierenZeigtSeinUrteilModal) {
  struct Fall {
    std::string brett;
    QString meldung;
  };
  const Fall faelle[] = {{std::string(81, '.'), "Sudoku falsch"}, {Geloest, "Sudoku richtig"}};
  for (const Fall& fall : faelle) {
    QtFenster f;
    Meldungsfaenger m;
    for (int i = 0; i < 81; ++i) {
      const char z = fall.brett[static_cast<std::size_t>(i)];
      f.p.Form1.setzeZelle(i % 9, i / 9, z == '.' ? "" : std::string(1, z));
    }
    f.bruecke.spiegle();
    f.klick(f.p.Form1.Button3);
    ASSERT_EQ(m.meldungen.size(), 1U);
    EXPECT_EQ(m.meldungen[0].text, fall.meldung);
    EXPECT_EQ(m.meldungen[0].titel, "Sudoku Knobelfix");
    EXPECT_EQ(m.meldungen[0].knoepfe, 1);
    EXPECT_EQ(m.meldungen[0].symbol, QMessageBox::NoIcon);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST(QtKommandos, KandidatenfensterErscheintEinmalUndSchliessenVerbirgtEs) {
  QtFenster f;
  QWidget* k = f.bruecke.findeFenster(f.p.Form2);
  const auto sichtbareKandidatenfenster = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      n += w->isVisible() && w->windowTitle() == "Form2";
    return n;
  };
  f.klick(f.p.Form1.Button6);
  f.klick(f.p.Form1.Button6);
  EXPECT_EQ(sichtbareKandidatenfenster(), 1);
  EXPECT_TRUE(f.p.Form2.Visible());
  EXPECT_EQ(k->size(), QSize(752, 205));
  EXPECT_EQ(f.p.Form2.ClientWidth(), 752);
  EXPECT_EQ(k->minimumSize(), k->maximumSize());  // a fixed dialog frame
  EXPECT_EQ(k->frameGeometry().topLeft(), QPoint(375, 251));
  EXPECT_EQ(f.kandidaten()->horizontalHeader()->sectionSize(0), 80 + 1);
  EXPECT_EQ(QtFenster::zelle(f.kandidaten(), 0, 0), "");

  k->close();
  EXPECT_FALSE(f.p.Form2.Visible());
  EXPECT_FALSE(k->isVisible());
  EXPECT_TRUE(f.haupt()->isVisible());
  EXPECT_FALSE(f.p.Application.Terminated);
  f.klick(f.p.Form1.Button6);
  EXPECT_TRUE(k->isVisible());
}

TEST(QtKommandos, SchliessenDesHauptfenstersBeendetDasProgramm) {
  QtFenster f;
  f.klick(f.p.Form1.Button6);
  f.haupt()->close();
  EXPECT_TRUE(f.p.Application.Terminated);
  EXPECT_FALSE(f.bruecke.findeFenster(f.p.Form2)->isVisible());
}

// ---- options ----

TEST(QtOptionen, ZufallsschritteVerbirgtUndZeigtDenVersuchszaehler) {
  QtFenster f;
  auto* box = static_cast<QCheckBox*>(f.w(f.p.Form1.CheckBox1));
  TForm1::zeigeZahl(f.p.Form1.Panel1, 7);
  f.bruecke.spiegle();
  f.klick(f.p.Form1.CheckBox1);
  EXPECT_FALSE(f.p.Form1.CheckBox1.Checked());
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(f.w(f.p.Form1.Label2)->isVisible());
  EXPECT_FALSE(f.w(f.p.Form1.Panel1)->isVisible());
  f.klick(f.p.Form1.CheckBox1);
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(f.w(f.p.Form1.Label2)->isVisible());
  EXPECT_EQ(f.beschriftung(f.p.Form1.Panel1), "7");

  // The program's own change of the state shows too, and so does its handling.
  f.p.Form1.CheckBox1.SetChecked(false);
  f.bruecke.spiegle();
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(f.w(f.p.Form1.Panel1)->isVisible());
}

TEST(QtOptionen, FelderNehmenZahlenUndSetzenIhrenVorgabewertZurueck) {
  QtFenster f;
  auto* pause = static_cast<QLineEdit*>(f.w(f.p.Form1.Edit2));
  pause->setFocus();
  pause->selectAll();
  QTest::keyClicks(pause, "250");
  EXPECT_EQ(f.p.Form1.Edit2.Text(), "250");
  EXPECT_EQ(f.bruecke.findeTaktgeber(f.p.Form1.Timer1)->interval(), 250);

  // A letter is refused at once: the field shows its default, the cursor stays in it.
  QTest::keyClick(pause, Qt::Key_X);
  EXPECT_EQ(f.p.Form1.Edit2.Text(), "1");
  EXPECT_EQ(pause->text(), "1");
  EXPECT_LE(pause->cursorPosition(), 1);

  auto* felder = static_cast<QLineEdit*>(f.w(f.p.Form1.Edit3));
  felder->setFocus();
  felder->selectAll();
  QTest::keyClick(felder, Qt::Key_Backspace);
  EXPECT_EQ(felder->text(), "20");
  QTest::keyClick(felder, Qt::Key_End);
  QTest::keyClick(felder, Qt::Key_5);
  EXPECT_EQ(f.p.Form1.Edit3.Text(), "205");
}

// ---- the timer ----

TEST(QtTaktgeber, NeuesSudokuGibtDasGleicheRaetselWieOhneFenster) {
  QtFenster f;
  f.klick(f.p.Form1.Button5);
  EXPECT_TRUE(f.bruecke.findeTaktgeber(f.p.Form1.Timer1)->isActive());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.p.Form1.Timer1.Enabled; }, 30000));
  QTest::qWait(20);
  EXPECT_FALSE(f.bruecke.findeTaktgeber(f.p.Form1.Timer1)->isActive());
  const std::string gezeigt = f.brettText();
  EXPECT_EQ(81 - std::count(gezeigt.begin(), gezeigt.end(), '.'), 20) << gezeigt;

  Programm ohne;
  ohne.Form1.Button5.Click();
  while (ohne.Form1.Timer1.Enabled) ohne.Form1.Timer1.Tick();
  std::string erwartet;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      erwartet += ohne.Form1.liesZelle(c, r).empty() ? "." : ohne.Form1.liesZelle(c, r);
    }
  }
  EXPECT_EQ(gezeigt, erwartet);
  EXPECT_EQ(f.beschriftung(f.p.Form1.Panel1), ohne.Form1.Panel1.Caption);
  EXPECT_EQ(f.beschriftung(f.p.Form1.Panel12), ohne.Form1.Panel12.Caption);
}

TEST(QtTaktgeber, TicksLaufenWeiterWaehrendEineMeldungOffenIst) {
  QtFenster f;
  Meldungsfaenger m;
  // A puzzle that needs many guesses, solved at the timer's pace.
  f.eintippen(kf::test::vieleVersuche);
  f.klick(f.p.Form1.Button1);
  ASSERT_TRUE(f.bruecke.findeTaktgeber(f.p.Form1.Timer1)->isActive());
  std::int64_t vorher = -1;
  const auto gesetzt = [&] {
    return std::int64_t{f.p.Form1.rechenwerk().Logikzahlen} + f.p.Form1.rechenwerk().Zufallszahlen +
           f.p.Form1.rechenwerk().Versuche;
  };
  m.beimOeffnen = [&] { vorher = gesetzt(); };
  m.bis = [&] { return gesetzt() > vorher + 10; };
  f.klick(f.p.Form1.Button3);
  ASSERT_GE(m.meldungen.size(), 1U);
  EXPECT_EQ(m.meldungen[0].text, "Sudoku falsch");
  EXPECT_GT(gesetzt(), vorher + 10);
  f.klick(f.p.Form1.Button4);
  EXPECT_FALSE(f.bruecke.findeTaktgeber(f.p.Form1.Timer1)->isActive());
}

// ---- resizing ----

TEST(QtGroesse, DasBrettFolgtDerFenstergroesse) {
  struct Fall {
    int w, h;
    int S, c, pixel;
    int panel4, panel5, panel6, panel7, panel2, panel3;
  };
  const Fall faelle[] = {
      {800, 600, 470, 49, 49, 376, 533, 689, 545, 232, 389},
      {662, 551, 408, 42, 43, 355, 491, 627, 483, 211, 347},
      // Close to the smallest window.
      {641, 521, 387, 40, 40, 349, 479, 606, 462, 205, 335},
  };
  QtFenster f;
  for (const Fall& fall : faelle) {
    // The user drags the frame to the outer size w x h.
    f.haupt()->resize(fall.w - f.p.Form1.FrameWidth,
                      fall.h - f.p.Form1.FrameHeight + f.p.Form1.Fussleistenhoehe);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.p.Form1.Width() == fall.w; }, 2000));
    EXPECT_EQ(f.p.Form1.Height(), fall.h);
    const auto x = [&](const TControl& c) { return f.w(c)->geometry(); };
    EXPECT_EQ(x(f.p.Form1.StringGrid1), QRect(224, 80, fall.S, fall.S));
    // The cells as the layout says, where they fit; else a pixel smaller, so that all nine
    // are whole within the grid's frame.
    EXPECT_GE(f.brett()->horizontalHeader()->sectionSize(4), fall.c + 2);
    EXPECT_LE(f.brett()->horizontalHeader()->sectionSize(4), fall.c + 3);
    EXPECT_LE(f.brett()->horizontalHeader()->length(), f.brett()->viewport()->width());
    EXPECT_LE(f.brett()->verticalHeader()->length(), f.brett()->viewport()->height());
    EXPECT_EQ(f.brett()->font().pixelSize(), fall.pixel);
    EXPECT_EQ(x(f.p.Form1.Panel4).left(), fall.panel4);
    EXPECT_EQ(x(f.p.Form1.Panel5).left(), fall.panel5);
    EXPECT_EQ(x(f.p.Form1.Panel6).left(), fall.panel6);
    EXPECT_EQ(x(f.p.Form1.Panel7).top(), fall.panel7);
    EXPECT_EQ(x(f.p.Form1.Panel2).top(), fall.panel2);
    EXPECT_EQ(x(f.p.Form1.Panel3).top(), fall.panel3);
    EXPECT_EQ(x(f.p.Form1.Panel4).height(), fall.S);
    EXPECT_EQ(x(f.p.Form1.Panel8).width(), fall.S + 10);
    // Nothing on the left moves.
    EXPECT_EQ(x(f.p.Form1.Button1), QRect(104, 128, 75, 25));
  }
  // Dragged smaller than that, the window stays at its smallest size.
  f.haupt()->resize(300, 250);
  QApplication::processEvents();
  EXPECT_EQ(f.haupt()->size(), QSize(625, 482 + f.p.Form1.Fussleistenhoehe));
  EXPECT_EQ(f.p.Form1.ClientWidth(), 625);
  EXPECT_EQ(f.p.Form1.ClientHeight(), 482);
}

// ---- the bridge itself ----

// A control of a kind the bridge cannot show stops the program at once, naming the
// control, instead of leaving a hole in the window.
TEST(QtBruecke, UnbekanntesSteuerelementIstEinFehler) {
  struct Unbekannt final : TControl {
    using TControl::TControl;
  };
  TApplication anwendung;
  TForm formular("Form9");
  TButton knopf("Button1");
  Unbekannt fremd("Fremd1");
  formular.Controls = {&knopf, &fremd};
  try {
    QtBruecke bruecke(anwendung, formular);
    FAIL() << "no error for an unknown control";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("Fremd1"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(anwendung.OnMessage);
}

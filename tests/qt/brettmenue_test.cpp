// The board's menu in the real window: its three ways in (context menu, menu button,
// shortcuts), the clipboard behind paste and copy, the edit fields that keep their own
// copy and paste, the menu during a long run, and the About box.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtFenster.h"
#include "hilfen/Puzzles.h"
#include "qt/Menueansicht.h"
#include "ui/Programmangaben.h"

using namespace kf;
using kf::test::Meldungsfaenger;
using kf::test::QtFenster;

namespace {

// A puzzle with exactly one solution (the first of top95).
const std::string& Raetsel = kf::test::top95Erstes;

QClipboard& ablage() { return *QGuiApplication::clipboard(); }

struct Menuefenster {
  QtFenster f;
  Meldungsfaenger m;
  TForm1& F = f.p.Form1;

  [[nodiscard]] qtansicht::Menueansicht& ansicht() const {
    return *f.bruecke.findeMenue(f.p.Form1.brettmenue);
  }
  [[nodiscard]] QMenu* menue() const { return ansicht().qtMenue(); }
  [[nodiscard]] QPushButton* knopf() const { return ansicht().knopf(); }
  [[nodiscard]] QAction* aktion(const TMenuItem& punkt) const {
    return ansicht().findeAktion(punkt);
  }
  // Puts a puzzle on the board as "Sudoku einfügen" would, without a window event.
  void legeAuf(const std::string& puzzle) {
    ablage().setText(QString::fromStdString(puzzle));
    F.fuegeSudokuEin();
    f.bruecke.spiegle();
  }
  // A key with the focus on `ziel`. A message box closed before may have left the main
  // window inactive (the offscreen platform hands the activation back to no one).
  void taste(QWidget* ziel, Qt::Key k, Qt::KeyboardModifiers mod = Qt::ControlModifier) const {
    if (!f.haupt()->isActiveWindow()) {
      f.haupt()->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(f.haupt()));
    }
    ziel->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), ziel);
    QTest::keyClick(ziel, k, mod);
  }
  [[nodiscard]] QPoint zellmitte(int c, int r) const {
    return f.brett()->visualRect(f.brett()->model()->index(r, c)).center();
  }
};

// Waits for the menu to open, notes where it opened, and clicks the item `caption` in it
// as a user would. The menu may run a loop of its own (from the button) or not.
struct Menuewaehler {
  QMenu* menue;
  QString caption;
  QPoint geoeffnetBei{-1, -1};
  bool geklickt = false;
  QTimer pruefer;

  Menuewaehler(QMenu* m, const char* text) : menue(m), caption(QString::fromUtf8(text)) {
    pruefer.setInterval(5);
    QObject::connect(&pruefer, &QTimer::timeout, &pruefer, [this] {
      if (QApplication::activePopupWidget() != menue || !menue->isVisible()) return;
      pruefer.stop();
      geoeffnetBei = menue->pos();
      for (QAction* a : menue->actions()) {
        if (a->text() == caption) {
          QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
          geklickt = true;
          return;
        }
      }
      menue->close();
    });
    pruefer.start();
  }
};

}  // namespace

// The menu shows the table's commands in its order, a submenu's choices in the submenu,
// each with its caption, its shortcuts and its kind.
TEST(QtBrettmenue, ZeigtDieBefehleInIhrerFolgeMitIhrenKuerzeln) {
  Menuefenster w;
  const QList<QAction*> aktionen = w.menue()->actions();
  qsizetype oben = 0;
  QList<QAction*> auswahl;
  qsizetype gewaehlt = 0;
  for (const Befehlseintrag& e : Brettbefehle::tabelle) {
    const QString text =
        QString::fromUtf8(e.beschriftung.data(), static_cast<qsizetype>(e.beschriftung.size()));
    const QAction* a = nullptr;
    if (e.art == Befehlsart::Auswahl) {
      ASSERT_LT(gewaehlt, auswahl.size()) << text.toStdString();
      a = auswahl[gewaehlt++];
    } else {
      ASSERT_LT(oben, aktionen.size()) << text.toStdString();
      EXPECT_EQ(gewaehlt, auswahl.size()) << "the submenu before " << text.toStdString();
      a = aktionen[oben++];
      auswahl = a->menu() != nullptr ? a->menu()->actions() : QList<QAction*>{};
      gewaehlt = 0;
    }
    EXPECT_EQ(a, w.aktion(w.F.punkt(e.befehl)));
    EXPECT_EQ(a->text(), text);
    EXPECT_EQ(a->objectName().toStdString(), e.name);
    QList<QKeySequence> tasten;
    for (const std::string_view t : {e.kuerzel, e.weiteresKuerzel}) {
      if (!t.empty())
        tasten.append(QKeySequence(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))));
    }
    EXPECT_EQ(a->shortcuts(), tasten) << text.toStdString();
    EXPECT_EQ(a->isCheckable(), e.art == Befehlsart::Ankreuzpunkt || e.art == Befehlsart::Auswahl)
        << text.toStdString();
    // Only a held puzzle can be paused.
    EXPECT_EQ(a->isEnabled(), e.befehl != Brettbefehl::Pause) << text.toStdString();
    EXPECT_EQ(a->menu() != nullptr, e.art == Befehlsart::Untermenue) << text.toStdString();
    if (e.art == Befehlsart::Untermenue) continue;
    EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut);
    // Every shortcut works from anywhere in the main window.
    EXPECT_TRUE(w.f.haupt()->actions().contains(const_cast<QAction*>(a)));
  }
  EXPECT_EQ(oben, aktionen.size());
  EXPECT_EQ(gewaehlt, auswahl.size());
  // "Wiederholen" also answers to Ctrl+Shift+Z.
  const QList<QKeySequence> wiederholen =
      w.aktion(w.F.punkt(Brettbefehl::Wiederholen))->shortcuts();
  ASSERT_EQ(wiederholen.size(), 2);
  EXPECT_EQ(wiederholen[1].toString(), "Ctrl+Shift+Z");
  EXPECT_EQ(w.knopf()->text(), "Menü");
  EXPECT_FALSE(w.knopf()->accessibleName().isEmpty());
  EXPECT_EQ(w.knopf()->menu(), w.menue());
  EXPECT_TRUE(w.knopf()->isVisible());
  // Tab reaches it; a click takes no focus.
  EXPECT_EQ(w.knopf()->focusPolicy(), Qt::TabFocus);
}

// The button stands in free space at every window size: no visible control's widget
// overlaps it.
TEST(QtBrettmenue, KnopfLiegtBeiJederFenstergroesseFrei) {
  Menuefenster w;
  // The pair display appears beside "Lösungsraster zeigen" while pairs are shown.
  w.F.Edit4.Visible = true;
  for (const QSize groesse :
       {QSize(662, 551), QSize(400, 300), QSize(1400, 1000), QSize(1500, 560), QSize(670, 1100)}) {
    w.f.haupt()->resize(groesse);
    w.f.bruecke.spiegle();
    QApplication::processEvents();
    const QRect knopf = w.knopf()->geometry();
    for (const TControl* c : w.F.Controls) {
      if (!w.f.w(*c)->isVisible()) continue;
      EXPECT_FALSE(w.f.w(*c)->geometry().intersects(knopf))
          << c->Name << " meets the menu button at " << groesse.width() << "x" << groesse.height();
    }
  }
}

enum class Weg { Rechtsklick, Menuetaste, UmschaltF10, Knopf };

void PrintTo(Weg weg, std::ostream* os) { *os << static_cast<int>(weg); }

class QtBrettmenueWege : public ::testing::TestWithParam<Weg> {};

// Each way opens the menu where the user looks, and the chosen item runs: "Sudoku
// kopieren" puts the board on the clipboard and changes nothing.
TEST_P(QtBrettmenueWege, OeffnetDasMenueUndFuehrtDenBefehlAus) {
  Menuefenster w;
  // The window at the screen's top left, so that the menu fits where it is asked to open.
  w.F.Left = 0;
  w.F.Top = 0;
  w.legeAuf(Raetsel);
  ablage().setText("vorher");
  QTest::mouseClick(w.f.brett()->viewport(), Qt::LeftButton, {}, w.zellmitte(2, 3));
  ASSERT_EQ(w.F.gewaehlte_Spalte, 2);

  Menuewaehler waehler(w.menue(), "Sudoku kopieren");
  QPoint erwartet;
  QWidget* vp = w.f.brett()->viewport();
  switch (GetParam()) {
    case Weg::Rechtsklick: {
      // Through the window, as the window system delivers a right click.
      const QPoint stelle = w.zellmitte(5, 6) + QPoint(3, 2);
      erwartet = vp->mapToGlobal(stelle);
      QTest::mouseClick(w.f.haupt()->windowHandle(), Qt::RightButton, {},
                        vp->mapTo(w.f.haupt(), stelle));
      break;
    }
    case Weg::Menuetaste:
      erwartet = vp->mapToGlobal(w.zellmitte(2, 3));
      QTest::keyClick(w.f.brett(), Qt::Key_Menu);
      break;
    case Weg::UmschaltF10:
      erwartet = vp->mapToGlobal(w.zellmitte(2, 3));
      QTest::keyClick(w.f.brett(), Qt::Key_F10, Qt::ShiftModifier);
      break;
    case Weg::Knopf:
      erwartet = w.knopf()->mapToGlobal(QPoint(0, w.knopf()->height()));
      QTest::mouseClick(w.knopf(), Qt::LeftButton);
      break;
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return waehler.geklickt; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.menue()->isVisible(); }, 5000));
  // A menu wider than the room right of where it opens is moved left to stay on the screen
  // (the German names of the shortcut keys are longer than the English ones), one taller
  // than the room below it is moved up.
  const QRect schirm = w.f.haupt()->screen()->geometry();
  erwartet.setX(std::min(erwartet.x(), schirm.right() + 1 - w.menue()->width()));
  erwartet.setY(std::min(erwartet.y(), schirm.bottom() + 1 - w.menue()->height()));
  EXPECT_EQ(waehler.geoeffnetBei, erwartet);
  EXPECT_EQ(ablage().text().toStdString(), Raetsel);
  EXPECT_EQ(w.f.brettText(), Raetsel);
  EXPECT_EQ(w.F.gewaehlte_Spalte, 2);
  EXPECT_EQ(w.F.gewaehlte_Zeile, 3);
  EXPECT_TRUE(w.m.meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(Alle, QtBrettmenueWege,
                         ::testing::Values(Weg::Rechtsklick, Weg::Menuetaste, Weg::UmschaltF10,
                                           Weg::Knopf),
                         [](const ::testing::TestParamInfo<Weg>& p) {
                           switch (p.param) {
                             case Weg::Rechtsklick:
                               return "Rechtsklick";
                             case Weg::Menuetaste:
                               return "Menuetaste";
                             case Weg::UmschaltF10:
                               return "UmschaltF10";
                             case Weg::Knopf:
                               return "Knopf";
                           }
                           return "";
                         });

// Each shortcut reaches its command with the focus on the board, on a button and on a
// check box.
TEST(QtBrettmenue, KuerzelErreichenIhreBefehleVonJedemBedienelement) {
  struct Fall {
    const char* name;
    Qt::Key taste;
    std::function<void(Menuefenster&)> vorher;
    std::function<void(Menuefenster&)> pruefe;
  };
  const std::vector<Fall> faelle = {
      {"Ctrl+V", Qt::Key_V,
       [](Menuefenster&) { ablage().setText(QString::fromStdString(Raetsel)); },
       [](Menuefenster& w) {
         EXPECT_EQ(w.f.brettText(), Raetsel);
         EXPECT_TRUE(w.m.meldungen.empty());
       }},
      {"Ctrl+C", Qt::Key_C,
       [](Menuefenster& w) {
         w.legeAuf(Raetsel);
         ablage().setText("vorher");
       },
       [](Menuefenster& w) {
         EXPECT_EQ(ablage().text().toStdString(), Raetsel);
         EXPECT_EQ(w.f.brettText(), Raetsel);
       }},
      {"Ctrl+L", Qt::Key_L, [](Menuefenster& w) { w.legeAuf(Raetsel); },
       [](Menuefenster& w) {
         ASSERT_EQ(w.m.meldungen.size(), 1U);
         EXPECT_EQ(w.m.meldungen[0].text, "Das Sudoku hat genau eine Lösung.");
         EXPECT_EQ(w.f.brettText(), Raetsel);
       }},
      {"Ctrl+E", Qt::Key_E, [](Menuefenster&) {},
       [](Menuefenster& w) {
         // A puzzle came up, with no message; counting it finds exactly one solution.
         EXPECT_TRUE(w.m.meldungen.empty());
         EXPECT_GE(w.F.rechenwerk().zaehleGefuellteZellen(), 20);
         EXPECT_LT(w.F.rechenwerk().zaehleGefuellteZellen(), 81);
         w.F.punkt(Brettbefehl::Zaehlen).Click();
         ASSERT_EQ(w.m.meldungen.size(), 1U);
         EXPECT_EQ(w.m.meldungen[0].text, "Das Sudoku hat genau eine Lösung.");
       }},
      {"Ctrl+H", Qt::Key_H, [](Menuefenster&) {},
       [](Menuefenster& w) {
         EXPECT_TRUE(w.F.punkt(Brettbefehl::Herkunft).Checked);
         EXPECT_TRUE(w.aktion(w.F.punkt(Brettbefehl::Herkunft))->isChecked());
       }},
  };
  for (const Fall& fall : faelle) {
    for (const char* fokus : {"StringGrid1", "Button3", "CheckBox2"}) {
      SCOPED_TRACE(std::string(fall.name) + " on " + fokus);
      Menuefenster w;
      fall.vorher(w);
      QWidget* ziel = w.f.haupt()->findChild<QWidget*>(fokus);
      ASSERT_NE(ziel, nullptr);
      w.taste(ziel, fall.taste);
      fall.pruefe(w);
    }
  }
}

// Ctrl+V and Ctrl+C no longer reach the board as keys: the selected cell keeps its digit.
TEST(QtBrettmenue, EinfuegenUndKopierenLeerenDieGewaehlteZelleNicht) {
  Menuefenster w;
  QTest::mouseClick(w.f.brett()->viewport(), Qt::LeftButton, {}, w.zellmitte(4, 4));
  QTest::keyClick(w.f.brett(), Qt::Key_7);
  ASSERT_EQ(w.F.liesZelle(4, 4), "7");

  ablage().setText("kein Sudoku");
  w.taste(w.f.brett(), Qt::Key_V);
  ASSERT_EQ(w.m.meldungen.size(), 1U);
  EXPECT_EQ(w.m.meldungen[0].text, "Die Zwischenablage enthält kein Sudoku (0 Felder statt 81).");
  EXPECT_EQ(w.F.liesZelle(4, 4), "7");

  w.taste(w.f.brett(), Qt::Key_C);
  EXPECT_EQ(w.F.liesZelle(4, 4), "7");
  EXPECT_EQ(ablage().text().toStdString(), std::string(40, '.') + "7" + std::string(40, '.'));

  // Nor with the menu off, when the keys are no shortcuts.
  w.F.brettmenue.Enabled = false;
  w.f.bruecke.spiegle();
  w.taste(w.f.brett(), Qt::Key_V);
  w.taste(w.f.brett(), Qt::Key_C);
  EXPECT_EQ(w.F.liesZelle(4, 4), "7");
  EXPECT_EQ(w.m.meldungen.size(), 1U);
}

// In an option field, Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V act on the field's own text; the
// board and the clipboard's puzzle are left alone.
TEST(QtBrettmenue, OptionsfeldBehaeltSeineEigenenKuerzel) {
  Menuefenster w;
  auto* feld = static_cast<QLineEdit*>(w.f.w(w.F.Edit3));  // "Felder", 20
  const auto bearbeite = [&](Qt::Key k) { w.taste(feld, k); };

  bearbeite(Qt::Key_A);
  EXPECT_EQ(feld->selectedText(), "20");
  bearbeite(Qt::Key_C);
  EXPECT_EQ(ablage().text(), "20");
  EXPECT_EQ(w.f.brettText(), std::string(81, '.'));

  ablage().setText("35");
  bearbeite(Qt::Key_A);
  bearbeite(Qt::Key_V);
  EXPECT_EQ(feld->text(), "35");
  EXPECT_EQ(w.F.Edit3.Text(), "35");

  bearbeite(Qt::Key_A);
  bearbeite(Qt::Key_X);
  EXPECT_EQ(ablage().text(), "35");
  EXPECT_EQ(feld->text().toStdString(), w.F.Edit3.Text());

  // A puzzle on the clipboard goes into the field as text, not onto the board.
  ablage().setText(QString::fromStdString(Raetsel));
  bearbeite(Qt::Key_V);
  EXPECT_EQ(w.f.brettText(), std::string(81, '.'));
  EXPECT_TRUE(w.m.meldungen.empty());
  EXPECT_EQ(QApplication::focusWidget(), feld);
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z undo and redo the board's steps from the board and from
// a button; the checked state of "Rätsel festhalten" and "Notizen" shows in the menu.
TEST(QtBrettmenue, RueckgaengigUndWiederholenMitIhrenKuerzeln) {
  Menuefenster w;
  QTest::mouseClick(w.f.brett()->viewport(), Qt::LeftButton, {}, w.zellmitte(4, 4));
  QTest::keyClick(w.f.brett(), Qt::Key_7);
  QTest::mouseClick(w.f.brett()->viewport(), Qt::LeftButton, {}, w.zellmitte(5, 4));
  QTest::keyClick(w.f.brett(), Qt::Key_8);
  const std::string beide = std::string(40, '.') + "78" + std::string(39, '.');
  const std::string eine = std::string(40, '.') + "7" + std::string(40, '.');
  ASSERT_EQ(w.f.brettText(), beide);

  w.taste(w.f.brett(), Qt::Key_Z);
  EXPECT_EQ(w.f.brettText(), eine);
  w.taste(w.f.brett(), Qt::Key_Z);
  EXPECT_EQ(w.f.brettText(), std::string(81, '.'));
  QWidget* knopf = w.f.haupt()->findChild<QWidget*>("Button3");
  ASSERT_NE(knopf, nullptr);
  w.taste(knopf, Qt::Key_Y);
  EXPECT_EQ(w.f.brettText(), eine);
  w.taste(w.f.brett(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.f.brettText(), beide);
  EXPECT_TRUE(w.m.meldungen.empty());

  w.F.brettmenue.Click(w.F.punkt(Brettbefehl::Festhalten));
  w.f.bruecke.spiegle();
  EXPECT_TRUE(w.aktion(w.F.punkt(Brettbefehl::Festhalten))->isChecked());
  EXPECT_FALSE(w.aktion(w.F.punkt(Brettbefehl::Notizen))->isChecked());
}

// Ctrl+N switches "Notizen" from the board and from a button; Ctrl+1 to Ctrl+9, also on
// the keypad, switch a note of the current cell on the board whether "Notizen" is on or
// not, and the board draws it.
TEST(QtBrettmenue, NotizenMitDerTastatur) {
  Menuefenster w;
  QTest::mouseClick(w.f.brett()->viewport(), Qt::LeftButton, {}, w.zellmitte(4, 4));
  w.taste(w.f.brett(), Qt::Key_5);
  w.taste(w.f.brett(), Qt::Key_9, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(w.F.liesNotizen(4, 4), vereinige(bildeMenge(5), bildeMenge(9)));
  EXPECT_EQ(w.f.brettText(), std::string(81, '.'));
  EXPECT_FALSE(w.F.punkt(Brettbefehl::Notizen).Checked);
  EXPECT_EQ(w.F.bildeZellstil(4, 4).Notes, "59");

  w.taste(w.f.brett(), Qt::Key_N);
  EXPECT_TRUE(w.F.punkt(Brettbefehl::Notizen).Checked);
  EXPECT_TRUE(w.aktion(w.F.punkt(Brettbefehl::Notizen))->isChecked());
  w.taste(w.f.brett(), Qt::Key_5);
  EXPECT_EQ(w.F.liesNotizen(4, 4), bildeMenge(9));
  QWidget* knopf = w.f.haupt()->findChild<QWidget*>("Button3");
  ASSERT_NE(knopf, nullptr);
  w.taste(knopf, Qt::Key_N);
  EXPECT_FALSE(w.F.punkt(Brettbefehl::Notizen).Checked);
  // Without "Notizen" a plain digit key writes the digit, and the cell's notes go.
  w.taste(w.f.brett(), Qt::Key_3, Qt::NoModifier);
  EXPECT_EQ(w.F.liesZelle(4, 4), "3");
  EXPECT_EQ(w.F.liesNotizen(4, 4), 0U);
  EXPECT_TRUE(w.m.meldungen.empty());
}

// In an option field, Ctrl+Z and Ctrl+Y undo and redo the field's own typing; the board
// keeps its digits.
TEST(QtBrettmenue, OptionsfeldBehaeltSeinEigenesRueckgaengig) {
  Menuefenster w;
  QTest::mouseClick(w.f.brett()->viewport(), Qt::LeftButton, {}, w.zellmitte(0, 0));
  QTest::keyClick(w.f.brett(), Qt::Key_5);
  auto* feld = static_cast<QLineEdit*>(w.f.w(w.F.Edit3));  // "Felder", 20
  w.taste(feld, Qt::Key_End, Qt::NoModifier);
  w.taste(feld, Qt::Key_5, Qt::NoModifier);
  ASSERT_EQ(w.F.Edit3.Text(), "205");

  w.taste(feld, Qt::Key_Z);
  EXPECT_EQ(feld->text(), "20");
  EXPECT_EQ(w.F.Edit3.Text(), "20");
  EXPECT_EQ(w.F.liesZelle(0, 0), "5");
  w.taste(feld, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(feld->text(), "205");
  EXPECT_EQ(w.F.liesZelle(0, 0), "5");

  // With the board's digit undone, Ctrl+Y in the field still redoes the field's typing
  // and leaves the board's redo alone.
  w.taste(w.f.brett(), Qt::Key_Z);
  ASSERT_EQ(w.F.liesZelle(0, 0), "");
  w.taste(feld, Qt::Key_Z);
  EXPECT_EQ(feld->text(), "20");
  w.taste(feld, Qt::Key_Y);
  EXPECT_EQ(feld->text(), "205");
  EXPECT_EQ(w.F.liesZelle(0, 0), "");
  EXPECT_EQ(QApplication::focusWidget(), feld);
}

// What the system clipboard may hold: bytes that are no valid UTF-8 around a puzzle, and
// ten megabytes of digits.
TEST(QtBrettmenue, EinfuegenNimmtJedenInhaltDerZwischenablage) {
  struct Fall {
    const char* name;
    QByteArray inhalt;
    std::string brett;    // the board afterwards
    std::string meldung;  // empty: none
  };
  const QByteArray raetsel = QByteArray::fromStdString(Raetsel);
  const std::vector<Fall> faelle = {
      {"not UTF-8 around a puzzle", "\xff\xfe" + raetsel + "\xc3\x28\x80", Raetsel, ""},
      {"10 MB of digits", QByteArray(10 * 1024 * 1024, '5'), std::string(81, '.'),
       "Die Zwischenablage enthält kein Sudoku (10485760 Felder statt 81)."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Menuefenster w;
    auto* daten = new QMimeData;
    daten->setData("text/plain", fall.inhalt);
    ablage().setMimeData(daten);
    w.taste(w.f.brett(), Qt::Key_V);
    EXPECT_EQ(w.f.brettText(), fall.brett);
    if (fall.meldung.empty()) {
      EXPECT_TRUE(w.m.meldungen.empty());
    } else {
      ASSERT_EQ(w.m.meldungen.size(), 1U);
      EXPECT_EQ(w.m.meldungen[0].text.toStdString(), fall.meldung);
    }
  }
}

// While a long "extrem schnell" run lets the window system in, the menu, its button and
// its shortcuts are off: Ctrl+V would stop the run. Afterwards they work again.
TEST(QtBrettmenue, IstWaehrendEinesLangenLaufsAus) {
  Menuefenster w;
  // A solve of thousands of restarts, stopped on the way.
  w.legeAuf(kf::test::zehntausendNeustarts);
  w.f.klick(w.F.CheckBox2);
  ablage().setText(QString::fromStdString(Raetsel));

  bool mitten = false;
  bool knopfAus = false;
  bool menueAus = false;
  bool alleAktionenAus = true;
  bool laeuftNachStrgV = false;
  bool kontextmenueBliebZu = false;
  // At the first look the run lets the window system take.
  QTimer wache;
  wache.setInterval(1);
  QObject::connect(&wache, &QTimer::timeout, &wache, [&] {
    if (!w.F.istLangerLauf()) return;
    wache.stop();
    mitten = w.F.istLangerLauf();
    knopfAus = !w.knopf()->isEnabled();
    menueAus = !w.menue()->isEnabled();
    for (QAction* a : w.menue()->actions()) alleAktionenAus = alleAktionenAus && !a->isEnabled();
    QWidget* stopp = w.f.w(w.F.Button4);
    stopp->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(stopp, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(stopp, Qt::Key_E, Qt::ControlModifier);
    laeuftNachStrgV = w.F.istLangerLauf();
    const QPoint stelle = w.zellmitte(1, 1);
    QContextMenuEvent rechts(QContextMenuEvent::Mouse, stelle,
                             w.f.brett()->viewport()->mapToGlobal(stelle));
    QApplication::sendEvent(w.f.brett()->viewport(), &rechts);
    kontextmenueBliebZu = !w.menue()->isVisible();
    w.f.klick(w.F.Button4);
  });
  wache.start();
  QTimer::singleShot(20000, [&] { w.f.p.Application.Terminated = true; });
  w.f.klick(w.F.Button1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.F.istLangerLauf(); }, 30000));

  EXPECT_TRUE(mitten);
  EXPECT_TRUE(knopfAus);
  EXPECT_TRUE(menueAus);
  EXPECT_TRUE(alleAktionenAus);
  EXPECT_TRUE(laeuftNachStrgV);
  EXPECT_TRUE(kontextmenueBliebZu);
  EXPECT_TRUE(w.m.meldungen.empty());

  EXPECT_TRUE(w.knopf()->isEnabled());
  // Every command again, but "Pause", which waits for a held puzzle.
  for (QAction* a : w.menue()->actions()) {
    EXPECT_EQ(a->isEnabled(), a->text() != "Pause") << a->text().toStdString();
  }
  w.taste(w.f.brett(), Qt::Key_V);
  EXPECT_EQ(w.f.brettText(), Raetsel);
}

// "Über Knobelfix…" opens the About box over the main window, with the version, and OK
// closes it.
TEST(QtBrettmenue, UeberKnobelfixZeigtDieVersionUndSchliesstMitOk) {
  QtFenster f;
  Meldungsfaenger m;
  m.schliesseMitOk();

  Menuewaehler waehler(f.bruecke.findeMenue(f.p.Form1.brettmenue)->qtMenue(), "Über Knobelfix…");
  QTest::mouseClick(f.bruecke.findeMenue(f.p.Form1.brettmenue)->knopf(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.mitOkGeklickt; }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, 5000));

  EXPECT_TRUE(waehler.geklickt);
  ASSERT_EQ(m.meldungen.size(), 1U);
  const QString& titel = m.meldungen[0].titel;
  const QString& text = m.meldungen[0].text;
  const QPoint abstandDerMitten =
      m.meldungen[0].rahmen.center() - f.haupt()->frameGeometry().center();
  EXPECT_EQ(titel, "Über Knobelfix");
  EXPECT_TRUE(text.startsWith("Sudoku Knobelfix " KNOBELFIX_ERWARTETE_VERSION "\n"))
      << text.toStdString();
  EXPECT_EQ(text.toStdString(), bildeUeberText());
  EXPECT_TRUE(m.meldungen[0].mitSymbolbild);
  EXPECT_EQ(m.meldungen[0].eltern, f.haupt());
  EXPECT_LE(abstandDerMitten.manhattanLength(), 2)
      << abstandDerMitten.x() << "," << abstandDerMitten.y();
}

// The rater's commands in the real window: the hint's marks on the board until the next
// change, the path window (its lines, copying, the marks of a chosen step) and the level
// submenu with its checked choice.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <string>

#include "QtFenster.h"
#include "hilfen/Puzzles.h"
#include "qt/Menueansicht.h"

using namespace kf;
using kf::test::Meldungsfaenger;
using kf::test::QtFenster;

namespace {

// A leicht puzzle (the first of the published "easy" set): its first hint is a naked
// single in row 7, column 5.
const std::string& Raetsel = kf::test::leichtesErstes;

struct Bewertungsfenster {
  QtFenster f;
  Meldungsfaenger m;
  TForm1& F = f.p.Form1;

  Bewertungsfenster() {
    test::eintippen(f.p, Raetsel);
    f.bruecke.spiegle();
  }
  [[nodiscard]] qtansicht::Menueansicht& ansicht() const {
    return *f.bruecke.findeMenue(F.brettmenue);
  }
  [[nodiscard]] QAction* aktion(const TMenuItem& punkt) const {
    return ansicht().findeAktion(punkt);
  }
  // The background the real board draws for cell (c, r); invalid for its own colour.
  [[nodiscard]] QColor hintergrund(int c, int r) const {
    return f.brett()->model()->index(r, c).data(Qt::BackgroundRole).value<QColor>();
  }
  [[nodiscard]] int zaehleMarkierte() const {
    int n = 0;
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) n += hintergrund(c, r).isValid() ? 1 : 0;
    }
    return n;
  }
  [[nodiscard]] QListWidget* liste() const {
    return static_cast<QListWidget*>(f.w(F.wegfenster.Wegliste));
  }
};

}  // namespace

TEST(QtBewertung, TippMarkiertBisZurNaechstenAenderung) {
  Bewertungsfenster w;
  ASSERT_EQ(w.zaehleMarkierte(), 0);
  const std::string vorher = w.f.brettText();
  // Ctrl+T, the hint's shortcut, in the window.
  w.f.brett()->setFocus();
  QTest::keyClick(w.f.brett(), Qt::Key_T, Qt::ControlModifier);
  QApplication::processEvents();
  // The words stand in the window below the board, in no message box over it.
  EXPECT_TRUE(w.m.meldungen.empty());
  const auto* tipp = qobject_cast<QLabel*>(w.f.w(w.f.p.Form1.Tipptext));
  ASSERT_NE(tipp, nullptr);
  EXPECT_TRUE(tipp->isVisible());
  EXPECT_TRUE(tipp->text().startsWith(
      QString::fromUtf8("Tipp: In Zeile 7, Spalte 5 steht die 8 (Nackter Einer).")))
      << tipp->text().toStdString();
  EXPECT_GE(tipp->geometry().top(), w.f.w(w.f.p.Form1.Panel7)->geometry().bottom());
  EXPECT_EQ(w.f.brettText(), vorher);
  const QColor ziel = w.hintergrund(4, 6);
  ASSERT_TRUE(ziel.isValid());
  EXPECT_GT(w.zaehleMarkierte(), 1);  // the cell and the digits that leave only the 8

  // The next change of the board takes the marks away.
  const QRect zelle = w.f.brett()->visualRect(w.f.brett()->model()->index(0, 0));
  QTest::mouseClick(w.f.brett()->viewport(), Qt::LeftButton, {}, zelle.center());
  QTest::keyClick(w.f.brett(), '2');
  QApplication::processEvents();
  EXPECT_EQ(w.f.zelle(w.f.brett(), 0, 0), "2");
  EXPECT_EQ(w.zaehleMarkierte(), 0);
  EXPECT_TRUE(tipp->text().isEmpty());
}

TEST(QtBewertung, LoesungswegFensterKopiertUndMarkiertDenGewaehltenSchritt) {
  Bewertungsfenster w;
  w.aktion(w.F.punkt(Brettbefehl::Loesungsweg))->trigger();
  QApplication::processEvents();
  QWidget* fenster = w.f.bruecke.findeFenster(w.F.wegfenster);
  ASSERT_TRUE(fenster->isVisible());
  QListWidget* liste = w.liste();
  ASSERT_GT(liste->count(), 2);
  EXPECT_EQ(liste->item(0)->text(), QString("Schwierigkeit: leicht."));
  EXPECT_EQ(liste->item(1)->text(), QString::fromUtf8("1. Nackter Einer: Zeile 7, Spalte 5 = 8"));

  // "Kopieren" puts every line on the system clipboard.
  QTest::mouseClick(static_cast<QPushButton*>(w.f.w(w.F.wegfenster.KnopfKopieren)), Qt::LeftButton);
  const QString alles = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(alles.startsWith("Schwierigkeit: leicht.\n1. Nackter Einer")) << alles.toStdString();
  EXPECT_EQ(alles.count('\n'), liste->count());

  // A step chosen in the list marks its cell; Ctrl+C in the list copies that line.
  liste->setCurrentRow(2);
  QApplication::processEvents();
  EXPECT_EQ(w.F.wegfenster.Wegliste.ItemIndex(), 2);
  const std::string zweiter = liste->item(2)->text().toStdString();
  EXPECT_EQ(zweiter, w.F.wegfenster.Wegliste.Items()[2]);
  const auto zeile = zweiter.substr(zweiter.find("Zeile ") + 6, 1);
  const auto spalte = zweiter.substr(zweiter.find("Spalte ") + 7, 1);
  EXPECT_TRUE(w.hintergrund(std::stoi(spalte) - 1, std::stoi(zeile) - 1).isValid()) << zweiter;
  liste->setFocus();
  QTest::keyClick(liste, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), zweiter);
  EXPECT_EQ(w.m.meldungen.size(), 0U);
}

TEST(QtBewertung, UntermenueZeigtDieGewaehlteSchwierigkeit) {
  Bewertungsfenster w;
  QAction* stufen = w.aktion(w.F.punkt(Brettbefehl::Stufen));
  ASSERT_NE(stufen, nullptr);
  ASSERT_NE(stufen->menu(), nullptr);
  EXPECT_EQ(stufen->text(), QString("Schwierigkeit"));
  const QList<QAction*> auswahl = stufen->menu()->actions();
  ASSERT_EQ(auswahl.size(), 6);
  const QStringList namen{"beliebig", "leicht", "mittel", "schwer", "teuflisch", "extrem"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(auswahl[i]->text(), namen[i]);
  EXPECT_TRUE(auswahl[0]->isChecked());
  for (int i = 1; i < 6; ++i) EXPECT_FALSE(auswahl[i]->isChecked());

  auswahl[3]->trigger();  // "schwer"
  QApplication::processEvents();
  EXPECT_EQ(w.F.sitzung().liesGewaehlteStufe(), Stufe::Schwer);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(auswahl[i]->isChecked(), i == 3) << i;
  auswahl[3]->trigger();  // choosing it again keeps it chosen
  QApplication::processEvents();
  EXPECT_TRUE(auswahl[3]->isChecked());
  EXPECT_TRUE(w.F.punkt(Brettbefehl::Schwer).Checked);

  // The menu's order: the rater's entries right after "eindeutiges Sudoku".
  const QList<QAction*> alle = w.ansicht().qtMenue()->actions();
  int eindeutig = -1;
  for (int i = 0; i < alle.size(); ++i) {
    if (alle[i]->objectName() == "PunktEindeutig") eindeutig = i;
  }
  ASSERT_GE(eindeutig, 0);
  ASSERT_GT(alle.size(), eindeutig + 4);
  EXPECT_EQ(alle[eindeutig + 1]->text(), QString("Tipp"));
  EXPECT_EQ(alle[eindeutig + 1]->shortcut(), QKeySequence("Ctrl+T"));
  EXPECT_EQ(alle[eindeutig + 2]->text(), QString("Schwierigkeit bestimmen"));
  EXPECT_EQ(alle[eindeutig + 3]->text(), QString::fromUtf8("Lösungsweg zeigen"));
  EXPECT_EQ(alle[eindeutig + 4], stufen);
}

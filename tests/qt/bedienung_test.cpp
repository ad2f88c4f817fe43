// What users of the keyboard and of screen readers meet: buttons pressed with Enter,
// Return and Space, Delete on the board, the current cell's contrast, option fields that
// hand their default back selected, message boxes over their window, and the names that
// a screen reader speaks.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "QtFenster.h"

using namespace kf;
using kf::test::Meldungsfaenger;
using kf::test::QtFenster;

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double leuchtdichte(const QColor& c) {
  const auto kanal = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}
double kontrast(const QColor& a, const QColor& b) {
  const double la = leuchtdichte(a);
  const double lb = leuchtdichte(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour the board shows in the middle of a cell's lower left corner, off its text.
QColor zellfarbe(const QTableView* brett, int spalte, int zeile) {
  const QImage bild = brett->viewport()->grab().toImage();
  const QRect r = brett->visualRect(brett->model()->index(zeile, spalte));
  return bild.pixelColor(r.left() + 4, r.bottom() - 8);
}

QAccessibleInterface* zugang(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

}  // namespace

// ---- keyboard ----

TEST(QtTastatur, EnterReturnUndLeertastaeDrueckenDenFokussiertenKnopf) {
  QtFenster f;
  for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    f.p.Form1.setzeZelle(4, 4, "7");
    f.bruecke.spiegle();
    QWidget* neu = f.w(f.p.Form1.Button2);
    neu->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), neu);
    QTest::keyClick(neu, taste);
    EXPECT_EQ(f.p.Form1.liesZelle(4, 4), "") << "key " << taste;
  }
  // Enter on "kontrollieren" shows its message.
  Meldungsfaenger m;
  f.w(f.p.Form1.Button3)->setFocus();
  QTest::keyClick(f.w(f.p.Form1.Button3), Qt::Key_Return);
  ASSERT_EQ(m.meldungen.size(), 1U);
  EXPECT_EQ(m.meldungen[0].text, "Sudoku falsch");
}

// Delete empties the selected cell as every key that is no digit does, through the grid's
// key event: the engine sees a key like any other.
TEST(QtTastatur, EntfLeertDieGewaehlteZelle) {
  QtFenster f;
  std::vector<char> gesehen;
  const auto vorher = f.p.Form1.StringGrid1.OnKeyPress;
  f.p.Form1.StringGrid1.OnKeyPress = [&](char& c) {
    gesehen.push_back(c);
    vorher(c);
  };
  QTest::keyClick(f.brett(), Qt::Key_5);
  ASSERT_EQ(f.p.Form1.liesZelle(0, 0), "5");
  QTest::keyClick(f.brett(), Qt::Key_Delete);
  EXPECT_EQ(f.p.Form1.liesZelle(0, 0), "");
  EXPECT_EQ(QtFenster::zelle(f.brett(), 0, 0), "");
  ASSERT_EQ(gesehen.size(), 2U);
  EXPECT_EQ(gesehen[1], '\x7f');
}

TEST(QtTastatur, AktuelleZelleHebtSichMitOderOhneFokusAb) {
  QtFenster f;
  QTest::keyClick(f.brett(), Qt::Key_Right);  // current cell (1, 0)
  const QColor weiss = zellfarbe(f.brett(), 5, 5);
  ASSERT_EQ(weiss, QColor(Qt::white));
  ASSERT_TRUE(f.brett()->hasFocus());
  const QColor mitFokus = zellfarbe(f.brett(), 1, 0);
  EXPECT_GE(kontrast(mitFokus, weiss), 3.0) << mitFokus.name().toStdString();
  f.w(f.p.Form1.Button1)->setFocus();
  ASSERT_FALSE(f.brett()->hasFocus());
  const QColor ohneFokus = zellfarbe(f.brett(), 1, 0);
  EXPECT_GE(kontrast(ohneFokus, weiss), 3.0) << ohneFokus.name().toStdString();
  // The digit on it stays readable.
  const QColor schrift = f.brett()->palette().color(QPalette::Text);
  EXPECT_GE(kontrast(mitFokus, schrift), 4.5);
  EXPECT_GE(kontrast(ohneFokus, schrift), 4.5);
}

// ---- option fields ----

// Click at the end, Backspace until the default comes back, type 300: the default came
// back selected, so the typing replaced it. The field's texts and change events are the
// same as before; only the selection is new.
TEST(QtOptionen, ZurueckgesetzterVorgabewertIstMarkiert) {
  struct Fall {
    const char* name;
    TEdit TForm1::*feld;
    int rueckschritte;  // Backspaces until the field is empty
  };
  const Fall faelle[] = {{"alle (Edit2)", &TForm1::Edit2, 1},
                         {"Berechnung/en (Edit1)", &TForm1::Edit1, 1},
                         {"Felder (Edit3)", &TForm1::Edit3, 2}};
  for (const Fall& fall : faelle) {
    QtFenster f;
    TEdit& feld = f.p.Form1.*fall.feld;
    auto* e = static_cast<QLineEdit*>(f.w(feld));
    std::vector<std::string> texte;
    const auto vorher = feld.OnChange;
    feld.OnChange = [&] {
      texte.push_back(feld.Text());
      vorher();
    };
    const std::string vorgabe = feld.Text();
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 3, e->height() / 2));
    ASSERT_EQ(e->cursorPosition(), static_cast<int>(vorgabe.size())) << fall.name;
    for (int i = 0; i < fall.rueckschritte; ++i) QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text().toStdString(), vorgabe) << fall.name;
    EXPECT_EQ(e->selectedText().toStdString(), vorgabe) << fall.name;
    QTest::keyClicks(e, "300");
    EXPECT_EQ(feld.Text(), "300") << fall.name;
    EXPECT_EQ(e->text(), "300") << fall.name;
    // Empty text, default (the nested run), then each keystroke.
    std::vector<std::string> erwartet;
    if (fall.rueckschritte == 2) erwartet.push_back(vorgabe.substr(0, 1));
    for (const std::string& t :
         {std::string(), vorgabe, std::string("3"), std::string("30"), std::string("300")}) {
      erwartet.push_back(t);
    }
    EXPECT_EQ(texte, erwartet) << fall.name;
  }
}

// ---- message boxes ----

TEST(QtMeldungen, UeberIhremFensterUndBreitGenugFuerDenTitel) {
  QtFenster f;
  Meldungsfaenger m;
  QRect box;
  int titelbreite = 0;
  QWidget* eltern = nullptr;
  Qt::WindowModality modalitaet = Qt::NonModal;
  m.beimOeffnen = [&] {
    QWidget* w = QApplication::activeModalWidget();
    box = w->frameGeometry();
    eltern = w->parentWidget();
    modalitaet = w->windowModality();
    QFont fett = w->font();
    fett.setBold(true);
    titelbreite = QFontMetrics(fett).horizontalAdvance(w->windowTitle());
  };
  f.klick(f.p.Form1.Button3);
  ASSERT_EQ(m.meldungen.size(), 1U);
  EXPECT_EQ(m.meldungen[0].titel, "Sudoku Knobelfix");
  EXPECT_EQ(m.meldungen[0].knoepfe, 1);
  EXPECT_EQ(m.meldungen[0].symbol, QMessageBox::NoIcon);
  EXPECT_EQ(eltern, f.haupt());
  EXPECT_EQ(modalitaet, Qt::ApplicationModal);
  EXPECT_GE(box.width(), titelbreite + 100);
  const QPoint abstand = box.center() - f.haupt()->frameGeometry().center();
  EXPECT_LE(abstand.manhattanLength(), 2) << abstand.x() << "," << abstand.y();
}

// ---- screen readers ----

TEST(QtZugaenglichkeit, FelderUndZaehlerTragenIhreBeschriftung) {
  QtFenster f;
  struct Feld {
    const TEdit* feld;
    const char* name;
    const char* wert;
  };
  for (const Feld& x :
       {Feld{&f.p.Form1.Edit2, "Millisekunde/n", "1"}, Feld{&f.p.Form1.Edit1, "Berechnung/en", "1"},
        Feld{&f.p.Form1.Edit3, "Felder", "20"}}) {
    QAccessibleInterface* z = zugang(f.w(*x.feld));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->text(QAccessible::Name).toStdString(), x.name);
    EXPECT_EQ(z->text(QAccessible::Value).toStdString(), x.wert);
    EXPECT_EQ(z->role(), QAccessible::EditableText);
  }
  f.p.Form1.rechenwerk().Logikzahlen = 17;
  TForm1::zeigeZahl(f.p.Form1.Panel11, 17);
  f.bruecke.spiegle();
  struct Zaehler {
    const TPanel* tafel;
    const char* name;
    const char* wert;
  };
  for (const Zaehler& x : {Zaehler{&f.p.Form1.Panel1, "Anzahl erforderlicher Versuche", "0"},
                           Zaehler{&f.p.Form1.Panel12, "gesamt gesetzte Zahlen", "0"},
                           Zaehler{&f.p.Form1.Panel10, "Durch Zufall gesetzte Zahlen", "0"},
                           Zaehler{&f.p.Form1.Panel11, "durch Logik gesetzte Zahlen", "17"}}) {
    QAccessibleInterface* z = zugang(f.w(*x.tafel));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->text(QAccessible::Name).toStdString(), x.name);
    EXPECT_EQ(z->text(QAccessible::Value).toStdString(), x.wert);
  }
}

TEST(QtZugaenglichkeit, BrettUndKandidatenNennenJedeZelle) {
  QtFenster f;
  QTest::keyClick(f.brett(), Qt::Key_Right);
  QTest::keyClick(f.brett(), Qt::Key_Down);
  QTest::keyClick(f.brett(), Qt::Key_8);  // row 1, column 1
  f.klick(f.p.Form1.Button6);
  f.p.Form2.StringGrid1.SetCell(3, 2, "1 4 7");
  f.bruecke.spiegle();
  struct Gitter {
    QTableView* tabelle;
    const char* name;
    int spalte, zeile;
    const char* text;
  };
  for (const Gitter& g : {Gitter{f.brett(), "Spielfeld", 1, 1, "8"},
                          Gitter{f.kandidaten(), "Lösungsraster", 3, 2, "1 4 7"}}) {
    QAccessibleInterface* z = zugang(g.tabelle);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->text(QAccessible::Name), QString::fromUtf8(g.name));
    QAccessibleTableInterface* tabelle = z->tableInterface();
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->rowCount(), g.tabelle->model()->rowCount());
    QAccessibleInterface* zelle = tabelle->cellAt(g.zeile, g.spalte);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->tableCellInterface()->rowIndex(), g.zeile);
    EXPECT_EQ(zelle->tableCellInterface()->columnIndex(), g.spalte);
    EXPECT_EQ(zelle->text(QAccessible::Name).toStdString(), g.text);
    EXPECT_EQ(zelle->text(QAccessible::Description),
              QStringLiteral("Zeile %1, Spalte %2").arg(g.zeile + 1).arg(g.spalte + 1));
    EXPECT_EQ(tabelle->cellAt(0, 0)->text(QAccessible::Name).toStdString(), "leer");
  }
}

// The eight panels that draw the board's lines and frame say nothing and are left out;
// every other control is there.
TEST(QtZugaenglichkeit, LinienUndRahmenFehlenImBaum) {
  QtFenster f;
  QAccessibleInterface* fenster = zugang(f.haupt());
  ASSERT_NE(fenster, nullptr);
  std::vector<QWidget*> kinder;
  for (int i = 0; i < fenster->childCount(); ++i) {
    QAccessibleInterface* k = fenster->child(i);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(fenster->indexOfChild(k), i);
    kinder.push_back(qobject_cast<QWidget*>(k->object()));
  }
  const TForm1& F = f.p.Form1;
  for (const TPanel* p :
       {&F.Panel2, &F.Panel3, &F.Panel4, &F.Panel5, &F.Panel6, &F.Panel7, &F.Panel8, &F.Panel9}) {
    EXPECT_EQ(std::count(kinder.begin(), kinder.end(), f.w(*p)), 0) << p->Name;
  }
  // Every control but the eight lines and frames, and the bridge's own menu button.
  EXPECT_EQ(kinder.size(), F.Controls.size() - 8 + 1);
  for (const TControl* c :
       {static_cast<const TControl*>(&F.StringGrid1), static_cast<const TControl*>(&F.Panel1),
        static_cast<const TControl*>(&F.Edit3)}) {
    EXPECT_EQ(std::count(kinder.begin(), kinder.end(), f.w(*c)), 1) << c->Name;
  }
}

// Contrast of every text and digit of the main window, measured on a picture of it: per
// text its most contrasting ink pixel against the colour most of its area has. And the
// scene of a held game that shows every kind of digit on the board. Shared by the Qt tests
// on the offscreen platform and those under a window manager.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "QtFenster.h"
#include "Zellbild.h"
#include "hilfen/Puzzles.h"
#include "ui/Brettbefehle.h"

namespace kf::test {

inline constexpr double lesbar = 4.5;

// What one text or digit was measured as: its most contrasting ink pixel against the
// colour most of its area has.
struct Messung {
  std::string was;
  QColor tinte;
  QColor grund;
  double kontrast = 0;
};

inline Messung miss(const std::string& was, const QImage& bild, const QRect& bereich) {
  const QRect b = bereich.intersected(bild.rect());
  QMap<QRgb, int> anzahl;
  for (int y = b.top(); y <= b.bottom(); ++y) {
    for (int x = b.left(); x <= b.right(); ++x) ++anzahl[bild.pixel(x, y)];
  }
  QRgb haeufigste = 0;
  int meiste = -1;
  for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
    if (it.value() > meiste) {
      meiste = it.value();
      haeufigste = it.key();
    }
  }
  Messung m{was, QColor(haeufigste), QColor(haeufigste), 1.0};
  for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
    const double k = kontrast(QColor(it.key()), m.grund);
    if (k > m.kontrast) {
      m.kontrast = k;
      m.tinte = QColor(it.key());
    }
  }
  return m;
}

inline std::ostream& operator<<(std::ostream& os, const Messung& m) {
  return os << m.was << ": " << m.tinte.name().toStdString() << " on "
            << m.grund.name().toStdString() << " = " << m.kontrast << " : 1";
}

// Where the text of a control's widget stands in the window's picture: inside the frame
// of a button or a field, right of a check box's box.
inline QRect textbereich(QWidget* fenster, QWidget* w) {
  QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
  if (qobject_cast<QPushButton*>(w) != nullptr) return r.adjusted(4, 4, -4, -4);
  if (qobject_cast<QLineEdit*>(w) != nullptr) return r.adjusted(3, 3, -3, -3);
  if (qobject_cast<QCheckBox*>(w) != nullptr) {
    const int kasten = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                       w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    return r.adjusted(kasten, 0, 0, 0);
  }
  if (auto* l = qobject_cast<QLabel*>(w))
    return r.adjusted(l->frameWidth(), l->frameWidth(), -l->frameWidth(), -l->frameWidth());
  return r;
}

inline bool hatText(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return !l->text().isEmpty();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return !b->text().isEmpty();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->text().isEmpty();
  return false;
}

// Every visible text of the form's controls.
// `bild`: the window's client area.
inline std::vector<Messung> missBeschriftungen(const QtFenster& f, const QImage& bild) {
  std::vector<Messung> messungen;
  for (const TControl* c : f.p.Form1.Controls) {
    QWidget* w = f.w(*c);
    if (w == nullptr || !w->isVisible() || !hatText(w)) continue;
    messungen.push_back(miss(c->Name, bild, textbereich(f.haupt(), w)));
  }
  return messungen;
}

// Every digit and every note of the board, each on the face it stands on. A cell's face is
// what most of its middle shows, inside the mark of the current cell and the outline of the
// solver's last digit.
// `bild`: the board's viewport.
inline std::vector<Messung> missBrett(const QtFenster& f, const QImage& bild) {
  std::vector<Messung> messungen;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const QRect zelle = zellrahmenImBild(f, bild, c, r);
      const std::string name = "Zelle " + std::to_string(c) + "," + std::to_string(r);
      const TCellStyle stil = f.p.Form1.StringGrid1.CellStyle(c, r);
      if (!QtFenster::zelle(f.brett(), c, r).empty()) {
        messungen.push_back(miss(name, bild, zelle.adjusted(8, 8, -8, -8)));
        continue;
      }
      const std::array<QRect, 9> felder = notizfelder(bild.copy(zelle));
      for (const char z : stil.Notes) {
        const QRect feld = felder[static_cast<std::size_t>(z - '1')].translated(zelle.topLeft());
        messungen.push_back(miss(name + " Notiz " + z, bild, feld));
      }
    }
  }
  return messungen;
}

inline void erwarteLesbar(const std::vector<Messung>& messungen, const std::string& fall) {
  ASSERT_FALSE(messungen.empty()) << fall;
  for (const Messung& m : messungen) {
    EXPECT_GE(m.kontrast, lesbar) << fall << " " << m;
    if (qEnvironmentVariableIsSet("KNOBELFIX_KONTRASTE_ZEIGEN"))
      std::cout << fall << " " << m << "\n";
  }
}

// The red stroke across each wrong digit of the player's ("Fehler zeigen") against the
// cell's face: its most contrasting red pixel. `bild`: the board's viewport.
inline std::vector<Messung> missFehlerstriche(const QtFenster& f, const QImage& bild) {
  std::vector<Messung> messungen;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      if (!f.p.Form1.StringGrid1.CellStyle(c, r).Mistake) continue;
      const QRect zelle = zellrahmenImBild(f, bild, c, r).adjusted(8, 8, -8, -8);
      Messung m = miss("Strich " + std::to_string(c) + "," + std::to_string(r), bild, zelle);
      m.kontrast = 0;
      for (int y = zelle.top(); y <= zelle.bottom(); ++y) {
        for (int x = zelle.left(); x <= zelle.right(); ++x) {
          const QColor p = bild.pixelColor(x, y);
          const bool rot = p.red() > p.green() + 80 && p.red() > p.blue() + 80;
          if (rot && kontrast(p, m.grund) > m.kontrast) {
            m.kontrast = kontrast(p, m.grund);
            m.tinte = p;
          }
        }
      }
      messungen.push_back(m);
    }
  }
  return messungen;
}

// A held puzzle with every kind of digit: its bold givens, the player's digits, notes, the
// tints around the selected cell (a 4 of the player's) and the marks of a hint, with
// "Fehler zeigen" on. Message boxes must be answered by the caller.
inline void waehleZelle(const QtFenster& f, int c, int r) {
  const QRect zelle = f.brett()->visualRect(f.brett()->model()->index(r, c));
  QTest::mouseClick(f.brett()->viewport(), Qt::LeftButton, {}, zelle.center());
}
inline void tippeInZelle(const QtFenster& f, int c, int r, char taste) {
  waehleZelle(f, c, r);
  QTest::keyClick(f.brett(), taste);
}
inline void richteGehaltenesSpielEin(QtFenster& f) {
  TForm1& F = f.p.Form1;
  f.eintippen(klassiker);
  F.brettmenue.Click(F.punkt(Brettbefehl::Festhalten));
  F.punkt(Brettbefehl::FehlerZeigen).Click();
  // The player's right 4 in row 0, column 2.
  tippeInZelle(f, 2, 0, '4');
  // Notes in row 1, among them the 4 that the selected cell (2, 0) holds.
  F.punkt(Brettbefehl::Notizen).Click();
  for (const char n : {'2', '4', '7', '8'}) tippeInZelle(f, 1, 1, n);
  tippeInZelle(f, 2, 1, '4');
  tippeInZelle(f, 2, 1, '2');
  F.punkt(Brettbefehl::Notizen).Click();
  waehleZelle(f, 2, 0);
  F.brettmenue.Click(F.punkt(Brettbefehl::Tipp));
  f.bruecke.spiegle();
  QApplication::processEvents();
}
// Then a wrong digit of the player's, struck through: a 9 in row 0, column 3 (the
// solution has a 6), the 4 selected again.
inline void setzeFalscheZiffer(QtFenster& f) {
  tippeInZelle(f, 3, 0, '9');
  waehleZelle(f, 2, 0);
  f.bruecke.spiegle();
  QApplication::processEvents();
}

// The scene holds all it is meant to show: with the hint's marks or with the wrong digit.
inline void erwarteVollstaendigesSpiel(const QtFenster& f, bool mitTipp) {
  const TForm1& F = f.p.Form1;
  bool fett = false;
  bool spieler = false;
  bool fehler = false;
  bool markierteNotiz = false;
  bool einheitston = false;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const TCellStyle s = F.StringGrid1.CellStyle(c, r);
      fett |= s.Bold;
      spieler |= F.rechenwerk().liesHerkunft(c, r) == Herkunft::Spieler;
      fehler |= s.Mistake;
      markierteNotiz |= s.MarkedNote != 0;
      einheitston |= s.Background != clNone;
    }
  }
  EXPECT_TRUE(fett && spieler && markierteNotiz && einheitston);
  EXPECT_EQ(fehler, !mitTipp);
  const Schrittmarkierung& tipp = F.sitzung().liesMarkierung();
  EXPECT_EQ(tipp.ziele.istLeer(), !mitTipp);
}

}  // namespace kf::test

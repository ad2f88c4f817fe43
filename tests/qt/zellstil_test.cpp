// How the real board draws its cells beyond their digits: the origin colours and the
// outline of the solver's last digit while "Herkunft zeigen" is on, the light red of a
// conflict always, and a sync that repaints exactly the cells whose text or style changed.
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <set>
#include <string>
#include <vector>

#include "QtFenster.h"
#include "Zellbild.h"
#include "hilfen/Puzzles.h"

using namespace kf;
using kf::test::QtFenster;

namespace {

// A puzzle that needs many guesses.
const std::string& Raetsel = kf::test::vieleVersuche;

struct Zelle {
  int c = -1;
  int r = -1;
};

// The board's viewport as the user sees it.
QImage bild(const QtFenster& f) { return f.brett()->viewport()->grab().toImage(); }

// The part of the image that shows cell (c, r), without the grid lines on its far side.
QImage zellbild(const QtFenster& f, const QImage& ganz, int c, int r) {
  const int g = f.p.Form1.StringGrid1.GridLineWidth;
  const QRect z = f.brett()->visualRect(f.brett()->model()->index(r, c)).adjusted(0, 0, -g, -g);
  return ganz.copy(z);
}

// How many pixels of the cell's image have exactly this colour.
int zaehle(const QImage& zelle, const QColor& farbe) {
  int n = 0;
  for (int y = 0; y < zelle.height(); ++y) {
    for (int x = 0; x < zelle.width(); ++x) n += zelle.pixelColor(x, y) == farbe ? 1 : 0;
  }
  return n;
}

// True when every pixel of the cell's outer band of width `breite` has this colour.
bool hatRand(const QImage& zelle, const QColor& farbe, int breite) {
  for (int y = 0; y < zelle.height(); ++y) {
    for (int x = 0; x < zelle.width(); ++x) {
      const bool imRand =
          x < breite || y < breite || x >= zelle.width() - breite || y >= zelle.height() - breite;
      if (imRand && zelle.pixelColor(x, y) != farbe) return false;
    }
  }
  return true;
}

QColor alsQt(TColor farbe) {
  return {static_cast<int>((farbe >> 16) & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
          static_cast<int>(farbe & 0xFF)};
}

// The program in its window with a paced solve under way: the puzzle typed in, "Berechnen !"
// pressed, and ticks delivered by the test (the real timer is held back) until the board
// holds digits of every origin.
struct Loesefenster {
  QtFenster f;
  TForm1& F = f.p.Form1;
  Zelle gegeben;
  Zelle logik;
  Zelle zufall;
  Zelle letzte;

  Loesefenster() {
    f.eintippen(Raetsel);
    f.bruecke.findeTaktgeber(F.Timer1)->blockSignals(true);
    f.klick(F.Button1);
    f.brett()->setFocus();
    for (int i = 0; i < 20000 && !(logik.c >= 0 && zufall.c >= 0 && letzte.c >= 0); ++i) {
      takt();
      suche();
    }
  }
  void takt() {
    F.Timer1.Tick();
    f.bruecke.spiegle();
    QApplication::processEvents();
  }
  // One cell of each origin, none of them the current cell or the outlined one.
  void suche() {
    gegeben = logik = zufall = letzte = {};
    if (F.rechenwerk().liesLetzteSpalte() >= 0)
      letzte = {F.rechenwerk().liesLetzteSpalte(), F.rechenwerk().liesLetzteZeile()};
    const auto frei = [&](int c, int r) {
      return !(c == letzte.c && r == letzte.r) &&
             !(c == F.StringGrid1.Col() && r == F.StringGrid1.Row());
    };
    for (int c = 0; c < 9; ++c) {
      for (int r = 0; r < 9; ++r) {
        if (!frei(c, r) || F.rechenwerk().istImKonflikt(c, r)) continue;
        switch (F.rechenwerk().liesHerkunft(c, r)) {
          case Herkunft::Gegeben:
            gegeben = {c, r};
            break;
          case Herkunft::Logik:
            logik = {c, r};
            break;
          case Herkunft::Zufall:
            zufall = {c, r};
            break;
          case Herkunft::Leer:
          case Herkunft::Spieler:
            break;
        }
      }
    }
  }
  void schalteHerkunft() const {
    QTest::keyClick(f.brett(), Qt::Key_H, Qt::ControlModifier);
    QApplication::processEvents();
  }
};

}  // namespace

TEST(QtZellstil, FarbenUndUmrissNurBeiHerkunftZeigen) {
  Loesefenster w;
  ASSERT_GE(w.logik.c, 0);
  ASSERT_GE(w.zufall.c, 0);
  ASSERT_GE(w.gegeben.c, 0);
  ASSERT_GE(w.letzte.c, 0);
  ASSERT_FALSE(w.F.punkt(Brettbefehl::Herkunft).Checked);
  const QColor text = w.f.brett()->palette().color(QPalette::Text);
  const QColor weiss(Qt::white);
  const QColor schwarz(Qt::black);

  // Off: every digit in the text colour, no frame anywhere.
  const QImage aus = bild(w.f);
  for (const Zelle z : {w.gegeben, w.logik, w.zufall, w.letzte}) {
    const QImage zelle = zellbild(w.f, aus, z.c, z.r);
    EXPECT_GT(zaehle(zelle, text), 20) << z.c << "," << z.r;
    EXPECT_TRUE(hatRand(zelle, weiss, 3)) << z.c << "," << z.r;
  }

  w.schalteHerkunft();
  ASSERT_TRUE(w.F.punkt(Brettbefehl::Herkunft).Checked);
  const QImage an = bild(w.f);
  const TCellStyle logikstil = w.F.StringGrid1.CellStyle(w.logik.c, w.logik.r);
  const TCellStyle zufallsstil = w.F.StringGrid1.CellStyle(w.zufall.c, w.zufall.r);
  const QColor blau = alsQt(logikstil.FontColor);
  const QColor orange = alsQt(zufallsstil.FontColor);
  ASSERT_NE(logikstil.FontColor, clNone);
  ASSERT_NE(zufallsstil.FontColor, clNone);
  EXPECT_GT(blau.blue(), blau.red());
  EXPECT_GT(orange.red(), orange.green());
  EXPECT_GT(orange.green(), orange.blue());

  const QImage logik = zellbild(w.f, an, w.logik.c, w.logik.r);
  EXPECT_GT(zaehle(logik, blau), 20);
  EXPECT_EQ(zaehle(logik, text), 0);
  const QImage zufall = zellbild(w.f, an, w.zufall.c, w.zufall.r);
  EXPECT_GT(zaehle(zufall, orange), 20);
  EXPECT_EQ(zaehle(zufall, text), 0);
  const QImage gegeben = zellbild(w.f, an, w.gegeben.c, w.gegeben.r);
  EXPECT_GT(zaehle(gegeben, text), 20);
  EXPECT_EQ(zaehle(gegeben, blau) + zaehle(gegeben, orange), 0);
  // Only the solver's last digit is framed.
  EXPECT_TRUE(hatRand(zellbild(w.f, an, w.letzte.c, w.letzte.r), schwarz, 3));
  for (const Zelle z : {w.gegeben, w.logik, w.zufall}) {
    EXPECT_TRUE(hatRand(zellbild(w.f, an, z.c, z.r), weiss, 3)) << z.c << "," << z.r;
  }

  // Off again: exactly the picture from before.
  w.schalteHerkunft();
  ASSERT_FALSE(w.F.punkt(Brettbefehl::Herkunft).Checked);
  EXPECT_EQ(bild(w.f), aus);
}

// The frame of the last digit stays visible on the current cell, with and without the
// focus; the mark of the current cell shows as a ring inside it, and the digit keeps its
// colour on the cell's own face.
TEST(QtZellstil, UmrissBleibtAufDerAktuellenZelleSichtbar) {
  Loesefenster w;
  ASSERT_GE(w.letzte.c, 0);
  w.schalteHerkunft();
  const QRect r = w.f.brett()->visualRect(w.f.brett()->model()->index(w.letzte.r, w.letzte.c));
  QTest::mouseClick(w.f.brett()->viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_EQ(w.F.StringGrid1.Col(), w.letzte.c);
  ASSERT_EQ(w.F.StringGrid1.Row(), w.letzte.r);
  const QColor ziffer = alsQt(w.F.StringGrid1.CellStyle(w.letzte.c, w.letzte.r).FontColor);
  for (const bool fokus : {true, false}) {
    if (!fokus) w.f.w(w.F.Button1)->setFocus();
    ASSERT_EQ(w.f.brett()->hasFocus(), fokus);
    const QImage zelle = zellbild(w.f, bild(w.f), w.letzte.c, w.letzte.r);
    EXPECT_TRUE(hatRand(zelle, Qt::black, 3)) << "focus " << fokus;
    const QColor ring = zelle.pixelColor(zelle.width() / 2, 3);
    EXPECT_NE(ring, QColor(Qt::black)) << "focus " << fokus;
    EXPECT_NE(ring, QColor(Qt::white)) << "focus " << fokus;
    EXPECT_EQ(zelle.pixelColor(zelle.width() / 2, zelle.height() - 4), ring) << "focus " << fokus;
    EXPECT_GT(zaehle(zelle, ziffer), 20) << "focus " << fokus;
  }
}

// Two equal digits in a row: both cells on light red without "Herkunft zeigen", the typed
// one (the current cell) inside the mark's ring; emptying one of them gives back exactly
// the picture of the board without it, its partner included, whose text did not change.
TEST(QtZellstil, KonfliktZeigtSichOhneHerkunftUndVerschwindetWieder) {
  QtFenster f;
  TForm1& F = f.p.Form1;
  ASSERT_FALSE(F.punkt(Brettbefehl::Herkunft).Checked);
  const auto tippe = [&](int c, int r, Qt::Key taste) {
    const QRect z = f.brett()->visualRect(f.brett()->model()->index(r, c));
    QTest::mouseClick(f.brett()->viewport(), Qt::LeftButton, {}, z.center());
    QTest::keyClick(f.brett(), taste);
  };
  tippe(1, 2, Qt::Key_5);
  QTest::mouseClick(f.brett()->viewport(), Qt::LeftButton, {},
                    f.brett()->visualRect(f.brett()->model()->index(2, 6)).center());
  const QImage ohne = bild(f);

  tippe(6, 2, Qt::Key_5);
  ASSERT_TRUE(F.rechenwerk().istImKonflikt(1, 2));
  const QColor hellrot = alsQt(F.StringGrid1.CellStyle(1, 2).Background);
  EXPECT_EQ(hellrot.red(), 255);
  EXPECT_GT(hellrot.green(), 160);
  EXPECT_LT(hellrot.green(), 255);
  const QImage mit = bild(f);
  const QImage partner = zellbild(f, mit, 1, 2);
  EXPECT_TRUE(hatRand(partner, hellrot, 3));
  EXPECT_GT(zaehle(partner, f.brett()->palette().color(QPalette::Text)), 20);
  const QImage getippt = zellbild(f, mit, 6, 2);
  EXPECT_GT(zaehle(getippt, hellrot), 100);
  EXPECT_TRUE(hatRand(zellbild(f, mit, 3, 2), Qt::white, 3));  // not a partner

  QTest::keyClick(f.brett(), Qt::Key_Delete);
  EXPECT_FALSE(F.rechenwerk().istImKonflikt(1, 2));
  EXPECT_EQ(bild(f), ohne);
}

// During a paced solve each sync reports to the views exactly the cells that were written
// or whose style changed (the outline moving from one cell to the next among them), each
// once; a sync without a change reports nothing.
TEST(QtZellstil, TaktMeldetNurGeaenderteZellen) {
  Loesefenster w;
  w.schalteHerkunft();
  TStringGrid& gitter = w.F.StringGrid1;
  std::set<int> geschrieben;
  const auto vorher = gitter.OnCellWritten;
  gitter.OnCellWritten = [&](int c, int r) {
    geschrieben.insert(c * 9 + r);
    if (vorher) vorher(c, r);
  };
  const auto stile = [&] {
    std::vector<TCellStyle> s;
    for (int i = 0; i < 81; ++i) s.push_back(gitter.CellStyle(i / 9, i % 9));
    return s;
  };
  QSignalSpy meldungen(w.f.brett()->model(), &QAbstractItemModel::dataChanged);
  int mitStilwechsel = 0;
  for (int i = 0; i < 300; ++i) {
    const std::vector<TCellStyle> alt = stile();
    geschrieben.clear();
    meldungen.clear();
    w.takt();
    const std::vector<TCellStyle> neu = stile();
    std::set<int> erwartet = geschrieben;
    for (int z = 0; z < 81; ++z) {
      if (!(alt[static_cast<std::size_t>(z)] == neu[static_cast<std::size_t>(z)])) {
        erwartet.insert(z);
        if (geschrieben.count(z) == 0) ++mitStilwechsel;
      }
    }
    std::multiset<int> gemeldet;
    for (const QList<QVariant>& m : meldungen) {
      const auto von = m.at(0).value<QModelIndex>();
      const auto bis = m.at(1).value<QModelIndex>();
      ASSERT_EQ(von, bis);
      gemeldet.insert(von.column() * 9 + von.row());
    }
    ASSERT_EQ(gemeldet, std::multiset<int>(erwartet.begin(), erwartet.end())) << "tick " << i;
    if (!w.F.Timer1.Enabled) break;
  }
  // The outline moved without a write to its old cell.
  EXPECT_GT(mitStilwechsel, 0);

  meldungen.clear();
  w.f.bruecke.spiegle();
  EXPECT_EQ(meldungen.size(), 0);
}

// A sync reports a cell whose notes or bold face alone changed, and only that cell; the
// first fixed given and the last one gone report every cell, whose digits change weight,
// and the accessible text names notes and givens.
TEST(QtZellstil, NotizenUndFesteZiffernMeldenIhreZellen) {
  QtFenster f;
  TForm1& F = f.p.Form1;
  kf::test::eintippen(f.p, Raetsel);
  test::Spielstil stil(F);
  f.bruecke.spiegle();
  QSignalSpy meldungen(f.brett()->model(), &QAbstractItemModel::dataChanged);
  const auto gemeldet = [&] {
    std::set<int> zellen;
    for (const QList<QVariant>& m : meldungen) {
      const auto von = m.at(0).value<QModelIndex>();
      EXPECT_EQ(von, m.at(1).value<QModelIndex>());
      zellen.insert(von.row() * 9 + von.column());
    }
    meldungen.clear();
    return zellen;
  };
  const auto text = [&](int i) {
    return f.brett()->model()->index(i / 9, i % 9).data(Qt::AccessibleTextRole).toString();
  };
  std::set<int> alle;
  for (int i = 0; i < 81; ++i) alle.insert(i);

  stil.notizen[1] = "37";
  f.bruecke.spiegle();
  EXPECT_EQ(gemeldet(), std::set<int>{1});
  EXPECT_EQ(text(1), "leer, Notizen 3 7");
  stil.notizen[1] = "3";
  f.bruecke.spiegle();
  EXPECT_EQ(gemeldet(), std::set<int>{1});

  stil.fest[8] = true;  // the 6 of the first row
  f.bruecke.spiegle();
  EXPECT_EQ(gemeldet(), alle);
  EXPECT_EQ(text(8), "6, vorgegeben");
  stil.fest[11] = true;  // the 2 of the second row
  f.bruecke.spiegle();
  EXPECT_EQ(gemeldet(), std::set<int>{11});
  stil.fest[8] = false;
  f.bruecke.spiegle();
  EXPECT_EQ(gemeldet(), std::set<int>{8});
  stil.fest[11] = false;
  f.bruecke.spiegle();
  EXPECT_EQ(gemeldet(), alle);
  f.bruecke.spiegle();
  EXPECT_TRUE(gemeldet().empty());
}

// The board's grid shows the board's own texts; each sync after a solve, its undo and its
// redo repaints every cell whose text changed, and the view then shows the board.
TEST(QtZellstil, LoesungUndRueckgaengigMeldenJedeGeaenderteZelle) {
  QtFenster f;
  TForm1& F = f.p.Form1;
  kf::test::eintippen(f.p, Raetsel);
  f.bruecke.spiegle();
  QSignalSpy meldungen(f.brett()->model(), &QAbstractItemModel::dataChanged);
  std::string vorher = f.brettText();
  const auto pruefe = [&](const char* name) {
    SCOPED_TRACE(name);
    f.bruecke.spiegle();
    std::set<int> neuGemalt;  // row * 9 + column
    for (const QList<QVariant>& m : meldungen) {
      const auto von = m.at(0).value<QModelIndex>();
      EXPECT_EQ(von, m.at(1).value<QModelIndex>());
      if (m.at(2).value<QList<int>>().contains(Qt::DisplayRole)) {
        neuGemalt.insert(von.row() * 9 + von.column());
      }
    }
    meldungen.clear();
    const std::string jetzt = f.brettText();
    EXPECT_EQ(jetzt, kf::test::liesBrett(F));
    int geaendert = 0;
    for (int i = 0; i < 81; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (jetzt[k] == vorher[k]) continue;
      ++geaendert;
      EXPECT_EQ(neuGemalt.count(i), 1U) << "row " << i / 9 << ", column " << i % 9;
    }
    EXPECT_GT(geaendert, 0);
    vorher = jetzt;
  };
  F.CheckBox2.SetChecked(true);
  {
    test::Meldungsfaenger m;  // the solve's message at its end
    F.Button1.Click();
  }
  pruefe("extrem schnell");
  F.brettmenue.Click(F.punkt(Brettbefehl::Rueckgaengig));
  pruefe("rückgängig");
  F.brettmenue.Click(F.punkt(Brettbefehl::Wiederholen));
  pruefe("wiederholen");
}

// Every text and digit of the main window stays readable under a light and a dark desktop
// palette: measured on the window's own picture, the most contrasting pixel of each text's
// ink against the colour it stands on keeps at least 4.5 : 1. The labels, buttons, fields
// and counters; on the board the bold givens, the origin colours, the player's digits and
// notes, the tints of "Hervorheben", the hint's marks and a conflict.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cstdlib>
#include <set>
#include <string>

#include "Farbpaletten.h"
#include "Kontrastmessung.h"
#include "QtFenster.h"
#include "Zellbild.h"
#include "hilfen/Puzzles.h"
#include "qt/Blattmaler.h"
#include "ui/Brettbefehle.h"

using namespace kf;
using kf::test::erwarteLesbar;
using kf::test::missBeschriftungen;
using kf::test::missBrett;
using kf::test::QtFenster;

namespace {

// A desktop's palette, and the scheme chosen in the menu.
struct Palettenfall {
  const char* name;
  QPalette (*palette)();
  Farbschema schema;
  // Whether the window is drawn dark in this case.
  bool dunkel;
};

class QtFarbkontrast : public ::testing::TestWithParam<Palettenfall> {
 protected:
  void SetUp() override {
    vorher_ = QApplication::palette();
    QApplication::setPalette(GetParam().palette());
  }
  void TearDown() override { QApplication::setPalette(vorher_); }
  // The scheme of the case chosen through the menu, as the user chooses it.
  static void waehleSchema(QtFenster& f) {
    const Brettbefehl punkt = GetParam().schema == Farbschema::Hell ? Brettbefehl::FarbenHell
                              : GetParam().schema == Farbschema::Dunkel
                                  ? Brettbefehl::FarbenDunkel
                                  : Brettbefehl::FarbenWieSystem;
    f.p.Form1.brettmenue.Click(f.p.Form1.punkt(punkt));
    f.bruecke.spiegle();
    QApplication::processEvents();
    ASSERT_EQ(f.p.Form1.liesFarbschema(), GetParam().schema);
  }
  // The window's own surface is dark or light as the case says; the board's cells stay
  // white.
  static void erwarteFlaechen(const QtFenster& f) {
    const QImage bild = f.haupt()->grab().toImage();
    const QColor flaeche = bild.pixelColor(bild.width() - 3, bild.height() - 3);
    EXPECT_EQ(flaeche.lightness() < 128, GetParam().dunkel) << flaeche.name().toStdString();
    const QImage brett = test::brettbild(f);
    const QImage ecke = brett.copy(test::zellrahmenImBild(f, brett, 8, 8));
    EXPECT_EQ(test::grundfarbe(ecke), QColor(Qt::white));
  }

 private:
  QPalette vorher_;
};

// The puzzle solved by the solver with "Herkunft zeigen" on: givens, logic and random
// digits, the solver's last digit framed; a typed conflict on a second board.
TEST_P(QtFarbkontrast, BeschriftungenUndHerkunftsfarben) {
  QtFenster f;
  TForm1& F = f.p.Form1;
  test::Meldungsfaenger faenger;
  waehleSchema(f);
  erwarteFlaechen(f);
  erwarteLesbar(missBeschriftungen(f, f.haupt()->grab().toImage()),
                std::string(GetParam().name) + " Start");

  f.eintippen(kf::test::vieleVersuche);
  F.CheckBox2.SetChecked(true);
  f.klick(F.Button1);
  for (int i = 0; i < 200000 && F.Timer1.Enabled; ++i) F.Timer1.Tick();
  F.punkt(Brettbefehl::Herkunft).Click();
  f.bruecke.spiegle();
  QApplication::processEvents();
  std::set<Herkunft> herkuenfte;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) herkuenfte.insert(F.rechenwerk().liesHerkunft(c, r));
  }
  ASSERT_EQ(herkuenfte, (std::set<Herkunft>{Herkunft::Gegeben, Herkunft::Logik, Herkunft::Zufall}));
  erwarteLesbar(missBeschriftungen(f, f.haupt()->grab().toImage()),
                std::string(GetParam().name) + " gelöst");
  erwarteLesbar(missBrett(f, test::brettbild(f)), std::string(GetParam().name) + " Herkunft");
}

// A held puzzle: its bold givens, the player's digits (one of them wrong, with "Fehler
// zeigen" on), notes, the tints around the selected cell and the marks of a hint.
TEST_P(QtFarbkontrast, GehaltenesSpielMitTintenTippUndFehler) {
  QtFenster f;
  test::Meldungsfaenger faenger;
  waehleSchema(f);
  test::richteGehaltenesSpielEin(f);
  const std::string fall(GetParam().name);
  for (const bool mitTipp : {true, false}) {
    if (!mitTipp) test::setzeFalscheZiffer(f);
    test::erwarteVollstaendigesSpiel(f, mitTipp);
    const std::string teil = fall + (mitTipp ? " Tipp" : " Fehler");
    const QImage fenster = f.haupt()->grab().toImage();
    erwarteLesbar(missBeschriftungen(f, fenster), teil);
    erwarteLesbar(missBrett(f, test::brettbild(f)), teil);
    if (!mitTipp) erwarteLesbar(test::missFehlerstriche(f, test::brettbild(f)), teil);
    // KNOBELFIX_TESTBILDER names a folder for the pictures.
    if (const char* ordner = std::getenv("KNOBELFIX_TESTBILDER"); ordner != nullptr && mitTipp) {
      fenster.save(QString::fromLocal8Bit(ordner) + "/farben-" +
                   QString::fromLatin1(GetParam().name) + ".png");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paletten, QtFarbkontrast,
    ::testing::Values(
        Palettenfall{"hell", test::bildeHelleDesktoppalette, Farbschema::System, false},
        Palettenfall{"dunkel", test::bildeDunkleDesktoppalette, Farbschema::System, true},
        Palettenfall{"hell_Schema_dunkel", test::bildeHelleDesktoppalette, Farbschema::Dunkel,
                     true},
        Palettenfall{"dunkel_Schema_hell", test::bildeDunkleDesktoppalette, Farbschema::Hell,
                     false},
        Palettenfall{"dunkel_Schema_dunkel", test::bildeDunkleDesktoppalette, Farbschema::Dunkel,
                     true}),
    [](const auto& fall) { return std::string(fall.param.name); });

// The desktop turns dark while the window is open: with "wie das System" the window
// follows; with "hell" it stays light.
TEST(QtFarbschema, FolgtDerPaletteDesDesktopsNurWieDasSystem) {
  const QPalette vorher = QApplication::palette();
  QApplication::setPalette(test::bildeHelleDesktoppalette());
  for (const Farbschema schema : {Farbschema::System, Farbschema::Hell}) {
    QtFenster f;
    f.p.Form1.waehleFarbschema(schema);
    f.bruecke.spiegle();
    const auto istDunkel = [&f] {
      const QImage bild = f.haupt()->grab().toImage();
      return bild.pixelColor(bild.width() - 3, bild.height() - 3).lightness() < 128;
    };
    EXPECT_FALSE(istDunkel());
    QApplication::setPalette(test::bildeDunkleDesktoppalette());
    QApplication::processEvents();
    EXPECT_EQ(istDunkel(), schema == Farbschema::System);
    erwarteLesbar(missBeschriftungen(f, f.haupt()->grab().toImage()), "Wechsel");
    QApplication::setPalette(test::bildeHelleDesktoppalette());
    QApplication::processEvents();
    EXPECT_FALSE(istDunkel());
  }
  QApplication::setPalette(vorher);
}

// The menu offers the three schemes as one choice, "wie das System" at start.
TEST(QtFarbschema, DreiAuswahlenWieDasSystemZuBeginn) {
  QtFenster f;
  TForm1& F = f.p.Form1;
  EXPECT_EQ(F.liesFarbschema(), Farbschema::System);
  EXPECT_TRUE(F.punkt(Brettbefehl::FarbenWieSystem).Checked);
  F.brettmenue.Click(F.punkt(Brettbefehl::FarbenDunkel));
  EXPECT_EQ(F.liesFarbschema(), Farbschema::Dunkel);
  EXPECT_FALSE(F.punkt(Brettbefehl::FarbenWieSystem).Checked);
  EXPECT_TRUE(F.punkt(Brettbefehl::FarbenDunkel).Checked);
  F.waehleFarbschema(Farbschema::Hell);
  EXPECT_TRUE(F.punkt(Brettbefehl::FarbenHell).Checked);
  EXPECT_FALSE(F.punkt(Brettbefehl::FarbenDunkel).Checked);
}

// The printed sheet and the PDF stay black on white under the dark scheme of a dark
// desktop: no pixel of the sheet has a colour, and its digits are black.
TEST(QtFarbschema, DruckBleibtSchwarzAufWeiss) {
  const QPalette vorher = QApplication::palette();
  QApplication::setPalette(test::bildeDunkleDesktoppalette());
  QtFenster f;
  f.p.Form1.waehleFarbschema(Farbschema::Dunkel);
  f.eintippen(kf::test::klassiker);
  f.bruecke.spiegle();
  const Druckblatt blatt = f.p.Form1.bildeRaetselblatt();
  QImage seite(595, 842, QImage::Format_RGB32);
  seite.fill(Qt::white);
  {
    QPainter maler(&seite);
    qtansicht::Blattmaler(blatt).male(maler, QRectF(20, 20, 555, 802), 72.0 / 25.4);
  }
  int schwarz = 0;
  for (int y = 0; y < seite.height(); ++y) {
    for (int x = 0; x < seite.width(); ++x) {
      const QColor p = seite.pixelColor(x, y);
      ASSERT_TRUE(p.red() == p.green() && p.green() == p.blue()) << x << "," << y;
      schwarz += p == QColor(Qt::black) ? 1 : 0;
    }
  }
  EXPECT_GT(schwarz, 1000);
  QApplication::setPalette(vorher);
}

}  // namespace

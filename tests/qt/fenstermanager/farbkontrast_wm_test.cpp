// The window's colours under a window manager (openbox) with a dark desktop palette: the
// pixels the X server shows for the window, not only what the window paints for itself,
// keep every text and digit at a contrast of at least 4.5 : 1, in each scheme of the menu.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <string>

#include "Farbpaletten.h"
#include "Kontrastmessung.h"
#include "QtFenster.h"

using namespace kf;
using kf::test::QtFenster;

namespace {

// What the screen shows of the window's client area.
QImage bildschirmbild(const QtFenster& f) {
  return f.haupt()->screen()->grabWindow(f.haupt()->winId()).toImage();
}

// The board's viewport inside that picture.
QImage brettAusBildschirm(const QtFenster& f, const QImage& fenster) {
  const QWidget* ansicht = f.brett()->viewport();
  return fenster.copy(QRect(ansicht->mapTo(f.haupt(), QPoint(0, 0)), ansicht->size()));
}

TEST(QtFarbkontrastFenstermanager, DunklePaletteInJedemSchema) {
  const QPalette vorher = QApplication::palette();
  QApplication::setPalette(test::bildeDunkleDesktoppalette());
  for (const Farbschema schema : {Farbschema::System, Farbschema::Hell, Farbschema::Dunkel}) {
    SCOPED_TRACE(static_cast<int>(schema));
    QtFenster f;
    test::Meldungsfaenger faenger;
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.p.Form1.Active(); }, 8000))
        << "the window never became active";
    f.p.Form1.waehleFarbschema(schema);
    test::richteGehaltenesSpielEin(f);
    test::erwarteVollstaendigesSpiel(f, true);
    // The X server has the window's new pixels once the window has painted them.
    QTest::qWait(200);
    const QImage fenster = bildschirmbild(f);
    ASSERT_EQ(fenster.size(), f.haupt()->size() * fenster.devicePixelRatio());
    const QColor flaeche = fenster.pixelColor(fenster.width() - 3, fenster.height() - 3);
    EXPECT_EQ(flaeche.lightness() < 128, schema != Farbschema::Hell)
        << flaeche.name().toStdString();
    const std::string fall = "openbox " + std::to_string(static_cast<int>(schema));
    test::erwarteLesbar(test::missBeschriftungen(f, fenster), fall);
    test::erwarteLesbar(test::missBrett(f, brettAusBildschirm(f, fenster)), fall);
    if (const char* ordner = std::getenv("KNOBELFIX_TESTBILDER")) {
      fenster.save(QString::fromUtf8(ordner) + "/farben-openbox-" +
                   QString::number(static_cast<int>(schema)) + ".png");
    }
  }
  QApplication::setPalette(vorher);
}

}  // namespace

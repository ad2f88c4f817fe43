// The numbered puzzles and the playing time in the real window (offscreen): the number in
// the title, the number dialog answered and cancelled as a user would, and the time shown
// in the title line without touching any other control.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLabel>
#include <QTimer>
#include <cstdint>
#include <string>

#include "QtFenster.h"
#include "hilfen/Puzzles.h"

using namespace kf;
using kf::test::QtFenster;

namespace {

QAction* findeAktion(const QtFenster& f, const QString& text) {
  for (QAction* a : f.haupt()->actions()) {
    if (a->text() == text) return a;
  }
  return nullptr;
}

// Answers the next number dialog with `antwort`, or cancels it when that is empty.
void beantworteDialog(const QString& antwort, bool& gesehen) {
  QTimer::singleShot(0, [antwort, &gesehen] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    gesehen = dialog->objectName() == "Eingabedialog" && dialog->isModal();
    if (antwort.isEmpty()) {
      dialog->reject();
    } else {
      dialog->setTextValue(antwort);
      dialog->accept();
    }
  });
}

TEST(QtRaetselnummer, TitelUndDialog) {
  QtFenster f;
  f.p.Form1.beginneZufaelligeRaetsel(31);
  findeAktion(f, "eindeutiges Sudoku")->trigger();
  const auto nummer = f.p.Form1.sitzung().liesRaetselnummer();
  ASSERT_TRUE(nummer);
  EXPECT_EQ(f.haupt()->windowTitle().toStdString(),
            "Sudoku Knobelfix – Rätsel Nr. " + std::to_string(*nummer));
  const std::string puzzle = f.brettText();

  findeAktion(f, "eindeutiges Sudoku")->trigger();
  ASSERT_NE(f.brettText(), puzzle);
  // Cancelled: nothing changes.
  const std::string zweites = f.brettText();
  bool gesehen = false;
  beantworteDialog({}, gesehen);
  findeAktion(f, "Rätsel Nr. …")->trigger();
  EXPECT_TRUE(gesehen);
  EXPECT_EQ(f.brettText(), zweites);
  // The first number typed in gives the first puzzle again.
  gesehen = false;
  beantworteDialog(QString::number(*nummer), gesehen);
  findeAktion(f, "Rätsel Nr. …")->trigger();
  EXPECT_TRUE(gesehen);
  EXPECT_EQ(f.brettText(), puzzle);
  EXPECT_EQ(f.haupt()->windowTitle().toStdString(),
            "Sudoku Knobelfix – Rätsel Nr. " + std::to_string(*nummer));
}

TEST(QtSpielzeit, UhrInDerTitelzeileOhneUeberschneidung) {
  QtFenster f;
  std::int64_t jetzt = 0;
  f.p.Form1.schalteSpieluhrEin([&] { return jetzt; });
  QWidget* uhr = f.w(f.p.Form1.Uhranzeige);
  EXPECT_FALSE(uhr->isVisible());
  findeAktion(f, "eindeutiges Sudoku")->trigger();
  jetzt += 3'723'000;
  f.p.Form1.Uhrtakt.Tick();
  f.bruecke.spiegle();
  EXPECT_TRUE(uhr->isVisible());
  EXPECT_EQ(f.beschriftung(f.p.Form1.Uhranzeige), "1:02:03");
  // Whole in its place, also with "Pause" before ten hours, and clear of every other
  // widget that is shown.
  f.p.Form1.setzeGespielteSekunden(36000);
  findeAktion(f, "Pause")->trigger();
  EXPECT_EQ(f.beschriftung(f.p.Form1.Uhranzeige), "Pause 10:00:00");
  EXPECT_LE(static_cast<QLabel*>(uhr)->sizeHint().width(), uhr->width());
  EXPECT_EQ(uhr->geometry(), QRect(68, 3, 128, 19));
  for (QWidget* anderes : f.haupt()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (anderes == uhr) continue;
    const bool menueknopf = anderes->objectName() == "BrettmenueKnopf";
    if (!menueknopf && anderes != f.w(f.p.Form1.Edit4) && !anderes->isVisible()) continue;
    EXPECT_FALSE(anderes->geometry().intersects(uhr->geometry()))
        << anderes->objectName().toStdString();
  }
}

}  // namespace

// Keeping a game in the real window: the question before a game in progress goes, with
// its buttons "Ja" and "Nein" ("Nein" the default), and the save timer that the window
// system runs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "QtFenster.h"
#include "hilfen/Puzzles.h"

namespace kf {
namespace {

// Answers the next question box with the button of `antwort`, noting its text and its
// buttons.
struct Fragenbeantworter {
  QString antwort;
  QString text;
  QStringList knoepfe;
  QString standard;
  // Polls every 5 ms because the click that raises the question returns only once the box is
  // answered; the timeout runs inside the box's own event loop.
  QTimer pruefer;
  explicit Fragenbeantworter(QString a) : antwort(std::move(a)) {
    pruefer.setInterval(5);
    QObject::connect(&pruefer, &QTimer::timeout, &pruefer, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Ticks before the box is up do nothing, so the timer can start ahead of the click.
      if (box == nullptr || !box->isVisible()) return;
      text = box->text();
      // Each tick that finds the box appends its buttons here, so the count of two checked below
      // holds only if the first such tick also closes it. `antwort` must therefore match a
      // button's text exactly.
      for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
      standard = box->defaultButton() != nullptr ? box->defaultButton()->text() : QString();
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() == antwort) {
          b->click();
          break;
        }
      }
    });
    pruefer.start();
  }
};

TEST(QtSpielstand, FragtVorNeuUndNeinLaesstDasSpielStehen) {
  for (const QString& antwort : {QStringLiteral("Nein"), QStringLiteral("Ja")}) {
    test::QtFenster w;
    TForm1& f = w.p.Form1;
    f.brettmenue.Click(f.punkt(Brettbefehl::Eindeutig));
    for (int c = 0; c < 9; ++c) {
      // The first empty cell of row 0 takes a digit of the player's, right or wrong, so that there
      // is a game in progress to ask about.
      if (f.rechenwerk().liesInhalt(c, 0) == 0) {
        f.StringGrid1.SelectCell(c, 0);
        f.StringGrid1.KeyPress('5');
        break;
      }
    }
    w.bruecke.spiegle();
    const std::string vorher = w.brettText();
    // Must exist before the click, which would otherwise wait on a box nobody answers.
    Fragenbeantworter beantworter(antwort);
    w.klick(f.Button2);
    EXPECT_EQ(beantworter.text, QStringLiteral("Das laufende Spiel verwerfen?"));
    EXPECT_EQ(beantworter.knoepfe.size(), 2);
    EXPECT_TRUE(beantworter.knoepfe.contains(QStringLiteral("Ja")));
    EXPECT_EQ(beantworter.standard, QStringLiteral("Nein"));
    if (antwort == QStringLiteral("Nein")) {
      EXPECT_EQ(w.brettText(), vorher);
      EXPECT_TRUE(f.punkt(Brettbefehl::Festhalten).Checked);
    } else {
      EXPECT_EQ(w.brettText(), std::string(81, '.'));
      EXPECT_FALSE(f.punkt(Brettbefehl::Festhalten).Checked);
    }
  }
}

TEST(QtSpielstand, DerTaktDerSicherungSchreibtNachEinerSekunde) {
  // mkdtemp replaces the six X in place, hence the writable string.
  std::string vorlage = (std::filesystem::temp_directory_path() / "knobelfix-qt-XXXXXX").string();
  ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
  const std::filesystem::path ordner = vorlage;
  {
    // The inner scope destroys the window before its folder is removed.
    test::QtFenster w;
    TForm1& f = w.p.Form1;
    f.richteAutosicherungEin(ordner);
    f.brettmenue.Click(f.punkt(Brettbefehl::Eindeutig));
    w.bruecke.spiegle();
    // The new puzzle alone writes nothing; the file appears only once qWaitFor lets the event loop
    // run the timer.
    EXPECT_FALSE(std::filesystem::exists(ordner / "spielstand.knobelfix"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::filesystem::exists(ordner / "spielstand.knobelfix"); }, 5000));
  }
  std::filesystem::remove_all(ordner);
}

}  // namespace
}  // namespace kf

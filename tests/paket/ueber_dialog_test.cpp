// The About box on the offscreen platform: what it shows, and that OK closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "Meldungsfaenger.h"
#include "qt/Dialoge.h"
#include "ui/Programmangaben.h"

using namespace kf;

TEST(UeberDialog, ZeigtNameVersionLizenzUndKontaktUndSchliesstMitOk) {
  QWidget haupt;
  haupt.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));

  // Closes the box with a click on OK; should OK not close it, the test fails instead of
  // waiting for ever.
  test::Meldungsfaenger m;
  m.schliesseMitOk();

  zeigeUeberDialog(&haupt);

  EXPECT_TRUE(m.mitOkGeklickt);
  EXPECT_FALSE(m.vonNotbremseGeschlossen);
  ASSERT_EQ(m.meldungen.size(), 1U);
  const QString& titel = m.meldungen[0].titel;
  const QString& text = m.meldungen[0].text;
  EXPECT_EQ(titel, "Über Knobelfix");
  EXPECT_EQ(m.meldungen[0].knoepfe, 1);
  EXPECT_TRUE(m.meldungen[0].modal);
  EXPECT_EQ(m.meldungen[0].eltern, &haupt);
  EXPECT_EQ(text, QString::fromStdString(bildeUeberText()));
  EXPECT_TRUE(text.startsWith("Sudoku Knobelfix " KNOBELFIX_ERWARTETE_VERSION "\n"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("GPL-3.0-or-later"));
  EXPECT_TRUE(text.contains(QString::fromStdString(bildeKontaktZeile())));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

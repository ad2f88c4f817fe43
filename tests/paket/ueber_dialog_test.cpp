// The About box on the offscreen platform: what it shows, and that OK closes it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "qt/UeberDialog.h"
#include "ui/Programmangaben.h"

using namespace kf;

TEST(UeberDialog, ZeigtNameVersionLizenzUndKontaktUndSchliesstMitOk) {
  QWidget haupt;
  haupt.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));

  QString titel;
  QString text;
  int knoepfe = 0;
  bool modal = false;
  bool ueberHaupt = false;
  bool mitOkGeklickt = false;
  QTimer pruefer;
  pruefer.setInterval(5);
  QObject::connect(&pruefer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    pruefer.stop();
    titel = box->windowTitle();
    text = box->text();
    knoepfe = static_cast<int>(box->buttons().size());
    modal = box->isModal();
    ueberHaupt = box->parentWidget() == &haupt;
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      QTest::mouseClick(ok, Qt::LeftButton);
      mitOkGeklickt = true;
    }
  });
  pruefer.start();
  // Should OK not close the box, the test fails instead of waiting for ever.
  bool vonNotbremseGeschlossen = false;
  QTimer notbremse;
  notbremse.setSingleShot(true);
  QObject::connect(&notbremse, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      vonNotbremseGeschlossen = true;
      w->close();
    }
  });
  notbremse.start(10000);

  zeigeUeberDialog(&haupt);

  EXPECT_TRUE(mitOkGeklickt);
  EXPECT_FALSE(vonNotbremseGeschlossen);
  EXPECT_EQ(titel, "Über Knobelfix");
  EXPECT_EQ(knoepfe, 1);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(ueberHaupt);
  EXPECT_EQ(text, QString::fromStdString(bildeUeberText()));
  EXPECT_TRUE(text.startsWith("Sudoku Knobelfix " KNOBELFIX_ERWARTETE_VERSION "\n"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("GPL-3.0-or-later"));
  EXPECT_TRUE(text.contains(QString::fromStdString(bildeKontaktZeile())));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

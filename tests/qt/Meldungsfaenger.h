// Message boxes in the Qt tests: closed as a user would close them, and what they showed
// noted for the test.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace kf::test {

// Closes every message box the program opens, as a user would, and notes what it showed.
// Before closing a box it waits until `bis` holds (or a few seconds have passed).
//
// After schliesseMitOk() it closes a box by one click on its OK button instead, the way a
// test of that button needs it. Should no box appear within ten seconds, or the click
// leave the box open (or the box have no OK button), an emergency brake closes whatever
// modal window is open ten seconds after the call or the box's appearance, and notes
// that, so that the test fails instead of waiting for ever.
struct Meldungsfaenger {
  struct Meldung {
    QString titel;
    QString text;
    int knoepfe = 0;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    bool mitSymbolbild = false;  // the box shows an icon
    bool modal = false;
    QWidget* eltern = nullptr;
    QRect rahmen;  // the box's frame on the screen when it was first seen
  };
  std::vector<Meldung> meldungen;
  std::function<bool()> bis;
  std::function<void()> beimOeffnen;
  bool mitOkGeklickt = false;
  bool vonNotbremseGeschlossen = false;
  QTimer pruefer;
  QTimer notbremse;
  QPointer<QMessageBox> offen;
  int geduld = 0;

  Meldungsfaenger() {
    pruefer.setInterval(5);
    QObject::connect(&pruefer, &QTimer::timeout, &pruefer, [this] { pruefen(); });
    pruefer.start();
    notbremse.setSingleShot(true);
    notbremse.setInterval(10000);
    QObject::connect(&notbremse, &QTimer::timeout, &notbremse, [this] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        vonNotbremseGeschlossen = true;
        w->close();
      }
    });
  }
  Meldungsfaenger(const Meldungsfaenger&) = delete;
  Meldungsfaenger& operator=(const Meldungsfaenger&) = delete;

  void schliesseMitOk() {
    mitOk = true;
    notbremse.start();
  }

  void pruefen() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (box != offen) {
      offen = box;
      geduld = 0;
      meldungen.push_back({box->windowTitle(), box->text(), static_cast<int>(box->buttons().size()),
                           box->icon(), !box->iconPixmap().isNull(), box->isModal(),
                           box->parentWidget(), box->frameGeometry()});
      if (beimOeffnen) beimOeffnen();
      if (mitOk) klickeOk(*box);
    }
    if (mitOk) return;
    if (bis && !bis() && ++geduld < 1000) return;
    offen = nullptr;
    box->accept();
  }

 private:
  bool mitOk = false;

  void klickeOk(QMessageBox& box) {
    notbremse.start();
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (ok == nullptr) return;
    QTest::mouseClick(ok, Qt::LeftButton);
    mitOkGeklickt = true;
    if (!box.isVisible()) {
      notbremse.stop();
      offen = nullptr;
    }
  }
};

}  // namespace kf::test

// The program with its real windows, as main() builds it, for the Qt tests.
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "qt/Programmfenster.h"
#include "qt/QtBruecke.h"
#include "ui/Programm.h"

namespace kf::test {

struct QtFenster {
  Programm p;
  QtBruecke bruecke{p.Application, p.Form1};

  QtFenster() {
    verbindeProgramm(bruecke, p);
    bruecke.zeige();
    EXPECT_TRUE(QTest::qWaitForWindowActive(haupt()));
  }

  [[nodiscard]] QWidget* haupt() const { return bruecke.findeFenster(p.Form1); }
  [[nodiscard]] QWidget* w(const TControl& c) const { return bruecke.findeElement(c); }
  [[nodiscard]] QTableView* brett() const {
    return static_cast<QTableView*>(bruecke.findeElement(p.Form1.StringGrid1));
  }
  [[nodiscard]] QTableView* kandidaten() const {
    return static_cast<QTableView*>(bruecke.findeElement(p.Form2.StringGrid1));
  }
  // A cell as the real table view shows it: read through the view's model.
  [[nodiscard]] static std::string zelle(const QTableView* v, int c, int r) {
    return v->model()->index(r, c).data().toString().toStdString();
  }
  [[nodiscard]] std::string brettText() const {
    std::string s;
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        const std::string z = zelle(brett(), c, r);
        s += z.empty() ? "." : z;
      }
    }
    return s;
  }
  [[nodiscard]] std::string beschriftung(const TControl& c) const {
    return static_cast<QLabel*>(w(c))->text().toStdString();
  }
  void klick(const TControl& c) const { QTest::mouseClick(w(c), Qt::LeftButton); }
  // Types a puzzle (81 characters, '.' for an empty cell) into the real grid.
  void eintippen(const std::string& puzzle) const {
    for (int i = 0; i < 81; ++i) {
      const QRect r = brett()->visualRect(brett()->model()->index(i / 9, i % 9));
      QTest::mouseClick(brett()->viewport(), Qt::LeftButton, {}, r.center());
      QTest::keyClick(brett(), puzzle[static_cast<std::size_t>(i)] == '.'
                                   ? '0'
                                   : puzzle[static_cast<std::size_t>(i)]);
    }
  }
};

// The same puzzle typed into a program without windows.
inline void eintippen(Programm& p, const std::string& puzzle) {
  for (int i = 0; i < 81; ++i) {
    p.Form1.StringGrid1.SelectCell(i % 9, i / 9);
    const char z = puzzle[static_cast<std::size_t>(i)];
    p.Form1.StringGrid1.KeyPress(z == '.' ? '0' : z);
  }
}

// Closes every message box the program opens, as a user would, and notes what it showed.
// Before closing a box it waits until `bis` holds (or a few seconds have passed).
struct Meldungsfaenger {
  struct Meldung {
    QString titel;
    QString text;
    int knoepfe = 0;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
  };
  std::vector<Meldung> meldungen;
  std::function<bool()> bis;
  std::function<void()> beimOeffnen;
  QTimer pruefer;
  QMessageBox* offen = nullptr;
  int geduld = 0;

  Meldungsfaenger() {
    pruefer.setInterval(5);
    QObject::connect(&pruefer, &QTimer::timeout, &pruefer, [this] { pruefen(); });
    pruefer.start();
  }

  void pruefen() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    if (box != offen) {
      offen = box;
      geduld = 0;
      meldungen.push_back(
          {box->windowTitle(), box->text(), static_cast<int>(box->buttons().size()), box->icon()});
      if (beimOeffnen) beimOeffnen();
    }
    if (bis && !bis() && ++geduld < 1000) return;
    offen = nullptr;
    box->accept();
  }
};

}  // namespace kf::test

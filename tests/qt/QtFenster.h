// The program with its real windows, as main() builds it, for the Qt tests.
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "Meldungsfaenger.h"
#include "hilfen/Fensterhilfen.h"
#include "qt/Programmfenster.h"
#include "qt/QtBruecke.h"
#include "qt/QtUebersetzer.h"
#include "ui/Programm.h"

namespace kf::test {

// The language the window tests run in: KNOBELFIX_TESTSPRACHE (en) or German, as the
// program would take it from the locale. Loaded once and kept for every window of the run.
inline const Uebersetzer& bestimmeTestsprache() {
  static const std::unique_ptr<QtUebersetzer> sprache = [] {
    const char* wert = std::getenv("KNOBELFIX_TESTSPRACHE");
    return QtUebersetzer::lade(wert != nullptr && *wert != '\0' ? wert : "de");
  }();
  return *sprache;
}

struct QtFenster {
  Programm p{bestimmeTestsprache()};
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
    tippeZeile(puzzle, [this](int c, int r, char taste) {
      const QRect zelle = brett()->visualRect(brett()->model()->index(r, c));
      QTest::mouseClick(brett()->viewport(), Qt::LeftButton, {}, zelle.center());
      QTest::keyClick(brett(), taste);
    });
  }
};

}  // namespace kf::test

// Whether every cell of the board is whole on the screen, measured on the real widgets:
// its face (the cell without its grid line) inside the grid's inside and inside the
// window, under none of the board's frame panels, and its middle under none of the block
// lines, which by design reach a few pixels into the cells beside them.
#pragma once

#include <QHeaderView>
#include <QRect>
#include <QTableView>
#include <string>
#include <vector>

#include "QtFenster.h"

namespace kf::test {

// The cells that are not whole, each as "Zeile R, Spalte C: WHY"; empty when all are.
inline std::vector<std::string> findeAngeschnitteneZellen(const QtFenster& f, int blockrand) {
  std::vector<std::string> fehler;
  const TForm1& F = f.p.Form1;
  QTableView* b = f.brett();
  QWidget* fenster = f.haupt();
  const int g = F.StringGrid1.GridLineWidth;
  const QRect innen = b->viewport()->rect();
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const QRect zelle = b->visualRect(b->model()->index(r, c)).adjusted(0, 0, -g, -g);
      const QRect imFenster(b->viewport()->mapTo(fenster, zelle.topLeft()), zelle.size());
      const std::string name =
          "Zeile " + std::to_string(r + 1) + ", Spalte " + std::to_string(c + 1);
      if (zelle.width() < 4 || zelle.height() < 4) fehler.push_back(name + ": zu klein");
      if (!innen.contains(zelle)) fehler.push_back(name + ": ragt aus dem Gitter");
      if (!fenster->rect().contains(imFenster)) fehler.push_back(name + ": ragt aus dem Fenster");
      for (const TPanel* rahmen : {&F.Panel6, &F.Panel7, &F.Panel8, &F.Panel9}) {
        if (f.w(*rahmen)->geometry().intersects(imFenster))
          fehler.push_back(name + ": unter " + rahmen->Name);
      }
      const QRect mitte = imFenster.adjusted(blockrand, blockrand, -blockrand, -blockrand);
      for (const TPanel* linie : {&F.Panel2, &F.Panel3, &F.Panel4, &F.Panel5}) {
        if (f.w(*linie)->geometry().intersects(mitte))
          fehler.push_back(name + ": unter " + linie->Name);
      }
    }
  }
  return fehler;
}

}  // namespace kf::test

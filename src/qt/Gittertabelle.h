// The table view that shows a string grid: no in-place editing, no headers, no
// scrolling; the arrows move the current cell, character keys go to the grid's key
// event, a mouse click selects a cell.
#pragma once

#include <QTableView>

#include "widgets/Controls.h"

namespace kf::qtansicht {

class Spiegelung;

class Gittertabelle final : public QTableView {
 public:
  Gittertabelle(TStringGrid& gitter, Spiegelung& spiegelung, QWidget* eltern);
  void scrollTo(const QModelIndex& index, ScrollHint hint) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The cells, then the marks over them.
  void paintEvent(QPaintEvent* event) override;

 private:
  void waehleZelle(int spalte, int zeile);
  TStringGrid& gitter_;
  Spiegelung& spiegelung_;
};

}  // namespace kf::qtansicht

// The model of a string grid for Qt's table view. It reads the grid's own cell texts:
// there is no second copy of them. It keeps the last style the grid gave for each cell,
// so that a sync repaints only the cells whose text or style changed.
#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "widgets/Controls.h"

namespace kf::qtansicht {

class Gittermodell final : public QAbstractTableModel {
 public:
  Gittermodell(TStringGrid& gitter, QObject* eltern);
  [[nodiscard]] int rowCount(const QModelIndex& parent) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
  // How a cell is drawn, as the grid said at the last sync.
  [[nodiscard]] const TCellStyle& stil(int spalte, int zeile) const {
    return stile_[static_cast<std::size_t>(spalte * gitter_.RowCount() + zeile)];
  }
  // True while some cell is a fixed given (drawn bold): the board then draws every other
  // digit in the regular weight, so that the givens stand out from the grid's bold face.
  [[nodiscard]] bool hatFesteZiffern() const { return festeZiffern_ > 0; }
  // The marks over the cells, as the grid said at the last sync.
  [[nodiscard]] const TGridSketch& skizze() const { return skizze_; }
  // Brings the views up to date: asks the grid for every cell's style and tells the views
  // about each cell whose text was written or whose style changed, once per cell.
  void gleicheAb();

 private:
  TStringGrid& gitter_;
  std::vector<TCellStyle> stile_;       // by cell index, as the grid counts its cells
  std::vector<std::uint8_t> zuMelden_;  // cells to report in this sync
  int festeZiffern_ = 0;                // cells whose last style was bold
  TGridSketch skizze_;
  bool verdeckt_ = false;  // the grid was covered at the last sync
};

}  // namespace kf::qtansicht

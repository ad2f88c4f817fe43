// Draws a puzzle sheet on a page: the heading, a large square grid with thin cell lines
// and strong block lines, the digits centred in their cells, and under the grid the
// sheet's line about the puzzle and the puzzle as one line in a face of fixed width. All
// sizes are lengths on paper, so the page looks the same on every printer and in a PDF.
#pragma once

#include <QRectF>

#include "widgets/Druckdienst.h"

class QPainter;

namespace kf::qtansicht {

class Blattmaler {
 public:
  explicit Blattmaler(const Druckblatt& blatt) : blatt_(blatt) {}
  // Draws the sheet into `seite`, the printable area of the page in the painter's device
  // pixels; `punkteProMillimeter` is the device's resolution.
  void male(QPainter& painter, const QRectF& seite, double punkteProMillimeter) const;
  // Where `male` puts the grid's outer edge in `seite`.
  [[nodiscard]] static QRectF berechneGitter(const QRectF& seite, double punkteProMillimeter);

 private:
  const Druckblatt& blatt_;
};

}  // namespace kf::qtansicht

// The view of a timer: a Qt timer that runs while ours is enabled, with its interval,
// and whose timeouts are our timer's ticks.
#pragma once

#include <QTimer>

#include "widgets/Controls.h"

namespace kf::qtansicht {

class Spiegelung;

class Taktgeberansicht {
 public:
  Taktgeberansicht(TTimer& taktgeber, Spiegelung& spiegelung);
  void spiegle();
  [[nodiscard]] QTimer* qtTaktgeber() { return &qtTaktgeber_; }
  [[nodiscard]] const TTimer& taktgeber() const { return taktgeber_; }

 private:
  TTimer& taktgeber_;
  Spiegelung& spiegelung_;
  QTimer qtTaktgeber_;
  unsigned intervallZaehler_ = ~0U;
};

}  // namespace kf::qtansicht

// The view of a timer.
#include "qt/Taktgeberansicht.h"

#include <algorithm>
#include <climits>

#include "qt/Spiegelung.h"

namespace kf::qtansicht {

// Drives the program's timer from a Qt timer: each timeout runs Tick, then mirrors everything, so
// a tick's changes to the timer itself reach Qt too.
Taktgeberansicht::Taktgeberansicht(TTimer& taktgeber, Spiegelung& spiegelung)
    : taktgeber_(taktgeber), spiegelung_(spiegelung) {
  qtTaktgeber_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&qtTaktgeber_, &QTimer::timeout, &qtTaktgeber_, [this] {
    taktgeber_.Tick();
    spiegelung_.spiegle();
  });
}

void Taktgeberansicht::spiegle() {
  if (taktgeber_.IntervalSerial() != intervallZaehler_) {
    intervallZaehler_ = taktgeber_.IntervalSerial();
    // QTimer takes an int: 3000000000 is capped at 2147483647.
    qtTaktgeber_.setInterval(static_cast<int>(std::min<unsigned>(taktgeber_.Interval(), INT_MAX)));
    // A new interval starts the counting anew.
    if (qtTaktgeber_.isActive()) qtTaktgeber_.start();
  }
  // Starts only an idle timer, since start() on a running one would begin its countdown again at
  // every mirroring.
  if (taktgeber_.Enabled && !qtTaktgeber_.isActive()) {
    qtTaktgeber_.start();
  } else if (!taktgeber_.Enabled && qtTaktgeber_.isActive()) {
    qtTaktgeber_.stop();
  }
}

}  // namespace kf::qtansicht

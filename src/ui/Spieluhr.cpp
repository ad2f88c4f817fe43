// The playing time of a puzzle.
#include "ui/Spieluhr.h"

#include <limits>

namespace kf {

namespace {
// Half the range leaves room for the bounds checks below, which add to or subtract from this cap
// without overflowing themselves.
constexpr std::int64_t groessteZeit = std::numeric_limits<std::int64_t>::max() / 2;

std::int64_t addiere(std::int64_t a, std::int64_t b) {
  return a > groessteZeit - b ? groessteZeit : a + b;
}
}  // namespace

void Spieluhr::laufe(std::int64_t jetzt) {
  // A repeated call must not move the start: begun at 1000, called again at 5000 and halted at
  // 6000, the clock keeps 5000 ms, not 1000.
  if (!seit_) seit_ = jetzt;
}

void Spieluhr::halte(std::int64_t jetzt) {
  if (!seit_) return;
  // Read before seit_ is cleared, since the running stretch is measured from it.
  angesammelt_ = liesMillisekunden(jetzt);
  seit_.reset();
}

void Spieluhr::setzeZurueck(std::int64_t sekunden) {
  seit_.reset();
  // The cap is compared before multiplying, because the product itself could overflow.
  angesammelt_ = sekunden <= 0                    ? 0
                 : sekunden > groessteZeit / 1000 ? groessteZeit
                                                  : sekunden * 1000;
}

std::int64_t Spieluhr::liesMillisekunden(std::int64_t jetzt) const {
  if (!seit_ || jetzt <= *seit_) return angesammelt_;
  // jetzt - *seit_ cannot overflow only while both lie in the usual range of a clock.
  const std::int64_t gelaufen =
      *seit_ < 0 && jetzt > groessteZeit + *seit_ ? groessteZeit : jetzt - *seit_;
  return addiere(angesammelt_, gelaufen);
}

std::string Spieluhr::formatiere(std::int64_t sekunden) {
  if (sekunden < 0) sekunden = 0;
  // 3725 seconds split into 1, 2 and 5 and give 1:02:05.
  const std::int64_t stunden = sekunden / 3600;
  const std::int64_t minuten = sekunden / 60 % 60;
  const std::int64_t rest = sekunden % 60;
  const auto zweistellig = [](std::int64_t n) {
    return std::string(n < 10 ? "0" : "") + std::to_string(n);
  };
  if (stunden > 0) {
    return std::to_string(stunden) + ":" + zweistellig(minuten) + ":" + zweistellig(rest);
  }
  return zweistellig(minuten) + ":" + zweistellig(rest);
}

}  // namespace kf

// The playing time of a puzzle. The clock knows no time of its own: whoever runs it hands
// it the readings of a steady clock in milliseconds, when it starts, stops and is read, so
// that it counts only the stretches in which it ran.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kf {

class Spieluhr {
 public:
  // Starts counting at `jetzt`; a running clock goes on as it was.
  void laufe(std::int64_t jetzt);
  // Stops counting at `jetzt` and keeps the time so far; a stopped clock stays as it was.
  void halte(std::int64_t jetzt);
  // Stopped, with `sekunden` played (a negative number counts as none).
  void setzeZurueck(std::int64_t sekunden = 0);
  [[nodiscard]] bool laeuft() const { return seit_.has_value(); }

  // The time played up to `jetzt`. A reading earlier than the last start (a clock that
  // went back) adds nothing, and the sum never overflows.
  [[nodiscard]] std::int64_t liesMillisekunden(std::int64_t jetzt) const;
  // The whole seconds played up to `jetzt`.
  [[nodiscard]] std::int64_t liesSekunden(std::int64_t jetzt) const {
    return liesMillisekunden(jetzt) / 1000;
  }

  // A time as the window shows it: "mm:ss" below an hour, "h:mm:ss" from an hour on
  // ("00:00" for a negative number).
  [[nodiscard]] static std::string formatiere(std::int64_t sekunden);

 private:
  std::int64_t angesammelt_ = 0;  // milliseconds of the stretches that have ended
  std::optional<std::int64_t> seit_;
};

}  // namespace kf

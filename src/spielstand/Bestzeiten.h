// The best playing time of each level, and the text in which they are kept:
//
//   Knobelfix-Bestzeiten 1
//   leicht 245
//   schwer 1312
//
// a first line with the format's version, then one line per level: its key (the level's
// name as benenneStufe gives it) and the best time in whole seconds. A text of any other
// shape is damaged.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "analyse/Technik.h"

namespace kf {

class Bestzeiten {
 public:
  static constexpr std::string_view kopfzeile = "Knobelfix-Bestzeiten 1";
  // A longer text is no list of best times.
  static constexpr std::size_t groessterText = 65536;

  // The best times of a text; none when the text is damaged (empty, cut off, a line of
  // another shape, a level that is none, a level twice, a time too large).
  [[nodiscard]] static std::optional<Bestzeiten> lies(std::string_view text);
  [[nodiscard]] std::string schreibe() const;

  [[nodiscard]] std::optional<std::int64_t> liesBestzeit(Stufe stufe) const;

  struct Eintrag {
    // True when `sekunden` beat the best time of the level, or the level had none.
    bool neueBestzeit = false;
    // The best time before this solve; none for the first of the level.
    std::optional<std::int64_t> bisher;
  };
  // A solve of a puzzle of `stufe` in `sekunden`: kept when it beats the best time.
  Eintrag trageEin(Stufe stufe, std::int64_t sekunden);

  bool operator==(const Bestzeiten&) const = default;

 private:
  std::map<Stufe, std::int64_t> zeiten_;
};

}  // namespace kf

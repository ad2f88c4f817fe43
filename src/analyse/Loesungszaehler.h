// "Lösungen zählen": whether a board has no, exactly one or several solutions, and the
// clash that rules out any. An exact search of its own, independent of the solve runs.
#pragma once

#include <optional>
#include <string>

#include "brett/Ziffernbrett.h"
#include "brett/Ziffernzaehlung.h"

namespace kf {

class Loesungszaehler {
 public:
  enum class Loesungszahl { Keine, GenauEine, Mehrere };
  using Einheitsart = kf::Einheitsart;
  using Konflikt = Einheitskonflikt;

  struct Ergebnis {
    Loesungszahl zahl = Loesungszahl::Keine;
    // Set when the board's own digits clash; the board then has no solution.
    std::optional<Konflikt> konflikt;
    // The first solution found, when there is one; otherwise all 0.
    Ziffernbrett loesung{};
  };

  // Counts the solutions of `brett` (values other than 1 to 9 are empty cells), up to two.
  static Ergebnis zaehleLoesungen(const Ziffernbrett& brett);

  // Why `brett` has no solution (its clash, if any), when it has none; otherwise none.
  // Looks for one solution only, so it costs less than a count where there is one.
  static std::optional<Ergebnis> begruendeKeineLoesung(const Ziffernbrett& brett);

  // The first unit in which a digit of `brett` stands twice: rows 1 to 9, then columns 1
  // to 9, then blocks 1 to 9. None when no digit does.
  static std::optional<Konflikt> findeErstenKonflikt(const Ziffernbrett& brett);
};

}  // namespace kf

// The names of the techniques and levels.
#include "analyse/Technik.h"

#include <array>
#include <cstddef>

namespace kf {

std::string_view benenneTechnik(Technik technik) {
  static constexpr std::array<std::string_view, technikzahl> namen{"Nackter Einer",
                                                                   "Versteckter Einer",
                                                                   "Gesperrter Kandidat",
                                                                   "Nacktes Paar",
                                                                   "Verstecktes Paar",
                                                                   "Nacktes Tripel",
                                                                   "Verstecktes Tripel",
                                                                   "X-Wing",
                                                                   "XY-Wing",
                                                                   "XYZ-Wing",
                                                                   "Turbot-Fisch",
                                                                   "W-Wing",
                                                                   "Swordfish",
                                                                   "Einfache Färbung",
                                                                   "Nacktes Quartett",
                                                                   "Verstecktes Quartett",
                                                                   "Jellyfish",
                                                                   "X-Kette",
                                                                   "XY-Kette",
                                                                   "Kette",
                                                                   "Widerspruch"};
  return namen[static_cast<std::size_t>(technik)];
}

std::string_view benenneStufe(Stufe stufe) {
  static constexpr std::array<std::string_view, stufenzahl> namen{"leicht", "mittel", "schwer",
                                                                  "teuflisch", "extrem"};
  return namen[static_cast<std::size_t>(stufe)];
}

std::optional<Stufe> findeStufe(std::string_view name) {
  for (const Stufe stufe : alleStufen) {
    if (benenneStufe(stufe) == name) return stufe;
  }
  return std::nullopt;
}

}  // namespace kf

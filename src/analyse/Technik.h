// The solving techniques the rater knows, the four levels of difficulty, and their names
// as the program shows them.
#pragma once

#include <cstdint>
#include <string_view>

namespace kf {

enum class Stufe : std::uint8_t { Leicht, Mittel, Schwer, Extrem };

// In the order the rater tries them: the easiest first. Every technique of a level comes
// before those of the next level, so the hardest technique of the easiest path is of the
// puzzle's level. Within a level the order follows how hard players find them (the
// singles, then the locked candidates, pairs and triples; then the two-cell patterns,
// the strong-link patterns, and the larger fish and quartets last).
enum class Technik : std::uint8_t {
  NackterEiner,
  VersteckterEiner,
  GesperrterKandidat,
  NacktesPaar,
  VerstecktesPaar,
  NacktesTripel,
  VerstecktesTripel,
  XWing,
  XYWing,
  XYZWing,
  TurbotFisch,
  WWing,
  Swordfish,
  EinfacheFaerbung,
  NacktesQuartett,
  VerstecktesQuartett,
  Jellyfish,
};

inline constexpr int technikzahl = 17;

constexpr Stufe bestimmeStufe(Technik technik) {
  if (technik <= Technik::VersteckterEiner) return Stufe::Leicht;
  if (technik <= Technik::VerstecktesTripel) return Stufe::Mittel;
  return Stufe::Schwer;
}

// The technique's name, in UTF-8, e.g. "Versteckter Einer".
std::string_view benenneTechnik(Technik technik);

// "leicht", "mittel", "schwer", "extrem".
std::string_view benenneStufe(Stufe stufe);

}  // namespace kf

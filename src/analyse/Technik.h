// The solving techniques the rater knows, the five levels of difficulty, and their names
// as the program shows them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kf {

enum class Stufe : std::uint8_t { Leicht, Mittel, Schwer, Teuflisch, Extrem };

inline constexpr int stufenzahl = 5;

// Every level, the easiest first: the one list that the saved game, the best times and the
// level menu read.
inline constexpr std::array<Stufe, stufenzahl> alleStufen = {
    Stufe::Leicht, Stufe::Mittel, Stufe::Schwer, Stufe::Teuflisch, Stufe::Extrem};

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
  // teuflisch: chains of alternating links; a chain of one digit, a chain whose strong
  // links are all two-candidate cells, and any chain. All three are one technique for the
  // level; the path names a step by the first of them that makes it.
  XKette,
  XYKette,
  Kette,
  // extrem: a candidate whose placing runs the techniques of schwer into a contradiction.
  Widerspruch,
};

inline constexpr int technikzahl = 21;

constexpr Stufe bestimmeStufe(Technik technik) {
  if (technik <= Technik::VersteckterEiner) return Stufe::Leicht;
  if (technik <= Technik::VerstecktesTripel) return Stufe::Mittel;
  if (technik <= Technik::Jellyfish) return Stufe::Schwer;
  if (technik <= Technik::Kette) return Stufe::Teuflisch;
  return Stufe::Extrem;
}

// The last technique a level may use.
constexpr Technik bestimmeLetzteTechnik(Stufe stufe) {
  switch (stufe) {
    case Stufe::Leicht:
      return Technik::VersteckterEiner;
    case Stufe::Mittel:
      return Technik::VerstecktesTripel;
    case Stufe::Schwer:
      return Technik::Jellyfish;
    case Stufe::Teuflisch:
      return Technik::Kette;
    case Stufe::Extrem:
      break;
  }
  return Technik::Widerspruch;
}

// The technique's name, in UTF-8, e.g. "Versteckter Einer".
std::string_view benenneTechnik(Technik technik);

// "leicht", "mittel", "schwer", "teuflisch", "extrem": also the level's key in the files.
std::string_view benenneStufe(Stufe stufe);

// The level of one of those names; none for any other text.
std::optional<Stufe> findeStufe(std::string_view name);

}  // namespace kf

// The names of the techniques and levels.
#include "analyse/Technik.h"

#include <array>
#include <cstddef>

#include "brett/Textmarke.h"

namespace kf {

std::string_view benenneTechnik(Technik technik) {
  // The enumerator's value is the index, so the names must stand in the order of Technik: XWing
  // has value 7 and takes the eighth entry. A technique added to the enum needs its name at the
  // same place here and a larger technikzahl; a name left out still compiles and leaves an empty
  // one at the end.
  static constexpr std::array<std::string_view, technikzahl> namen{
      merkeText("Technik", "Nackter Einer"),
      merkeText("Technik", "Versteckter Einer"),
      merkeText("Technik", "Gesperrter Kandidat"),
      merkeText("Technik", "Nacktes Paar"),
      merkeText("Technik", "Verstecktes Paar"),
      merkeText("Technik", "Nacktes Tripel"),
      merkeText("Technik", "Verstecktes Tripel"),
      merkeText("Technik", "X-Wing"),
      merkeText("Technik", "XY-Wing"),
      merkeText("Technik", "XYZ-Wing"),
      merkeText("Technik", "Turbot-Fisch"),
      merkeText("Technik", "W-Wing"),
      merkeText("Technik", "Swordfish"),
      merkeText("Technik", "Einfache Färbung"),
      merkeText("Technik", "Nacktes Quartett"),
      merkeText("Technik", "Verstecktes Quartett"),
      merkeText("Technik", "Jellyfish"),
      merkeText("Technik", "X-Kette"),
      merkeText("Technik", "XY-Kette"),
      merkeText("Technik", "Kette"),
      merkeText("Technik", "Widerspruch")};
  return namen[static_cast<std::size_t>(technik)];
}

std::string_view benenneStufe(Stufe stufe) {
  // In the order of Stufe, again by value. findeStufe() compares with these same words, so
  // changing one also changes which text it accepts.
  static constexpr std::array<std::string_view, stufenzahl> namen{
      merkeText("Stufe", "leicht"), merkeText("Stufe", "mittel"), merkeText("Stufe", "schwer"),
      merkeText("Stufe", "teuflisch"), merkeText("Stufe", "extrem")};
  return namen[static_cast<std::size_t>(stufe)];
}

std::optional<Stufe> findeStufe(std::string_view name) {
  // Searching through benenneStufe() keeps both directions in step without a second table. The
  // match is exact: "mittel" gives Stufe::Mittel on the second pass, "Mittel" gives none.
  for (const Stufe stufe : alleStufen) {
    if (benenneStufe(stufe) == name) return stufe;
  }
  return std::nullopt;
}

}  // namespace kf

// The path's own questions: its hardest technique, the cell where it stops.
#include "analyse/Loesungsweg.h"

#include <cstddef>

namespace kf {

Technik Loesungsweg::findeSchwersteTechnik() const {
  Technik schwerste = Technik::NackterEiner;
  for (const Loesungsschritt& s : schritte) {
    // Relies on the Technik values being declared in ascending difficulty.
    if (s.technik > schwerste) schwerste = s.technik;
  }
  return schwerste;
}

std::size_t findeLoesungszelle(const Loesungsweg& weg) {
  std::size_t zelle = 81;
  // One above the largest possible count, so any empty cell beats it, even one with nine
  // candidates.
  int wenigste = 10;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::size_t z = berechneZellindex(c, r);
      const int n = zaehleZiffern(weg.restkandidaten[z]);
      // Filled cells have no candidates and would win with 0, hence the endstand test.
      if (weg.endstand[berechneIndexZeilenweise(c, r)] == 0 && n < wenigste) {
        wenigste = n;
        zelle = z;
      }
    }
  }
  return zelle;
}

}  // namespace kf

/*
 * Both checks visit the cells row by row; the first needs only the board itself, while the second
 * gets the solution of the fixed digits from Loesungszaehler and compares against it.
 */
#include "analyse/Spielerpruefung.h"

#include "analyse/Loesungszaehler.h"
#include "brett/Ziffernmenge.h"

namespace kf {

bool istGeloest(const Ziffernbrett& brett) {
  // One digit set per unit: 9 rows, 9 columns and 9 blocks.
  std::array<Ziffernmenge, 27> gesehen{};
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int d = brett[berechneIndexZeilenweise(c, r)];
      if (d < 1 || d > 9) return false;
      const Ziffernmenge bit = bildeMenge(d);
      for (const std::size_t u :
           {berechneZeileneinheit(r), berechneSpalteneinheit(c), berechneBlockeinheit(c, r)}) {
        if ((gesehen[u] & bit) != 0) return false;
        gesehen[u] |= bit;
      }
    }
  }
  // All 81 cells are filled without a repeat, so each unit's nine cells hold nine different
  // digits, which is 1 to 9.
  return true;
}

std::optional<FalscheZiffer> findeFalscheSpielerziffer(const Ziffernbrett& fest,
                                                       const Ziffernbrett& spieler) {
  bool hatZiffern = false;
  for (const int d : spieler) hatZiffern = hatZiffern || (d >= 1 && d <= 9);
  // Without a player digit nothing can be wrong, and the search is spared.
  if (!hatZiffern) return std::nullopt;
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(fest);
  // With several solutions `loesung` is merely the first one found, so differing from it would
  // prove nothing.
  if (ergebnis.zahl != Loesungszaehler::Loesungszahl::GenauEine) return std::nullopt;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const auto i = berechneIndexZeilenweise(c, r);
      const int d = spieler[i];
      if (d >= 1 && d <= 9 && d != ergebnis.loesung[i]) return FalscheZiffer{r, c, d};
    }
  }
  return std::nullopt;
}

}  // namespace kf

// The random draw and the random step.
#include "rechenwerk/Rechenwerk.h"

namespace kf {

// A 32-bit linear congruential generator that starts at 0 with every program start:
// the state advances first, then the draw is the high half of n times the state.
std::uint32_t Rechenwerk::Zufall(std::uint32_t n) {
  Zufallssaat = Zufallssaat * 134775813U + 1U;
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * Zufallssaat) >> 32U);
}

// Lists the empty cells that have exactly Kandidatenzahl candidates, column by column,
// drawing one of its candidates for each listed cell; a listing that lists nothing
// tries the next larger number (up to 9). Then one listed cell is drawn and its digit
// placed.
Zufallsergebnis Rechenwerk::Zufallszahl_setzen() {
  // Which candidate counts (0 to 9) occur among the empty cells, kept like a digit set: a
  // listing at any other count lists nothing and draws nothing, so it can be passed over.
  Ziffernmenge vorhanden = 0;
  for (std::size_t i = 0; i < 81; ++i) {
    if (brett_.liesInhalt(i) == 0) vorhanden |= bildeMenge(zaehleZiffern(Kandidaten[i]));
  }
  for (;;) {
    const int k = Kandidatenzahl;
    if (k >= 1 && k <= 9 && enthaelt(vorhanden, k)) break;
    if (k >= 9) {
      Kandidatenzahl = 1;
      return Zufallsergebnis::Keine;
    }
    Kandidatenzahl = k + 1;
  }

  std::int32_t anzahl = 0;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const std::size_t i = berechneZellindex(c, r);
      if (brett_.liesInhalt(i) != 0) continue;
      const Ziffernmenge menge = Kandidaten[i];
      const int n = zaehleZiffern(menge);
      if (n != Kandidatenzahl) continue;
      ++anzahl;
      const auto platz = static_cast<std::size_t>(anzahl);
      Wahl_Spalte[platz] = c;
      Wahl_Zeile[platz] = r;
      Wahl_Zahl[platz] = findeZiffer(menge, Zufall(static_cast<std::uint32_t>(n)));
    }
  }

  ++Zufallszahlen;
  zeigeZaehler(Zaehler::Zufallszahlen, Zufallszahlen);
  zeigeZaehler(Zaehler::Gesamt, std::int64_t{Zufallszahlen} + Logikzahlen);
  const auto wahl = static_cast<std::size_t>(Zufall(static_cast<std::uint32_t>(anzahl)) + 1U);
  Zahl_setzen(Wahl_Spalte[wahl], Wahl_Zeile[wahl], Wahl_Zahl[wahl]);
  merkeSolverziffer(Wahl_Spalte[wahl], Wahl_Zeile[wahl], Herkunft::Zufall);
  return Zufallsergebnis::Gesetzt;
}

}  // namespace kf

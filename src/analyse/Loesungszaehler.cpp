// Counting the solutions of a board.
#include "analyse/Loesungszaehler.h"

#include "analyse/Sudokusuche.h"

namespace kf {

std::optional<Loesungszaehler::Konflikt> Loesungszaehler::findeErstenKonflikt(
    const Ziffernbrett& brett) {
  return Ziffernzaehlung<Zellordnung::Zeilenweise>::zaehle(brett).findeErstenKonflikt();
}

// A conflict among the digits ends the count before any search. Without a solution, zahl keeps its
// initial value and loesung is not assigned.
Loesungszaehler::Ergebnis Loesungszaehler::zaehleLoesungen(const Ziffernbrett& brett) {
  Ergebnis ergebnis;
  ergebnis.konflikt = findeErstenKonflikt(brett);
  if (ergebnis.konflikt) return ergebnis;
  Sudokusuche suche;
  if (!suche.setzeBrett(brett)) return ergebnis;
  // A limit of 2 is enough to tell one solution from several.
  const int anzahl = suche.zaehleLoesungen(2);
  if (anzahl == 0) return ergebnis;
  ergebnis.zahl = anzahl == 1 ? Loesungszahl::GenauEine : Loesungszahl::Mehrere;
  ergebnis.loesung = suche.ersteLoesung();
  return ergebnis;
}

// Returns nullopt when the board has a solution. Otherwise the result carries the first conflict,
// or an empty konflikt when no digits clash and the search still finds nothing.
std::optional<Loesungszaehler::Ergebnis> Loesungszaehler::begruendeKeineLoesung(
    const Ziffernbrett& brett) {
  Ergebnis ergebnis;
  ergebnis.konflikt = findeErstenKonflikt(brett);
  if (!ergebnis.konflikt) {
    Sudokusuche suche;
    if (suche.setzeBrett(brett) && suche.zaehleLoesungen(1) > 0) return std::nullopt;
  }
  return ergebnis;
}

}  // namespace kf

// Counting the solutions of a board.
#include "analyse/Loesungszaehler.h"

#include <array>
#include <cstddef>

#include "analyse/Sudokusuche.h"

namespace kf {

std::optional<Loesungszaehler::Konflikt> Loesungszaehler::findeErstenKonflikt(
    const Ziffernbrett& brett) {
  // The cell of entry k in unit number n (0 to 8) of each kind.
  const auto feldIn = [](Einheitsart art, int n, int k) {
    switch (art) {
      case Einheitsart::Zeile:
        return feldnummer(n, k);
      case Einheitsart::Spalte:
        return feldnummer(k, n);
      case Einheitsart::Block:
        break;
    }
    return feldnummer(n / 3 * 3 + k / 3, n % 3 * 3 + k % 3);
  };
  for (const Einheitsart art : {Einheitsart::Zeile, Einheitsart::Spalte, Einheitsart::Block}) {
    for (int n = 0; n < 9; ++n) {
      std::array<int, 10> anzahl{};
      for (int k = 0; k < 9; ++k) {
        const int ziffer = brett[static_cast<std::size_t>(feldIn(art, n, k))];
        if (ziffer >= 1 && ziffer <= 9) ++anzahl[static_cast<std::size_t>(ziffer)];
      }
      for (int ziffer = 1; ziffer <= 9; ++ziffer) {
        if (anzahl[static_cast<std::size_t>(ziffer)] > 1) return Konflikt{art, n + 1, ziffer};
      }
    }
  }
  return std::nullopt;
}

Loesungszaehler::Ergebnis Loesungszaehler::zaehleLoesungen(const Ziffernbrett& brett) {
  Ergebnis ergebnis;
  ergebnis.konflikt = findeErstenKonflikt(brett);
  if (ergebnis.konflikt) return ergebnis;
  Sudokusuche suche;
  if (!suche.setzeBrett(brett)) return ergebnis;
  const int anzahl = suche.zaehleLoesungen(2);
  if (anzahl == 0) return ergebnis;
  ergebnis.zahl = anzahl == 1 ? Loesungszahl::GenauEine : Loesungszahl::Mehrere;
  ergebnis.loesung = suche.ersteLoesung();
  return ergebnis;
}

std::string Loesungszaehler::beschreibe(const Ergebnis& ergebnis) {
  if (ergebnis.konflikt) {
    const Konflikt& k = *ergebnis.konflikt;
    const char* einheit = k.art == Einheitsart::Zeile    ? "Zeile"
                          : k.art == Einheitsart::Spalte ? "Spalte"
                                                         : "Block";
    return "Das Sudoku hat keine Lösung: Die Ziffer " + std::to_string(k.ziffer) +
           " steht mehrfach in " + einheit + " " + std::to_string(k.nummer) + ".";
  }
  switch (ergebnis.zahl) {
    case Loesungszahl::GenauEine:
      return "Das Sudoku hat genau eine Lösung.";
    case Loesungszahl::Mehrere:
      return "Das Sudoku hat mehrere Lösungen.";
    case Loesungszahl::Keine:
      break;
  }
  return "Das Sudoku hat keine Lösung.";
}

}  // namespace kf

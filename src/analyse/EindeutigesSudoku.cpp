// Making puzzles with exactly one solution.
#include "analyse/EindeutigesSudoku.h"

#include <array>
#include <cstddef>
#include <numeric>
#include <span>
#include <utility>

#include "analyse/Sudokusuche.h"

namespace kf {

EindeutigesSudoku::Raetsel EindeutigesSudoku::erzeuge(int felder) {
  Raetsel raetsel;
  raetsel.strompos = zufall_.liesPosition();
  Sudokusuche suche;
  // The empty board always has a solution.
  suche.findeZufaelligeLoesung(zufall_);
  raetsel.loesung = suche.ersteLoesung();
  raetsel.aufgabe = raetsel.loesung;

  std::array<int, 81> reihenfolge{};
  std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
  zufall_.mische(std::span<int>(reihenfolge));

  // Removing givens only ever adds solutions, so a cell that cannot go now cannot go later:
  // one pass over all cells ends in a minimal puzzle.
  int gefuellt = 81;
  for (const int feld : reihenfolge) {
    if (gefuellt <= felder) break;
    auto& zelle = raetsel.aufgabe[static_cast<std::size_t>(feld)];
    const int ziffer = zelle;
    zelle = 0;
    // The solution stays unique exactly when no solution has another digit in this cell.
    const bool eindeutig = !suche.setzeBrett(raetsel.aufgabe) || !suche.verbiete(feld, ziffer) ||
                           suche.zaehleLoesungen(1) == 0;
    if (eindeutig) {
      --gefuellt;
    } else {
      zelle = ziffer;
    }
  }
  return raetsel;
}

}  // namespace kf

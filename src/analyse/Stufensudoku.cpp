// Making unique puzzles of a chosen level.
#include "analyse/Stufensudoku.h"

#include "analyse/Bewerter.h"

namespace kf {

// A puzzle of another level is dropped, but its draws stay spent, so the next request starts
// further along the stream. A bound of 0 or less makes no attempt.
std::optional<EindeutigesSudoku::Raetsel> Stufensudoku::erzeuge(EindeutigesSudoku& erzeuger,
                                                                int felder, Stufe stufe,
                                                                int grenze) {
  for (int versuch = 0; versuch < grenze; ++versuch) {
    auto raetsel = erzeuger.erzeuge(felder);
    if (Bewerter::bewerteStufe(raetsel.aufgabe).stufe == stufe) return raetsel;
  }
  return std::nullopt;
}

}  // namespace kf

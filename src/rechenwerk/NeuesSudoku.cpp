// "neues Sudoku": the solver fills an empty board, then cells drawn at random are
// cleared until the number in "Felder" is left.
#include "rechenwerk/Rechenwerk.h"

namespace kf {

void Rechenwerk::starteNeuesSudoku() {
  leereZaehlerUndBrett();
  Sicherung_vorhanden = 0;
  scannen();
  fenster_.setzeKaestchen(Kontrollkaestchen::Zufallsschritte, true);
  Berechnung();
  fenster_.schalteTaktgeber(true);
  Generiermodus = 1;
}

// Clears one filled cell; column and row are drawn until they hit one.
void Rechenwerk::neues_Sudoku() {
  if (zaehleGefuellteZellen() == 0) return;  // nothing to clear: the draws would never hit
  for (;;) {
    const auto c = static_cast<int>(Zufall(9));
    const auto r = static_cast<int>(Zufall(9));
    if (liesInhalt(c, r) != 0) {
      setzeZelle(c, r, "");
      return;
    }
  }
}

}  // namespace kf

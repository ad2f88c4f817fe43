// "neues Sudoku": the solver fills an empty board, then cells drawn at random are
// cleared until the number in Edit3 is left.
#include "ui/Unit1.h"

namespace kf {

void TForm1::Button5Click() {
  leereZaehlerUndBrett();
  Sicherung_vorhanden = 0;
  scannen();
  CheckBox1.SetChecked(true);
  Berechnung();
  Timer1.Enabled = true;
  Generiermodus = 1;
}

// Clears one filled cell; column and row are drawn until they hit one.
void TForm1::neues_Sudoku() {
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

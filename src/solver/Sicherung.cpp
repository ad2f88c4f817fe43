// The snapshot of the board and the restart from it.
#include "ui/Unit1.h"

namespace kf {

void TForm1::speichern() {
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) Sicherung[berechneZellindex(c, r)] = liesZelle(c, r);
  }
  sicherungHerkunft_ = herkunft_;
}

void TForm1::laden() {
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) setzeZelle(c, r, Sicherung[berechneZellindex(c, r)]);
  }
  // Each cell's digit comes back with the origin it had when the snapshot was taken.
  herkunft_ = sicherungHerkunft_;
}

void TForm1::Zuruecksetzen() {
  ++Versuche;
  zeigeZahl(Panel1, Versuche);
  laden();
  scannen();
}

}  // namespace kf

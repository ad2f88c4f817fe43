// The snapshot of the board and the restart from it.
#include "rechenwerk/Rechenwerk.h"

namespace kf {

void Rechenwerk::speichern() {
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) Sicherung[berechneZellindex(c, r)] = liesZelle(c, r);
  }
  sicherungHerkunft_ = brett_.liesHerkunftstafel();
}

void Rechenwerk::laden() {
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) setzeZelle(c, r, Sicherung[berechneZellindex(c, r)]);
  }
  // Each cell's digit comes back with the origin it had when the snapshot was taken.
  brett_.setzeHerkunftstafel(sicherungHerkunft_);
}

void Rechenwerk::Zuruecksetzen() {
  ++Versuche;
  zeigeZaehler(Zaehler::Versuche, Versuche);
  laden();
  scannen();
}

}  // namespace kf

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
  // Only a cell whose text is not the snapshot's is written, column by column: writing a
  // cell the text it holds would change nothing but its origin, and every origin comes
  // back below.
  for (std::size_t i = 0; i < 81; ++i) {
    if (brett_.liesText(i) != Sicherung[i]) brett_.schreibe(i, Sicherung[i]);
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

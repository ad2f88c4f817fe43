// The player's notes: for every cell the digits the player noted as possible there. The
// solver never reads them. A digit placed in a cell leaves the notes of the cell's row,
// column and block, and the cell itself keeps no notes.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "brett/Ziffernmenge.h"

namespace kf {

class Notizblock {
 public:
  // The notes of cell i (see berechneZellindex).
  [[nodiscard]] Ziffernmenge lies(std::size_t i) const { return notizen_[i]; }
  void setze(std::size_t i, Ziffernmenge notizen);
  // Switches note digit d (1 to 9) of cell i on or off.
  void schalte(std::size_t i, int d) { setze(i, notizen_[i] ^ bildeMenge(d)); }
  // Digit d (1 to 9) was placed in cell i.
  void raeumeAuf(std::size_t i, int d) {
    if (belegt_ == 0) return;  // the common case: no notes at all
    raeumeNachbarnAuf(i, d);
  }
  void leere();
  // Whether any cell has a note.
  [[nodiscard]] bool istLeer() const { return belegt_ == 0; }
  // The note digits of cell i, ascending ("159"); empty for none.
  [[nodiscard]] std::string beschreibe(std::size_t i) const;

 private:
  void raeumeNachbarnAuf(std::size_t i, int d);
  std::array<Ziffernmenge, 81> notizen_{};
  // How many cells have notes.
  int belegt_ = 0;
};

}  // namespace kf

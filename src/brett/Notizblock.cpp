/*
 * Holds each cell's note set together with a count of the cells that have notes; single-cell
 * changes go through setze, which keeps both in step.
 */
#include "brett/Notizblock.h"

#include <cstdint>

#include "brett/Brettgeometrie.h"

namespace kf {

void Notizblock::setze(std::size_t i, Ziffernmenge notizen) {
  notizen &= alleZiffern;
  // Gaining the first note adds 1, losing the last subtracts 1; the old set must still be in place
  // here.
  belegt_ += (notizen != 0) - (notizen_[i] != 0);
  notizen_[i] = notizen;
}

void Notizblock::raeumeNachbarnAuf(std::size_t i, int d) {
  const Ziffernmenge bit = bildeMenge(d);
  for (const std::uint8_t n : Spaltengeometrie::nachbarn[i]) {
    if ((notizen_[n] & bit) != 0) setze(n, notizen_[n] & ~bit);
  }
  setze(i, 0);
}

void Notizblock::leere() {
  notizen_.fill(0);
  belegt_ = 0;
}

std::string Notizblock::beschreibe(std::size_t i) const {
  std::string text;
  for (int d = 1; d <= 9; ++d) {
    if (enthaelt(notizen_[i], d)) text.push_back(static_cast<char>('0' + d));
  }
  return text;
}

}  // namespace kf

#include "brett/Notizblock.h"

#include <cstdint>

namespace kf {

namespace {

// The 20 other cells of each cell's row, column and block, by cell index.
constexpr auto nachbarn = [] {
  std::array<std::array<std::uint8_t, 20>, 81> n{};
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      std::size_t k = 0;
      for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
          const bool verwandt = x == c || y == r || (x / 3 == c / 3 && y / 3 == r / 3);
          if (verwandt && (x != c || y != r)) {
            n[berechneZellindex(c, r)][k++] = static_cast<std::uint8_t>(berechneZellindex(x, y));
          }
        }
      }
    }
  }
  return n;
}();

}  // namespace

void Notizblock::setze(std::size_t i, Ziffernmenge notizen) {
  notizen &= alleZiffern;
  belegt_ += (notizen != 0) - (notizen_[i] != 0);
  notizen_[i] = notizen;
}

void Notizblock::raeumeNachbarnAuf(std::size_t i, int d) {
  const Ziffernmenge bit = bildeMenge(d);
  for (const std::uint8_t n : nachbarn[i]) {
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

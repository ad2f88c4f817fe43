// The contrast ratio of two colours as the guidelines for readable text compute it, from
// 1 (the same lightness) to 21 (black on white). Text needs at least 4.5 : 1.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "widgets/Controls.h"

namespace kf {

inline constexpr double lesbarerKontrast = 4.5;

inline double berechneKontrast(TColor a, TColor b) {
  const auto kanal = [](TColor farbe, unsigned verschiebung) {
    const double v = static_cast<double>((farbe >> verschiebung) & 0xFFU) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const auto helligkeit = [&](TColor farbe) {
    return 0.2126 * kanal(farbe, 16) + 0.7152 * kanal(farbe, 8) + 0.0722 * kanal(farbe, 0);
  };
  const double x = helligkeit(a);
  const double y = helligkeit(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The first of `toene` (strongest first) on which text in `schrift` keeps a readable
// contrast; the last one when none does.
inline TColor waehleLesbarenTon(std::initializer_list<TColor> toene, TColor schrift) {
  for (const TColor ton : toene) {
    if (berechneKontrast(ton, schrift) >= lesbarerKontrast) return ton;
  }
  return *(toene.end() - 1);
}

}  // namespace kf

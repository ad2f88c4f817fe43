// The published puzzle sets as the benchmarks read them: a set that is missing stops the
// benchmark with an error instead of timing an empty loop.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "hilfen/Brettzeile.h"

namespace kf::messung {

// The first `hoechstens` puzzles of a set in data/, as board lines.
inline std::vector<test::Zeile81> lesePuzzles(const std::string& datei, std::size_t hoechstens) {
  auto liste = test::liesPuzzles(datei, hoechstens);
  if (liste.empty()) throw std::runtime_error("missing puzzle set " + datei);
  return liste;
}

// The same puzzles as boards of digits.
inline std::vector<Ziffernbrett> leseBretter(const std::string& datei, std::size_t hoechstens) {
  auto bretter = test::liesBretter(datei, hoechstens);
  if (bretter.empty()) throw std::runtime_error("missing puzzle set " + datei);
  return bretter;
}

}  // namespace kf::messung

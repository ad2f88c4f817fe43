// Where the digit of a cell came from: typed or pasted or left standing by a generation
// (given), placed by a logic pass, or placed by a random step. The board keeps one per
// cell beside the digit, and the snapshot keeps them with the texts.
#pragma once

#include <cstdint>

namespace kf {

enum class Herkunft : std::uint8_t { Leer, Gegeben, Logik, Zufall };

}  // namespace kf

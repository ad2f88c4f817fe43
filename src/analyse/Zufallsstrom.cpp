// The random stream of the unique-puzzle generator.
#include "analyse/Zufallsstrom.h"

namespace kf {

std::uint64_t Zufallsstrom::zieheBits() {
  zustand_ += schritt;
  std::uint64_t z = zustand_;
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31U);
}

std::uint32_t Zufallsstrom::zieheUnter(std::uint32_t grenze) {
  if (grenze == 0) return 0;
  // Multiply the upper 32 bits by the bound and keep the high half; draw again in the
  // few cases that would favour the low numbers.
  const std::uint32_t schwelle = static_cast<std::uint32_t>(-grenze) % grenze;
  for (;;) {
    const auto bits = static_cast<std::uint32_t>(zieheBits() >> 32U);
    const std::uint64_t produkt = static_cast<std::uint64_t>(bits) * grenze;
    if (static_cast<std::uint32_t>(produkt) >= schwelle) {
      return static_cast<std::uint32_t>(produkt >> 32U);
    }
  }
}

}  // namespace kf

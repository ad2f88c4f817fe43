// A set of cells of the board, one bit per cell index (see brett/Brettgeometrie.h: index
// c * 9 + r). The rater's techniques are written on these sets; the board's units and
// the cells each cell sees come as such sets from Brettgeometrie.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace kf {

class Zellmenge {
 public:
  constexpr Zellmenge() = default;

  static constexpr Zellmenge ausZelle(std::size_t zelle) {
    Zellmenge m;
    m.fuegeHinzu(zelle);
    return m;
  }

  constexpr void fuegeHinzu(std::size_t zelle) {
    if (zelle < 64) {
      unten_ |= std::uint64_t{1} << zelle;
    } else {
      oben_ |= std::uint64_t{1} << (zelle - 64);
    }
  }
  constexpr void entferne(std::size_t zelle) {
    if (zelle < 64) {
      unten_ &= ~(std::uint64_t{1} << zelle);
    } else {
      oben_ &= ~(std::uint64_t{1} << (zelle - 64));
    }
  }
  [[nodiscard]] constexpr bool enthaeltZelle(std::size_t zelle) const {
    return zelle < 64 ? ((unten_ >> zelle) & 1U) != 0 : ((oben_ >> (zelle - 64)) & 1U) != 0;
  }
  [[nodiscard]] constexpr bool istLeer() const { return (unten_ | oben_) == 0; }

  [[nodiscard]] constexpr Zellmenge schneide(Zellmenge andere) const {
    return {unten_ & andere.unten_, oben_ & andere.oben_};
  }
  [[nodiscard]] constexpr Zellmenge vereinige(Zellmenge andere) const {
    return {unten_ | andere.unten_, oben_ | andere.oben_};
  }
  [[nodiscard]] constexpr Zellmenge ohne(Zellmenge andere) const {
    return {unten_ & ~andere.unten_, oben_ & ~andere.oben_};
  }
  [[nodiscard]] constexpr bool istTeilVon(Zellmenge andere) const { return ohne(andere).istLeer(); }
  [[nodiscard]] constexpr bool schneidet(Zellmenge andere) const {
    return !schneide(andere).istLeer();
  }

  // The lowest cell index of a non-empty set.
  [[nodiscard]] constexpr std::size_t findeErste() const {
    return unten_ != 0 ? static_cast<std::size_t>(std::countr_zero(unten_))
                       : 64 + static_cast<std::size_t>(std::countr_zero(oben_));
  }
  [[nodiscard]] constexpr Zellmenge ohneErste() const {
    return unten_ != 0 ? Zellmenge{unten_ & (unten_ - 1U), oben_}
                       : Zellmenge{0, oben_ & (oben_ - 1U)};
  }
  // Whether the set holds exactly one cell, or exactly two.
  [[nodiscard]] constexpr bool istEinzeln() const { return !istLeer() && ohneErste().istLeer(); }
  [[nodiscard]] constexpr bool istPaar() const { return !istLeer() && ohneErste().istEinzeln(); }

  // Calls f(zelle) for every cell of the set, lowest index first.
  template <typename F>
  constexpr void fuerJedeZelle(F&& f) const {
    for (Zellmenge rest = *this; !rest.istLeer(); rest = rest.ohneErste()) f(rest.findeErste());
  }

  constexpr bool operator==(const Zellmenge&) const = default;

 private:
  constexpr Zellmenge(std::uint64_t unten, std::uint64_t oben) : unten_(unten), oben_(oben) {}
  std::uint64_t unten_ = 0;  // cells 0 to 63
  std::uint64_t oben_ = 0;   // cells 64 to 80
};

}  // namespace kf

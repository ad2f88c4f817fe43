// A small random generator with a fixed start: the same calls give the same numbers on
// every machine and at every program start. Independent of the random generator that
// "neues Sudoku" and the solve runs draw from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace kf {

// The inverse of an odd number modulo 2^64: Newton's step doubles the correct low bits,
// and an odd number is its own inverse modulo 8.
constexpr std::uint64_t bildeInversesModulo2hoch64(std::uint64_t a) {
  std::uint64_t x = a;
  for (int i = 0; i < 5; ++i) x *= 2 - a * x;
  return x;
}

class Zufallsstrom {
 public:
  // The state every new stream starts from.
  static constexpr std::uint64_t startzustand = 0x4B6E6F62656C6669ULL;

  explicit Zufallsstrom(std::uint64_t zustand = startzustand) : zustand_(zustand) {}

  // The stream from the fixed start after `position` draws of zieheBits: every draw adds
  // the same step to the state, so any place of the stream is reached in one step.
  [[nodiscard]] static Zufallsstrom abPosition(std::uint64_t position) {
    return Zufallsstrom(startzustand + position * schritt);
  }
  // How many draws of zieheBits lie between the fixed start and the stream's state
  // (modulo 2^64); the inverse of abPosition.
  [[nodiscard]] std::uint64_t liesPosition() const {
    return (zustand_ - startzustand) * inversDesSchritts;
  }

  // The next 64 random bits (SplitMix64).
  std::uint64_t zieheBits();

  // A number from 0 to grenze - 1, each equally likely; 0 when grenze is 0. Computed with
  // integers only, so it does not depend on the standard library's distributions.
  std::uint32_t zieheUnter(std::uint32_t grenze);

  // Puts `folge` in a random order (Fisher-Yates from the back): for each place from the
  // last down to the second, one draw of zieheUnter(place + 1) picks the element it swaps
  // with. Every shuffle of the program goes through here, so the same stream gives the
  // same puzzles.
  template <typename T>
  void mische(std::span<T> folge) {
    for (std::size_t i = folge.size(); i > 1; --i) {
      std::swap(folge[i - 1], folge[zieheUnter(static_cast<std::uint32_t>(i))]);
    }
  }

 private:
  // SplitMix64's step, odd, so that it has an inverse modulo 2^64.
  static constexpr std::uint64_t schritt = 0x9E3779B97F4A7C15ULL;
  static constexpr std::uint64_t inversDesSchritts = bildeInversesModulo2hoch64(schritt);
  static_assert(schritt * inversDesSchritts == 1);

  std::uint64_t zustand_;
};

}  // namespace kf

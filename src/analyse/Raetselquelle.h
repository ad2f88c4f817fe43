// The puzzles of "eindeutiges Sudoku", each with its number. The number is where the
// generator's random stream stood when the puzzle began, times 100, plus the puzzle's
// "Felder" (at most 81): number and level give the puzzle again, whatever "Felder" says
// then. At a level the puzzle of a number is the first of that level which the generator
// makes from the number's place of the stream on.
//
// The stream goes on from its fixed start, puzzle after puzzle, so that the same requests
// after a start give the same puzzles (the scenario runner, the tests), until the program
// asks for a different stream every start: then each puzzle starts at a place of the
// stream drawn at random from a seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "analyse/EindeutigesSudoku.h"
#include "analyse/Technik.h"
#include "analyse/Zufallsstrom.h"

namespace kf {

class Raetselquelle {
 public:
  struct Nummerierung {
    EindeutigesSudoku::Raetsel raetsel;
    std::uint64_t nummer = 0;
  };

  // The places that the random start draws lie below this bound, so that a number has at
  // most nine digits.
  static constexpr std::uint64_t zufallsplaetze = 10'000'000;
  // The largest number the dialog takes: 18 digits.
  static constexpr std::uint64_t groessteNummer = 999'999'999'999'999'999ULL;

  [[nodiscard]] static std::uint64_t bildeNummer(std::uint64_t strompos, int felder);
  [[nodiscard]] static std::uint64_t liesStrompos(std::uint64_t nummer) { return nummer / 100; }
  [[nodiscard]] static int liesFelder(std::uint64_t nummer) {
    return static_cast<int>(std::min<std::uint64_t>(nummer % 100, 81));
  }
  // A number as typed: digits only, blanks around them allowed, at most groessteNummer.
  [[nodiscard]] static std::optional<std::uint64_t> liesNummer(std::string_view text);

  // From now on every puzzle starts at a place of the stream drawn from a stream that
  // starts at `saat`.
  void beginneZufaellig(std::uint64_t saat) { plaetze_.emplace(saat); }
  [[nodiscard]] bool istZufaellig() const { return plaetze_.has_value(); }

  // The next puzzle with `felder`, of `stufe` where one is given; none when no puzzle
  // within `grenze` attempts has that level.
  std::optional<Nummerierung> erzeuge(int felder, std::optional<Stufe> stufe, int grenze);
  // The puzzle of `nummer` at `stufe` (any level: none); none when no puzzle within
  // `grenze` attempts has the level. Draws nothing from this source's stream.
  [[nodiscard]] static std::optional<Nummerierung> erzeugeNummer(std::uint64_t nummer,
                                                                 std::optional<Stufe> stufe,
                                                                 int grenze);

 private:
  EindeutigesSudoku erzeuger_;
  std::optional<Zufallsstrom> plaetze_;
};

}  // namespace kf

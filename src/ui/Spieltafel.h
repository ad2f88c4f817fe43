// What the play view shows beside the board, without any control: the level and the
// number of the puzzle, and for each digit how many are still to place. The counts follow
// the board cell by cell (vermerke), so that a solve that writes thousands of cells pays
// one step per write.
#pragma once

#include "texte/Uebersetzer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "analyse/Technik.h"
#include "brett/Brettmodell.h"

namespace kf {

class Spieltafel {
 public:
  // Counts every cell of `brett` anew.
  void zaehle(const Brettmodell& brett);
  // Cell `zelle` now holds `inhalt` (1 to 9 a digit, anything else no digit). Returns the
  // digit whose count went down and the one whose count went up, 0 for none.
  std::array<int, 2> vermerke(std::size_t zelle, int inhalt);
  // How many of `ziffer` (1 to 9) are still to place: 9 less those on the board; below 0
  // where the digit stands more than nine times.
  [[nodiscard]] int liesRest(int ziffer) const;
  // "1: noch 4", "1: fertig", "1: 2 zu viel".
  [[nodiscard]] std::string bildeResttext(int ziffer, const Uebersetzer& u) const;
  // The level and the number of the puzzle being played, as far as they are known:
  // "mittel · Rätsel Nr. 20", "Rätsel Nr. 20", "leicht"; "Eigenes Rätsel" for a held
  // puzzle of neither, "Freies Brett" without a held puzzle.
  [[nodiscard]] static std::string bildeStufentext(std::optional<Stufe> stufe,
                                                   std::optional<std::uint64_t> nummer,
                                                   bool gehalten, const Uebersetzer& u);

 private:
  static int alsZiffer(int inhalt) { return inhalt >= 1 && inhalt <= 9 ? inhalt : 0; }
  std::array<std::uint8_t, 81> ziffern_{};
  // anzahl_[d]: the cells holding digit d; anzahl_[0] unused.
  std::array<int, 10> anzahl_{};
};

}  // namespace kf

// The logic pass: one walk over the blocks that places at most one digit.
#include <bit>

#include "ui/Unit1.h"

namespace kf {

namespace {

// For nine digit sets: the digits that stand in exactly one of them, and in any of them.
struct Zaehlung {
  Ziffernmenge irgendwo = 0;
  Ziffernmenge mehrfach = 0;
  void add(Ziffernmenge m) {
    mehrfach |= static_cast<Ziffernmenge>(irgendwo & m);
    irgendwo |= m;
  }
  [[nodiscard]] Ziffernmenge einmal() const {
    return static_cast<Ziffernmenge>(irgendwo & ~mehrfach);
  }
};

Ziffernmenge niedrigste(Ziffernmenge m) { return static_cast<Ziffernmenge>(m & (~m + 1U)); }

}  // namespace

// The pass walks the blocks down the left block column first, then the middle and the
// right one; inside a block column by column, row by row within a column. For each
// empty cell and each digit missing from its block, in ascending order, the first rule
// that applies wins:
//   block rule    - the cell is the only one in the block that still has the candidate;
//   contradiction - no cell of the block has the candidate any more;
//   column rule   - one row of the column has the candidate, and the digit stands
//                   neither in the cell's row nor in its column on the board;
//   row rule      - likewise along the row.
// After all digits of a cell: if exactly one digit is missing from the cell's block, row
// and column on the board, it goes there (single fit).
// Each rule is evaluated for all digits at once on digit sets; the lowest digit that a
// rule hits is the one the walk would meet first.
Durchgangsergebnis TForm1::Durchgang() {
  std::array<Ziffernmenge, 9> zeileBrett{};
  std::array<Ziffernmenge, 9> spalteBrett{};
  std::array<Ziffernmenge, 9> blockBrett{};
  std::array<Zaehlung, 9> zeileKand{};
  std::array<Zaehlung, 9> spalteKand{};
  std::array<Zaehlung, 9> blockKand{};
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const auto i = static_cast<std::size_t>(c * 9 + r);
      const auto b = static_cast<std::size_t>(c / 3 * 3 + r / 3);
      const int code = Inhalt[i];
      if (code >= 1 && code <= 9) {
        const auto bit = static_cast<Ziffernmenge>(1U << code);
        zeileBrett[static_cast<std::size_t>(r)] |= bit;
        spalteBrett[static_cast<std::size_t>(c)] |= bit;
        blockBrett[b] |= bit;
      }
      const Ziffernmenge k = Kandidaten[i];
      zeileKand[static_cast<std::size_t>(r)].add(k);
      spalteKand[static_cast<std::size_t>(c)].add(k);
      blockKand[b].add(k);
    }
  }

  for (int bi = 0; bi < 3; ++bi) {
    for (int bj = 0; bj < 3; ++bj) {
      const auto b = static_cast<std::size_t>(bi * 3 + bj);
      // Blockziffern: the digits the block holds on the board.
      const Ziffernmenge Blockziffern = blockBrett[b];
      const auto fehlend = static_cast<Ziffernmenge>(alleZiffern & ~Blockziffern);
      const auto blockEinmal = static_cast<Ziffernmenge>(fehlend & blockKand[b].einmal());
      const auto blockKein = static_cast<Ziffernmenge>(fehlend & ~blockKand[b].irgendwo);
      for (int c = bi * 3; c < bi * 3 + 3; ++c) {
        for (int r = bj * 3; r < bj * 3 + 3; ++r) {
          const auto i = static_cast<std::size_t>(c * 9 + r);
          if (Inhalt[i] != 0) continue;
          const auto frei = static_cast<Ziffernmenge>(
              fehlend & ~(zeileBrett[static_cast<std::size_t>(r)] |
                          spalteBrett[static_cast<std::size_t>(c)]));
          const auto blockRegel = static_cast<Ziffernmenge>(blockEinmal & Kandidaten[i]);
          const auto linienRegel = static_cast<Ziffernmenge>(
              frei & (spalteKand[static_cast<std::size_t>(c)].einmal() |
                      zeileKand[static_cast<std::size_t>(r)].einmal()));
          const auto treffer = static_cast<Ziffernmenge>(blockRegel | blockKein | linienRegel);
          if (treffer != 0) {
            const Ziffernmenge d = niedrigste(treffer);
            if ((blockRegel & d) == 0 && (blockKein & d) != 0) {
              return Durchgangsergebnis::Widerspruch;
            }
            Zahl_setzen(c, r, std::countr_zero(d));
            return Durchgangsergebnis::gesetzt;
          }
          if (frei != 0 && (frei & (frei - 1U)) == 0) {  // exactly one fits
            Zahl_setzen(c, r, std::countr_zero(frei));
            return Durchgangsergebnis::gesetzt;
          }
        }
      }
    }
  }
  return Durchgangsergebnis::nichts;
}

}  // namespace kf

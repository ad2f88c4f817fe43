// The logic pass: one walk over the blocks that places at most one digit.
#include <bit>

#include "ui/Unit1.h"

namespace kf {

namespace {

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
  for (int bi = 0; bi < 3; ++bi) {
    for (int bj = 0; bj < 3; ++bj) {
      const auto b = static_cast<std::size_t>(18 + bi * 3 + bj);
      // Blockziffern: the digits the block holds on the board.
      const Ziffernmenge Blockziffern = BrettMenge[b];
      const auto fehlend = static_cast<Ziffernmenge>(alleZiffern & ~Blockziffern);
      const auto blockEinmal = static_cast<Ziffernmenge>(fehlend & KandEinmal[b]);
      const auto blockKein = static_cast<Ziffernmenge>(fehlend & ~KandIrgendwo[b]);
      for (int c = bi * 3; c < bi * 3 + 3; ++c) {
        const auto spalte = static_cast<std::size_t>(9 + c);
        for (int r = bj * 3; r < bj * 3 + 3; ++r) {
          const auto i = static_cast<std::size_t>(c * 9 + r);
          if (Inhalt[i] != 0) continue;
          const auto zeile = static_cast<std::size_t>(r);
          const auto frei =
              static_cast<Ziffernmenge>(fehlend & ~(BrettMenge[zeile] | BrettMenge[spalte]));
          const auto blockRegel = static_cast<Ziffernmenge>(blockEinmal & Kandidaten[i]);
          const auto linienRegel =
              static_cast<Ziffernmenge>(frei & (KandEinmal[spalte] | KandEinmal[zeile]));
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

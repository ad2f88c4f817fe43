// The logic pass: one walk over the blocks that places at most one digit.
#include "rechenwerk/Rechenwerk.h"

namespace kf {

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
Durchgangsergebnis Rechenwerk::Durchgang() {
  for (int bi = 0; bi < 3; ++bi) {
    for (int bj = 0; bj < 3; ++bj) {
      const std::size_t b = berechneBlockeinheit(bi * 3, bj * 3);
      // Blockziffern: the digits the block holds on the board.
      const Ziffernmenge Blockziffern = brett_.liesZaehlung().ziffernIn(b);
      const Ziffernmenge fehlend = entferne(alleZiffern, Blockziffern);
      const Ziffernmenge blockEinmal = schneide(fehlend, kandEinmal_[b]);
      const Ziffernmenge blockKein = entferne(fehlend, kandIrgendwo_[b]);
      for (int c = bi * 3; c < bi * 3 + 3; ++c) {
        const std::size_t spalte = berechneSpalteneinheit(c);
        for (int r = bj * 3; r < bj * 3 + 3; ++r) {
          const std::size_t i = berechneZellindex(c, r);
          if (brett_.liesInhalt(i) != 0) continue;
          const std::size_t zeile = berechneZeileneinheit(r);
          const Ziffernmenge frei =
              entferne(fehlend, vereinige(brett_.liesZaehlung().ziffernIn(zeile),
                                          brett_.liesZaehlung().ziffernIn(spalte)));
          const Ziffernmenge blockRegel = schneide(blockEinmal, Kandidaten[i]);
          const Ziffernmenge linienRegel =
              schneide(frei, vereinige(kandEinmal_[spalte], kandEinmal_[zeile]));
          const Ziffernmenge treffer = vereinige(vereinige(blockRegel, blockKein), linienRegel);
          if (treffer != 0) {
            const Ziffernmenge d = isoliereNiedrigste(treffer);
            if ((blockRegel & d) == 0 && (blockKein & d) != 0) {
              return Durchgangsergebnis::Widerspruch;
            }
            Zahl_setzen(c, r, findeNiedrigste(d));
            merkeSolverziffer(c, r, Herkunft::Logik);
            return Durchgangsergebnis::Gesetzt;
          }
          if (istGenauEine(frei)) {
            Zahl_setzen(c, r, findeNiedrigste(frei));
            merkeSolverziffer(c, r, Herkunft::Logik);
            return Durchgangsergebnis::Gesetzt;
          }
        }
      }
    }
  }
  return Durchgangsergebnis::Nichts;
}

}  // namespace kf

// Playing a puzzle: "Rätsel festhalten" fixes the board's digits as the puzzle and marks
// what the player types from then on; "Notizen" lets digit keys note candidates; every
// action that changes the board becomes one step of the session's history, which
// "Rückgängig" and "Wiederholen" walk back and forth. The window shows what the session
// did.
#include "ui/Brettbefehle.h"
#include "ui/Unit1.h"

namespace kf {

void TForm1::zelleGeschrieben(std::size_t zelle, bool /*inhaltGeaendert*/) {
  // StringGrid1 reads the text from the board itself; it only learns to repaint the cell.
  StringGrid1.vermerkeGeschrieben(liesSpalte(zelle), liesZeile(zelle));
}

void TForm1::festhaltenGeschaltet(bool an) { punkt(Brettbefehl::Festhalten).Checked = an; }

void TForm1::schalteNotiz(int ziffer) {
  sitzung_.schalteNotiz(gewaehlte_Spalte, gewaehlte_Zeile, ziffer);
}

// The session tells the automatic save of a step it went; the window shows the state of
// play that step brought back.
void TForm1::macheRueckgaengig() {
  (void)sitzung_.macheRueckgaengig();
  aktualisiereSpielanzeige();
}

void TForm1::wiederhole() {
  (void)sitzung_.wiederhole();
  aktualisiereSpielanzeige();
}

void TForm1::schalteFesthalten() {
  sitzung_.schalteFesthalten(punkt(Brettbefehl::Festhalten).Checked);
  aktualisiereSpielanzeige();
  // Whether the puzzle is held belongs to the game the automatic save keeps.
  vermerkeSpielaenderung();
}

void TForm1::waehleEindeutigesSudoku() {
  if (!darfSpielVerwerfen()) return;
  if (sitzung_.erzeugeEindeutigesSudoku(liesZahl(Edit3, standardFelder))) zeigeTitel({});
  aktualisiereSpielanzeige();
}

}  // namespace kf

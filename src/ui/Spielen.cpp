// Playing a puzzle: "Rätsel festhalten" fixes the board's digits as the puzzle and marks
// what the player types from then on; "Notizen" lets digit keys note candidates; every
// action that changes the board becomes one step of its history, which "Rückgängig" and
// "Wiederholen" walk back and forth.
#include "ui/Brettbefehle.h"
#include "ui/Unit1.h"

namespace kf {

bool TForm1::istFesteZiffer(int c, int r) const { return brett().istFest(berechneZellindex(c, r)); }

Ziffernbrett TForm1::liesZiffernVon(bool spieler) const {
  Ziffernbrett brett = liesZiffernbrett();
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if ((liesHerkunft(c, r) == Herkunft::Spieler) != spieler) {
        brett[berechneZeilenindex(c, r)] = 0;
      }
    }
  }
  return brett;
}

std::optional<FalscheZiffer> TForm1::findeFalscheSpielerziffer() const {
  if (!brett().istFestgehalten()) return std::nullopt;
  return kf::findeFalscheSpielerziffer(liesZiffernVon(false), liesZiffernVon(true));
}

bool TForm1::istGeloest() const {
  return zaehleGefuellteZellen() == 81 && kf::istGeloest(liesZiffernbrett());
}

void TForm1::zelleGeschrieben(std::size_t zelle, bool inhaltGeaendert) {
  // StringGrid1 reads the text from the board itself; it only learns to repaint the cell.
  StringGrid1.vermerkeGeschrieben(liesSpalte(zelle), liesZeile(zelle));
  // The marks of a hint or a chosen step go with the next change of the board.
  if (inhaltGeaendert) loescheMarkierung();
}

void TForm1::halteRaetselFest(bool an) {
  punkt(Brettbefehl::Festhalten).Checked = an;
  brett().halteFest(an);
}

// ---- the history ----

Brettstand TForm1::bildeBrettstand() const {
  Brettstand stand;
  halteFest(stand);
  return stand;
}

// Copies the board into `stand` in place: the texts go into the strings `stand` already
// has, so that a solve's two snapshots cost no more than the copying of 81 short texts.
void TForm1::halteFest(Brettstand& stand) const {
  for (std::size_t i = 0; i < 81; ++i) {
    const int c = static_cast<int>(i / 9);
    const int r = static_cast<int>(i % 9);
    Zellstand& zelle = stand[i];
    zelle.text = liesZelle(c, r);
    zelle.herkunft = liesHerkunft(c, r);
    zelle.notizen = brett().liesNotizen(i);
  }
  stand.festgehalten = brett().istFestgehalten();
}

void TForm1::stelleHer(const Brettstand& stand) {
  for (std::size_t i = 0; i < 81; ++i) {
    const int c = static_cast<int>(i / 9);
    const int r = static_cast<int>(i % 9);
    // A digit written back leaves the notes alone: they come back as they were.
    if (liesZelle(c, r) != stand[i].text) brett().schreibe(i, stand[i].text, false);
    rechenwerk_.setzeHerkunft(c, r, stand[i].herkunft);
    brett().setzeNotizen(i, stand[i].notizen);
  }
  halteRaetselFest(stand.festgehalten);
}

void TForm1::beginneSchritt() {
  if (!schrittBeginn_) schrittBeginn_.emplace();
  halteFest(*schrittBeginn_);
}

void TForm1::schliesseSchritt() {
  if (!schrittBeginn_) return;
  halteFest(schrittEnde_);
  verlauf_.zeichneAuf(*schrittBeginn_, schrittEnde_);
  schrittBeginn_.reset();
  vermerkeSpielaenderung();
}

void TForm1::fuehreAlsSchrittAus(const std::function<void()>& aktion) {
  Brettstand vorher = bildeBrettstand();
  aktion();
  Brettstand nachher = bildeBrettstand();
  if (vorher != nachher) {
    // A solve that ran up to now is one step, this action the next.
    if (schrittBeginn_) verlauf_.zeichneAuf(*schrittBeginn_, vorher);
    verlauf_.zeichneAuf(vorher, nachher);
    schrittBeginn_.reset();
    if (laeuftNoch()) schrittBeginn_ = std::move(nachher);
    vermerkeSpielaenderung();
  } else if (!laeuftNoch()) {
    schliesseSchritt();
  }
  aktualisiereSpielanzeige();
}

void TForm1::startetLaufAlsSchritt(const std::function<void()>& aktion) {
  schliesseSchritt();
  beginneSchritt();
  aktion();
  if (!laeuftNoch()) schliesseSchritt();
}

void TForm1::tickeImSchritt() {
  if (!schrittBeginn_) beginneSchritt();
  Timer1Timer();
  if (!laeuftNoch()) schliesseSchritt();
}

void TForm1::stoppeImSchritt() {
  Button4Click();
  // Within a solve with "extrem schnell" the solve itself closes its step when it ends.
  if (!langerLauf_) schliesseSchritt();
}

void TForm1::schalteNotiz(int ziffer) {
  const int c = gewaehlte_Spalte;
  const int r = gewaehlte_Zeile;
  if (liesInhalt(c, r) != 0) return;
  brett().schalteNotiz(berechneZellindex(c, r), ziffer);
}

void TForm1::macheRueckgaengig() {
  Button4Click();
  schliesseSchritt();
  Brettstand stand = bildeBrettstand();
  if (verlauf_.geheZurueck(stand)) {
    stelleHer(stand);
    vermerkeSpielaenderung();
  }
  aktualisiereSpielanzeige();
}

void TForm1::wiederhole() {
  Button4Click();
  schliesseSchritt();
  Brettstand stand = bildeBrettstand();
  if (verlauf_.geheVor(stand)) {
    stelleHer(stand);
    vermerkeSpielaenderung();
  }
  aktualisiereSpielanzeige();
}

}  // namespace kf

namespace kf {

void TForm1::schalteFesthalten() {
  halteRaetselFest(punkt(Brettbefehl::Festhalten).Checked);
  beginneSpielzeitNeu();
  // Whether the puzzle is held belongs to the game the automatic save keeps.
  vermerkeSpielaenderung();
}

void TForm1::waehleEindeutigesSudoku() {
  if (!darfSpielVerwerfen()) return;
  fuehreAlsSchrittAus([this] {
    erzeugeEindeutigesSudoku();
    halteRaetselFest(true);
  });
  aktualisiereSpielanzeige();
}

}  // namespace kf

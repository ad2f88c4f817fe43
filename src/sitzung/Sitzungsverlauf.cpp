// The board's history: every command that changes the board becomes one step of it, a
// solve one step from its start to its end or "Stopp"; "Rückgängig" and "Wiederholen"
// walk it back and forth.
#include "sitzung/Sitzung.h"

namespace kf {

Brettstand Sitzung::bildeBrettstand() const {
  Brettstand stand;
  halteFest(stand);
  return stand;
}

// Copies the board into `stand` in place: the texts go into the strings `stand` already
// has, so that a solve's two snapshots cost no more than the copying of 81 short texts.
void Sitzung::halteFest(Brettstand& stand) const {
  const Brettmodell& b = brett();
  for (std::size_t i = 0; i < 81; ++i) {
    Zellstand& zelle = stand[i];
    zelle.text = b.liesText(i);
    zelle.herkunft = b.liesHerkunft(i);
    zelle.notizen = b.liesNotizen(i);
  }
  stand.festgehalten = b.istFestgehalten();
}

void Sitzung::stelleHer(const Brettstand& stand) {
  Brettmodell& b = brett();
  for (std::size_t i = 0; i < 81; ++i) {
    // A digit written back leaves the notes alone: they come back as they were.
    if (b.liesText(i) != stand[i].text) b.schreibe(i, stand[i].text, false);
    b.setzeHerkunft(i, stand[i].herkunft);
    b.setzeNotizen(i, stand[i].notizen);
  }
  halteRaetselFest(stand.festgehalten);
}

void Sitzung::beginneSchritt() {
  if (!schrittBeginn_) schrittBeginn_.emplace();
  halteFest(*schrittBeginn_);
}

void Sitzung::schliesseSchritt() {
  if (!schrittBeginn_) return;
  halteFest(schrittEnde_);
  verlauf_.zeichneAuf(*schrittBeginn_, schrittEnde_);
  schrittBeginn_.reset();
  meldeAenderung();
}

void Sitzung::fuehreAlsSchrittAus(const std::function<void()>& aktion) {
  Brettstand vorher = bildeBrettstand();
  aktion();
  Brettstand nachher = bildeBrettstand();
  if (vorher != nachher) {
    // A solve that ran up to now is one step, this action the next.
    if (schrittBeginn_) verlauf_.zeichneAuf(*schrittBeginn_, vorher);
    verlauf_.zeichneAuf(vorher, nachher);
    schrittBeginn_.reset();
    if (fenster_.laeuftNoch()) schrittBeginn_ = std::move(nachher);
    meldeAenderung();
  } else if (!fenster_.laeuftNoch()) {
    schliesseSchritt();
  }
}

void Sitzung::beginneLaufschritt(const std::function<void()>& start) {
  schliesseSchritt();
  beginneSchritt();
  start();
  if (!fenster_.laeuftNoch()) schliesseSchritt();
}

void Sitzung::setzeLaufschrittFort(const std::function<void()>& weiter) {
  if (!schrittBeginn_) beginneSchritt();
  weiter();
  if (!fenster_.laeuftNoch()) schliesseSchritt();
}

// Within a solve with "extrem schnell" the solve itself closes its step when it ends: the
// window still counts it as running.
void Sitzung::stoppeLaufschritt() {
  stoppe();
  if (!fenster_.laeuftNoch()) schliesseSchritt();
}

void Sitzung::stoppeUndSchliesseSchritt() {
  stoppe();
  schliesseSchritt();
}

bool Sitzung::macheRueckgaengig() { return geheImVerlauf(&Verlauf::geheZurueck); }

bool Sitzung::wiederhole() { return geheImVerlauf(&Verlauf::geheVor); }

bool Sitzung::geheImVerlauf(bool (Verlauf::*richtung)(Brettstand&)) {
  stoppeUndSchliesseSchritt();
  if (pause_) return false;
  Brettstand stand = bildeBrettstand();
  if (!(verlauf_.*richtung)(stand)) return false;
  stelleHer(stand);
  meldeAenderung();
  return true;
}

void Sitzung::uebernehmeSpiel(const Brettstand& stand, Verlauf verlauf,
                              std::optional<Stufe> stufe) {
  stoppe();
  schrittBeginn_.reset();
  leere();
  stelleHer(stand);
  loescheMarkierung();
  verlauf_ = std::move(verlauf);
  raetselstufe_ = stufe;
  beginneSpiel();
}

}  // namespace kf

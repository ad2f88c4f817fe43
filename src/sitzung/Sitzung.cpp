// The session's commands on the board and the run: "Stopp", "Neu", a puzzle in from the
// clipboard and out to it, the puzzles it makes with their numbers, and the held puzzle
// the player types into.
#include "sitzung/Sitzung.h"

#include <chrono>

#include "analyse/Loesungszaehler.h"
#include "analyse/Zwischenablagetext.h"
#include "brett/Brettgeometrie.h"
#include "brett/Zelltext.h"
#include "brett/Zitat.h"

namespace kf {

Sitzung::Sitzung(Fensterschnittstelle& fenster) : fenster_(fenster), rechenwerk_(fenster) {}

// ---- the board as a whole ----

Ziffernbrett Sitzung::liesZiffernbrett() const { return rechenwerk_.bildeZiffernbrett(); }

void Sitzung::schreibeZiffernbrett(const Ziffernbrett& ziffern) {
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int ziffer = ziffern[berechneIndexZeilenweise(c, r)];
      rechenwerk_.setzeZelle(c, r, bildeZelltext(static_cast<char>('0' + ziffer)));
    }
  }
}

Ziffernbrett Sitzung::liesGegebeneZiffern() const {
  Ziffernbrett ziffern{};
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int ziffer = rechenwerk_.liesInhalt(c, r);
      if (ziffer < 1 || ziffer > 9 || rechenwerk_.liesHerkunft(c, r) != Herkunft::Gegeben) continue;
      ziffern[berechneIndexZeilenweise(c, r)] = ziffer;
    }
  }
  return ziffern;
}

Ziffernbrett Sitzung::liesZiffernVon(bool spieler) const {
  Ziffernbrett ziffern = liesZiffernbrett();
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if ((rechenwerk_.liesHerkunft(c, r) == Herkunft::Spieler) != spieler) {
        ziffern[berechneIndexZeilenweise(c, r)] = 0;
      }
    }
  }
  return ziffern;
}

bool Sitzung::istGeloest() const {
  return rechenwerk_.zaehleGefuellteZellen() == 81 && kf::istGeloest(liesZiffernbrett());
}

// ---- commands on the run and the board ----

void Sitzung::stoppe() {
  fenster_.schalteTaktgeber(false);
  rechenwerk_.stoppAngefordert = true;
  // A stopped generation is over: a later solve that fills the board ends as a solve and
  // keeps the user's givens, instead of being cut down as if it were the generation.
  rechenwerk_.Generiermodus = 0;
}

void Sitzung::berechne() {
  if (brett().istFestgehalten()) rechnerGeholfen_ = true;
  beginneLaufschritt([this] { rechenwerk_.starteBerechnung(); });
}

void Sitzung::erzeugeNeuesSudoku() {
  if (brett().istFestgehalten()) rechnerGeholfen_ = true;
  beginneLaufschritt([this] { rechenwerk_.starteNeuesSudoku(); });
}

void Sitzung::takt() {
  setzeLaufschrittFort([this] {
    if (fenster_.liesKaestchen(Kontrollkaestchen::EinzelneSchritte)) {
      fenster_.schalteTaktgeber(false);
      rechenwerk_.Berechnung();
    }
    const std::int32_t laeufe = fenster_.liesZahl(Zahlenfeld::Berechnungen);
    auto zuletzt = std::chrono::steady_clock::now();
    // Once the timer is off nothing in this tick can switch it on again, so the remaining
    // runs would do nothing.
    for (std::int32_t i = 0; i < laeufe && fenster_.istTaktgeberAn(); ++i) {
      rechenwerk_.Berechnung();
      // Many runs per tick may take long: the window (and "Stopp") gets in meanwhile.
      if (fenster_.gewaehreFensterzeit(zuletzt)) break;
    }
    fenster_.beendeLangenLauf();
  });
}

void Sitzung::neu() {
  fuehreAlsSchrittAus([this] {
    leere();
    halteRaetselFest(false);
  });
  vergissRaetselstufe();
}

Tastenwirkung Sitzung::drueckeTaste(int c, int r, char taste, bool alsNotiz) {
  Tastenwirkung wirkung = Tastenwirkung::Nichts;
  fuehreAlsSchrittAus([&] { wirkung = tippe(c, r, taste, alsNotiz); });
  return wirkung;
}

void Sitzung::schalteNotiz(int c, int r, int ziffer) {
  fuehreAlsSchrittAus([&] {
    if (pause_ || rechenwerk_.liesInhalt(c, r) != 0) return;
    brett().schalteNotiz(berechneZellindex(c, r), ziffer);
  });
}

void Sitzung::fuelleNotizenAus() {
  if (pause_) return;
  fuehreAlsSchrittAus([this] {
    Brettmodell& b = brett();
    // The board counts the digits of every unit as they are written.
    const auto& zaehlung = b.liesZaehlung();
    for (std::size_t zelle = 0; zelle < 81; ++zelle) {
      if (b.liesInhalt(zelle) != 0) continue;
      Ziffernmenge gesetzt = 0;
      for (const std::uint8_t einheit : Spaltengeometrie::einheitenDerZelle[zelle])
        gesetzt = vereinige(gesetzt, zaehlung.ziffernIn(einheit));
      b.setzeNotizen(zelle, entferne(alleZiffern, gesetzt));
    }
  });
}

void Sitzung::leere() {
  rechenwerk_.Sicherung_vorhanden = 0;
  rechenwerk_.leereZaehlerUndBrett();
  brett().leereNotizen();
}

void Sitzung::legeRaetselVor(const Ziffernbrett& raetsel) {
  stoppe();
  leere();
  schreibeZiffernbrett(raetsel);
}

// Otherwise the board starts afresh as after "Stopp" and "Neu", and takes the pasted
// digits as given.
bool Sitzung::fuegeEin(const std::string& text) {
  const auto gelesen = Zwischenablagetext::lese(text);
  if (!gelesen.istSudoku()) {
    fenster_.zeigeMeldung(FehlendesSudoku{gelesen.felder});
    return false;
  }
  fuehreAlsSchrittAus([&] { legeRaetselVor(gelesen.brett); });
  raetselstufe_.reset();
  // Pasted onto a held puzzle, the new one is held in its place: a game of its own.
  if (brett().istFestgehalten()) beginneSpiel();
  return true;
}

std::string Sitzung::bildeZwischenablagetext() const {
  return Zwischenablagetext::schreibe(liesZiffernbrett());
}

void Sitzung::zaehleLoesungen() {
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(liesZiffernbrett());
  fenster_.zeigeMeldung(Zaehlbefund::aus(ergebnis));
}

// ---- the puzzles it makes ----

void Sitzung::schreibeNummeriertesRaetsel(const Raetselquelle::Nummerierung& raetsel) {
  legeRaetselVor(raetsel.raetsel.aufgabe);
  raetselnummer_ = Raetselnummer{raetsel.nummer, raetsel.raetsel.aufgabe};
}

// With a level chosen, the generator makes puzzles until one has that level. The puzzle
// is held within the step, so that undo gives the board back as it was, held or not.
bool Sitzung::erzeugeEindeutigesSudoku(std::int32_t felder) {
  bool gemacht = false;
  fuehreAlsSchrittAus([&] {
    const auto raetsel = raetselquelle_.erzeuge(felder, gewaehlteStufe_, stufenversuchsgrenze);
    if (raetsel) {
      schreibeNummeriertesRaetsel(*raetsel);
      gemacht = true;
    } else {
      fenster_.zeigeMeldung(StufeNichtErreicht{*gewaehlteStufe_, felder, stufenversuchsgrenze});
    }
    halteRaetselFest(true);
  });
  if (gemacht) {
    raetselstufe_ = gewaehlteStufe_;
    beginneSpiel();
  }
  return gemacht;
}

std::optional<Raetselquelle::Nummerierung> Sitzung::findeRaetselNachNummer(
    const std::string& antwort) {
  const auto nummer = Raetselquelle::liesNummer(antwort);
  if (!nummer) {
    fenster_.zeigeMeldung(KeineRaetselnummer{zitiere(antwort)});
    return std::nullopt;
  }
  auto raetsel = Raetselquelle::erzeugeNummer(*nummer, gewaehlteStufe_, stufenversuchsgrenze);
  if (!raetsel) {
    fenster_.zeigeMeldung(NummerOhneRaetsel{*nummer, gewaehlteStufe_, stufenversuchsgrenze});
  }
  return raetsel;
}

void Sitzung::legeNummeriertesRaetselVor(const Raetselquelle::Nummerierung& raetsel) {
  fuehreAlsSchrittAus([&] {
    schreibeNummeriertesRaetsel(raetsel);
    halteRaetselFest(true);
  });
  raetselstufe_ = gewaehlteStufe_;
  beginneSpiel();
}

void Sitzung::legeDateiraetselVor(const std::string& zeile) {
  fuehreAlsSchrittAus([&] {
    Ziffernbrett raetsel{};
    for (std::size_t i = 0; i < 81 && i < zeile.size(); ++i)
      raetsel[i] = zeile[i] >= '1' && zeile[i] <= '9' ? zeile[i] - '0' : 0;
    legeRaetselVor(raetsel);
    halteRaetselFest(true);
  });
  raetselstufe_.reset();
  beginneSpiel();
}

void Sitzung::oeffneDateiraetsel(std::vector<std::string> raetsel, std::string datei) {
  dateiraetsel_ = std::move(raetsel);
  dateiraetselNummer_ = 0;
  raetseldatei_ = std::move(datei);
  if (!dateiraetsel_.empty()) legeDateiraetselVor(dateiraetsel_.front());
}

bool Sitzung::pruefeNaechstesRaetsel() {
  if (dateiraetsel_.empty()) {
    fenster_.zeigeMeldung(Festmeldung::KeineRaetseldatei);
    return false;
  }
  if (dateiraetselNummer_ + 1 >= dateiraetsel_.size()) {
    fenster_.zeigeMeldung(KeinWeiteresRaetsel{raetseldatei_, dateiraetsel_.size()});
    return false;
  }
  return true;
}

void Sitzung::legeNaechstesRaetselVor() {
  if (dateiraetselNummer_ + 1 >= dateiraetsel_.size()) return;
  ++dateiraetselNummer_;
  legeDateiraetselVor(dateiraetsel_[dateiraetselNummer_]);
}

std::string Sitzung::beschreibeDateiraetsel() const {
  if (dateiraetsel_.size() <= 1) return {};
  return "Rätsel " + std::to_string(dateiraetselNummer_ + 1) + " von " +
         std::to_string(dateiraetsel_.size());
}

std::optional<std::uint64_t> Sitzung::liesRaetselnummer() const {
  if (!raetselnummer_ || liesGegebeneZiffern() != raetselnummer_->aufgabe) return std::nullopt;
  return raetselnummer_->nummer;
}

// ---- playing a held puzzle ----

void Sitzung::schalteFesthalten(bool an) {
  halteRaetselFest(an);
  if (an) beginneSpiel();
}

bool Sitzung::istLeertaste(char taste) {
  constexpr char ruecktaste = 8;
  constexpr char entfernen = 127;
  return taste == ruecktaste || taste == entfernen || taste == ' ' || taste == '0';
}

Tastenwirkung Sitzung::tippe(int c, int r, char taste, bool alsNotiz) {
  if (pause_ || istFesteZiffer(c, r)) return Tastenwirkung::Nichts;
  const bool ziffer = taste >= '1' && taste <= '9';
  if (ziffer && alsNotiz && rechenwerk_.liesInhalt(c, r) == 0) {
    brett().schalteNotiz(berechneZellindex(c, r), taste - '0');
    return Tastenwirkung::Geschrieben;
  }
  const bool spielt = brett().istFestgehalten();
  // In a held game only the keys that mean "empty" empty a cell: Esc, a letter or a slip
  // of the hand leaves the player's digit alone.
  if (spielt && !ziffer && !istLeertaste(taste)) return Tastenwirkung::Nichts;
  const bool warGeloest = spielt && istGeloest();
  // The key's own character first, then, for any other key, the empty cell: the engine
  // sees both writes, as it sees the typing of a user.
  rechenwerk_.setzeZelle(c, r, std::string(1, taste));
  if (!ziffer) rechenwerk_.setzeZelle(c, r, "");
  if (ziffer && spielt) {
    rechenwerk_.setzeHerkunft(c, r, Herkunft::Spieler);
    if (!warGeloest && istGeloest()) return Tastenwirkung::Geloest;
  }
  return Tastenwirkung::Geschrieben;
}

std::optional<FalscheZiffer> Sitzung::findeFalscheSpielerziffer() const {
  if (!brett().istFestgehalten()) return std::nullopt;
  return kf::findeFalscheSpielerziffer(liesZiffernVon(false), liesZiffernVon(true));
}

bool Sitzung::istFalscheSpielerziffer(std::size_t zelle) const {
  if (!brett().istFestgehalten() || brett().liesHerkunft(zelle) != Herkunft::Spieler) return false;
  const Ziffernbrett fest = liesZiffernVon(false);
  if (!loesungsvorrat_ || loesungsvorrat_->fest != fest) {
    const auto ergebnis = Loesungszaehler::zaehleLoesungen(fest);
    loesungsvorrat_ = Loesungsvorrat{fest, std::nullopt};
    if (ergebnis.zahl == Loesungszaehler::Loesungszahl::GenauEine)
      loesungsvorrat_->loesung = ergebnis.loesung;
  }
  if (!loesungsvorrat_->loesung) return false;
  const std::size_t i = berechneIndexZeilenweise(liesSpalte(zelle), liesZeile(zelle));
  return brett().liesInhalt(zelle) != (*loesungsvorrat_->loesung)[i];
}

bool Sitzung::istLaufendesSpiel() const { return brett().istFestgehalten() && !istGeloest(); }

bool Sitzung::istBegonnenesSpiel() const {
  if (!istLaufendesSpiel()) return false;
  if (brett().hatNotizen()) return true;
  for (std::size_t i = 0; i < 81; ++i) {
    if (brett().liesHerkunft(i) == Herkunft::Spieler) return true;
  }
  return false;
}

}  // namespace kf

// The solve run: logic passes while they place digits, then what the board calls for.
#include <chrono>

#include "analyse/Loesungszaehler.h"
#include "brett/Brettgeometrie.h"
#include "rechenwerk/Rechenwerk.h"

namespace kf {

void Rechenwerk::Kandidaten_anzeigen() {
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) fenster_.schreibeKandidatenzelle(c, r, Kandidatentext(c, r));
  }
}

void Rechenwerk::starteBerechnung() {
  // With single steps the snapshot of an earlier step of the same solve stays in force.
  if (!fenster_.liesKaestchen(Kontrollkaestchen::EinzelneSchritte)) Sicherung_vorhanden = 0;
  scannen();
  if (fenster_.liesKaestchen(Kontrollkaestchen::ExtremSchnell)) {
    Berechnung();
  } else {
    fenster_.schalteTaktgeber(true);
  }
}

Ziffernbrett Rechenwerk::bildeZiffernbrett() const {
  Ziffernbrett brett{};
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const int inhalt = liesInhalt(c, r);
      brett[berechneIndexZeilenweise(c, r)] = inhalt <= 9 ? inhalt : 0;
    }
  }
  return brett;
}

// Without a digit of a random step on the board, every digit there is a given or follows
// from the givens by logic; if that board has no solution, no restart can find one.
std::optional<Zaehlbefund> Rechenwerk::begruendeBrettOhneLoesung() const {
  for (const Herkunft h : brett_.liesHerkunftstafel()) {
    if (h == Herkunft::Zufall) return std::nullopt;
  }
  const auto ergebnis = Loesungszaehler::begruendeKeineLoesung(bildeZiffernbrett());
  if (!ergebnis) return std::nullopt;
  return Zaehlbefund::aus(*ergebnis);
}

// A restart has just put the snapshot back. If the snapshot has no solution, every
// further restart would put back the same board, and the solve would never end.
const std::optional<Zaehlbefund>& Rechenwerk::begruendeSicherungOhneLoesung() {
  if (sicherungGeprueft_ && gepruefteSicherung_ == brett_.liesInhaltstafel())
    return sicherungOhneLoesung_;
  const auto ergebnis = Loesungszaehler::begruendeKeineLoesung(bildeZiffernbrett());
  sicherungOhneLoesung_.reset();
  if (ergebnis) sicherungOhneLoesung_ = Zaehlbefund::aus(*ergebnis);
  gepruefteSicherung_ = brett_.liesInhaltstafel();
  sicherungGeprueft_ = true;
  return sicherungOhneLoesung_;
}

// The board has no solution: the run stops, the timer with it, and the message of
// "Lösungen zählen" says why.
void Rechenwerk::beendeLaufOhneLoesung(const Zaehlbefund& befund) {
  fenster_.beendeLangenLauf();
  fenster_.schalteTaktgeber(false);
  Generiermodus = 0;
  fenster_.zeigeMeldung(befund);
}

void Rechenwerk::Berechnung() {
  Laufzustand zustand = Laufzustand::Durchgang;
  std::uint64_t durchgaenge = 0;
  bool vomZufallsschritt = false;  // origin of a restart
  std::uint64_t neustarts = 0;
  std::uint64_t schritte = 0;
  auto zuletzt = std::chrono::steady_clock::now();
  stoppAngefordert = false;

  while (zustand != Laufzustand::Ende) {
    switch (zustand) {
      case Laufzustand::Durchgang: {
        const Durchgangsergebnis e = Durchgang();
        ++durchgaenge;
        if (e == Durchgangsergebnis::Gesetzt) {
          zustand = Laufzustand::Logikzaehlung;
        } else if (e == Durchgangsergebnis::Widerspruch) {
          vomZufallsschritt = false;
          zustand = Laufzustand::Neustart;
        } else {
          zustand = Laufzustand::Festgefahren;
        }
        break;
      }
      case Laufzustand::Logikzaehlung:
        ++Logikzahlen;
        zeigeZaehler(Zaehler::Logikzahlen, Logikzahlen);
        zeigeZaehler(Zaehler::Gesamt, std::int64_t{Zufallszahlen} + Logikzahlen);
        zustand = Laufzustand::Durchgang;
        break;
      case Laufzustand::Festgefahren:
        if (Sicherung_vorhanden == 0) {
          speichern();
          Sicherung_vorhanden = 1;
        }
        if (zaehleGefuellteZellen() == 81) {
          zustand = Laufzustand::Voll;
        } else if (fenster_.liesKaestchen(Kontrollkaestchen::Zufallsschritte)) {
          Kandidatenzahl = 1;
          zustand = Laufzustand::Zufallsschritt;
        } else {
          zustand = Laufzustand::Aufgeben;
        }
        break;
      case Laufzustand::Voll:
        fenster_.beendeLangenLauf();
        fenster_.schalteTaktgeber(false);
        if (Generiermodus == 1) {
          const std::int32_t n = fenster_.liesZahl(Zahlenfeld::Felder);
          for (std::int32_t k = 81 - n; k > 0; --k) neues_Sudoku();
          brett_.macheZiffernZuGegebenen();
        } else {
          fenster_.zeigeMeldung(Festmeldung::BerechnungBeendet);
        }
        Generiermodus = 0;
        zustand = Laufzustand::Ende;
        break;
      case Laufzustand::Aufgeben:
        fenster_.beendeLangenLauf();
        fenster_.schalteTaktgeber(false);
        fenster_.zeigeMeldung(Festmeldung::KeineLogischeLoesung);
        zustand = Laufzustand::Ende;
        break;
      case Laufzustand::Zufallsschritt:
        if (Zufallszahl_setzen() == Zufallsergebnis::Gesetzt) {
          zustand = fenster_.liesKaestchen(Kontrollkaestchen::ExtremSchnell)
                        ? Laufzustand::Durchgang
                        : Laufzustand::Ende;
        } else {
          vomZufallsschritt = true;
          zustand = Laufzustand::Neustart;
        }
        break;
      case Laufzustand::Neustart:
        if (const auto meldung = begruendeBrettOhneLoesung()) {
          // No restart can mend this board. It would put back the snapshot, which before
          // the first stuck pass of this solve is an earlier puzzle's board or an empty
          // one, and solve that instead. The run ends here, with the board as it stands.
          beendeLaufOhneLoesung(*meldung);
          zustand = Laufzustand::Ende;
          break;
        }
        Zuruecksetzen();
        ++neustarts;
        if (const auto& meldung = begruendeSicherungOhneLoesung()) {
          // The snapshot itself has no solution, so no guess from it can succeed. The run
          // ends with the snapshot on the board, this restart counted.
          beendeLaufOhneLoesung(*meldung);
          zustand = Laufzustand::Ende;
          break;
        }
        if (fenster_.liesKaestchen(Kontrollkaestchen::ExtremSchnell)) {
          Kandidatenzahl = 1;
          zustand = Laufzustand::Zufallsschritt;
        } else {
          zustand = vomZufallsschritt ? Laufzustand::Ende : Laufzustand::Festgefahren;
        }
        break;
      case Laufzustand::Ende:
        break;
    }

    // A step boundary. A solve with "extrem schnell" on a board without a solution
    // would restart for ever; it lets the window system run now and then, and ends here
    // when "Stopp" was pressed or the window closed meanwhile.
    if (zustand == Laufzustand::Ende) break;
    if (neustartgrenze != 0 && neustarts >= neustartgrenze) {
      fenster_.schalteTaktgeber(false);
      zustand = Laufzustand::Ende;
    } else if ((++schritte & 255U) == 0) {
      const bool schliesst = fenster_.gewaehreFensterzeit(zuletzt);
      if (stoppAngefordert || schliesst) zustand = Laufzustand::Ende;
    }
  }
  fenster_.beendeLangenLauf();

  // The closing, once for every pass of the run. Without the pair check every further
  // closing writes the same texts again, so one stands for all. With it, a pair check that
  // strikes nothing leaves the table as it found it, and so every further closing would
  // repeat it exactly: it stands for the rest.
  for (std::uint64_t k = 0; k < durchgaenge; ++k) {
    Kandidaten_anzeigen();
    fenster_.verbergePaarpruefung();
    if (!fenster_.liesKaestchen(Kontrollkaestchen::Logikprinzip)) break;
    const std::array<Ziffernmenge, 81> vorher = Kandidaten;
    Paarpruefung();
    if (Kandidaten == vorher) break;
  }
}

}  // namespace kf

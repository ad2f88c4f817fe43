// The rater's commands on the board's menu: the hint, the level, the solving path and the
// level "eindeutiges Sudoku" makes. None of them writes a cell, touches a counter, the
// random state or the timer; they only read the board and mark cells.
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "analyse/Bewerter.h"
#include "analyse/Loesungszaehler.h"
#include "analyse/Spielerpruefung.h"
#include "ui/Brettbefehle.h"
#include "ui/Unit1.h"

namespace kf {

namespace {

// Every cell a step writes or clears.
Zellmenge sammleZiele(const Loesungsschritt& schritt) {
  Zellmenge ziele;
  if (schritt.setztZiffer()) ziele.fuegeHinzu(static_cast<std::size_t>(schritt.zelle));
  for (const Streichung& s : schritt.streichungen) ziele.fuegeHinzu(s.zelle);
  return ziele;
}

}  // namespace

void TForm1::baueBewertungsbefehleAuf() {
  wegfenster.Wegliste.OnClick = [this] { markiereGewaehltenSchritt(); };
}

void TForm1::waehleStufe(std::optional<Stufe> stufe) {
  gewaehlteStufe_ = stufe;
  const std::array<std::pair<Brettbefehl, std::optional<Stufe>>, 5> punkte{{
      {Brettbefehl::Beliebig, std::nullopt},
      {Brettbefehl::Leicht, Stufe::Leicht},
      {Brettbefehl::Mittel, Stufe::Mittel},
      {Brettbefehl::Schwer, Stufe::Schwer},
      {Brettbefehl::Extrem, Stufe::Extrem},
  }};
  for (const auto& [befehl, s] : punkte) punkt(befehl).Checked = s == stufe;
}

std::optional<std::string> TForm1::meldeFalscheSpielerziffer() const {
  const auto falsch = findeFalscheSpielerziffer();
  if (!falsch) return std::nullopt;
  return beschreibe(*falsch);
}

std::optional<Ziffernbrett> TForm1::findeEinzigeLoesung() {
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(liesZiffernbrett());
  if (ergebnis.zahl != Loesungszaehler::Loesungszahl::GenauEine) {
    Application.ShowMessage(Loesungszaehler::beschreibe(ergebnis));
    return std::nullopt;
  }
  return ergebnis.loesung;
}

// The first digit the solving path places, with the hardest technique on the way there.
// Where the techniques of schwer place none, the digit comes from the solution, in the
// first cell (rows first) with the fewest candidates left.
void TForm1::gibTipp() {
  if (const auto meldung = meldeFalscheSpielerziffer()) {
    Application.ShowMessage(*meldung);
    return;
  }
  const auto loesung = findeEinzigeLoesung();
  if (!loesung) return;
  const Ziffernbrett brett = liesZiffernbrett();
  if (brett == *loesung) {
    Application.ShowMessage("Das Sudoku ist gelöst.");
    return;
  }
  const Loesungsweg weg = Bewerter::bewerteBisZurErstenZiffer(brett);
  Zellmenge gruende;
  for (const Loesungsschritt& s : weg.schritte) gruende = gruende.vereinige(s.gruende);

  std::size_t zelle = 81;
  int ziffer = 0;
  std::string technik = "Lösung";
  std::string erklaerung;
  const bool gesetzt = !weg.schritte.empty() && weg.schritte.back().setztZiffer();
  if (gesetzt) {
    const Loesungsschritt& letzter = weg.schritte.back();
    zelle = static_cast<std::size_t>(letzter.zelle);
    ziffer = letzter.ziffer;
    technik = benenneTechnik(weg.findeSchwersteTechnik());
    if (letzter.technik == Technik::NackterEiner) {
      erklaerung = "Jede andere Ziffer steht schon in ihrer Zeile, Spalte oder ihrem Block";
    } else {
      erklaerung = "In " + benenneEinheit(letzter.einheit) + " hat die " + std::to_string(ziffer) +
                   " nur diesen Platz";
    }
    if (weg.schritte.size() > 1) {
      erklaerung += ", nachdem " + std::to_string(weg.schritte.size() - 1) +
                    (weg.schritte.size() == 2 ? " Schritt" : " Schritte") +
                    " Kandidaten gestrichen " + (weg.schritte.size() == 2 ? "hat" : "haben");
    }
    erklaerung += ".";
  } else {
    int wenigste = 10;
    for (int r = 0; r < 9 && wenigste > 0; ++r) {
      for (int c = 0; c < 9; ++c) {
        const std::size_t z = berechneZellindex(c, r);
        const int n = zaehleZiffern(weg.restkandidaten[z]);
        if (weg.endstand[berechneZeilenindex(c, r)] == 0 && n < wenigste) {
          wenigste = n;
          zelle = z;
        }
      }
    }
    if (zelle == 81) return;
    ziffer = (*loesung)[berechneZeilenindex(liesSpalte(zelle), liesZeile(zelle))];
    erklaerung = "Die Techniken bis schwer kommen hier nicht weiter; von den " +
                 std::to_string(wenigste) + " Kandidaten dieses Felds ist das die richtige.";
  }
  markierteZiele_ = Zellmenge::ausZelle(zelle);
  markierteGruende_ = gruende.ohne(markierteZiele_);
  Application.ShowMessage("Tipp: In " + benenneZelle(zelle) + " steht die " +
                          std::to_string(ziffer) + " (" + technik + "). " + erklaerung);
}

void TForm1::bestimmeSchwierigkeit() {
  if (!findeEinzigeLoesung()) return;
  const Loesungsweg weg = Bewerter::bewerte(liesZiffernbrett());
  std::string text = "Schwierigkeit: " + std::string(benenneStufe(weg.stufe)) + ".";
  const auto schritte = std::to_string(weg.schritte.size());
  if (weg.schritte.empty()) {
    text += weg.stufe == Stufe::Extrem ? " Keine Technik bis schwer macht einen ersten Schritt."
                                       : " Das Sudoku ist schon gelöst.";
  } else if (weg.stufe == Stufe::Extrem) {
    text += " Die Techniken bis schwer schaffen " + schritte + " Schritte (die schwerste: " +
            std::string(benenneTechnik(weg.findeSchwersteTechnik())) +
            "), dann geht es nur durch Probieren weiter.";
  } else {
    text += " Schwerste Technik: " + std::string(benenneTechnik(weg.findeSchwersteTechnik())) +
            ", " + schritte + (weg.schritte.size() == 1 ? " Schritt." : " Schritte.");
  }
  Application.ShowMessage(text);
}

void TForm1::zeigeLoesungsweg() {
  if (!findeEinzigeLoesung()) return;
  gezeigterWeg_ = Bewerter::bewerte(liesZiffernbrett());
  wegfenster.zeigeWeg(schreibeWeg(gezeigterWeg_));
}

// The list's first line is the level; line n is step n.
void TForm1::markiereGewaehltenSchritt() {
  const int index = wegfenster.Wegliste.ItemIndex();
  loescheMarkierung();
  if (index < 1 || index > static_cast<int>(gezeigterWeg_.schritte.size())) return;
  const Loesungsschritt& schritt = gezeigterWeg_.schritte[static_cast<std::size_t>(index - 1)];
  markierteZiele_ = sammleZiele(schritt);
  markierteGruende_ = schritt.gruende.ohne(markierteZiele_);
}

}  // namespace kf

// The rater's commands on the board's menu: the hint, the level, the solving path and the
// level "eindeutiges Sudoku" makes. None of them writes a cell, touches a counter, the
// random state or the timer; they only read the board and mark cells.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "analyse/Bewerter.h"
#include "analyse/Loesungszaehler.h"
#include "analyse/Spielerpruefung.h"
#include "ui/Brettbefehle.h"
#include "ui/Unit1.h"

namespace kf {

void TForm1::baueBewertungsbefehleAuf() {
  wegfenster.Wegliste.OnClick = [this] { markiereGewaehltenSchritt(); };
}

void TForm1::waehleStufe(std::optional<Stufe> stufe) {
  gewaehlteStufe_ = stufe;
  const std::array<std::pair<Brettbefehl, std::optional<Stufe>>, 6> punkte{{
      {Brettbefehl::Beliebig, std::nullopt},
      {Brettbefehl::Leicht, Stufe::Leicht},
      {Brettbefehl::Mittel, Stufe::Mittel},
      {Brettbefehl::Schwer, Stufe::Schwer},
      {Brettbefehl::Teuflisch, Stufe::Teuflisch},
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

// The first digit the solving path places, with the hardest technique on the way there,
// and in words the single that places it and the step before it that made it possible.
// Where every technique stops, the digit comes from the solution, in the first cell (rows
// first) with the fewest candidates left.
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
    const std::size_t vorher = weg.schritte.size() - 1;
    if (letzter.technik == Technik::NackterEiner) {
      erklaerung = vorher == 0
                       ? "Jede andere Ziffer steht schon in ihrer Zeile, Spalte oder ihrem Block"
                       : "Keine andere Ziffer bleibt in diesem Feld";
    } else {
      erklaerung = "In " + benenneEinheit(letzter.einheit) + " hat die " + std::to_string(ziffer) +
                   " nur diesen Platz";
    }
    erklaerung += ".";
    if (vorher > 0) {
      // Of the steps before the single, the last of the hardest technique: the one the
      // hint is named after.
      std::size_t schwerster = 0;
      for (std::size_t i = 0; i < vorher; ++i) {
        if (weg.schritte[i].technik >= weg.schritte[schwerster].technik) schwerster = i;
      }
      const Loesungsschritt& grund = weg.schritte[schwerster];
      erklaerung += " Zuvor " + erklaereSchritt(grund) + ".";
      if (vorher > 1) {
        erklaerung += " Dazu " + std::to_string(vorher - 1) +
                      (vorher == 2 ? " weiterer Schritt" : " weitere Schritte") +
                      ", siehe Lösungsweg.";
      }
      markiereSchritt(grund);
      markierteZiele_ = Zellmenge::ausZelle(zelle);
      markierteGruende_ = markierteGruende_.ohne(markierteZiele_);
      markierteStreichzellen_ = markierteStreichzellen_.ohne(markierteZiele_);
    } else {
      markiereSchritt(letzter);
    }
  } else {
    zelle = findeLoesungszelle(weg);
    if (zelle == 81) return;
    ziffer = (*loesung)[berechneZeilenindex(liesSpalte(zelle), liesZeile(zelle))];
    erklaerung = "Weder Ketten noch Widersprüche kommen hier weiter; von den " +
                 std::to_string(zaehleZiffern(weg.restkandidaten[zelle])) +
                 " Kandidaten dieses Felds ist das die richtige.";
    loescheMarkierung();
    markierteZiele_ = Zellmenge::ausZelle(zelle);
  }
  Application.ShowMessage("Tipp: In " + benenneZelle(zelle) + " steht die " +
                          std::to_string(ziffer) + " (" + technik + "). " + erklaerung);
}

void TForm1::bestimmeSchwierigkeit() {
  if (!findeEinzigeLoesung()) return;
  const Loesungsweg weg = Bewerter::bewerteStufe(liesZiffernbrett());
  std::string text = "Schwierigkeit: " + std::string(benenneStufe(weg.stufe)) + ".";
  const auto schritte = std::to_string(weg.schritte.size());
  if (weg.schritte.empty()) {
    text += weg.stufe == Stufe::Extrem ? " Keine Technik bis teuflisch macht einen ersten Schritt."
                                       : " Das Sudoku ist schon gelöst.";
  } else if (weg.stufe == Stufe::Extrem) {
    text += " Die Techniken bis teuflisch schaffen " + schritte + " Schritte (die schwerste: " +
            std::string(benenneTechnik(weg.findeSchwersteTechnik())) +
            "), dann geht es nur mit Widersprüchen weiter.";
  } else {
    text += " Schwerste Technik: " + std::string(benenneTechnik(weg.findeSchwersteTechnik())) +
            ", " + schritte + (weg.schritte.size() == 1 ? " Schritt." : " Schritte.");
  }
  Application.ShowMessage(text);
}

void TForm1::zeigeLoesungsweg() {
  if (!findeEinzigeLoesung()) return;
  gezeigtesBrett_ = liesZiffernbrett();
  gezeigterWeg_ = Bewerter::bewerte(gezeigtesBrett_);
  wegfenster.zeigeWeg(schreibeWeg(gezeigterWeg_));
}

// The marks of one step: the cell it places a digit in, the cells of its pattern, the cells
// that lose a candidate, and a chain's links.
void TForm1::markiereSchritt(const Loesungsschritt& schritt) {
  loescheMarkierung();
  if (schritt.setztZiffer())
    markierteZiele_ = Zellmenge::ausZelle(static_cast<std::size_t>(schritt.zelle));
  for (const Streichung& s : schritt.streichungen) markierteStreichzellen_.fuegeHinzu(s.zelle);
  markierteGruende_ = schritt.gruende.ohne(markierteZiele_).ohne(markierteStreichzellen_);
  markierteKette_ = schritt.kette;
  markierteStreichungen_ = schritt.streichungen;
}

// The list's first line is the level; line n is step n. The board shows how it stood
// before that step: the digits of the steps before it, and the candidates then left in
// the empty cells.
void TForm1::markiereGewaehltenSchritt() {
  const int index = wegfenster.Wegliste.ItemIndex();
  loescheMarkierung();
  if (index < 1 || index > static_cast<int>(gezeigterWeg_.schritte.size())) return;
  const auto n = static_cast<std::size_t>(index - 1);
  Bewerter stand(gezeigtesBrett_);
  for (std::size_t i = 0; i < n; ++i) stand.wendeAn(gezeigterWeg_.schritte[i]);
  markiereSchritt(gezeigterWeg_.schritte[n]);
  std::array<std::uint8_t, 81> ziffern{};
  std::array<Ziffernmenge, 81> kandidaten{};
  for (std::size_t z = 0; z < 81; ++z) {
    ziffern[z] = static_cast<std::uint8_t>(stand.liesZiffer(z));
    kandidaten[z] = stand.liesKandidaten(z);
  }
  vorschau_ = Vorschau{ziffern, kandidaten};
}

}  // namespace kf

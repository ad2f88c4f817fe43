// The puzzle explained: "Tipp" names the next digit of the solving path with the
// technique that finds it and marks its cell and its reason; "Schwierigkeit bestimmen"
// names the level; "Lösungsweg zeigen" lists the path, and a step chosen there is marked
// on the board as it stood before that step. None of them writes a cell, touches a
// counter, the random state or the timer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "analyse/Bewerter.h"
#include "analyse/Loesungszaehler.h"
#include "sitzung/Sitzung.h"

namespace kf {

std::optional<Ziffernbrett> Sitzung::findeEinzigeLoesung() {
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(liesZiffernbrett());
  if (ergebnis.zahl != Loesungszaehler::Loesungszahl::GenauEine) {
    fenster_.zeigeMeldung(Zaehlbefund::aus(ergebnis));
    return std::nullopt;
  }
  return ergebnis.loesung;
}

// The first digit the solving path places, with the hardest technique on the way there,
// and in words the single that places it and the step before it that made it possible.
// Where every technique stops, the digit comes from the solution, in the first cell (rows
// first) with the fewest candidates left. A digit of the player's that the held puzzle
// rules out is named instead.
std::optional<Meldung> Sitzung::bildeTipp() {
  if (const auto falsch = findeFalscheSpielerziffer()) return Meldung{*falsch};
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(liesZiffernbrett());
  if (ergebnis.zahl != Loesungszaehler::Loesungszahl::GenauEine)
    return Meldung{Zaehlbefund::aus(ergebnis)};
  const Ziffernbrett& loesung = ergebnis.loesung;
  const Ziffernbrett ziffern = liesZiffernbrett();
  if (ziffern == loesung) return Meldung{Festmeldung::SudokuGeloest};
  const Loesungsweg weg = Bewerter::bewerteBisZurErstenZiffer(ziffern);

  Tippbefund tipp;
  const bool gesetzt = !weg.schritte.empty() && weg.schritte.back().setztZiffer();
  if (gesetzt) {
    const Loesungsschritt& letzter = weg.schritte.back();
    tipp.zelle = static_cast<std::size_t>(letzter.zelle);
    tipp.ziffer = letzter.ziffer;
    tipp.technik = weg.findeSchwersteTechnik();
    const std::size_t vorher = weg.schritte.size() - 1;
    if (letzter.technik == Technik::NackterEiner) {
      tipp.art = vorher == 0 ? Tippbefund::Art::NackterEinerSofort : Tippbefund::Art::NackterEiner;
    } else {
      tipp.art = Tippbefund::Art::VersteckterEiner;
      tipp.einheit = letzter.einheit;
    }
    if (vorher > 0) {
      // Of the steps before the single, the last of the hardest technique: the one the
      // hint is named after.
      std::size_t schwerster = 0;
      for (std::size_t i = 0; i < vorher; ++i) {
        if (weg.schritte[i].technik >= weg.schritte[schwerster].technik) schwerster = i;
      }
      const Loesungsschritt& grund = weg.schritte[schwerster];
      tipp.zuvor = grund;
      tipp.weitere = vorher - 1;
      markiereSchritt(grund);
      markierung_.ziele = Zellmenge::ausZelle(tipp.zelle);
      markierung_.gruende = markierung_.gruende.ohne(markierung_.ziele);
      markierung_.streichzellen = markierung_.streichzellen.ohne(markierung_.ziele);
    } else {
      markiereSchritt(letzter);
    }
  } else {
    tipp.zelle = findeLoesungszelle(weg);
    if (tipp.zelle == 81) return std::nullopt;
    tipp.art = Tippbefund::Art::AusDerLoesung;
    tipp.ziffer = loesung[berechneIndexZeilenweise(liesSpalte(tipp.zelle), liesZeile(tipp.zelle))];
    tipp.kandidaten = zaehleZiffern(weg.restkandidaten[tipp.zelle]);
    beginneMarkierung();
    markierung_.ziele = Zellmenge::ausZelle(tipp.zelle);
  }
  return Meldung{tipp};
}

// The answer stays beside the board with the marks, until the board changes.
void Sitzung::gibTipp() {
  std::optional<Meldung> tipp = bildeTipp();
  if (!tipp) return;
  tipp_ = std::move(tipp);
  tippBeiAenderung_ = brett().zaehleInhaltsaenderungen();
  fenster_.zeigeTipp(*tipp_);
}

// The level, its hardest technique and its steps. Where the techniques up to teuflisch
// stop, the whole path says whether contradictions carry it to the end or it ends with
// trying, as "Lösungsweg zeigen" shows it. On a held puzzle the puzzle is rated, from its
// fixed digits, whatever the player has written since, and once the player has written
// anything the message says so; on a free board the board as it stands.
void Sitzung::bestimmeSchwierigkeit() {
  const bool gehalten = brett().istFestgehalten();
  const Ziffernbrett raetsel = gehalten ? liesZiffernVon(false) : liesZiffernbrett();
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(raetsel);
  if (ergebnis.zahl != Loesungszaehler::Loesungszahl::GenauEine) {
    fenster_.zeigeMeldung(Zaehlbefund::aus(ergebnis));
    return;
  }
  const Loesungsweg weg = Bewerter::bewerteStufe(raetsel);
  Schwierigkeitsbefund befund{weg.stufe, weg.schritte.size(), weg.findeSchwersteTechnik()};
  if (weg.stufe == Stufe::Extrem && !weg.schritte.empty())
    befund.nurDurchProbieren = Bewerter::bewerte(raetsel).festgefahren;
  befund.ausFestenZiffern = gehalten && raetsel != liesZiffernbrett();
  fenster_.zeigeMeldung(befund);
}

std::optional<Stufe> Sitzung::bestimmeStufeVon(const Ziffernbrett& raetsel) {
  if (Loesungszaehler::zaehleLoesungen(raetsel).zahl != Loesungszaehler::Loesungszahl::GenauEine) {
    return std::nullopt;
  }
  return Bewerter::bewerteStufe(raetsel).stufe;
}

std::optional<Loesungsweg> Sitzung::bildeLoesungsweg() {
  if (!findeEinzigeLoesung()) return std::nullopt;
  gezeigtesBrett_ = liesZiffernbrett();
  gezeigterWeg_ = Bewerter::bewerte(gezeigtesBrett_);
  return gezeigterWeg_;
}

// The marks of one step: the cell it places a digit in, the cells of its pattern, the cells
// that lose a candidate, and a chain's links.
void Sitzung::markiereSchritt(const Loesungsschritt& schritt) {
  beginneMarkierung();
  if (schritt.setztZiffer())
    markierung_.ziele = Zellmenge::ausZelle(static_cast<std::size_t>(schritt.zelle));
  for (const Streichung& s : schritt.streichungen) markierung_.streichzellen.fuegeHinzu(s.zelle);
  markierung_.gruende = schritt.gruende.ohne(markierung_.ziele).ohne(markierung_.streichzellen);
  markierung_.kette = schritt.kette;
  markierung_.streichungen = schritt.streichungen;
}

// The list's first line is the level; line n is step n. The board shows how it stood
// before that step: the digits of the steps before it, and the candidates then left in
// the empty cells.
void Sitzung::markiereWegschritt(int zeile) {
  // The marks are the step's now, not the hint's: the hint's words go with its marks.
  loescheMarkierung();
  if (zeile < 1 || zeile > static_cast<int>(gezeigterWeg_.schritte.size())) return;
  const auto n = static_cast<std::size_t>(zeile - 1);
  Bewerter stand(gezeigtesBrett_);
  for (std::size_t i = 0; i < n; ++i) stand.wendeAn(gezeigterWeg_.schritte[i]);
  markiereSchritt(gezeigterWeg_.schritte[n]);
  Schrittmarkierung::Vorschau vorschau;
  for (std::size_t z = 0; z < 81; ++z) {
    vorschau.ziffern[z] = static_cast<std::uint8_t>(stand.liesZiffer(z));
    vorschau.kandidaten[z] = stand.liesKandidaten(z);
  }
  markierung_.vorschau = vorschau;
}

}  // namespace kf

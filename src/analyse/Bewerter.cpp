// The rater's loop: the path from the board as it stands, the easiest technique that makes
// a step first, again from the easiest after every step.
#include "analyse/Bewerter.h"

#include <utility>

namespace kf {

// Sets the technique on the step, then hands it to the search for it. Sets and fish share one
// search each, told apart by size: 2, 3 and 4 give pair, triple and quartet, or X-Wing, Swordfish
// and Jellyfish. The searches are const, so the board changes only once wendeAn is called.
bool Bewerter::versuche(Technik technik, Loesungsschritt& schritt) {
  schritt.technik = technik;
  switch (technik) {
    case Technik::NackterEiner:
      return sucheNacktenEiner(schritt);
    case Technik::VersteckterEiner:
      return sucheVerstecktenEiner(schritt);
    case Technik::GesperrterKandidat:
      return sucheGesperrtenKandidaten(schritt);
    case Technik::NacktesPaar:
      return sucheNackteMenge(2, schritt);
    case Technik::VerstecktesPaar:
      return sucheVersteckteMenge(2, schritt);
    case Technik::NacktesTripel:
      return sucheNackteMenge(3, schritt);
    case Technik::VerstecktesTripel:
      return sucheVersteckteMenge(3, schritt);
    case Technik::XWing:
      return sucheFisch(2, schritt);
    case Technik::XYWing:
      return sucheXYWing(schritt);
    case Technik::XYZWing:
      return sucheXYZWing(schritt);
    case Technik::TurbotFisch:
      return sucheTurbotFisch(schritt);
    case Technik::WWing:
      return sucheWWing(schritt);
    case Technik::Swordfish:
      return sucheFisch(3, schritt);
    case Technik::EinfacheFaerbung:
      return sucheEinfacheFaerbung(schritt);
    case Technik::NacktesQuartett:
      return sucheNackteMenge(4, schritt);
    case Technik::VerstecktesQuartett:
      return sucheVersteckteMenge(4, schritt);
    case Technik::Jellyfish:
      return sucheFisch(4, schritt);
    case Technik::XKette:
      return sucheKette(Kettenart::EineZiffer, schritt);
    case Technik::XYKette:
      return sucheKette(Kettenart::Zweierzellen, schritt);
    case Technik::Kette:
      return sucheKette(Kettenart::Frei, schritt);
    case Technik::Widerspruch:
      return sucheWiderspruch(schritt);
  }
  return false;
}

std::optional<Loesungsschritt> Bewerter::versucheTechnik(Technik technik) {
  Loesungsschritt schritt;
  if (!versuche(technik, schritt)) return std::nullopt;
  return schritt;
}

namespace {

// Resets what an earlier or failed attempt may have left, including a step that was moved from.
// technik is not touched because versuche sets it before every search.
void leere(Loesungsschritt& schritt) {
  schritt.zelle = -1;
  schritt.ziffer = 0;
  schritt.einheit = -1;
  schritt.zweiteEinheit = -1;
  schritt.ziffern = 0;
  schritt.gruende = {};
  schritt.streichungen.clear();
  schritt.kette.clear();
  schritt.bruchZelle = -1;
  schritt.bruchZiffer = 0;
  schritt.probeschritte = 0;
  schritt.probestufe = Stufe::Leicht;
}

}  // namespace

// On false, schritt holds leftovers of the last attempt, so callers may read it only on true.
bool Bewerter::findeSchritt(Loesungsschritt& schritt, Technik letzte) {
  for (int t = 0; t <= static_cast<int>(letzte); ++t) {
    leere(schritt);
    if (static_cast<Technik>(t) == Technik::XKette) {
      // Every X- and XY-Kette is a Kette: where no chain at all exists, which is where the
      // search costs most, one search says so for all three.
      if (!versuche(Technik::Kette, schritt)) {
        // The loop's ++t then moves on to the technique after Kette, skipping the two special
        // chains.
        t = static_cast<int>(Technik::Kette);
        continue;
      }
      // Kept as the fallback while the easier kinds are tried in the same schritt; if both fail,
      // this chain is the answer and need not be searched again.
      Loesungsschritt kette = std::move(schritt);
      for (const Technik art : {Technik::XKette, Technik::XYKette}) {
        leere(schritt);
        if (versuche(art, schritt)) return true;
      }
      schritt = std::move(kette);
      return true;
    }
    if (versuche(static_cast<Technik>(t), schritt)) return true;
  }
  return false;
}

// Repeats find, apply and record until the board is full or no technique up to letzte makes a
// step. A board that is already full gives an empty path at Leicht.
Loesungsweg Bewerter::laufe(bool nurBisZurErstenZiffer, Technik letzte) {
  Loesungsweg weg;
  weg.schritte.reserve(96);
  Loesungsschritt schritt;
  Stufe stufe = Stufe::Leicht;
  while (!istVoll() && findeSchritt(schritt, letzte)) {
    wendeAn(schritt);
    const Stufe s = bestimmeStufe(schritt.technik);
    // The hardest step sets the level, however many easier ones follow.
    if (s > stufe) stufe = s;
    // Must be read before the step is moved into the path.
    const bool gesetzt = schritt.setztZiffer();
    weg.schritte.push_back(std::move(schritt));
    schritt = Loesungsschritt{};
    if (gesetzt && nurBisZurErstenZiffer) break;
  }
  // Fullness alone decides both values, whatever ended the loop.
  weg.stufe = istVoll() ? stufe : Stufe::Extrem;
  weg.festgefahren = !istVoll();
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::size_t z = berechneZellindex(c, r);
      // ziffer_ is indexed c * 9 + r, so column 2, row 1 is read from 19, while endstand runs row
      // by row. restkandidaten below is taken over unconverted and keeps the column order.
      weg.endstand[berechneIndexZeilenweise(c, r)] = ziffer_[z];
    }
  }
  weg.restkandidaten = kand_;
  return weg;
}

Loesungsweg Bewerter::bewerte(const Ziffernbrett& brett) {
  return Bewerter(brett).laufe(false, Technik::Widerspruch);
}

// With contradictions out of reach, a board these techniques cannot fill leaves laufe as Extrem.
Loesungsweg Bewerter::bewerteStufe(const Ziffernbrett& brett) {
  return Bewerter(brett).laufe(false, bestimmeLetzteTechnik(Stufe::Teuflisch));
}

Loesungsweg Bewerter::bewerteBisZurErstenZiffer(const Ziffernbrett& brett) {
  return Bewerter(brett).laufe(true, Technik::Widerspruch);
}

}  // namespace kf

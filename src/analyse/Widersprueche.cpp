// The rater's contradictions (extrem): a candidate leaves when placing it and applying the
// easier techniques runs into a contradiction.
#include "analyse/Bewerter.h"
#include "analyse/Kandidatenstand.h"

namespace kf {

using bewertung::einheitsfolge;
using bewertung::Geometrie;
using bewertung::zeilenfolge;

bool Bewerter::findeBruch(Loesungsschritt& bruch) const {
  for (const std::uint8_t z : zeilenfolge) {
    if (leer_.enthaeltZelle(z) && kand_[z] == 0) {
      bruch.bruchZelle = z;
      return true;
    }
  }
  for (const std::uint8_t u : einheitsfolge) {
    Ziffernmenge moeglich = 0;
    for (const std::uint8_t z : Geometrie::zellenDerEinheit[u]) {
      moeglich |= kand_[z] | (ziffer_[z] != 0 ? bildeMenge(ziffer_[z]) : 0U);
    }
    if (moeglich != alleZiffern) {
      bruch.bruchZiffer = findeNiedrigste(alleZiffern & ~moeglich);
      bruch.einheit = u;
      return true;
    }
  }
  return false;
}

bool Bewerter::probiere(Technik letzte, int grenze, Loesungsschritt& bruch) {
  Loesungsschritt schritt;
  for (;;) {
    if (findeBruch(bruch)) return true;
    if (bruch.probeschritte >= grenze || istVoll() || !findeSchritt(schritt, letzte)) return false;
    wendeAn(schritt);
    ++bruch.probeschritte;
  }
}

// A candidate leaves when placing it and applying the techniques of schwer runs into a
// contradiction. The easiest contradiction first: one the singles alone reach, then one
// of the techniques of mittel, then one of those of schwer; among those the shortest trial,
// and of equal ones the first with the cells of the fewest candidates first, rows first,
// digits ascending.
bool Bewerter::sucheWiderspruch(Loesungsschritt& schritt) const {
  for (const Stufe stufe : {Stufe::Leicht, Stufe::Mittel, Stufe::Schwer}) {
    Loesungsschritt bester;
    int grenze = 1 << 30;
    std::size_t besteZelle = 81;
    int besteZiffer = 0;
    for (int n = 2; n <= 9; ++n) {
      for (const std::uint8_t z : zeilenfolge) {
        if (!leer_.enthaeltZelle(z) || zaehleZiffern(kand_[z]) != n) continue;
        for (Ziffernmenge rest = kand_[z]; rest != 0; rest = entferneNiedrigste(rest)) {
          const int d = findeNiedrigste(rest);
          Bewerter probe = *this;
          probe.setzeZiffer(z, d);
          Loesungsschritt bruch;
          if (!probe.probiere(bestimmeLetzteTechnik(stufe), grenze - 1, bruch)) continue;
          grenze = bruch.probeschritte;
          bester = bruch;
          besteZelle = z;
          besteZiffer = d;
        }
      }
    }
    if (besteZelle == 81) continue;
    schritt.streichungen.push_back(
        {static_cast<std::uint8_t>(besteZelle), bildeMenge(besteZiffer)});
    schritt.ziffern = bildeMenge(besteZiffer);
    schritt.einheit = bester.einheit;
    schritt.bruchZelle = bester.bruchZelle;
    schritt.bruchZiffer = bester.bruchZiffer;
    schritt.probeschritte = bester.probeschritte;
    schritt.probestufe = stufe;
    schritt.gruende = Zellmenge::ausZelle(besteZelle);
    if (bester.bruchZelle >= 0) {
      schritt.gruende.fuegeHinzu(static_cast<std::size_t>(bester.bruchZelle));
    } else {
      schritt.gruende = schritt.gruende.vereinige(
          Geometrie::einheitsmenge[static_cast<std::size_t>(bester.einheit)]);
    }
    return true;
  }
  return false;
}

}  // namespace kf

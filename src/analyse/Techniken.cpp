// The rater's techniques of leicht, mittel and schwer, each a search on the digit sets of
// the cells and the cell sets of the digits.
#include <array>
#include <bit>

#include "analyse/Bewerter.h"
#include "analyse/Kandidatenstand.h"

namespace kf {

using bewertung::einheitsfolge;
using bewertung::Geometrie;

namespace {

// Visits the choices of `groesse` of the first `anzahl` bit sets, in ascending order of
// their indices, whose union holds at most `groesse` bits; `pruefe(auswahl, vereinigung)`
// gets the chosen indices as bits and their union, and ends the search by returning true.
template <typename Pruefung>
bool durchlaufeAuswahlen(const std::array<unsigned, 9>& mengen, int anzahl, int groesse,
                         Pruefung& pruefe, int start = 0, int gewaehlt = 0, unsigned auswahl = 0,
                         unsigned vereinigung = 0) {
  if (gewaehlt == groesse) return pruefe(auswahl, vereinigung);
  for (int i = start; i <= anzahl - (groesse - gewaehlt); ++i) {
    const unsigned neu = vereinigung | mengen[static_cast<std::size_t>(i)];
    if (zaehleZiffern(neu) > groesse) continue;
    if (durchlaufeAuswahlen(mengen, anzahl, groesse, pruefe, i + 1, gewaehlt + 1,
                            auswahl | (1U << static_cast<unsigned>(i)), neu)) {
      return true;
    }
  }
  return false;
}

Zellmenge vereinigeSichtbare(Zellmenge zellen) {
  Zellmenge ergebnis;
  zellen.fuerJedeZelle(
      [&](std::size_t z) { ergebnis = ergebnis.vereinige(Geometrie::sichtbar[z]); });
  return ergebnis;
}

}  // namespace

void Bewerter::notiereStreichungen(Loesungsschritt& schritt, Zellmenge zellen,
                                   Ziffernmenge ziffern) const {
  zellen.fuerJedeZelle([&](std::size_t z) {
    const Ziffernmenge weg = kand_[z] & ziffern;
    if (weg != 0) schritt.streichungen.push_back({static_cast<std::uint8_t>(z), weg});
  });
}

// ---- leicht ----

bool Bewerter::sucheNacktenEiner(Loesungsschritt& schritt) const {
  if (einzelne_.istLeer()) return false;
  // The first such cell row by row.
  std::size_t zelle = 81;
  einzelne_.fuerJedeZelle([&](std::size_t z) {
    if (zelle == 81 || berechneIndexZeilenweise(liesSpalte(z), liesZeile(z)) <
                           berechneIndexZeilenweise(liesSpalte(zelle), liesZeile(zelle))) {
      zelle = z;
    }
  });
  schritt.zelle = static_cast<int>(zelle);
  schritt.ziffer = findeNiedrigste(kand_[zelle]);
  schritt.ziffern = kand_[zelle];
  // The digits around it that leave only this one.
  schritt.gruende = Geometrie::sichtbar[zelle].ohne(leer_);
  return true;
}

bool Bewerter::sucheVerstecktenEiner(Loesungsschritt& schritt) const {
  for (const std::uint8_t u : einheitsfolge) {
    Ziffernmenge einmal = 0;
    Ziffernmenge mehrmals = 0;
    for (const std::uint8_t z : Geometrie::zellenDerEinheit[u]) {
      mehrmals |= einmal & kand_[z];
      einmal |= kand_[z];
    }
    const Ziffernmenge einzeln = einmal & ~mehrmals;
    if (einzeln == 0) continue;
    const int d = findeNiedrigste(einzeln);
    const std::size_t zelle =
        orte_[static_cast<std::size_t>(d)].schneide(Geometrie::einheitsmenge[u]).findeErste();
    schritt.zelle = static_cast<int>(zelle);
    schritt.ziffer = d;
    schritt.ziffern = bildeMenge(d);
    schritt.einheit = u;
    // The same digit elsewhere, where it shuts the unit's other cells out.
    schritt.gruende = ziffernorte_[static_cast<std::size_t>(d)].schneide(Geometrie::umfeld[u]);
    return true;
  }
  return false;
}

// ---- mittel ----

bool Bewerter::sucheGesperrtenKandidaten(Loesungsschritt& schritt) const {
  // A digit of a block confined to one of its rows or columns.
  for (std::size_t b = 18; b < 27; ++b) {
    const auto& zellen = Geometrie::zellenDerEinheit[b];
    const std::array<std::uint8_t, 6> linien{
        Geometrie::einheitenDerZelle[zellen[0]][0], Geometrie::einheitenDerZelle[zellen[3]][0],
        Geometrie::einheitenDerZelle[zellen[6]][0], Geometrie::einheitenDerZelle[zellen[0]][1],
        Geometrie::einheitenDerZelle[zellen[1]][1], Geometrie::einheitenDerZelle[zellen[2]][1]};
    for (int d = 1; d <= 9; ++d) {
      const Zellmenge imBlock =
          orte_[static_cast<std::size_t>(d)].schneide(Geometrie::einheitsmenge[b]);
      if (imBlock.istLeer()) continue;
      for (const std::uint8_t l : linien) {
        if (!imBlock.istTeilVon(Geometrie::einheitsmenge[l])) continue;
        const Zellmenge rest = orte_[static_cast<std::size_t>(d)]
                                   .schneide(Geometrie::einheitsmenge[l])
                                   .ohne(Geometrie::einheitsmenge[b]);
        if (rest.istLeer()) continue;
        schritt.einheit = static_cast<int>(b);
        schritt.zweiteEinheit = l;
        schritt.ziffern = bildeMenge(d);
        schritt.gruende = imBlock;
        notiereStreichungen(schritt, rest, schritt.ziffern);
        return true;
      }
    }
  }
  // A digit of a row or column confined to one block.
  for (std::size_t l = 0; l < 18; ++l) {
    for (int d = 1; d <= 9; ++d) {
      const Zellmenge inLinie =
          orte_[static_cast<std::size_t>(d)].schneide(Geometrie::einheitsmenge[l]);
      if (inLinie.istLeer()) continue;
      const std::uint8_t b = Geometrie::einheitenDerZelle[inLinie.findeErste()][2];
      if (!inLinie.istTeilVon(Geometrie::einheitsmenge[b])) continue;
      const Zellmenge rest = orte_[static_cast<std::size_t>(d)]
                                 .schneide(Geometrie::einheitsmenge[b])
                                 .ohne(Geometrie::einheitsmenge[l]);
      if (rest.istLeer()) continue;
      schritt.einheit = static_cast<int>(l);
      schritt.zweiteEinheit = b;
      schritt.ziffern = bildeMenge(d);
      schritt.gruende = inLinie;
      notiereStreichungen(schritt, rest, schritt.ziffern);
      return true;
    }
  }
  return false;
}

// `groesse` cells of a unit whose candidates are `groesse` digits in all: those digits
// leave the unit's other cells.
bool Bewerter::sucheNackteMenge(int groesse, Loesungsschritt& schritt) const {
  for (const std::uint8_t u : einheitsfolge) {
    std::array<unsigned, 9> mengen{};
    std::array<std::uint8_t, 9> zellen{};
    int anzahl = 0;
    for (const std::uint8_t z : Geometrie::zellenDerEinheit[u]) {
      const int n = zaehleZiffern(kand_[z]);
      if (n < 2 || n > groesse) continue;
      mengen[static_cast<std::size_t>(anzahl)] = kand_[z];
      zellen[static_cast<std::size_t>(anzahl++)] = z;
    }
    if (anzahl < groesse) continue;
    const Zellmenge leerInEinheit = Geometrie::einheitsmenge[u].schneide(leer_);
    auto pruefe = [&](unsigned auswahl, unsigned vereinigung) {
      if (zaehleZiffern(vereinigung) != groesse) return false;
      Zellmenge gewaehlt;
      for (; auswahl != 0; auswahl &= auswahl - 1U) {
        gewaehlt.fuegeHinzu(zellen[static_cast<std::size_t>(std::countr_zero(auswahl))]);
      }
      notiereStreichungen(schritt, leerInEinheit.ohne(gewaehlt), vereinigung);
      if (schritt.streichungen.empty()) return false;
      schritt.einheit = u;
      schritt.ziffern = vereinigung;
      schritt.gruende = gewaehlt;
      return true;
    };
    if (durchlaufeAuswahlen(mengen, anzahl, groesse, pruefe)) return true;
  }
  return false;
}

// `groesse` digits of a unit that have `groesse` places in all: those cells lose every
// other candidate.
bool Bewerter::sucheVersteckteMenge(int groesse, Loesungsschritt& schritt) const {
  for (const std::uint8_t u : einheitsfolge) {
    std::array<unsigned, 10> plaetze{};
    const auto& einheitsZellen = Geometrie::zellenDerEinheit[u];
    for (unsigned j = 0; j < 9; ++j) {
      for (Ziffernmenge rest = kand_[einheitsZellen[j]]; rest != 0;
           rest = entferneNiedrigste(rest)) {
        plaetze[static_cast<std::size_t>(findeNiedrigste(rest))] |= 1U << j;
      }
    }
    std::array<unsigned, 9> mengen{};
    std::array<int, 9> ziffern{};
    int anzahl = 0;
    for (int d = 1; d <= 9; ++d) {
      const int n = zaehleZiffern(plaetze[static_cast<std::size_t>(d)]);
      if (n < 2 || n > groesse) continue;
      mengen[static_cast<std::size_t>(anzahl)] = plaetze[static_cast<std::size_t>(d)];
      ziffern[static_cast<std::size_t>(anzahl++)] = d;
    }
    if (anzahl < groesse) continue;
    auto pruefe = [&](unsigned auswahl, unsigned vereinigung) {
      if (zaehleZiffern(vereinigung) != groesse) return false;
      Ziffernmenge gewaehlt = 0;
      for (; auswahl != 0; auswahl &= auswahl - 1U) {
        gewaehlt |= bildeMenge(ziffern[static_cast<std::size_t>(std::countr_zero(auswahl))]);
      }
      Zellmenge zellen;
      for (; vereinigung != 0; vereinigung &= vereinigung - 1U) {
        zellen.fuegeHinzu(einheitsZellen[static_cast<std::size_t>(std::countr_zero(vereinigung))]);
      }
      notiereStreichungen(schritt, zellen, alleZiffern & ~gewaehlt);
      if (schritt.streichungen.empty()) return false;
      schritt.einheit = u;
      schritt.ziffern = gewaehlt;
      schritt.gruende = zellen;
      return true;
    };
    if (durchlaufeAuswahlen(mengen, anzahl, groesse, pruefe)) return true;
  }
  return false;
}

// ---- schwer ----

// X-Wing, Swordfish, Jellyfish: `groesse` rows (columns) in which a digit has its places
// in `groesse` columns (rows) in all; it leaves those columns (rows) elsewhere. Rows as
// base first, for each digit.
bool Bewerter::sucheFisch(int groesse, Loesungsschritt& schritt) const {
  for (int d = 1; d <= 9; ++d) {
    const Zellmenge orte = orte_[static_cast<std::size_t>(d)];
    std::array<unsigned, 9> zeilen{};
    std::array<unsigned, 9> spalten{};
    orte.fuerJedeZelle([&](std::size_t z) {
      const auto c = static_cast<unsigned>(liesSpalte(z));
      const auto r = static_cast<unsigned>(liesZeile(z));
      zeilen[r] |= 1U << c;
      spalten[c] |= 1U << r;
    });
    for (int basisSpalten = 0; basisSpalten < 2; ++basisSpalten) {
      const auto& linien = basisSpalten != 0 ? spalten : zeilen;
      std::array<unsigned, 9> mengen{};
      std::array<int, 9> basis{};
      int anzahl = 0;
      for (int l = 0; l < 9; ++l) {
        const int n = zaehleZiffern(linien[static_cast<std::size_t>(l)]);
        if (n < 2 || n > groesse) continue;
        mengen[static_cast<std::size_t>(anzahl)] = linien[static_cast<std::size_t>(l)];
        basis[static_cast<std::size_t>(anzahl++)] = l;
      }
      if (anzahl < groesse) continue;
      const int basisVersatz = basisSpalten != 0 ? 9 : 0;
      const int deckVersatz = basisSpalten != 0 ? 0 : 9;
      auto pruefe = [&](unsigned auswahl, unsigned vereinigung) {
        if (zaehleZiffern(vereinigung) != groesse) return false;
        Zellmenge basiszellen;
        int ersteBasis = -1;
        for (; auswahl != 0; auswahl &= auswahl - 1U) {
          const int l = basis[static_cast<std::size_t>(std::countr_zero(auswahl))];
          if (ersteBasis < 0) ersteBasis = l;
          basiszellen = basiszellen.vereinige(
              Geometrie::einheitsmenge[static_cast<std::size_t>(basisVersatz + l)]);
        }
        Zellmenge deckzellen;
        for (; vereinigung != 0; vereinigung &= vereinigung - 1U) {
          deckzellen = deckzellen.vereinige(Geometrie::einheitsmenge[static_cast<std::size_t>(
              deckVersatz + std::countr_zero(vereinigung))]);
        }
        const Zellmenge weg = orte.schneide(deckzellen).ohne(basiszellen);
        if (weg.istLeer()) return false;
        notiereStreichungen(schritt, weg, bildeMenge(d));
        schritt.einheit = basisVersatz + ersteBasis;
        schritt.ziffern = bildeMenge(d);
        schritt.gruende = orte.schneide(basiszellen);
        return true;
      };
      if (durchlaufeAuswahlen(mengen, anzahl, groesse, pruefe)) return true;
    }
  }
  return false;
}

Zellmenge Bewerter::findeZweiKandidatenZellen() const {
  Zellmenge zellen;
  leer_.fuerJedeZelle([&](std::size_t z) {
    if (zaehleZiffern(kand_[z]) == 2) zellen.fuegeHinzu(z);
  });
  return zellen;
}

// A cell with x and y sees a cell with x and z and a cell with y and z: whichever digit
// the first takes, one of the other two is z, so z leaves every cell that sees both.
bool Bewerter::sucheXYWing(Loesungsschritt& schritt) const {
  const Zellmenge paare = findeZweiKandidatenZellen();
  bool gefunden = false;
  paare.fuerJedeZelle([&](std::size_t p) {
    if (gefunden) return;
    const Ziffernmenge xy = kand_[p];
    const Zellmenge fluegel = paare.schneide(Geometrie::sichtbar[p]);
    fluegel.fuerJedeZelle([&](std::size_t a) {
      if (gefunden) return;
      const Ziffernmenge gemeinsam = kand_[a] & xy;
      if (!istGenauEine(gemeinsam)) return;
      const Ziffernmenge z = kand_[a] & ~xy;
      const Ziffernmenge gesucht = (xy & ~gemeinsam) | z;
      fluegel.fuerJedeZelle([&](std::size_t b) {
        if (gefunden || kand_[b] != gesucht) return;
        const Zellmenge weg = orte_[static_cast<std::size_t>(findeNiedrigste(z))]
                                  .schneide(Geometrie::sichtbar[a])
                                  .schneide(Geometrie::sichtbar[b]);
        if (weg.istLeer()) return;
        notiereStreichungen(schritt, weg, z);
        schritt.ziffern = xy | z;
        schritt.gruende = Zellmenge::ausZelle(p)
                              .vereinige(Zellmenge::ausZelle(a))
                              .vereinige(Zellmenge::ausZelle(b));
        gefunden = true;
      });
    });
  });
  return gefunden;
}

// A cell with x, y and z sees a cell with x and z and a cell with y and z: one of the
// three is z, so z leaves every cell that sees all three.
bool Bewerter::sucheXYZWing(Loesungsschritt& schritt) const {
  const Zellmenge paare = findeZweiKandidatenZellen();
  bool gefunden = false;
  leer_.fuerJedeZelle([&](std::size_t p) {
    if (gefunden || zaehleZiffern(kand_[p]) != 3) return;
    const Ziffernmenge xyz = kand_[p];
    const Zellmenge fluegel = paare.schneide(Geometrie::sichtbar[p]);
    fluegel.fuerJedeZelle([&](std::size_t a) {
      if (gefunden || (kand_[a] & ~xyz) != 0) return;
      fluegel.fuerJedeZelle([&](std::size_t b) {
        if (gefunden || b <= a || (kand_[b] & ~xyz) != 0 || (kand_[a] | kand_[b]) != xyz) return;
        const Ziffernmenge z = kand_[a] & kand_[b];
        const Zellmenge weg = orte_[static_cast<std::size_t>(findeNiedrigste(z))]
                                  .schneide(Geometrie::sichtbar[p])
                                  .schneide(Geometrie::sichtbar[a])
                                  .schneide(Geometrie::sichtbar[b]);
        if (weg.istLeer()) return;
        notiereStreichungen(schritt, weg, z);
        schritt.ziffern = xyz;
        schritt.gruende = Zellmenge::ausZelle(p)
                              .vereinige(Zellmenge::ausZelle(a))
                              .vereinige(Zellmenge::ausZelle(b));
        gefunden = true;
      });
    });
  });
  return gefunden;
}

// Strong links A-B and C-D of one digit, B sees C: not both B and C hold it, so A or D
// does, and it leaves every other cell that sees both.
bool Bewerter::sucheTurbotFisch(Loesungsschritt& schritt) const {
  for (int d = 1; d <= 9; ++d) {
    const Verbindungen v = findeStarkeVerbindungen(d);
    const Zellmenge orte = orte_[static_cast<std::size_t>(d)];
    for (int i = 0; i < v.anzahl; ++i) {
      for (int j = i + 1; j < v.anzahl; ++j) {
        const Verbindung eins = v.liste[static_cast<std::size_t>(i)];
        const Verbindung zwei = v.liste[static_cast<std::size_t>(j)];
        for (int richtung = 0; richtung < 4; ++richtung) {
          const std::size_t a = (richtung & 1) != 0 ? eins.b : eins.a;
          const std::size_t b = (richtung & 1) != 0 ? eins.a : eins.b;
          const std::size_t c = (richtung & 2) != 0 ? zwei.b : zwei.a;
          const std::size_t e = (richtung & 2) != 0 ? zwei.a : zwei.b;
          if (a == c || a == e || b == c || b == e) continue;
          if (!Geometrie::sichtbar[b].enthaeltZelle(c)) continue;
          const Zellmenge vier = Zellmenge::ausZelle(a)
                                     .vereinige(Zellmenge::ausZelle(b))
                                     .vereinige(Zellmenge::ausZelle(c))
                                     .vereinige(Zellmenge::ausZelle(e));
          const Zellmenge weg =
              orte.schneide(Geometrie::sichtbar[a]).schneide(Geometrie::sichtbar[e]).ohne(vier);
          if (weg.istLeer()) continue;
          notiereStreichungen(schritt, weg, bildeMenge(d));
          schritt.ziffern = bildeMenge(d);
          schritt.gruende = vier;
          return true;
        }
      }
    }
  }
  return false;
}

// Two cells with the same two candidates x and y that do not see each other, joined by a
// strong link of x: one of them is y, so y leaves every cell that sees both.
bool Bewerter::sucheWWing(Loesungsschritt& schritt) const {
  const Zellmenge paare = findeZweiKandidatenZellen();
  std::array<Verbindungen, 10> verbindungen{};
  std::array<bool, 10> bekannt{};
  bool gefunden = false;
  paare.fuerJedeZelle([&](std::size_t p) {
    if (gefunden) return;
    paare.ohne(Geometrie::sichtbar[p]).fuerJedeZelle([&](std::size_t q) {
      if (gefunden || q <= p || kand_[q] != kand_[p]) return;
      for (Ziffernmenge rest = kand_[p]; rest != 0 && !gefunden; rest = entferneNiedrigste(rest)) {
        const int x = findeNiedrigste(rest);
        const Ziffernmenge y = kand_[p] & ~bildeMenge(x);
        const Zellmenge weg = orte_[static_cast<std::size_t>(findeNiedrigste(y))]
                                  .schneide(Geometrie::sichtbar[p])
                                  .schneide(Geometrie::sichtbar[q]);
        if (weg.istLeer()) continue;
        const auto xi = static_cast<std::size_t>(x);
        if (!bekannt[xi]) {
          verbindungen[xi] = findeStarkeVerbindungen(x);
          bekannt[xi] = true;
        }
        for (int i = 0; i < verbindungen[xi].anzahl; ++i) {
          const Verbindung v = verbindungen[xi].liste[static_cast<std::size_t>(i)];
          if (v.a == p || v.a == q || v.b == p || v.b == q) continue;
          const bool passt = (Geometrie::sichtbar[v.a].enthaeltZelle(p) &&
                              Geometrie::sichtbar[v.b].enthaeltZelle(q)) ||
                             (Geometrie::sichtbar[v.b].enthaeltZelle(p) &&
                              Geometrie::sichtbar[v.a].enthaeltZelle(q));
          if (!passt) continue;
          notiereStreichungen(schritt, weg, y);
          schritt.ziffern = kand_[p];
          schritt.gruende = Zellmenge::ausZelle(p)
                                .vereinige(Zellmenge::ausZelle(q))
                                .vereinige(Zellmenge::ausZelle(v.a))
                                .vereinige(Zellmenge::ausZelle(v.b));
          gefunden = true;
          break;
        }
      }
    });
  });
  return gefunden;
}

// The cells joined by a digit's strong links, coloured alternately along each chain: one
// colour holds the digit everywhere. Two cells of one colour that see each other rule
// that colour out; a cell that sees both colours cannot hold it.
bool Bewerter::sucheEinfacheFaerbung(Loesungsschritt& schritt) const {
  for (int d = 1; d <= 9; ++d) {
    const Verbindungen v = findeStarkeVerbindungen(d);
    if (v.anzahl == 0) continue;
    const Zellmenge orte = orte_[static_cast<std::size_t>(d)];
    Zellmenge verbunden;
    for (int i = 0; i < v.anzahl; ++i) {
      verbunden.fuegeHinzu(v.liste[static_cast<std::size_t>(i)].a);
      verbunden.fuegeHinzu(v.liste[static_cast<std::size_t>(i)].b);
    }
    Zellmenge ungefaerbt = verbunden;
    while (!ungefaerbt.istLeer()) {
      std::array<Zellmenge, 2> farbe{Zellmenge::ausZelle(ungefaerbt.findeErste()), Zellmenge{}};
      ungefaerbt.entferne(ungefaerbt.findeErste());
      // Spread the colours along the links until the chain is whole.
      bool gewachsen = true;
      while (gewachsen) {
        gewachsen = false;
        for (int i = 0; i < v.anzahl; ++i) {
          const Verbindung w = v.liste[static_cast<std::size_t>(i)];
          for (std::size_t k = 0; k < 2; ++k) {
            const bool aDrin = farbe[k].enthaeltZelle(w.a);
            const bool bDrin = farbe[k].enthaeltZelle(w.b);
            if (aDrin && ungefaerbt.enthaeltZelle(w.b)) {
              farbe[1 - k].fuegeHinzu(w.b);
              ungefaerbt.entferne(w.b);
              gewachsen = true;
            } else if (bDrin && ungefaerbt.enthaeltZelle(w.a)) {
              farbe[1 - k].fuegeHinzu(w.a);
              ungefaerbt.entferne(w.a);
              gewachsen = true;
            }
          }
        }
      }
      const Zellmenge kette = farbe[0].vereinige(farbe[1]);
      for (std::size_t k = 0; k < 2; ++k) {
        bool widerspruch = false;
        farbe[k].fuerJedeZelle([&](std::size_t z) {
          widerspruch = widerspruch || Geometrie::sichtbar[z].schneidet(farbe[k]);
        });
        if (widerspruch) {
          notiereStreichungen(schritt, farbe[k], bildeMenge(d));
          schritt.ziffern = bildeMenge(d);
          schritt.gruende = kette;
          return true;
        }
      }
      const Zellmenge weg = orte.ohne(kette)
                                .schneide(vereinigeSichtbare(farbe[0]))
                                .schneide(vereinigeSichtbare(farbe[1]));
      if (!weg.istLeer()) {
        notiereStreichungen(schritt, weg, bildeMenge(d));
        schritt.ziffern = bildeMenge(d);
        schritt.gruende = kette;
        return true;
      }
    }
  }
  return false;
}

}  // namespace kf

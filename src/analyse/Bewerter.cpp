// The rater's techniques, each a search on the digit sets of the cells and the cell sets
// of the digits, and the loop that makes the path from them.
#include "analyse/Bewerter.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kf {

namespace {

using Geometrie = Spaltengeometrie;

// The order in which the units are searched: blocks, then rows, then columns.
constexpr std::array<std::uint8_t, 27> bildeEinheitsfolge() {
  std::array<std::uint8_t, 27> folge{};
  for (std::size_t i = 0; i < 9; ++i) {
    folge[i] = static_cast<std::uint8_t>(18 + i);
    folge[9 + i] = static_cast<std::uint8_t>(i);
    folge[18 + i] = static_cast<std::uint8_t>(9 + i);
  }
  return folge;
}
constexpr std::array<std::uint8_t, 27> einheitsfolge = bildeEinheitsfolge();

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

// The cells row by row, the order in which the chains and contradictions try candidates.
constexpr std::array<std::uint8_t, 81> bildeZeilenfolge() {
  std::array<std::uint8_t, 81> folge{};
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      folge[static_cast<std::size_t>(r * 9 + c)] =
          static_cast<std::uint8_t>(berechneZellindex(c, r));
    }
  }
  return folge;
}
constexpr std::array<std::uint8_t, 81> zeilenfolge = bildeZeilenfolge();

// A candidate (cell, digit) as one number, and back.
constexpr std::size_t bildeKandidat(std::size_t zelle, int ziffer) {
  return zelle * 9 + static_cast<std::size_t>(ziffer - 1);
}
constexpr std::size_t liesKandidatzelle(std::size_t kandidat) { return kandidat / 9; }
constexpr int liesKandidatziffer(std::size_t kandidat) {
  return static_cast<int>(kandidat % 9) + 1;
}

// Two candidates that cannot both be true: the same cell, or the same digit in two cells
// that see each other.
constexpr bool sindSchwachVerbunden(std::size_t a, std::size_t b) {
  if (a == b) return false;
  const std::size_t za = liesKandidatzelle(a);
  const std::size_t zb = liesKandidatzelle(b);
  if (za == zb) return true;
  return liesKandidatziffer(a) == liesKandidatziffer(b) &&
         Geometrie::sichtbar[za].enthaeltZelle(zb);
}

Zellmenge vereinigeSichtbare(Zellmenge zellen) {
  Zellmenge ergebnis;
  zellen.fuerJedeZelle(
      [&](std::size_t z) { ergebnis = ergebnis.vereinige(Geometrie::sichtbar[z]); });
  return ergebnis;
}

}  // namespace

Bewerter::Bewerter(const Ziffernbrett& brett) {
  for (std::size_t z = 0; z < 81; ++z) {
    kand_[z] = alleZiffern;  // no cell starts with a single candidate
    leer_.fuegeHinzu(z);
  }
  for (int d = 1; d <= 9; ++d) {
    for (std::size_t z = 0; z < 81; ++z) orte_[static_cast<std::size_t>(d)].fuegeHinzu(z);
  }
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int ziffer = brett[berechneIndexZeilenweise(c, r)];
      if (ziffer >= 1 && ziffer <= 9) setzeZiffer(berechneZellindex(c, r), ziffer);
    }
  }
}

void Bewerter::setzeZiffer(std::size_t zelle, int ziffer) {
  const auto d = static_cast<std::size_t>(ziffer);
  for (Ziffernmenge rest = kand_[zelle]; rest != 0; rest = entferneNiedrigste(rest)) {
    orte_[static_cast<std::size_t>(findeNiedrigste(rest))].entferne(zelle);
  }
  kand_[zelle] = 0;
  ziffer_[zelle] = static_cast<std::uint8_t>(ziffer);
  leer_.entferne(zelle);
  ziffernorte_[d].fuegeHinzu(zelle);
  einzelne_.entferne(zelle);
  const Ziffernmenge ohneZiffer = ~bildeMenge(ziffer);
  orte_[d].schneide(Geometrie::sichtbar[zelle]).fuerJedeZelle([&](std::size_t z) {
    kand_[z] &= ohneZiffer;
    merkeEinzelne(z);
  });
  orte_[d] = orte_[d].ohne(Geometrie::sichtbar[zelle]);
}

void Bewerter::merkeEinzelne(std::size_t zelle) {
  if (istGenauEine(kand_[zelle])) {
    einzelne_.fuegeHinzu(zelle);
  } else {
    einzelne_.entferne(zelle);
  }
}

void Bewerter::streiche(std::size_t zelle, Ziffernmenge ziffern) {
  ziffern &= kand_[zelle];
  kand_[zelle] &= ~ziffern;
  merkeEinzelne(zelle);
  for (; ziffern != 0; ziffern = entferneNiedrigste(ziffern)) {
    orte_[static_cast<std::size_t>(findeNiedrigste(ziffern))].entferne(zelle);
  }
}

void Bewerter::notiereStreichungen(Loesungsschritt& schritt, Zellmenge zellen,
                                   Ziffernmenge ziffern) const {
  zellen.fuerJedeZelle([&](std::size_t z) {
    const Ziffernmenge weg = kand_[z] & ziffern;
    if (weg != 0) schritt.streichungen.push_back({static_cast<std::uint8_t>(z), weg});
  });
}

void Bewerter::wendeAn(const Loesungsschritt& schritt) {
  if (schritt.setztZiffer()) setzeZiffer(static_cast<std::size_t>(schritt.zelle), schritt.ziffer);
  for (const Streichung& s : schritt.streichungen) streiche(s.zelle, s.ziffern);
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

Bewerter::Verbindungen Bewerter::findeStarkeVerbindungen(int ziffer) const {
  Verbindungen v;
  const Zellmenge orte = orte_[static_cast<std::size_t>(ziffer)];
  for (std::size_t u = 0; u < 27; ++u) {
    const Zellmenge inEinheit = orte.schneide(Geometrie::einheitsmenge[u]);
    if (!inEinheit.istPaar()) continue;
    const auto a = static_cast<std::uint8_t>(inEinheit.findeErste());
    const auto b = static_cast<std::uint8_t>(inEinheit.ohneErste().findeErste());
    bool schonDa = false;
    for (int i = 0; i < v.anzahl; ++i) {
      const Verbindung& w = v.liste[static_cast<std::size_t>(i)];
      schonDa = schonDa || (w.a == a && w.b == b);
    }
    if (!schonDa) v.liste[static_cast<std::size_t>(v.anzahl++)] = {a, b};
  }
  return v;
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

// ---- teuflisch ----

// A chain removes x when "x is true" leads back to "x is false": from a true candidate a
// weak link makes every partner false, from a false one a strong link makes its partner
// true, and x is false as soon as a true candidate is weakly linked to it. A breadth-first
// search from every candidate over these two kinds of steps finds every such chain,
// whatever its length, and the shortest first. The step takes the shortest chain of all
// (the first rows first, digits ascending, among equals). Its two ends A (the first false
// candidate) and B (the last true one) cannot both be false, so every candidate weakly
// linked to both leaves with x.
bool Bewerter::sucheKette(Kettenart art, Loesungsschritt& schritt) const {
  struct Partner {
    std::array<std::uint16_t, 4> liste{};
    std::uint8_t anzahl = 0;
    void fuegeHinzu(std::size_t k) {
      for (std::size_t i = 0; i < anzahl; ++i) {
        if (liste[i] == k) return;
      }
      liste[anzahl++] = static_cast<std::uint16_t>(k);
    }
  };
  std::array<Partner, 729> stark{};
  bool hatVerbindung = false;
  if (art != Kettenart::EineZiffer) {
    leer_.fuerJedeZelle([&](std::size_t z) {
      if (zaehleZiffern(kand_[z]) != 2) return;
      const int a = findeNiedrigste(kand_[z]);
      const int b = findeNiedrigste(entferneNiedrigste(kand_[z]));
      stark[bildeKandidat(z, a)].fuegeHinzu(bildeKandidat(z, b));
      stark[bildeKandidat(z, b)].fuegeHinzu(bildeKandidat(z, a));
      hatVerbindung = true;
    });
  }
  if (art != Kettenart::Zweierzellen) {
    for (int d = 1; d <= 9; ++d) {
      const Verbindungen v = findeStarkeVerbindungen(d);
      for (int i = 0; i < v.anzahl; ++i) {
        const Verbindung w = v.liste[static_cast<std::size_t>(i)];
        stark[bildeKandidat(w.a, d)].fuegeHinzu(bildeKandidat(w.b, d));
        stark[bildeKandidat(w.b, d)].fuegeHinzu(bildeKandidat(w.a, d));
        hatVerbindung = true;
      }
    }
  }
  if (!hatVerbindung) return false;

  // The weak partners of a candidate under this kind of chain.
  auto fuerSchwachePartner = [&](std::size_t k, auto&& f) {
    const std::size_t zelle = liesKandidatzelle(k);
    const int ziffer = liesKandidatziffer(k);
    if (art != Kettenart::EineZiffer) {
      for (Ziffernmenge andere = kand_[zelle] & ~bildeMenge(ziffer); andere != 0;
           andere = entferneNiedrigste(andere)) {
        f(bildeKandidat(zelle, findeNiedrigste(andere)));
      }
    }
    orte_[static_cast<std::size_t>(ziffer)]
        .schneide(Geometrie::sichtbar[zelle])
        .fuerJedeZelle([&](std::size_t z) { f(bildeKandidat(z, ziffer)); });
  };

  // First which candidates some chain removes at all, on bit sets over the candidates
  // with a strong link (the only ones a chain can make false and go on from): for each
  // such a, every b that "a is false" makes false along the chain. x leaves when it is
  // weakly linked to some a whose b has a strong partner weakly linked to x. The search
  // for the shortest chain below then starts from those x alone.
  std::array<std::int16_t, 729> kompakt{};
  kompakt.fill(-1);
  std::vector<std::uint16_t> verbundene;
  for (std::size_t k = 0; k < 729; ++k) {
    if (stark[k].anzahl == 0) continue;
    kompakt[k] = static_cast<std::int16_t>(verbundene.size());
    verbundene.push_back(static_cast<std::uint16_t>(k));
  }
  const std::size_t m = verbundene.size();
  const std::size_t worte = (m + 63) / 64;
  std::vector<std::uint64_t> naechste(m * worte);
  auto setzeBit = [&](std::vector<std::uint64_t>& v, std::size_t zeile, std::size_t i) {
    v[zeile * worte + i / 64] |= std::uint64_t{1} << (i % 64);
  };
  for (std::size_t i = 0; i < m; ++i) {
    const Partner& p = stark[verbundene[i]];
    for (std::size_t j = 0; j < p.anzahl; ++j) {
      fuerSchwachePartner(p.liste[j], [&](std::size_t w) {
        if (kompakt[w] >= 0) setzeBit(naechste, i, static_cast<std::size_t>(kompakt[w]));
      });
    }
  }
  // The closure on the strongly connected parts of that graph (Tarjan's algorithm, which
  // closes each part after every part it leads to), so that a large part, where every
  // member reaches the same candidates, is closed once.
  constexpr std::uint16_t offen = 0xFFFF;
  std::vector<std::uint16_t> nummer(m, offen);
  std::vector<std::uint16_t> tiefste(m, 0);
  std::vector<std::uint16_t> teil(m, offen);
  std::vector<std::uint16_t> pfad;
  pfad.reserve(m);
  std::uint16_t naechsteNummer = 0;
  std::uint16_t teilzahl = 0;
  std::vector<std::uint64_t> erreicht;
  erreicht.reserve(m * worte);
  auto besuche = [&](auto&& selbst, std::size_t v) -> void {
    nummer[v] = tiefste[v] = naechsteNummer++;
    pfad.push_back(static_cast<std::uint16_t>(v));
    for (std::size_t wort = 0; wort < worte; ++wort) {
      for (std::uint64_t n = naechste[v * worte + wort]; n != 0; n &= n - 1U) {
        const std::size_t w = wort * 64 + static_cast<std::size_t>(std::countr_zero(n));
        if (nummer[w] == offen) {
          selbst(selbst, w);
          tiefste[v] = std::min(tiefste[v], tiefste[w]);
        } else if (teil[w] == offen) {
          tiefste[v] = std::min(tiefste[v], nummer[w]);
        }
      }
    }
    if (tiefste[v] != nummer[v]) return;
    const std::size_t t = teilzahl++;
    erreicht.resize((t + 1) * worte);
    const std::size_t anfang = pfad.size() - 1 -
                               static_cast<std::size_t>(std::distance(
                                   pfad.rbegin(), std::find(pfad.rbegin(), pfad.rend(), v)));
    for (std::size_t i = anfang; i < pfad.size(); ++i) {
      const std::size_t w = pfad[i];
      teil[w] = static_cast<std::uint16_t>(t);
      erreicht[t * worte + w / 64] |= std::uint64_t{1} << (w % 64);
    }
    // Every part the members lead to is closed already.
    for (std::size_t p = anfang; p < pfad.size(); ++p) {
      const std::size_t u = pfad[p];
      for (std::size_t wort = 0; wort < worte; ++wort) {
        for (std::uint64_t n = naechste[u * worte + wort]; n != 0; n &= n - 1U) {
          const std::size_t z = wort * 64 + static_cast<std::size_t>(std::countr_zero(n));
          if (teil[z] == t) continue;
          for (std::size_t i = 0; i < worte; ++i) {
            erreicht[t * worte + i] |= erreicht[teil[z] * worte + i];
          }
        }
      }
    }
    pfad.resize(anfang);
  };
  for (std::size_t v = 0; v < m; ++v) {
    if (nummer[v] == offen) besuche(besuche, v);
  }
  std::vector<std::uint64_t> anfaenge(worte);
  std::vector<std::uint64_t> enden(worte);
  auto wirdGestrichen = [&](std::size_t x) {
    std::fill(anfaenge.begin(), anfaenge.end(), 0);
    std::fill(enden.begin(), enden.end(), 0);
    bool hatAnfang = false;
    fuerSchwachePartner(x, [&](std::size_t s) {
      if (kompakt[s] >= 0) {
        const auto i = static_cast<std::size_t>(kompakt[s]);
        anfaenge[i / 64] |= std::uint64_t{1} << (i % 64);
        hatAnfang = true;
      }
      for (std::size_t j = 0; j < stark[s].anzahl; ++j) {
        const auto i = static_cast<std::size_t>(kompakt[stark[s].liste[j]]);
        enden[i / 64] |= std::uint64_t{1} << (i % 64);
      }
    });
    if (!hatAnfang) return false;
    for (std::size_t wort = 0; wort < worte; ++wort) {
      for (std::uint64_t a = anfaenge[wort]; a != 0; a &= a - 1U) {
        const std::size_t i = wort * 64 + static_cast<std::size_t>(std::countr_zero(a));
        const std::size_t t = teil[i];
        for (std::size_t v = 0; v < worte; ++v) {
          if ((erreicht[t * worte + v] & enden[v]) != 0) return true;
        }
      }
    }
    return false;
  };

  // A search state is a candidate and whether it is true: 2 * kandidat + wahr.
  constexpr std::uint16_t keiner = 0xFFFF;
  std::array<std::uint16_t, 1458> vorgaenger{};
  std::array<std::uint16_t, 1458> marke{};
  std::array<std::uint16_t, 1458> tiefe{};
  std::array<std::uint16_t, 1458> schlange{};
  std::uint16_t runde = 0;
  int besteLaenge = 1 << 30;
  std::vector<Kettenglied> besteKette;

  auto halteFest = [&](std::size_t zustand) {
    std::vector<Kettenglied> kette;
    for (std::size_t s = zustand; s != keiner; s = vorgaenger[s]) {
      const std::size_t k = s / 2;
      kette.push_back({static_cast<std::uint8_t>(liesKandidatzelle(k)),
                       static_cast<std::uint8_t>(liesKandidatziffer(k)), (s & 1U) != 0});
    }
    std::reverse(kette.begin(), kette.end());
    besteKette = std::move(kette);
  };

  for (const std::uint8_t z0 : zeilenfolge) {
    for (Ziffernmenge rest = kand_[z0]; rest != 0; rest = entferneNiedrigste(rest)) {
      const int d0 = findeNiedrigste(rest);
      const std::size_t x = bildeKandidat(z0, d0);
      if (!wirdGestrichen(x)) continue;
      ++runde;
      std::size_t kopf = 0;
      std::size_t ende = 0;
      const std::size_t start = 2 * x + 1;
      marke[start] = runde;
      vorgaenger[start] = keiner;
      tiefe[start] = 0;
      schlange[ende++] = static_cast<std::uint16_t>(start);
      bool gefunden = false;
      while (kopf < ende && !gefunden) {
        const std::size_t wahrerZustand = schlange[kopf++];
        const int t = tiefe[wahrerZustand];
        // A chain found from here has at least t + 3 links.
        if (t + 3 >= besteLaenge) break;
        const std::size_t k = wahrerZustand / 2;
        // The weak partners that lead on: those with a strong link.
        auto folge = [&](std::size_t falsch) {
          if (gefunden || stark[falsch].anzahl == 0) return;
          const std::size_t falscherZustand = 2 * falsch;
          if (marke[falscherZustand] == runde) return;
          marke[falscherZustand] = runde;
          vorgaenger[falscherZustand] = static_cast<std::uint16_t>(wahrerZustand);
          tiefe[falscherZustand] = static_cast<std::uint16_t>(t + 1);
          for (std::size_t i = 0; i < stark[falsch].anzahl && !gefunden; ++i) {
            const std::size_t wahr = stark[falsch].liste[i];
            const std::size_t neuerZustand = 2 * wahr + 1;
            if (marke[neuerZustand] == runde) continue;
            marke[neuerZustand] = runde;
            vorgaenger[neuerZustand] = static_cast<std::uint16_t>(falscherZustand);
            tiefe[neuerZustand] = static_cast<std::uint16_t>(t + 2);
            if (sindSchwachVerbunden(wahr, x)) {
              besteLaenge = t + 3;
              halteFest(neuerZustand);
              gefunden = true;
            } else {
              schlange[ende++] = static_cast<std::uint16_t>(neuerZustand);
            }
          }
        };
        fuerSchwachePartner(k, folge);
      }
    }
  }
  if (besteKette.empty()) return false;

  // Everything weakly linked to both ends leaves, but not a candidate of the chain.
  const std::size_t a = bildeKandidat(besteKette[1].zelle, besteKette[1].ziffer);
  const std::size_t b = bildeKandidat(besteKette.back().zelle, besteKette.back().ziffer);
  const std::size_t za = liesKandidatzelle(a);
  const std::size_t zb = liesKandidatzelle(b);
  Zellmenge kettenzellen;
  for (const Kettenglied& g : besteKette) kettenzellen.fuegeHinzu(g.zelle);
  Zellmenge kandidatenzellen = Geometrie::sichtbar[za].schneide(Geometrie::sichtbar[zb]);
  kandidatenzellen.fuegeHinzu(za);
  kandidatenzellen.fuegeHinzu(zb);
  kandidatenzellen = kandidatenzellen.schneide(leer_);
  for (const std::uint8_t z : zeilenfolge) {
    if (!kandidatenzellen.enthaeltZelle(z)) continue;
    Ziffernmenge weg = 0;
    for (Ziffernmenge rest = kand_[z]; rest != 0; rest = entferneNiedrigste(rest)) {
      const int d = findeNiedrigste(rest);
      const std::size_t k = bildeKandidat(z, d);
      if (!sindSchwachVerbunden(k, a) || !sindSchwachVerbunden(k, b)) continue;
      bool inKette = false;
      for (std::size_t i = 1; i < besteKette.size(); ++i) {
        inKette = inKette || (besteKette[i].zelle == z && besteKette[i].ziffer == d);
      }
      if (!inKette) weg |= bildeMenge(d);
    }
    if (weg != 0) schritt.streichungen.push_back({z, weg});
  }
  // The candidate the chain starts from first.
  const auto erste =
      std::find_if(schritt.streichungen.begin(), schritt.streichungen.end(),
                   [&](const Streichung& st) { return st.zelle == besteKette[0].zelle; });
  if (erste != schritt.streichungen.begin() && erste != schritt.streichungen.end()) {
    std::rotate(schritt.streichungen.begin(), erste, erste + 1);
  }
  schritt.ziffern = bildeMenge(besteKette[0].ziffer);
  schritt.gruende = kettenzellen;
  schritt.kette = std::move(besteKette);
  return true;
}

// ---- extrem ----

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

// ---- the path ----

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

bool Bewerter::findeSchritt(Loesungsschritt& schritt, Technik letzte) {
  for (int t = 0; t <= static_cast<int>(letzte); ++t) {
    leere(schritt);
    if (static_cast<Technik>(t) == Technik::XKette) {
      // Every X- and XY-Kette is a Kette: where no chain at all exists, which is where the
      // search costs most, one search says so for all three.
      if (!versuche(Technik::Kette, schritt)) {
        t = static_cast<int>(Technik::Kette);
        continue;
      }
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

Loesungsweg Bewerter::laufe(bool nurBisZurErstenZiffer, Technik letzte) {
  Loesungsweg weg;
  weg.schritte.reserve(96);
  Loesungsschritt schritt;
  Stufe stufe = Stufe::Leicht;
  while (!istVoll() && findeSchritt(schritt, letzte)) {
    wendeAn(schritt);
    const Stufe s = bestimmeStufe(schritt.technik);
    if (s > stufe) stufe = s;
    const bool gesetzt = schritt.setztZiffer();
    weg.schritte.push_back(std::move(schritt));
    schritt = Loesungsschritt{};
    if (gesetzt && nurBisZurErstenZiffer) break;
  }
  weg.stufe = istVoll() ? stufe : Stufe::Extrem;
  weg.festgefahren = !istVoll();
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::size_t z = berechneZellindex(c, r);
      weg.endstand[berechneIndexZeilenweise(c, r)] = ziffer_[z];
    }
  }
  weg.restkandidaten = kand_;
  return weg;
}

Loesungsweg Bewerter::bewerte(const Ziffernbrett& brett) {
  return Bewerter(brett).laufe(false, Technik::Widerspruch);
}

Loesungsweg Bewerter::bewerteStufe(const Ziffernbrett& brett) {
  return Bewerter(brett).laufe(false, bestimmeLetzteTechnik(Stufe::Teuflisch));
}

Loesungsweg Bewerter::bewerteBisZurErstenZiffer(const Ziffernbrett& brett) {
  return Bewerter(brett).laufe(true, Technik::Widerspruch);
}

}  // namespace kf

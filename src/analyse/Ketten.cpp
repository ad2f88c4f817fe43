// The rater's chains (teuflisch): X-Ketten, XY-Ketten and Ketten, from one search over the
// candidates and their strong and weak links.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "analyse/Bewerter.h"
#include "analyse/Kandidatenstand.h"

namespace kf {

using bewertung::Geometrie;
using bewertung::zeilenfolge;

namespace {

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

// The closure of a graph of `m` nodes whose successors are bit sets of `worte` words in
// `naechste`, on its strongly connected parts (Tarjan's algorithm, which closes each part
// after every part it leads to), so that a large part, where every member reaches the
// same nodes, is closed once.
struct Abschluss {
  // Per node its part; per part, in `worte` words, its members and every node they reach.
  std::vector<std::uint16_t> teil;
  std::vector<std::uint64_t> erreicht;
};
Abschluss schliesseTeileAb(const std::vector<std::uint64_t>& naechste, std::size_t m,
                           std::size_t worte) {
  constexpr std::uint16_t offen = 0xFFFF;
  std::vector<std::uint16_t> nummer(m, offen);
  std::vector<std::uint16_t> tiefste(m, 0);
  Abschluss abschluss;
  std::vector<std::uint16_t>& teil = abschluss.teil;
  teil.assign(m, offen);
  std::vector<std::uint16_t> pfad;
  pfad.reserve(m);
  std::uint16_t naechsteNummer = 0;
  std::uint16_t teilzahl = 0;
  std::vector<std::uint64_t>& erreicht = abschluss.erreicht;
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
  return abschluss;
}

}  // namespace

// The search for a chain of one kind on the candidates as they stand, in its three
// phases: the table of strong links, the closure that tells which candidates some chain
// removes at all, and the shortest chain of all from those.
class Bewerter::Kettensuche {
 public:
  // The strong partners of a candidate: the other candidate of its cell and its other
  // place in each of its three units, each once.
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
  // The strong partners of every candidate (bildeKandidat) under this kind of chain.
  struct Starktabelle {
    std::array<Partner, 729> partner{};
    bool hatVerbindung = false;
  };
  // The candidates some chain removes, rows first, digits ascending.
  using Streichbare = std::vector<std::uint16_t>;

  Kettensuche(const Bewerter& bewerter, Kettenart art) : bewerter_(bewerter), art_(art) {}

  [[nodiscard]] Starktabelle bildeStarktabelle() const;
  [[nodiscard]] Streichbare schliesseAb(const Starktabelle& stark) const;
  [[nodiscard]] std::vector<Kettenglied> findeKuerzesteKette(const Starktabelle& stark,
                                                             const Streichbare& streichbar) const;

 private:
  // Calls `f` with each weak partner of candidate `k` under this kind of chain.
  template <typename Funktion>
  void fuerSchwachePartner(std::size_t k, Funktion&& f) const;

  const Bewerter& bewerter_;
  Kettenart art_;
};

// The strong links: both candidates of a cell with two (but in an X-Kette), and both places
// of a digit in a unit that has two (but in an XY-Kette).
Bewerter::Kettensuche::Starktabelle Bewerter::Kettensuche::bildeStarktabelle() const {
  Starktabelle stark;
  if (art_ != Kettenart::EineZiffer) {
    bewerter_.leer_.fuerJedeZelle([&](std::size_t z) {
      const Ziffernmenge kand = bewerter_.kand_[z];
      if (zaehleZiffern(kand) != 2) return;
      const int a = findeNiedrigste(kand);
      const int b = findeNiedrigste(entferneNiedrigste(kand));
      stark.partner[bildeKandidat(z, a)].fuegeHinzu(bildeKandidat(z, b));
      stark.partner[bildeKandidat(z, b)].fuegeHinzu(bildeKandidat(z, a));
      stark.hatVerbindung = true;
    });
  }
  if (art_ != Kettenart::Zweierzellen) {
    for (int d = 1; d <= 9; ++d) {
      const Verbindungen v = bewerter_.findeStarkeVerbindungen(d);
      for (int i = 0; i < v.anzahl; ++i) {
        const Verbindung w = v.liste[static_cast<std::size_t>(i)];
        stark.partner[bildeKandidat(w.a, d)].fuegeHinzu(bildeKandidat(w.b, d));
        stark.partner[bildeKandidat(w.b, d)].fuegeHinzu(bildeKandidat(w.a, d));
        stark.hatVerbindung = true;
      }
    }
  }
  return stark;
}

template <typename Funktion>
void Bewerter::Kettensuche::fuerSchwachePartner(std::size_t k, Funktion&& f) const {
  const std::size_t zelle = liesKandidatzelle(k);
  const int ziffer = liesKandidatziffer(k);
  if (art_ != Kettenart::EineZiffer) {
    for (Ziffernmenge andere = bewerter_.kand_[zelle] & ~bildeMenge(ziffer); andere != 0;
         andere = entferneNiedrigste(andere)) {
      f(bildeKandidat(zelle, findeNiedrigste(andere)));
    }
  }
  bewerter_.orte_[static_cast<std::size_t>(ziffer)]
      .schneide(Geometrie::sichtbar[zelle])
      .fuerJedeZelle([&](std::size_t z) { f(bildeKandidat(z, ziffer)); });
}

// Which candidates some chain removes at all, on bit sets over the candidates with a strong
// link (the only ones a chain can make false and go on from): for each such a, every b
// that "a is false" makes false along the chain. x leaves when it is weakly linked to some
// a whose b has a strong partner weakly linked to x. The search for the shortest chain
// then starts from those x alone.
Bewerter::Kettensuche::Streichbare Bewerter::Kettensuche::schliesseAb(
    const Starktabelle& stark) const {
  std::array<std::int16_t, 729> kompakt{};
  kompakt.fill(-1);
  std::vector<std::uint16_t> verbundene;
  for (std::size_t k = 0; k < 729; ++k) {
    if (stark.partner[k].anzahl == 0) continue;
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
    const Partner& p = stark.partner[verbundene[i]];
    for (std::size_t j = 0; j < p.anzahl; ++j) {
      fuerSchwachePartner(p.liste[j], [&](std::size_t w) {
        if (kompakt[w] >= 0) setzeBit(naechste, i, static_cast<std::size_t>(kompakt[w]));
      });
    }
  }
  const Abschluss abschluss = schliesseTeileAb(naechste, m, worte);
  const std::vector<std::uint16_t>& teil = abschluss.teil;
  const std::vector<std::uint64_t>& erreicht = abschluss.erreicht;

  // The test of a candidate x: its weak partners with a strong link are the a, the strong
  // partners of its weak partners the b.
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
      for (std::size_t j = 0; j < stark.partner[s].anzahl; ++j) {
        const auto i = static_cast<std::size_t>(kompakt[stark.partner[s].liste[j]]);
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
  Streichbare streichbar;
  for (const std::uint8_t z : zeilenfolge) {
    for (Ziffernmenge rest = bewerter_.kand_[z]; rest != 0; rest = entferneNiedrigste(rest)) {
      const std::size_t x = bildeKandidat(z, findeNiedrigste(rest));
      if (wirdGestrichen(x)) streichbar.push_back(static_cast<std::uint16_t>(x));
    }
  }
  return streichbar;
}

// The shortest chain from the candidates some chain removes, breadth first from each of
// them in turn; of equal length the first found. Empty when there is none.
std::vector<Kettenglied> Bewerter::Kettensuche::findeKuerzesteKette(
    const Starktabelle& stark, const Streichbare& streichbar) const {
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

  for (const std::size_t x : streichbar) {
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
        if (gefunden || stark.partner[falsch].anzahl == 0) return;
        const std::size_t falscherZustand = 2 * falsch;
        if (marke[falscherZustand] == runde) return;
        marke[falscherZustand] = runde;
        vorgaenger[falscherZustand] = static_cast<std::uint16_t>(wahrerZustand);
        tiefe[falscherZustand] = static_cast<std::uint16_t>(t + 1);
        for (std::size_t i = 0; i < stark.partner[falsch].anzahl && !gefunden; ++i) {
          const std::size_t wahr = stark.partner[falsch].liste[i];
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
  return besteKette;
}

// A chain removes x when "x is true" leads back to "x is false": from a true candidate a
// weak link makes every partner false, from a false one a strong link makes its partner
// true, and x is false as soon as a true candidate is weakly linked to it. A breadth-first
// search from every candidate over these two kinds of steps finds every such chain,
// whatever its length, and the shortest first. The step takes the shortest chain of all
// (the first rows first, digits ascending, among equals). Its two ends A (the first false
// candidate) and B (the last true one) cannot both be false, so every candidate weakly
// linked to both leaves with x.
bool Bewerter::sucheKette(Kettenart art, Loesungsschritt& schritt) const {
  const Kettensuche suche(*this, art);
  const Kettensuche::Starktabelle stark = suche.bildeStarktabelle();
  if (!stark.hatVerbindung) return false;
  std::vector<Kettenglied> besteKette = suche.findeKuerzesteKette(stark, suche.schliesseAb(stark));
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

}  // namespace kf

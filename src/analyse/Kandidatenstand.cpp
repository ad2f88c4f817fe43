// The rater's candidates' state: the board it starts from, a digit placed and candidates
// removed, and the strong links its techniques and chains share.
#include "analyse/Kandidatenstand.h"
#include "analyse/Bewerter.h"

namespace kf {

using bewertung::Geometrie;

// Starts with all nine digits open in every cell, then places the givens through setzeZiffer,
// which strikes each from the cells that see it. A board value outside 1 to 9 leaves its cell
// empty.
Bewerter::Bewerter(const Ziffernbrett& brett) {
  for (std::size_t z = 0; z < 81; ++z) {
    kand_[z] = alleZiffern;  // no cell starts with a single candidate
    leer_.fuegeHinzu(z);
  }
  // orte_[d] mirrors kand_: between calls, a cell is in it exactly while d is among that cell's
  // candidates, so a change to one must reach the other.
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
  // Has to run before kand_[zelle] is cleared, because that set tells which place sets still hold
  // the cell.
  for (Ziffernmenge rest = kand_[zelle]; rest != 0; rest = entferneNiedrigste(rest)) {
    orte_[static_cast<std::size_t>(findeNiedrigste(rest))].entferne(zelle);
  }
  kand_[zelle] = 0;
  ziffer_[zelle] = static_cast<std::uint8_t>(ziffer);
  leer_.entferne(zelle);
  ziffernorte_[d].fuegeHinzu(zelle);
  einzelne_.entferne(zelle);
  const Ziffernmenge ohneZiffer = ~bildeMenge(ziffer);
  // Visits only cells that still have the digit as a candidate; orte_[d] itself shrinks after the
  // walk.
  orte_[d].schneide(Geometrie::sichtbar[zelle]).fuerJedeZelle([&](std::size_t z) {
    kand_[z] &= ohneZiffer;
    merkeEinzelne(z);
  });
  orte_[d] = orte_[d].ohne(Geometrie::sichtbar[zelle]);
}

// A cell left without candidates is taken out too, so einzelne_ keeps only cells with exactly one.
void Bewerter::merkeEinzelne(std::size_t zelle) {
  if (istGenauEine(kand_[zelle])) {
    einzelne_.fuegeHinzu(zelle);
  } else {
    einzelne_.entferne(zelle);
  }
}

void Bewerter::streiche(std::size_t zelle, Ziffernmenge ziffern) {
  // Limits the removal to candidates present: with 2, 5, 7 in the cell and 5, 9 to strike, only 5
  // goes.
  ziffern &= kand_[zelle];
  kand_[zelle] &= ~ziffern;
  merkeEinzelne(zelle);
  for (; ziffern != 0; ziffern = entferneNiedrigste(ziffern)) {
    orte_[static_cast<std::size_t>(findeNiedrigste(ziffern))].entferne(zelle);
  }
}

void Bewerter::wendeAn(const Loesungsschritt& schritt) {
  if (schritt.setztZiffer()) setzeZiffer(static_cast<std::size_t>(schritt.zelle), schritt.ziffer);
  for (const Streichung& s : schritt.streichungen) streiche(s.zelle, s.ziffern);
}

Bewerter::Verbindungen Bewerter::findeStarkeVerbindungen(int ziffer) const {
  Verbindungen v;
  const Zellmenge orte = orte_[static_cast<std::size_t>(ziffer)];
  for (std::size_t u = 0; u < 27; ++u) {
    const Zellmenge inEinheit = orte.schneide(Geometrie::einheitsmenge[u]);
    if (!inEinheit.istPaar()) continue;
    const auto a = static_cast<std::uint8_t>(inEinheit.findeErste());
    const auto b = static_cast<std::uint8_t>(inEinheit.ohneErste().findeErste());
    // Cells 0 and 1 share a column and a block, so their pair can turn up twice; it is listed
    // once.
    bool schonDa = false;
    for (int i = 0; i < v.anzahl; ++i) {
      const Verbindung& w = v.liste[static_cast<std::size_t>(i)];
      schonDa = schonDa || (w.a == a && w.b == b);
    }
    if (!schonDa) v.liste[static_cast<std::size_t>(v.anzahl++)] = {a, b};
  }
  return v;
}

}  // namespace kf

// The exact search of whole boards.
#include "analyse/Sudokusuche.h"

#include <cstddef>
#include <span>

#include "analyse/Zufallsstrom.h"

namespace kf {

namespace {

// The board in row order (rows, columns, blocks 0 to 8 row by row from the top left),
// the order of the board of digits it reads and writes.
constexpr const auto& zellenDerEinheit = Zeilengeometrie::zellenDerEinheit;
constexpr const auto& einheitenDerZelle = Zeilengeometrie::einheitenDerZelle;
constexpr const auto& nachbarn = Zeilengeometrie::nachbarn;

}  // namespace

// Zustand has no initialisers of its own, so its three arrays have to be filled here.
Sudokusuche::Sudokusuche() {
  start_.kandidaten.fill(alleZiffern);
  start_.gesetzt.fill(0);
  start_.gesetztInEinheit.fill(0);
}

// Replaces the whole object, so candidates struck by verbiete() and an earlier contradiction are
// gone too; verbiete() has to come after this call.
bool Sudokusuche::setzeBrett(const Ziffernbrett& brett) {
  *this = Sudokusuche();
  Warteliste unbenutzt;
  for (std::size_t i = 0; i < brett.size(); ++i) {
    const int ziffer = brett[i];
    if (ziffer < 1 || ziffer > 9) continue;
    // A repeated digit fails here: with 5 twice in a row, placing the first takes 5 from the
    // second cell's candidates.
    if (!setze(start_, static_cast<int>(i), bildeMenge(ziffer), unbenutzt)) {
      widerspruch_ = true;
      return false;
    }
    // The cells waiting here are found again by the search's first scan.
    unbenutzt.anzahl = 0;
  }
  return true;
}

bool Sudokusuche::verbiete(int feld, int ziffer) {
  if (feld < 0 || feld >= 81 || ziffer < 1 || ziffer > 9 || widerspruch_) return !widerspruch_;
  const auto i = static_cast<std::size_t>(feld);
  const Ziffernmenge bit = bildeMenge(ziffer);
  // Forbidding the digit that a filled cell holds contradicts the board; forbidding another digit
  // there changes nothing.
  if (start_.gesetzt[i] == bit) {
    widerspruch_ = true;
  } else if (start_.gesetzt[i] == 0) {
    start_.kandidaten[i] = entferne(start_.kandidaten[i], bit);
    widerspruch_ = start_.kandidaten[i] == 0;
  }
  return !widerspruch_;
}

// Can fail halfway with the state partly changed, so callers must drop that state or mark it
// contradictory. A cell is queued when it falls to one candidate, which happens at most once per
// cell, so 81 entries suffice.
bool Sudokusuche::setze(Zustand& zustand, int feld, Ziffernmenge bit, Warteliste& warteliste) {
  const auto i = static_cast<std::size_t>(feld);
  if ((zustand.kandidaten[i] & bit) == 0) return false;
  zustand.kandidaten[i] = 0;
  zustand.gesetzt[i] = bit;
  for (const std::uint8_t einheit : einheitenDerZelle[i]) {
    zustand.gesetztInEinheit[einheit] = vereinige(zustand.gesetztInEinheit[einheit], bit);
  }
  for (const std::uint8_t nachbar : nachbarn[i]) {
    const Ziffernmenge vorher = zustand.kandidaten[nachbar];
    if ((vorher & bit) == 0) continue;
    const Ziffernmenge nachher = entferne(vorher, bit);
    if (nachher == 0) return false;
    zustand.kandidaten[nachbar] = nachher;
    if (entferneNiedrigste(nachher) == 0)
      warteliste.felder[static_cast<std::size_t>(warteliste.anzahl++)] = nachbar;
  }
  return true;
}

// Places every naked and hidden single until none is left. False on a contradiction: a
// cell without candidates, or a digit with no place in a unit.
bool Sudokusuche::vereinfache(Zustand& zustand, Warteliste& warteliste) {
  for (;;) {
    while (warteliste.anzahl > 0) {
      const std::uint8_t feld = warteliste.felder[static_cast<std::size_t>(--warteliste.anzahl)];
      const Ziffernmenge kandidaten = zustand.kandidaten[feld];
      // An emptied entry was placed meanwhile (a contradiction returns at once).
      if (kandidaten != 0 && !setze(zustand, feld, kandidaten, warteliste)) return false;
    }
    bool gesetzt = false;
    for (std::size_t einheit = 0; einheit < 27; ++einheit) {
      const auto& zellen = zellenDerEinheit[einheit];
      Ziffernmenge einmal = 0;
      Ziffernmenge mehrmals = 0;
      for (const std::uint8_t zelle : zellen) {
        const Ziffernmenge k = zustand.kandidaten[zelle];
        // mehrmals must be updated before einmal takes in this cell, or each candidate would count
        // as repeated. With only two open cells, {1,5} and {5,7}, einmal ends as {1,5,7} and
        // mehrmals as {5}, which leaves 1 and 7 as hidden singles.
        mehrmals = vereinige(mehrmals, schneide(einmal, k));
        einmal = vereinige(einmal, k);
      }
      if (vereinige(einmal, zustand.gesetztInEinheit[einheit]) != alleZiffern) return false;
      Ziffernmenge allein = entferne(einmal, mehrmals);
      while (allein != 0) {
        const Ziffernmenge bit = isoliereNiedrigste(allein);
        allein = entferne(allein, bit);
        // Placing an earlier digit of this unit may have changed its cells, so the place is looked
        // up in the current candidates.
        std::size_t k = 0;
        while (k < 9 && (zustand.kandidaten[zellen[k]] & bit) == 0) ++k;
        // The only cell for this digit was filled with another one just now.
        if (k == 9) return false;
        if (!setze(zustand, zellen[k], bit, warteliste)) return false;
        gesetzt = true;
      }
    }
    // A placement can create singles in units already scanned, so only a full pass without one
    // ends the loop.
    if (!gesetzt && warteliste.anzahl == 0) return true;
  }
}

void Sudokusuche::merkeLoesung(const Zustand& zustand) {
  for (std::size_t i = 0; i < 81; ++i) ersteLoesung_[i] = findeNiedrigste(zustand.gesetzt[i]);
}

// zustand is this level's own copy, while warteliste and gefunden_ are shared by all levels of the
// recursion.
void Sudokusuche::suche(Zustand zustand, Warteliste& warteliste, int grenze, Zufallsstrom* zufall) {
  if (!vereinfache(zustand, warteliste)) return;
  // A cell with the fewest candidates; none left means the board is full.
  int wahl = -1;
  int wenigste = 10;
  for (int i = 0; i < 81; ++i) {
    const Ziffernmenge k = zustand.kandidaten[static_cast<std::size_t>(i)];
    if (k == 0) continue;
    const int anzahl = zaehleZiffern(k);
    if (anzahl < wenigste) {
      wenigste = anzahl;
      wahl = i;
      // vereinfache() has placed every cell with a single candidate, so two is the least possible
      // and the scan can stop.
      if (anzahl == 2) break;
    }
  }
  if (wahl < 0) {
    if (gefunden_++ == 0) merkeLoesung(zustand);
    return;
  }
  std::array<Ziffernmenge, 9> reihe{};
  int laenge = 0;
  for (Ziffernmenge rest = zustand.kandidaten[static_cast<std::size_t>(wahl)]; rest != 0;) {
    const Ziffernmenge bit = isoliereNiedrigste(rest);
    rest = entferne(rest, bit);
    reihe[static_cast<std::size_t>(laenge++)] = bit;
  }
  if (zufall != nullptr) {
    zufall->mische(std::span<Ziffernmenge>(reihe.data(), static_cast<std::size_t>(laenge)));
  }
  // gefunden_ grows inside the recursion, so reaching the bound ends the loops of all levels.
  for (int k = 0; k < laenge && gefunden_ < grenze; ++k) {
    Zustand versuch = zustand;
    // A failed branch may leave cells queued that still have several candidates in this copy;
    // setze() would then place the whole set as if it were one digit.
    warteliste.anzahl = 0;
    if (setze(versuch, wahl, reihe[static_cast<std::size_t>(k)], warteliste)) {
      suche(versuch, warteliste, grenze, zufall);
    }
  }
}

// Also catches the cells that verbiete() narrowed to one candidate, since it queues nothing
// itself.
Sudokusuche::Warteliste Sudokusuche::bildeStartwarteliste() const {
  Warteliste warteliste;
  for (std::size_t i = 0; i < 81; ++i) {
    const Ziffernmenge k = start_.kandidaten[i];
    if (istGenauEine(k))
      warteliste.felder[static_cast<std::size_t>(warteliste.anzahl++)] =
          static_cast<std::uint8_t>(i);
  }
  return warteliste;
}

// A bound of 2 is enough to tell a unique board from an ambiguous one. When nothing is found,
// ersteLoesung_ keeps its former content.
int Sudokusuche::zaehleLoesungen(int grenze) {
  gefunden_ = 0;
  if (widerspruch_ || grenze <= 0) return 0;
  Warteliste warteliste = bildeStartwarteliste();
  suche(start_, warteliste, grenze, nullptr);
  return gefunden_;
}

// Stops at the first full board. Shuffling advances the caller's stream, so a repeated call on the
// same board may find another solution.
bool Sudokusuche::findeZufaelligeLoesung(Zufallsstrom& zufall) {
  gefunden_ = 0;
  if (widerspruch_) return false;
  Warteliste warteliste = bildeStartwarteliste();
  suche(start_, warteliste, 1, &zufall);
  return gefunden_ > 0;
}

}  // namespace kf

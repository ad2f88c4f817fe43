// The exact search of whole boards.
#include "analyse/Sudokusuche.h"

#include <bit>
#include <cstddef>

#include "analyse/Zufallsstrom.h"

namespace kf {

namespace {

// Digit sets: bit d - 1 stands for digit d.
constexpr std::uint16_t alleNeun = 0x1FF;

constexpr std::uint16_t bitVon(int ziffer) {
  return static_cast<std::uint16_t>(1U << (ziffer - 1));
}
constexpr int zifferVon(std::uint16_t bit) { return std::countr_zero(bit) + 1; }
constexpr int anzahlIn(std::uint16_t menge) { return std::popcount(menge); }
constexpr bool istEinzeln(std::uint16_t menge) { return (menge & (menge - 1U)) == 0; }
constexpr std::uint16_t niedrigstesBit(std::uint16_t menge) {
  return static_cast<std::uint16_t>(menge & (~menge + 1U));
}
constexpr std::uint16_t ohne(std::uint16_t menge, std::uint16_t bits) {
  return static_cast<std::uint16_t>(menge & ~bits);
}

// The nine cells of each unit: rows 0 to 8, columns 0 to 8, blocks 0 to 8 (row by row
// from the top left).
constexpr auto zellenDerEinheit = [] {
  std::array<std::array<std::uint8_t, 9>, 27> e{};
  for (int a = 0; a < 9; ++a) {
    for (int b = 0; b < 9; ++b) {
      e[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
          static_cast<std::uint8_t>(feldnummer(a, b));
      e[static_cast<std::size_t>(9 + a)][static_cast<std::size_t>(b)] =
          static_cast<std::uint8_t>(feldnummer(b, a));
      e[static_cast<std::size_t>(18 + a)][static_cast<std::size_t>(b)] =
          static_cast<std::uint8_t>(feldnummer(a / 3 * 3 + b / 3, a % 3 * 3 + b % 3));
    }
  }
  return e;
}();

// The row, column and block of each cell.
constexpr auto einheitenDerZelle = [] {
  std::array<std::array<std::uint8_t, 3>, 81> e{};
  for (int z = 0; z < 9; ++z) {
    for (int s = 0; s < 9; ++s) {
      e[static_cast<std::size_t>(feldnummer(z, s))] = {
          static_cast<std::uint8_t>(z), static_cast<std::uint8_t>(9 + s),
          static_cast<std::uint8_t>(18 + z / 3 * 3 + s / 3)};
    }
  }
  return e;
}();

// The 20 other cells in each cell's row, column and block.
constexpr auto nachbarn = [] {
  std::array<std::array<std::uint8_t, 20>, 81> n{};
  for (int i = 0; i < 81; ++i) {
    std::size_t k = 0;
    for (int j = 0; j < 81; ++j) {
      const bool verwandt =
          j / 9 == i / 9 || j % 9 == i % 9 || (j / 27 == i / 27 && j % 9 / 3 == i % 9 / 3);
      if (verwandt && j != i) n[static_cast<std::size_t>(i)][k++] = static_cast<std::uint8_t>(j);
    }
  }
  return n;
}();

}  // namespace

Sudokusuche::Sudokusuche() {
  start_.kandidaten.fill(alleNeun);
  start_.gesetzt.fill(0);
  start_.gesetztInEinheit.fill(0);
}

bool Sudokusuche::setzeBrett(const Ziffernbrett& brett) {
  *this = Sudokusuche();
  Warteliste unbenutzt;
  for (std::size_t i = 0; i < brett.size(); ++i) {
    const int ziffer = brett[i];
    if (ziffer < 1 || ziffer > 9) continue;
    if (!setze(start_, static_cast<int>(i), bitVon(ziffer), unbenutzt)) {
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
  const std::uint16_t bit = bitVon(ziffer);
  if (start_.gesetzt[i] == bit) {
    widerspruch_ = true;
  } else if (start_.gesetzt[i] == 0) {
    start_.kandidaten[i] = ohne(start_.kandidaten[i], bit);
    widerspruch_ = start_.kandidaten[i] == 0;
  }
  return !widerspruch_;
}

bool Sudokusuche::setze(Zustand& zustand, int feld, std::uint16_t bit, Warteliste& warteliste) {
  const auto i = static_cast<std::size_t>(feld);
  if ((zustand.kandidaten[i] & bit) == 0) return false;
  zustand.kandidaten[i] = 0;
  zustand.gesetzt[i] = bit;
  for (const std::uint8_t einheit : einheitenDerZelle[i]) {
    zustand.gesetztInEinheit[einheit] =
        static_cast<std::uint16_t>(zustand.gesetztInEinheit[einheit] | bit);
  }
  for (const std::uint8_t nachbar : nachbarn[i]) {
    const std::uint16_t vorher = zustand.kandidaten[nachbar];
    if ((vorher & bit) == 0) continue;
    const std::uint16_t nachher = ohne(vorher, bit);
    if (nachher == 0) return false;
    zustand.kandidaten[nachbar] = nachher;
    if (istEinzeln(nachher))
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
      const std::uint16_t kandidaten = zustand.kandidaten[feld];
      // An emptied entry was placed meanwhile (a contradiction returns at once).
      if (kandidaten != 0 && !setze(zustand, feld, kandidaten, warteliste)) return false;
    }
    bool gesetzt = false;
    for (std::size_t einheit = 0; einheit < 27; ++einheit) {
      const auto& zellen = zellenDerEinheit[einheit];
      std::uint16_t einmal = 0;
      std::uint16_t mehrmals = 0;
      for (const std::uint8_t zelle : zellen) {
        const std::uint16_t k = zustand.kandidaten[zelle];
        mehrmals = static_cast<std::uint16_t>(mehrmals | (einmal & k));
        einmal = static_cast<std::uint16_t>(einmal | k);
      }
      if ((einmal | zustand.gesetztInEinheit[einheit]) != alleNeun) return false;
      std::uint16_t allein = ohne(einmal, mehrmals);
      while (allein != 0) {
        const std::uint16_t bit = niedrigstesBit(allein);
        allein = ohne(allein, bit);
        std::size_t k = 0;
        while (k < 9 && (zustand.kandidaten[zellen[k]] & bit) == 0) ++k;
        // The only cell for this digit was filled with another one just now.
        if (k == 9) return false;
        if (!setze(zustand, zellen[k], bit, warteliste)) return false;
        gesetzt = true;
      }
    }
    if (!gesetzt && warteliste.anzahl == 0) return true;
  }
}

void Sudokusuche::merkeLoesung(const Zustand& zustand) {
  for (std::size_t i = 0; i < 81; ++i) ersteLoesung_[i] = zifferVon(zustand.gesetzt[i]);
}

void Sudokusuche::suche(Zustand zustand, Warteliste& warteliste, int grenze, Zufallsstrom* zufall) {
  if (!vereinfache(zustand, warteliste)) return;
  // A cell with the fewest candidates; none left means the board is full.
  int wahl = -1;
  int wenigste = 10;
  for (int i = 0; i < 81; ++i) {
    const std::uint16_t k = zustand.kandidaten[static_cast<std::size_t>(i)];
    if (k == 0) continue;
    const int anzahl = anzahlIn(k);
    if (anzahl < wenigste) {
      wenigste = anzahl;
      wahl = i;
      if (anzahl == 2) break;
    }
  }
  if (wahl < 0) {
    if (gefunden_++ == 0) merkeLoesung(zustand);
    return;
  }
  std::array<std::uint16_t, 9> reihe{};
  int laenge = 0;
  for (std::uint16_t rest = zustand.kandidaten[static_cast<std::size_t>(wahl)]; rest != 0;) {
    const std::uint16_t bit = niedrigstesBit(rest);
    rest = ohne(rest, bit);
    reihe[static_cast<std::size_t>(laenge++)] = bit;
  }
  if (zufall != nullptr) {
    for (int i = laenge - 1; i > 0; --i) {
      const auto j = zufall->zieheUnter(static_cast<std::uint32_t>(i + 1));
      std::swap(reihe[static_cast<std::size_t>(i)], reihe[j]);
    }
  }
  for (int k = 0; k < laenge && gefunden_ < grenze; ++k) {
    Zustand versuch = zustand;
    warteliste.anzahl = 0;
    if (setze(versuch, wahl, reihe[static_cast<std::size_t>(k)], warteliste)) {
      suche(versuch, warteliste, grenze, zufall);
    }
  }
}

Sudokusuche::Warteliste Sudokusuche::bildeStartwarteliste() const {
  Warteliste warteliste;
  for (std::size_t i = 0; i < 81; ++i) {
    const std::uint16_t k = start_.kandidaten[i];
    if (k != 0 && istEinzeln(k))
      warteliste.felder[static_cast<std::size_t>(warteliste.anzahl++)] =
          static_cast<std::uint8_t>(i);
  }
  return warteliste;
}

int Sudokusuche::zaehleLoesungen(int grenze) {
  gefunden_ = 0;
  if (widerspruch_ || grenze <= 0) return 0;
  Warteliste warteliste = bildeStartwarteliste();
  suche(start_, warteliste, grenze, nullptr);
  return gefunden_;
}

bool Sudokusuche::findeZufaelligeLoesung(Zufallsstrom& zufall) {
  gefunden_ = 0;
  if (widerspruch_) return false;
  Warteliste warteliste = bildeStartwarteliste();
  suche(start_, warteliste, 1, &zufall);
  return gefunden_ > 0;
}

}  // namespace kf

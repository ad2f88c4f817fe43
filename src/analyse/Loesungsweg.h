// The solving path the rater records: its steps, what each placed or removed and the
// cells of its reason, and the lines the program shows for it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analyse/Technik.h"
#include "brett/Zellmenge.h"
#include "brett/Ziffernbrett.h"
#include "brett/Ziffernmenge.h"

namespace kf {

// Digits taken from one cell's candidates.
struct Streichung {
  std::uint8_t zelle = 0;  // cell index c * 9 + r
  Ziffernmenge ziffern = 0;
  bool operator==(const Streichung&) const = default;
};

// One candidate of a chain: a digit of a cell, and whether the chain makes it true or false.
struct Kettenglied {
  std::uint8_t zelle = 0;  // cell index c * 9 + r
  std::uint8_t ziffer = 0;
  bool wahr = false;
  bool operator==(const Kettenglied&) const = default;
};

struct Loesungsschritt {
  Technik technik = Technik::NackterEiner;
  // The cell (index c * 9 + r) and digit a single places; -1 and 0 for a step that only
  // removes candidates.
  int zelle = -1;
  int ziffer = 0;
  // The units the technique works in, where it has them (-1 otherwise): the unit of a
  // hidden single or of a subset; the block and the line of a locked candidate; the first
  // base line of a fish (a row unit for rows as base, a column unit for columns).
  int einheit = -1;
  int zweiteEinheit = -1;
  // The digits the technique is about.
  Ziffernmenge ziffern = 0;
  // The cells of the reason: those whose digits or candidates make the step.
  Zellmenge gruende;
  // What the step removes, cell by cell in the order found.
  std::vector<Streichung> streichungen;
  // A chain, from the candidate it removes (assumed true) along its links to the last
  // candidate it makes true, which rules the first out. From a true candidate a weak link
  // leads to a false one, from a false one a strong link to a true one.
  std::vector<Kettenglied> kette;
  // A contradiction: the candidate it removes is the first of `streichungen`; where the
  // trial broke: a cell left without candidates (bruchZelle), or a digit without a place
  // in a unit (bruchZiffer in `einheit`). probeschritte counts the trial's steps.
  int bruchZelle = -1;
  int bruchZiffer = 0;
  int probeschritte = 0;
  // The level whose techniques the trial applied: the singles alone (leicht), mittel, schwer.
  Stufe probestufe = Stufe::Leicht;

  [[nodiscard]] bool setztZiffer() const { return zelle >= 0; }
};

struct Loesungsweg {
  // The lowest level whose techniques fill the board; Extrem when they do not.
  Stufe stufe = Stufe::Leicht;
  // Whether the path stops before the board is full: nothing, not even a contradiction,
  // makes a further step (or the path was meant to end early).
  bool festgefahren = false;
  std::vector<Loesungsschritt> schritte;
  // The board and the candidates (index c * 9 + r, empty for a filled cell) where the
  // path ends: the full board, or where the techniques found nothing more.
  Ziffernbrett endstand{};
  std::array<Ziffernmenge, 81> restkandidaten{};

  // The hardest technique among the steps; NackterEiner for a path without steps.
  [[nodiscard]] Technik findeSchwersteTechnik() const;
};

// A step as one line of the path, without its number: "Nackter Einer: Zeile 3, Spalte 5 = 7",
// or for a step that only removes candidates its technique, a colon and what it removes
// where and why, with no "=".
std::string beschreibeSchritt(const Loesungsschritt& schritt);

// A step in words a player can follow, with the cells named in full: its technique, the
// pattern (a chain as its links in order, a contradiction as its assumption and where it
// breaks) and what it removes: "X-Kette: wenn Zeile 2, Spalte 5 die 4 ist, …; weg fällt die
// 4 in Zeile 2, Spalte 5".
std::string erklaereSchritt(const Loesungsschritt& schritt);

// Where every technique stops: the first empty cell (rows first) with the fewest candidates
// left at the path's end; 81 when the board is full.
std::size_t findeLoesungszelle(const Loesungsweg& weg);

// The lines of the path window: "Schwierigkeit: LEVEL.", one numbered line per step, and
// "Weiter nur durch Probieren." where every technique stops before the board is full.
std::vector<std::string> schreibeWeg(const Loesungsweg& weg);

// "Zeile R, Spalte C" of a cell index, counted from 1.
std::string benenneZelle(std::size_t zelle);

// A unit as the messages name it: "Zeile 3", "Spalte 5", "Block 7" (blocks row by row).
std::string benenneEinheit(int einheit);

}  // namespace kf

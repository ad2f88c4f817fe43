// The solving path the rater records: its steps, what each placed or removed and the
// cells of its reason. The text layer (src/texte/Wegtexte.h) puts it into words.
#pragma once

#include <array>
#include <cstdint>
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

// Where every technique stops: the first empty cell (rows first) with the fewest candidates
// left at the path's end; 81 when the board is full.
std::size_t findeLoesungszelle(const Loesungsweg& weg);

}  // namespace kf

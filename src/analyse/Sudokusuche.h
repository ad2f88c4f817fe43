// The exact search under the solution counter and the unique-puzzle generator: every
// cell's candidates as a set of bits, placing a digit takes it from the cell's 20
// neighbours, naked and hidden singles are placed at once, and where nothing is forced
// the search tries each candidate of a cell with the fewest candidates.
#pragma once

#include <array>
#include <cstdint>

#include "brett/Ziffernbrett.h"
#include "brett/Ziffernmenge.h"

namespace kf {

class Zufallsstrom;

class Sudokusuche {
 public:
  // Starts from an empty board.
  Sudokusuche();

  // Starts again from `brett`'s digits (values other than 1 to 9 are empty cells). False
  // when the digits contradict each other at once: the same digit twice in a unit, or a
  // cell left without a candidate. The search then finds no solution.
  bool setzeBrett(const Ziffernbrett& brett);

  // Takes `ziffer` (1 to 9) from the candidates of the empty cell `feld` (see
  // berechneIndexZeilenweise()). False when that leaves the board without a solution at once.
  bool verbiete(int feld, int ziffer);

  // The number of solutions of the board as set, counted up to `grenze` and no further.
  // Leaves the board as set, so the count can be repeated.
  int zaehleLoesungen(int grenze);

  // Finds one solution, trying the candidates of every guess in an order drawn from
  // `zufall`. False when there is none.
  bool findeZufaelligeLoesung(Zufallsstrom& zufall);

  // The first solution the last count or random search found.
  const Ziffernbrett& ersteLoesung() const { return ersteLoesung_; }

 private:
  // The board during the search. An empty cell holds its candidates, a filled cell no
  // candidate and its digit in `gesetzt`. The shared digit set rather than a 16-bit set with
  // digit d in bit d - 1: generating 100 unique puzzles of 17 and 100 of 30 givens
  // (knobelfix_bench, erzeugeEindeutigeSudokus) ran 368.1 million instructions with the
  // shared set against 380.9 million with the 16-bit one (callgrind), the times alike.
  struct Zustand {
    std::array<Ziffernmenge, 81> kandidaten;
    std::array<Ziffernmenge, 81> gesetzt;
    std::array<Ziffernmenge, 27> gesetztInEinheit;
  };

  // Cells that are down to one candidate and wait to be placed.
  struct Warteliste {
    std::array<std::uint8_t, 81> felder;
    int anzahl = 0;
  };

  static bool setze(Zustand& zustand, int feld, Ziffernmenge bit, Warteliste& warteliste);
  static bool vereinfache(Zustand& zustand, Warteliste& warteliste);
  // The cells of the starting board that are left with a single candidate.
  [[nodiscard]] Warteliste bildeStartwarteliste() const;
  void suche(Zustand zustand, Warteliste& warteliste, int grenze, Zufallsstrom* zufall);
  void merkeLoesung(const Zustand& zustand);

  Zustand start_;
  bool widerspruch_ = false;
  int gefunden_ = 0;
  Ziffernbrett ersteLoesung_{};
};

}  // namespace kf

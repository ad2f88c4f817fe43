// The engine: the run state (the board's digits, the candidate table and the counts
// derived from both, the origins, the snapshot, the counters, the random generator) and
// the steps that work on it: scan, logic pass, random step, snapshot and restart, the
// solve run, the pair check and the clearing of a new puzzle. It knows no control; the
// window is reached only through Fensterschnittstelle. The class is declared here once;
// its methods are defined in the files of their steps (Brett.cpp, Logik.cpp, ...).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "brett/Brettmodell.h"
#include "brett/Herkunft.h"
#include "brett/Zelltext.h"
#include "brett/Ziffernbrett.h"
#include "brett/Ziffernmenge.h"
#include "brett/Ziffernzaehlung.h"
#include "rechenwerk/Fensterschnittstelle.h"

namespace kf {

// Outcome of one logic pass.
enum class Durchgangsergebnis { Gesetzt, Widerspruch, Nichts };
// Outcome of one random step.
enum class Zufallsergebnis { Gesetzt, Keine };
// The states of one solve run.
enum class Laufzustand {
  Durchgang,
  Logikzaehlung,
  Festgefahren,
  Voll,
  Aufgeben,
  Zufallsschritt,
  Neustart,
  Ende
};

class Rechenwerk {
 public:
  explicit Rechenwerk(Fensterschnittstelle& fenster) : fenster_(fenster) {}
  Rechenwerk(const Rechenwerk&) = delete;
  Rechenwerk& operator=(const Rechenwerk&) = delete;

  // ---- run state: the unit-level variables of the original program ----
  std::int32_t Logikzahlen = 0;
  std::int32_t Zufallszahlen = 0;
  std::int32_t Versuche = 0;
  std::int32_t Kandidatenzahl = 0;
  std::int32_t Sicherung_vorhanden = 0;
  std::array<std::string, 81> Sicherung{};  // entry column * 9 + row
  std::int32_t Generiermodus = 0;
  // The random step's pick list: column, row and drawn digit of each listed cell, in the
  // slots 1 to n of a listing of n cells (slot 0 stays unused). A listing lists at most
  // the 81 cells; 1001 slots is the size the original program gave these arrays, kept so
  // that the arrays are the same, not because any listing could need them.
  std::array<std::int32_t, 1001> Wahl_Spalte{};
  std::array<std::int32_t, 1001> Wahl_Zeile{};
  std::array<std::int32_t, 1001> Wahl_Zahl{};
  std::array<std::int32_t, 9> Spaltensummen{};
  std::array<std::int32_t, 9> Zeilensummen{};
  std::uint32_t Zufallssaat = 0;
  // While a solve with "extrem schnell" lets the window system run, "Stopp" or the
  // closing of the window asks it to end at its next step.
  bool stoppAngefordert = false;
  // For tests and the fuzzer: a solve with "extrem schnell" ends (as by "Stopp") after
  // this many restarts within one run; 0 means no bound.
  std::uint64_t neustartgrenze = 0;

  // ---- the board and the candidate table (Brett.cpp) ----
  // The board it works on, the one owner of every cell.
  [[nodiscard]] Brettmodell& brett() { return brett_; }
  [[nodiscard]] const Brettmodell& brett() const { return brett_; }
  [[nodiscard]] const std::string& liesZelle(int c, int r) const {
    return brett_.liesText(berechneZellindex(c, r));
  }
  void setzeZelle(int c, int r, const std::string& text) {
    brett_.schreibe(berechneZellindex(c, r), text);
  }
  // The candidate table, one digit set per cell (entry column * 9 + row): digit d of
  // cell (c, r) is a candidate exactly when bit d is set.
  [[nodiscard]] int istKandidat(int c, int r, int d) const {
    return enthaelt(Kandidaten[berechneZellindex(c, r)], d) ? 1 : 0;
  }
  void setzeKandidat(int c, int r, int d, int wert);
  [[nodiscard]] Ziffernmenge liesKandidaten(int c, int r) const {
    return Kandidaten[berechneZellindex(c, r)];
  }
  void Zahl_setzen(int c, int r, int d);
  [[nodiscard]] std::string Kandidatentext(int c, int r) const;
  void scannen();
  // The digit a cell holds: 0 for an empty cell, 1 to 9 for a digit, 10 for any other
  // text (filled, but no digit). Kept in step with every cell write.
  [[nodiscard]] int liesInhalt(int c, int r) const {
    return brett_.liesInhalt(berechneZellindex(c, r));
  }
  // Where the cell's digit came from; kept in step with every cell write.
  [[nodiscard]] Herkunft liesHerkunft(int c, int r) const {
    return brett_.liesHerkunft(berechneZellindex(c, r));
  }
  // The window sets the origin of a digit it wrote itself: the player's digit, or a cell
  // that undo or redo writes back.
  void setzeHerkunft(int c, int r, Herkunft herkunft) {
    brett_.setzeHerkunft(berechneZellindex(c, r), herkunft);
  }
  // The origin the cell's digit had when the snapshot was taken.
  [[nodiscard]] Herkunft liesSicherungsherkunft(int c, int r) const {
    return sicherungHerkunft_[berechneZellindex(c, r)];
  }
  // True when the cell's digit stands a second time in its row, column or block.
  [[nodiscard]] bool istImKonflikt(int c, int r) const;
  // The cell of the digit that a logic pass or random step placed last, as long as that
  // digit still stands there; else -1 for both.
  [[nodiscard]] int liesLetzteSpalte() const;
  [[nodiscard]] int liesLetzteZeile() const;
  [[nodiscard]] int zaehleGefuellteZellen() const { return brett_.zaehleGefuellte(); }
  // "kontrollieren": the board is completely and correctly filled.
  [[nodiscard]] bool istRichtigGeloest();
  // Sets the counters and their panels to 0 and empties the board, column by column.
  void leereZaehlerUndBrett();
  // The board's digits, row first (brett/Ziffernbrett.h); a cell with any other text
  // counts as empty.
  [[nodiscard]] Ziffernbrett bildeZiffernbrett() const;

  // ---- the steps ----
  // "Berechnen !": a solve, at once with "extrem schnell", else paced by the timer.
  void starteBerechnung();
  // "neues Sudoku": clears board and counters and fills the board by a solve; the
  // timer's ticks then finish the solve and clear the cells (neues_Sudoku).
  void starteNeuesSudoku();
  Durchgangsergebnis Durchgang();
  std::uint32_t Zufall(std::uint32_t n);
  Zufallsergebnis Zufallszahl_setzen();
  void speichern();
  void laden();
  void Zuruecksetzen();
  void Kandidaten_anzeigen();
  void Berechnung();
  // The message of "Lösungen zählen" when no digit on the board was placed by a random
  // step and the board has no solution (a digit twice in a unit, or none found); then the
  // solve run makes no restart. Otherwise none.
  [[nodiscard]] std::optional<Zaehlbefund> begruendeBrettOhneLoesung() const;
  // Right after a restart, the board being the snapshot: the message of "Lösungen zählen"
  // when the snapshot has no solution (a digit twice in a unit, or none found); then no
  // further restart can help and the solve run ends. Otherwise none. Decided once for each
  // snapshot: the answer is kept with the digits it was found for.
  [[nodiscard]] const std::optional<Zaehlbefund>& begruendeSicherungOhneLoesung();
  void Paarpruefung();
  void neues_Sudoku();

 private:
  Fensterschnittstelle& fenster_;

  std::array<Ziffernmenge, 81> Kandidaten{};
  Brettmodell brett_;
  // The origins of the cells when the snapshot was taken.
  std::array<Herkunft, 81> sicherungHerkunft_{};
  // The cell index of the digit the solver placed last; 81 for none.
  std::size_t letzteSolverzelle_ = 81;
  // The board's contents (as inhalt_) for which begruendeSicherungOhneLoesung last
  // decided, and what it found; nothing decided yet while the flag is false.
  std::array<std::uint8_t, 81> gepruefteSicherung_{};
  bool sicherungGeprueft_ = false;
  std::optional<Zaehlbefund> sicherungOhneLoesung_;

  // State derived from the board and the table, kept in step with every cell write and
  // every change of the table, so that a logic pass reads it instead of counting afresh.
  // Indexed by unit (see brett/Ziffernmenge.h for the numbering).
  // How many cells of each unit hold each digit, and so the digits each unit holds.
  // kandZahl_: how many cells of a unit have each digit as a candidate; kandIrgendwo_: the
  // digits some cell of the unit has; kandEinmal_: those exactly one cell has.
  std::array<std::array<std::uint8_t, 10>, 27> kandZahl_{};
  std::array<Ziffernmenge, 27> kandIrgendwo_{};
  std::array<Ziffernmenge, 27> kandEinmal_{};

  // Sets the candidates of cell i (column * 9 + row), keeping the unit counts in step.
  void aendereKandidaten(std::size_t i, Ziffernmenge neu);
  // A logic pass or a random step has just written cell (c, r).
  void merkeSolverziffer(int c, int r, Herkunft herkunft);
  void beendeLaufOhneLoesung(const Zaehlbefund& befund);
  void zeigeZaehler(Zaehler zaehler, std::int64_t wert) { fenster_.zeigeZaehler(zaehler, wert); }
};

}  // namespace kf

// A session with the program: the board and the engine that solves on it, and what each
// command of the window does to them. The window binds its controls to these methods and
// shows what they report; the session itself knows no control and reaches the window
// only through Fensterschnittstelle (its messages, its timer).
//
// It holds what belongs to the board beyond a single cell: the history and how each
// command becomes one step of it, the held puzzle, the puzzles it makes and their
// numbers, and the marks a hint or a chosen step of the path leaves on the board.
// The class is declared here once; its methods are defined in the files of their part
// (Sitzung.cpp, Sitzungsverlauf.cpp, Erklaerung.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analyse/Loesungsweg.h"
#include "analyse/Raetselquelle.h"
#include "analyse/Spielerpruefung.h"
#include "analyse/Stufensudoku.h"
#include "analyse/Technik.h"
#include "brett/Brettmodell.h"
#include "brett/Verlauf.h"
#include "brett/Zellmenge.h"
#include "brett/Ziffernbrett.h"
#include "brett/Ziffernmenge.h"
#include "rechenwerk/Fensterschnittstelle.h"
#include "rechenwerk/Rechenwerk.h"

namespace kf {

// What a hint or a step chosen in the path window marks on the board, until the board
// next changes.
struct Schrittmarkierung {
  // The cell the step writes in, the cells of its pattern, the cells that lose a candidate.
  Zellmenge ziele;
  Zellmenge gruende;
  Zellmenge streichzellen;
  // A chain's links in order (empty without one) and what the step removes.
  std::vector<Kettenglied> kette;
  std::vector<Streichung> streichungen;
  // The board as it stood before the step chosen in the path window.
  struct Vorschau {
    std::array<std::uint8_t, 81> ziffern{};  // cell order, 0 for an empty cell
    std::array<Ziffernmenge, 81> kandidaten{};
  };
  std::optional<Vorschau> vorschau;
};

// What a key typed into a cell did.
enum class Tastenwirkung : std::uint8_t {
  Nichts,       // the cell is fixed: nothing changed
  Geschrieben,  // the cell or its notes changed
  Geloest,      // the key completed the held puzzle correctly
};

class Sitzung {
 public:
  explicit Sitzung(Fensterschnittstelle& fenster);
  Sitzung(const Sitzung&) = delete;
  Sitzung& operator=(const Sitzung&) = delete;
  ~Sitzung() = default;
  Sitzung(Sitzung&&) = delete;
  Sitzung& operator=(Sitzung&&) = delete;

  [[nodiscard]] Rechenwerk& rechenwerk() { return rechenwerk_; }
  [[nodiscard]] const Rechenwerk& rechenwerk() const { return rechenwerk_; }
  [[nodiscard]] Brettmodell& brett() { return rechenwerk_.brett(); }
  [[nodiscard]] const Brettmodell& brett() const { return rechenwerk_.brett(); }

  // ---- the board as a whole (Sitzung.cpp) ----
  // The board's digits in row order (any other text counts as empty), and such a board
  // written into the cells.
  [[nodiscard]] Ziffernbrett liesZiffernbrett() const;
  void schreibeZiffernbrett(const Ziffernbrett& ziffern);
  // The digits the puzzle had from its start (origin "given"), 0 elsewhere.
  [[nodiscard]] Ziffernbrett liesGegebeneZiffern() const;
  // The board's digits: with `spieler` the player's alone, otherwise all but the player's.
  [[nodiscard]] Ziffernbrett liesZiffernVon(bool spieler) const;
  // Every cell holds a digit and none stands twice.
  [[nodiscard]] bool istGeloest() const;

  // ---- the commands of the window, each one step of the history (Sitzung.cpp,
  // Sitzungsverlauf.cpp). The window binds its controls to them and shows what they
  // report; it never decides what a step is. ----
  // "Berechnen !": a solve from the board as it stands. Paced by the timer, its step lasts
  // through the ticks until it ends or "Stopp"; on a held puzzle the game counts for no
  // best time from now on.
  void berechne();
  // "neues Sudoku": the generator fills the board and clears it down to "Felder", as one
  // step through its ticks.
  void erzeugeNeuesSudoku();
  // A tick of the timer: as many solve runs as "Berechnung/en" says (one, with "einzelne
  // Schritte"), letting the window system in during a long tick.
  void takt();
  // "Stopp": the solve stops and its step closes.
  void stoppeLaufschritt();
  // "Neu": counters and board empty, notes gone, the puzzle let go, as one step: undoing it
  // holds the puzzle again.
  void neu();
  // A key typed into cell (c, r), as one step: a digit, in an empty cell a note where
  // `alsNotiz`; any other key empties the cell, but in a held game only Backspace, Delete,
  // Space and 0 do. A fixed digit stays; under "Pause" nothing changes.
  Tastenwirkung drueckeTaste(int c, int r, char taste, bool alsNotiz);
  // Switches note `ziffer` of cell (c, r), as one step; only an empty cell takes notes.
  void schalteNotiz(int c, int r, int ziffer);
  // "Notizen ausfüllen", as one step: every empty cell's notes become the digits that no
  // digit of its row, column and block rules out.
  void fuelleNotizenAus();
  // ---- commands on the run and the board (Sitzung.cpp) ----
  // "Stopp" within a step: the timer goes off, a long solve ends at its next step, and a
  // generation is over (a later solve that fills the board keeps the user's givens).
  void stoppe();
  // Counters and board empty, notes gone, the snapshot forgotten.
  void leere();
  // "einzelne Schritte" switched: a snapshot taken before no longer counts.
  void vergissSicherung() { rechenwerk_.Sicherung_vorhanden = 0; }
  // A puzzle of its own comes onto the board: "Stopp", "Neu", and its digits as givens.
  void legeRaetselVor(const Ziffernbrett& raetsel);
  // "Sudoku einfügen", as one step: a text with anything but 81 cells leaves everything as
  // it is and gets a message naming what was missing; false then.
  bool fuegeEin(const std::string& text);
  // "Sudoku kopieren": the board as one line of 81 characters.
  [[nodiscard]] std::string bildeZwischenablagetext() const;
  // "Lösungen zählen": the message of the count.
  void zaehleLoesungen();

  // ---- the puzzles it makes (Sitzung.cpp) ----
  // The level "eindeutiges Sudoku" makes; none: any.
  void waehleStufe(std::optional<Stufe> stufe) { gewaehlteStufe_ = stufe; }
  [[nodiscard]] std::optional<Stufe> liesGewaehlteStufe() const { return gewaehlteStufe_; }
  // How many puzzles a request at a chosen level makes at most.
  int stufenversuchsgrenze = Stufensudoku::versuchsgrenze;
  // Every puzzle of "eindeutiges Sudoku" from now on starts at a random place of its
  // stream (what the program does; the scenario runner leaves it out).
  void beginneZufaelligeRaetsel(std::uint64_t saat) { raetselquelle_.beginneZufaellig(saat); }
  // "eindeutiges Sudoku" with `felder` cells left: the puzzle on the board, held, as one
  // step of the history. When none of the chosen level comes within the bound, a message
  // says so, the board stays and the result is false.
  bool erzeugeEindeutigesSudoku(std::int32_t felder);
  // "Rätsel Nr. …": the puzzle of the number in `antwort` at the chosen level, or none
  // after a message saying what was wrong with the number.
  [[nodiscard]] std::optional<Raetselquelle::Nummerierung> findeRaetselNachNummer(
      const std::string& antwort);
  // That puzzle on the board, held, as one step.
  void legeNummeriertesRaetselVor(const Raetselquelle::Nummerierung& raetsel);
  // The puzzles of the file `datei` (lines of 81 characters, "." or "0" for an empty
  // cell), opened by the user: the first goes on the board.
  void oeffneDateiraetsel(std::vector<std::string> raetsel, std::string datei);
  // "Nächstes Rätsel": whether the file opened last has a puzzle after the one on the
  // board; a message says why not.
  [[nodiscard]] bool pruefeNaechstesRaetsel();
  // Its next puzzle on the board.
  void legeNaechstesRaetselVor();
  // "Rätsel N von M" for the puzzle taken last from a file of several puzzles; empty for
  // a file of one.
  [[nodiscard]] std::string beschreibeDateiraetsel() const;
  // The number of the puzzle on the board: while its givens are those of the last
  // numbered puzzle made.
  [[nodiscard]] std::optional<std::uint64_t> liesRaetselnummer() const;
  // The level of the puzzle being played, where it is known.
  [[nodiscard]] std::optional<Stufe> liesRaetselstufe() const { return raetselstufe_; }
  void vergissRaetselstufe() { raetselstufe_.reset(); }

  // ---- playing a held puzzle (Sitzung.cpp) ----
  // "Rätsel festhalten" on or off.
  void halteRaetselFest(bool an) { brett().halteFest(an); }
  // "Rätsel festhalten" chosen by the user: switched on, the board is a new game.
  void schalteFesthalten(bool an);
  // Counts the games: every puzzle held anew (made, numbered, opened, pasted onto a held
  // board, held by hand, taken back from a file) is a game of its own, whose clock
  // starts afresh.
  [[nodiscard]] std::uint64_t liesSpielnummer() const { return spielnummer_; }
  // "Pause": the board is covered and takes no key, no note, no undo and no redo.
  void setzePause(bool an) { pause_ = an; }
  [[nodiscard]] bool istPause() const { return pause_; }
  // "Berechnen !" or "neues Sudoku" ran on the held puzzle of this game: its end, if the
  // player gets there, is no game played by hand and sets no best time.
  [[nodiscard]] bool hatRechnerGeholfen() const { return rechnerGeholfen_; }
  void vermerkeRechnerhilfe(bool geholfen) { rechnerGeholfen_ = geholfen; }
  [[nodiscard]] bool istFesteZiffer(int c, int r) const {
    return brett().istFest(berechneZellindex(c, r));
  }
  // With the puzzle held: the first (rows first) digit of the player's that differs from
  // the solution of the fixed digits.
  [[nodiscard]] std::optional<FalscheZiffer> findeFalscheSpielerziffer() const;
  // "Fehler zeigen": whether `zelle` holds a digit of the player's that differs from the
  // only solution of the held puzzle's fixed digits; never without a held puzzle or such a
  // solution. The solution is found once for the fixed digits.
  [[nodiscard]] bool istFalscheSpielerziffer(std::size_t zelle) const;
  // A held puzzle is played and not yet solved: the game the automatic save keeps.
  [[nodiscard]] bool istLaufendesSpiel() const;
  // ... and the player has begun it (a digit or a note): a game worth a question before
  // it goes.
  [[nodiscard]] bool istBegonnenesSpiel() const;

  // ---- the history (Sitzungsverlauf.cpp) ----
  [[nodiscard]] const Verlauf& liesVerlauf() const { return verlauf_; }
  // Told after every change of the game the history records (a step, undo, redo).
  void beobachteSpielaenderungen(std::function<void()> melder) {
    aenderungsmelder_ = std::move(melder);
  }
  // A solve that runs is stopped and its step closed: the game as it stands between steps.
  void stoppeUndSchliesseSchritt();
  // "Rückgängig" and "Wiederholen": each first acts as "Stopp"; true when the board
  // changed.
  bool macheRueckgaengig();
  bool wiederhole();
  [[nodiscard]] Brettstand bildeBrettstand() const;
  // A saved game: the board becomes its board, as after "Neu", and its history replaces
  // the board's.
  void uebernehmeSpiel(const Brettstand& stand, Verlauf verlauf, std::optional<Stufe> stufe);

  // ---- the puzzle explained (Erklaerung.cpp) ----
  // "Tipp": its answer goes to the window's hint display (Fensterschnittstelle::zeigeTipp),
  // "Schwierigkeit bestimmen": its message. A board without exactly one solution gets the
  // answer of "Lösungen zählen".
  void gibTipp();
  // The answer of the last hint, until a cell's content next changes or a step of the path
  // is marked; then none.
  [[nodiscard]] const std::optional<Meldung>& liesTipp() const {
    return brett().zaehleInhaltsaenderungen() == tippBeiAenderung_ ? tipp_ : keinTipp_;
  }
  void bestimmeSchwierigkeit();
  // The level of the puzzle `raetsel`, as the sheet and the best times take it: none for a
  // board without exactly one solution.
  [[nodiscard]] static std::optional<Stufe> bestimmeStufeVon(const Ziffernbrett& raetsel);
  // "Lösungsweg zeigen": the path, or none after that message.
  [[nodiscard]] std::optional<Loesungsweg> bildeLoesungsweg();
  // Line `zeile` of the path shown last was chosen: its step is marked and the board shows
  // how it stood before it (line 0 is the level: no mark).
  void markiereWegschritt(int zeile);
  // The marks, until a cell's content next changes; then none.
  [[nodiscard]] const Schrittmarkierung& liesMarkierung() const {
    return brett().zaehleInhaltsaenderungen() == markiertBeiAenderung_ ? markierung_
                                                                       : keineMarkierung_;
  }
  void loescheMarkierung() {
    markierung_ = {};
    tipp_.reset();
  }

 private:
  Fensterschnittstelle& fenster_;
  Rechenwerk rechenwerk_;

  // ---- the history ----
  Verlauf verlauf_;
  // The board as the step that is still open (a solve that runs) began; empty when none.
  std::optional<Brettstand> schrittBeginn_;
  // Where a step's end is copied before it is recorded; kept to reuse its storage.
  Brettstand schrittEnde_;
  std::function<void()> aenderungsmelder_;
  void meldeAenderung() {
    if (aenderungsmelder_) aenderungsmelder_();
  }
  void halteFest(Brettstand& stand) const;
  void stelleHer(const Brettstand& stand);
  // An action that changes the board once is a step of its own; a solve that runs on
  // meanwhile goes on as a further step.
  void fuehreAlsSchrittAus(const std::function<void()>& aktion);
  // A solve or generation: the step lasts from its start ...
  void beginneLaufschritt(const std::function<void()>& start);
  // ... through the ticks that go on with it, until it ends or "Stopp".
  void setzeLaufschrittFort(const std::function<void()>& weiter);
  // The key itself, within its step.
  Tastenwirkung tippe(int c, int r, char taste, bool alsNotiz);
  // Backspace, Delete, Space and 0: the keys that empty a cell of a held game.
  static bool istLeertaste(char taste);
  void beginneSchritt();
  void schliesseSchritt();
  // Undo or redo: one step of the history in that direction.
  bool geheImVerlauf(bool (Verlauf::*richtung)(Brettstand&));

  // ---- the game ----
  // The solution of the fixed digits "Fehler zeigen" compares with, found once for them.
  struct Loesungsvorrat {
    Ziffernbrett fest{};
    std::optional<Ziffernbrett> loesung;
  };
  mutable std::optional<Loesungsvorrat> loesungsvorrat_;
  std::uint64_t spielnummer_ = 0;
  bool rechnerGeholfen_ = false;
  bool pause_ = false;
  // A new game begins on the board.
  void beginneSpiel() {
    ++spielnummer_;
    rechnerGeholfen_ = false;
  }
  // ---- the puzzles ----
  std::optional<Stufe> gewaehlteStufe_;
  std::optional<Stufe> raetselstufe_;
  Raetselquelle raetselquelle_;
  struct Raetselnummer {
    std::uint64_t nummer = 0;
    Ziffernbrett aufgabe{};
  };
  std::optional<Raetselnummer> raetselnummer_;
  // The puzzles of the file opened last, the one taken last, and the file's name.
  std::vector<std::string> dateiraetsel_;
  std::size_t dateiraetselNummer_ = 0;
  std::string raetseldatei_;
  void schreibeNummeriertesRaetsel(const Raetselquelle::Nummerierung& raetsel);
  // A puzzle of a file on the board, held, as one step.
  void legeDateiraetselVor(const std::string& zeile);

  // ---- the explanation ----
  Schrittmarkierung markierung_;
  // The board's count of changes when the marks were made: they hold while it stays.
  std::uint64_t markiertBeiAenderung_ = 0;
  const Schrittmarkierung keineMarkierung_;
  // The hint's answer and the board's count of changes when it was given.
  std::optional<Meldung> tipp_;
  std::uint64_t tippBeiAenderung_ = 0;
  const std::optional<Meldung> keinTipp_;
  // The answer of "Tipp" for the board as it stands; marks it on the board. None where
  // there is nothing to say.
  [[nodiscard]] std::optional<Meldung> bildeTipp();
  // Marks made now start from none.
  void beginneMarkierung() {
    markierung_ = {};
    markiertBeiAenderung_ = brett().zaehleInhaltsaenderungen();
  }
  void markiereSchritt(const Loesungsschritt& schritt);
  // The board the shown path starts from, and that path.
  Ziffernbrett gezeigtesBrett_{};
  Loesungsweg gezeigterWeg_;
  // The board's only solution; none after the message of "Lösungen zählen".
  [[nodiscard]] std::optional<Ziffernbrett> findeEinzigeLoesung();
};

}  // namespace kf

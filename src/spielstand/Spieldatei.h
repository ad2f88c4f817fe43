// The program's own file of a saved game: a text with a version line, the puzzle as a line
// of 81 characters, the player's digits, notes, whether the puzzle is held, the playing
// time, the level and the history for undo and redo. The automatic save and "Spiel
// speichern…" write it, "Spiel öffnen…" reads it. docs/spielstand.md describes the format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spielstand/Spielstand.h"

namespace kf {

// Why a saved game or a file of puzzles is refused: the kind of fault, its values in
// `werte` (%1, %2, … in the order written beside it) and, where a number is counted, the
// number. The text layer (texte/Dateitexte.h) says it in words.
enum class Lesegrund : std::uint8_t {
  KeineZahl,                // %1 the largest, %2 the text
  BrettzeileLaenge,         // anzahl: its characters
  KeineZifferOderPunkt,     // %1 the character
  ZifferDoppelt,            // %1 row, %2 column
  ZuVieleNotizfelder,       //
  KeineNotizen,             // %1 the word
  NotizfelderZahl,          // anzahl: the fields
  FeldFehlt,                //
  KlammerFehlt,             //
  NotizenNichtAufsteigend,  //
  JOderNErwartet,           //
  SchrittBeginn,            //
  LeerzeichenFehlt,         //
  FeldBeginn,               //
  FeldZweimal,              //
  PfeilFehlt,               //
  FeldUnveraendert,         //
  SchrittOhneAenderung,     //
  SchrittPasstNicht,        //
  ErsteZeile,               // %1 the format's name, %2 its version
  Version,                  // %1 the file's version, %2 the one read
  EndeFehlt,                //
  HinterEnde,               //
  SchrittOderEnde,          //
  MehrSchritte,             //
  SchrittZuViel,            //
  RaetselVorVerlauf,        //
  FestgehaltenVorVerlauf,   //
  VerlaufZahlen,            //
  UnbekannteAngabe,         // %1 the key
  AngabeZweimal,            // %1 the key
  FestgehaltenJaNein,       //
  RechnerhilfeJaNein,       //
  UnbekannteStufe,          // %1 the level
  VerlaufFehlt,             //
  Schrittzahl,              // anzahl: the steps named, %1 the steps there
  KeineTextdatei,           //
  DateiLeer,                //
  KeinSudoku,               //
  KeinRaetsel,              //
  MehrAlsNeunReihen,        //
  KeineReihe,               //
  Reihenzahl,               // anzahl: the rows
};

// Why a file cannot be read, and the line (counted from 1) where that shows.
struct Lesefehler {
  std::size_t zeile = 1;
  Lesegrund grund = Lesegrund::KeinSudoku;
  std::vector<std::string> werte;
  int anzahl = -1;
  bool operator==(const Lesefehler&) const = default;
};

class Spieldatei {
 public:
  // The first line of every saved game; the number is the format's version.
  static constexpr std::string_view kennung = "knobelfix-spielstand";
  static constexpr int version = 1;
  // A file larger than this is not read; the writer keeps every file below it, leaving out
  // the oldest steps of the history where it must.
  static constexpr std::size_t hoechsteGroesse = std::size_t{10} * 1024 * 1024;

  // The text of the saved game. `hoechstens` bounds its size (for tests; the file's bound
  // otherwise): steps of the history are left out, the oldest first, then the last ones
  // that could be redone, until the text fits.
  static std::string schreibe(const Brettstand& brett, const Verlauf& verlauf,
                              const Spielangaben& angaben,
                              std::size_t hoechstens = hoechsteGroesse);

  // Whether a text begins as a saved game does (its first line that is neither blank nor
  // a comment names the format).
  static bool istSpieldatei(std::string_view text);

  // The line (counted from 1) of the byte at `stelle`.
  static std::size_t zaehleZeileBis(std::string_view text, std::size_t stelle);

  struct Gelesen {
    std::optional<Spielstand> spiel;
    Lesefehler fehler;  // when spiel is none
  };
  // Reads a saved game. Anything that does not follow the format exactly, or whose history
  // does not lead to its board, is refused with the line where it shows.
  static Gelesen lese(std::string_view text);
};

}  // namespace kf

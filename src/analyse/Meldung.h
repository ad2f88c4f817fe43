// What the engine and the session have to tell the player, as values: what was found,
// never a sentence. The text layer (src/texte/Meldungstexte.h) puts them into words in the
// language the window speaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "analyse/Loesungsweg.h"
#include "analyse/Loesungszaehler.h"
#include "analyse/Spielerpruefung.h"
#include "analyse/Technik.h"

namespace kf {

// The messages that carry nothing but their kind.
enum class Festmeldung : std::uint8_t {
  BerechnungBeendet,     // a solve run filled the board
  KeineLogischeLoesung,  // a solve run without random steps got stuck
  SudokuGeloest,         // "Tipp" on a full, right board
  KeineRaetseldatei,     // "Nächstes Rätsel" with no file of puzzles open
};

// "Lösungen zählen": how many solutions, and the clash of the board's own digits.
struct Zaehlbefund {
  Loesungszaehler::Loesungszahl zahl = Loesungszaehler::Loesungszahl::Keine;
  std::optional<Einheitskonflikt> konflikt;

  static Zaehlbefund aus(const Loesungszaehler::Ergebnis& ergebnis) {
    return {ergebnis.zahl, ergebnis.konflikt};
  }
  bool operator==(const Zaehlbefund&) const = default;
};

// A pasted text whose digits and dots do not make 81 cells.
struct FehlendesSudoku {
  std::size_t felder = 0;
  bool operator==(const FehlendesSudoku&) const = default;
};

// "Tipp": the next digit of the path and why it goes there.
struct Tippbefund {
  // How the digit is found: by a single, or from the solution where every technique stops.
  enum class Art : std::uint8_t {
    NackterEinerSofort,  // a naked single on the board as it is
    NackterEiner,        // a naked single after steps before it
    VersteckterEiner,    // a hidden single in `einheit`
    AusDerLoesung,       // from the solution, among `kandidaten` candidates
  };
  std::size_t zelle = 0;  // cell index c * 9 + r
  int ziffer = 0;
  Art art = Art::NackterEiner;
  // The hardest technique on the way (not for AusDerLoesung).
  Technik technik = Technik::NackterEiner;
  int einheit = -1;
  int kandidaten = 0;
  // The step that made the single possible, and how many further steps came before it.
  std::optional<Loesungsschritt> zuvor;
  std::size_t weitere = 0;
};

// "Schwierigkeit bestimmen": the level with its hardest technique and its steps.
struct Schwierigkeitsbefund {
  Stufe stufe = Stufe::Leicht;
  std::size_t schritte = 0;
  Technik schwerste = Technik::NackterEiner;
  // For extrem: whether the contradictions too stop before the board is full, so that the
  // path ends with trying.
  bool nurDurchProbieren = false;
  // A held puzzle the player has written in: rated from its fixed digits, and said so.
  bool ausFestenZiffern = false;
};

// A level chosen for a new puzzle that the generator did not reach in `versuche` tries.
struct StufeNichtErreicht {
  Stufe stufe = Stufe::Leicht;
  std::int32_t felder = 0;
  int versuche = 0;
};

// An answer to "Rätsel Nr. …" that is no puzzle's number (quoted, shortened).
struct KeineRaetselnummer {
  std::string zitat;
};

// A puzzle's number that gives no puzzle of the chosen level (none: any) in `versuche` tries.
struct NummerOhneRaetsel {
  std::uint64_t nummer = 0;
  std::optional<Stufe> stufe;
  int versuche = 0;
};

// "Nächstes Rätsel" after the last puzzle of the open file.
struct KeinWeiteresRaetsel {
  std::string datei;
  std::size_t anzahl = 0;
};

using Meldung = std::variant<Festmeldung, Zaehlbefund, FehlendesSudoku, FalscheZiffer, Tippbefund,
                             Schwierigkeitsbefund, StufeNichtErreicht, KeineRaetselnummer,
                             NummerOhneRaetsel, KeinWeiteresRaetsel>;

}  // namespace kf

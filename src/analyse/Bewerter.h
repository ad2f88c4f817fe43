// The rater: solves a board the way a player does, with the techniques of the five levels,
// always taking the easiest technique that makes a step and starting again from the
// easiest after every step. The path it records gives the puzzle's level, the hint and
// the path window. It works on a plain board of digits and knows no window.
//
// Its files: the candidates' state (Kandidatenstand.cpp, with what its parts share in
// Kandidatenstand.h), the techniques up to schwer (Techniken.cpp), the chains
// (Ketten.cpp), the contradictions (Widersprueche.cpp) and the loop that makes the path
// (Bewerter.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "analyse/Loesungsweg.h"
#include "analyse/Technik.h"
#include "brett/Zellmenge.h"
#include "brett/Ziffernbrett.h"
#include "brett/Ziffernmenge.h"

namespace kf {

class Bewerter {
 public:
  // The candidates of an empty cell are the digits no digit of its row, column or block
  // excludes. Values other than 1 to 9 are empty cells.
  explicit Bewerter(const Ziffernbrett& brett);

  // The whole path from the board as it stands, and the level it gives: where the
  // techniques of teuflisch stop, the path goes on with contradictions.
  static Loesungsweg bewerte(const Ziffernbrett& brett);

  // The level alone: the path through the techniques of teuflisch, which ends where they
  // stop (the level is then extrem), without the contradictions after it.
  static Loesungsweg bewerteStufe(const Ziffernbrett& brett);

  // The path up to and including its first step that places a digit (or to where every
  // technique stops, contradictions included).
  static Loesungsweg bewerteBisZurErstenZiffer(const Ziffernbrett& brett);

  // The step that `technik` alone makes on the board as it stands now, if any.
  [[nodiscard]] std::optional<Loesungsschritt> versucheTechnik(Technik technik);

  // The next step of the path: the easiest technique up to `letzte` that makes one. False
  // when none does.
  bool findeSchritt(Loesungsschritt& schritt, Technik letzte = Technik::Widerspruch);
  // Places the step's digit and removes its candidates.
  void wendeAn(const Loesungsschritt& schritt);

  [[nodiscard]] bool istVoll() const { return leer_.istLeer(); }
  [[nodiscard]] Ziffernmenge liesKandidaten(std::size_t zelle) const { return kand_[zelle]; }
  // The digit of a cell (index c * 9 + r), 0 for an empty one.
  [[nodiscard]] int liesZiffer(std::size_t zelle) const { return ziffer_[zelle]; }

 private:
  Loesungsweg laufe(bool nurBisZurErstenZiffer, Technik letzte);
  bool versuche(Technik technik, Loesungsschritt& schritt);

  void setzeZiffer(std::size_t zelle, int ziffer);
  void streiche(std::size_t zelle, Ziffernmenge ziffern);
  // Keeps einzelne_ in step after the candidates of a cell changed.
  void merkeEinzelne(std::size_t zelle);
  // Records the removal of `ziffern` from every cell of `zellen` that has one of them.
  void notiereStreichungen(Loesungsschritt& schritt, Zellmenge zellen, Ziffernmenge ziffern) const;

  bool sucheNacktenEiner(Loesungsschritt& schritt) const;
  bool sucheVerstecktenEiner(Loesungsschritt& schritt) const;
  bool sucheGesperrtenKandidaten(Loesungsschritt& schritt) const;
  bool sucheNackteMenge(int groesse, Loesungsschritt& schritt) const;
  bool sucheVersteckteMenge(int groesse, Loesungsschritt& schritt) const;
  bool sucheFisch(int groesse, Loesungsschritt& schritt) const;
  bool sucheXYWing(Loesungsschritt& schritt) const;
  bool sucheXYZWing(Loesungsschritt& schritt) const;
  bool sucheTurbotFisch(Loesungsschritt& schritt) const;
  bool sucheWWing(Loesungsschritt& schritt) const;
  bool sucheEinfacheFaerbung(Loesungsschritt& schritt) const;

  // Which links a chain may use: one digit only (X-Kette), strong links only inside
  // two-candidate cells (XY-Kette), or any (Kette).
  enum class Kettenart : std::uint8_t { EineZiffer, Zweierzellen, Frei };
  // The search for one chain in its phases (Ketten.cpp).
  class Kettensuche;
  bool sucheKette(Kettenart art, Loesungsschritt& schritt) const;
  bool sucheWiderspruch(Loesungsschritt& schritt) const;
  // Applies the techniques up to `letzte` again and again until the board is full, stuck,
  // or contradicts itself, for `grenze` steps at the most; true on a contradiction, which
  // `bruch` then describes.
  bool probiere(Technik letzte, int grenze, Loesungsschritt& bruch);
  // Whether the candidates as they stand contradict themselves: an empty cell without a
  // candidate, or a digit without a place in a unit.
  bool findeBruch(Loesungsschritt& bruch) const;

  // The strong links of a digit: pairs of cells that are its only two places in a unit,
  // each pair once.
  struct Verbindung {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
  };
  struct Verbindungen {
    std::array<Verbindung, 27> liste{};
    int anzahl = 0;
  };
  [[nodiscard]] Verbindungen findeStarkeVerbindungen(int ziffer) const;
  [[nodiscard]] Zellmenge findeZweiKandidatenZellen() const;

  std::array<Ziffernmenge, 81> kand_{};
  std::array<std::uint8_t, 81> ziffer_{};
  Zellmenge leer_;
  // The empty cells with exactly one candidate.
  Zellmenge einzelne_;
  // Per digit: the cells that hold it, and the cells that have it as a candidate.
  std::array<Zellmenge, 10> ziffernorte_{};
  std::array<Zellmenge, 10> orte_{};
};

}  // namespace kf

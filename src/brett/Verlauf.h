// The board's history for "Rückgängig" and "Wiederholen": its 81 cell texts, their
// origins, the player's notes and whether the puzzle is held. A step keeps only the cells
// it changed, each with its state before and after, and whether the puzzle was held before
// and after it, so a typed digit costs a few bytes however large the board's state is;
// undoing or redoing a step writes those cells back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "brett/Herkunft.h"
#include "brett/Ziffernmenge.h"

namespace kf {

// One cell as the history keeps it.
struct Zellstand {
  std::string text;
  Herkunft herkunft = Herkunft::Leer;
  Ziffernmenge notizen = 0;
  bool operator==(const Zellstand&) const = default;
};

// The whole board, by cell index (see berechneZellindex), and whether "Rätsel festhalten"
// holds it as the puzzle.
struct Brettstand {
  std::array<Zellstand, 81> zellen{};
  bool festgehalten = false;

  Zellstand& operator[](std::size_t i) { return zellen[i]; }
  const Zellstand& operator[](std::size_t i) const { return zellen[i]; }
  bool operator==(const Brettstand&) const = default;
};

// One changed cell of a step, by cell index, as a saved game writes it.
struct Zellaenderung {
  std::size_t zelle = 0;
  Zellstand vorher;
  Zellstand nachher;
  bool operator==(const Zellaenderung&) const = default;
};

// One step as a whole: its changed cells, in ascending cell order, and whether the puzzle
// was held before and after it.
struct Verlaufsschritt {
  std::vector<Zellaenderung> aenderungen;
  bool festVorher = false;
  bool festNachher = false;
  bool operator==(const Verlaufsschritt&) const = default;
};

class Verlauf {
 public:
  // At most this many steps are kept; beyond it the oldest steps are forgotten.
  static constexpr std::size_t hoechsteSchritte = 100000;

  // Records the step from `vorher` to `nachher`: the cells where the two differ. A step
  // that changes nothing is not recorded. A recorded step drops every step that could
  // have been redone.
  void zeichneAuf(const Brettstand& vorher, const Brettstand& nachher);

  [[nodiscard]] bool kannZurueck() const { return position_ > 0; }
  [[nodiscard]] bool kannVor() const { return position_ < schrittEnden_.size(); }

  // Undoes the last step on `stand`: its cells get their state from before the step.
  // False (and `stand` untouched) when there is nothing to undo.
  bool geheZurueck(Brettstand& stand);
  // Redoes the next step on `stand`. False when there is nothing to redo.
  bool geheVor(Brettstand& stand);

  // Everything forgotten, as at program start.
  void leere();

  [[nodiscard]] std::size_t zaehleSchritte() const { return schrittEnden_.size(); }
  [[nodiscard]] std::size_t zaehleZurueck() const { return position_; }

  // Step k (0 the oldest) as a whole, for writing it into a saved game.
  [[nodiscard]] Verlaufsschritt liesSchritt(std::size_t k) const;
  // Appends a step read from a saved game behind the last one, keeping every step before
  // it; the step is in force afterwards. False (and nothing appended) for a step that
  // changes nothing or names a cell outside the board, or beyond hoechsteSchritte.
  bool haengeAn(const Verlaufsschritt& schritt);
  // How many steps are in force (the rest can be redone); at most zaehleSchritte().
  bool setzeZurueck(std::size_t position);
  // The bytes the history holds on the heap (its reserved capacity included).
  [[nodiscard]] std::size_t berechneSpeicher() const;

 private:
  // One changed cell of a step. A text is kept as a code: 0 empty, 1 to 9 that digit,
  // `fremd` any other text, which then stands in fremdtexte_.
  struct Aenderung {
    std::uint8_t zelle;
    std::uint8_t textVorher;
    std::uint8_t textNachher;
    Herkunft herkunftVorher;
    Herkunft herkunftNachher;
    std::uint16_t notizenVorher;
    std::uint16_t notizenNachher;
  };
  static constexpr std::uint8_t fremd = 10;

  [[nodiscard]] std::uint8_t kodiere(const std::string& text, std::size_t eintrag, bool nachher);
  [[nodiscard]] std::string dekodiere(std::uint8_t code, std::size_t eintrag, bool nachher) const;
  void schreibe(Brettstand& stand, std::size_t schritt, bool nachher) const;
  [[nodiscard]] std::size_t beginnVon(std::size_t schritt) const {
    return schritt == 0 ? 0 : schrittEnden_[schritt - 1];
  }
  void vergiss(std::size_t ersteBehaltene);
  void kappe(std::size_t eintraege);

  std::vector<Aenderung> aenderungen_;
  // The end of each step in aenderungen_ (one past its last change).
  std::vector<std::uint32_t> schrittEnden_;
  // How many steps are in force; those behind it can be redone.
  std::size_t position_ = 0;
  // Texts that are neither empty nor one digit, by change entry * 2 + (1 after, 0 before).
  std::map<std::size_t, std::string> fremdtexte_;
  // Per step whether the puzzle was held: bit 0 before the step, bit 1 after it.
  std::vector<std::uint8_t> festgehalten_;
  void haengeAenderungAn(std::size_t zelle, const Zellstand& a, const Zellstand& b);
};

}  // namespace kf

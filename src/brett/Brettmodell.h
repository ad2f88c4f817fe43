// The board: for every cell its text (a digit, or any other text a cell may hold), what
// that text stands for, the origin of its digit and the player's notes, and whether the
// puzzle is held (its own digits fixed). It is the one owner of these; the engine reads
// and writes it directly, the window shows it, the history records it. Whoever wants to
// know of a write observes it (Brettbeobachter).
//
// Cells in column order: cell (c, r) is index c * 9 + r (brett/Brettgeometrie.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "brett/Brettgeometrie.h"
#include "brett/Herkunft.h"
#include "brett/Notizblock.h"
#include "brett/Zelltext.h"
#include "brett/Ziffernmenge.h"
#include "brett/Ziffernzaehlung.h"

namespace kf {

class Brettbeobachter {
 public:
  // Cell `zelle` was written; `inhaltGeaendert`: what it holds (empty, a digit, other
  // text) is not what it held before. Told after the model is up to date.
  virtual void zelleGeschrieben(std::size_t zelle, bool inhaltGeaendert) = 0;
  // The puzzle was held or let go (`an`), or held again as it was.
  virtual void festhaltenGeschaltet(bool /*an*/) {}

 protected:
  Brettbeobachter() = default;
  ~Brettbeobachter() = default;
  Brettbeobachter(const Brettbeobachter&) = default;
  Brettbeobachter& operator=(const Brettbeobachter&) = default;
};

class Brettmodell {
 public:
  Brettmodell() = default;
  Brettmodell(const Brettmodell&) = delete;
  Brettmodell& operator=(const Brettmodell&) = delete;

  [[nodiscard]] const std::string& liesText(std::size_t zelle) const { return text_[zelle]; }
  // The texts of all cells, in cell order, where they stay for the board's life: a view of
  // the board reads them in place.
  [[nodiscard]] const std::array<std::string, 81>& liesTexttafel() const { return text_; }
  // What the cell's text stands for: 0 empty, 1 to 9 a digit, `andererText` other text.
  [[nodiscard]] int liesInhalt(std::size_t zelle) const { return inhalt_[zelle]; }
  [[nodiscard]] Herkunft liesHerkunft(std::size_t zelle) const { return herkunft_[zelle]; }
  [[nodiscard]] Ziffernmenge liesNotizen(std::size_t zelle) const { return notizen_.lies(zelle); }
  // What all cells hold at once, in cell order.
  [[nodiscard]] const std::array<std::uint8_t, 81>& liesInhaltstafel() const { return inhalt_; }
  [[nodiscard]] int zaehleGefuellte() const { return gefuellt_; }
  // How often what a cell holds has changed: whoever keeps something that holds only until
  // the board next changes compares this number instead of observing every write.
  [[nodiscard]] std::uint64_t zaehleInhaltsaenderungen() const { return inhaltsaenderungen_; }
  // The digits counted per unit, kept in step with every write.
  [[nodiscard]] const Ziffernzaehlung<Zellordnung::Spaltenweise>& liesZaehlung() const {
    return zaehlung_;
  }

  // Writes `text` into cell `zelle`. Whoever writes a cell owns its digit: a digit written
  // is a given, even where it is the same digit again, and an emptied cell has no origin;
  // a writer with another origin sets it afterwards. A digit that newly stands in the
  // cell takes that digit from the notes of its row, column and block and leaves the cell
  // without notes, unless `raeumtNotizenAuf` is false (undo and redo put the notes back
  // themselves). Returns whether what the cell holds changed.
  bool schreibe(std::size_t zelle, const std::string& text, bool raeumtNotizenAuf = true) {
    text_[zelle] = text;
    return melde(zelle, erfasse(zelle, bestimmeInhalt(text), raeumtNotizenAuf));
  }
  // The same for the text of digit `ziffer` (1 to 9), the write of every solver step: the
  // digit goes into the cell's own storage, without a string of its own, and is what the
  // cell holds without reading the text again.
  bool schreibeZiffer(std::size_t zelle, int ziffer) {
    std::string& text = text_[zelle];
    text.clear();
    text.push_back(static_cast<char>('0' + ziffer));
    return melde(zelle, erfasse(zelle, static_cast<std::uint8_t>(ziffer), true));
  }
  void setzeHerkunft(std::size_t zelle, Herkunft herkunft) { herkunft_[zelle] = herkunft; }
  // The origins of all cells at once (the engine's snapshot).
  [[nodiscard]] const std::array<Herkunft, 81>& liesHerkunftstafel() const { return herkunft_; }
  void setzeHerkunftstafel(const std::array<Herkunft, 81>& tafel) { herkunft_ = tafel; }
  // Every digit on the board becomes a given.
  void macheZiffernZuGegebenen() {
    for (Herkunft& h : herkunft_) {
      if (h != Herkunft::Leer) h = Herkunft::Gegeben;
    }
  }

  void setzeNotizen(std::size_t zelle, Ziffernmenge notizen) { notizen_.setze(zelle, notizen); }
  void schalteNotiz(std::size_t zelle, int ziffer) { notizen_.schalte(zelle, ziffer); }
  void leereNotizen() { notizen_.leere(); }
  [[nodiscard]] bool hatNotizen() const { return !notizen_.istLeer(); }
  // The note digits of a cell, ascending ("159"); empty for none.
  [[nodiscard]] std::string beschreibeNotizen(std::size_t zelle) const {
    return notizen_.beschreibe(zelle);
  }

  // While the puzzle is held, each digit that is not the player's is fixed.
  void halteFest(bool an) {
    festgehalten_ = an;
    for (Brettbeobachter* b : beobachter_) b->festhaltenGeschaltet(an);
  }
  [[nodiscard]] bool istFestgehalten() const { return festgehalten_; }
  [[nodiscard]] bool istFest(std::size_t zelle) const {
    return festgehalten_ && herkunft_[zelle] != Herkunft::Leer &&
           herkunft_[zelle] != Herkunft::Spieler;
  }

  // `b` is told of every write from now on, after those that came before it.
  void beobachte(Brettbeobachter& b) { beobachter_.push_back(&b); }

 private:
  bool melde(std::size_t zelle, bool geaendert) {
    for (Brettbeobachter* b : beobachter_) b->zelleGeschrieben(zelle, geaendert);
    return geaendert;
  }
  // Takes `neu`, what the cell's new text stands for, into the contents, origins, counts
  // and notes.
  bool erfasse(std::size_t zelle, std::uint8_t neu, bool raeumtNotizenAuf) {
    const std::uint8_t alt = inhalt_[zelle];
    herkunft_[zelle] = neu == 0 ? Herkunft::Leer : Herkunft::Gegeben;
    if (alt == neu) return false;
    gefuellt_ += (neu != 0) - (alt != 0);
    ++inhaltsaenderungen_;
    inhalt_[zelle] = neu;
    zaehlung_.tausche(zelle, alt, neu);
    if (raeumtNotizenAuf && neu >= 1 && neu <= 9) notizen_.raeumeAuf(zelle, neu);
    return true;
  }

  std::array<std::string, 81> text_{};
  std::array<std::uint8_t, 81> inhalt_{};
  std::array<Herkunft, 81> herkunft_{};
  Notizblock notizen_;
  bool festgehalten_ = false;
  int gefuellt_ = 0;
  std::uint64_t inhaltsaenderungen_ = 0;
  Ziffernzaehlung<Zellordnung::Spaltenweise> zaehlung_;
  std::vector<Brettbeobachter*> beobachter_;
};

}  // namespace kf

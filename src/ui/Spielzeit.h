// The playing time as the main window keeps it: the clock runs while a held puzzle is
// played (held and not yet solved), the window is in use and "Pause" is off. The clock
// is off until the program gives it its time source; the scenario runner never does, so
// that it shows no time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "ui/Spieluhr.h"

namespace kf {

class Spielzeit {
 public:
  // Readings of a steady clock in milliseconds.
  using Zeitquelle = std::function<std::int64_t()>;

  void schalteEin(Zeitquelle quelle) {
    quelle_ = std::move(quelle);
    gleicheAb();
  }
  [[nodiscard]] bool istEin() const { return static_cast<bool>(quelle_); }

  // A puzzle is held, and whether it is solved: the time runs while it is not, and is
  // shown while it is held.
  void setzeGespielt(bool gehalten, bool geloest) {
    gehalten_ = gehalten;
    geloest_ = geloest;
    gleicheAb();
  }
  [[nodiscard]] bool istGespielt() const { return gehalten_ && !geloest_; }
  // The window is shown, not minimised, and the program has the focus.
  void setzeFensterAktiv(bool aktiv) {
    fensterAktiv_ = aktiv;
    gleicheAb();
  }
  void setzePause(bool pause) {
    pause_ = pause;
    gleicheAb();
  }
  [[nodiscard]] bool istPause() const { return pause_; }

  // A new puzzle is held: its time starts at 0.
  void beginneNeu() {
    uhr_.setzeZurueck();
    gleicheAb();
  }
  [[nodiscard]] std::int64_t liesSekunden() const { return uhr_.liesSekunden(jetzt()); }
  // The time of a game taken up again.
  void setzeSekunden(std::int64_t sekunden) {
    uhr_.setzeZurueck(sekunden);
    gleicheAb();
  }
  [[nodiscard]] bool laeuft() const { return uhr_.laeuft(); }

  // What the window shows: the time while a puzzle is held, with "Pause" before it while
  // paused; empty when the clock is off or no puzzle is held.
  [[nodiscard]] std::string bildeAnzeige() const {
    if (!istEin() || !gehalten_) return {};
    const std::string zeit = Spieluhr::formatiere(liesSekunden());
    return pause_ ? "Pause " + zeit : zeit;
  }

 private:
  [[nodiscard]] std::int64_t jetzt() const { return quelle_ ? quelle_() : 0; }
  void gleicheAb() {
    if (!quelle_) return;
    if (istGespielt() && fensterAktiv_ && !pause_) {
      uhr_.laufe(jetzt());
    } else {
      uhr_.halte(jetzt());
    }
  }

  Zeitquelle quelle_;
  Spieluhr uhr_;
  bool gehalten_ = false;
  bool geloest_ = false;
  bool fensterAktiv_ = true;
  bool pause_ = false;
};

}  // namespace kf

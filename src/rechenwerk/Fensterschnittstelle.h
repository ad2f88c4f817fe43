// The window as the engine sees it: the few operations the solve run, the random step,
// the snapshot and the pair check need from the controls, and nothing else. The main
// window TForm1 implements it with its controls; the engine tests implement it with a
// small fake window that holds plain values.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "analyse/Meldung.h"

namespace kf {

// The check boxes the engine reads or sets.
enum class Kontrollkaestchen {
  Zufallsschritte,   // "Zufallsschritte": random steps allowed
  ExtremSchnell,     // "extrem schnell": a solve runs to its end at once
  EinzelneSchritte,  // "einzelne Schritte"
  Logikprinzip,      // the hidden "Logikprinzip an": the pair check after a solve run
};

// How many cells a new puzzle keeps when "Felder" says nothing else: the field's text at
// start and whenever it holds no positive number.
inline constexpr std::int32_t standardFelder = 20;

// The numeric option fields the engine reads.
enum class Zahlenfeld {
  Berechnungen,  // "Berechnung/en": solve runs per timer tick
  Felder,        // "Felder": how many cells a new puzzle keeps
};

// The counters the window shows.
enum class Zaehler {
  Versuche,       // restarts ("Anzahl erforderlicher Versuche")
  Zufallszahlen,  // digits placed by a random step
  Logikzahlen,    // digits placed by a logic pass
  Gesamt,         // both together
};

class Fensterschnittstelle {
 public:
  virtual ~Fensterschnittstelle() = default;

  [[nodiscard]] virtual bool liesKaestchen(Kontrollkaestchen kaestchen) const = 0;
  virtual void setzeKaestchen(Kontrollkaestchen kaestchen, bool an) = 0;
  // The number in a field, or the field's default when it holds none.
  [[nodiscard]] virtual std::int32_t liesZahl(Zahlenfeld feld) const = 0;
  virtual void zeigeZaehler(Zaehler zaehler, std::int64_t wert) = 0;
  virtual void schalteTaktgeber(bool an) = 0;
  [[nodiscard]] virtual bool istTaktgeberAn() const = 0;
  // A message to the player, as a value; the window puts it into words.
  virtual void zeigeMeldung(const Meldung& meldung) = 0;
  // Cell (c, r) of the candidate window.
  virtual void schreibeKandidatenzelle(int c, int r, const std::string& text) = 0;
  // The pair check's report field: shown with a text, or hidden.
  virtual void zeigePaarpruefung(const std::string& text) = 0;
  virtual void verbergePaarpruefung() = 0;

  // A long computation lets the window system run when it has kept it waiting since
  // `zuletzt` for too long (and then moves `zuletzt`). True when the program is closing.
  virtual bool gewaehreFensterzeit(std::chrono::steady_clock::time_point& zuletzt) = 0;
  // The end of a long computation: the controls it disabled are enabled again.
  virtual void beendeLangenLauf() = 0;
  // Whether a solve or generation goes on after the current event: the timer is on, or a
  // long computation lets the window system run.
  [[nodiscard]] virtual bool laeuftNoch() const = 0;

 protected:
  Fensterschnittstelle() = default;
  Fensterschnittstelle(const Fensterschnittstelle&) = default;
  Fensterschnittstelle& operator=(const Fensterschnittstelle&) = default;
};

}  // namespace kf

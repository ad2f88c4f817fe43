// Starting, pacing and stopping a solve.
#include "ui/Unit1.h"

namespace kf {

// "Berechnen !"
void TForm1::Button1Click() {
  // With single steps the snapshot of an earlier step of the same solve stays in force.
  if (!CheckBox4.Checked()) Sicherung_vorhanden = 0;
  scannen();
  if (CheckBox2.Checked()) {
    Berechnung();
  } else {
    Timer1.Enabled = true;
  }
}

void TForm1::Timer1Timer() {
  if (CheckBox4.Checked()) {
    Timer1.Enabled = false;
    Berechnung();
  }
  const std::int32_t n = liesZahl(Edit1, 1);
  auto zuletzt = std::chrono::steady_clock::now();
  // Once the timer is off nothing in this tick can switch it on again, so the remaining
  // repetitions would do nothing.
  for (std::int32_t i = 0; i < n && Timer1.Enabled && !Application.Terminated; ++i) {
    Berechnung();
    // Many runs per tick may take long: let the window (and "Stopp") in meanwhile.
    bedieneFenstersystem(zuletzt);
  }
  beendeLangenLauf();
}

// "Stopp"
void TForm1::Button4Click() {
  Timer1.Enabled = false;
  stoppAngefordert = true;
  // A stopped generation is over: a later solve that fills the board ends as a solve and
  // keeps the user's givens, instead of being cut down as if it were the generation.
  Generiermodus = 0;
}

// "einzelne Schritte" changed its state.
void TForm1::CheckBox4Click() { Sicherung_vorhanden = 0; }

}  // namespace kf

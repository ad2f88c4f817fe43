// Starting, pacing and stopping a solve: the handlers of "Berechnen !", the timer,
// "Stopp", "einzelne Schritte" and "neues Sudoku", and the long solve that lets the
// window system run.
#include "ui/Unit1.h"

namespace kf {

// "Berechnen !": on a begun game it asks first, as it finishes the player's puzzle.
void TForm1::Button1Click() {
  if (!sitzung_.hatRechnerGeholfen() && !darfSpielVerwerfen()) return;
  sitzung_.berechne();
}

void TForm1::Timer1Timer() { sitzung_.takt(); }

// "Stopp": also the end of the solve's step in the history.
void TForm1::Button4Click() { sitzung_.stoppeLaufschritt(); }

// "einzelne Schritte" changed its state.
void TForm1::CheckBox4Click() { sitzung_.vergissSicherung(); }

// "neues Sudoku": on a begun game it asks first.
void TForm1::Button5Click() {
  if (!darfSpielVerwerfen()) return;
  sitzung_.erzeugeNeuesSudoku();
}

namespace {
using Uhr = std::chrono::steady_clock;
// How long a computation may keep the window system waiting before it lets it run.
constexpr auto geduld = std::chrono::milliseconds(20);
}  // namespace

void TForm1::bedieneFenstersystem(Uhr::time_point& zuletzt) {
  if (!Application.CanProcessMessages()) return;
  if (Uhr::now() - zuletzt < geduld) return;
  if (!langerLauf_) beginneLangenLauf();
  Application.ProcessMessages();
  zuletzt = Uhr::now();
}

// While a long solve lets the window system run, only "Stopp" may be used and no timer
// tick is handled.
void TForm1::beginneLangenLauf() {
  langerLauf_ = true;
  vorherFrei_.assign(Controls.size(), false);
  for (std::size_t i = 0; i < Controls.size(); ++i) {
    vorherFrei_[i] = Controls[i]->Enabled;
    if (Controls[i] != &Button4) Controls[i]->Enabled = false;
  }
  menueVorherFrei_ = brettmenue.Enabled;
  brettmenue.Enabled = false;
  ++Timer1.Blocked;
}

void TForm1::beendeLangenLauf() {
  if (!langerLauf_) return;
  langerLauf_ = false;
  for (std::size_t i = 0; i < Controls.size(); ++i) Controls[i]->Enabled = vorherFrei_[i];
  brettmenue.Enabled = menueVorherFrei_;
  --Timer1.Blocked;
}

}  // namespace kf

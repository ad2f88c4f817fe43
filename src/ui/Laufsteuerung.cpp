// Starting, pacing and stopping a solve: the handlers of "Berechnen !", the timer,
// "Stopp", "einzelne Schritte" and "neues Sudoku", and the long solve that lets the
// window system run.
#include "ui/Unit1.h"

namespace kf {

// "Berechnen !"
void TForm1::Button1Click() { rechenwerk().starteBerechnung(); }

void TForm1::Timer1Timer() {
  if (CheckBox4.Checked()) {
    Timer1.Enabled = false;
    rechenwerk().Berechnung();
  }
  const std::int32_t n = liesZahl(Edit1, 1);
  auto zuletzt = std::chrono::steady_clock::now();
  // Once the timer is off nothing in this tick can switch it on again, so the remaining
  // repetitions would do nothing.
  for (std::int32_t i = 0; i < n && Timer1.Enabled && !Application.Terminated; ++i) {
    rechenwerk().Berechnung();
    // Many runs per tick may take long: let the window (and "Stopp") in meanwhile.
    bedieneFenstersystem(zuletzt);
  }
  beendeLangenLauf();
}

// "Stopp": also the end of the solve's step in the history.
void TForm1::Button4Click() { sitzung_.stoppeLaufschritt(); }

// "einzelne Schritte" changed its state.
void TForm1::CheckBox4Click() { sitzung_.vergissSicherung(); }

// "neues Sudoku"
void TForm1::Button5Click() { rechenwerk().starteNeuesSudoku(); }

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

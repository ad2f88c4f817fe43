// Speed of the real window (offscreen Qt): one paced tick with the repaint it causes (with
// and without the origin colours), and the first "neues Sudoku" after start paced by the
// real 1 ms timer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "hilfen/Fensterhilfen.h"
#include "qt/QtBruecke.h"
#include "ui/Programm.h"

namespace {

struct Fenster {
  kf::Programm programm;
  kf::QtBruecke bruecke{programm.Application, programm.Form1};
  Fenster() {
    programm.Application.OnMessage = [](const std::string&) {};
    bruecke.fuegeFormularHinzu(programm.Form2);
    bruecke.fuegeTaktgeberHinzu(programm.Form1.Timer1);
    bruecke.zeige();
    QApplication::processEvents();
  }
};

// The first puzzle of a published set; a missing set is an error here.
std::string liesErstesPuzzle(const char* datei) {
  const auto liste = kf::test::liesPuzzles(datei, 1);
  if (liste.empty()) throw std::runtime_error(std::string("missing puzzle set ") + datei);
  return liste.front();
}

// A paced solve of a hard puzzle: each iteration is one tick (the solve run) plus the
// repaint it causes. The board starts afresh whenever the solve has ended. With
// `herkunft`, "Herkunft zeigen" is on: the digits in their origin colours and the outline
// following the solver's last digit.
void messeTakt(benchmark::State& state, bool herkunft, bool notizen = false) {
  auto fenster = std::make_unique<Fenster>();
  auto& f = fenster->programm.Form1;
  const std::string puzzle = liesErstesPuzzle("diabolical_top95.txt");
  if (herkunft) f.punkt(kf::Brettbefehl::Herkunft).Click();
  const auto starten = [&] {
    f.Button2.Click();
    kf::test::setzeBrett(f, puzzle);
    // With `notizen`, every empty cell notes all nine digits; the solver's digits take
    // them away as it goes.
    f.punkt(kf::Brettbefehl::Notizen).Checked = notizen;
    for (int c = 0; c < 9 && notizen; ++c) {
      for (int r = 0; r < 9; ++r) {
        if (!f.liesZelle(c, r).empty()) continue;
        f.StringGrid1.SelectCell(c, r);
        for (const char d : std::string("123456789")) f.StringGrid1.KeyPress(d);
      }
    }
    f.punkt(kf::Brettbefehl::Notizen).Checked = false;
    f.Button1.Click();
    fenster->bruecke.spiegle();
    QApplication::processEvents();
  };
  starten();
  // The real timer stays out of it: the benchmark delivers the ticks itself.
  fenster->bruecke.findeTaktgeber(f.Timer1)->blockSignals(true);
  for (auto _ : state) {
    f.Timer1.Tick();
    fenster->bruecke.spiegle();
    QApplication::processEvents();
    if (!f.Timer1.Enabled) {
      state.PauseTiming();
      starten();
      state.ResumeTiming();
    }
  }
}

void messeGetaktetenTakt(benchmark::State& state) { messeTakt(state, false); }
BENCHMARK(messeGetaktetenTakt);

void messeGetaktetenTaktMitHerkunft(benchmark::State& state) { messeTakt(state, true); }
BENCHMARK(messeGetaktetenTaktMitHerkunft);

// The same with the player's notes in every empty cell.
void messeGetaktetenTaktMitNotizen(benchmark::State& state) { messeTakt(state, false, true); }
BENCHMARK(messeGetaktetenTaktMitNotizen);

// The first "neues Sudoku" after start at the default pace (1 ms, 1 run per tick), on
// the real timer: wall time from the click until the puzzle stands, against the ideal of
// one millisecond per tick.
void messeErstesNeuesSudoku(benchmark::State& state) {
  double ticks = 0;
  double ideal = 0;
  double wall = 0;
  for (auto _ : state) {
    auto fenster = std::make_unique<Fenster>();
    auto& f = fenster->programm.Form1;
    int n = 0;
    auto tick = f.Timer1.OnTimer;
    f.Timer1.OnTimer = [&] {
      ++n;
      tick();
    };
    QElapsedTimer uhr;
    uhr.start();
    f.Button5.Click();
    fenster->bruecke.spiegle();
    while (f.Timer1.Enabled) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1000.0);
    ticks += n;
    ideal += n * 1.0;
    wall += ms;
  }
  state.counters["ticks"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
  state.counters["wall_over_ideal"] = benchmark::Counter(wall / ideal);
}
BENCHMARK(messeErstesNeuesSudoku)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Start-up inside the process: the windows built, the bridge attached, the main window
// shown, until its first paint has been handled.
class ErsteMalung : public QObject {
 public:
  bool gemalt = false;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) gemalt = true;
    return false;
  }
};

void messeStartBisZumErstenBild(benchmark::State& state) {
  for (auto _ : state) {
    kf::Programm programm;
    kf::QtBruecke bruecke{programm.Application, programm.Form1};
    bruecke.fuegeFormularHinzu(programm.Form2);
    bruecke.fuegeTaktgeberHinzu(programm.Form1.Timer1);
    ErsteMalung malung;
    bruecke.findeFenster(programm.Form1)->installEventFilter(&malung);
    bruecke.zeige();
    while (!malung.gemalt) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.PauseTiming();
    bruecke.findeFenster(programm.Form1)->removeEventFilter(&malung);
    state.ResumeTiming();
  }
}
BENCHMARK(messeStartBisZumErstenBild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QApplication::setStyle("Fusion");
  kf::QtBruecke::installiereSchriftersatz();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

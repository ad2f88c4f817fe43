// Playing a puzzle: what the board's history costs (memory per typed digit, undo and redo
// of a whole solve) and what the player's notes add to a paced tick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "hilfen/Fensterhilfen.h"
#include "ui/Programm.h"

namespace {

using kf::Programm;
using Uhr = std::chrono::steady_clock;

std::unique_ptr<Programm> starteFrisch() {
  auto p = std::make_unique<Programm>();
  p->Application.OnMessage = [](const std::string&) {};
  return p;
}

std::string liesErstesPuzzle(const char* datei) {
  const auto liste = kf::test::liesPuzzles(datei, 1);
  if (liste.empty()) throw std::runtime_error(std::string("missing puzzle set ") + datei);
  return liste.front();
}

// 10,000 typed digits, each one step of the history: the bytes the history holds.
void messeSpeicherFuerZehntausendTasten(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto p = starteFrisch();
    kf::TForm1& f = p->Form1;
    // Each key changes its cell: every visit to a cell brings the next digit.
    for (int k = 0; k < 10000; ++k) {
      f.StringGrid1.SelectCell(k % 9, (k / 9) % 9);
      f.StringGrid1.KeyPress(static_cast<char>('1' + (k / 81) % 9));
    }
    bytes = f.sitzung().liesVerlauf().berechneSpeicher();
    state.counters["schritte"] = static_cast<double>(f.sitzung().liesVerlauf().zaehleSchritte());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(messeSpeicherFuerZehntausendTasten)->Unit(benchmark::kMillisecond)->Iterations(3);

// A whole solve with "extrem schnell" of the first diabolical puzzle (thousands of cell
// writes and restarts) is one step: the time of undoing it, and of redoing it.
void messeSolve(benchmark::State& state, bool rueckwaerts) {
  auto p = starteFrisch();
  kf::TForm1& f = p->Form1;
  kf::test::eintippen(f, liesErstesPuzzle("diabolical_top95.txt"));
  f.CheckBox2.SetChecked(true);
  f.Button1.Click();
  if (kf::test::zaehleGefuellte(f) != 81) throw std::runtime_error("the solve did not end");
  for (auto _ : state) {
    if (!rueckwaerts) f.brettmenue.Click(f.punkt(kf::Brettbefehl::Rueckgaengig));
    const auto beginn = Uhr::now();
    f.brettmenue.Click(rueckwaerts ? f.punkt(kf::Brettbefehl::Rueckgaengig)
                                   : f.punkt(kf::Brettbefehl::Wiederholen));
    const auto ende = Uhr::now();
    if (rueckwaerts) f.brettmenue.Click(f.punkt(kf::Brettbefehl::Wiederholen));
    state.SetIterationTime(std::chrono::duration<double>(ende - beginn).count());
  }
  if (kf::test::zaehleGefuellte(f) != 81) throw std::runtime_error("redo lost the solve");
}
void messeRueckgaengigEinesSolves(benchmark::State& state) { messeSolve(state, true); }
BENCHMARK(messeRueckgaengigEinesSolves)->UseManualTime()->Unit(benchmark::kMicrosecond);
void messeWiederholenEinesSolves(benchmark::State& state) { messeSolve(state, false); }
BENCHMARK(messeWiederholenEinesSolves)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One paced tick of a hard puzzle (the solve run and the board's styles as a repaint asks
// for them), with or without notes in every empty cell. The notes are written afresh
// whenever the solve has ended.
void messeTakt(benchmark::State& state, bool notizen) {
  auto p = starteFrisch();
  kf::TForm1& f = p->Form1;
  const std::string puzzle = liesErstesPuzzle("diabolical_top95.txt");
  const auto starten = [&] {
    f.Button2.Click();
    kf::test::setzeBrett(f, puzzle);
    if (notizen) {
      f.punkt(kf::Brettbefehl::Notizen).Checked = true;
      for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
          if (!f.liesZelle(c, r).empty()) continue;
          f.StringGrid1.SelectCell(c, r);
          for (const char d : std::string("123456789")) f.StringGrid1.KeyPress(d);
        }
      }
      f.punkt(kf::Brettbefehl::Notizen).Checked = false;
    }
    f.Button1.Click();
  };
  starten();
  std::uint64_t stile = 0;
  for (auto _ : state) {
    f.Timer1.Tick();
    for (int c = 0; c < 9; ++c) {
      for (int r = 0; r < 9; ++r) stile += f.StringGrid1.CellStyle(c, r).Notes.size();
    }
    if (!f.Timer1.Enabled) {
      state.PauseTiming();
      starten();
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(stile);
}
void messeTaktOhneNotizen(benchmark::State& state) { messeTakt(state, false); }
BENCHMARK(messeTaktOhneNotizen);
void messeTaktMitNotizen(benchmark::State& state) { messeTakt(state, true); }
BENCHMARK(messeTaktMitNotizen);

}  // namespace

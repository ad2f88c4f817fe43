// Speed of the engine: single steps, whole solves of published puzzle sets with
// "extrem schnell", and new puzzles in a row.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Sammlungen.h"
#include "hilfen/Fensterhilfen.h"
#include "referenz/Referenz.h"
#include "ui/Programm.h"

namespace {

using kf::Programm;
using kf::test::Zeile81;

std::unique_ptr<Programm> starteFrisch() {
  auto p = std::make_unique<Programm>();
  p->Application.OnMessage = [](const std::string&) {};
  return p;
}

// A board where the logic is stuck: the first puzzle of diabolical_top95 after its logic passes.
std::unique_ptr<Programm> starteFestgefahren() {
  auto p = starteFrisch();
  kf::test::setzeBrett(p->Form1, kf::messung::lesePuzzles("diabolical_top95.txt", 1).at(0));
  p->Form1.rechenwerk().scannen();
  while (p->Form1.rechenwerk().Durchgang() == kf::Durchgangsergebnis::Gesetzt) {
  }
  return p;
}

void messeDurchgangLeer(benchmark::State& state) {
  auto p = starteFrisch();
  p->Form1.rechenwerk().scannen();
  for (auto _ : state) benchmark::DoNotOptimize(p->Form1.rechenwerk().Durchgang());
}
BENCHMARK(messeDurchgangLeer);

void messeDurchgangFestgefahren(benchmark::State& state) {
  auto p = starteFestgefahren();
  for (auto _ : state) benchmark::DoNotOptimize(p->Form1.rechenwerk().Durchgang());
}
BENCHMARK(messeDurchgangFestgefahren);

// The same pass on the same board, by the plain reference engine of the tests: it reads
// and compares the cell texts afresh for every rule.
void messeDurchgangReferenz(benchmark::State& state) {
  auto p = starteFestgefahren();
  kf::referenz::Brettkopie brett(p->Form1);
  kf::referenz::Referenz ref(brett);
  ref.uebernehmen(p->Form1);
  for (auto _ : state) benchmark::DoNotOptimize(ref.Durchgang());
}
BENCHMARK(messeDurchgangReferenz);

void messeScan(benchmark::State& state) {
  auto p = starteFestgefahren();
  for (auto _ : state) p->Form1.rechenwerk().scannen();
}
BENCHMARK(messeScan);

void messeZufallsschritt(benchmark::State& state) {
  auto p = starteFestgefahren();
  p->Form1.rechenwerk().speichern();
  for (auto _ : state) {
    p->Form1.rechenwerk().Kandidatenzahl = 1;
    benchmark::DoNotOptimize(p->Form1.rechenwerk().Zufallszahl_setzen());
    state.PauseTiming();
    p->Form1.rechenwerk().laden();
    p->Form1.rechenwerk().scannen();
    state.ResumeTiming();
  }
}
BENCHMARK(messeZufallsschritt);

// Counting the candidates of every empty cell, as the random step does first: the table
// of kf::zaehleZiffern against std::popcount, measured side by side in one run. The build
// targets plain x86-64 (no -mpopcnt), so std::popcount cannot use the instruction.
template <int (*zaehlen)(kf::Ziffernmenge)>
void messeZaehlen(benchmark::State& state) {
  auto p = starteFestgefahren();
  std::array<kf::Ziffernmenge, 81> mengen{};
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r)
      mengen[kf::berechneZellindex(c, r)] = p->Form1.rechenwerk().liesKandidaten(c, r);
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(mengen.data());
    kf::Ziffernmenge vorhanden = 0;
    for (const kf::Ziffernmenge m : mengen) vorhanden |= kf::bildeMenge(zaehlen(m));
    benchmark::DoNotOptimize(vorhanden);
    benchmark::ClobberMemory();
  }
}
constexpr int zaehleMitPopcount(kf::Ziffernmenge menge) { return std::popcount(menge); }
BENCHMARK(messeZaehlen<kf::zaehleZiffern>)->Name("messeZaehlenTabelle");
BENCHMARK(messeZaehlen<zaehleMitPopcount>)->Name("messeZaehlenPopcount");

// The whole "extrem schnell" solve of every puzzle in a set, each from a fresh start.
void loeseSammlung(benchmark::State& state, const std::string& datei, std::size_t hoechstens) {
  const auto puzzles = kf::messung::lesePuzzles(datei, hoechstens);
  for (auto _ : state) {
    for (const auto& puzzle : puzzles) {
      auto p = starteFrisch();
      kf::test::setzeBrett(p->Form1, puzzle);
      p->Form1.CheckBox2.SetChecked(true);
      p->Form1.Button1.Click();
      if (p->Form1.rechenwerk().zaehleGefuellteZellen() != 81) state.SkipWithError("not solved");
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}
BENCHMARK_CAPTURE(loeseSammlung, schwerste95, std::string("diabolical_top95.txt"), 95)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loeseSammlung, schwerste11, std::string("diabolical_top95.txt"), 11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loeseSammlung, sudoku17_first1000, std::string("sudoku17.txt"), 1000)
    ->Unit(benchmark::kMillisecond);

// The same loop on the reference engine's steps: fresh state per puzzle, scan, one solve
// run with "extrem schnell".
void loeseSammlungReferenz(benchmark::State& state, const std::string& datei,
                           std::size_t hoechstens) {
  const auto puzzles = kf::messung::lesePuzzles(datei, hoechstens);
  for (auto _ : state) {
    for (const auto& puzzle : puzzles) {
      kf::referenz::Brettkopie brett;
      kf::test::setzeBrett(brett, puzzle);
      kf::referenz::Referenz ref(brett);
      ref.extremSchnell = true;
      ref.scannen();
      ref.Berechnung();
      if (ref.meldungen.size() != 1) state.SkipWithError("not solved");
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}
BENCHMARK_CAPTURE(loeseSammlungReferenz, schwerste95, std::string("diabolical_top95.txt"), 95)
    ->Unit(benchmark::kMillisecond);

// 100 new puzzles in a row at the default settings, the timer's ticks delivered directly.
void messeNeuePuzzles100(benchmark::State& state) {
  std::int64_t ticks = 0;
  for (auto _ : state) {
    auto p = starteFrisch();
    for (int i = 0; i < 100; ++i) {
      p->Form1.Button5.Click();
      while (p->Form1.Timer1.Enabled) {
        p->Form1.Timer1.Tick();
        ++ticks;
      }
    }
  }
  state.counters["ticks_per_puzzle"] = benchmark::Counter(
      static_cast<double>(ticks) / static_cast<double>(state.iterations() * 100));
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(messeNeuePuzzles100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

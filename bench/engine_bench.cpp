// Speed of the engine: single steps, whole solves of published puzzle sets with
// "extrem schnell", and new puzzles in a row.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "reference/Referenz.h"
#include "ui/Programm.h"

namespace {

using kf::Programm;

std::vector<std::string> Puzzles(const std::string& file, std::size_t most) {
  std::ifstream in(std::string(KNOBELFIX_DATA_DIR) + "/" + file);
  if (!in) throw std::runtime_error("missing puzzle set " + file);
  std::vector<std::string> out;
  for (std::string line; out.size() < most && std::getline(in, line);) {
    if (line.size() >= 81) out.push_back(line.substr(0, 81));
  }
  return out;
}

std::unique_ptr<Programm> Fresh() {
  auto p = std::make_unique<Programm>();
  p->Application.OnMessage = [](const std::string&) {};
  return p;
}

void Put(Programm& p, const std::string& puzzle) {
  for (int i = 0; i < 81; ++i) {
    const char z = puzzle[static_cast<std::size_t>(i)];
    p.Form1.setzeZelle(i % 9, i / 9, z >= '1' && z <= '9' ? std::string(1, z) : std::string());
  }
}

// A board where the logic is stuck: the first puzzle of top95 after its logic passes.
std::unique_ptr<Programm> StuckBoard() {
  auto p = Fresh();
  Put(*p, Puzzles("top95.txt", 1).at(0));
  p->Form1.scannen();
  while (p->Form1.Durchgang() == kf::Durchgangsergebnis::gesetzt) {
  }
  return p;
}

void BM_LogicPass_Empty(benchmark::State& state) {
  auto p = Fresh();
  p->Form1.scannen();
  for (auto _ : state) benchmark::DoNotOptimize(p->Form1.Durchgang());
}
BENCHMARK(BM_LogicPass_Empty);

void BM_LogicPass_Stuck(benchmark::State& state) {
  auto p = StuckBoard();
  for (auto _ : state) benchmark::DoNotOptimize(p->Form1.Durchgang());
}
BENCHMARK(BM_LogicPass_Stuck);

// The same pass on the same board, by the plain reference engine of the tests: it reads
// and compares the cell texts afresh for every rule.
void BM_LogicPass_Stuck_Reference(benchmark::State& state) {
  auto p = StuckBoard();
  kf::referenz::Brettkopie brett(p->Form1);
  kf::referenz::Referenz ref(brett);
  ref.uebernehmen(p->Form1);
  for (auto _ : state) benchmark::DoNotOptimize(ref.Durchgang());
}
BENCHMARK(BM_LogicPass_Stuck_Reference);

void BM_CandidateScan(benchmark::State& state) {
  auto p = StuckBoard();
  for (auto _ : state) p->Form1.scannen();
}
BENCHMARK(BM_CandidateScan);

void BM_RandomStep(benchmark::State& state) {
  auto p = StuckBoard();
  p->Form1.speichern();
  for (auto _ : state) {
    p->Form1.Kandidatenzahl = 1;
    benchmark::DoNotOptimize(p->Form1.Zufallszahl_setzen());
    state.PauseTiming();
    p->Form1.laden();
    p->Form1.scannen();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RandomStep);

// The whole "extrem schnell" solve of every puzzle in a set, each from a fresh start.
void SolveSet(benchmark::State& state, const std::string& file, std::size_t most) {
  const auto puzzles = Puzzles(file, most);
  for (auto _ : state) {
    for (const auto& puzzle : puzzles) {
      auto p = Fresh();
      Put(*p, puzzle);
      p->Form1.CheckBox2.SetChecked(true);
      p->Form1.Button1.Click();
      if (p->Form1.gefuellteZellen() != 81) state.SkipWithError("not solved");
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}
BENCHMARK_CAPTURE(SolveSet, top95, std::string("top95.txt"), 95)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveSet, hardest, std::string("hardest.txt"), 11)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveSet, sudoku17_first1000, std::string("sudoku17.txt"), 1000)
    ->Unit(benchmark::kMillisecond);

// The same loop on the reference engine's steps: fresh state per puzzle, scan, one solve
// run with "extrem schnell".
void SolveSetReference(benchmark::State& state, const std::string& file, std::size_t most) {
  const auto puzzles = Puzzles(file, most);
  for (auto _ : state) {
    for (const auto& puzzle : puzzles) {
      kf::referenz::Brettkopie brett;
      for (int i = 0; i < 81; ++i) {
        const char z = puzzle[static_cast<std::size_t>(i)];
        brett.setzeZelle(i % 9, i / 9, z >= '1' && z <= '9' ? std::string(1, z) : std::string());
      }
      kf::referenz::Referenz ref(brett);
      ref.extrem_schnell = true;
      ref.scannen();
      ref.Berechnung();
      if (ref.Meldungen.size() != 1) state.SkipWithError("not solved");
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}
BENCHMARK_CAPTURE(SolveSetReference, top95, std::string("top95.txt"), 95)
    ->Unit(benchmark::kMillisecond);

// 100 new puzzles in a row at the default settings, the timer's ticks delivered directly.
void BM_NewPuzzles100(benchmark::State& state) {
  std::int64_t ticks = 0;
  for (auto _ : state) {
    auto p = Fresh();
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
BENCHMARK(BM_NewPuzzles100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

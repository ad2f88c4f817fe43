// Speed of the board logic beside the engine: counting the solutions of published puzzle
// sets (to compare with the "extrem schnell" solves of the same sets in engine_bench.cpp),
// and making puzzles with exactly one solution.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Sammlungen.h"
#include "analyse/EindeutigesSudoku.h"
#include "analyse/Loesungszaehler.h"
#include "hilfen/Fensterhilfen.h"

namespace {

using kf::Ziffernbrett;

// The puzzles of a published set, read through the tests' helper.
// Counts the solutions of every puzzle of a set; each must have exactly one.
void zaehleLoesungenDerSammlung(benchmark::State& state, const std::string& datei,
                                std::size_t hoechstens) {
  const auto sammlung = kf::messung::leseBretter(datei, hoechstens);
  for (auto _ : state) {
    for (const auto& brett : sammlung) {
      const auto ergebnis = kf::Loesungszaehler::zaehleLoesungen(brett);
      if (ergebnis.zahl != kf::Loesungszaehler::Loesungszahl::GenauEine) {
        state.SkipWithError("not exactly one solution");
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sammlung.size()));
}
BENCHMARK_CAPTURE(zaehleLoesungenDerSammlung, schwerste95, std::string("diabolical_top95.txt"), 95)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(zaehleLoesungenDerSammlung, sudoku17_first1000, std::string("sudoku17.txt"), 1000)
    ->Unit(benchmark::kMillisecond);

// 100 puzzles in a row from a fresh generator; time_per_puzzle is the average.
void erzeugeEindeutigeSudokus(benchmark::State& state) {
  const auto felder = static_cast<int>(state.range(0));
  constexpr int anzahl = 100;
  for (auto _ : state) {
    kf::EindeutigesSudoku erzeuger;
    for (int i = 0; i < anzahl; ++i) benchmark::DoNotOptimize(erzeuger.erzeuge(felder));
  }
  state.counters["time_per_puzzle"] =
      benchmark::Counter(static_cast<double>(state.iterations() * anzahl),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(state.iterations() * anzahl);
}
BENCHMARK(erzeugeEindeutigeSudokus)->Arg(17)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

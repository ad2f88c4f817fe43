// Speed of the board logic beside the engine: counting the solutions of published puzzle
// sets (to compare with the "extrem schnell" solves of the same sets in engine_bench.cpp),
// and making puzzles with exactly one solution.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "analyse/EindeutigesSudoku.h"
#include "analyse/Loesungszaehler.h"
#include "analyse/Zwischenablagetext.h"
#include "hilfen/Fensterhilfen.h"

namespace {

using kf::Ziffernbrett;

// The puzzles of a published set, read through the tests' helper.
std::vector<Ziffernbrett> leseSammlung(const std::string& datei, std::size_t hoechstens) {
  std::vector<Ziffernbrett> sammlung;
  for (const auto& zeile : kf::test::liesPuzzles(datei, hoechstens)) {
    sammlung.push_back(kf::Zwischenablagetext::lese(zeile).brett);
  }
  if (sammlung.empty()) throw std::runtime_error("missing puzzle set " + datei);
  return sammlung;
}

// Counts the solutions of every puzzle of a set; each must have exactly one.
void zaehleLoesungenDerSammlung(benchmark::State& state, const std::string& datei,
                                std::size_t hoechstens) {
  const auto sammlung = leseSammlung(datei, hoechstens);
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

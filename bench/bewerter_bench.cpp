// Speed of the rater: published sets rated whole (beside their "extrem schnell" solves in
// engine_bench.cpp, in the same run), and "eindeutiges Sudoku" at each level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Sammlungen.h"
#include "analyse/Bewerter.h"
#include "analyse/EindeutigesSudoku.h"
#include "analyse/Stufensudoku.h"
#include "hilfen/Fensterhilfen.h"

namespace {

using kf::Ziffernbrett;

// The whole path of every puzzle of a set.
void bewerteSammlung(benchmark::State& state, const std::string& datei, std::size_t hoechstens) {
  const auto bretter = kf::messung::leseBretter(datei, hoechstens);
  for (auto _ : state) {
    for (const auto& brett : bretter) benchmark::DoNotOptimize(kf::Bewerter::bewerte(brett));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bretter.size()));
}
BENCHMARK_CAPTURE(bewerteSammlung, schwerste95, std::string("diabolical_top95.txt"), 95)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bewerteSammlung, sudoku17_first1000, std::string("sudoku17.txt"), 1000)
    ->Unit(benchmark::kMillisecond);

// 100 puzzles of one level with "Felder" 17 from a fresh generator, each timed on its
// own: the mean and the 95th percentile per puzzle, in milliseconds.
void erzeugeStufensudokus(benchmark::State& state) {
  const auto stufe = static_cast<kf::Stufe>(state.range(0));
  constexpr int anzahl = 100;
  std::vector<double> zeiten;
  for (auto _ : state) {
    kf::EindeutigesSudoku erzeuger;
    for (int i = 0; i < anzahl; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const auto raetsel = kf::Stufensudoku::erzeuge(erzeuger, 17, stufe);
      const auto ende = std::chrono::steady_clock::now();
      if (!raetsel) state.SkipWithError("no puzzle of that level within the bound");
      zeiten.push_back(std::chrono::duration<double, std::milli>(ende - start).count());
    }
  }
  std::sort(zeiten.begin(), zeiten.end());
  double summe = 0;
  for (const double z : zeiten) summe += z;
  state.counters["mean_ms"] = summe / static_cast<double>(zeiten.size());
  state.counters["p95_ms"] = zeiten[zeiten.size() * 95 / 100];
  state.SetLabel(std::string(kf::benenneStufe(stufe)));
}
BENCHMARK(erzeugeStufensudokus)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

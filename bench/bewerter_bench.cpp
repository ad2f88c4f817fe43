// Speed of the rater: published sets rated (beside their "extrem schnell" solves in
// engine_bench.cpp, in the same run), the path and the hint on the hardest set, and
// "eindeutiges Sudoku" at each level.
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

// "Schwierigkeit bestimmen" on every puzzle of a set: the level alone, the path through
// the techniques of teuflisch.
void bewerteSammlung(benchmark::State& state, const std::string& datei, std::size_t hoechstens) {
  const auto bretter = kf::messung::leseBretter(datei, hoechstens);
  for (auto _ : state) {
    for (const auto& brett : bretter) benchmark::DoNotOptimize(kf::Bewerter::bewerteStufe(brett));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bretter.size()));
}
BENCHMARK_CAPTURE(bewerteSammlung, schwerste95, std::string("diabolical_top95.txt"), 95)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bewerteSammlung, sudoku17_first1000, std::string("sudoku17.txt"), 1000)
    ->Unit(benchmark::kMillisecond);

// "Lösungsweg zeigen" and "Tipp" on every puzzle of a set, each puzzle timed on its own: the
// whole path, contradictions included, and the path up to its first digit; the mean and
// the slowest per puzzle, in milliseconds.
void bewerteWegUndTipp(benchmark::State& state, const std::string& datei, std::size_t hoechstens) {
  const auto bretter = kf::messung::leseBretter(datei, hoechstens);
  std::vector<double> wege;
  std::vector<double> tipps;
  auto miss = [](auto&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  for (auto _ : state) {
    for (const auto& brett : bretter) {
      wege.push_back(miss([&] { benchmark::DoNotOptimize(kf::Bewerter::bewerte(brett)); }));
      tipps.push_back(
          miss([&] { benchmark::DoNotOptimize(kf::Bewerter::bewerteBisZurErstenZiffer(brett)); }));
    }
  }
  auto mittel = [](const std::vector<double>& v) {
    double summe = 0;
    for (const double z : v) summe += z;
    return summe / static_cast<double>(v.size());
  };
  state.counters["weg_mean_ms"] = mittel(wege);
  state.counters["weg_max_ms"] = *std::max_element(wege.begin(), wege.end());
  state.counters["tipp_mean_ms"] = mittel(tipps);
  state.counters["tipp_max_ms"] = *std::max_element(tipps.begin(), tipps.end());
}
BENCHMARK_CAPTURE(bewerteWegUndTipp, schwerste95, std::string("diabolical_top95.txt"), 95)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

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
  state.counters["max_ms"] = zeiten.back();
  state.SetLabel(std::string(kf::benenneStufe(stufe)));
}
BENCHMARK(erzeugeStufensudokus)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

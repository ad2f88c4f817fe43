// Keeping a game: what writing the automatic save costs for a game with 1,000 undo steps
// (its text alone, and the whole save: text, temporary file, flush to the disk, rename),
// and reading it back at start. The save folder is KNOBELFIX_BENCH_ORDNER when set, else
// a fresh folder under the system's temporary folder; a flush costs what that folder's
// disk asks.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"
#include "spielstand/Autosicherung.h"
#include "spielstand/Spieldatei.h"
#include "texte/Dateitexte.h"
#include "ui/Brettbefehle.h"
#include "ui/Programm.h"

namespace {

namespace fs = std::filesystem;

// A held puzzle with 1,000 steps: digits and notes typed, and typed over, in its empty
// cells.
std::unique_ptr<kf::Programm> spieleTausendSchritte() {
  auto p = std::make_unique<kf::Programm>();
  p->Application.OnMessage = [](const std::string&) {};
  kf::TForm1& f = p->Form1;
  kf::test::eintippen(f, kf::test::top95Erstes);
  f.brettmenue.Click(f.punkt(kf::Brettbefehl::Festhalten));
  const std::size_t vorher = f.sitzung().liesVerlauf().zaehleSchritte();
  for (int k = 0; f.sitzung().liesVerlauf().zaehleSchritte() < vorher + 1000; ++k) {
    const int zelle = (k * 7) % 81;
    const int c = zelle % 9;
    const int r = zelle / 9;
    if (f.istFesteZiffer(c, r)) continue;
    if (k % 5 == 0) f.brettmenue.Click(f.punkt(kf::Brettbefehl::Notizen));
    f.StringGrid1.SelectCell(c, r);
    f.StringGrid1.KeyPress(static_cast<char>('1' + (k + k / 81) % 9));
    if (k % 5 == 0) f.brettmenue.Click(f.punkt(kf::Brettbefehl::Notizen));
  }
  // The history holds the typed puzzle too; the game's own steps are the 1,000.
  return p;
}

kf::Brettstand liesBrettstand(const kf::TForm1& f) {
  kf::Brettstand stand;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      stand[kf::berechneZellindex(c, r)] = {f.liesZelle(c, r), f.rechenwerk().liesHerkunft(c, r),
                                            f.liesNotizen(c, r)};
    }
  }
  stand.festgehalten = f.punkt(kf::Brettbefehl::Festhalten).Checked;
  return stand;
}

fs::path bildeOrdner() {
  if (const char* ordner = std::getenv("KNOBELFIX_BENCH_ORDNER")) return ordner;
  std::string vorlage = (fs::temp_directory_path() / "knobelfix-bench-XXXXXX").string();
  if (::mkdtemp(vorlage.data()) == nullptr) throw std::runtime_error("no folder");
  return vorlage;
}

void messeText(benchmark::State& state) {
  const auto p = spieleTausendSchritte();
  const kf::TForm1& f = p->Form1;
  const kf::Brettstand brett = liesBrettstand(f);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = kf::Spieldatei::schreibe(brett, f.sitzung().liesVerlauf(), {});
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["schritte"] = static_cast<double>(f.sitzung().liesVerlauf().zaehleSchritte());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(messeText)->Unit(benchmark::kMicrosecond);

// The save as the window's timer does it: the board and history read, the text written to
// a temporary file, flushed, renamed.
void messeAutomatischeSicherung(benchmark::State& state) {
  const auto p = spieleTausendSchritte();
  kf::TForm1& f = p->Form1;
  const fs::path ordner = bildeOrdner();
  f.richteAutosicherungEin(ordner);
  for (auto _ : state) {
    f.setzeGespielteSekunden(f.gespielteSekunden() + 1);  // a change to write
    f.brettmenue.Click(f.punkt(kf::Brettbefehl::Festhalten));
    f.brettmenue.Click(f.punkt(kf::Brettbefehl::Festhalten));
    f.sicherungstakt.Tick();
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(ordner / "spielstand.knobelfix"));
  if (std::getenv("KNOBELFIX_BENCH_ORDNER") == nullptr) fs::remove_all(ordner);
}
BENCHMARK(messeAutomatischeSicherung)->Unit(benchmark::kMillisecond)->Iterations(200);

void messeLesen(benchmark::State& state) {
  const auto p = spieleTausendSchritte();
  const std::string text =
      kf::Spieldatei::schreibe(liesBrettstand(p->Form1), p->Form1.sitzung().liesVerlauf(), {});
  for (auto _ : state) {
    auto gelesen = kf::Spieldatei::lese(text);
    if (!gelesen.spiel) throw std::runtime_error(beschreibe(gelesen.fehler));
    benchmark::DoNotOptimize(gelesen.spiel);
  }
}
BENCHMARK(messeLesen)->Unit(benchmark::kMicrosecond);

}  // namespace

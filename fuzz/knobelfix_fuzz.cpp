// The fuzzer (libFuzzer). An input whose first byte is below 0x80 is a script as it stands,
// fed to the scenario runner byte for byte: the runner must answer with its output or a
// single "error: line N: ..." and never fail otherwise. Any other input is turned into a
// script of valid commands (Befehlsfolge.h). Either way every command is followed by the
// checks of Invarianten.h (the game saved and read back among them), every message box by
// its own check, and the script is run
// twice: both runs must print the same. A broken rule aborts with its description.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "Befehlsfolge.h"
#include "Szenario.h"
#include "hilfen/Invarianten.h"

namespace {

[[noreturn]] void meldeVerletzung(const std::string& was) {
  std::fprintf(stderr, "knobelfix-fuzz: %s\n", was.c_str());
  std::abort();
}

struct Lauf {
  int status = 0;
  std::string aus;
  std::string fehler;
};

// The layout at the last size checked, so that a script that does not resize costs no
// second program per command.
struct Anordnungspruefung {
  int breite = -1;
  int hoehe = -1;
  std::string erwartet;

  void pruefen(const kf::TForm1& f) {
    if (f.Width() != breite || f.Height() != hoehe) {
      breite = f.Width();
      hoehe = f.Height();
      erwartet = kf::pruefung::beschreibeFrischeAnordnung(breite, hoehe);
    }
    if (kf::pruefung::beschreibeAnordnung(f) != erwartet) {
      meldeVerletzung("the layout at " + std::to_string(breite) + "x" + std::to_string(hoehe) +
                      " depends on earlier sizes: " + kf::pruefung::beschreibeAnordnung(f) +
                      " instead of " + erwartet);
    }
  }
};

// The files a script saves and opens stay in a fresh folder of the run's own, the working
// folder while it runs: "datei PATH" keeps the last part of PATH alone, so that no script
// reaches any other file, and both runs of a script start from the same empty folder.
class Dateiordner {
 public:
  Dateiordner() : vorher_(std::filesystem::current_path()) {
    std::string vorlage =
        (std::filesystem::temp_directory_path() / "knobelfix-fuzz-XXXXXX").string();
    if (::mkdtemp(vorlage.data()) == nullptr) meldeVerletzung("no folder for the files of a run");
    ordner_ = vorlage;
    std::filesystem::current_path(ordner_);
  }
  ~Dateiordner() {
    std::error_code fehler;
    std::filesystem::current_path(vorher_, fehler);
    std::filesystem::remove_all(ordner_, fehler);
  }
  Dateiordner(const Dateiordner&) = delete;
  Dateiordner& operator=(const Dateiordner&) = delete;

  static std::string bildePfad(const std::string& pfad) {
    std::string name = std::filesystem::path(pfad).filename().string();
    if (name.empty() || name == "." || name == "..") name = "datei";
    return name;
  }

 private:
  std::filesystem::path vorher_;
  std::filesystem::path ordner_;
};

Lauf fuehreAus(const std::string& skript) {
  const Dateiordner dateien;
  Anordnungspruefung anordnung;
  kf::Szenariooptionen o;
  o.neustartgrenze = kf::fuzz::neustartgrenze;
  o.tickgrenze = kf::fuzz::tickgrenze;
  o.stufenversuchsgrenze = kf::fuzz::stufenversuchsgrenze;
  o.bildeDateipfad = &Dateiordner::bildePfad;
  o.nachBefehl = [&anordnung](const kf::Programm& p) {
    const std::string v = kf::pruefung::findeVerletzung(p);
    if (!v.empty()) meldeVerletzung(v);
    const std::string gespeichert = kf::pruefung::findeSpeicherverletzung(p);
    if (!gespeichert.empty()) meldeVerletzung(gespeichert);
    anordnung.pruefen(p.Form1);
  };
  o.beiMeldung = [](const kf::Programm& p, const std::string& text) {
    const std::string v = kf::pruefung::findeMeldungsverletzung(p, text);
    if (!v.empty()) meldeVerletzung(v);
  };
  std::istringstream in(skript);
  std::ostringstream aus;
  std::ostringstream fehler;
  Lauf lauf;
  lauf.status = kf::fuehreSzenarioAus(in, aus, fehler, o);
  lauf.aus = aus.str();
  lauf.fehler = fehler.str();
  return lauf;
}

// Standard error holds nothing after a script that ran to its end, else exactly one line
// "error: line N: WHY" with N no larger than the number of lines read.
void pruefeFehlerausgabe(const Lauf& lauf, const std::string& skript) {
  if (lauf.status == kf::szenarioOk) {
    if (!lauf.fehler.empty()) meldeVerletzung("a script that ended well printed to standard error");
    return;
  }
  if (lauf.status != kf::szenarioFehler && lauf.status != kf::szenarioTickgrenze) {
    meldeVerletzung("exit status " + std::to_string(lauf.status));
  }
  const std::string& f = lauf.fehler;
  constexpr std::string_view kopf = "error: line ";
  if (f.rfind(kopf, 0) != 0 || f.back() != '\n' || f.find('\n') != f.size() - 1) {
    meldeVerletzung("standard error is not one line \"error: line N: ...\": " + f);
  }
  std::size_t i = kopf.size();
  std::uint64_t nummer = 0;
  while (i < f.size() && f[i] >= '0' && f[i] <= '9')
    nummer = nummer * 10 + static_cast<std::uint64_t>(f[i++] - '0');
  std::uint64_t zeilen = 1;
  for (const char z : skript) zeilen += z == '\n';
  if (i == kopf.size() || f.compare(i, 2, ": ") != 0 || nummer == 0 || nummer > zeilen) {
    meldeVerletzung("bad line number in: " + f);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const bool roh = groesse == 0 || daten[0] < 0x80;
  std::string skript;
  if (roh) {
    skript.assign(reinterpret_cast<const char*>(daten), groesse);
    // A script of the fuzzer's own making may set Edit1 to anything that passes, and may be
    // long; one beyond the bounds could run for hours and is not run.
    if (!kf::fuzz::istBeschraenkt(skript)) return -1;
  } else {
    skript = kf::fuzz::bildeSkript(daten + 1, groesse - 1);
  }

  const Lauf erster = fuehreAus(skript);
  pruefeFehlerausgabe(erster, skript);
  if (!roh && erster.status == kf::szenarioFehler) {
    meldeVerletzung("a generated script was refused: " + erster.fehler);
  }
  if (groesse == 0 && (erster.status != kf::szenarioOk || !erster.aus.empty())) {
    meldeVerletzung("the empty script printed something");
  }
  const Lauf zweiter = fuehreAus(skript);
  if (zweiter.status != erster.status || zweiter.aus != erster.aus ||
      zweiter.fehler != erster.fehler) {
    meldeVerletzung("the same script gave different results in two runs");
  }
  return 0;
}

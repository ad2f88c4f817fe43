// The fuzzer (libFuzzer). An input whose first byte is below 0x80 is a script as it stands,
// fed to the scenario runner byte for byte: the runner must answer with its output or a
// single "error: line N: ..." and never fail otherwise. Any other input is turned into a
// script of valid commands (Befehlsfolge.h). Either way every command is followed by the
// checks of Invarianten.h, every message box by its own check, and the script is run
// twice: both runs must print the same. A broken rule aborts with its description.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "Befehlsfolge.h"
#include "Invarianten.h"
#include "Szenario.h"

namespace {

[[noreturn]] void verletzt(const std::string& was) {
  std::fprintf(stderr, "knobelfix-fuzz: %s\n", was.c_str());
  std::abort();
}

struct Lauf {
  int Status = 0;
  std::string Aus;
  std::string Fehler;
};

// The layout at the last size checked, so that a script that does not resize costs no
// second program per command.
struct Anordnungspruefung {
  int Breite = -1;
  int Hoehe = -1;
  std::string Erwartet;

  void pruefen(const kf::TForm1& f) {
    if (f.Width() != Breite || f.Height() != Hoehe) {
      Breite = f.Width();
      Hoehe = f.Height();
      Erwartet = kf::pruefung::frischeAnordnung(Breite, Hoehe);
    }
    if (kf::pruefung::Anordnung(f) != Erwartet) {
      verletzt("the layout at " + std::to_string(Breite) + "x" + std::to_string(Hoehe) +
               " depends on earlier sizes: " + kf::pruefung::Anordnung(f) + " instead of " +
               Erwartet);
    }
  }
};

Lauf ausfuehren(const std::string& skript) {
  Anordnungspruefung anordnung;
  kf::Szenariooptionen o;
  o.Neustartgrenze = kf::fuzz::Neustartgrenze;
  o.Tickgrenze = kf::fuzz::Tickgrenze;
  o.NachBefehl = [&anordnung](const kf::Programm& p) {
    const std::string v = kf::pruefung::Verletzung(p);
    if (!v.empty()) verletzt(v);
    anordnung.pruefen(p.Form1);
  };
  o.BeiMeldung = [](const kf::Programm& p, const std::string& text) {
    const std::string v = kf::pruefung::Meldungsverletzung(p, text);
    if (!v.empty()) verletzt(v);
  };
  std::istringstream in(skript);
  std::ostringstream aus;
  std::ostringstream fehler;
  Lauf lauf;
  lauf.Status = kf::Szenario_ausfuehren(in, aus, fehler, o);
  lauf.Aus = aus.str();
  lauf.Fehler = fehler.str();
  return lauf;
}

// Standard error holds nothing after a script that ran to its end, else exactly one line
// "error: line N: WHY" with N no larger than the number of lines read.
void Fehlerausgabe_pruefen(const Lauf& lauf, const std::string& skript) {
  if (lauf.Status == kf::SzenarioOk) {
    if (!lauf.Fehler.empty()) verletzt("a script that ended well printed to standard error");
    return;
  }
  if (lauf.Status != kf::SzenarioFehler && lauf.Status != kf::SzenarioTickgrenze) {
    verletzt("exit status " + std::to_string(lauf.Status));
  }
  const std::string& f = lauf.Fehler;
  constexpr std::string_view kopf = "error: line ";
  if (f.rfind(kopf, 0) != 0 || f.back() != '\n' || f.find('\n') != f.size() - 1) {
    verletzt("standard error is not one line \"error: line N: ...\": " + f);
  }
  std::size_t i = kopf.size();
  std::uint64_t nummer = 0;
  while (i < f.size() && f[i] >= '0' && f[i] <= '9')
    nummer = nummer * 10 + static_cast<std::uint64_t>(f[i++] - '0');
  std::uint64_t zeilen = 1;
  for (const char z : skript) zeilen += z == '\n';
  if (i == kopf.size() || f.compare(i, 2, ": ") != 0 || nummer == 0 || nummer > zeilen) {
    verletzt("bad line number in: " + f);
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
    if (!kf::fuzz::beschraenkt(skript)) return -1;
  } else {
    skript = kf::fuzz::Skript_aus_Bytes(daten + 1, groesse - 1);
  }

  const Lauf erster = ausfuehren(skript);
  Fehlerausgabe_pruefen(erster, skript);
  if (!roh && erster.Status == kf::SzenarioFehler) {
    verletzt("a generated script was refused: " + erster.Fehler);
  }
  if (groesse == 0 && (erster.Status != kf::SzenarioOk || !erster.Aus.empty())) {
    verletzt("the empty script printed something");
  }
  const Lauf zweiter = ausfuehren(skript);
  if (zweiter.Status != erster.Status || zweiter.Aus != erster.Aus ||
      zweiter.Fehler != erster.Fehler) {
    verletzt("the same script gave different results in two runs");
  }
  return 0;
}

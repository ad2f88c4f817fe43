// The program's windows as the bridge shows them.
#include "qt/Programmfenster.h"

#include <chrono>
#include <cstdint>
#include <random>

#include "spielstand/Datenordner.h"
#include "spielstand/Dateiablage.h"

namespace kf {

void verbindeProgramm(QtBruecke& bruecke, Programm& programm) {
  bruecke.fuegeFormularHinzu(programm.Form2);
  bruecke.fuegeFormularHinzu(programm.Form1.wegfenster);
  bruecke.fuegeTaktgeberHinzu(programm.Form1.Timer1);
  bruecke.fuegeTaktgeberHinzu(programm.Form1.sicherungstakt);
  bruecke.fuegeTaktgeberHinzu(programm.Form1.Uhrtakt);
  bruecke.fuegeMenueHinzu(programm.Form1.brettmenue, programm.Form1.StringGrid1, menueknopfRahmen);
}

void richteSpielEin(Programm& programm, const char* xdgDataHome, const char* home) {
  TForm1& form = programm.Form1;
  form.schalteSpieluhrEin([] {
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
  });
  const std::filesystem::path ordner = bestimmeDatenordner(xdgDataHome, home);
  if (!ordner.empty())
    form.nutzeBestzeiten(
        Bestzeitenablage(ordner, [](const std::filesystem::path& datei, const std::string& inhalt) {
          return Dateiablage::schreibe(datei, inhalt, true).empty();
        }));
  std::random_device zufall;
  form.beginneZufaelligeRaetsel((static_cast<std::uint64_t>(zufall()) << 32U) ^ zufall());
}

}  // namespace kf

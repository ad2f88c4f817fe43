// The program's start beyond its windows.
#include "ui/Programmstart.h"

#include <chrono>
#include <cstdint>
#include <random>

#include "spielstand/Dateiablage.h"
#include "spielstand/Datenordner.h"

namespace kf {

void richteSpielEin(Programm& programm, const char* xdgDataHome, const char* home) {
  TForm1& form = programm.Form1;
  form.schalteSpieluhrEin([] {
    // The steady clock counts from an arbitrary start, so only differences between two readings
    // mean anything; changing the system time does not disturb them.
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
  });
  const std::filesystem::path ordner = bestimmeDatenordner(xdgDataHome, home);
  if (!ordner.empty()) {
    form.nutzeBestzeiten(
        Bestzeitenablage(ordner, [](const std::filesystem::path& datei, const std::string& inhalt) {
          // The callback reports success, hence the negated error.
          return !Dateiablage::schreibe(datei, inhalt, true).istFehler();
        }));
    form.richteAutosicherungEin(ordner);
  }
  std::random_device zufall;
  // Two draws of 32 bits form one 64-bit seed; the cast must precede the shift, as shifting a
  // 32-bit value by 32 is undefined.
  form.beginneZufaelligeRaetsel((static_cast<std::uint64_t>(zufall()) << 32U) ^ zufall());
}

}  // namespace kf

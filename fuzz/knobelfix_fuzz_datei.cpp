// The fuzzer of the file reader (libFuzzer): any bytes as the content of a file that
// "Spiel öffnen…" opens, or as the automatic save read at start. The reader must answer
// with a game, with puzzles, or with a reason and a line within the file, and never fail
// otherwise. A game it accepts is written again, and that text read again gives the same
// game and the same text; every puzzle it returns is a line of 81 digits and dots.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "spielstand/Raetseldatei.h"
#include "spielstand/Spieldatei.h"
#include "texte/Dateitexte.h"

namespace {

[[noreturn]] void meldeVerletzung(const std::string& was) {
  std::fprintf(stderr, "knobelfix-fuzz-datei: %s\n", was.c_str());
  std::abort();
}

std::string schreibe(const kf::Spielstand& s) {
  return kf::Spieldatei::schreibe(s.brett, s.verlauf, s.angaben);
}

void pruefeSpiel(const kf::Spielstand& spiel) {
  const std::string text = schreibe(spiel);
  const auto wieder = kf::Spieldatei::lese(text);
  if (!wieder.spiel) {
    meldeVerletzung("a game read and written again is refused: line " +
                    std::to_string(wieder.fehler.zeile) + ": " + beschreibe(wieder.fehler));
  }
  if (wieder.spiel->brett != spiel.brett || wieder.spiel->angaben != spiel.angaben ||
      wieder.spiel->verlauf.zaehleSchritte() != spiel.verlauf.zaehleSchritte() ||
      wieder.spiel->verlauf.zaehleZurueck() != spiel.verlauf.zaehleZurueck()) {
    meldeVerletzung("a game read, written and read again differs");
  }
  if (schreibe(*wieder.spiel) != text) meldeVerletzung("a game written twice gives two texts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const std::size_t zeilen =
      static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;

  const auto gelesen = kf::Raetseldatei::lese(text);
  if (gelesen.spiel) {
    pruefeSpiel(*gelesen.spiel);
  } else if (!gelesen.raetsel.empty()) {
    for (const std::string& r : gelesen.raetsel) {
      if (r.size() != 81 || r.find_first_not_of(".123456789") != std::string::npos) {
        meldeVerletzung("a puzzle that is no line of 81 digits and dots: " + r);
      }
    }
  } else if (beschreibe(gelesen.fehler).empty() || gelesen.fehler.zeile == 0 ||
             gelesen.fehler.zeile > zeilen + 1) {
    meldeVerletzung("a refusal without a reason or with line " +
                    std::to_string(gelesen.fehler.zeile) + " of " + std::to_string(zeilen));
  }

  // The automatic save reads its file as a saved game alone.
  const auto spiel = kf::Spieldatei::lese(text);
  if (spiel.spiel) {
    pruefeSpiel(*spiel.spiel);
  } else if (beschreibe(spiel.fehler).empty() || spiel.fehler.zeile == 0 ||
             spiel.fehler.zeile > zeilen + 1) {
    meldeVerletzung("a saved game refused without a reason or with line " +
                    std::to_string(spiel.fehler.zeile));
  }
  return 0;
}

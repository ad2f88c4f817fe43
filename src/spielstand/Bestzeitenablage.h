// The file of the best times in the user's data folder. Every solve reads the file afresh
// (another window of the program may have written it meanwhile), enters its time and has
// the file written anew when the time is a best time. A damaged file is put aside under a
// name of its own and never overwritten; a file that cannot be read stays as it is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "spielstand/Bestzeiten.h"

namespace kf {

class Bestzeitenablage {
 public:
  // Writes a file whole or not at all: to a temporary name beside it, flushed to the disk,
  // then renamed over it. False when that failed; the file is then as it was.
  using Schreiber =
      std::function<bool(const std::filesystem::path& datei, const std::string& inhalt)>;
  static constexpr std::string_view dateiname = "bestzeiten.txt";

  Bestzeitenablage(std::filesystem::path ordner, Schreiber schreiber)
      : ordner_(std::move(ordner)), schreiber_(std::move(schreiber)) {}

  [[nodiscard]] std::filesystem::path liesDatei() const { return ordner_ / dateiname; }

  struct Ergebnis {
    Bestzeiten::Eintrag eintrag;
    // Where the damaged file found in its place now is.
    std::optional<std::filesystem::path> beiseitegelegt;
    // The file could not be read (no rights, a folder in its place) or a damaged file
    // could not be put aside: it stays as it is, and nothing is written.
    bool unlesbar = false;
    // A new best time that could not be written.
    bool nichtGeschrieben = false;
  };
  Ergebnis trageEin(Stufe stufe, std::int64_t sekunden);

 private:
  enum class Lesezustand { Gelesen, Beschaedigt, Unlesbar };
  Lesezustand lese(Bestzeiten& zeiten) const;
  // Gives the damaged file a name of its own beside it that no file has yet.
  [[nodiscard]] std::optional<std::filesystem::path> legeBeiseite() const;

  std::filesystem::path ordner_;
  Schreiber schreiber_;
};

}  // namespace kf

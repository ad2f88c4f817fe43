// Why a file could not be read, written or removed, as a value: the system's error number,
// or what stands at the name instead of a plain file. The text layer (texte/Dateitexte.h)
// says it in words.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kf {

struct Dateifehler {
  enum class Art : std::uint8_t {
    Keiner,                   // it worked
    System,                   // `nummer`, an errno value
    IstOrdner,                // a folder stands at the name
    SymbolischeVerknuepfung,  // a link stands at the name
    KeineGewoehnlicheDatei,   // a pipe, a device, …
    ZuGross,                  // larger than `grenze` bytes
    KeinDateiname,            // the name ends in a folder
  };
  Art art = Art::Keiner;
  int nummer = 0;
  std::size_t grenze = 0;

  static Dateifehler system(int nummer) { return {Art::System, nummer, 0}; }
  [[nodiscard]] bool istFehler() const { return art != Art::Keiner; }
  bool operator==(const Dateifehler&) const = default;
};

}  // namespace kf

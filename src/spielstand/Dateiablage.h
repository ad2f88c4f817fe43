// Files on disk, kept safe: a file is read only up to a bound and only when it is a plain
// file; a file is written to a temporary name in its own folder, flushed to the disk and
// then renamed over the old one, so that a crash or a full disk leaves either the old file
// or the new one whole, never a part; a damaged file is moved aside, never overwritten.
// POSIX calls beside the standard library: the program runs on Linux.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "spielstand/Dateifehler.h"

namespace kf {

class Dateiablage {
 public:
  struct Gelesen {
    std::string inhalt;
    // Why the file could not be read; Art::Keiner when it was.
    Dateifehler fehler;
    // The file does not exist (fehler then says so too).
    bool fehlt = false;
  };
  // Reads a plain file of at most `hoechstens` bytes.
  static Gelesen lies(const std::filesystem::path& datei, std::size_t hoechstens);

  // Writes `inhalt` as the file `datei`: whole, or not at all. With `ordnerAnlegen` a
  // missing folder is made first. Returns why it failed; Art::Keiner on success.
  static Dateifehler schreibe(const std::filesystem::path& datei, std::string_view inhalt,
                              bool ordnerAnlegen = false);

  // Renames `datei` to a free name beside it ("NAME.beschaedigt", "NAME.beschaedigt-2",
  // ...). The new name, or none when it could not be renamed.
  static std::optional<std::filesystem::path> legeBeiseite(const std::filesystem::path& datei);

  // Removes `datei` where it exists. Returns why it failed; Art::Keiner on success.
  static Dateifehler entferne(const std::filesystem::path& datei);
};

}  // namespace kf

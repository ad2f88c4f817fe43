// What the command line asks of the program: its help, its version, or its window with
// a file to open (as "Spiel öffnen…" opens one). A file manager's "open with" names the
// file this way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kf {

struct Aufruf {
  enum class Antwort : std::uint8_t { Fenster, Hilfe, Version };
  Antwort antwort = Antwort::Fenster;
  // The file the window opens once it shows; empty: none.
  std::string datei;
};

// Reads the arguments that follow the program's name. The first of --help and --version
// answers, wherever it stands. The first other argument that does not begin with '-' is
// the file; after "--" every argument is a file's name, one beginning with '-' too. Other
// arguments beginning with '-' and further files are ignored.
[[nodiscard]] Aufruf leseAufruf(const std::vector<std::string_view>& argumente);

}  // namespace kf

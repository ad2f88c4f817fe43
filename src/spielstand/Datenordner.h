// The user's data folder of the program: where the automatic save and the best times live.
#pragma once

#include <filesystem>
#include <string>

namespace kf {

// $XDG_DATA_HOME/knobelfix when that variable names an absolute path, else
// $HOME/.local/share/knobelfix; empty when neither is known. The caller passes the two
// variables (nullptr when unset), so that the function reads no environment itself.
inline std::filesystem::path bestimmeDatenordner(const char* xdgDataHome, const char* home) {
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
    return std::filesystem::path(xdgDataHome) / "knobelfix";
  }
  if (home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "knobelfix";
  }
  return {};
}

}  // namespace kf

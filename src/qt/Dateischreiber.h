// Writing a file whole or not at all: the program's data files go through here.
#pragma once

#include <filesystem>
#include <string>

namespace kf::qtansicht {

// Writes `inhalt` to a temporary file beside `datei`, flushes it to the disk and renames
// it over `datei`. False when any of that failed; `datei` is then as it was.
bool schreibeDateiSicher(const std::filesystem::path& datei, const std::string& inhalt);

}  // namespace kf::qtansicht

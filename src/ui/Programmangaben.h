// What the program says about itself: the texts of --help, --version and the About box.
#pragma once

#include <string>

namespace kf {

// The version from the build (CMake's project version), e.g. "1.0".
std::string bildeVersionsnummer();

// One line for --version: program, product name and version.
std::string bildeVersionsText();

// The short German usage text of --help.
std::string bildeHilfeText();

// The contact line of "Kontakt", from the build settings for e-mail and messenger number.
std::string bildeKontaktZeile();

// The window title of the About box.
inline constexpr const char* ueberTitel = "Über Knobelfix";

// The About box: name and version, what the program does, the licence, the contact line.
std::string bildeUeberText();

}  // namespace kf

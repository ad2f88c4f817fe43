// What the program says about itself: the texts of --help, --version and the About box.
#pragma once

#include <string>
#include <string_view>

#include "texte/Uebersetzer.h"

// The program's name and its short form come from the build (the top CMakeLists.txt),
// which gives the same name to the desktop entry, the manual page and the package.
#if !defined(KNOBELFIX_PROGRAMMNAME) || !defined(KNOBELFIX_KURZNAME)
#error "the build names the program: KNOBELFIX_PROGRAMMNAME and KNOBELFIX_KURZNAME"
#endif

namespace kf {

// "Sudoku Knobelfix": the window's title, --version, --help and the About box.
inline constexpr std::string_view programmname = KNOBELFIX_PROGRAMMNAME;
// "Knobelfix": the short form, as in "Über Knobelfix" and "Knobelfix-Spiele".
inline constexpr std::string_view kurzname = KNOBELFIX_KURZNAME;

// The version from the build (CMake's project version), e.g. "1.0".
std::string bildeVersionsnummer();

// One line for --version: program, product name and version.
std::string bildeVersionsText();

// The short usage text of --help, German or in the language of `u`.
std::string bildeHilfeText(const Uebersetzer& u = deutsch());

// The language --help speaks, from the variables Qt reads for the window's language, in
// the order it reads them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; a value unset or empty
// passes on to the next): "en" where the first that says something asks for English
// first, else "de", the source language (also for "C" and "POSIX", the texts as written).
std::string bestimmeHilfesprache(const char* language, const char* lcAll, const char* lcMessages,
                                 const char* lang);

// The contact line of "Kontakt", from the build settings for e-mail and messenger number.
std::string bildeKontaktZeile(const Uebersetzer& u = deutsch());

// The window title of the About box, and the caption of the menu's command that opens it
// (German; bildeUeberTitel gives it in the language of `u`).
inline constexpr const char* ueberTitel = "Über " KNOBELFIX_KURZNAME;
inline constexpr std::string_view ueberBeschriftung = "Über " KNOBELFIX_KURZNAME "…";
std::string bildeUeberTitel(const Uebersetzer& u = deutsch());

// The About box: name and version, what the program does, the licence, the contact line.
std::string bildeUeberText(const Uebersetzer& u = deutsch());

}  // namespace kf

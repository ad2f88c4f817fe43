// What the program says about itself. Version and contact come from the build settings,
// so the package, --version and the About box always agree.
#include "ui/Programmangaben.h"

#ifndef KNOBELFIX_VERSION
// Stands in only when the build defines no version; it has to stay a quoted string literal, since
// bildeVersionsnummer() turns it straight into a std::string.
#define KNOBELFIX_VERSION "0.0"
#endif
#ifndef KNOBELFIX_KONTAKT_EMAIL
#define KNOBELFIX_KONTAKT_EMAIL "kontakt@example.org"
#endif
#ifndef KNOBELFIX_KONTAKT_ICQ
// Kept as text and not as a number, so that leading zeros reach the contact line.
#define KNOBELFIX_KONTAKT_ICQ "000000000"
#endif

namespace kf {

// Both the --version line and the About box take the version from here, which keeps them the same.
std::string bildeVersionsnummer() { return KNOBELFIX_VERSION; }

// Takes no translator, so the line is the same in every language. With the name "Sudoku Knobelfix"
// and version "0.0" it reads "knobelfix (Sudoku Knobelfix) 0.0", with its line break included.
std::string bildeVersionsText() {
  return "knobelfix (" + std::string(programmname) + ") " + bildeVersionsnummer() + "\n";
}

std::string bildeHilfeText(const Uebersetzer& u) {
  // The text is translated with %1 still in it and the name is filled in afterwards, so a
  // translation can put the name where its grammar wants it.
  return fuelle(u.uebersetze("Programm",
                             "Aufruf: knobelfix [--help | --version | [--] DATEI]\n"
                             "\n"
                             "%1 löst und erzeugt 9×9-Sudokus in einem Fenster.\n"
                             "Mit DATEI öffnet es ein gespeichertes Spiel (.knobelfix) oder eine\n"
                             "Rätseldatei (.sdk, .ss, ein Rätsel je Zeile), wie „Spiel öffnen…“.\n"
                             "Weitere Argumente werden nicht beachtet.\n"
                             "\n"
                             "Dateien (im Datenordner $XDG_DATA_HOME/knobelfix, sonst\n"
                             "~/.local/share/knobelfix):\n"
                             "  spielstand.knobelfix  das laufende Spiel, automatisch gesichert\n"
                             "  spielstand.sperre     die Sperre dieser Sicherung\n"
                             "  bestzeiten.txt        die Bestzeiten jeder Schwierigkeit\n"
                             "Einstellungen (im Ordner $XDG_CONFIG_HOME/knobelfix, sonst\n"
                             "~/.config/knobelfix):\n"
                             "  knobelfix.conf        Ort und Größe des Fensters, die gewählte\n"
                             "                        Schwierigkeit und „Hervorheben“\n"
                             "  fenster-N.sperre      der Platz jedes laufenden Fensters\n"
                             "Dazu die Dateien, die „Spiel öffnen…“ liest und „Spiel speichern…“\n"
                             "und „Als PDF speichern…“ schreiben.\n"
                             "\n"
                             "Optionen:\n"
                             "  --help     diese Hilfe zeigen und beenden\n"
                             "  --version  Namen und Version zeigen und beenden\n"
                             "  --         was folgt, ist ein Dateiname, auch mit - am Anfang\n"
                             "\n"
                             "Anleitung: man 6 knobelfix, im Programm F1\n"),
                {programmname});
}

std::string bestimmeHilfesprache(const char* language, const char* lcAll, const char* lcMessages,
                                 const char* lang) {
  // The first value that is neither null nor empty decides alone: with LANGUAGE empty, LC_ALL
  // unset, LC_MESSAGES "de_DE" and LANG "en_US" the answer is "de", and LANG is not looked at.
  for (const char* wert : {language, lcAll, lcMessages, lang}) {
    // The null test has to come first, as an unset variable may arrive as a null pointer.
    if (wert == nullptr || *wert == '\0') continue;
    // LANGUAGE lists languages by preference ("en_GB:de"): the first one counts. "C" and
    // "POSIX" ask for the texts as written, which are German.
    const std::string_view text = wert;
    // Two characters are enough: "en_GB:de" gives "en", while "de:en" and "fr_FR" give "de". A
    // text of one character such as "C" is fine too, as substr stops at its end.
    return text.substr(0, 2) == "en" ? "en" : "de";
  }
  // Reached only when all four values are null or empty.
  return "de";
}

// The same line as "Kontakt" shows.
std::string bildeKontaktZeile(const Uebersetzer& u) {
  return fuelle(u.uebersetze("Programm", "Email:  %1 / ICQ: %2"),
                {KNOBELFIX_KONTAKT_EMAIL, KNOBELFIX_KONTAKT_ICQ});
}

std::string bildeUeberTitel(const Uebersetzer& u) {
  // The header spells out the German title again as ueberTitel, so a change of wording has to be
  // made in both.
  return fuelle(u.uebersetze("Programm", "Über %1"), {kurzname});
}

std::string bildeUeberText(const Uebersetzer& u) {
  // The values fill %1 to %3 in this order. The contact line needs `u` handed on, or it would fall
  // back to its German default inside a translated box.
  return fuelle(u.uebersetze("Programm",
                             "%1 %2\n"
                             "Löst und erzeugt 9×9-Sudokus.\n"
                             "\n"
                             "Freie Software unter der GNU General Public License,\n"
                             "Version 3 oder später (GPL-3.0-or-later),\n"
                             "ohne jede Gewährleistung.\n"
                             "\n"
                             "%3"),
                {programmname, bildeVersionsnummer(), bildeKontaktZeile(u)});
}

}  // namespace kf

// What the program says about itself. Version and contact come from the build settings,
// so the package, --version and the About box always agree.
#include "ui/Programmangaben.h"

#ifndef KNOBELFIX_VERSION
#define KNOBELFIX_VERSION "0.0"
#endif
#ifndef KNOBELFIX_KONTAKT_EMAIL
#define KNOBELFIX_KONTAKT_EMAIL "kontakt@example.org"
#endif
#ifndef KNOBELFIX_KONTAKT_ICQ
#define KNOBELFIX_KONTAKT_ICQ "000000000"
#endif

namespace kf {

std::string bildeVersionsnummer() { return KNOBELFIX_VERSION; }

std::string bildeVersionsText() {
  return "knobelfix (" + std::string(programmname) + ") " + bildeVersionsnummer() + "\n";
}

std::string bildeHilfeText() {
  return "Aufruf: knobelfix [--help | --version | [--] DATEI]\n"
         "\n" +
         std::string(programmname) +
         " löst und erzeugt 9×9-Sudokus in einem Fenster.\n"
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
         "Anleitung: man 6 knobelfix, im Programm F1\n";
}

// The same line as "Kontakt" shows.
std::string bildeKontaktZeile() {
  return std::string("Email:  ") + KNOBELFIX_KONTAKT_EMAIL + " / ICQ: " + KNOBELFIX_KONTAKT_ICQ;
}

std::string bildeUeberText() {
  return std::string(programmname) + " " + bildeVersionsnummer() +
         "\n"
         "Löst und erzeugt 9×9-Sudokus.\n"
         "\n"
         "Freie Software unter der GNU General Public License,\n"
         "Version 3 oder später (GPL-3.0-or-later),\n"
         "ohne jede Gewährleistung.\n"
         "\n" +
         bildeKontaktZeile();
}

}  // namespace kf

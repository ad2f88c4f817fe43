// The commands of the board's menu, listed once. Each line gives a command's caption,
// shortcuts, kind, when it can be used and what it does; the menu is built from this list,
// the Qt view makes its actions from that menu, the scenario runner and the fuzzer choose
// from it, and the menu's tests check the window against it.
//
// A new command: a name in `Brettbefehl` and a line in `Brettbefehle::tabelle`, both at
// the place the menu shows it (the compiler checks that the two agree), and the method it
// calls. See CONTRIBUTING.md.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "analyse/Technik.h"
#include "ui/Programmangaben.h"
#include "ui/Unit1.h"

namespace kf {

// The commands in the order the menu shows them; a submenu's choices follow it.
enum class Brettbefehl : std::uint8_t {
  Einfuegen,
  Kopieren,
  Zaehlen,
  Eindeutig,
  Tipp,
  Schwierigkeit,
  Loesungsweg,
  Stufen,
  Beliebig,
  Leicht,
  Mittel,
  Schwer,
  Teuflisch,
  Extrem,
  RaetselNummer,
  Festhalten,
  Notizen,
  NotizenAusfuellen,
  FehlerZeigen,
  Hervorheben,
  Pause,
  Spielansicht,
  Rueckgaengig,
  Wiederholen,
  Oeffnen,
  Speichern,
  Naechstes,
  Drucken,
  Pdf,
  Herkunft,
  Farben,
  FarbenWieSystem,
  FarbenHell,
  FarbenDunkel,
  Anleitung,
  Ueber,
};

enum class Befehlsart : std::uint8_t {
  Befehl,        // a command
  Ankreuzpunkt,  // a check item: a click turns it on or off, then runs the command
  Untermenue,    // a submenu; its choices follow it in the list
  Auswahl,       // a choice of the submenu above it: one of them is checked
};

struct Befehlseintrag {
  Brettbefehl befehl;
  // The item's name for the window system and the tests ("PunktEinfuegen").
  std::string_view name;
  std::string_view beschriftung;
  // The key that runs it as the window system writes it ("Ctrl+V"), and a further one;
  // empty: none.
  std::string_view kuerzel;
  std::string_view weiteresKuerzel;
  Befehlsart art;
  // Its place in the list a scenario (`menu CAPTION`) and the fuzzer choose from; -1 for
  // a command they leave alone (a dialog of the window system, a submenu). A new command
  // takes the next free number, so that the fuzzer's older inputs keep their commands.
  int losnummer;
  // What the command does (a check item after it turned on or off); nullptr: nothing
  // more, as for a submenu.
  void (*fuehreAus)(TForm1&);
  // Whether the command can be used now; nullptr: always (while the menu can be).
  bool (*istFrei)(const TForm1&) = nullptr;
};

struct Brettbefehle {
  static constexpr auto tabelle = std::to_array<Befehlseintrag>({
      {Brettbefehl::Einfuegen, "PunktEinfuegen", merkeText("Brettbefehl", "Sudoku einfügen"),
       "Ctrl+V", "", Befehlsart::Befehl, 0, [](TForm1& f) { f.fuegeSudokuEin(); }},
      {Brettbefehl::Kopieren, "PunktKopieren", merkeText("Brettbefehl", "Sudoku kopieren"),
       "Ctrl+C", "", Befehlsart::Befehl, 1, [](TForm1& f) { f.kopiereSudoku(); }},
      {Brettbefehl::Zaehlen, "PunktZaehlen", merkeText("Brettbefehl", "Lösungen zählen"), "Ctrl+L",
       "", Befehlsart::Befehl, 2, [](TForm1& f) { f.zaehleLoesungen(); }},
      // Its puzzles are made to be played: the puzzle is held at once.
      {Brettbefehl::Eindeutig, "PunktEindeutig", merkeText("Brettbefehl", "eindeutiges Sudoku"),
       "Ctrl+E", "", Befehlsart::Befehl, 3, [](TForm1& f) { f.waehleEindeutigesSudoku(); }},
      {Brettbefehl::Tipp, "PunktTipp", merkeText("Brettbefehl", "Tipp"), "Ctrl+T", "",
       Befehlsart::Befehl, 5, [](TForm1& f) { f.gibTipp(); }},
      {Brettbefehl::Schwierigkeit, "PunktSchwierigkeit",
       merkeText("Brettbefehl", "Schwierigkeit bestimmen"), "", "", Befehlsart::Befehl, 6,
       [](TForm1& f) { f.bestimmeSchwierigkeit(); }},
      {Brettbefehl::Loesungsweg, "PunktLoesungsweg", merkeText("Brettbefehl", "Lösungsweg zeigen"),
       "", "", Befehlsart::Befehl, 7, [](TForm1& f) { f.zeigeLoesungsweg(); }},
      // The level of the puzzles "eindeutiges Sudoku" makes.
      {Brettbefehl::Stufen, "PunktStufen", merkeText("Brettbefehl", "Schwierigkeit"), "", "",
       Befehlsart::Untermenue, -1, nullptr},
      {Brettbefehl::Beliebig, "PunktBeliebig", merkeText("Brettbefehl", "beliebig"), "", "",
       Befehlsart::Auswahl, 8, [](TForm1& f) { f.waehleStufe(std::nullopt); }},
      {Brettbefehl::Leicht, "PunktLeicht", merkeText("Brettbefehl", "leicht"), "", "",
       Befehlsart::Auswahl, 9, [](TForm1& f) { f.waehleStufe(Stufe::Leicht); }},
      {Brettbefehl::Mittel, "PunktMittel", merkeText("Brettbefehl", "mittel"), "", "",
       Befehlsart::Auswahl, 10, [](TForm1& f) { f.waehleStufe(Stufe::Mittel); }},
      {Brettbefehl::Schwer, "PunktSchwer", merkeText("Brettbefehl", "schwer"), "", "",
       Befehlsart::Auswahl, 11, [](TForm1& f) { f.waehleStufe(Stufe::Schwer); }},
      {Brettbefehl::Teuflisch, "PunktTeuflisch", merkeText("Brettbefehl", "teuflisch"), "", "",
       Befehlsart::Auswahl, 17, [](TForm1& f) { f.waehleStufe(Stufe::Teuflisch); }},
      {Brettbefehl::Extrem, "PunktExtrem", merkeText("Brettbefehl", "extrem"), "", "",
       Befehlsart::Auswahl, 12, [](TForm1& f) { f.waehleStufe(Stufe::Extrem); }},
      // Makes the puzzle of a number at the level chosen above.
      {Brettbefehl::RaetselNummer, "PunktRaetselNummer", merkeText("Brettbefehl", "Rätsel Nr. …"),
       "", "", Befehlsart::Befehl, 18, [](TForm1& f) { f.erzeugeRaetselNachNummer(); }},
      // A puzzle held anew is a new game: its time starts at 0.
      {Brettbefehl::Festhalten, "PunktFesthalten", merkeText("Brettbefehl", "Rätsel festhalten"),
       "", "", Befehlsart::Ankreuzpunkt, 13, [](TForm1& f) { f.schalteFesthalten(); }},
      {Brettbefehl::Notizen, "PunktNotizen", merkeText("Brettbefehl", "Notizen"), "Ctrl+N", "",
       Befehlsart::Ankreuzpunkt, 14, nullptr},
      // Every empty cell's notes become its candidates, as one step.
      {Brettbefehl::NotizenAusfuellen, "PunktNotizenAusfuellen",
       merkeText("Brettbefehl", "Notizen ausfüllen"), "", "", Befehlsart::Befehl, 22,
       [](TForm1& f) { f.sitzung().fuelleNotizenAus(); }},
      // Marks the player's digits that contradict the solution; only what is drawn.
      {Brettbefehl::FehlerZeigen, "PunktFehlerZeigen", merkeText("Brettbefehl", "Fehler zeigen"),
       "", "", Befehlsart::Ankreuzpunkt, -1, nullptr},
      {Brettbefehl::Hervorheben, "PunktHervorheben", merkeText("Brettbefehl", "Hervorheben"), "",
       "", Befehlsart::Ankreuzpunkt, -1, nullptr},
      // Covers the board and rests the clock; only while a puzzle is held.
      {Brettbefehl::Pause, "PunktPause", merkeText("Brettbefehl", "Pause"), "", "",
       Befehlsart::Ankreuzpunkt, -1, [](TForm1& f) { f.aktualisiereSpielanzeige(); },
       [](const TForm1& f) { return f.brett().istFestgehalten(); }},
      // The board with a panel for playing beside it, the solver's controls set aside;
      // only what is shown changes.
      {Brettbefehl::Spielansicht, "PunktSpielansicht", merkeText("Brettbefehl", "Spielansicht"),
       "Ctrl+Shift+P", "", Befehlsart::Ankreuzpunkt, -1,
       [](TForm1& f) { f.schalteSpielansicht(f.punkt(Brettbefehl::Spielansicht).Checked); }},
      // Both first act as "Stopp".
      {Brettbefehl::Rueckgaengig, "PunktRueckgaengig", merkeText("Brettbefehl", "Rückgängig"),
       "Ctrl+Z", "", Befehlsart::Befehl, 15, [](TForm1& f) { f.macheRueckgaengig(); }},
      {Brettbefehl::Wiederholen, "PunktWiederholen", merkeText("Brettbefehl", "Wiederholen"),
       "Ctrl+Y", "Ctrl+Shift+Z", Befehlsart::Befehl, 16, [](TForm1& f) { f.wiederhole(); }},
      // Keeping a game: a saved game or a puzzle file people exchange, and the next puzzle
      // of the file opened last.
      {Brettbefehl::Oeffnen, "PunktOeffnen", merkeText("Brettbefehl", "Spiel öffnen…"), "Ctrl+O",
       "", Befehlsart::Befehl, 19, [](TForm1& f) { f.oeffneSpiel(); }},
      {Brettbefehl::Speichern, "PunktSpeichern", merkeText("Brettbefehl", "Spiel speichern…"),
       "Ctrl+S", "", Befehlsart::Befehl, 20, [](TForm1& f) { f.speichereSpiel(); }},
      {Brettbefehl::Naechstes, "PunktNaechstes", merkeText("Brettbefehl", "Nächstes Rätsel"), "",
       "", Befehlsart::Befehl, 21, [](TForm1& f) { f.nimmNaechstesRaetsel(); }},
      {Brettbefehl::Drucken, "PunktDrucken", merkeText("Brettbefehl", "Drucken…"), "Ctrl+P", "",
       Befehlsart::Befehl, -1, [](TForm1& f) { f.druckeRaetsel(); }},
      {Brettbefehl::Pdf, "PunktPdf", merkeText("Brettbefehl", "Als PDF speichern…"), "", "",
       Befehlsart::Befehl, -1, [](TForm1& f) { f.speichereRaetselAlsPdf(); }},
      {Brettbefehl::Herkunft, "PunktHerkunft", merkeText("Brettbefehl", "Herkunft zeigen"),
       "Ctrl+H", "", Befehlsart::Ankreuzpunkt, 4, nullptr},
      // The windows' colours; only what is drawn.
      {Brettbefehl::Farben, "PunktFarben", merkeText("Brettbefehl", "Farbschema"), "", "",
       Befehlsart::Untermenue, -1, nullptr},
      {Brettbefehl::FarbenWieSystem, "PunktFarbenWieSystem",
       merkeText("Brettbefehl", "wie das System"), "", "", Befehlsart::Auswahl, -1,
       [](TForm1& f) { f.waehleFarbschema(Farbschema::System); }},
      {Brettbefehl::FarbenHell, "PunktFarbenHell", merkeText("Brettbefehl", "hell"), "", "",
       Befehlsart::Auswahl, -1, [](TForm1& f) { f.waehleFarbschema(Farbschema::Hell); }},
      {Brettbefehl::FarbenDunkel, "PunktFarbenDunkel", merkeText("Brettbefehl", "dunkel"), "", "",
       Befehlsart::Auswahl, -1, [](TForm1& f) { f.waehleFarbschema(Farbschema::Dunkel); }},
      // The player's manual, in a window beside the main window.
      {Brettbefehl::Anleitung, "PunktAnleitung", merkeText("Brettbefehl", "Handbuch"), "F1", "",
       Befehlsart::Befehl, -1, [](TForm1& f) { f.Application.zeigeAnleitung(); }},
      {Brettbefehl::Ueber, "PunktUeber", ueberBeschriftung, "", "", Befehlsart::Befehl, -1,
       [](TForm1& f) { f.zeigeUeber(); }},
  });
};

namespace brettbefehle {

constexpr bool istGeordnet() {
  for (std::size_t i = 0; i < Brettbefehle::tabelle.size(); ++i) {
    if (static_cast<std::size_t>(Brettbefehle::tabelle[i].befehl) != i) return false;
  }
  return true;
}
static_assert(istGeordnet(), "each line stands at the place of its command");

// How many commands a scenario can choose.
constexpr std::size_t zaehleWaehlbare() {
  return static_cast<std::size_t>(
      std::count_if(Brettbefehle::tabelle.begin(), Brettbefehle::tabelle.end(),
                    [](const Befehlseintrag& e) { return e.losnummer >= 0; }));
}

// The commands a scenario can choose, by their numbers: the place of each in the table;
// the table's size where a number has no command. (Places, not pointers: a comparison of
// pointers is no constant expression in a build with the sanitizers.)
constexpr std::array<std::size_t, zaehleWaehlbare()> bildeWaehlbarePlaetze() {
  std::array<std::size_t, zaehleWaehlbare()> plaetze{};
  plaetze.fill(Brettbefehle::tabelle.size());
  std::size_t platz = 0;
  for (const Befehlseintrag& e : Brettbefehle::tabelle) {
    if (e.losnummer >= 0) plaetze.at(static_cast<std::size_t>(e.losnummer)) = platz;
    ++platz;
  }
  return plaetze;
}

constexpr bool sindLosnummernLueckenlos() {
  const auto plaetze = bildeWaehlbarePlaetze();
  return std::none_of(plaetze.begin(), plaetze.end(),
                      [](std::size_t platz) { return platz == Brettbefehle::tabelle.size(); });
}
static_assert(sindLosnummernLueckenlos(), "the numbers run from 0 without a gap");

// The line of a command: each stands at the place of its command.
constexpr const Befehlseintrag& eintragVon(Brettbefehl befehl) {
  return Brettbefehle::tabelle[static_cast<std::size_t>(befehl)];
}

}  // namespace brettbefehle

// The commands a scenario can choose with "menu CAPTION", by their numbers: the fuzzer's
// order.
inline constexpr auto waehlbareBefehle = [] {
  std::array<Brettbefehl, brettbefehle::zaehleWaehlbare()> befehle{};
  std::size_t k = 0;
  for (const std::size_t platz : brettbefehle::bildeWaehlbarePlaetze())
    befehle.at(k++) = Brettbefehle::tabelle.at(platz).befehl;
  return befehle;
}();

}  // namespace kf

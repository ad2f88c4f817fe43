// The main window: the board, the commands, the options and the counters. The engine
// (rechenwerk/Rechenwerk.h) holds the run state and does the steps; this window owns it,
// hands it the user's commands and serves as its window (Fensterschnittstelle). The class
// is declared here once; its methods are defined in the files of their part of the window.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analyse/EindeutigesSudoku.h"
#include "analyse/Loesungsweg.h"
#include "analyse/Raetselquelle.h"
#include "analyse/Spielerpruefung.h"
#include "analyse/Stufensudoku.h"
#include "analyse/Technik.h"
#include "brett/Bestzeitenablage.h"
#include "brett/Brettmodell.h"
#include "brett/Herkunft.h"
#include "brett/Verlauf.h"
#include "brett/Zellmenge.h"
#include "brett/Ziffernbrett.h"
#include "brett/Ziffernmenge.h"
#include "rechenwerk/Fensterschnittstelle.h"
#include "rechenwerk/Rechenwerk.h"
#include "spielstand/Autosicherung.h"
#include "ui/Spielzeit.h"
#include "ui/Unit2.h"
#include "ui/Wegfenster.h"
#include "widgets/Controls.h"
#include "widgets/Menus.h"

namespace kf {

// The commands of the board's menu and their table (ui/Brettbefehle.h).
enum class Brettbefehl : std::uint8_t;
struct Brettbefehle;

class TForm1 : public TForm, private Fensterschnittstelle, private Brettbeobachter {
  // The engine and its run state; first, so that the names below can refer to it.
  Rechenwerk rechenwerk_{*this};

 public:
  TForm1(TApplication& anwendung, TForm2& form2);

  // ---- controls, in declaration order ----
  TStringGrid StringGrid1{"StringGrid1", 9, 9};
  TButton Button1{"Button1"};
  TLabel Label1{"Label1"};
  TCheckBox CheckBox1{"CheckBox1"};
  TLabel Label2{"Label2"};
  TButton Button2{"Button2"};
  TPanel Panel2{"Panel2"};
  TPanel Panel3{"Panel3"};
  TPanel Panel5{"Panel5"};
  TButton Button3{"Button3"};
  TPanel Panel6{"Panel6"};
  TPanel Panel7{"Panel7"};
  TPanel Panel8{"Panel8"};
  TPanel Panel9{"Panel9"};
  TTimer Timer1{"Timer1"};
  TButton Button4{"Button4"};
  TEdit Edit1{"Edit1"};
  TPanel Panel1{"Panel1"};
  TCheckBox CheckBox2{"CheckBox2"};
  TLabel Label4{"Label4"};
  TLabel Label3{"Label3"};
  TPanel Panel10{"Panel10"};
  TCheckBox CheckBox4{"CheckBox4"};
  TLabel Label5{"Label5"};
  TPanel Panel11{"Panel11"};
  TLabel Label6{"Label6"};
  TPanel Panel12{"Panel12"};
  TLabel Label7{"Label7"};
  TLabel Label8{"Label8"};
  TEdit Edit2{"Edit2"};
  TLabel Label9{"Label9"};
  TPanel Panel4{"Panel4"};
  TEdit Edit3{"Edit3"};
  TLabel Label11{"Label11"};
  TButton Button5{"Button5"};
  TButton Button6{"Button6"};
  TButton Button7{"Button7"};
  TEdit Edit4{"Edit4"};
  TCheckBox CheckBox3{"CheckBox3"};
  TLabel Label12{"Label12"};
  TButton Button8{"Button8"};

  // ---- the engine ----
  [[nodiscard]] Rechenwerk& rechenwerk() { return rechenwerk_; }
  [[nodiscard]] const Rechenwerk& rechenwerk() const { return rechenwerk_; }
  // The engine's run state and steps under the names they had while the engine was part
  // of this window; the tests, the scenario runner and the fuzzer read them here.
  std::int32_t& Logikzahlen = rechenwerk_.Logikzahlen;
  std::int32_t& Zufallszahlen = rechenwerk_.Zufallszahlen;
  std::int32_t& Versuche = rechenwerk_.Versuche;
  std::int32_t& Kandidatenzahl = rechenwerk_.Kandidatenzahl;
  std::int32_t& Sicherung_vorhanden = rechenwerk_.Sicherung_vorhanden;
  std::array<std::string, 81>& Sicherung = rechenwerk_.Sicherung;
  std::int32_t& Generiermodus = rechenwerk_.Generiermodus;
  std::array<std::int32_t, 1001>& Wahl_Spalte = rechenwerk_.Wahl_Spalte;
  std::array<std::int32_t, 1001>& Wahl_Zeile = rechenwerk_.Wahl_Zeile;
  std::array<std::int32_t, 1001>& Wahl_Zahl = rechenwerk_.Wahl_Zahl;
  std::array<std::int32_t, 9>& Spaltensummen = rechenwerk_.Spaltensummen;
  std::array<std::int32_t, 9>& Zeilensummen = rechenwerk_.Zeilensummen;
  std::uint32_t& Zufallssaat = rechenwerk_.Zufallssaat;
  bool& stoppAngefordert = rechenwerk_.stoppAngefordert;
  std::uint64_t& neustartgrenze = rechenwerk_.neustartgrenze;
  [[nodiscard]] int istKandidat(int c, int r, int d) const {
    return rechenwerk_.istKandidat(c, r, d);
  }
  void setzeKandidat(int c, int r, int d, int wert) { rechenwerk_.setzeKandidat(c, r, d, wert); }
  [[nodiscard]] Ziffernmenge liesKandidaten(int c, int r) const {
    return rechenwerk_.liesKandidaten(c, r);
  }
  void Zahl_setzen(int c, int r, int d) { rechenwerk_.Zahl_setzen(c, r, d); }
  [[nodiscard]] std::string Kandidatentext(int c, int r) const {
    return rechenwerk_.Kandidatentext(c, r);
  }
  void scannen() { rechenwerk_.scannen(); }
  [[nodiscard]] int liesInhalt(int c, int r) const { return rechenwerk_.liesInhalt(c, r); }
  [[nodiscard]] Herkunft liesHerkunft(int c, int r) const { return rechenwerk_.liesHerkunft(c, r); }
  [[nodiscard]] Herkunft liesSicherungsherkunft(int c, int r) const {
    return rechenwerk_.liesSicherungsherkunft(c, r);
  }
  [[nodiscard]] bool istImKonflikt(int c, int r) const { return rechenwerk_.istImKonflikt(c, r); }
  [[nodiscard]] int liesLetzteSpalte() const { return rechenwerk_.liesLetzteSpalte(); }
  [[nodiscard]] int liesLetzteZeile() const { return rechenwerk_.liesLetzteZeile(); }
  [[nodiscard]] int zaehleGefuellteZellen() const { return rechenwerk_.zaehleGefuellteZellen(); }
  Durchgangsergebnis Durchgang() { return rechenwerk_.Durchgang(); }
  std::uint32_t Zufall(std::uint32_t n) { return rechenwerk_.Zufall(n); }
  Zufallsergebnis Zufallszahl_setzen() { return rechenwerk_.Zufallszahl_setzen(); }
  void speichern() { rechenwerk_.speichern(); }
  void laden() { rechenwerk_.laden(); }
  void Zuruecksetzen() { rechenwerk_.Zuruecksetzen(); }
  void Kandidaten_anzeigen() { rechenwerk_.Kandidaten_anzeigen(); }
  void Berechnung() { rechenwerk_.Berechnung(); }
  void Paarpruefung() { rechenwerk_.Paarpruefung(); }
  void neues_Sudoku() { rechenwerk_.neues_Sudoku(); }

  // The board cell the user selected last; typed digits go there.
  std::int32_t gewaehlte_Spalte = 0;
  std::int32_t gewaehlte_Zeile = 0;

  // ---- the board's cells: the board (the engine's Brettmodell), which StringGrid1 shows ----
  [[nodiscard]] Brettmodell& brett() { return rechenwerk_.brett(); }
  [[nodiscard]] const Brettmodell& brett() const { return rechenwerk_.brett(); }
  [[nodiscard]] const std::string& liesZelle(int c, int r) const {
    return rechenwerk_.liesZelle(c, r);
  }
  void setzeZelle(int c, int r, const std::string& text) { rechenwerk_.setzeZelle(c, r, text); }
  // How the board draws cell (c, r): conflict background, origin colour, outline.
  [[nodiscard]] TCellStyle bildeZellstil(int c, int r) const;
  // The chain of the marked step over the cells: its candidates, its links (strong solid,
  // weak dashed) and the candidates it removes crossed out; nothing without a chain.
  [[nodiscard]] TGridSketch bildeSkizze() const;

  // ---- run control (ui/Laufsteuerung.cpp) and option fields (ui/Optionsfelder.cpp) ----
  void Button1Click();
  void Timer1Timer();
  void Button4Click();
  void CheckBox4Click();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Button5Click();
  // The number in Edit1 or Edit3 as the fields keep it (a positive whole number).
  [[nodiscard]] static std::int32_t liesZahl(const TEdit& feld, std::int32_t ersatz);

  // ---- ui/ ----
  void CheckBox1Click();
  void StringGrid1SelectCell(int col, int row, bool& canSelect);
  void StringGrid1KeyPress(char& key);
  void Button2Click();
  void Button3Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void FormResize();
  // Shows a counter value in its panel.
  // The digits are written into the caption's own storage: the solve shows two counters
  // for every digit it places, and a fresh string for each would cost more than the
  // step that placed it.
  static void zeigeZahl(TPanel& panel, std::int64_t wert) {
    std::array<char, 24>
        puffer;  // NOLINT(cppcoreguidelines-pro-type-member-init): to_chars fills it
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert).ptr;
    const auto laenge = static_cast<std::size_t>(ende - puffer.data());
    // Overwritten in place: the caption has room for its digits after the first few.
    std::string& text = panel.Caption;
    if (text.size() != laenge) text.resize(laenge);
    std::copy(puffer.data(), ende, text.begin());
  }

  // ---- the board's menu (ui/Brettmenue.cpp): context menu, menu button, shortcuts ----
  TPopupMenu brettmenue{"Brettmenue"};
  // The item of each command, made from the table in ui/Brettbefehle.h.
  [[nodiscard]] TMenuItem& punkt(Brettbefehl befehl);
  [[nodiscard]] const TMenuItem& punkt(Brettbefehl befehl) const;
  void fuegeSudokuEin();
  void kopiereSudoku();
  void zaehleLoesungen();
  void erzeugeEindeutigesSudoku();
  void zeigeUeber();

  // ---- the rater's commands (ui/Bewertungsbefehle.cpp) ----
  // "Tipp": names the next digit of the solving path and marks its cell and its reason.
  void gibTipp();
  void bestimmeSchwierigkeit();
  void zeigeLoesungsweg();
  // The level "eindeutiges Sudoku" makes; none: any.
  void waehleStufe(std::optional<Stufe> stufe);
  [[nodiscard]] std::optional<Stufe> liesGewaehlteStufe() const { return gewaehlteStufe_; }
  // Asked first by "Tipp": a message about a digit of the player's that the fixed puzzle
  // rules out, which then stands instead of the hint. None while the puzzle is not fixed.
  [[nodiscard]] std::optional<std::string> meldeFalscheSpielerziffer() const;
  // The cells a hint or a chosen step of the path marks, until the board next changes:
  // the cells it writes or clears, and the cells of its reason.
  [[nodiscard]] Zellmenge liesMarkierteZiele() const { return markierteZiele_; }
  [[nodiscard]] Zellmenge liesMarkierteGruende() const { return markierteGruende_; }
  // The cells of the marked step that lose a candidate.
  [[nodiscard]] Zellmenge liesMarkierteStreichzellen() const { return markierteStreichzellen_; }
  // The chain of the marked step (empty without one) and what the step removes: the board
  // draws them over the cells until it next changes.
  [[nodiscard]] const std::vector<Kettenglied>& liesMarkierteKette() const {
    return markierteKette_;
  }
  [[nodiscard]] const std::vector<Streichung>& liesMarkierteStreichungen() const {
    return markierteStreichungen_;
  }
  // ---- playing a puzzle (ui/Spielen.cpp): fixed givens, the player's digits and notes,
  // undo and redo ----
  // "Rückgängig" and "Wiederholen": each first acts as "Stopp".
  void macheRueckgaengig();
  void wiederhole();
  // Ctrl+1 to Ctrl+9: switches that note of the selected cell, whether "Notizen" is on or
  // not; only an empty cell takes notes.
  void schalteNotiz(int ziffer);
  // The player's note digits of cell (c, r).
  [[nodiscard]] Ziffernmenge liesNotizen(int c, int r) const {
    return brett().liesNotizen(berechneZellindex(c, r));
  }
  // True while "Rätsel festhalten" holds the puzzle and the cell holds one of its digits:
  // any digit that is not the player's.
  [[nodiscard]] bool istFesteZiffer(int c, int r) const;
  // With "Rätsel festhalten" on: the first (rows first) digit of the player's that differs
  // from the solution of the fixed digits.
  [[nodiscard]] std::optional<FalscheZiffer> findeFalscheSpielerziffer() const;
  [[nodiscard]] const Verlauf& liesVerlauf() const { return verlauf_; }
  // ---- keeping a game (ui/Spielstandbefehle.cpp): saved and opened by hand, the puzzle
  // files people exchange, and the automatic save ----
  void speichereSpiel();
  void oeffneSpiel();
  void nimmNaechstesRaetsel();
  // The automatic save, in the data folder `ordner`. Without this call (the scenario
  // runner, the tests) the window keeps no automatic save.
  void richteAutosicherungEin(const std::filesystem::path& ordner);
  [[nodiscard]] const Autosicherung* liesAutosicherung() const { return autosicherung_.get(); }
  // At program start, once the window shows: the game saved last is taken back.
  void setzeGesichertesSpielFort();
  // The window closes: a running solve stops, and the game is saved at once.
  void sichereBeimSchliessen();
  // Ticks once a second after a change while the automatic save has something to write.
  TTimer sicherungstakt{"Sicherungstakt"};
  // The level of the puzzle being played, where it is known.
  [[nodiscard]] std::optional<Stufe> liesRaetselstufe() const { return raetselstufe_; }
  // Whether a held puzzle is being played and not yet solved: the game the automatic save
  // keeps.
  [[nodiscard]] bool istLaufendesSpiel() const;
  // "eindeutiges Sudoku": on a game in progress it asks first; its puzzle is held at once,
  // within its step.
  void waehleEindeutigesSudoku();
  // "Rätsel festhalten" switched: a puzzle held anew starts its time from 0.
  void schalteFesthalten();
  // ---- playing time, highlighting and numbered puzzles (ui/Spielanzeige.cpp) ----
  // The playing time, in the free room right of "Kontakt" in the title line; shown
  // only while the clock is on and a held puzzle is played.
  TLabel Uhranzeige{"Uhranzeige"};
  // Brings the time shown up to date, four times a second while the clock runs.
  TTimer Uhrtakt{"Uhrtakt"};
  // What the program does and the scenario runner leaves out: the clock runs on readings
  // of `zeitquelle` (a steady clock, in milliseconds) ...
  void schalteSpieluhrEin(Spielzeit::Zeitquelle zeitquelle);
  // ... a solved puzzle's time is entered in the file of best times ...
  void nutzeBestzeiten(Bestzeitenablage ablage) { bestzeiten_.emplace(std::move(ablage)); }
  // ... and "eindeutiges Sudoku" starts every puzzle at a random place of its stream.
  void beginneZufaelligeRaetsel(std::uint64_t saat) { raetselquelle_.beginneZufaellig(saat); }
  // The playing time of the held puzzle in whole seconds, and its setting for a game taken
  // up again.
  [[nodiscard]] long long gespielteSekunden() const { return spielzeit_.liesSekunden(); }
  void setzeGespielteSekunden(long long sekunden);
  [[nodiscard]] const Spielzeit& liesSpielzeit() const { return spielzeit_; }
  // The number of the puzzle on the board: while its givens are those of the last puzzle
  // that "eindeutiges Sudoku" or "Rätsel Nr. …" made.
  [[nodiscard]] std::optional<std::uint64_t> liesRaetselnummer() const;
  // "Rätsel Nr. …": asks for a number and makes its puzzle at the chosen level.
  void erzeugeRaetselNachNummer();
  // The time, "Pause", the title and the board's cover as the state of play says.
  void aktualisiereSpielanzeige();
  // A puzzle held anew: "Pause" off, its time from 0.
  void beginneSpielzeitNeu();

  // ---- printing the puzzle (ui/Raetseldruck.cpp) ----
  // The puzzle as a printed sheet: the board's givens, the level where it is known, and
  // the givens as one line of 81 characters.
  [[nodiscard]] Druckblatt bildeRaetselblatt() const;
  void druckeRaetsel();
  void speichereRaetselAlsPdf();
  // The puzzle's level as the sheet names it ("leicht" ...): empty for a board without
  // exactly one solution.
  [[nodiscard]] static std::string bestimmeBlattschwierigkeit(const Ziffernbrett& raetsel);

  TApplication& Application;
  TForm2& Form2;
  // The solving-path window of "Lösungsweg zeigen".
  Wegfenster wegfenster{Application};

  [[nodiscard]] bool istLangerLauf() const { return langerLauf_; }
  // How many puzzles "eindeutiges Sudoku" at a chosen level makes at most per request.
  int stufenversuchsgrenze = Stufensudoku::versuchsgrenze;

 private:
  bool langerLauf_ = false;

  // Lets the window system run when a long computation has kept it waiting too long.
  void bedieneFenstersystem(std::chrono::steady_clock::time_point& zuletzt);
  void beginneLangenLauf();
  // The enabled state of each control before a long computation disabled it.
  std::vector<bool> vorherFrei_;
  void baueFensterAuf();

  // ---- the window as the engine sees it (ui/Rechenwerkanbindung.cpp) ----
  [[nodiscard]] bool liesKaestchen(Kontrollkaestchen kaestchen) const override;
  void setzeKaestchen(Kontrollkaestchen kaestchen, bool an) override;
  [[nodiscard]] std::int32_t liesZahl(Zahlenfeld feld) const override;
  void zeigeZaehler(Zaehler zaehler, std::int64_t wert) override;
  void schalteTaktgeber(bool an) override { Timer1.Enabled = an; }
  void zeigeMeldung(const std::string& text) override { Application.ShowMessage(text); }
  void schreibeKandidatenzelle(int c, int r, const std::string& text) override {
    Form2.StringGrid1.SetCell(c, r, text);
  }
  void zeigePaarpruefung(const std::string& text) override;
  void verbergePaarpruefung() override { Edit4.Visible = false; }
  bool gewaehreFensterzeit(std::chrono::steady_clock::time_point& zuletzt) override;
  void beendeLangenLauf() override;

  // The board's digits, row 0 first (any other text counts as empty), and the writing of
  // such a board into the cells.
  [[nodiscard]] Ziffernbrett liesZiffernbrett() const;
  void schreibeZiffernbrett(const Ziffernbrett& brett);
  friend struct Brettbefehle;
  // The items of the board's menu, one per line of the table, in its order.
  std::vector<std::optional<TMenuItem>> brettpunkte_;
  void baueBrettmenueAuf();
  void baueBewertungsbefehleAuf();
  // The board's history, the player's notes and the glue that makes each user action
  // one step of the history (ui/Spielen.cpp).
  Verlauf verlauf_;
  // The board as the step that is still open (a solve that runs) began; empty when none.
  std::optional<Brettstand> schrittBeginn_;
  // Where a step's end is copied before it is recorded; kept to reuse its storage.
  Brettstand schrittEnde_;
  // A board cell was written: StringGrid1 shows its new text, and a changed cell ends the
  // marks of a hint.
  void zelleGeschrieben(std::size_t zelle, bool inhaltGeaendert) override;
  // "Rätsel festhalten" on or off: the check item and the board.
  void halteRaetselFest(bool an);
  [[nodiscard]] Brettstand bildeBrettstand() const;
  void halteFest(Brettstand& stand) const;
  void stelleHer(const Brettstand& stand);
  void beginneSchritt();
  void schliesseSchritt();
  // Whether a solve or generation goes on after the current event.
  [[nodiscard]] bool laeuftNoch() const { return Timer1.Enabled || langerLauf_; }
  // An action that changes the board once is a step of its own; a solve that runs on
  // meanwhile goes on as a further step.
  void fuehreAlsSchrittAus(const std::function<void()>& aktion);
  // "Berechnen !" and "neues Sudoku": the step lasts until the solve ends.
  void startetLaufAlsSchritt(const std::function<void()>& aktion);
  void tickeImSchritt();
  void stoppeImSchritt();
  // The board's digits: with `spieler` the player's alone, otherwise all but the player's.
  [[nodiscard]] Ziffernbrett liesZiffernVon(bool spieler) const;
  [[nodiscard]] bool istGeloest() const;

  // ---- keeping a game (ui/Spielstandbefehle.cpp) ----
  std::unique_ptr<Autosicherung> autosicherung_;
  std::optional<Stufe> raetselstufe_;
  // The puzzles of the puzzle file opened last, the one on the board, and the file's name.
  std::vector<std::string> dateiraetsel_;
  std::size_t dateiraetselNummer_ = 0;
  std::string raetseldatei_;
  void bindeSpielstand();
  // A change of the game: the automatic save writes it within a second.
  void vermerkeSpielaenderung();
  void sichereAutomatisch();
  // "Neu", "eindeutiges Sudoku" and opening a file on a game in progress ask first, unless
  // the automatic save keeps it for resuming. True when the game may go.
  [[nodiscard]] bool darfSpielVerwerfen();
  void zeigeTitel(const std::string& zusatz);
  void uebernehmeSpiel(Spielstand spiel);
  void zeigeDateiraetsel();
  [[nodiscard]] Spielangaben bildeSpielangaben() const {
    return {gespielteSekunden(), raetselstufe_};
  }
  // What the title names after the program (and the puzzle's number): the puzzle of a
  // file, or a game taken up again.
  std::string titelzusatz_;
  // Puzzles with exactly one solution, from a random stream of their own, with numbers.
  Raetselquelle raetselquelle_;
  // The number of the last puzzle made with one, and that puzzle.
  struct Raetselnummer {
    std::uint64_t nummer = 0;
    Ziffernbrett aufgabe{};
  };
  std::optional<Raetselnummer> raetselnummer_;
  // Clears the board and writes the puzzle as "eindeutiges Sudoku" does.
  void schreibeNummeriertesRaetsel(const Raetselquelle::Nummerierung& raetsel);
  // The digits the puzzle had from its start (origin "given"), 0 elsewhere.
  [[nodiscard]] Ziffernbrett liesGegebeneZiffern() const;
  Spielzeit spielzeit_;
  std::optional<Bestzeitenablage> bestzeiten_;
  // A best time that could not be written is told once per session.
  bool bestzeitFehlerGemeldet_ = false;
  void bindeSpielanzeige();
  // "Glückwunsch! …" with the time, the level's best time and what became of its file.
  [[nodiscard]] std::string bildeGlueckwunsch();
  // The tints of a held puzzle around the selected cell, laid under `stil`.
  void toneEin(int c, int r, TCellStyle& stil) const;
  // Whether the menu could be used before a long computation disabled it.
  bool menueVorherFrei_ = true;

  std::optional<Stufe> gewaehlteStufe_;
  Zellmenge markierteZiele_;
  Zellmenge markierteGruende_;
  Zellmenge markierteStreichzellen_;
  std::vector<Kettenglied> markierteKette_;
  std::vector<Streichung> markierteStreichungen_;
  // The board as it stood before the step chosen in the path window.
  struct Vorschau {
    std::array<std::uint8_t, 81> ziffern{};  // index c * 9 + r, 0 for an empty cell
    std::array<Ziffernmenge, 81> kandidaten{};
  };
  std::optional<Vorschau> vorschau_;
  void loescheMarkierung() {
    markierteZiele_ = {};
    markierteGruende_ = {};
    markierteStreichzellen_ = {};
    markierteKette_.clear();
    markierteStreichungen_.clear();
    vorschau_.reset();
  }
  void markiereSchritt(const Loesungsschritt& schritt);
  // The board the shown path starts from.
  Ziffernbrett gezeigtesBrett_{};
  // The path the path window shows, for marking the step chosen there.
  Loesungsweg gezeigterWeg_;
  void markiereGewaehltenSchritt();
  // The count of the board's solutions when it is not exactly one: the message of
  // "Lösungen zählen" is shown and nothing else happens.
  [[nodiscard]] std::optional<Ziffernbrett> findeEinzigeLoesung();
};

}  // namespace kf

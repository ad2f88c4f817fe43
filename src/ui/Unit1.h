// The main window: the board, the commands, the options and the counters. The session
// (sitzung/Sitzung.h) holds the board, the engine and what each command does to them; this
// window owns it, binds its controls to it and serves as its window (Fensterschnittstelle).
// The class is declared here once; its methods are defined in the files of their part of
// the window.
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

#include "analyse/Loesungsweg.h"
#include "analyse/Technik.h"
#include "brett/Brettmodell.h"
#include "brett/Herkunft.h"
#include "brett/Verlauf.h"
#include "brett/Ziffernbrett.h"
#include "brett/Ziffernmenge.h"
#include "rechenwerk/Fensterschnittstelle.h"
#include "rechenwerk/Rechenwerk.h"
#include "sitzung/Sitzung.h"
#include "spielstand/Autosicherung.h"
#include "spielstand/Bestzeitenablage.h"
#include "texte/Meldungstexte.h"
#include "texte/Uebersetzer.h"
#include "ui/Spieltafel.h"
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
  // The board, the engine and what the commands do to them; first, so that the names
  // below can refer to it.
  Sitzung sitzung_{*this};

 public:
  // `u` speaks the window's words and outlives it; German without one.
  TForm1(TApplication& anwendung, TForm2& form2, const Uebersetzer& u = deutsch());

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

  // ---- the session and its engine ----
  [[nodiscard]] Sitzung& sitzung() { return sitzung_; }
  [[nodiscard]] const Sitzung& sitzung() const { return sitzung_; }
  [[nodiscard]] Rechenwerk& rechenwerk() { return sitzung_.rechenwerk(); }
  [[nodiscard]] const Rechenwerk& rechenwerk() const { return sitzung_.rechenwerk(); }

  // The board cell the user selected last; typed digits go there.
  std::int32_t gewaehlte_Spalte = 0;
  std::int32_t gewaehlte_Zeile = 0;

  // ---- the board's cells: the board (the engine's Brettmodell), which StringGrid1 shows ----
  [[nodiscard]] Brettmodell& brett() { return sitzung_.brett(); }
  [[nodiscard]] const Brettmodell& brett() const { return sitzung_.brett(); }
  [[nodiscard]] const std::string& liesZelle(int c, int r) const {
    return rechenwerk().liesZelle(c, r);
  }
  void setzeZelle(int c, int r, const std::string& text) { rechenwerk().setzeZelle(c, r, text); }
  // How the board draws cell (c, r): conflict background, origin colour, outline.
  [[nodiscard]] TCellStyle bildeZellstil(int c, int r) const;
  // The chain of the marked step over the cells: its candidates, its links (strong solid,
  // weak dashed) and the candidates it removes crossed out; nothing without a chain.
  [[nodiscard]] TGridSketch bildeSkizze() const;
  // The colours of the program's windows ("Farbschema"): the menu's choice checked, every
  // window drawn in it at the next mirroring. The board and the print keep their colours.
  [[nodiscard]] Farbschema liesFarbschema() const { return Application.farbschema; }
  void waehleFarbschema(Farbschema schema);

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
  void zeigeUeber();

  // ---- the rater's commands (ui/Bewertungsbefehle.cpp) ----
  // "Tipp": names the next digit of the solving path and marks its cell and its reason.
  void gibTipp() { sitzung_.gibTipp(); }
  void bestimmeSchwierigkeit() { sitzung_.bestimmeSchwierigkeit(); }
  void zeigeLoesungsweg();
  // The level "eindeutiges Sudoku" makes (none: any), and its check in the submenu.
  void waehleStufe(std::optional<Stufe> stufe);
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
  [[nodiscard]] bool istFesteZiffer(int c, int r) const { return sitzung_.istFesteZiffer(c, r); }
  // ---- keeping a game (ui/Spielstandbefehle.cpp): saved and opened by hand, the puzzle
  // files people exchange, and the automatic save ----
  void speichereSpiel();
  void oeffneSpiel();
  // Opens a saved game or a puzzle file, as "Spiel öffnen…" opens the one chosen in its
  // dialog: the file named on the command line. A file that cannot be read leaves the
  // board as it was, with a message.
  void oeffneDatei(const std::string& pfad);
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
  void beginneZufaelligeRaetsel(std::uint64_t saat) { sitzung_.beginneZufaelligeRaetsel(saat); }
  // The playing time of the held puzzle in whole seconds, and its setting for a game taken
  // up again.
  [[nodiscard]] long long gespielteSekunden() const { return spielzeit_.liesSekunden(); }
  void setzeGespielteSekunden(long long sekunden);
  [[nodiscard]] const Spielzeit& liesSpielzeit() const { return spielzeit_; }
  // What the saved game keeps beside the board and the history.
  [[nodiscard]] Spielangaben bildeSpielangaben() const {
    return {gespielteSekunden(), sitzung_.liesRaetselstufe(), sitzung_.hatRechnerGeholfen()};
  }
  // "Rätsel Nr. …": asks for a number and makes its puzzle at the chosen level.
  void erzeugeRaetselNachNummer();
  // The time, "Pause", the title and the board's cover as the state of play says.
  void aktualisiereSpielanzeige();

  // ---- the hint's words and the play view (ui/Spielansicht.cpp) ----
  // The words of "Tipp", until the board changes: below the board in the window's strip
  // beneath its client area (TForm::Fussleistenhoehe), beside the board in the play view.
  TLabel Tipptext{"Tipptext"};
  // Told the words of each hint as they are shown (the scenario runner prints them).
  std::function<void(const std::string& text)> beiTipp;
  // The play view's panel beside the board: the level and the number, the time (Uhranzeige,
  // moved there) with "Pause", "Tipp", notes on or off, undo and redo, each digit's count
  // still to place, and the way back to the whole window.
  TLabel Spielstufe{"Spielstufe"};
  TButton Pausenknopf{"Pausenknopf"};
  TButton Tippknopf{"Tippknopf"};
  TCheckBox Notizenkasten{"Notizenkasten"};
  TButton Rueckgaengigknopf{"Rueckgaengigknopf"};
  TButton Wiederholenknopf{"Wiederholenknopf"};
  TLabel Restueberschrift{"Restueberschrift"};
  std::array<TPanel, 9> Restziffern{TPanel{"Rest1"}, TPanel{"Rest2"}, TPanel{"Rest3"},
                                    TPanel{"Rest4"}, TPanel{"Rest5"}, TPanel{"Rest6"},
                                    TPanel{"Rest7"}, TPanel{"Rest8"}, TPanel{"Rest9"}};
  TButton Ansichtsknopf{"Ansichtsknopf"};
  // "Spielansicht": the solver's controls step aside and the board takes the room; off,
  // the window is as its designer laid it out, to the pixel. The menu's check follows.
  void schalteSpielansicht(bool an);
  [[nodiscard]] bool istSpielansicht() const { return spielansicht_; }
  // Whether `c` belongs to the play view's panel (shown only there).
  [[nodiscard]] bool gehoertZurSpieltafel(const TControl& c) const;
  // The panel's texts and buttons as the game stands.
  void aktualisiereSpieltafel();
  [[nodiscard]] const Spieltafel& liesSpieltafel() const { return spieltafel_; }

  // ---- printing the puzzle (ui/Raetseldruck.cpp) ----
  // The puzzle as a printed sheet: the board's givens, the level where it is known, and
  // the givens as one line of 81 characters.
  [[nodiscard]] Druckblatt bildeRaetselblatt() const;
  void druckeRaetsel();
  void speichereRaetselAlsPdf();

  TApplication& Application;
  TForm2& Form2;

 private:
  const Uebersetzer* uebersetzer_;

 public:
  // The solving-path window of "Lösungsweg zeigen".
  Wegfenster wegfenster{Application, *uebersetzer_};

  [[nodiscard]] bool istLangerLauf() const { return langerLauf_; }

  // The language of the window's captions and messages.
  [[nodiscard]] const Uebersetzer& uebersetzer() const { return *uebersetzer_; }

 private:
  bool langerLauf_ = false;

  // Lets the window system run when a long computation has kept it waiting too long.
  void bedieneFenstersystem(std::chrono::steady_clock::time_point& zuletzt);
  void beginneLangenLauf();
  // The enabled state of each control before a long computation disabled it.
  std::vector<bool> vorherFrei_;
  // The controls' places, captions and fonts, the focus order, the board's menu and the
  // tooltips (ui/Formularaufbau.cpp), part by part.
  void baueFensterAuf();
  void richteFormularEin();
  void platziereTitelzeile();
  void platziereBrett();
  void platziereBefehleUndOptionen();
  void platziereBeschriftungen();
  void platziereFelderUndZaehler();
  void legeFokusfolgeFest();
  void setzeHinweise();
  // The controls' events to their handlers (ui/Unit1.cpp).
  void verbindeEreignisse();

  // ---- the window as the engine sees it (ui/Rechenwerkanbindung.cpp) ----
  [[nodiscard]] bool liesKaestchen(Kontrollkaestchen kaestchen) const override;
  void setzeKaestchen(Kontrollkaestchen kaestchen, bool an) override;
  [[nodiscard]] std::int32_t liesZahl(Zahlenfeld feld) const override;
  void zeigeZaehler(Zaehler zaehler, std::int64_t wert) override;
  void schalteTaktgeber(bool an) override { Timer1.Enabled = an; }
  [[nodiscard]] bool istTaktgeberAn() const override { return Timer1.Enabled; }
  void zeigeMeldung(const Meldung& meldung) override {
    Application.ShowMessage(formuliere(meldung, *uebersetzer_));
  }
  void zeigeTipp(const Meldung& tipp) override;
  void schreibeKandidatenzelle(int c, int r, const std::string& text) override {
    Form2.StringGrid1.SetCell(c, r, text);
  }
  void zeigePaarpruefung(const std::string& text) override;
  void verbergePaarpruefung() override { Edit4.Visible = false; }
  bool gewaehreFensterzeit(std::chrono::steady_clock::time_point& zuletzt) override;
  void beendeLangenLauf() override;
  // Whether a solve or generation goes on after the current event.
  [[nodiscard]] bool laeuftNoch() const override { return Timer1.Enabled || langerLauf_; }

  friend struct Brettbefehle;
  // The items of the board's menu, one per line of the table, in its order.
  std::vector<std::optional<TMenuItem>> brettpunkte_;
  void baueBrettmenueAuf();
  void baueBewertungsbefehleAuf();
  // A board cell was written: StringGrid1, which reads the board's texts in place, repaints it.
  void zelleGeschrieben(std::size_t zelle, bool inhaltGeaendert) override;
  // The puzzle was held or let go: the check item "Rätsel festhalten" shows it.
  void festhaltenGeschaltet(bool an) override;

  // ---- keeping a game (ui/Spielstandbefehle.cpp) ----
  std::unique_ptr<Autosicherung> autosicherung_;
  void bindeSpielstand();
  // A change of the game: the automatic save writes it within a second.
  void vermerkeSpielaenderung();
  void sichereAutomatisch();
  // Every command that drops a game in progress asks first. True when the game may go.
  [[nodiscard]] bool darfSpielVerwerfen();
  // The playing time, written while the clock runs (Autosicherung::zeitabstand).
  void sichereSpielzeit();
  // The playing time the automatic save wrote last.
  long long gesicherteSekunden_ = 0;
  // The game (Sitzung::liesSpielnummer) the clock counts the time of.
  std::uint64_t spielDerUhr_ = 0;
  void zeigeTitel(const std::string& zusatz);
  void uebernehmeSpiel(Spielstand spiel);
  // What the title names after the program (and the puzzle's number): the puzzle of a
  // file, or a game taken up again.
  std::string titelzusatz_;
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

  // ---- the play view (ui/Spielansicht.cpp) ----
  bool spielansicht_ = false;
  Spieltafel spieltafel_;
  // Where the board, its lines and the time stood before the play view moved them.
  std::vector<std::array<int, 4>> entworfeneOrte_;
  void bindeSpielansicht();
  // The hint's words as the session keeps them.
  void zeigeTipptext();
  // The board and the panel in the play view, sized to the room.
  void ordneSpielansichtAn();
  void platziereSpieltafel(int x);
  // The hint's words in the strip below the specified client area.
  void platziereTipptextUnterDemBrett();
  // The board's block lines and frame around a board of side `seite` at its place.
  void platziereBrettlinien(int seite, int zellbreite);
  // The counts of the digits whose count changed.
  void zeigeRest(int ziffer);
};

}  // namespace kf

// The main window: the board, the commands, the options and the counters, and the whole
// Sudoku engine as its methods. The class is declared here once; its methods are defined
// in the folders of their subsystems (model/, solver/, control/, ui/).
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/EindeutigesSudoku.h"
#include "model/Herkunft.h"
#include "model/Ziffernbrett.h"
#include "model/Ziffernmenge.h"
#include "ui/Unit2.h"
#include "widgets/Controls.h"
#include "widgets/Menus.h"

namespace kf {

// Outcome of one logic pass.
enum class Durchgangsergebnis { Gesetzt, Widerspruch, Nichts };
// Outcome of one random step.
enum class Zufallsergebnis { Gesetzt, Keine };
// The states of one solve run.
enum class Laufzustand { Pass, LogicCount, Stuck, Full, GiveUp, RandomStep, Restart, End };

class TForm1 : public TForm {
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

  // ---- run state ----
  std::int32_t Logikzahlen = 0;
  std::int32_t Zufallszahlen = 0;
  std::int32_t Versuche = 0;
  std::int32_t Kandidatenzahl = 0;
  std::int32_t Sicherung_vorhanden = 0;
  std::array<std::string, 81> Sicherung{};  // entry column * 9 + row
  std::int32_t Generiermodus = 0;
  std::int32_t gewaehlte_Spalte = 0;
  std::int32_t gewaehlte_Zeile = 0;
  // The random step's pick list: column, row and drawn digit of each listed cell, in the
  // slots 1 to n of a listing of n cells (slot 0 stays unused). A listing lists at most
  // the 81 cells; 1001 slots is the size the original program gave these arrays, kept so
  // that the arrays are the same, not because any listing could need them.
  std::array<std::int32_t, 1001> Wahl_Spalte{};
  std::array<std::int32_t, 1001> Wahl_Zeile{};
  std::array<std::int32_t, 1001> Wahl_Zahl{};
  std::array<std::int32_t, 9> Spaltensummen{};
  std::array<std::int32_t, 9> Zeilensummen{};
  std::uint32_t Zufallssaat = 0;

  // ---- board and candidate table (model/) ----
  [[nodiscard]] const std::string& liesZelle(int c, int r) const { return StringGrid1.Cell(c, r); }
  void setzeZelle(int c, int r, const std::string& text) { StringGrid1.SetCell(c, r, text); }
  // The candidate table, one digit set per cell (entry column * 9 + row): digit d of
  // cell (c, r) is a candidate exactly when bit d is set.
  [[nodiscard]] int istKandidat(int c, int r, int d) const {
    return enthaelt(Kandidaten[berechneZellindex(c, r)], d) ? 1 : 0;
  }
  void setzeKandidat(int c, int r, int d, int wert);
  [[nodiscard]] Ziffernmenge liesKandidaten(int c, int r) const {
    return Kandidaten[berechneZellindex(c, r)];
  }
  void Zahl_setzen(int c, int r, int d);
  [[nodiscard]] std::string Kandidatentext(int c, int r) const;
  void scannen();
  // The digit a cell holds: 0 for an empty cell, 1 to 9 for a digit, 10 for any other
  // text (filled, but no digit). Kept in step with every cell write.
  [[nodiscard]] int liesInhalt(int c, int r) const { return inhalt_[berechneZellindex(c, r)]; }
  // Where the cell's digit came from; kept in step with every cell write.
  [[nodiscard]] Herkunft liesHerkunft(int c, int r) const {
    return herkunft_[berechneZellindex(c, r)];
  }
  // True when the cell's digit stands a second time in its row, column or block.
  [[nodiscard]] bool istImKonflikt(int c, int r) const;
  // The cell of the digit that a logic pass or random step placed last, as long as that
  // digit still stands there; else -1 for both.
  [[nodiscard]] int liesLetzteSpalte() const;
  [[nodiscard]] int liesLetzteZeile() const;
  // How the board draws cell (c, r): conflict background, origin colour, outline.
  [[nodiscard]] TCellStyle bildeZellstil(int c, int r) const;
  [[nodiscard]] int zaehleGefuellteZellen() const { return gefuellt_; }

  // ---- solver/ ----
  Durchgangsergebnis Durchgang();
  std::uint32_t Zufall(std::uint32_t n);
  Zufallsergebnis Zufallszahl_setzen();
  void speichern();
  void laden();
  void Zuruecksetzen();
  void Kandidaten_anzeigen();
  void Berechnung();
  void Paarpruefung();
  void Button7Click();

  // ---- control/ ----
  void Button1Click();
  void Timer1Timer();
  void Button4Click();
  void CheckBox4Click();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Button5Click();
  void neues_Sudoku();
  // The number in Edit1 or Edit3 as the fields keep it (a positive whole number).
  [[nodiscard]] static std::int32_t liesZahl(const TEdit& feld, std::int32_t ersatz);

  // ---- ui/ ----
  void CheckBox1Click();
  void StringGrid1SelectCell(int col, int row, bool& canSelect);
  void StringGrid1KeyPress(char& key);
  void Button2Click();
  void Button3Click();
  void Button6Click();
  void Button8Click();
  void FormResize();
  // Shows a counter value in its panel.
  static void zeigeZahl(TPanel& panel, std::int64_t wert) { panel.Caption = std::to_string(wert); }

  // ---- the board's menu (ui/Brettmenue.cpp): context menu, menu button, shortcuts ----
  TPopupMenu brettmenue{"Brettmenue"};
  TMenuItem punktEinfuegen{"PunktEinfuegen", "Sudoku einfügen", "Ctrl+V"};
  TMenuItem punktKopieren{"PunktKopieren", "Sudoku kopieren", "Ctrl+C"};
  TMenuItem punktZaehlen{"PunktZaehlen", "Lösungen zählen", "Ctrl+L"};
  TMenuItem punktEindeutig{"PunktEindeutig", "eindeutiges Sudoku", "Ctrl+E"};
  TMenuItem punktDrucken{"PunktDrucken", "Drucken…", "Ctrl+P"};
  TMenuItem punktPdf{"PunktPdf", "Als PDF speichern…"};
  TMenuItem punktHerkunft{"PunktHerkunft", "Herkunft zeigen", "Ctrl+H"};
  TMenuItem punktUeber{"PunktUeber", "Über Knobelfix…"};
  void fuegeSudokuEin();
  void kopiereSudoku();
  void zaehleLoesungen();
  void erzeugeEindeutigesSudoku();
  void zeigeUeber();

  // ---- printing the puzzle (ui/Raetseldruck.cpp) ----
  // The puzzle as a printed sheet: the board's givens, the level where it is known, and
  // the givens as one line of 81 characters.
  [[nodiscard]] Druckblatt bildeRaetselblatt() const;
  void druckeRaetsel();
  void speichereRaetselAlsPdf();
  // The puzzle's level as the sheet names it ("leicht" ...), where the program knows it;
  // empty while it does not.
  [[nodiscard]] std::string bestimmeBlattschwierigkeit() const;

  TApplication& Application;
  TForm2& Form2;

  // While a solve with "extrem schnell" lets the window system run, "Stopp" or the
  // closing of the window asks it to end at its next step.
  bool stoppAngefordert = false;
  [[nodiscard]] bool istLangerLauf() const { return langerLauf_; }
  // For tests and the fuzzer: a solve with "extrem schnell" ends (as by "Stopp") after
  // this many restarts within one run; 0 means no bound.
  std::uint64_t neustartgrenze = 0;

 private:
  std::array<Ziffernmenge, 81> Kandidaten{};
  std::array<std::uint8_t, 81> inhalt_{};
  std::array<Herkunft, 81> herkunft_{};
  // The origins of the cells when the snapshot was taken.
  std::array<Herkunft, 81> sicherungHerkunft_{};
  // The cell index of the digit the solver placed last; 81 for none.
  std::size_t letzteSolverzelle_ = 81;
  // A logic pass or a random step has just written cell (c, r).
  void merkeSolverziffer(int c, int r, Herkunft herkunft);
  // Every digit on the board becomes a given (the end of a generation).
  void macheZiffernZuGegebenen();
  int gefuellt_ = 0;

  // State derived from the board and the table, kept in step with every cell write and
  // every change of the table, so that a logic pass reads it instead of counting afresh.
  // Indexed by unit (see model/Ziffernmenge.h for the numbering).
  // brettZahl_: how many cells of a unit hold each digit; brettMenge_: the digits it holds.
  std::array<std::array<std::uint8_t, 10>, 27> brettZahl_{};
  std::array<Ziffernmenge, 27> brettMenge_{};
  // kandZahl_: how many cells of a unit have each digit as a candidate; kandIrgendwo_: the
  // digits some cell of the unit has; kandEinmal_: those exactly one cell has.
  std::array<std::array<std::uint8_t, 10>, 27> kandZahl_{};
  std::array<Ziffernmenge, 27> kandIrgendwo_{};
  std::array<Ziffernmenge, 27> kandEinmal_{};
  // Sets the candidates of cell i (column * 9 + row), keeping the unit counts in step.
  void aendereKandidaten(std::size_t i, Ziffernmenge neu);
  bool langerLauf_ = false;

  void erfasseZelle(int c, int r);
  // Sets the counters and their panels to 0 and empties the board, column by column.
  void leereZaehlerUndBrett();
  // Lets the window system run when a long computation has kept it waiting too long.
  void bedieneFenstersystem(std::chrono::steady_clock::time_point& zuletzt);
  void beginneLangenLauf();
  void beendeLangenLauf();
  // The enabled state of each control before a long computation disabled it.
  std::vector<bool> vorherFrei_;
  void baueFensterAuf();

  // The board's digits, row 0 first (any other text counts as empty), and the writing of
  // such a board into the cells.
  [[nodiscard]] Ziffernbrett liesZiffernbrett() const;
  void schreibeZiffernbrett(const Ziffernbrett& brett);
  void baueBrettmenueAuf();
  // Puzzles with exactly one solution, from a random stream of their own.
  EindeutigesSudoku eindeutigesSudoku_;
  // Whether the menu could be used before a long computation disabled it.
  bool menueVorherFrei_ = true;
};

}  // namespace kf

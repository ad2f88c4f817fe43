// The main window: the board, the commands, the options and the counters. The engine
// (rechenwerk/Rechenwerk.h) holds the run state and does the steps; this window owns it,
// hands it the user's commands and serves as its window (Fensterschnittstelle). The class
// is declared here once; its methods are defined in the files of their part of the window.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analyse/EindeutigesSudoku.h"
#include "brett/Herkunft.h"
#include "brett/Ziffernbrett.h"
#include "brett/Ziffernmenge.h"
#include "rechenwerk/Fensterschnittstelle.h"
#include "rechenwerk/Rechenwerk.h"
#include "ui/Unit2.h"
#include "widgets/Controls.h"
#include "widgets/Menus.h"

namespace kf {

class TForm1 : public TForm, private Fensterschnittstelle {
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

  // ---- the board's cells: the grid's own texts ----
  [[nodiscard]] const std::string& liesZelle(int c, int r) const override {
    return StringGrid1.Cell(c, r);
  }
  void setzeZelle(int c, int r, const std::string& text) { StringGrid1.SetCell(c, r, text); }
  // How the board draws cell (c, r): conflict background, origin colour, outline.
  [[nodiscard]] TCellStyle bildeZellstil(int c, int r) const;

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

  [[nodiscard]] bool istLangerLauf() const { return langerLauf_; }

 private:
  bool langerLauf_ = false;

  // Lets the window system run when a long computation has kept it waiting too long.
  void bedieneFenstersystem(std::chrono::steady_clock::time_point& zuletzt);
  void beginneLangenLauf();
  // The enabled state of each control before a long computation disabled it.
  std::vector<bool> vorherFrei_;
  void baueFensterAuf();

  // ---- the window as the engine sees it (ui/Rechenwerkanbindung.cpp) ----
  void schreibeZelle(int c, int r, const std::string& text) override {
    StringGrid1.SetCell(c, r, text);
  }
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
  void baueBrettmenueAuf();
  // Puzzles with exactly one solution, from a random stream of their own.
  EindeutigesSudoku eindeutigesSudoku_;
  // Whether the menu could be used before a long computation disabled it.
  bool menueVorherFrei_ = true;
};

}  // namespace kf

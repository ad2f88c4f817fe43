// The main window: the bindings of its controls' events, board entry, the small commands
// and the resizing of the board. Its layout is in ui/Formularaufbau.cpp.
#include "ui/Unit1.h"
#include "ui/Brettbefehle.h"

#include <cmath>

#include "ui/Programmangaben.h"

namespace kf {

TForm1::TForm1(TApplication& anwendung, TForm2& form2, const Uebersetzer& u)
    : TForm("Form1"), Application(anwendung), Form2(form2), uebersetzer_(&u) {
  baueFensterAuf();
  verbindeEreignisse();
  // The first sizing of the window already lays out the board.
  SetSize(662, 551);
}

void TForm1::verbindeEreignisse() {
  // Event bindings
  OnResize = [this] { FormResize(); };
  OnClose = [this] { sichereBeimSchliessen(); };
  StringGrid1.OnSelectCell = [this](int c, int r, bool& ok) { StringGrid1SelectCell(c, r, ok); };
  // Each control calls one command of the session, which makes it one step of the
  // history; the window shows what comes back.
  StringGrid1.OnKeyPress = [this](char& key) { StringGrid1KeyPress(key); };
  StringGrid1.OnCtrlDigit = [this](int ziffer) { schalteNotiz(ziffer); };
  // The grid shows the board's own texts: every write of a cell, by anyone, reaches it from
  // there as a mark for the repaint.
  StringGrid1.zeigeTexteVon(brett().liesTexttafel());
  brett().beobachte(*this);
  // Every step, undo and redo: the automatic save hears of it, and the time and the title
  // show the new state of play.
  sitzung_.beobachteSpielaenderungen([this] {
    vermerkeSpielaenderung();
    aktualisiereSpielanzeige();
  });
  StringGrid1.OnCellStyle = [this](int c, int r) { return bildeZellstil(c, r); };
  StringGrid1.OnSketch = [this] { return bildeSkizze(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  Button4.OnClick = [this] { Button4Click(); };
  Button5.OnClick = [this] { Button5Click(); };
  Button6.OnClick = [this] { Button6Click(); };
  Button7.OnClick = [this] { Button7Click(); };
  Button8.OnClick = [this] { Button8Click(); };
  CheckBox1.OnClick = [this] { CheckBox1Click(); };
  CheckBox4.OnClick = [this] { CheckBox4Click(); };
  Edit1.OnChange = [this] { Edit1Change(); };
  Edit2.OnChange = [this] { Edit2Change(); };
  Edit3.OnChange = [this] { Edit3Change(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

// "Zufallsschritte": the restart counter and its heading are shown exactly while random
// steps are allowed.
void TForm1::CheckBox1Click() {
  const bool an = CheckBox1.Checked();
  Label2.Visible = an;
  Panel1.Visible = an;
}

void TForm1::StringGrid1SelectCell(int col, int row, bool& /*canSelect*/) {
  gewaehlte_Spalte = col;
  gewaehlte_Zeile = row;
}

// A digit 1 to 9 goes into the selected cell; any other character key empties it. While
// "Rätsel festhalten" holds the puzzle, its own digits take no key, and a typed digit is
// the player's; with "Notizen" on, a digit in an empty cell switches that note instead.
void TForm1::StringGrid1KeyPress(char& key) {
  const bool alsNotiz = punkt(Brettbefehl::Notizen).Checked;
  if (sitzung_.drueckeTaste(gewaehlte_Spalte, gewaehlte_Zeile, key, alsNotiz) ==
      Tastenwirkung::Geloest)
    Application.ShowMessage(bildeGlueckwunsch());
}

// "Neu": on a begun game it asks first; undoing it holds the puzzle again.
void TForm1::Button2Click() {
  if (!darfSpielVerwerfen()) return;
  sitzung_.neu();
  zeigeTitel({});
}

// "kontrollieren"
void TForm1::Button3Click() {
  Application.ShowMessage(rechenwerk().istRichtigGeloest()
                              ? uebersetzer().uebersetze("Meldung", "Sudoku richtig")
                              : uebersetzer().uebersetze("Meldung", "Sudoku falsch"));
}

// "Lösungsraster zeigen"
void TForm1::Button6Click() { Form2.Show(); }

// The hidden Button7: the pair check by itself.
void TForm1::Button7Click() { rechenwerk().Paarpruefung(); }

// "Kontakt"
void TForm1::Button8Click() { Application.ShowMessage(bildeKontaktZeile(uebersetzer())); }

namespace {
// The smallest board: nine columns of one pixel each beside their grid lines.
constexpr int kleinstesBrett = 36;
}  // namespace

// The board takes as much room as the window allows while staying square; its cells,
// digits and block lines scale with it.
void TForm1::FormResize() {
  if (spielansicht_) {
    ordneSpielansichtAn();
    return;
  }
  const int links = StringGrid1.Left;
  const int oben = StringGrid1.Top;
  const int breite = Width();
  const int hoehe = Height();
  if (breite - links - StringGrid1.Width > hoehe - oben - StringGrid1.Height) {
    StringGrid1.Height = std::max(hoehe - oben - 50, kleinstesBrett);
    StringGrid1.Width = StringGrid1.Height;
  } else {
    StringGrid1.Width = std::max(breite - links - 30, kleinstesBrett);
    StringGrid1.Height = StringGrid1.Width;
  }
  const int seite = StringGrid1.Width;
  // Both roundings go to the nearest whole number with halves to the even neighbour
  // (std::nearbyint in the default rounding mode), on purpose: the layout must come out
  // as the original program's did, font sizes included (a cell width of 42 gives 31.5
  // points and so 32, one of 38 gives 28.5 and so 28). seite / 9 never ends in .5; the
  // font size meets a half whenever the cell width leaves 2 when divided by 4.
  const int zellbreite = static_cast<int>(std::nearbyint(seite / 9.0)) - 3;
  StringGrid1.DefaultColWidth = zellbreite;
  StringGrid1.DefaultRowHeight = StringGrid1.DefaultColWidth;
  StringGrid1.Font.SetSize(static_cast<int>(std::nearbyint(zellbreite * 0.75)));
  platziereBrettlinien(seite, zellbreite);
  platziereTipptextUnterDemBrett();
}

void TForm1::platziereBrettlinien(int seite, int zellbreite) {
  const int links = StringGrid1.Left;
  const int oben = StringGrid1.Top;
  // Around the board at its place (the designed place keeps the designed lines).
  for (TPanel* p : {&Panel4, &Panel5, &Panel6, &Panel9}) p->Top = oben;
  Panel2.Left = links;
  Panel3.Left = links;
  Panel9.Left = links - 9;
  Panel8.Left = links - 8;
  Panel8.Top = oben - 8;
  Panel7.Left = links - 8;
  Panel4.Left = links + 3 * zellbreite + 5;
  Panel5.Left = links + 6 * zellbreite + 15;
  Panel6.Left = links + seite - 5;
  Panel7.Top = oben + seite - 5;
  Panel2.Top = oben + 3 * zellbreite + 5;
  Panel3.Top = oben + 6 * zellbreite + 15;

  for (TPanel* p : {&Panel4, &Panel5, &Panel6, &Panel9}) p->Height = seite;
  Panel8.Width = seite + 10;
  Panel2.Width = seite;
  Panel3.Width = seite;
  Panel7.Width = seite + 10;
}

}  // namespace kf

// The layout of the main window, as its designer drew it: the form, the places, captions
// and fonts of its controls part by part, their focus order and their tooltips. The
// bindings of the controls' events and the handlers are in ui/Unit1.cpp.
#include <initializer_list>
#include <string>

#include "ui/Brettbefehle.h"
#include "ui/Programmangaben.h"
#include "ui/Unit1.h"

namespace kf {

namespace {

constexpr TColor hintergrund = 0xE0FCF9;  // red 224, green 252, blue 249
// The same hue in the dark scheme: a deep teal, on which the light text keeps 12 : 1.
constexpr TColor dunklerHintergrund = 0x1B3634;

TFont bildeSchrift(const char* name, int pixel, bool fett) { return TFont{name, pixel, fett}; }
TFont bildeTimes(int pixel, bool fett) { return bildeSchrift("Times New Roman", pixel, fett); }

}  // namespace

// The parts in their order: the tooltips name a command of the board's menu, which is
// built before them.
void TForm1::baueFensterAuf() {
  richteFormularEin();
  platziereTitelzeile();
  platziereBrett();
  platziereBefehleUndOptionen();
  platziereBeschriftungen();
  platziereFelderUndZaehler();
  legeFokusfolgeFest();
  baueBrettmenueAuf();
  setzeHinweise();
}

// The form itself: its caption, place, colour, font and frame, its controls in their
// order, its smallest size and the timer of a run.
void TForm1::richteFormularEin() {
  Caption = programmname;
  Left = 200;
  Top = 119;
  Color = hintergrund;
  dunkleFarbe = dunklerHintergrund;
  Font = TFont{};
  BorderStyle = TBorderStyle::Sizeable;

  Controls = {&StringGrid1, &Button1, &Label1,    &CheckBox1, &Label2,  &Button2,   &Panel2,
              &Panel3,      &Panel5,  &Button3,   &Panel6,    &Panel7,  &Panel8,    &Panel9,
              &Button4,     &Edit1,   &Panel1,    &CheckBox2, &Label4,  &Label3,    &Panel10,
              &CheckBox4,   &Label5,  &Panel11,   &Label6,    &Panel12, &Label7,    &Label8,
              &Edit2,       &Label9,  &Panel4,    &Edit3,     &Label11, &Button5,   &Button6,
              &Button7,     &Edit4,   &CheckBox3, &Label12,   &Button8, &Uhranzeige};

  // The smallest window: every control whole, the title line to its right end at 553 and
  // the row above the board to 617 (where the window system puts the board's menu
  // button), the left column down to its last label at 474, with some room to spare. The
  // board follows the window and fits whatever it is.
  kleinsteInnenbreite = 625;
  kleinsteInnenhoehe = 482;

  Timer1.Enabled = false;
  Timer1.SetInterval(1);
}

// The title line: "Kontakt", the program's name and its author.
void TForm1::platziereTitelzeile() {
  const Uebersetzer& u = *uebersetzer_;
  Button8.SetBounds(0, 0, 57, 25);
  Button8.Caption = u.uebersetze("Fenster", "Kontakt");
  Label1.SetBounds(200, 0, 228, 33);
  Label1.AutoSize = true;
  Label1.Caption = programmname;
  Label1.Font = bildeTimes(29, true);
  Label12.SetBounds(496, 0, 57, 19);
  Label12.WordWrap = true;
  Label12.Caption = "by Quarro";
  Label12.Font = bildeTimes(16, false);
}

// The board, and its block lines above it.
void TForm1::platziereBrett() {
  StringGrid1.SetBounds(224, 80, 393, 393);
  StringGrid1.DefaultColWidth = 40;
  StringGrid1.DefaultRowHeight = 40;
  StringGrid1.GridLineWidth = 3;
  StringGrid1.ScrollBars = false;
  StringGrid1.Color = clWhite;
  StringGrid1.Cursor = TCursor::HandPoint;
  StringGrid1.Font = bildeTimes(37, true);

  // Block separators (red) and frame (black), above the grid.
  const auto linie = [](TPanel& p, TColor farbe, int l, int t, int w, int h) {
    p.SetBounds(l, t, w, h);
    p.Color = farbe;
  };
  linie(Panel4, clRed, 350, 80, 7, 385);
  linie(Panel5, clRed, 481, 80, 7, 385);
  linie(Panel2, clRed, 224, 208, 385, 9);
  linie(Panel3, clRed, 224, 336, 385, 9);
  linie(Panel9, clBlack, 215, 80, 9, 385);
  linie(Panel6, clBlack, 608, 80, 9, 385);
  linie(Panel8, clBlack, 216, 72, 392, 9);
  linie(Panel7, clBlack, 216, 464, 393, 9);
}

// The commands' buttons and the options' check boxes.
void TForm1::platziereBefehleUndOptionen() {
  const Uebersetzer& u = *uebersetzer_;
  // Commands
  const auto knopf = [&u](TButton& b, int l, int t, int w, const char* text) {
    b.SetBounds(l, t, w, 25);
    b.Caption = u.uebersetze("Fenster", text);
  };
  knopf(Button6, 216, 40, 129, merkeText("Fenster", "Lösungsraster zeigen"));
  knopf(Button3, 16, 128, 75, merkeText("Fenster", "kontrollieren"));
  knopf(Button1, 104, 128, 75, merkeText("Fenster", "Berechnen !"));
  knopf(Button2, 16, 160, 75, merkeText("Fenster", "Neu"));
  knopf(Button4, 104, 160, 75, merkeText("Fenster", "Stopp"));
  knopf(Button5, 16, 272, 89, merkeText("Fenster", "neues Sudoku"));
  knopf(Button7, 112, 16, 75, "Button7");
  Button7.Visible = false;

  // Options
  const auto box = [&u](TCheckBox& b, int l, int t, int w, const char* text) {
    b.SetBounds(l, t, w, 17);
    b.Caption = u.uebersetze("Fenster", text);
  };
  box(CheckBox1, 24, 208, 113, merkeText("Fenster", "Zufallsschritte"));
  CheckBox1.InitChecked(true);
  box(CheckBox2, 24, 224, 97, merkeText("Fenster", "extrem schnell"));
  box(CheckBox4, 24, 240, 97, merkeText("Fenster", "einzelne Schritte"));
  box(CheckBox3, 24, 192, 97, merkeText("Fenster", "Logikprinzip an"));
  CheckBox3.Visible = false;
}

// The labels, and the names by which a screen reader calls the fields and counters.
void TForm1::platziereBeschriftungen() {
  const Uebersetzer& u = *uebersetzer_;
  const auto beschriftung = [&u](TLabel& l, int x, int y, int w, int h, const char* text,
                                 const TFont& f) {
    l.SetBounds(x, y, w, h);
    l.WordWrap = true;
    l.Caption = u.uebersetze("Fenster", text);
    l.Font = f;
  };
  beschriftung(Label4, 48, 40, 136, 22, merkeText("Fenster", "Geschwindigkeit"),
               bildeTimes(19, true));
  beschriftung(Label7, 16, 64, 24, 19, merkeText("Fenster", "alle"), bildeTimes(16, true));
  beschriftung(Label8, 88, 64, 100, 19, merkeText("Fenster", "Millisekunde/n"),
               bildeTimes(16, true));
  beschriftung(Label9, 88, 88, 100, 19, merkeText("Fenster", "Berechnung/en"),
               bildeTimes(16, true));
  beschriftung(Label11, 152, 272, 43, 19, merkeText("Fenster", "Felder"), bildeTimes(16, true));
  beschriftung(Label2, 0, 296, 208, 19, merkeText("Fenster", "Anzahl erforderlicher Versuche"),
               bildeTimes(16, true));
  beschriftung(Label6, 8, 352, 110, 34, merkeText("Fenster", "gesamt gesetzte Zahlen"),
               bildeTimes(15, true));
  beschriftung(Label3, 8, 392, 143, 34, merkeText("Fenster", "Durch Zufall gesetzte Zahlen:"),
               bildeTimes(15, true));
  beschriftung(Label5, 8, 440, 143, 34, merkeText("Fenster", "durch Logik gesetzte Zahlen:"),
               bildeTimes(15, true));
  // A screen reader names the fields and the counters by the labels beside them.
  Edit2.AccessibleName = Label8.Caption;
  Edit1.AccessibleName = Label9.Caption;
  Edit3.AccessibleName = Label11.Caption;
  Panel1.AccessibleName = Label2.Caption;
  Panel12.AccessibleName = Label6.Caption;
  Panel10.AccessibleName = u.uebersetze("Fenster", "Durch Zufall gesetzte Zahlen");
  Panel11.AccessibleName = u.uebersetze("Fenster", "durch Logik gesetzte Zahlen");
  StringGrid1.AccessibleName = u.uebersetze("Fenster", "Spielfeld");
}

// The number fields, the hidden pair display and the counters.
void TForm1::platziereFelderUndZaehler() {
  Edit2.SetBounds(48, 64, 33, 21);
  Edit2.InitText("1");
  Edit1.SetBounds(48, 88, 33, 21);
  Edit1.InitText("1");
  Edit3.SetBounds(120, 272, 25, 21);
  Edit3.InitText(std::to_string(standardFelder));
  Edit4.SetBounds(376, 40, 73, 21);
  Edit4.Visible = false;
  Edit4.Enabled = false;
  Edit4.ReadOnly = true;

  // Counters
  const auto zaehler = [](TPanel& p, int l, int t, int w, const TFont& f) {
    p.SetBounds(l, t, w, 25);
    p.Caption = "0";
    p.Font = f;
  };
  zaehler(Panel1, 88, 320, 33, TFont{});
  zaehler(Panel12, 160, 352, 49, bildeTimes(16, false));
  zaehler(Panel10, 160, 392, 49, bildeTimes(16, false));
  zaehler(Panel11, 160, 440, 49, bildeTimes(16, false));
}

void TForm1::legeFokusfolgeFest() {
  // Focus order: the window as it is read, the column on the left from the top (the
  // speed fields, the buttons row by row, the check boxes, "neues Sudoku" and its field),
  // then the board, "Lösungsraster zeigen" above it with the pair display beside it, the
  // menu's button and "Kontakt". Hidden controls keep their places and are passed over.
  // The board has the focus at start, so that typing goes into it at once.
  int reihe = 0;
  for (TControl* c : std::initializer_list<TControl*>{
           &Edit2, &Edit1, &Button3, &Button1, &Button2, &Button4, &CheckBox3, &CheckBox1,
           &CheckBox2, &CheckBox4, &Button5, &Edit3, &StringGrid1, &Button6, &Edit4, &Button7}) {
    c->TabOrder = reihe++;
  }
  brettmenue.ButtonTabOrder = reihe++;
  Button8.TabOrder = reihe++;
  ActiveControl = &StringGrid1;
}

// The tooltips, which a screen reader also reads as the controls' descriptions.
void TForm1::setzeHinweise() {
  const Uebersetzer& u = *uebersetzer_;
  Button5.Hint =
      fuelle(u.uebersetze("Fenster",
                          "Macht ein neues Sudoku mit so vielen Ziffern, wie „Felder“ "
                          "sagt; es kann viele Lösungen haben. Ein Sudoku mit genau "
                          "einer Lösung macht „%1“ im Menü (%2)."),
             {punkt(Brettbefehl::Eindeutig).Caption, punkt(Brettbefehl::Eindeutig).ShortCut});
  brettmenue.Hint = u.uebersetze(
      "Fenster",
      "Befehle für das Brett: Sudoku einfügen und kopieren, Lösungen zählen, eindeutiges Sudoku "
      "und mehr. Auch mit Rechtsklick auf das Brett, der Menütaste oder Shift+F10.");
}

}  // namespace kf

// The headless windows: the start state control by control, the scaling of the board with
// the window, board entry, the small commands and the candidate window.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"
#include "ui/Programm.h"

using namespace kf;

namespace {

using test::ProgrammMitMeldungen;

using test::liesBrett;
using test::setzeBrett;

// A board from a rule for the digit of cell (c, r); 0 leaves the cell empty.
std::string bildeBrett(const std::function<int(int, int)>& ziffer) {
  // Appended row by row, so cell (c, r) stands at index r * 9 + c; the tests that change or add up
  // single characters of such a text count on this order.
  std::string s;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int d = ziffer(c, r);
      s += d == 0 ? '.' : static_cast<char>('0' + d);
    }
  }
  return s;
}

// A correctly solved board that is not symmetric about its diagonal.
int berechneLoesung(int c, int r) { return (r * 3 + r / 3 + c) % 9 + 1; }

std::vector<std::string> liesKandidatenfenster(const TForm2& f) {
  std::vector<std::string> v;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) v.push_back(f.StringGrid1.Cell(c, r));
  }
  return v;
}

// Goes column by column, cell (c, r) at c * 9 + r, unlike liesKandidatenfenster. That makes no
// difference while a list is compared with another from this function, but the two kinds must not
// be matched index by index.
std::vector<Ziffernmenge> liesTabelle(const TForm1& f) {
  std::vector<Ziffernmenge> v;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) v.push_back(f.rechenwerk().liesKandidaten(c, r));
  }
  return v;
}

// Everything that the resizing may touch or must leave alone, one line per control.
std::vector<std::string> beschreibeGeometrie(const TForm1& f) {
  std::vector<std::string> v;
  // Entry i describes Controls[i], and BrettUndTrennlinien relies on this to skip controls by
  // index. The two cell sizes come after the controls, outside that range.
  for (const TControl* c : f.Controls) {
    std::ostringstream s;
    s << c->Name << ' ' << c->Left << ' ' << c->Top << ' ' << c->Width << ' ' << c->Height << ' '
      << c->Font.Name << ' ' << c->Font.Height << ' ' << c->Font.Bold << ' ' << c->Visible;
    v.push_back(s.str());
  }
  v.push_back("Spaltenbreite " + std::to_string(f.StringGrid1.DefaultColWidth));
  v.push_back("Zeilenhoehe " + std::to_string(f.StringGrid1.DefaultRowHeight));
  return v;
}

// Tries the control classes in turn, because the text is read through the concrete class. A
// control of another kind, such as the grid, yields an empty string, which is what its row in
// startzustand holds.
std::string beschriftung(const TControl& c) {
  if (const auto* b = dynamic_cast<const TButton*>(&c)) return b->Caption;
  if (const auto* b = dynamic_cast<const TCheckBox*>(&c)) return b->Caption;
  if (const auto* b = dynamic_cast<const TPanel*>(&c)) return b->Caption;
  if (const auto* b = dynamic_cast<const TLabel*>(&c)) return b->Caption;
  if (const auto* b = dynamic_cast<const TEdit*>(&c)) return b->Text();
  return {};
}

// ---------------------------------------------------------------------------------------
// Start state

const TFont fensterschrift{"MS Sans Serif", 11, false};
// The size is a pixel height, not points: at 96 pixels per inch 32 points are 32 * 96 / 72 =
// 42.67, so 43 pixels, as in the first row of startzustand.
TFont bildeTimes(int pixel, bool fett) { return TFont{"Times New Roman", pixel, fett}; }

// One expected control. The row's place in startzustand is its place in the window's Controls, so
// a control inserted in the window needs its row at the same place.
struct Steuerelement {
  const char* name;
  int left, top, width, height;  // -1: the control sizes itself
  const char* text;
  TFont font;
  TColor farbe;
  bool sichtbar;
  bool aktiv;
  int tab;  // -1: takes no focus
};

// Every control in declaration order, as the user sees it after the start-up sizing.
const Steuerelement startzustand[] = {
    {"StringGrid1", 224, 80, 408, 408, "", bildeTimes(43, true), clWhite, true, true, 12},
    {"Button1", 104, 128, 75, 25, "Berechnen !", fensterschrift, clNone, true, true, 3},
    {"Label1", 200, 0, -1, -1, "Sudoku Knobelfix", bildeTimes(29, true), clNone, true, true, -1},
    {"CheckBox1", 24, 208, 113, 17, "Zufallsschritte", fensterschrift, clNone, true, true, 7},
    {"Label2", 0, 296, 208, 19, "Anzahl erforderlicher Versuche", bildeTimes(16, true), clNone,
     true, true, -1},
    {"Button2", 16, 160, 75, 25, "Neu", fensterschrift, clNone, true, true, 4},
    {"Panel2", 224, 211, 408, 9, "", fensterschrift, clRed, true, true, -1},
    {"Panel3", 224, 347, 408, 9, "", fensterschrift, clRed, true, true, -1},
    {"Panel5", 491, 80, 7, 408, "", fensterschrift, clRed, true, true, -1},
    {"Button3", 16, 128, 75, 25, "kontrollieren", fensterschrift, clNone, true, true, 2},
    {"Panel6", 627, 80, 9, 408, "", fensterschrift, clBlack, true, true, -1},
    {"Panel7", 216, 483, 418, 9, "", fensterschrift, clBlack, true, true, -1},
    {"Panel8", 216, 72, 418, 9, "", fensterschrift, clBlack, true, true, -1},
    {"Panel9", 215, 80, 9, 408, "", fensterschrift, clBlack, true, true, -1},
    {"Button4", 104, 160, 75, 25, "Stopp", fensterschrift, clNone, true, true, 5},
    {"Edit1", 48, 88, 33, 21, "1", fensterschrift, clNone, true, true, 1},
    {"Panel1", 88, 320, 33, 25, "0", fensterschrift, clNone, true, true, -1},
    {"CheckBox2", 24, 224, 97, 17, "extrem schnell", fensterschrift, clNone, true, true, 8},
    {"Label4", 48, 40, 136, 22, "Geschwindigkeit", bildeTimes(19, true), clNone, true, true, -1},
    {"Label3", 8, 392, 143, 34, "Durch Zufall gesetzte Zahlen:", bildeTimes(15, true), clNone, true,
     true, -1},
    {"Panel10", 160, 392, 49, 25, "0", bildeTimes(16, false), clNone, true, true, -1},
    {"CheckBox4", 24, 240, 97, 17, "einzelne Schritte", fensterschrift, clNone, true, true, 9},
    {"Label5", 8, 440, 143, 34, "durch Logik gesetzte Zahlen:", bildeTimes(15, true), clNone, true,
     true, -1},
    {"Panel11", 160, 440, 49, 25, "0", bildeTimes(16, false), clNone, true, true, -1},
    {"Label6", 8, 352, 110, 34, "gesamt gesetzte Zahlen", bildeTimes(15, true), clNone, true, true,
     -1},
    {"Panel12", 160, 352, 49, 25, "0", bildeTimes(16, false), clNone, true, true, -1},
    {"Label7", 16, 64, 24, 19, "alle", bildeTimes(16, true), clNone, true, true, -1},
    {"Label8", 88, 64, 100, 19, "Millisekunde/n", bildeTimes(16, true), clNone, true, true, -1},
    {"Edit2", 48, 64, 33, 21, "1", fensterschrift, clNone, true, true, 0},
    {"Label9", 88, 88, 100, 19, "Berechnung/en", bildeTimes(16, true), clNone, true, true, -1},
    {"Panel4", 355, 80, 7, 408, "", fensterschrift, clRed, true, true, -1},
    {"Edit3", 120, 272, 25, 21, "20", fensterschrift, clNone, true, true, 11},
    {"Label11", 152, 272, 43, 19, "Felder", bildeTimes(16, true), clNone, true, true, -1},
    {"Button5", 16, 272, 89, 25, "neues Sudoku", fensterschrift, clNone, true, true, 10},
    {"Button6", 216, 40, 129, 25, "Lösungsraster zeigen", fensterschrift, clNone, true, true, 13},
    {"Button7", 112, 16, 75, 25, "Button7", fensterschrift, clNone, false, true, 15},
    {"Edit4", 376, 40, 73, 21, "", fensterschrift, clNone, false, false, 14},
    {"CheckBox3", 24, 192, 97, 17, "Logikprinzip an", fensterschrift, clNone, false, true, 6},
    {"Label12", 496, 0, 57, -1, "by Quarro", bildeTimes(16, false), clNone, true, true, -1},
    {"Button8", 0, 0, 57, 25, "Kontakt", fensterschrift, clNone, true, true, 17},
    // The playing time, hidden until a held puzzle is played with the clock on.
    {"Uhranzeige", 68, 3, 128, 19, "", bildeTimes(16, true), clNone, false, true, -1},
};

// Walks the window's control list and startzustand side by side. A size of -1 drops only the exact
// comparison; such a control must still have come out wider and higher than 0.
TEST(FensterStart, JedesSteuerelementInDeklarationsreihenfolge) {
  ProgrammMitMeldungen s;
  const auto& controls = s.f.Controls;
  // Has to end the test when it fails, because the loop indexes startzustand with positions from
  // controls.
  ASSERT_EQ(controls.size(), std::size(startzustand));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Steuerelement& e = startzustand[i];
    const TControl& c = *controls[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(c.Name, e.name);
    EXPECT_EQ(c.Left, e.left);
    EXPECT_EQ(c.Top, e.top);
    if (e.width >= 0) {
      EXPECT_EQ(c.Width, e.width);
    }
    if (e.height >= 0) {
      EXPECT_EQ(c.Height, e.height);
    }
    EXPECT_GT(c.Width, 0);
    EXPECT_GT(c.Height, 0);
    EXPECT_EQ(beschriftung(c), e.text);
    EXPECT_EQ(c.Font, e.font);
    EXPECT_EQ(c.Color, e.farbe);
    EXPECT_EQ(c.Visible, e.sichtbar);
    EXPECT_EQ(c.Enabled, e.aktiv);
    EXPECT_EQ(c.TabOrder, e.tab);
  }
}

TEST(FensterStart, FensterBrettUndZustand) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  EXPECT_EQ(f.Caption, "Sudoku Knobelfix");
  EXPECT_EQ(s.p.Application.Title, "Sudoku Knobelfix");
  EXPECT_EQ(f.Left, 200);
  EXPECT_EQ(f.Top, 119);
  // These are the outer measures that SetSize takes; the grid of 408 pixels with 42-pixel cells is
  // the first row of beispiele for the same 662 x 551.
  EXPECT_EQ(f.Width(), 662);
  EXPECT_EQ(f.Height(), 551);
  EXPECT_EQ(f.Color, TColor{0xE0FCF9});  // red 224, green 252, blue 249
  EXPECT_EQ(f.Font, fensterschrift);
  EXPECT_EQ(f.BorderStyle, TBorderStyle::Sizeable);

  // The board after the start-up sizing: 42-px cells, 32-point digits.
  const TStringGrid& g = f.StringGrid1;
  EXPECT_EQ(g.ColCount(), 9);
  EXPECT_EQ(g.RowCount(), 9);
  EXPECT_EQ(g.DefaultColWidth, 42);
  EXPECT_EQ(g.DefaultRowHeight, 42);
  EXPECT_EQ(g.Font.Size(), 32);
  EXPECT_EQ(g.GridLineWidth, 3);
  EXPECT_FALSE(g.ScrollBars);
  EXPECT_FALSE(g.Editing);
  EXPECT_EQ(g.Cursor, TCursor::HandPoint);
  EXPECT_EQ(g.Col(), 0);
  EXPECT_EQ(g.Row(), 0);
  EXPECT_EQ(liesBrett(f), std::string(81, '.'));

  // Labels wrap, except the title, which takes the size of its text.
  for (const TControl* c : f.Controls) {
    if (const auto* l = dynamic_cast<const TLabel*>(c)) {
      SCOPED_TRACE(l->Name);
      EXPECT_EQ(l->WordWrap, l->Name != "Label1");
      EXPECT_EQ(l->AutoSize, l->Name == "Label1");
    }
  }
  EXPECT_TRUE(f.Edit4.ReadOnly);

  EXPECT_TRUE(f.CheckBox1.Checked());
  EXPECT_FALSE(f.CheckBox2.Checked());
  EXPECT_FALSE(f.CheckBox3.Checked());
  EXPECT_FALSE(f.CheckBox4.Checked());
  EXPECT_FALSE(f.Timer1.Enabled);
  EXPECT_EQ(f.Timer1.Interval(), 1U);

  EXPECT_EQ(f.rechenwerk().Logikzahlen, 0);
  EXPECT_EQ(f.rechenwerk().Zufallszahlen, 0);
  EXPECT_EQ(f.rechenwerk().Versuche, 0);
  EXPECT_EQ(f.rechenwerk().Kandidatenzahl, 0);
  EXPECT_EQ(f.rechenwerk().Sicherung_vorhanden, 0);
  EXPECT_EQ(f.rechenwerk().Generiermodus, 0);
  EXPECT_EQ(f.gewaehlte_Spalte, 0);
  EXPECT_EQ(f.gewaehlte_Zeile, 0);
  EXPECT_EQ(f.rechenwerk().Zufallssaat, 0U);
  // There is no snapshot yet: Sicherung_vorhanden is 0 and the stored texts are empty. The
  // candidate sets are empty as well, since no scan has run.
  for (const std::string& t : f.rechenwerk().Sicherung) EXPECT_EQ(t, "");
  EXPECT_EQ(liesTabelle(f), std::vector<Ziffernmenge>(81, 0));
  EXPECT_TRUE(s.meldungen.empty());
}

TEST(FensterStart, Kandidatenfenster) {
  ProgrammMitMeldungen s;
  const TForm2& f2 = s.p.Form2;
  EXPECT_FALSE(f2.Visible());
  EXPECT_EQ(f2.ShowSerial(), 0U);
  EXPECT_EQ(f2.Caption, "Form2");
  EXPECT_EQ(f2.Left, 375);
  EXPECT_EQ(f2.Top, 251);
  EXPECT_EQ(f2.ClientWidth(), 752);
  EXPECT_EQ(f2.ClientHeight(), 205);
  EXPECT_EQ(f2.BorderStyle, TBorderStyle::Dialog);
  EXPECT_EQ(f2.Color, clBtnFace);
  EXPECT_EQ(f2.Font, fensterschrift);
  ASSERT_EQ(f2.Controls.size(), 1U);
  EXPECT_EQ(f2.Controls[0], &f2.StringGrid1);

  const TStringGrid& g = f2.StringGrid1;
  EXPECT_EQ(g.Left, 8);
  EXPECT_EQ(g.Top, 8);
  EXPECT_EQ(g.Width, 737);
  EXPECT_EQ(g.Height, 193);
  EXPECT_EQ(g.ColCount(), 9);
  EXPECT_EQ(g.RowCount(), 9);
  EXPECT_EQ(g.DefaultColWidth, 80);
  EXPECT_EQ(g.DefaultRowHeight, 20);
  EXPECT_EQ(g.GridLineWidth, 1);
  EXPECT_EQ(g.Font, fensterschrift);
  EXPECT_FALSE(g.Editing);
  EXPECT_EQ(liesKandidatenfenster(f2), std::vector<std::string>(81, ""));
}

// Every event source runs its own handler: each case triggers one source on a fresh
// program and looks for an effect that only its handler has.
struct Bindung {
  const char* quelle;
  // Runs first and also sets up the state that makes the effect visible, such as a filled cell
  // before "Neu".
  std::function<void(ProgrammMitMeldungen&)> ausloesen;
  std::function<void(ProgrammMitMeldungen&)> pruefen;
};

// Built once and kept for the whole run, so the callbacks must hold no state of their own; each
// gets its program as the argument.
const std::vector<Bindung>& bildeBindungen() {
  static const std::vector<Bindung> b = {
      {"Button1 Berechnen", [](ProgrammMitMeldungen& s) { s.f.Button1.Click(); },
       [](ProgrammMitMeldungen& s) { EXPECT_TRUE(s.f.Timer1.Enabled); }},
      {"Button2 Neu",
       [](ProgrammMitMeldungen& s) {
         // On the empty start board clearing would show no effect, so a digit goes in first.
         s.f.setzeZelle(3, 3, "5");
         s.f.Button2.Click();
       },
       [](ProgrammMitMeldungen& s) { EXPECT_EQ(s.f.liesZelle(3, 3), ""); }},
      {"Button3 kontrollieren", [](ProgrammMitMeldungen& s) { s.f.Button3.Click(); },
       [](ProgrammMitMeldungen& s) {
         EXPECT_EQ(s.meldungen, std::vector<std::string>{"Sudoku falsch"});
       }},
      {"Button4 Stopp",
       [](ProgrammMitMeldungen& s) {
         s.f.Timer1.Enabled = true;
         s.f.Button4.Click();
       },
       [](ProgrammMitMeldungen& s) { EXPECT_FALSE(s.f.Timer1.Enabled); }},
      {"Button5 neues Sudoku", [](ProgrammMitMeldungen& s) { s.f.Button5.Click(); },
       [](ProgrammMitMeldungen& s) {
         // Button1 starts the timer too; the generator mode is what tells the two handlers apart.
         EXPECT_EQ(s.f.rechenwerk().Generiermodus, 1);
         EXPECT_TRUE(s.f.Timer1.Enabled);
       }},
      {"Button6 Loesungsraster", [](ProgrammMitMeldungen& s) { s.f.Button6.Click(); },
       [](ProgrammMitMeldungen& s) { EXPECT_TRUE(s.p.Form2.Visible()); }},
      {"Button7 Paarpruefung",
       [](ProgrammMitMeldungen& s) {
         // The candidate 4 is entered by hand in column 2, row 6. It can reach the window only if
         // the click on Button7 writes the table out; the button is hidden at the start, but Click
         // runs its handler all the same.
         s.f.rechenwerk().setzeKandidat(2, 6, 4, 1);
         s.f.Button7.Click();
       },
       [](ProgrammMitMeldungen& s) { EXPECT_EQ(s.p.Form2.StringGrid1.Cell(2, 6), "4"); }},
      {"Button8 Kontakt", [](ProgrammMitMeldungen& s) { s.f.Button8.Click(); },
       [](ProgrammMitMeldungen& s) {
         ASSERT_EQ(s.meldungen.size(), 1U);
         EXPECT_EQ(s.meldungen[0].rfind("Email:  ", 0), 0U);
       }},
      {"CheckBox1 Zufallsschritte", [](ProgrammMitMeldungen& s) { s.f.CheckBox1.Click(); },
       [](ProgrammMitMeldungen& s) {
         EXPECT_FALSE(s.f.Label2.Visible);
         EXPECT_FALSE(s.f.Panel1.Visible);
       }},
      {"CheckBox4 einzelne Schritte",
       [](ProgrammMitMeldungen& s) {
         // Set to 1 by hand, as it is 0 at the start and the handler's reset would go unseen.
         s.f.rechenwerk().Sicherung_vorhanden = 1;
         s.f.CheckBox4.Click();
       },
       [](ProgrammMitMeldungen& s) { EXPECT_EQ(s.f.rechenwerk().Sicherung_vorhanden, 0); }},
      {"Edit1", [](ProgrammMitMeldungen& s) { s.f.Edit1.SetText("x"); },
       [](ProgrammMitMeldungen& s) { EXPECT_EQ(s.f.Edit1.Text(), "1"); }},
      {"Edit2", [](ProgrammMitMeldungen& s) { s.f.Edit2.SetText("5"); },
       [](ProgrammMitMeldungen& s) { EXPECT_EQ(s.f.Timer1.Interval(), 5U); }},
      {"Edit3", [](ProgrammMitMeldungen& s) { s.f.Edit3.SetText("x"); },
       [](ProgrammMitMeldungen& s) { EXPECT_EQ(s.f.Edit3.Text(), "20"); }},
      {"Timer1",
       [](ProgrammMitMeldungen& s) {
         // With random steps off, logic finds nothing on an empty board, so the first tick ends in
         // the message.
         s.f.CheckBox1.SetChecked(false);
         s.f.Timer1.Enabled = true;
         s.f.Timer1.Tick();
       },
       [](ProgrammMitMeldungen& s) {
         EXPECT_EQ(s.meldungen, std::vector<std::string>{"keine rein logische Lösung möglich!"});
       }},
      {"Form1 Groesse", [](ProgrammMitMeldungen& s) { s.f.SetSize(800, 600); },
       [](ProgrammMitMeldungen& s) { EXPECT_EQ(s.f.StringGrid1.Width, 470); }},
      {"StringGrid1 Auswahl und Taste",
       [](ProgrammMitMeldungen& s) {
         // Checks two handlers at once: without the selection the 8 would land in cell (0, 0),
         // without the key handler nowhere.
         s.f.StringGrid1.SelectCell(6, 1);
         s.f.StringGrid1.KeyPress('8');
       },
       [](ProgrammMitMeldungen& s) { EXPECT_EQ(s.f.liesZelle(6, 1), "8"); }},
  };
  return b;
}

TEST(FensterStart, JedeQuelleRuftIhrenHandler) {
  for (const Bindung& b : bildeBindungen()) {
    SCOPED_TRACE(b.quelle);
    ProgrammMitMeldungen s;
    b.ausloesen(s);
    b.pruefen(s);
  }
}

TEST(FensterStart, OhneHandler) {
  ProgrammMitMeldungen s;
  // "extrem schnell" and "Logikprinzip an" are read where they are used; the pair check's
  // field only shows findings.
  EXPECT_FALSE(s.f.CheckBox2.OnClick);
  EXPECT_FALSE(s.f.CheckBox3.OnClick);
  EXPECT_FALSE(s.f.Edit4.OnChange);
  EXPECT_FALSE(s.p.Form2.OnResize);
  EXPECT_FALSE(s.p.Form2.StringGrid1.OnSelectCell);
  EXPECT_FALSE(s.p.Form2.StringGrid1.OnKeyPress);
}

// ---------------------------------------------------------------------------------------
// Resizing

struct Layout {
  int w, h;        // outer size of the window
  // By the width rule the side is w - 254, as 662 - 254 = 408; by the height rule it is h - 130,
  // as 600 - 130 = 470. The rows of beispiele change over at w / h = 1.3: 662 / 551 is about 1.20,
  // 800 / 600 about 1.33, and 624 / 480 is exactly 1.3, the tie that goes to the width.
  int seite;       // side of the grid
  int c;           // cell size
  // Points are three quarters of the cell size, rounded half to even, as 31.5 gives 32 but 28.5
  // gives 28. Pixels follow as points * 96 / 72, rounded: 28 points give 37.33, so 37.
  int pt, px;      // digit font in points and its pixel height
  // In the rows below, Panel4 lies at 229 + 3 * c, Panel5 at 239 + 6 * c and Panel6 at 219 + side.
  // With c = 42 and a side of 408 that is 355, 491 and 627.
  int p4, p5, p6;  // left of Panel4, Panel5, Panel6
  // The same distances, measured from the grid's top at 80 instead of its left at 224: Panel7 at
  // 75 + side, Panel2 at 85 + 3 * c, Panel3 at 95 + 6 * c. For the first row that is 483, 211 and
  // 347.
  int p7, p2, p3;  // top of Panel7, Panel2, Panel3
};

const Layout beispiele[] = {
    {662, 551, 408, 42, 32, 43, 355, 491, 627, 483, 211, 347},  // width rule; 31.5 -> 32
    {800, 600, 470, 49, 37, 49, 376, 533, 689, 545, 232, 389},  // height rule
    {624, 480, 370, 38, 28, 37, 343, 467, 589, 445, 199, 323},  // tie: width rule; 28.5 -> 28
    {600, 700, 346, 35, 26, 35, 334, 449, 565, 421, 190, 305},  // width rule; 26.25 -> 26
};

class FensterGroesse : public ::testing::TestWithParam<Layout> {};

TEST_P(FensterGroesse, BrettUndTrennlinien) {
  const Layout& e = GetParam();
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  const auto vorher = beschreibeGeometrie(f);
  f.SetSize(e.w, e.h);

  const TStringGrid& g = f.StringGrid1;
  EXPECT_EQ(g.Left, 224);
  EXPECT_EQ(g.Top, 80);
  EXPECT_EQ(g.Width, e.seite);
  EXPECT_EQ(g.Height, e.seite);
  EXPECT_EQ(g.DefaultColWidth, e.c);
  EXPECT_EQ(g.DefaultRowHeight, e.c);
  EXPECT_EQ(g.Font.Size(), e.pt);
  EXPECT_EQ(g.Font.Height, e.px);
  EXPECT_EQ(g.Font.Name, "Times New Roman");
  EXPECT_TRUE(g.Font.Bold);

  struct Linie {
    const TPanel& p;
    int l, t, w, h;
  };
  // Panel7 and Panel8 overhang the grid: they start 8 pixels left of it at 216 and are 10 pixels
  // longer than its side, 418 for a side of 408. Panel9 keeps its place and changes only in
  // height.
  const Linie linien[] = {
      {f.Panel4, e.p4, 80, 7, e.seite},     {f.Panel5, e.p5, 80, 7, e.seite},
      {f.Panel6, e.p6, 80, 9, e.seite},     {f.Panel9, 215, 80, 9, e.seite},
      {f.Panel8, 216, 72, e.seite + 10, 9}, {f.Panel7, 216, e.p7, e.seite + 10, 9},
      {f.Panel2, 224, e.p2, e.seite, 9},    {f.Panel3, 224, e.p3, e.seite, 9},
  };
  for (const Linie& l : linien) {
    SCOPED_TRACE(l.p.Name);
    EXPECT_EQ(l.p.Left, l.l);
    EXPECT_EQ(l.p.Top, l.t);
    EXPECT_EQ(l.p.Width, l.w);
    EXPECT_EQ(l.p.Height, l.h);
  }

  // Nothing else in the window moves.
  const auto nachher = beschreibeGeometrie(f);
  for (std::size_t i = 0; i < f.Controls.size(); ++i) {
    const std::string& name = f.Controls[i]->Name;
    // Skips the grid and Panel2 to Panel9, the parts the resize may move. Panel1 shares the prefix
    // but is a counter field, as are Panel10 to Panel12; their sixth character is 1, so they stay
    // in the comparison.
    if (name == "StringGrid1" ||
        (name.rfind("Panel", 0) == 0 && name.size() == 6 && name[5] >= '2' && name[5] <= '9')) {
      continue;
    }
    EXPECT_EQ(nachher[i], vorher[i]);
  }
}

TEST_P(FensterGroesse, HaengtNichtVonDerVorigenGroesseAb) {
  const Layout& ziel = GetParam();
  // The reference is a program that goes straight to the target size. Going there by way of
  // another size must give the same geometry, so the sizes have to follow from the window and not
  // from the controls' current values, where rounding would add up.
  ProgrammMitMeldungen Frisch;
  Frisch.f.SetSize(ziel.w, ziel.h);
  const auto erwartet = beschreibeGeometrie(Frisch.f);
  for (const Layout& vorher : beispiele) {
    SCOPED_TRACE(std::to_string(vorher.w) + "x" + std::to_string(vorher.h));
    ProgrammMitMeldungen s;
    s.f.SetSize(vorher.w, vorher.h);
    s.f.SetSize(ziel.w, ziel.h);
    EXPECT_EQ(beschreibeGeometrie(s.f), erwartet);
    s.f.SetSize(ziel.w, ziel.h);  // the same size once more
    EXPECT_EQ(beschreibeGeometrie(s.f), erwartet);
  }
}

INSTANTIATE_TEST_SUITE_P(Beispiele, FensterGroesse, ::testing::ValuesIn(beispiele),
                         [](const ::testing::TestParamInfo<Layout>& i) {
                           // Gives the tests names such as 662x551; gtest wants them unique and
                           // made of letters, digits and underscores, so two rows may not share a
                           // size.
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

TEST(FensterGroesseGrenzen, ExtremeFensterSchadenNicht) {
  // At width 254 or height 130 the rule in force would give a side of 0: 254 - 254 or 130 - 130.
  // At 255 x 131 it would give 1, still too small for nine cells and the lines between them.
  struct Mass {
    int w, h;
  };
  // Far too small either way, just below the sizes where the grid would vanish, and huge.
  const Mass masse[] = {{10, 10}, {0, 0}, {254, 551}, {662, 130}, {255, 131}, {100000, 100000}};
  for (const Mass& m : masse) {
    SCOPED_TRACE(std::to_string(m.w) + "x" + std::to_string(m.h));
    ProgrammMitMeldungen s;
    const auto start = beschreibeGeometrie(s.f);
    s.f.SetSize(m.w, m.h);
    for (const TControl* c : s.f.Controls) {
      SCOPED_TRACE(c->Name);
      EXPECT_GT(c->Width, 0);
      EXPECT_GT(c->Height, 0);
      EXPECT_GE(c->Left, 0);
      EXPECT_GE(c->Top, 0);
      EXPECT_GE(c->Font.Height, 1);
    }
    EXPECT_EQ(s.f.StringGrid1.Width, s.f.StringGrid1.Height);
    EXPECT_GE(s.f.StringGrid1.DefaultColWidth, 1);
    EXPECT_GE(s.f.StringGrid1.Font.Size(), 1);
    // The way back to the start size has to restore the first description exactly, so nothing from
    // the extreme size may stick.
    s.f.SetSize(662, 551);
    EXPECT_EQ(beschreibeGeometrie(s.f), start);
  }
}

// ---------------------------------------------------------------------------------------
// Board entry

TEST(BrettEingabe, ZifferErsetztJedeAndereTasteLeert) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  f.StringGrid1.SelectCell(4, 6);
  // Goes through each value a char can take, control characters included; above 127 the cast gives
  // negative values where char is signed, and these must clear the cell too.
  for (int code = 0; code < 256; ++code) {
    const char taste = static_cast<char>(code);
    SCOPED_TRACE(code);
    // Puts a digit back each round, since a key that clears the cell would leave no trace in an
    // empty one.
    f.setzeZelle(4, 6, "3");
    f.StringGrid1.KeyPress(taste);
    // The digit 0 counts as a clearing key: '7' gives "7", one filled cell and the value 7, while
    // '0' gives an empty cell, no filled cell and the value 0.
    const bool ziffer = taste >= '1' && taste <= '9';
    EXPECT_EQ(f.liesZelle(4, 6), ziffer ? std::string(1, taste) : std::string());
    EXPECT_EQ(f.rechenwerk().zaehleGefuellteZellen(), ziffer ? 1 : 0);
    EXPECT_EQ(f.rechenwerk().liesInhalt(4, 6), ziffer ? taste - '0' : 0);
  }
  // Only the selected cell was ever written.
  f.setzeZelle(4, 6, "");
  EXPECT_EQ(liesBrett(f), std::string(81, '.'));
}

TEST(BrettEingabe, OhneAuswahlGehtDieZifferNachObenLinks) {
  ProgrammMitMeldungen s;
  s.f.StringGrid1.KeyPress('5');
  EXPECT_EQ(s.f.liesZelle(0, 0), "5");
  EXPECT_EQ(s.f.rechenwerk().zaehleGefuellteZellen(), 1);
}

TEST(BrettEingabe, AuswahlMerktSpalteUndZeile) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  f.StringGrid1.SelectCell(7, 2);
  EXPECT_EQ(f.gewaehlte_Spalte, 7);
  EXPECT_EQ(f.gewaehlte_Zeile, 2);
  EXPECT_EQ(f.StringGrid1.Col(), 7);  // the selection is never refused
  EXPECT_EQ(f.StringGrid1.Row(), 2);
  f.StringGrid1.KeyPress('9');
  EXPECT_EQ(f.liesZelle(7, 2), "9");
  // Would hold the 9 if column and row were swapped on the way from the selection to the cell.
  EXPECT_EQ(f.liesZelle(2, 7), "");
  f.StringGrid1.SelectCell(0, 8);
  f.StringGrid1.KeyPress('1');
  EXPECT_EQ(f.liesZelle(0, 8), "1");
  EXPECT_EQ(f.liesZelle(7, 2), "9");
}

TEST(BrettEingabe, LaesstKandidatentabelleUndFensterStehen) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  f.rechenwerk().scannen();
  f.rechenwerk().Kandidaten_anzeigen();
  const auto tab = liesTabelle(f);
  const auto fenster = liesKandidatenfenster(s.p.Form2);
  f.StringGrid1.SelectCell(3, 5);
  f.StringGrid1.KeyPress('4');
  EXPECT_EQ(f.liesZelle(3, 5), "4");
  // After the 4, a new scan would drop that digit from column 3, row 5 and the block, so an
  // unchanged table shows that a key press starts no scan.
  EXPECT_EQ(liesTabelle(f), tab);
  EXPECT_EQ(liesKandidatenfenster(s.p.Form2), fenster);
}

// ---------------------------------------------------------------------------------------
// "Neu"

TEST(BefehlNeu, LeertBrettUndZaehlerUndSonstNichts) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  f.Edit1.SetText("2");
  f.Button5.Click();  // a generation: its ticks fill the board like a paced solve
  for (int i = 0; i < 5; ++i) f.Timer1.Tick();
  f.StringGrid1.SelectCell(5, 7);
  // These are preconditions: a counter or flag that was already 0 could not show that the click
  // reset it.
  ASSERT_EQ(f.rechenwerk().Generiermodus, 1);
  ASSERT_TRUE(f.Timer1.Enabled);
  ASSERT_GT(f.rechenwerk().Logikzahlen, 0);
  ASSERT_GT(f.rechenwerk().Zufallszahlen, 0);
  ASSERT_EQ(f.rechenwerk().Sicherung_vorhanden, 1);
  // The five ticks need not have produced a failed attempt, so the counter and its panel are set
  // by hand.
  f.rechenwerk().Versuche = 3;
  f.Panel1.Caption = "3";
  f.Edit4.SetText("2 waagerecht 1");
  f.Edit4.Visible = true;
  s.p.Form2.Show();

  const auto tab = liesTabelle(f);
  const auto fenster = liesKandidatenfenster(s.p.Form2);
  const auto sicherung = f.rechenwerk().Sicherung;
  const auto kandidatenzahl = f.rechenwerk().Kandidatenzahl;
  const auto saat = f.rechenwerk().Zufallssaat;

  f.Button2.Click();

  EXPECT_EQ(liesBrett(f), std::string(81, '.'));
  EXPECT_EQ(f.rechenwerk().zaehleGefuellteZellen(), 0);
  EXPECT_EQ(f.rechenwerk().Sicherung_vorhanden, 0);
  EXPECT_EQ(f.rechenwerk().Versuche, 0);
  EXPECT_EQ(f.rechenwerk().Zufallszahlen, 0);
  EXPECT_EQ(f.rechenwerk().Logikzahlen, 0);
  for (const TPanel* p : {&f.Panel1, &f.Panel10, &f.Panel11, &f.Panel12}) {
    EXPECT_EQ(p->Caption, "0") << p->Name;
  }

  // The run is not stopped: timer and generator mode survive, as do the table, the window, the old
  // snapshot texts and the selection. Only the flag Sicherung_vorhanden marks that snapshot as no
  // longer present.
  EXPECT_TRUE(f.Timer1.Enabled);
  EXPECT_EQ(f.rechenwerk().Generiermodus, 1);
  EXPECT_EQ(liesTabelle(f), tab);
  EXPECT_EQ(liesKandidatenfenster(s.p.Form2), fenster);
  EXPECT_TRUE(s.p.Form2.Visible());
  EXPECT_EQ(f.rechenwerk().Sicherung, sicherung);
  EXPECT_EQ(f.rechenwerk().Kandidatenzahl, kandidatenzahl);
  EXPECT_EQ(f.rechenwerk().Zufallssaat, saat);
  EXPECT_EQ(f.gewaehlte_Spalte, 5);
  EXPECT_EQ(f.gewaehlte_Zeile, 7);
  EXPECT_TRUE(f.CheckBox1.Checked());
  EXPECT_EQ(f.Edit1.Text(), "2");
  EXPECT_EQ(f.Edit3.Text(), "20");
  EXPECT_EQ(f.Edit4.Text(), "2 waagerecht 1");
  EXPECT_TRUE(f.Edit4.Visible);
  EXPECT_TRUE(s.meldungen.empty());

  // The paced run goes on with the next tick, on the emptied board, counting from 0.
  EXPECT_TRUE(f.Timer1.Tick());
  // Holds only if the counters restarted at 0 together with the board; counts left from the first
  // five ticks would make the sum larger than the number of filled cells.
  EXPECT_EQ(f.rechenwerk().zaehleGefuellteZellen(),
            f.rechenwerk().Logikzahlen + f.rechenwerk().Zufallszahlen);
  EXPECT_EQ(f.Panel12.Caption,
            std::to_string(f.rechenwerk().Logikzahlen + f.rechenwerk().Zufallszahlen));
}

// ---------------------------------------------------------------------------------------
// "kontrollieren"

struct Pruefung {
  const char* name;
  std::string brett;
  const char* meldung;
};

std::vector<Pruefung> bildePruefungen() {
  // Row 0 of this solution reads 1 to 9, row 1 starts at 4, row 3 at (9 + 1) % 9 + 1 = 2.
  const std::string geloest = bildeBrett(berechneLoesung);
  std::string ohneEine = geloest;
  ohneEine[4 * 9 + 4] = '.';
  std::string getauscht = geloest;  // two digits of row 0 swapped: columns break
  // Row 0 keeps its sum of 45, but column 0 goes up to 46 and column 1 down to 44.
  std::swap(getauscht[0], getauscht[1]);
  // Two wrong boards have the sum 45 in each row and column: the one full of fives, and (c + r) %
  // 9 + 1, whose rows and columns even hold 1 to 9 while its first block reads 1 2 3, 2 3 4, 3 4
  // 5. A check of sums alone, or of rows and columns alone, would let one of them through; the
  // digits of the blocks have to be looked at.
  return {
      {"leer", std::string(81, '.'), "Sudoku falsch"},
      {"81 Fuenfen", std::string(81, '5'), "Sudoku falsch"},
      {"Blöcke doppelt", bildeBrett([](int c, int r) { return (c + r) % 9 + 1; }), "Sudoku falsch"},
      {"gelöst", geloest, "Sudoku richtig"},
      {"gelöst gespiegelt", bildeBrett([](int c, int r) { return berechneLoesung(r, c); }),
       "Sudoku richtig"},
      {"gelöst, eine Zelle leer", ohneEine, "Sudoku falsch"},
      {"gelöst, zwei Zellen getauscht", getauscht, "Sudoku falsch"},
  };
}

TEST(BefehlKontrollieren, Meldung) {
  for (const Pruefung& fall : bildePruefungen()) {
    SCOPED_TRACE(fall.name);
    ProgrammMitMeldungen s;
    TForm1& f = s.f;
    setzeBrett(f, fall.brett);
    f.rechenwerk().Spaltensummen.fill(99);  // the sums are computed afresh
    f.rechenwerk().Zeilensummen.fill(99);
    f.Button3.Click();
    EXPECT_EQ(s.meldungen, std::vector<std::string>{fall.meldung});

    // The expected sums are counted from the text itself, an empty cell as 0. Index 12, for
    // instance, goes to column 12 % 9 = 3 and row 12 / 9 = 1.
    std::array<std::int32_t, 9> spalten{};
    std::array<std::int32_t, 9> zeilen{};
    for (int i = 0; i < 81; ++i) {
      const char z = fall.brett[static_cast<std::size_t>(i)];
      const int d = z == '.' ? 0 : z - '0';
      spalten[static_cast<std::size_t>(i % 9)] += d;
      zeilen[static_cast<std::size_t>(i / 9)] += d;
    }
    EXPECT_EQ(f.rechenwerk().Spaltensummen, spalten);
    EXPECT_EQ(f.rechenwerk().Zeilensummen, zeilen);

    // The check touches neither board nor counters nor timer.
    EXPECT_EQ(liesBrett(f), fall.brett);
    // Stays at 0 even on a full board, as the cells entered by setzeBrett are not counted here.
    EXPECT_EQ(f.Panel12.Caption, "0");
    EXPECT_FALSE(f.Timer1.Enabled);
  }
}

// ---------------------------------------------------------------------------------------
// "Lösungsraster zeigen", "Kontakt", "Zufallsschritte"

TEST(BefehlLoesungsraster, ZweimalZeigenLaesstEinFensterVorn) {
  ProgrammMitMeldungen s;
  s.f.rechenwerk().scannen();
  s.f.rechenwerk().Kandidaten_anzeigen();
  const auto fenster = liesKandidatenfenster(s.p.Form2);
  s.f.rechenwerk().scannen();
  // Makes the table differ from what the window shows: a refresh by the click would take the 1 out
  // of cell (0, 0), and the comparisons with fenster would fail.
  s.f.rechenwerk().setzeKandidat(0, 0, 1, 0);  // showing does not refresh

  s.f.Button6.Click();
  EXPECT_TRUE(s.p.Form2.Visible());
  EXPECT_EQ(s.p.Form2.ShowSerial(), 1U);
  s.f.Button6.Click();
  EXPECT_TRUE(s.p.Form2.Visible());
  EXPECT_EQ(s.p.Form2.ShowSerial(), 2U);  // brought to the front again
  EXPECT_EQ(liesKandidatenfenster(s.p.Form2), fenster);

  // Closed by the user: hidden, contents kept, shown again by the next click.
  s.p.Form2.Hide();
  s.f.Button6.Click();
  EXPECT_TRUE(s.p.Form2.Visible());
  EXPECT_EQ(liesKandidatenfenster(s.p.Form2), fenster);
  EXPECT_TRUE(s.meldungen.empty());
}

TEST(BefehlKontakt, ZeigtAdresseUndNummer) {
  ProgrammMitMeldungen s;
  s.f.Button8.Click();
  ASSERT_EQ(s.meldungen.size(), 1U);
  // regex_match needs the whole message to fit, with two spaces after the first colon; the two
  // values themselves are free as long as they hold no space.
  EXPECT_TRUE(std::regex_match(s.meldungen[0], std::regex("Email:  [^ ]+ / ICQ: [^ ]+")))
      << s.meldungen[0];
}

TEST(OptionZufallsschritte, ZeigtUndVerstecktDenVersuchszaehler) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  // A value other than the start value 0 shows that hiding the counter does not reset it.
  f.rechenwerk().Versuche = 7;
  f.Panel1.Caption = "7";
  f.CheckBox1.Click();
  EXPECT_FALSE(f.CheckBox1.Checked());
  EXPECT_FALSE(f.Label2.Visible);
  EXPECT_FALSE(f.Panel1.Visible);
  EXPECT_EQ(f.Panel1.Caption, "7");
  EXPECT_EQ(f.Label2.Caption, "Anzahl erforderlicher Versuche");
  EXPECT_EQ(f.rechenwerk().Versuche, 7);

  f.CheckBox1.Click();
  EXPECT_TRUE(f.Label2.Visible);
  EXPECT_TRUE(f.Panel1.Visible);
  EXPECT_EQ(f.Panel1.Caption, "7");

  // "neues Sudoku" checks the box by program, which shows both again.
  f.CheckBox1.Click();
  // The box must be unchecked and the counter hidden here, or the change made by Button5 would
  // have nothing to show.
  ASSERT_FALSE(f.Panel1.Visible);
  f.Button5.Click();
  EXPECT_TRUE(f.CheckBox1.Checked());
  EXPECT_TRUE(f.Label2.Visible);
  EXPECT_TRUE(f.Panel1.Visible);
}

// ---------------------------------------------------------------------------------------
// The candidate window after a solve run

TEST(KandidatenfensterNachLauf, ZeigtJedeZelleAnIhrerSpalteUndZeile) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  // Cell (3, 0) keeps 2, 5 and 9: 1, 3, 4 stand in its row, 6, 7 in its column, 8 in its
  // block. Cell (0, 3) has no such neighbours.
  f.setzeZelle(6, 0, "1");
  f.setzeZelle(7, 0, "3");
  f.setzeZelle(8, 0, "4");
  f.setzeZelle(3, 3, "6");
  f.setzeZelle(3, 4, "7");
  f.setzeZelle(4, 1, "8");
  f.CheckBox1.SetChecked(false);  // the run gives up at its first stuck pass
  // Only starts the timer; the scan and the writing to the window happen in the tick.
  f.Button1.Click();
  EXPECT_EQ(s.p.Form2.StringGrid1.Cell(3, 0), "");  // not refreshed before the first run
  f.Timer1.Tick();
  ASSERT_EQ(s.meldungen, std::vector<std::string>{"keine rein logische Lösung möglich!"});

  const TStringGrid& g = s.p.Form2.StringGrid1;
  EXPECT_EQ(g.Cell(3, 0), "259");
  // The 6 in cell (3, 3) stands in the same row and takes the 6 out; column 0 and the block hold
  // no digits. Being the mirror of (3, 0) with another text, this cell exposes a swap of column
  // and row.
  EXPECT_EQ(g.Cell(0, 3), "12345789");
  EXPECT_EQ(g.Cell(6, 0), "");  // a filled cell
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r)
      EXPECT_EQ(g.Cell(c, r), f.rechenwerk().Kandidatentext(c, r)) << c << "," << r;
  }
}

TEST(KandidatenfensterNachLauf, NachEinemLaufMitZufallsschritt) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  setzeBrett(f, kf::test::top95Erstes);
  f.Button1.Click();
  f.Timer1.Tick();  // logic passes, the snapshot, one random step
  // Both conditions are needed for what follows: the run must have reached a random step within
  // this tick, and the board must be unfinished so that there are open cells whose candidates can
  // be compared.
  ASSERT_EQ(f.rechenwerk().Zufallszahlen, 1);
  ASSERT_LT(f.rechenwerk().zaehleGefuellteZellen(), 81);

  const TStringGrid& g = s.p.Form2.StringGrid1;
  // Guards the comparison itself: on a table that is its own mirror image, a window filled with
  // column and row swapped would pass unnoticed, so at least one pair must differ.
  bool asymmetrisch = false;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      EXPECT_EQ(g.Cell(c, r), f.rechenwerk().Kandidatentext(c, r)) << c << "," << r;
      if (!f.liesZelle(c, r).empty()) {
        EXPECT_EQ(g.Cell(c, r), "") << c << "," << r;
      }
      asymmetrisch = asymmetrisch ||
                     f.rechenwerk().Kandidatentext(c, r) != f.rechenwerk().Kandidatentext(r, c);
    }
  }
  EXPECT_TRUE(asymmetrisch);
}

}  // namespace

// What must hold of the program after anything a user can do: every cell empty or one
// digit, every counter in step with its panel, every option field a positive number, the
// run state consistent, and the layout a function of the window size alone. Shared by the
// fuzzer and the robustness tests.
#pragma once

#include <cstdint>
#include <string>

#include "analyse/Loesungszaehler.h"
#include "spielstand/Spieldatei.h"
#include "texte/Dateitexte.h"
#include "ui/Programm.h"

namespace kf::pruefung {

// True if the text is a run of ASCII digits worth 1 to 2147483647.
inline bool istPositiveZahl(const std::string& text) {
  if (text.empty()) return false;
  std::int64_t wert = 0;
  for (const char z : text) {
    if (z < '0' || z > '9') return false;
    wert = wert * 10 + (z - '0');
    if (wert > INT32_MAX) return false;
  }
  return wert > 0;
}

inline std::int64_t berechneWert(const std::string& text) {
  std::int64_t wert = 0;
  for (const char z : text) wert = wert * 10 + (z - '0');
  return wert;
}

// The places of the board and its lines, as one line of text.
inline std::string beschreibeAnordnung(const TForm1& f) {
  const auto lage = [](const TControl& c) {
    return std::to_string(c.Left) + "," + std::to_string(c.Top) + "," + std::to_string(c.Width) +
           "," + std::to_string(c.Height);
  };
  std::string s = lage(f.StringGrid1) + " " + std::to_string(f.StringGrid1.DefaultColWidth) + "/" +
                  std::to_string(f.StringGrid1.DefaultRowHeight) + " " +
                  std::to_string(f.StringGrid1.Font.Height);
  for (const TPanel* p :
       {&f.Panel2, &f.Panel3, &f.Panel4, &f.Panel5, &f.Panel6, &f.Panel7, &f.Panel8, &f.Panel9}) {
    s += " " + lage(*p);
  }
  return s;
}

// The layout a freshly started program shows at the given outer size: what any earlier
// sizes left behind must not show through.
inline std::string beschreibeFrischeAnordnung(int breite, int hoehe) {
  Programm frisch;
  frisch.Form1.SetSize(breite, hoehe);
  return beschreibeAnordnung(frisch.Form1);
}

// The first broken rule, or an empty text when every rule holds.
inline std::string findeVerletzung(const Programm& p) {
  const TForm1& f = p.Form1;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const std::string& z = f.liesZelle(c, r);
      if (!z.empty() && !(z.size() == 1 && z[0] >= '1' && z[0] <= '9')) {
        return "cell " + std::to_string(c) + "," + std::to_string(r) + " holds a text of " +
               std::to_string(z.size()) + " bytes that is no digit";
      }
    }
  }
  // Every cell's origin agrees with its text, and a cell is marked as a conflict exactly
  // when its digit stands in another cell of its row, column or block.
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const bool leer = f.liesZelle(c, r).empty();
      if (leer != (f.rechenwerk().liesHerkunft(c, r) == Herkunft::Leer)) {
        return "cell " + std::to_string(c) + "," + std::to_string(r) +
               (leer ? " is empty but has an origin" : " holds a digit without an origin");
      }
      bool doppelt = false;
      for (int x = 0; x < 9 && !leer; ++x) {
        for (int y = 0; y < 9; ++y) {
          const bool verwandt = x == c || y == r || (x / 3 == c / 3 && y / 3 == r / 3);
          if (verwandt && (x != c || y != r) && f.liesZelle(x, y) == f.liesZelle(c, r)) {
            doppelt = true;
          }
        }
      }
      if (doppelt != f.rechenwerk().istImKonflikt(c, r)) {
        return "cell " + std::to_string(c) + "," + std::to_string(r) +
               (doppelt ? " is not marked as a conflict" : " is marked as a conflict");
      }
    }
  }
  // The player's notes stand in empty cells only: a placed digit takes its cell's notes.
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      if (!f.liesZelle(c, r).empty() && f.liesNotizen(c, r) != 0) {
        return "cell " + std::to_string(c) + "," + std::to_string(r) + " holds a digit and notes";
      }
    }
  }
  if (!f.brettmenue.Enabled) return "the board's menu is left disabled";
  const auto zaehler = [](const TPanel& panel, std::int64_t wert, const char* name) {
    if (wert < 0) return std::string(name) + " is negative";
    if (panel.Caption != std::to_string(wert)) {
      return panel.Name + " shows " + panel.Caption + " but " + name + " is " +
             std::to_string(wert);
    }
    return std::string();
  };
  for (const std::string& v :
       {zaehler(f.Panel1, f.rechenwerk().Versuche, "Versuche"),
        zaehler(f.Panel10, f.rechenwerk().Zufallszahlen, "Zufallszahlen"),
        zaehler(f.Panel11, f.rechenwerk().Logikzahlen, "Logikzahlen"),
        zaehler(f.Panel12, std::int64_t{f.rechenwerk().Zufallszahlen} + f.rechenwerk().Logikzahlen,
                "Zufallszahlen + Logikzahlen")}) {
    if (!v.empty()) return v;
  }
  for (const TEdit* e : {&f.Edit1, &f.Edit2, &f.Edit3}) {
    if (!istPositiveZahl(e->Text())) return e->Name + " holds no positive whole number";
  }
  if (static_cast<std::int64_t>(f.Timer1.Interval()) != berechneWert(f.Edit2.Text())) {
    return "Timer1's interval " + std::to_string(f.Timer1.Interval()) + " differs from Edit2 " +
           f.Edit2.Text();
  }
  if (f.Label2.Visible != f.CheckBox1.Checked() || f.Panel1.Visible != f.CheckBox1.Checked()) {
    return "Label2 and Panel1 are not shown exactly while Zufallsschritte is checked";
  }
  if (f.rechenwerk().Generiermodus < 0 || f.rechenwerk().Generiermodus > 1)
    return "Generiermodus is neither 0 nor 1";
  if (f.rechenwerk().Sicherung_vorhanden < 0 || f.rechenwerk().Sicherung_vorhanden > 1) {
    return "Sicherung_vorhanden is neither 0 nor 1";
  }
  if (f.rechenwerk().Kandidatenzahl < 0 || f.rechenwerk().Kandidatenzahl > 9)
    return "Kandidatenzahl beyond 0 to 9";
  if (f.gewaehlte_Spalte != f.StringGrid1.Col() || f.gewaehlte_Zeile != f.StringGrid1.Row()) {
    return "the cell that takes typed digits is not the grid's selected cell";
  }
  if (f.istLangerLauf() || f.Timer1.Blocked != 0) return "a long run did not end";
  for (const TControl* c : f.Controls) {
    // The play view's buttons follow the game (undo with nothing to undo is disabled).
    if (f.gehoertZurSpieltafel(*c)) continue;
    if (c->Enabled != (c != &f.Edit4))
      return c->Name + " is left " + (c->Enabled ? "enabled" : "disabled");
  }
  return {};
}

// What must hold while a message box is open: the solve run switches the timer off before
// it tells that the solve has ended.
inline std::string findeMeldungsverletzung(const Programm& p, const std::string& text) {
  if ((text == "Berechnung beendet!" || text == "keine rein logische Lösung möglich!") &&
      p.Form1.Timer1.Enabled) {
    return "Timer1 is still on while \"" + text + "\" is shown";
  }
  // A hint names an empty cell and the digit the board's only solution has there.
  constexpr std::string_view tipp = "Tipp: In Zeile R, Spalte C steht die D";
  if (text.rfind("Tipp: In Zeile ", 0) == 0 && text.size() >= tipp.size()) {
    const int r = text[15] - '1';
    const int c = text[25] - '1';
    const int d = text[37] - '0';
    Ziffernbrett brett{};
    for (int zr = 0; zr < 9; ++zr) {
      for (int zc = 0; zc < 9; ++zc) {
        const int inhalt = p.Form1.rechenwerk().liesInhalt(zc, zr);
        brett[berechneIndexZeilenweise(zc, zr)] = inhalt <= 9 ? inhalt : 0;
      }
    }
    const auto ergebnis = Loesungszaehler::zaehleLoesungen(brett);
    if (r < 0 || r > 8 || c < 0 || c > 8 ||
        ergebnis.zahl != Loesungszaehler::Loesungszahl::GenauEine ||
        brett[berechneIndexZeilenweise(c, r)] != 0 ||
        ergebnis.loesung[berechneIndexZeilenweise(c, r)] != d) {
      return "a hint that is not the solution's digit in an empty cell: " + text;
    }
  }
  return {};
}

// Every game the program writes, it reads back: the game as the window saves it now
// (between two steps) gives, read again, the same board, history and details, and the
// same text when written once more. Only between steps: a solve that runs is not saved.
inline std::string findeSpeicherverletzung(const Programm& p) {
  const TForm1& f = p.Form1;
  if (f.Timer1.Enabled || f.istLangerLauf()) return {};
  const Sitzung& s = f.sitzung();
  const Spielangaben angaben = f.bildeSpielangaben();
  const std::string text = Spieldatei::schreibe(s.bildeBrettstand(), s.liesVerlauf(), angaben);
  const auto gelesen = Spieldatei::lese(text);
  if (!gelesen.spiel) {
    return "a saved game is refused: line " + std::to_string(gelesen.fehler.zeile) + ": " +
           beschreibe(gelesen.fehler);
  }
  if (gelesen.spiel->angaben != angaben) return "a saved game reads back other details";
  if (gelesen.spiel->brett != s.bildeBrettstand()) return "a saved game reads back another board";
  if (gelesen.spiel->verlauf.zaehleSchritte() > s.liesVerlauf().zaehleSchritte()) {
    return "a saved game reads back more steps than it had";
  }
  const std::string wieder =
      Spieldatei::schreibe(gelesen.spiel->brett, gelesen.spiel->verlauf, gelesen.spiel->angaben);
  if (wieder != text) return "a saved game written twice gives two texts";
  return {};
}

}  // namespace kf::pruefung

#include "Szenario.h"

#include <istream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analyse/Raetselquelle.h"
#include "brett/Zelltext.h"
#include "ui/Brettbefehle.h"
#include "ui/Programm.h"

namespace kf {

namespace {

// A line of the script that cannot be run; carries the reason and the exit status.
struct Abbruch {
  std::string grund;
  int status = szenarioFehler;
};

[[noreturn]] void abbrechen(std::string grund) { throw Abbruch{std::move(grund)}; }

// True if the bytes form valid UTF-8: no stray continuation bytes, no truncated or
// overlong sequences, no surrogates, nothing beyond U+10FFFF.
bool istGueltigesUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t laenge = 0;
    std::uint32_t wert = 0;
    std::uint32_t kleinster = 0;
    if ((b & 0xE0) == 0xC0) {
      laenge = 2;
      wert = b & 0x1FU;
      kleinster = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      laenge = 3;
      wert = b & 0x0FU;
      kleinster = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      laenge = 4;
      wert = b & 0x07U;
      kleinster = 0x10000;
    } else {
      return false;
    }
    if (s.size() - i < laenge) return false;
    for (std::size_t k = 1; k < laenge; ++k) {
      const auto f = static_cast<unsigned char>(s[i + k]);
      if ((f & 0xC0) != 0x80) return false;
      wert = (wert << 6) | (f & 0x3FU);
    }
    if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return false;
    i += laenge;
  }
  return true;
}

// A word of the script as it may be quoted in an error: printable ASCII only, and short.
std::string zitieren(std::string_view wort) {
  constexpr std::size_t hoechstens = 40;
  std::string zitat = "'";
  for (std::size_t i = 0; i < wort.size() && i < hoechstens; ++i) {
    const char z = wort[i];
    zitat += (z >= 0x20 && z < 0x7F) ? z : '?';
  }
  if (wort.size() > hoechstens) zitat += "...";
  zitat += "'";
  return zitat;
}

// The words of a command line, split at every single blank. Two blanks in a row, or a
// blank at either end, leave an empty word, which no command accepts.
std::vector<std::string_view> zerlegeWoerter(std::string_view zeile) {
  std::vector<std::string_view> woerter;
  std::size_t anfang = 0;
  for (;;) {
    const std::size_t blank = zeile.find(' ', anfang);
    woerter.push_back(zeile.substr(anfang, blank - anfang));
    if (blank == std::string_view::npos) break;
    anfang = blank + 1;
  }
  for (const auto w : woerter) {
    if (w.empty()) abbrechen("words must be separated by single blanks");
  }
  return woerter;
}

// A number of decimal digits from 0 to `hoechstens`.
std::uint64_t wandleZahl(std::string_view wort, std::uint64_t hoechstens) {
  if (wort.empty()) abbrechen("missing number");
  std::uint64_t wert = 0;
  bool zuGross = false;
  for (const char z : wort) {
    if (z < '0' || z > '9') abbrechen("not a number: " + zitieren(wort));
    if (!zuGross) {
      wert = wert * 10 + static_cast<std::uint64_t>(z - '0');
      zuGross = wert > hoechstens;
    }
  }
  if (zuGross) {
    abbrechen("number out of range: " + zitieren(wort) + " (0 to " + std::to_string(hoechstens) +
              ")");
  }
  return wert;
}

constexpr std::uint64_t groesstesN = 999999999999ULL;
constexpr std::uint64_t groessteSeite = 100000;

void pruefeAnzahl(const std::vector<std::string_view>& w, std::size_t mindestens,
                  std::size_t hoechstens) {
  if (w.size() - 1 < mindestens) abbrechen("missing argument");
  if (w.size() - 1 > hoechstens) abbrechen("extra argument");
}

// A command whose argument is the rest of the line: nothing if the line is another
// command; else the rest after the one blank that follows the command's word (possibly
// empty), or no rest when the line is the bare word.
std::optional<std::optional<std::string_view>> liesRestNach(std::string_view zeile,
                                                            std::string_view wort) {
  if (zeile.substr(0, wort.size()) != wort) return std::nullopt;
  if (zeile.size() == wort.size()) return std::optional<std::string_view>{};
  if (zeile[wort.size()] != ' ') return std::nullopt;
  return std::optional<std::string_view>{zeile.substr(wort.size() + 1)};
}

// The clipboard's text in a script: "\n" stands for a line break and "\\" for one
// backslash; any other backslash stands for itself.
std::string entschluessele(std::string_view text) {
  std::string klar;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      klar += text[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      klar += text[i];
    }
  }
  return klar;
}

// The clipboard's text as "clipboard" prints it: line breaks as "\n", backslashes doubled.
std::string verschluessele(std::string_view text) {
  std::string geschrieben;
  for (const char z : text) {
    if (z == '\n') {
      geschrieben += "\\n";
    } else if (z == '\\') {
      geschrieben += "\\\\";
    } else {
      geschrieben += z;
    }
  }
  return geschrieben;
}

class Szenario {
 public:
  Szenario(std::ostream& out, const Szenariooptionen& optionen) : out_(out), optionen_(optionen) {
    starten();
  }

  void fuehreZeileAus(std::string_view zeile);
  void rufeNachBefehl() {
    if (optionen_.nachBefehl) optionen_.nachBefehl(*p_);
  }

 private:
  std::ostream& out_;
  Szenariooptionen optionen_;
  std::unique_ptr<Programm> p_;
  std::uint64_t ticks_ = 0;
  // The answer of the next file dialog ("datei PATH"); none: the dialog is cancelled.
  std::optional<std::string> dateiantwort_;
  // The answer "nummer N" holds for the next dialog that asks for a puzzle's number.
  std::optional<std::uint64_t> nummer_;

  TForm1& holeForm() { return p_->Form1; }

  void starten() {
    p_ = std::make_unique<Programm>();
    // A hint's words stand beside the board, not in a message box; they print alike.
    const auto druckeMeldung = [this](const std::string& text) {
      if (optionen_.beiMeldung) optionen_.beiMeldung(*p_, text);
      out_ << "message: " << text << '\n' << std::flush;
    };
    p_->Application.OnMessage = druckeMeldung;
    p_->Form1.beiTipp = druckeMeldung;
    // File dialogs take the answer of "datei"; questions are answered "Ja" (the default
    // of a program without a window system).
    p_->Application.dateidienst.beimWaehlen = [this](Dateidialog, const std::string&) {
      std::optional<std::string> antwort = std::move(dateiantwort_);
      dateiantwort_.reset();
      return antwort;
    };
    // The only dialog that asks for a line of text asks for a puzzle's number.
    p_->Application.OnInputQuery = [this](const std::string&, const std::string&) {
      std::optional<std::string> antwort;
      if (nummer_) antwort = std::to_string(*nummer_);
      nummer_.reset();
      return antwort;
    };
    p_->Form1.rechenwerk().neustartgrenze = optionen_.neustartgrenze;
    if (optionen_.stufenversuchsgrenze > 0) {
      p_->Form1.sitzung().stufenversuchsgrenze = optionen_.stufenversuchsgrenze;
    }
  }

  TButton* findeKnopf(std::string_view name) {
    TForm1& f = holeForm();
    for (TButton* b : {&f.Button1, &f.Button2, &f.Button3, &f.Button4, &f.Button5, &f.Button6,
                       &f.Button7, &f.Button8}) {
      if (b->Name == name) return b;
    }
    return nullptr;
  }
  TCheckBox* findeKasten(std::string_view name) {
    TForm1& f = holeForm();
    for (TCheckBox* b : {&f.CheckBox1, &f.CheckBox2, &f.CheckBox3, &f.CheckBox4}) {
      if (b->Name == name) return b;
    }
    return nullptr;
  }
  TEdit* findeFeld(std::string_view name) {
    TForm1& f = holeForm();
    for (TEdit* e : {&f.Edit1, &f.Edit2, &f.Edit3}) {
      if (e->Name == name) return e;
    }
    return nullptr;
  }

  // One tick falls due. False if it was not delivered (the timer is off).
  bool ticken() {
    if (!holeForm().Timer1.Enabled) return false;
    if (optionen_.tickgrenze != 0 && ticks_ >= optionen_.tickgrenze) {
      throw Abbruch{"tick limit reached", szenarioTickgrenze};
    }
    ++ticks_;
    return holeForm().Timer1.Tick();
  }

  TApplication& holeApplication() { return p_->Application; }

  void setzeText(std::string_view zeile);
  void waehleMenuepunkt(std::string_view beschriftung);
  void druckeMarken();
  void druckeNotizen();
  void drueckeTaste(char taste) { holeForm().StringGrid1.KeyPress(taste); }
  void druckeBrett();
  void druckeKandidaten();
  void druckeZustand();
  void druckeAnordnung();
};

void Szenario::fuehreZeileAus(std::string_view zeile) {
  if (zeile.rfind("text", 0) == 0 && (zeile.size() == 4 || zeile[4] == ' ')) {
    setzeText(zeile);
    return;
  }
  if (const auto rest = liesRestNach(zeile, "clipboard")) {
    if (rest->has_value()) {
      holeApplication().Clipboard.SetAsText(entschluessele(**rest));
    } else {
      out_ << "clipboard: " << verschluessele(holeApplication().Clipboard.AsText()) << '\n'
           << std::flush;
    }
    return;
  }
  if (const auto rest = liesRestNach(zeile, "datei")) {
    if (!rest->has_value() || (*rest)->empty()) abbrechen("missing argument");
    const std::string pfad(**rest);
    dateiantwort_ = optionen_.bildeDateipfad ? optionen_.bildeDateipfad(pfad) : pfad;
    return;
  }
  if (const auto rest = liesRestNach(zeile, "menu")) {
    if (!rest->has_value()) abbrechen("missing argument");
    waehleMenuepunkt(**rest);
    return;
  }
  const auto w = zerlegeWoerter(zeile);
  const std::string_view befehl = w[0];
  TForm1& f = holeForm();

  if (befehl == "click") {
    pruefeAnzahl(w, 1, 1);
    if (TButton* b = findeKnopf(w[1])) {
      b->Click();
    } else if (TCheckBox* k = findeKasten(w[1])) {
      k->Click();
    } else {
      abbrechen("unknown control " + zitieren(w[1]) +
                " (Button1 to Button8, CheckBox1 to CheckBox4)");
    }
  } else if (befehl == "set") {
    pruefeAnzahl(w, 2, 2);
    TCheckBox* k = findeKasten(w[1]);
    if (k == nullptr) abbrechen("unknown control " + zitieren(w[1]) + " (CheckBox1 to CheckBox4)");
    if (w[2] != "on" && w[2] != "off") abbrechen("expected on or off, not " + zitieren(w[2]));
    k->SetChecked(w[2] == "on");
  } else if (befehl == "select") {
    pruefeAnzahl(w, 2, 2);
    const auto c = static_cast<int>(wandleZahl(w[1], 8));
    const auto r = static_cast<int>(wandleZahl(w[2], 8));
    f.StringGrid1.SelectCell(c, r);
  } else if (befehl == "key") {
    pruefeAnzahl(w, 1, 1);
    const std::string_view k = w[1];
    if (k == "space") {
      drueckeTaste(' ');
    } else if (k == "backspace") {
      drueckeTaste('\b');
    } else if (k == "enter") {
      drueckeTaste('\r');
    } else if (k == "escape") {
      drueckeTaste('\x1B');
    } else if (k.size() == 1 && k[0] > 0x20 && k[0] < 0x7F) {
      drueckeTaste(k[0]);
    } else {
      abbrechen("unknown key " + zitieren(k) +
                " (one printable character, space, backspace, enter or escape)");
    }
  } else if (befehl == "puzzle") {
    pruefeAnzahl(w, 1, 1);
    const std::string_view p = w[1];
    if (p.size() != 81) {
      abbrechen("a puzzle has 81 characters, not " + std::to_string(p.size()));
    }
    for (const char z : p) {
      if (z != '.' && (z < '0' || z > '9')) {
        abbrechen("a puzzle holds 1 to 9, . and 0 only, not " + zitieren(std::string(1, z)));
      }
    }
    for (int i = 0; i < 81; ++i) {
      f.StringGrid1.SelectCell(i % 9, i / 9);
      const char z = p[static_cast<std::size_t>(i)];
      drueckeTaste(z == '.' ? '0' : z);
    }
  } else if (befehl == "tick") {
    pruefeAnzahl(w, 0, 1);
    const std::uint64_t n = w.size() > 1 ? wandleZahl(w[1], groesstesN) : 1;
    // A tick that falls due while the timer is off is not delivered, and nothing else
    // switches the timer on meanwhile: the rest of the ticks would do nothing.
    for (std::uint64_t i = 0; i < n && ticken(); ++i) {
    }
  } else if (befehl == "run") {
    pruefeAnzahl(w, 0, 1);
    const std::uint64_t n = w.size() > 1 ? wandleZahl(w[1], groesstesN) : 1000000;
    for (std::uint64_t i = 0; i < n && ticken(); ++i) {
    }
  } else if (befehl == "resize") {
    pruefeAnzahl(w, 2, 2);
    const auto breite = static_cast<int>(wandleZahl(w[1], groessteSeite));
    const auto hoehe = static_cast<int>(wandleZahl(w[2], groessteSeite));
    f.SetSize(breite, hoehe);
  } else if (befehl == "nummer") {
    pruefeAnzahl(w, 1, 1);
    nummer_ = wandleZahl(w[1], Raetselquelle::groessteNummer);
  } else if (befehl == "restart") {
    pruefeAnzahl(w, 0, 0);
    starten();
  } else if (befehl == "board") {
    pruefeAnzahl(w, 0, 0);
    druckeBrett();
  } else if (befehl == "candidates") {
    pruefeAnzahl(w, 0, 0);
    druckeKandidaten();
  } else if (befehl == "state") {
    pruefeAnzahl(w, 0, 0);
    druckeZustand();
  } else if (befehl == "layout") {
    pruefeAnzahl(w, 0, 0);
    druckeAnordnung();
  } else if (befehl == "marks") {
    pruefeAnzahl(w, 0, 0);
    druckeMarken();
  } else if (befehl == "notes") {
    pruefeAnzahl(w, 0, 0);
    druckeNotizen();
  } else {
    abbrechen("unknown command " + zitieren(befehl));
  }
}

// "menu LABEL": the user chooses an item of the board's menu by its caption.
void Szenario::waehleMenuepunkt(std::string_view beschriftung) {
  TMenuItem* punkt = nullptr;
  for (const Brettbefehl befehl : waehlbareBefehle) {
    if (brettbefehle::eintragVon(befehl).beschriftung == beschriftung)
      punkt = &holeForm().punkt(befehl);
  }
  if (punkt == nullptr) abbrechen("unknown menu item " + zitieren(beschriftung));
  // "Lösungsweg zeigen" prints the lines of the path window when it opens it.
  const Wegfenster& wegfenster = holeForm().wegfenster;
  const unsigned vorher = wegfenster.ShowSerial();
  holeForm().brettmenue.Click(*punkt);
  if (wegfenster.ShowSerial() != vorher) {
    for (const std::string& zeile : wegfenster.Wegliste.Items()) out_ << "weg: " << zeile << '\n';
    out_ << std::flush;
  }
}

// "marks": the origin of every cell's digit, in upper case, or lower case where the digit
// stands a second time in its row, column or block; then whether the board shows them.
void Szenario::druckeMarken() {
  std::string text;
  const TForm1& f = holeForm();
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      static constexpr char buchstabe[] = {'.', 'G', 'L', 'Z', 'S'};
      const char b = buchstabe[static_cast<std::size_t>(f.rechenwerk().liesHerkunft(c, r))];
      text += f.rechenwerk().istImKonflikt(c, r) ? static_cast<char>(b - 'A' + 'a') : b;
    }
    text += '\n';
  }
  text += f.punkt(Brettbefehl::Herkunft).Checked ? "Herkunft=an\n" : "Herkunft=aus\n";
  out_ << text << std::flush;
}

// "notes": the player's note digits of every cell, ascending, or "-" for none.
void Szenario::druckeNotizen() {
  std::string text;
  const TForm1& f = holeForm();
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (c > 0) text += ' ';
      const Ziffernmenge notizen = f.liesNotizen(c, r);
      if (notizen == 0) text += '-';
      for (int d = 1; d <= 9; ++d) {
        if (enthaelt(notizen, d)) text += static_cast<char>('0' + d);
      }
    }
    text += '\n';
  }
  out_ << text << std::flush;
}

// "text NAME VALUE": VALUE is the rest of the line after the blank that follows NAME, and
// may be empty or hold blanks. The whole text changes in one step, as a paste does.
void Szenario::setzeText(std::string_view zeile) {
  if (zeile.size() <= 5) abbrechen("missing argument");
  const std::string_view rest = zeile.substr(5);
  const std::size_t blank = rest.find(' ');
  const std::string_view name = rest.substr(0, blank);
  if (name.empty()) abbrechen("words must be separated by single blanks");
  TEdit* feld = findeFeld(name);
  if (feld == nullptr) abbrechen("unknown control " + zitieren(name) + " (Edit1 to Edit3)");
  const std::string_view wert =
      blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
  feld->SetText(std::string(wert));
}

void Szenario::druckeBrett() {
  std::string text;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      text += bildeZeilenzeichen(holeForm().liesZelle(c, r));
    }
    text += '\n';
  }
  out_ << text << std::flush;
}

void Szenario::druckeKandidaten() {
  std::string text;
  const TStringGrid& g = p_->Form2.StringGrid1;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (c > 0) text += ' ';
      const std::string& z = g.Cell(c, r);
      text += z.empty() ? std::string("-") : z;
    }
    text += '\n';
  }
  out_ << text << std::flush;
}

void Szenario::druckeZustand() {
  const TForm1& f = holeForm();
  const auto an = [](bool b) { return b ? '1' : '0'; };
  std::string s;
  s += "Versuche=" + std::to_string(f.rechenwerk().Versuche);
  s += " Zufallszahlen=" + std::to_string(f.rechenwerk().Zufallszahlen);
  s += " Logikzahlen=" + std::to_string(f.rechenwerk().Logikzahlen);
  s += " Panels=" + f.Panel1.Caption + "/" + f.Panel10.Caption + "/" + f.Panel11.Caption + "/" +
       f.Panel12.Caption;
  s += std::string(" Timer1=") + (f.Timer1.Enabled ? "on" : "off") + "/" +
       std::to_string(f.Timer1.Interval());
  s += " Generiermodus=" + std::to_string(f.rechenwerk().Generiermodus);
  s += " Sicherung_vorhanden=" + std::to_string(f.rechenwerk().Sicherung_vorhanden);
  s += " Kandidatenzahl=" + std::to_string(f.rechenwerk().Kandidatenzahl);
  s += " Zufallssaat=" + std::to_string(f.rechenwerk().Zufallssaat);
  s += " Edit=" + f.Edit1.Text() + "/" + f.Edit2.Text() + "/" + f.Edit3.Text();
  s += " Edit4=" + (f.Edit4.Visible ? "shown:[" + f.Edit4.Text() + "]" : std::string("hidden"));
  s += " Boxes=";
  s += an(f.CheckBox1.Checked());
  s += an(f.CheckBox2.Checked());
  s += an(f.CheckBox3.Checked());
  s += an(f.CheckBox4.Checked());
  s += std::string(" Label2=") + (f.Label2.Visible ? "shown" : "hidden");
  s += std::string(" Form2=") + (p_->Form2.Visible() ? "shown" : "hidden");
  out_ << s << '\n' << std::flush;
}

void Szenario::druckeAnordnung() {
  const TForm1& f = holeForm();
  const auto lage = [](const TControl& c) {
    return std::to_string(c.Left) + "," + std::to_string(c.Top) + "," + std::to_string(c.Width) +
           "," + std::to_string(c.Height);
  };
  std::string s = "Grid=" + lage(f.StringGrid1);
  s += " Cell=" + std::to_string(f.StringGrid1.DefaultColWidth);
  s += " Font=" + std::to_string(f.StringGrid1.Font.Size());
  for (const TPanel* p :
       {&f.Panel2, &f.Panel3, &f.Panel4, &f.Panel5, &f.Panel6, &f.Panel7, &f.Panel8, &f.Panel9}) {
    s += " " + p->Name + "=" + lage(*p);
  }
  out_ << s << '\n' << std::flush;
}

// Blank lines and comments are skipped; blanks here are spaces and tabs.
bool ueberspringen(std::string_view zeile) {
  const std::size_t erstes = zeile.find_first_not_of(" \t");
  return erstes == std::string_view::npos || zeile[erstes] == '#';
}

}  // namespace

int fuehreSzenarioAus(std::istream& in, std::ostream& out, std::ostream& err,
                      const Szenariooptionen& optionen) {
  std::uint64_t nummer = 0;
  try {
    Szenario szenario(out, optionen);
    std::string zeile;
    while (std::getline(in, zeile)) {
      ++nummer;
      // A script written with CR LF line ends reads the same as one with LF alone.
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      if (!istGueltigesUtf8(zeile)) abbrechen("invalid UTF-8");
      if (ueberspringen(zeile)) continue;
      szenario.fuehreZeileAus(zeile);
      szenario.rufeNachBefehl();
    }
  } catch (const Abbruch& a) {
    out << std::flush;
    err << "error: line " << nummer << ": " << a.grund << '\n' << std::flush;
    return a.status;
  }
  out << std::flush;
  return szenarioOk;
}

}  // namespace kf

// The play view and the hint's words. In the play view the solver's controls step aside
// (TControl::Beiseite) and the board takes the room, with a panel beside it of what a
// player needs; switched off, every control is back where the window's designer put it.
// The words of "Tipp" stand beside the board in the play view and in a strip below the
// client area otherwise, so that they never hide a cell they name.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "ui/Brettbefehle.h"
#include "ui/Unit1.h"

namespace kf {

namespace {

// The strip below the client area that holds the hint's words outside the play view:
// three lines of its font.
constexpr int fussleiste = 62;
// The play view: the board's place (its frame 9 pixels further out), the panel's width,
// and the room between the board, the panel and the window's edges.
constexpr int brettLinks = 24;
constexpr int brettOben = 80;
constexpr int tafelbreite = 224;
constexpr int abstand = 16;
// The board's frame of the grid widget: two pixels on each side.
constexpr int gitterrahmen = 2;
// The colours of a digit's count: all placed, or more than nine.
constexpr TColor fertigTon = 0xD8EFD8;
constexpr TColor zuVielTon = 0xF6D0D0;

TFont bildeTimes(int pixel, bool fett) { return TFont{"Times New Roman", pixel, fett}; }

}  // namespace

void TForm1::bindeSpielansicht() {
  Tipptext.WordWrap = true;
  Tipptext.Font = bildeTimes(15, false);
  Tipptext.AccessibleName = uebersetzer().uebersetze("Spieltafel", "Tipp");
  Fussleistenhoehe = fussleiste;

  Spielstufe.Font = bildeTimes(21, true);
  Spielstufe.WordWrap = true;
  Restueberschrift.WordWrap = true;
  // Its place beside the board of the play view at the window's first size.
  platziereSpieltafel(brettLinks + 9 * 39 + 8 + abstand);
  Spielstufe.AccessibleName = uebersetzer().uebersetze("Spieltafel", "Rätsel");
  Ansichtsknopf.Caption = uebersetzer().uebersetze("Spieltafel", "Spielansicht verlassen");
  Ansichtsknopf.Hint = fuelle(
      uebersetzer().uebersetze("Spieltafel", "Zeigt wieder das ganze Fenster mit dem Löser (%1)."),
      {punkt(Brettbefehl::Spielansicht).ShortCut});
  Pausenknopf.Caption = uebersetzer().uebersetze("Spieltafel", "Pause");
  Tippknopf.Caption = punkt(Brettbefehl::Tipp).Caption;
  Tippknopf.Hint = fuelle(
      uebersetzer().uebersetze("Spieltafel", "Nennt die nächste Ziffer und ihren Grund (%1)."),
      {punkt(Brettbefehl::Tipp).ShortCut});
  Notizenkasten.Caption = punkt(Brettbefehl::Notizen).Caption;
  Rueckgaengigknopf.Caption = punkt(Brettbefehl::Rueckgaengig).Caption;
  Wiederholenknopf.Caption = punkt(Brettbefehl::Wiederholen).Caption;
  Restueberschrift.Caption = uebersetzer().uebersetze("Spieltafel", "Noch zu setzen:");
  Restueberschrift.Font = bildeTimes(16, true);
  for (TPanel& p : Restziffern) p.Font = bildeTimes(16, true);
  for (int d = 1; d <= 9; ++d) zeigeRest(d);

  // The panel's buttons take no focus, as a tool bar's: after a click, typing goes on
  // into the board. Each has its shortcut in the menu.
  Ansichtsknopf.OnClick = [this] { schalteSpielansicht(false); };
  Pausenknopf.OnClick = [this] { punkt(Brettbefehl::Pause).Click(); };
  Tippknopf.OnClick = [this] { punkt(Brettbefehl::Tipp).Click(); };
  Rueckgaengigknopf.OnClick = [this] { punkt(Brettbefehl::Rueckgaengig).Click(); };
  Wiederholenknopf.OnClick = [this] { punkt(Brettbefehl::Wiederholen).Click(); };
  Notizenkasten.OnClick = [this] { punkt(Brettbefehl::Notizen).Checked = Notizenkasten.Checked(); };
  punkt(Brettbefehl::Notizen).OnClick = [this] {
    Notizenkasten.InitChecked(punkt(Brettbefehl::Notizen).Checked);
  };

  for (TControl* c : std::initializer_list<TControl*>{
           &Tipptext, &Spielstufe, &Ansichtsknopf, &Pausenknopf, &Tippknopf, &Notizenkasten,
           &Rueckgaengigknopf, &Wiederholenknopf, &Restueberschrift}) {
    Controls.push_back(c);
  }
  for (TPanel& p : Restziffern) Controls.push_back(&p);
  for (TControl* c : Controls) {
    if (gehoertZurSpieltafel(*c)) c->Beiseite = true;
  }
}

bool TForm1::gehoertZurSpieltafel(const TControl& c) const {
  for (const TControl* t : std::initializer_list<const TControl*>{
           &Spielstufe, &Ansichtsknopf, &Pausenknopf, &Tippknopf, &Notizenkasten,
           &Rueckgaengigknopf, &Wiederholenknopf, &Restueberschrift}) {
    if (t == &c) return true;
  }
  return std::any_of(Restziffern.begin(), Restziffern.end(),
                     [&](const TPanel& p) { return &p == &c; });
}

void TForm1::schalteSpielansicht(bool an) {
  punkt(Brettbefehl::Spielansicht).Checked = an;
  if (an == spielansicht_) return;
  // The board, its lines and the time move in the play view; each goes back to the place
  // it had, and the layout of the window's size follows from there as before.
  const std::initializer_list<TControl*> bewegte = {&StringGrid1, &Panel2,    &Panel3, &Panel4,
                                                    &Panel5,      &Panel6,    &Panel7, &Panel8,
                                                    &Panel9,      &Uhranzeige};
  if (an) {
    entworfeneOrte_.clear();
    for (TControl* c : bewegte) entworfeneOrte_.push_back({c->Left, c->Top, c->Width, c->Height});
  } else {
    std::size_t i = 0;
    for (TControl* c : bewegte) {
      if (i < entworfeneOrte_.size()) {
        const auto& o = entworfeneOrte_[i];
        c->SetBounds(o[0], o[1], o[2], o[3]);
      }
      ++i;
    }
  }
  spielansicht_ = an;
  const auto bleibt = [this](const TControl* c) {
    return c == &StringGrid1 || c == &Uhranzeige || c == &Tipptext || c == &Panel2 ||
           c == &Panel3 || c == &Panel4 || c == &Panel5 || c == &Panel6 || c == &Panel7 ||
           c == &Panel8 || c == &Panel9;
  };
  for (TControl* c : Controls) {
    if (gehoertZurSpieltafel(*c)) {
      c->Beiseite = !an;
    } else if (!bleibt(c)) {
      c->Beiseite = an;
    }
  }
  Fussleistenhoehe = an ? 0 : fussleiste;
  spieltafel_.zaehle(brett());
  aktualisiereSpieltafel();
  FormResize();
}

void TForm1::aktualisiereSpieltafel() {
  if (!spielansicht_) return;
  const auto setze = [](std::string& ziel, const std::string& text) {
    if (ziel != text) ziel = text;
  };
  setze(Spielstufe.Caption,
        Spieltafel::bildeStufentext(sitzung_.liesRaetselstufe(), sitzung_.liesRaetselnummer(),
                                    brett().istFestgehalten(), uebersetzer()));
  setze(Pausenknopf.Caption, punkt(Brettbefehl::Pause).Checked
                                 ? uebersetzer().uebersetze("Spieltafel", "Weiter")
                                 : uebersetzer().uebersetze("Spieltafel", "Pause"));
  Notizenkasten.InitChecked(punkt(Brettbefehl::Notizen).Checked);
  // A long computation has disabled every control and enables them again at its end.
  if (!langerLauf_) {
    Pausenknopf.Enabled = punkt(Brettbefehl::Pause).IsEnabled();
    Rueckgaengigknopf.Enabled = sitzung_.liesVerlauf().kannZurueck();
    Wiederholenknopf.Enabled = sitzung_.liesVerlauf().kannVor();
  }
  for (int d = 1; d <= 9; ++d) zeigeRest(d);
}

void TForm1::zeigeRest(int ziffer) {
  if (ziffer < 1 || ziffer > 9) return;
  TPanel& p = Restziffern[static_cast<std::size_t>(ziffer - 1)];
  const int rest = spieltafel_.liesRest(ziffer);
  std::string text = spieltafel_.bildeResttext(ziffer, uebersetzer());
  if (p.Caption != text) p.Caption = std::move(text);
  p.Color = rest == 0 ? fertigTon : rest < 0 ? zuVielTon : clNone;
  p.AccessibleName =
      fuelle(uebersetzer().uebersetze("Spieltafel", "Ziffer %1"), {std::to_string(ziffer)});
}

void TForm1::zeigeTipp(const Meldung& tipp) {
  zeigeTipptext();
  if (beiTipp) beiTipp(formuliere(tipp, uebersetzer()));
}

void TForm1::zeigeTipptext() {
  const std::optional<Meldung>& tipp = sitzung_.liesTipp();
  std::string text = tipp ? formuliere(*tipp, uebersetzer()) : std::string();
  if (Tipptext.Caption != text) Tipptext.Caption = std::move(text);
}

void TForm1::platziereTipptextUnterDemBrett() {
  Tipptext.SetBounds(8, std::max(0, ClientHeight()) + 3, std::max(1, ClientWidth() - 16),
                     fussleiste - 6);
}

// The board as large as the room beside the panel allows, square, its side a whole number
// of cells and their lines inside the grid's frame, so that every cell is whole; the panel
// to its right.
void TForm1::ordneSpielansichtAn() {
  const int breite = ClientWidth();
  const int hoehe = ClientHeight();
  StringGrid1.Left = brettLinks;
  StringGrid1.Top = brettOben;
  const int raum = std::min(breite - brettLinks - 4 - 2 * abstand - tafelbreite,
                            hoehe - brettOben - 4 - abstand / 2);
  const int schritt = std::max(4, (raum - 2 * gitterrahmen) / 9);
  const int seite = 9 * schritt + 2 * gitterrahmen;
  const int zellbreite = schritt - StringGrid1.GridLineWidth;
  StringGrid1.Width = seite;
  StringGrid1.Height = seite;
  StringGrid1.DefaultColWidth = zellbreite;
  StringGrid1.DefaultRowHeight = zellbreite;
  StringGrid1.Font.SetSize(std::max(1, static_cast<int>(std::nearbyint(zellbreite * 0.75))));
  platziereBrettlinien(seite, zellbreite);
  // The block lines over the middle of their grid lines, so that they reach as little into
  // the cells on either side.
  Panel4.Left = brettLinks + 3 * schritt - 3;
  Panel5.Left = brettLinks + 6 * schritt - 3;
  Panel2.Top = brettOben + 3 * schritt - 4;
  Panel3.Top = brettOben + 6 * schritt - 4;

  const int x = brettLinks + seite + 4 + abstand;
  platziereSpieltafel(x);
  Uhranzeige.SetBounds(x, 76, tafelbreite - 104, 22);
  const int tippOben = 218 + 3 * 40 + 8;
  Tipptext.SetBounds(x, tippOben, tafelbreite, std::max(1, hoehe - tippOben - abstand / 2));
}

// The panel's controls, from the left edge `x` of its column.
void TForm1::platziereSpieltafel(int x) {
  Spielstufe.SetBounds(brettLinks - 9, 8, 520 - brettLinks, 28);
  Ansichtsknopf.SetBounds(brettLinks - 9, 40, 170, 25);
  const int halb = (tafelbreite - 8) / 2;
  Pausenknopf.SetBounds(x + tafelbreite - 96, 72, 96, 28);
  Tippknopf.SetBounds(x, 112, halb, 30);
  Notizenkasten.SetBounds(x + halb + 8, 118, halb, 20);
  Rueckgaengigknopf.SetBounds(x, 150, halb, 30);
  Wiederholenknopf.SetBounds(x + halb + 8, 150, halb, 30);
  Restueberschrift.SetBounds(x, 194, tafelbreite, 20);
  for (int i = 0; i < 9; ++i) {
    Restziffern[static_cast<std::size_t>(i)].SetBounds(x + (i % 3) * 76, 218 + (i / 3) * 40, 72,
                                                       36);
  }
}

}  // namespace kf

// The board's menu, built from its table (ui/Brettbefehle.h), and its commands: a puzzle
// in from the clipboard and out to it, the count of the board's solutions, a puzzle with
// exactly one solution, and the About box. Each command writes the board through the
// same cell writes as typing does.
#include "analyse/Loesungszaehler.h"
#include "analyse/Stufensudoku.h"
#include "analyse/Zwischenablagetext.h"
#include "ui/Brettbefehle.h"
#include "ui/Programmangaben.h"
#include "ui/Unit1.h"

namespace kf {

// One item per line of the table; a submenu's choices go into the submenu above them.
void TForm1::baueBrettmenueAuf() {
  // Made in place, all at once: the menu and the views keep pointers to the items.
  std::vector<std::optional<TMenuItem>>(Brettbefehle::tabelle.size()).swap(brettpunkte_);
  brettmenue.Items.reserve(Brettbefehle::tabelle.size());
  TMenuItem* untermenue = nullptr;
  std::vector<TMenuItem*> auswahl;
  const auto schliesseUntermenueAb = [&] {
    if (untermenue != nullptr) untermenue->SetItems(std::move(auswahl));
    untermenue = nullptr;
    auswahl.clear();
  };
  for (const Befehlseintrag& e : Brettbefehle::tabelle) {
    TMenuItem& p = brettpunkte_[static_cast<std::size_t>(e.befehl)].emplace(
        std::string(e.name), std::string(e.beschriftung), std::string(e.kuerzel));
    if (!e.weiteresKuerzel.empty()) p.SecondaryShortCuts = {std::string(e.weiteresKuerzel)};
    p.AutoCheck = e.art == Befehlsart::Ankreuzpunkt;
    p.RadioItem = e.art == Befehlsart::Auswahl;
    if (e.fuehreAus != nullptr) p.OnClick = [this, aus = e.fuehreAus] { aus(*this); };
    if (e.istFrei != nullptr) p.EnabledWhen = [this, frei = e.istFrei] { return frei(*this); };
    if (e.art == Befehlsart::Auswahl) {
      auswahl.push_back(&p);
      continue;
    }
    schliesseUntermenueAb();
    brettmenue.Items.push_back(&p);
    if (e.art == Befehlsart::Untermenue) untermenue = &p;
  }
  schliesseUntermenueAb();
  punkt(Brettbefehl::Beliebig).Checked = true;
  baueBewertungsbefehleAuf();
  bindeSpielanzeige();
  bindeSpielstand();
}

TMenuItem& TForm1::punkt(Brettbefehl befehl) {
  return *brettpunkte_[static_cast<std::size_t>(befehl)];
}

const TMenuItem& TForm1::punkt(Brettbefehl befehl) const {
  return *brettpunkte_[static_cast<std::size_t>(befehl)];
}

Ziffernbrett TForm1::liesZiffernbrett() const {
  Ziffernbrett brett{};
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int inhalt = liesInhalt(c, r);
      brett[berechneZeilenindex(c, r)] = inhalt <= 9 ? inhalt : 0;
    }
  }
  return brett;
}

void TForm1::schreibeZiffernbrett(const Ziffernbrett& brett) {
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int ziffer = brett[berechneZeilenindex(c, r)];
      setzeZelle(c, r,
                 ziffer >= 1 && ziffer <= 9 ? std::string(1, static_cast<char>('0' + ziffer))
                                            : std::string());
    }
  }
}

// A text with anything but 81 cells leaves everything as it is. Otherwise the board
// starts afresh as after "Stopp" and "Neu", and takes the pasted digits as given.
void TForm1::fuegeSudokuEin() {
  const auto gelesen = Zwischenablagetext::lese(Application.Clipboard.AsText());
  if (!gelesen.istSudoku()) {
    Application.ShowMessage(Zwischenablagetext::meldeFehlendesSudoku(gelesen.felder));
    return;
  }
  Button4Click();
  Button2Click();
  schreibeZiffernbrett(gelesen.brett);
  raetselstufe_.reset();
  zeigeTitel({});
}

void TForm1::kopiereSudoku() {
  Application.Clipboard.SetAsText(Zwischenablagetext::schreibe(liesZiffernbrett()));
}

void TForm1::zaehleLoesungen() {
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(liesZiffernbrett());
  Application.ShowMessage(Loesungszaehler::beschreibe(ergebnis));
}

// With a level chosen, the generator makes puzzles until one has that level; when none
// comes within the bound, the board stays as it was.
void TForm1::erzeugeEindeutigesSudoku() {
  const std::int32_t felder = liesZahl(Edit3, standardFelder);
  const auto raetsel = raetselquelle_.erzeuge(felder, gewaehlteStufe_, stufenversuchsgrenze);
  if (!raetsel) {
    Application.ShowMessage("Kein Sudoku der Schwierigkeit " +
                            std::string(benenneStufe(*gewaehlteStufe_)) + " mit Felder " +
                            std::to_string(felder) + " in " + std::to_string(stufenversuchsgrenze) +
                            " Versuchen gefunden. Das Brett bleibt, wie es war.");
    return;
  }
  schreibeNummeriertesRaetsel(*raetsel);
  raetselstufe_ = gewaehlteStufe_;
  zeigeTitel({});
}

void TForm1::zeigeUeber() { Application.MessageBox(bildeUeberText(), ueberTitel); }

}  // namespace kf

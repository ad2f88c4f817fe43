// The board's menu, built from its table (ui/Brettbefehle.h), and the commands that need
// the window: the clipboard, the count of the board's solutions and the About box. What
// a command does to the board is the session's.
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
    // The caption in the window's language; the table keeps the German one.
    const std::string beschriftung =
        e.befehl == Brettbefehl::Ueber
            ? fuelle(uebersetzer().uebersetze("Brettbefehl", "Über %1…"), {kurzname})
            : uebersetzer().uebersetze("Brettbefehl", std::string(e.beschriftung).c_str());
    TMenuItem& p = brettpunkte_[static_cast<std::size_t>(e.befehl)].emplace(
        std::string(e.name), beschriftung, std::string(e.kuerzel));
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
  waehleFarbschema(Application.farbschema);
  baueBewertungsbefehleAuf();
  bindeSpielanzeige();
  bindeSpielansicht();
  bindeSpielstand();
}

TMenuItem& TForm1::punkt(Brettbefehl befehl) {
  return *brettpunkte_[static_cast<std::size_t>(befehl)];
}

const TMenuItem& TForm1::punkt(Brettbefehl befehl) const {
  return *brettpunkte_[static_cast<std::size_t>(befehl)];
}

// A paste onto a begun game asks first, once the clipboard is known to hold a Sudoku.
void TForm1::fuegeSudokuEin() {
  const std::string text = Application.Clipboard.AsText();
  if (sitzung_.istBegonnenesSpiel() && Zwischenablagetext::lese(text).istSudoku() &&
      !darfSpielVerwerfen()) {
    return;
  }
  if (sitzung_.fuegeEin(text)) zeigeTitel({});
}

void TForm1::kopiereSudoku() {
  Application.Clipboard.SetAsText(sitzung_.bildeZwischenablagetext());
}

void TForm1::zaehleLoesungen() { sitzung_.zaehleLoesungen(); }

void TForm1::zeigeUeber() {
  Application.MessageBox(bildeUeberText(uebersetzer()), bildeUeberTitel(uebersetzer()));
}

}  // namespace kf

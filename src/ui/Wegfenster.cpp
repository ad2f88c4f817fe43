// The solving-path window.
#include "ui/Wegfenster.h"

#include <cstddef>
#include <utility>

namespace kf {

// Shows a list of text lines with two buttons and turns the lines back into text for the
// clipboard. The copy button takes the whole list, while the list's own copy event takes just the
// selected line. The handlers reach the clipboard through the application object, so that object
// must outlive the window.
Wegfenster::Wegfenster(TApplication& anwendung, const Uebersetzer& u)
    : TForm("Wegfenster"), anwendung_(anwendung) {
  Caption = u.uebersetze("Wegfenster", "Lösungsweg");
  Left = 420;
  Top = 120;
  BorderStyle = TBorderStyle::Sizeable;
  Wegliste.SetBounds(8, 8, 584, 384);
  Wegliste.AccessibleName = u.uebersetze("Wegfenster", "Schritte des Lösungswegs");
  Wegliste.TabOrder = 0;
  Wegliste.Color = clWhite;
  KnopfKopieren.Caption = u.uebersetze("Wegfenster", "Kopieren");
  KnopfKopieren.SetBounds(8, 400, 100, 25);
  KnopfKopieren.TabOrder = 1;
  KnopfSchliessen.Caption = u.uebersetze("Wegfenster", "Schließen");
  KnopfSchliessen.SetBounds(492, 400, 100, 25);
  KnopfSchliessen.TabOrder = 2;
  Controls = {&Wegliste, &KnopfKopieren, &KnopfSchliessen};
  SetClientSize(600, 433);

  KnopfKopieren.OnClick = [this] { anwendung_.Clipboard.SetAsText(bildeText()); };
  KnopfSchliessen.OnClick = [this] { Hide(); };
  Wegliste.OnCopy = [this] { anwendung_.Clipboard.SetAsText(bildeAuswahltext()); };
}

void Wegfenster::zeigeWeg(std::vector<std::string> zeilen) {
  // SetItems also drops the old selection, so a copy from the list takes all lines until one is
  // selected.
  Wegliste.SetItems(std::move(zeilen));
  Show();
}

std::string Wegfenster::bildeText() const {
  std::string text;
  for (const std::string& zeile : Wegliste.Items()) {
    text += zeile;
    text += '\n';
  }
  return text;
}

std::string Wegfenster::bildeAuswahltext() const {
  const int index = Wegliste.ItemIndex();
  // Without a selection the index is -1, which the cast below would turn into a huge position.
  if (index < 0) return bildeText();
  return Wegliste.Items()[static_cast<std::size_t>(index)];
}

}  // namespace kf

// The board's menu: a puzzle in from the clipboard and out to it, the count of the
// board's solutions, a puzzle with exactly one solution, and the About box. Each command
// writes the board through the same cell writes as typing does.
#include "analyse/Loesungszaehler.h"
#include "analyse/Zwischenablagetext.h"
#include "ui/Programmangaben.h"
#include "ui/Unit1.h"

namespace kf {

void TForm1::baueBrettmenueAuf() {
  brettmenue.Items = {&punktEinfuegen, &punktKopieren, &punktZaehlen,  &punktEindeutig,
                      &punktDrucken,   &punktPdf,      &punktHerkunft, &punktUeber};
  punktHerkunft.AutoCheck = true;
  punktEinfuegen.OnClick = [this] { fuegeSudokuEin(); };
  punktKopieren.OnClick = [this] { kopiereSudoku(); };
  punktZaehlen.OnClick = [this] { zaehleLoesungen(); };
  punktEindeutig.OnClick = [this] { erzeugeEindeutigesSudoku(); };
  punktDrucken.OnClick = [this] { druckeRaetsel(); };
  punktPdf.OnClick = [this] { speichereRaetselAlsPdf(); };
  punktUeber.OnClick = [this] { zeigeUeber(); };
}

Ziffernbrett TForm1::liesZiffernbrett() const {
  Ziffernbrett brett{};
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int inhalt = liesInhalt(c, r);
      brett[static_cast<std::size_t>(feldnummer(r, c))] = inhalt <= 9 ? inhalt : 0;
    }
  }
  return brett;
}

void TForm1::schreibeZiffernbrett(const Ziffernbrett& brett) {
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int ziffer = brett[static_cast<std::size_t>(feldnummer(r, c))];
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
}

void TForm1::kopiereSudoku() {
  Application.Clipboard.SetAsText(Zwischenablagetext::schreibe(liesZiffernbrett()));
}

void TForm1::zaehleLoesungen() {
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(liesZiffernbrett());
  Application.ShowMessage(Loesungszaehler::beschreibe(ergebnis));
}

void TForm1::erzeugeEindeutigesSudoku() {
  Button4Click();
  Button2Click();
  schreibeZiffernbrett(eindeutigesSudoku_.erzeuge(liesZahl(Edit3, 20)).aufgabe);
}

void TForm1::zeigeUeber() { Application.MessageBox(bildeUeberText(), ueberTitel); }

}  // namespace kf

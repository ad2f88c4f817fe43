// The board's menu: a puzzle in from the clipboard and out to it, the count of the
// board's solutions, a puzzle with exactly one solution, and the About box. Each command
// writes the board through the same cell writes as typing does.
#include "analyse/Loesungszaehler.h"
#include "analyse/Stufensudoku.h"
#include "analyse/Zwischenablagetext.h"
#include "ui/Programmangaben.h"
#include "ui/Unit1.h"

namespace kf {

void TForm1::baueBrettmenueAuf() {
  // "Rätsel Nr. …" follows the level it makes its puzzle at.
  brettmenue.Items = {
      &punktEinfuegen,     &punktKopieren,      &punktZaehlen,     &punktEindeutig,
      &punktTipp,          &punktSchwierigkeit, &punktLoesungsweg, &punktStufen,
      &punktRaetselNummer, &punktFesthalten,    &punktNotizen,     &punktHervorheben,
      &punktPause,         &punktRueckgaengig,  &punktWiederholen, &punktDrucken,
      &punktPdf,           &punktHerkunft,      &punktUeber};
  punktHerkunft.AutoCheck = true;
  baueBewertungsbefehleAuf();
  punktEinfuegen.OnClick = [this] { fuehreAlsSchrittAus([this] { fuegeSudokuEin(); }); };
  punktKopieren.OnClick = [this] { kopiereSudoku(); };
  punktZaehlen.OnClick = [this] { zaehleLoesungen(); };
  // Its puzzles are made to be played: the puzzle is held at once.
  punktEindeutig.OnClick = [this] {
    fuehreAlsSchrittAus([this] { erzeugeEindeutigesSudoku(); });
    punktFesthalten.Checked = true;
    aktualisiereSpielanzeige();
  };
  bindeSpielen();
  bindeSpielanzeige();
  punktDrucken.OnClick = [this] { druckeRaetsel(); };
  punktPdf.OnClick = [this] { speichereRaetselAlsPdf(); };
  punktUeber.OnClick = [this] { zeigeUeber(); };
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
}

void TForm1::zeigeUeber() { Application.MessageBox(bildeUeberText(), ueberTitel); }

}  // namespace kf

// Printing the puzzle: the board's givens as a sheet for solving on paper, on a printer or
// into a PDF file. The window system draws the sheet; a file or printer that fails gets a
// message naming it, and nothing else changes.
#include "analyse/Zwischenablagetext.h"
#include "texte/Wegtexte.h"
#include "ui/Unit1.h"

namespace kf {

namespace {
constexpr const char* pdfVorschlag = "Sudoku.pdf";
}  // namespace

// Only the digits of the puzzle go on the sheet: what the solver placed, or what a player
// typed into a fixed puzzle, is left for the one who solves it on paper.
Druckblatt TForm1::bildeRaetselblatt() const {
  Druckblatt blatt;
  blatt.ueberschrift = Application.Title;
  const Ziffernbrett raetsel = sitzung_.liesGegebeneZiffern();
  for (std::size_t i = 0; i < 81; ++i) {
    if (raetsel[i] != 0) blatt.zellen[i] = std::string(1, static_cast<char>('0' + raetsel[i]));
  }
  if (const auto stufe = Sitzung::bestimmeStufeVon(raetsel)) {
    blatt.angabe = fuelle(uebersetzer().uebersetze("Druck", "Schwierigkeit: %1"),
                          {zeigeStufe(*stufe, uebersetzer())});
  }
  blatt.kurzform = Zwischenablagetext::schreibe(raetsel);
  if (const auto nummer = sitzung_.liesRaetselnummer()) {
    blatt.nummer =
        fuelle(uebersetzer().uebersetze("Druck", "Rätsel Nr. %1"), {std::to_string(*nummer)});
  }
  return blatt;
}

void TForm1::druckeRaetsel() {
  std::string ziel;
  if (Application.druckdienst.drucke(bildeRaetselblatt(), ziel) == Druckergebnis::Fehlgeschlagen) {
    Application.ShowMessage(
        fuelle(uebersetzer().uebersetze("Druck", "Auf „%1“ kann nicht gedruckt werden."), {ziel}));
  }
}

void TForm1::speichereRaetselAlsPdf() {
  const Druckblatt blatt = bildeRaetselblatt();
  const std::optional<std::string> pfad = Application.druckdienst.waehlePdfDatei(pdfVorschlag);
  if (!pfad) return;
  if (!Application.druckdienst.schreibePdf(blatt, *pfad)) {
    Application.ShowMessage(
        fuelle(uebersetzer().uebersetze("Druck", "Die Datei „%1“ kann nicht geschrieben werden."),
               {*pfad}));
  }
}

}  // namespace kf

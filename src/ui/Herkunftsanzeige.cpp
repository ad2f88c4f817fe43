// How the board draws its cells: a digit that stands twice in a row, column or block on
// a light red background, always; the marks of a hint or a chosen step of the path; with "Herkunft
// zeigen" on, the digits in the colour of their origin and the solver's last digit framed.
#include "ui/Unit1.h"

namespace kf {

namespace {

// All three digit colours keep a contrast of at least 3 : 1 against the white cell and
// against the conflict background, and none of them is red or green.
constexpr TColor logikfarbe = 0x1F5FBF;     // blue, 6.1 : 1 against white
constexpr TColor zufallsfarbe = 0xB35300;   // orange, 5.0 : 1 against white
constexpr TColor konfliktfarbe = 0xFFD6D6;  // light red
// The marks of a hint or of a step chosen in the path window: the cell the step writes or
// clears in light green, the cells of its reason in light yellow.
constexpr TColor zielfarbe = 0xC6EFC6;
constexpr TColor grundfarbe = 0xFFF0B3;

}  // namespace

TCellStyle TForm1::bildeZellstil(int c, int r) const {
  TCellStyle stil;
  const std::size_t zelle = berechneZellindex(c, r);
  if (istImKonflikt(c, r)) {
    stil.Background = konfliktfarbe;
  } else if (markierteZiele_.enthaeltZelle(zelle)) {
    stil.Background = zielfarbe;
  } else if (markierteGruende_.enthaeltZelle(zelle)) {
    stil.Background = grundfarbe;
  }
  if (!punktHerkunft.Checked) return stil;
  switch (liesHerkunft(c, r)) {
    case Herkunft::Logik:
      stil.FontColor = logikfarbe;
      break;
    case Herkunft::Zufall:
      stil.FontColor = zufallsfarbe;
      break;
    case Herkunft::Leer:
    case Herkunft::Gegeben:
      break;
  }
  stil.Outline = c == liesLetzteSpalte() && r == liesLetzteZeile();
  return stil;
}

}  // namespace kf

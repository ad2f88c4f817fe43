// How the board draws its cells: a digit that stands twice in a row, column or block on
// a light red background, always; the marks of a hint or a chosen step of the path; the
// puzzle being played with its fixed digits bold, the player's digits in their colour and
// the player's notes; with "Herkunft zeigen" on, the digits in the colour of their origin
// and the solver's last digit framed.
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
// The player's digits: plum, 7.3 : 1 against white and 5.6 : 1 against the conflict
// background, told apart from the blue and the orange by hue.
constexpr TColor spielerfarbe = 0x8E2A8E;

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
  // The puzzle being played: its fixed digits bold, the player's digits in a colour of
  // their own, the player's notes in the empty cells.
  stil.Bold = istFesteZiffer(c, r);
  const Herkunft herkunft = liesHerkunft(c, r);
  if (herkunft == Herkunft::Spieler) stil.FontColor = spielerfarbe;
  if (herkunft == Herkunft::Leer && liesNotizen(c, r) != 0) {
    stil.Notes = notizen_.beschreibe(zelle);
  }
  if (!punktHerkunft.Checked) {
    toneEin(c, r, stil);
    return stil;
  }
  switch (herkunft) {
    case Herkunft::Logik:
      stil.FontColor = logikfarbe;
      break;
    case Herkunft::Zufall:
      stil.FontColor = zufallsfarbe;
      break;
    case Herkunft::Leer:
    case Herkunft::Gegeben:
    case Herkunft::Spieler:
      break;
  }
  stil.Outline = c == liesLetzteSpalte() && r == liesLetzteZeile();
  toneEin(c, r, stil);
  return stil;
}

}  // namespace kf

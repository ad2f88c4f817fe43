// How the board draws its cells: a digit that stands twice in a row, column or block on
// a light red background, always; the marks of a hint or a chosen step of the path; the
// puzzle being played with its fixed digits bold, the player's digits in their colour and
// the player's notes; with "Herkunft zeigen" on, the digits in the colour of their origin
// and the solver's last digit framed.
#include "ui/Brettbefehle.h"

#include <algorithm>

#include "ui/Unit1.h"

namespace kf {

namespace {

// The digit colours keep a contrast of at least 4.5 : 1 against the white cell, the
// conflict background and each mark of a hint, and none of them is red or green. The cells
// keep these light faces in every scheme of the windows.
constexpr TColor logikfarbe = 0x1F5FBF;     // blue, 6.1 : 1 against white, 4.6 : 1 at least
constexpr TColor zufallsfarbe = 0x9E4800;   // dark orange, 6.2 : 1 against white, 4.7 : 1 at least
constexpr TColor konfliktfarbe = 0xFFD6D6;  // light red
// The marks of a hint or of a step chosen in the path window: the cell the step writes in
// light green, the cells of its pattern in light yellow, the cells that lose a candidate in
// light blue.
constexpr TColor zielfarbe = 0xC6EFC6;
constexpr TColor grundfarbe = 0xFFF0B3;
constexpr TColor streichfarbe = 0xCFE0FF;
// The player's digits: plum, 7.3 : 1 against white and 5.6 : 1 against the conflict
// background, told apart from the blue and the orange by hue.
constexpr TColor spielerfarbe = 0x8E2A8E;

}  // namespace

TCellStyle TForm1::bildeZellstil(int c, int r) const {
  TCellStyle stil;
  const std::size_t zelle = berechneZellindex(c, r);
  const Schrittmarkierung& markierung = sitzung_.liesMarkierung();
  if (rechenwerk().istImKonflikt(c, r)) {
    stil.Background = konfliktfarbe;
  } else if (markierung.ziele.enthaeltZelle(zelle)) {
    stil.Background = zielfarbe;
  } else if (markierung.streichzellen.enthaeltZelle(zelle)) {
    stil.Background = streichfarbe;
  } else if (markierung.gruende.enthaeltZelle(zelle)) {
    stil.Background = grundfarbe;
  }
  // The puzzle being played: its fixed digits bold, the player's digits in a colour of
  // their own, the player's notes in the empty cells.
  stil.Bold = istFesteZiffer(c, r);
  const Herkunft herkunft = rechenwerk().liesHerkunft(c, r);
  if (herkunft == Herkunft::Spieler) stil.FontColor = spielerfarbe;
  // "Fehler zeigen": the player's digits that the solution does not have there.
  if (herkunft == Herkunft::Spieler && punkt(Brettbefehl::FehlerZeigen).Checked) {
    stil.Mistake = sitzung_.istFalscheSpielerziffer(zelle);
  }
  const auto& vorschau = markierung.vorschau;
  if (herkunft == Herkunft::Leer && vorschau) {
    // The board before a chosen step: the digits placed up to there, the candidates left.
    const int ziffer = vorschau->ziffern[zelle];
    if (ziffer != 0) {
      stil.Preview = std::to_string(ziffer);
    } else {
      for (int d = 1; d <= 9; ++d) {
        if (enthaelt(vorschau->kandidaten[zelle], d)) stil.Notes += static_cast<char>('0' + d);
      }
    }
  } else if (herkunft == Herkunft::Leer && liesNotizen(c, r) != 0) {
    stil.Notes = brett().beschreibeNotizen(zelle);
  }
  if (!punkt(Brettbefehl::Herkunft).Checked) {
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
  stil.Outline = c == rechenwerk().liesLetzteSpalte() && r == rechenwerk().liesLetzteZeile();
  toneEin(c, r, stil);
  return stil;
}

void TForm1::waehleFarbschema(Farbschema schema) {
  Application.farbschema = schema;
  punkt(Brettbefehl::FarbenWieSystem).Checked = schema == Farbschema::System;
  punkt(Brettbefehl::FarbenHell).Checked = schema == Farbschema::Hell;
  punkt(Brettbefehl::FarbenDunkel).Checked = schema == Farbschema::Dunkel;
}

TGridSketch TForm1::bildeSkizze() const {
  TGridSketch skizze;
  const std::vector<Kettenglied>& kette = sitzung_.liesMarkierung().kette;
  const std::vector<Streichung>& streichungen = sitzung_.liesMarkierung().streichungen;
  if (kette.empty()) return skizze;
  auto ziffer = [](std::size_t zelle, int wert, bool gestrichen) {
    return TGridSketch::Digit{liesSpalte(zelle), liesZeile(zelle), wert, gestrichen};
  };
  auto istGestrichen = [&](std::size_t zelle, int wert) {
    for (const Streichung& s : streichungen) {
      if (s.zelle == zelle && enthaelt(s.ziffern, wert)) return true;
    }
    return false;
  };
  for (const Kettenglied& g : kette) {
    skizze.Digits.push_back(ziffer(g.zelle, g.ziffer, istGestrichen(g.zelle, g.ziffer)));
  }
  // From a true candidate a weak link (dashed) leads on, from a false one a strong link
  // (solid); the last true candidate rules the first out through a weak link.
  for (std::size_t i = 0; i < kette.size(); ++i) {
    const Kettenglied& von = kette[i];
    const Kettenglied& zu = kette[(i + 1) % kette.size()];
    skizze.Lines.push_back(
        {ziffer(von.zelle, von.ziffer, false), ziffer(zu.zelle, zu.ziffer, false), von.wahr});
  }
  for (const Streichung& s : streichungen) {
    for (int d = 1; d <= 9; ++d) {
      if (!enthaelt(s.ziffern, d)) continue;
      const bool inKette = std::any_of(kette.begin(), kette.end(), [&](const Kettenglied& g) {
        return g.zelle == s.zelle && g.ziffer == d;
      });
      if (!inKette) skizze.Digits.push_back(ziffer(s.zelle, d, true));
    }
  }
  return skizze;
}

}  // namespace kf

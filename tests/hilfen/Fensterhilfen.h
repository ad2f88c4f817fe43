// The helpers of the tests and benchmarks that drive the headless window: putting a
// puzzle on the board (as a user would, or straight into the cells), reading the board
// back, delivering ticks and recording message boxes. Board lines, their checks and the
// puzzle sets come with hilfen/Brettzeile.h.
#pragma once

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "brett/Zelltext.h"
#include "hilfen/Brettzeile.h"
#include "ui/Brettbefehle.h"
#include "ui/Programm.h"

namespace kf::test {

// Types the puzzle into the board cell by cell, as a user would: select the cell, press
// the key. '.' (or '0') presses '0', which empties the cell.
inline void eintippen(TForm1& form, const Zeile81& puzzle) {
  tippeZeile(puzzle, [&form](int c, int r, char taste) {
    form.StringGrid1.SelectCell(c, r);
    form.StringGrid1.KeyPress(taste);
  });
}

// The same for a program, on its main window.
inline void eintippen(Programm& p, const Zeile81& puzzle) { eintippen(p.Form1, puzzle); }

// The board as an 81-character line: '.' for an empty cell, the digit for "1" to "9",
// '?' for any other text.
inline Zeile81 liesBrett(const TForm1& form) {
  Zeile81 zeile;
  for (int i = 0; i < 81; ++i) {
    zeile += bildeZeilenzeichen(form.liesZelle(berechneSpalte(i), berechneZeile(i)));
  }
  return zeile;
}

// Writes the puzzle straight into the cells (no selection, no key), on the window or on
// the reference engine's board: "1" to "9" for a digit, "" for anything else.
template <class Brett>
void setzeBrett(Brett& brett, const Zeile81& puzzle) {
  for (int i = 0; i < 81; ++i) {
    brett.setzeZelle(berechneSpalte(i), berechneZeile(i),
                     bildeZelltext(puzzle[static_cast<std::size_t>(i)]));
  }
}

// The 81 cell texts, entry column * 9 + row (the order of the snapshot).
inline std::array<std::string, 81> liesZellentexte(const TForm1& form) {
  std::array<std::string, 81> texte;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) texte[berechneZellindex(c, r)] = form.liesZelle(c, r);
  }
  return texte;
}

// 81 texts kept column after column (the snapshot, liesZellentexte) as an 81-character
// line, row by row: '.' for an empty text, the text's first character otherwise.
inline Zeile81 wandleInZeile(const std::array<std::string, 81>& spaltenweise) {
  Zeile81 zeile(81, '.');
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const std::string& text = spaltenweise[berechneZellindex(c, r)];
      if (!text.empty()) zeile[berechneIndexZeilenweise(c, r)] = text[0];
    }
  }
  return zeile;
}

// The other way: the 81 cell texts of a line, kept column after column (the order of the
// snapshot), "1" to "9" for a digit and "" for any other character.
inline std::array<std::string, 81> bildeZellentexte(const Zeile81& zeile) {
  std::array<std::string, 81> texte;
  for (int i = 0; i < 81; ++i) {
    texte[berechneZellindex(berechneSpalte(i), berechneZeile(i))] =
        bildeZelltext(zeile[static_cast<std::size_t>(i)]);
  }
  return texte;
}

// How many cells of the board hold any text, counted from the texts themselves.
inline int zaehleGefuellte(const TForm1& form) {
  int n = 0;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) n += form.liesZelle(c, r).empty() ? 0 : 1;
  }
  return n;
}

// Delivers ticks while the timer is on, at most `hoechstens`; returns how many.
inline int laufeTakte(TForm1& form, int hoechstens = 100000) {
  int n = 0;
  while (n < hoechstens && form.Timer1.Enabled) {
    form.Timer1.Tick();
    ++n;
  }
  return n;
}

// Records every message box the program shows.
struct Meldungen {
  std::vector<std::string> texte;
  explicit Meldungen(Programm& p) {
    p.Application.OnMessage = [this](const std::string& text) { texte.push_back(text); };
  }
  Meldungen(const Meldungen&) = delete;
  Meldungen& operator=(const Meldungen&) = delete;
};

// A fresh program whose message boxes are recorded instead of shown (the program, not
// the session: its window `f` owns the session, f.sitzung()).
struct ProgrammMitMeldungen {
  Programm p;
  std::vector<std::string> meldungen;
  TForm1& f = p.Form1;
  ProgrammMitMeldungen() {
    p.Application.OnMessage = [this](const std::string& m) { meldungen.push_back(m); };
  }
  ProgrammMitMeldungen(const ProgrammMitMeldungen&) = delete;
  ProgrammMitMeldungen& operator=(const ProgrammMitMeldungen&) = delete;
};

}  // namespace kf::test

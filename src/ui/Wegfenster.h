// The solving-path window: one line per step of the path, numbered, to select (a step
// chosen there is marked on the board) and to copy.
#pragma once

#include <string>
#include <vector>

#include "texte/Uebersetzer.h"
#include "widgets/Controls.h"

namespace kf {

class Wegfenster : public TForm {
 public:
  // `u` speaks the window's words and outlives it.
  Wegfenster(TApplication& anwendung, const Uebersetzer& u);

  TListBox Wegliste{"Wegliste"};
  TButton KnopfKopieren{"KnopfKopieren"};
  TButton KnopfSchliessen{"KnopfSchliessen"};

  // Shows the lines and brings the window to the front.
  void zeigeWeg(std::vector<std::string> zeilen);
  // All lines, one a line, for the clipboard.
  [[nodiscard]] std::string bildeText() const;
  // The selected line alone; all lines when none is selected.
  [[nodiscard]] std::string bildeAuswahltext() const;

 private:
  TApplication& anwendung_;
};

}  // namespace kf

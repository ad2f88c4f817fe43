// Printing and PDF files. The program describes a page as a puzzle sheet; the window
// system draws it on a printer or into a PDF file. Without a window system there is no
// printer and no file dialog: printing is cancelled at once and no file is written.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace kf {

// One printed page: a heading, a large square 9 x 9 grid in blocks of 3 x 3 with the
// digits of the puzzle, and under the grid a line about the puzzle and the puzzle itself
// as one line of 81 characters.
struct Druckblatt {
  std::string ueberschrift;
  // The cells' texts, row 0 first and within a row column 0 first; "" for an empty cell.
  std::array<std::string, 81> zellen{};
  // Printed under the grid when not empty (the puzzle's level).
  std::string angabe;
  // Printed under the grid when not empty (the puzzle's number).
  std::string nummer;
  // Printed under the grid in a face of fixed width.
  std::string kurzform;
};

enum class Druckergebnis { Gedruckt, Abgebrochen, Fehlgeschlagen };

class Druckdienst {
 public:
  // Set by the window system. Printing shows the print dialog and prints the sheet on the
  // printer chosen there; on failure `ziel` names that printer or file.
  std::function<Druckergebnis(const Druckblatt& blatt, std::string& ziel)> beimDrucken;
  // Asks the user for the name of a PDF file to write, starting from `vorschlag`; none
  // when the user cancels.
  std::function<std::optional<std::string>(const std::string& vorschlag)> beimWaehlenDerPdfDatei;
  // Writes the sheet as a one-page PDF file; false when the file could not be written,
  // which then is as it was before.
  std::function<bool(const Druckblatt& blatt, const std::string& pfad)> beimSchreibenAlsPdf;

  Druckergebnis drucke(const Druckblatt& blatt, std::string& ziel) const {
    return beimDrucken ? beimDrucken(blatt, ziel) : Druckergebnis::Abgebrochen;
  }
  [[nodiscard]] std::optional<std::string> waehlePdfDatei(const std::string& vorschlag) const {
    return beimWaehlenDerPdfDatei ? beimWaehlenDerPdfDatei(vorschlag) : std::nullopt;
  }
  [[nodiscard]] bool schreibePdf(const Druckblatt& blatt, const std::string& pfad) const {
    return beimSchreibenAlsPdf && beimSchreibenAlsPdf(blatt, pfad);
  }
};

}  // namespace kf

// Connects the program's print service to Qt: the print dialog and the printer, the file
// dialog and the PDF writer. Installed by the bridge and removed with it.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "qt/Dialogordner.h"
#include "widgets/Druckdienst.h"

class QWidget;

namespace kf::qtansicht {

class Druckansicht {
 public:
  // `fenster` gives the window the dialogs belong to (none: they stand alone).
  Druckansicht(Druckdienst& dienst, std::function<QWidget*()> fenster);
  ~Druckansicht();
  Druckansicht(const Druckansicht&) = delete;
  Druckansicht& operator=(const Druckansicht&) = delete;

  // Writes the sheet as a one-page A4 PDF file. The file is written whole or not at all:
  // on failure a file of that name stays as it was.
  static bool schreibePdf(const Druckblatt& blatt, const QString& pfad);

 private:
  Druckergebnis drucke(const Druckblatt& blatt, std::string& ziel);
  std::optional<std::string> waehlePdfDatei(const std::string& vorschlag);

  Druckdienst& dienst_;
  std::function<QWidget*()> fenster_;
  // Where the file dialog opens: the folder of the last PDF file written.
  Dialogordner ordner_;
};

}  // namespace kf::qtansicht

// The print dialog, the file dialog and the PDF writer.
#include "qt/Druckansicht.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <utility>

#include "qt/Blattmaler.h"

namespace kf::qtansicht {

namespace {

// Answers the print service's three hooks: printing a sheet, choosing a PDF file and writing it.
// Printer and PDF share one page layout and one drawing routine, which scales the sheet from
// millimetres to the device's pixels. Choosing a PDF file and writing it are separate calls, and
// only a successful write moves the folder in which the next file dialog opens.
constexpr double millimeterProZoll = 25.4;
// The sheet keeps this margin on paper, in millimetres, where the printer allows it.
constexpr double seitenrand = 15.0;

QPageLayout blattlayout() {
  return {QPageSize(QPageSize::A4), QPageLayout::Portrait,
          QMarginsF(seitenrand, seitenrand, seitenrand, seitenrand), QPageLayout::Millimeter};
}

std::string alsUtf8(const QString& s) { return s.toUtf8().toStdString(); }

// Draws the sheet on a printer or PDF writer whose painting has begun. Its painter starts
// at the top left corner of the printable area.
void maleBlatt(QPainter& painter, const QPageLayout& layout, int aufloesung,
               const Druckblatt& blatt) {
  // Only the size of the printable area is used. Its corner lies inside the page by the margins,
  // where the painter's origin already is, so keeping it would apply the margins twice.
  const QRectF bereich(QPointF(0, 0), layout.paintRectPixels(aufloesung).size());
  // The last argument is pixels per millimetre: 600 dots per inch give 600 / 25.4, about 23.6.
  Blattmaler(blatt).male(painter, bereich, aufloesung / millimeterProZoll);
}

// Where a print job went: the file, when the printer writes one, else the printer.
std::string nenneZiel(const QPrinter& drucker) {
  return alsUtf8(drucker.outputFileName().isEmpty() ? drucker.printerName()
                                                    : drucker.outputFileName());
}

}  // namespace

// The hooks capture `this` and stay set until the destructor clears them. The parent window is
// asked for anew at each dialog.
Druckansicht::Druckansicht(Druckdienst& dienst, std::function<QWidget*()> fenster)
    : dienst_(dienst), fenster_(std::move(fenster)) {
  dienst_.beimDrucken = [this](const Druckblatt& blatt, std::string& ziel) {
    return drucke(blatt, ziel);
  };
  dienst_.beimWaehlenDerPdfDatei = [this](const std::string& vorschlag) {
    return waehlePdfDatei(vorschlag);
  };
  dienst_.beimSchreibenAlsPdf = [this](const Druckblatt& blatt, const std::string& pfad) {
    const QString datei = QString::fromStdString(pfad);
    // A failed write returns before the folder is remembered, so the start folder stays as it was.
    if (!schreibePdf(blatt, datei)) return false;
    ordner_.merkeGeschriebeneDatei(datei);
    return true;
  };
}

Druckansicht::~Druckansicht() {
  dienst_.beimDrucken = nullptr;
  dienst_.beimWaehlenDerPdfDatei = nullptr;
  dienst_.beimSchreibenAlsPdf = nullptr;
}

bool Druckansicht::schreibePdf(const Druckblatt& blatt, const QString& pfad) {
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) return false;
  {
    // The inner block ends the painter and the writer before the commit below, so that the whole
    // document has reached the temporary file when it replaces the target.
    QPdfWriter schreiber(&datei);
    schreiber.setTitle(QString::fromStdString(blatt.ueberschrift));
    schreiber.setCreator(QString::fromStdString(blatt.ueberschrift));
    schreiber.setPageLayout(blattlayout());
    QPainter painter;
    if (!painter.begin(&schreiber)) {
      datei.cancelWriting();
      return false;
    }
    maleBlatt(painter, schreiber.pageLayout(), schreiber.resolution(), blatt);
    // Ending the painter finishes the PDF; if that fails, the temporary file is dropped and the
    // target is untouched.
    if (!painter.end()) {
      datei.cancelWriting();
      return false;
    }
  }
  return datei.commit();
}

// Sets `ziel` only when printing fails, to name the printer or file concerned; after success or a
// cancelled dialog it keeps the caller's value.
Druckergebnis Druckansicht::drucke(const Druckblatt& blatt, std::string& ziel) {
  QPrinter drucker(QPrinter::HighResolution);
  // Set before the dialog opens, so that A4 portrait is what the user starts from.
  drucker.setPageLayout(blattlayout());
  drucker.setDocName(QString::fromStdString(blatt.ueberschrift));
  drucker.setCreator(QString::fromStdString(blatt.ueberschrift));
  QPrintDialog dialog(&drucker, fenster_());
  dialog.setWindowTitle(QCoreApplication::translate("Dialog", "Drucken"));
  // One page: no page ranges, no selection.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) return Druckergebnis::Abgebrochen;
  QPainter painter;
  bool gelungen = painter.begin(&drucker);
  if (gelungen) {
    // Layout and resolution are read back from the printer, since the dialog may have changed
    // them.
    maleBlatt(painter, drucker.pageLayout(), drucker.resolution(), blatt);
    gelungen = painter.end();
  }
  if (gelungen) return Druckergebnis::Gedruckt;
  ziel = nenneZiel(drucker);
  return Druckergebnis::Fehlgeschlagen;
}

// Only picks the path and writes nothing; nothing comes back when the user cancels.
std::optional<std::string> Druckansicht::waehlePdfDatei(const std::string& vorschlag) {
  QFileDialog dialog(fenster_(), QCoreApplication::translate("Dialog", "Als PDF speichern"),
                     ordner_.startordner(),
                     QCoreApplication::translate("Dialog", "PDF-Dateien (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(QString::fromStdString(vorschlag));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return alsUtf8(dialog.selectedFiles().constFirst());
}

}  // namespace kf::qtansicht

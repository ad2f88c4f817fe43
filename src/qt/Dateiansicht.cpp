// The file dialogs of saved games and puzzle files.
#include "qt/Dateiansicht.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <utility>

#include "ui/Programmangaben.h"

namespace kf::qtansicht {

// Puts a modal file dialog behind the file service's hook: the service asks for a path, waehle
// runs the dialog and returns the choice, and the caller does the reading or writing. The outcome
// is unknown at that moment, so each choice is kept and judged at the start of the next call. The
// hook captures `this`, so it must not outlive this object.
Dateiansicht::Dateiansicht(Dateidienst& dienst, std::function<QWidget*()> fenster)
    : dienst_(dienst), fenster_(std::move(fenster)) {
  dienst_.beimWaehlen = [this](Dateidialog art, const std::string& vorschlag) {
    return waehle(art, vorschlag);
  };
}

Dateiansicht::~Dateiansicht() { dienst_.beimWaehlen = nullptr; }

std::optional<std::string> Dateiansicht::waehle(Dateidialog art, const std::string& vorschlag) {
  const bool speichern = art == Dateidialog::Speichern;
  // Must run before the dialog is built, which takes its start folder from ordner_. Clearing the
  // choice either way means each one is judged only once.
  if (!gewaehlt_.isEmpty()) {
    const QFileInfo zuletzt(gewaehlt_);
    if (zuletzt.isFile() && zuletzt.size() > 0) ordner_.merkeGeschriebeneDatei(gewaehlt_);
    gewaehlt_.clear();
  }
  QFileDialog dialog(
      fenster_(),
      speichern ? QCoreApplication::translate("Dialog", "Spiel speichern")
                : QCoreApplication::translate("Dialog", "Spiel öffnen"),
      ordner_.startordner(),
      speichern
          ? QCoreApplication::translate("Dialog", "%1-Spiele (*.knobelfix)")
                .arg(QString::fromUtf8(kurzname.data(), static_cast<qsizetype>(kurzname.size())))
          : QCoreApplication::translate(
                "Dialog", "Spiele und Rätsel (*.knobelfix *.sdk *.ss *.txt);;Alle Dateien (*)"));
  dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (speichern) {
    // A name typed without an ending gets this one: "spiel" becomes "spiel.knobelfix".
    dialog.setDefaultSuffix(QStringLiteral("knobelfix"));
    dialog.selectFile(QString::fromStdString(vorschlag));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString pfad = dialog.selectedFiles().constFirst();
  gewaehlt_ = pfad;
  return pfad.toUtf8().toStdString();
}

}  // namespace kf::qtansicht

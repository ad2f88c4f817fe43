// The bridge to Qt 6 Widgets: every form becomes a real window and every control a real
// widget. The bridge mirrors the controls' state into the widgets and hands the user's
// clicks, keys, edits, cell selections, resizes and closes back as the controls' events.
// After each event it mirrors all controls and repaints only the grid cells that changed,
// so the engine's hot loops never touch Qt. The views reach it as their Spiegelung only.
#pragma once

#include <QRect>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qt/Schriftwahl.h"
#include "qt/Spiegelung.h"
#include "widgets/Controls.h"
#include "widgets/Menus.h"

class QTimer;
class QWidget;

namespace kf {

namespace qtansicht {
class Anleitungsfenster;
class Dateiansicht;
class Druckansicht;
class Formularfenster;
class Menueansicht;
class Taktgeberansicht;
}  // namespace qtansicht

class QtBruecke final : public qtansicht::Spiegelung {
 public:
  // The main form: closing its window ends the program. The bridge installs the
  // application's message boxes, its hook for long computations, its link to the
  // system clipboard and its printing; all are removed again when the bridge goes.
  QtBruecke(TApplication& anwendung, TForm& hauptformular);
  ~QtBruecke();
  QtBruecke(const QtBruecke&) = delete;
  QtBruecke& operator=(const QtBruecke&) = delete;

  // A further window, hidden until its form asks to be shown.
  void fuegeFormularHinzu(TForm& formular);
  void fuegeTaktgeberHinzu(TTimer& taktgeber);
  // A popup menu: the context menu of `brett` (a control of a form already added), opened
  // also from a menu button at `knopfRahmen` in that control's window, whose shortcuts
  // work anywhere in that window.
  void fuegeMenueHinzu(TPopupMenu& menue, const TControl& brett, const QRect& knopfRahmen);

  // Shows the main window with its first control in the focus order focused.
  void zeige();

  // Mirrors every form, control and timer into Qt now.
  void spiegle() override;

  // The real widgets, for tests and for main().
  [[nodiscard]] QWidget* findeFenster(const TForm& formular) const;
  [[nodiscard]] QWidget* findeElement(const TControl& steuerelement) const;
  [[nodiscard]] QTimer* findeTaktgeber(const TTimer& taktgeber) const;
  [[nodiscard]] qtansicht::Menueansicht* findeMenue(const TPopupMenu& menue) const;
  // The window of the player's manual; none before it was first asked for.
  [[nodiscard]] qtansicht::Anleitungsfenster* findeAnleitung() const { return anleitung_.get(); }

  // Maps the fonts the program asks for to faces this system has. Call once after the
  // QApplication exists.
  static void installiereSchriftersatz();
  // Qt's own dialogs and buttons (file, print, overwrite questions) speak German, as the
  // program does: Qt's German translation from the system's translations (Debian's
  // qt6-translations-l10n). Returns false when the system has none; the dialogs then stay
  // English. Call once after the QApplication exists.
  static bool installiereQtUebersetzung();

  // The main window was closed: the program ends.
  void schliesseProgramm() override;

  // The faces of the program's fonts, for every view.
  [[nodiscard]] qtansicht::Schriftwahl& schriftwahl() override { return schriftwahl_; }
  [[nodiscard]] Farbschema farbschema() const override { return anwendung_.farbschema; }

 private:
  void zeigeMeldung(const std::string& text);
  void zeigeKasten(const std::string& text, const std::string& titel);
  bool stelleFrage(const std::string& text);
  std::optional<std::string> frageNachText(const std::string& titel, const std::string& frage);
  void verbindeZwischenablage();
  [[nodiscard]] qtansicht::Formularfenster* meldendesFenster() const;
  void verarbeiteEreignisse();
  void zeigeAnleitung();

  TApplication& anwendung_;
  std::vector<std::unique_ptr<qtansicht::Formularfenster>> formulare_;
  std::vector<std::unique_ptr<qtansicht::Taktgeberansicht>> taktgeber_;
  std::vector<std::unique_ptr<qtansicht::Menueansicht>> menues_;
  std::unique_ptr<qtansicht::Druckansicht> druck_;
  std::unique_ptr<qtansicht::Dateiansicht> dateien_;
  std::unique_ptr<qtansicht::Anleitungsfenster> anleitung_;
  bool spiegelt_ = false;
  qtansicht::Schriftwahl schriftwahl_;
};

}  // namespace kf

// The bridge to Qt 6 Widgets: every form becomes a real window and every control a real
// widget. The bridge mirrors the controls' state into the widgets and hands the user's
// clicks, keys, edits, cell selections, resizes and closes back as the controls' events.
// After each event it syncs all controls and repaints only the grid cells that changed,
// so the engine's hot loops never touch Qt.
#pragma once

#include <memory>
#include <vector>

#include "widgets/Controls.h"

class QIcon;
class QTimer;
class QWidget;

namespace kf {

namespace qtview {
class FormWindow;
class ControlView;
class TimerView;
}  // namespace qtview

class QtBridge {
 public:
  // The main form: closing its window ends the program. The bridge installs the
  // application's message box and its hook for long computations; both are removed
  // again when the bridge goes.
  QtBridge(TApplication& application, TForm& mainForm);
  ~QtBridge();
  QtBridge(const QtBridge&) = delete;
  QtBridge& operator=(const QtBridge&) = delete;

  // A further window, hidden until its form asks to be shown.
  void addForm(TForm& form);
  void addTimer(TTimer& timer);

  // Shows the main window with its first control in the focus order focused.
  void show();

  // Mirrors every form, control and timer into Qt now.
  void sync();

  // The real widgets, for tests and for main().
  [[nodiscard]] QWidget* window(const TForm& form) const;
  [[nodiscard]] QWidget* widget(const TControl& control) const;
  [[nodiscard]] QTimer* timer(const TTimer& timer) const;

  // Maps the fonts the program asks for to faces this system has. Call once after the
  // QApplication exists.
  static void installFontSubstitutions();
  // The program's icon: a 3x3 block of a Sudoku board, drawn at run time.
  static QIcon programIcon();

  // Called by the views.
  TApplication& application() { return application_; }
  void mainWindowClosed();

 private:
  void showMessage(const std::string& text);
  void processMessages();

  TApplication& application_;
  std::vector<std::unique_ptr<qtview::FormWindow>> forms_;
  std::vector<std::unique_ptr<qtview::TimerView>> timers_;
  bool syncing_ = false;
};

}  // namespace kf

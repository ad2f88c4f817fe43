// What a view asks of the bridge that holds it. A view hands the user's click, key or
// edit to its control as the control's event; afterwards the bridge mirrors every form,
// control and timer, so that the screen shows whatever the event changed. Views reach the
// bridge through this alone, never through the bridge itself. Internal to src/qt.
#pragma once

namespace kf::qtansicht {

class Schriftwahl;

class Spiegelung {
 public:
  // Mirrors every form, control and timer into Qt now.
  virtual void spiegle() = 0;
  // The main window was closed: the program ends.
  virtual void schliesseProgramm() = 0;
  // The faces of the program's fonts, shared by every view.
  [[nodiscard]] virtual Schriftwahl& schriftwahl() = 0;

 protected:
  ~Spiegelung() = default;
};

}  // namespace kf::qtansicht

// The real window of a form: it holds a view for each of the form's controls, mirrors
// the form's caption, colour, position and size, and hands the window system's moves,
// resizes and closes back to the form.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "qt/Ansichtsbasis.h"
#include "widgets/Controls.h"

namespace kf {
class QtBruecke;
}

namespace kf::qtansicht {

class Formularfenster final : public QWidget {
 public:
  // Throws std::logic_error for a control of a kind the bridge has no view for.
  Formularfenster(TForm& formular, QtBruecke& bruecke, bool hauptfenster);
  ~Formularfenster() override;
  Formularfenster(const Formularfenster&) = delete;
  Formularfenster& operator=(const Formularfenster&) = delete;

  void spiegle();
  [[nodiscard]] TForm& formular() { return formular_; }
  [[nodiscard]] const std::vector<std::unique_ptr<Ansichtsbasis>>& ansichten() const {
    return ansichten_;
  }
  // The first visible, enabled control in the focus order gets the focus.
  void fokussiereErstes();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void uebernehmeRahmen();
  void ordneFokus();

  TForm& formular_;
  QtBruecke& bruecke_;
  bool hauptfenster_;
  std::vector<std::unique_ptr<Ansichtsbasis>> ansichten_;
  std::string titel_;
  TColor farbe_ = clNone;
  unsigned zeigeZaehler_ = 0;
  int links_ = -1;
  int oben_ = -1;
  bool rahmenBekannt_ = false;
  bool erstesMal_ = true;
};

}  // namespace kf::qtansicht

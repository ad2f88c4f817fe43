// The real window of a form: it holds a view for each of the form's controls, mirrors
// the form's caption, colour, position and size, and hands the window system's moves,
// resizes and closes back to the form.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qt/Ansichtsbasis.h"
#include "widgets/Controls.h"

namespace kf::qtansicht {

class Spiegelung;

class Formularfenster final : public QWidget {
 public:
  // Throws std::logic_error for a control of a kind the bridge has no view for.
  Formularfenster(TForm& formular, Spiegelung& spiegelung, bool hauptfenster);
  ~Formularfenster() override;
  Formularfenster(const Formularfenster&) = delete;
  Formularfenster& operator=(const Formularfenster&) = delete;

  void spiegle();
  [[nodiscard]] TForm& formular() { return formular_; }
  [[nodiscard]] const std::vector<std::unique_ptr<Ansichtsbasis>>& ansichten() const {
    return ansichten_;
  }
  // The form's ActiveControl gets the focus, or without one (or while it is hidden or
  // disabled) the first visible, enabled control in the focus order.
  void fokussiereErstes();
  // A widget of the window that stands for no control (a menu's button) takes its place
  // in the focus order, at `tabOrder` among the controls' TabOrder values.
  void reiheInFokusfolgeEin(QWidget* element, int tabOrder);
  // The window manager's frame around the window in its normal state (none is known
  // while it was never seen).
  [[nodiscard]] QMargins rahmenImNormalzustand() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Tells the form whether the user works with the window (TForm::SetActive).
  void meldeAktivitaet();
  void uebernehmeRahmen();
  void ordneFokus();
  void achteAufRahmen();

  TForm& formular_;
  Spiegelung& spiegelung_;
  bool hauptfenster_;
  std::vector<std::unique_ptr<Ansichtsbasis>> ansichten_;
  // The widgets placed by reiheInFokusfolgeEin, with their place.
  std::vector<std::pair<int, QPointer<QWidget>>> weitereImFokus_;
  std::string titel_;
  TColor farbe_ = clNone;
  unsigned zeigeZaehler_ = 0;
  int links_ = -1;
  int oben_ = -1;
  // The window has had its first frame, size and place.
  bool platziert_ = false;
  // ... but had no frame yet.
  bool vorlaeufig_ = false;
  // The window manager's frame comes without an event of its own: for three seconds after
  // each time the window is shown, moved or resized, it looks for it twenty times a second.
  QTimer rahmenWaechter_;
  int rahmenBlicke_ = 0;
  QMargins normalerRahmen_;
  // The outer size the window and the form last agreed on.
  QSize aussen_;
  bool erstesMal_ = true;
};

}  // namespace kf::qtansicht

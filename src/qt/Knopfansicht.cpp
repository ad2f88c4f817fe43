// The view of a button.
#include "qt/Knopfansicht.h"

#include <QKeyEvent>
#include <QString>

#include "qt/Spiegelung.h"

namespace kf::qtansicht {

namespace {
// A push button that Enter and Return press as well as Space does, while it has the focus.
class Knopf final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool eingabe = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (eingabe && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (!event->isAutoRepeat()) click();
      event->accept();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};
}  // namespace

Knopfansicht::Knopfansicht(TButton& knopf, QWidget* eltern, Spiegelung& spiegelung)
    : Ansicht(knopf, new Knopf(eltern), spiegelung) {
  QPushButton* b = elementDerArt();
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, b, [this] {
    steuerelementDerArt().Click();
    this->spiegelung().spiegle();
  });
}

void Knopfansicht::spiegleArt() {
  if (steuerelementDerArt().Caption == beschriftung_ && !istErstesMal()) return;
  beschriftung_ = steuerelementDerArt().Caption;
  elementDerArt()->setText(QString::fromStdString(beschriftung_));
}

}  // namespace kf::qtansicht

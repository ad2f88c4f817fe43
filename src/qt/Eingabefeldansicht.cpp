// The view of an edit field.
#include "qt/Eingabefeldansicht.h"

#include <QString>

#include "qt/Spiegelung.h"

namespace kf::qtansicht {

Eingabefeldansicht::Eingabefeldansicht(TEdit& feld, QWidget* eltern, Spiegelung& spiegelung)
    : Ansicht(feld, new QLineEdit(eltern), spiegelung) {
  QLineEdit* e = elementDerArt();
  QObject::connect(e, &QLineEdit::textEdited, e,
                   [this](const QString& t) { uebernehmeEingabe(t); });
}

void Eingabefeldansicht::uebernehmeEingabe(const QString& text) {
  TEdit& feld = steuerelementDerArt();
  feld.SetText(text.toStdString());
  // The change handling may have put the field's default back. It comes back selected,
  // so that the next keystrokes replace it instead of being typed around it.
  QLineEdit* e = elementDerArt();
  const QString jetzt = QString::fromStdString(feld.Text());
  if (e->text() != jetzt) {
    e->setText(jetzt);
    e->selectAll();
  }
  spiegelung().spiegle();
}

void Eingabefeldansicht::spiegleArt() {
  QLineEdit* e = elementDerArt();
  const TEdit& feld = steuerelementDerArt();
  if (e->isReadOnly() != feld.ReadOnly) e->setReadOnly(feld.ReadOnly);
  const QString t = QString::fromStdString(feld.Text());
  if (e->text() != t) e->setText(t);
}

}  // namespace kf::qtansicht

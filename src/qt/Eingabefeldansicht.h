// The view of an edit field: a line edit whose every edit by the user becomes the
// field's new text, with its change handling.
#pragma once

#include <QLineEdit>

#include "qt/Ansicht.h"

namespace kf::qtansicht {

class Eingabefeldansicht final : public Ansicht<TEdit, QLineEdit> {
 public:
  Eingabefeldansicht(TEdit& feld, QWidget* eltern, Spiegelung& spiegelung);

 private:
  void spiegleArt() override;
  void uebernehmeEingabe(const QString& text);
};

}  // namespace kf::qtansicht

// The view of a list control: a list widget whose lines follow the control's, whose
// selection the user's click or arrow keys hand back, and whose Ctrl+C asks the control
// to copy.
#pragma once

#include <QListWidget>

#include "qt/Ansicht.h"

namespace kf::qtansicht {

class Listenansicht final : public Ansicht<TListBox, QListWidget> {
 public:
  Listenansicht(TListBox& liste, QWidget* eltern, Spiegelung& spiegelung);

 private:
  void spiegleArt() override;
  unsigned zeilenstand_ = 0;
  bool spiegelt_ = false;
};

}  // namespace kf::qtansicht

// The view of a button: a push button whose clicks run the button's click handling.
#pragma once

#include <QPushButton>
#include <string>

#include "qt/Ansicht.h"

namespace kf::qtansicht {

class Knopfansicht final : public Ansicht<TButton, QPushButton> {
 public:
  Knopfansicht(TButton& knopf, QWidget* eltern, Spiegelung& spiegelung);

 private:
  void spiegleArt() override;
  std::string beschriftung_;
};

}  // namespace kf::qtansicht

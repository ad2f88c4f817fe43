// The view of a check box: Qt's check box, whose clicks flip our box's state and run its
// click handling.
#pragma once

#include <QCheckBox>
#include <string>

#include "qt/Ansicht.h"

namespace kf::qtansicht {

class Kontrollkaestchenansicht final : public Ansicht<TCheckBox, QCheckBox> {
 public:
  Kontrollkaestchenansicht(TCheckBox& kaestchen, QWidget* eltern, Spiegelung& spiegelung);

 private:
  void spiegleArt() override;
  [[nodiscard]] QRect berechneRahmen() const override;
  std::string beschriftung_;
};

}  // namespace kf::qtansicht

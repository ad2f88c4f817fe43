// The view of a label: plain text, top left, wrapping where the label has room for it.
#pragma once

#include <QLabel>
#include <string>

#include "qt/Ansicht.h"

namespace kf::qtansicht {

class Beschriftungsansicht final : public Ansicht<TLabel, QLabel> {
 public:
  Beschriftungsansicht(TLabel& beschriftung, QWidget* eltern, QtBruecke& bruecke);

 private:
  void spiegleArt() override;
  [[nodiscard]] QRect berechneRahmen() const override;
  std::string text_;
};

}  // namespace kf::qtansicht

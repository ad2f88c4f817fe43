// The view of a panel: a raised panel with its caption centred, or a flat area of its
// colour (the board's block lines and frame).
#pragma once

#include <QLabel>
#include <string>

#include "qt/Ansicht.h"

namespace kf::qtansicht {

class Tafelansicht final : public Ansicht<TPanel, QLabel> {
 public:
  Tafelansicht(TPanel& tafel, QWidget* eltern, QtBruecke& bruecke);

 private:
  void spiegleArt() override;
  void setzeFarbe(TColor farbe) override;
  std::string beschriftung_;
};

}  // namespace kf::qtansicht

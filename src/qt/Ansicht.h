// The typed view: a control of one kind and the Qt widget of one kind that shows it, both
// reachable with their own types, so that no view casts its widget.
#pragma once

#include "qt/Ansichtsbasis.h"

namespace kf::qtansicht {

template <class TSteuerelement, class QWidgetTyp>
class Ansicht : public Ansichtsbasis {
 public:
  // The widget is made by the view's kind and belongs to its parent window.
  Ansicht(TSteuerelement& steuerelement, QWidgetTyp* element, Spiegelung& spiegelung)
      : Ansichtsbasis(steuerelement, element, spiegelung),
        steuerelement_(steuerelement),
        element_(element) {}

 protected:
  [[nodiscard]] TSteuerelement& steuerelementDerArt() const { return steuerelement_; }
  [[nodiscard]] QWidgetTyp* elementDerArt() const { return element_; }

 private:
  TSteuerelement& steuerelement_;
  QWidgetTyp* element_;
};

}  // namespace kf::qtansicht

// What every view of the bridge has: one control of ours and the real widget that shows
// it. The base mirrors what all controls share (geometry, visibility, enabled state, font,
// colour, cursor); each kind of view adds its own state through Ansicht<>. Internal to
// src/qt.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <string>

#include "widgets/Controls.h"

class QWidget;

namespace kf::qtansicht {

class Spiegelung;

// Our colours as Qt's.
[[nodiscard]] QColor wandleFarbe(TColor farbe);

class Ansichtsbasis {
 public:
  Ansichtsbasis(TControl& steuerelement, QWidget* element, Spiegelung& spiegelung)
      : steuerelement_(steuerelement), element_(element), spiegelung_(spiegelung) {}
  virtual ~Ansichtsbasis() = default;
  Ansichtsbasis(const Ansichtsbasis&) = delete;
  Ansichtsbasis& operator=(const Ansichtsbasis&) = delete;

  // Mirrors the control's state into its widget.
  void spiegle();
  [[nodiscard]] QWidget* element() const { return element_; }
  [[nodiscard]] const TControl& steuerelement() const { return steuerelement_; }

 protected:
  // The state of the control's own kind.
  virtual void spiegleArt() {}
  virtual void setzeSchrift(const QFont& schrift);
  // Colour clNone means the platform's default for this kind of control.
  virtual void setzeFarbe(TColor farbe);
  // Where the widget goes: the control's bounds unless the kind sizes itself.
  [[nodiscard]] virtual QRect berechneRahmen() const;

  [[nodiscard]] Spiegelung& spiegelung() const { return spiegelung_; }
  // True until the first mirroring has set everything.
  [[nodiscard]] bool istErstesMal() const { return erstesMal_; }

 private:
  TControl& steuerelement_;
  QWidget* element_;
  Spiegelung& spiegelung_;
  bool erstesMal_ = true;
  bool aktiviert_ = true;
  TFont schrift_;
  TColor farbe_ = clNone;
  TCursor zeiger_ = TCursor::Default;
  std::string zugangsname_;
  std::string hinweis_;
};

}  // namespace kf::qtansicht

// What every view mirrors, whatever its kind.
#include "qt/Ansichtsbasis.h"

#include <QPalette>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "qt/Schriftwahl.h"
#include "qt/Spiegelung.h"

namespace kf::qtansicht {

// Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0xFF8000 gives 255, 128, 0. Higher
// bits are dropped.
QColor wandleFarbe(TColor farbe) {
  return QColor(static_cast<int>((farbe >> 16) & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                static_cast<int>(farbe & 0xFF));
}

namespace {
Qt::CursorShape zeigerform(TCursor zeiger) {
  return zeiger == TCursor::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
}
}  // namespace

void Ansichtsbasis::setzeSchrift(const QFont& schrift) { element_->setFont(schrift); }

void Ansichtsbasis::setzeFarbe(TColor farbe) {
  if (farbe == clNone) {
    element_->setAutoFillBackground(false);
    element_->setPalette(QPalette());
    return;
  }
  QPalette p = element_->palette();
  p.setColor(QPalette::Window, wandleFarbe(farbe));
  element_->setPalette(p);
  // Without this a child widget would not paint its Window colour.
  element_->setAutoFillBackground(true);
}

QRect Ansichtsbasis::berechneRahmen() const {
  const TControl& c = steuerelement_;
  return {c.Left, c.Top, std::max(0, c.Width), std::max(0, c.Height)};
}

// Compares each property with the value mirrored last and touches the widget only on a difference;
// the first pass sets them regardless.
void Ansichtsbasis::spiegle() {
  const TControl& c = steuerelement_;
  if (erstesMal_ || c.Enabled != aktiviert_) {
    element_->setEnabled(c.Enabled);
    aktiviert_ = c.Enabled;
  }
  if (erstesMal_ || !(c.Font == schrift_)) {
    setzeSchrift(spiegelung_.schriftwahl().wandle(c.Font));
    schrift_ = c.Font;
  }
  if (erstesMal_ || c.Color != farbe_) {
    setzeFarbe(c.Color);
    farbe_ = c.Color;
  }
  if (erstesMal_ || c.Cursor != zeiger_) {
    element_->setCursor(zeigerform(c.Cursor));
    zeiger_ = c.Cursor;
  }
  if (erstesMal_ || c.AccessibleName != zugangsname_) {
    element_->setAccessibleName(QString::fromStdString(c.AccessibleName));
    zugangsname_ = c.AccessibleName;
  }
  if (erstesMal_ || c.Hint != hinweis_) {
    element_->setToolTip(QString::fromStdString(c.Hint));
    hinweis_ = c.Hint;
  }
  // Runs after the font and before the bounds: a label fits its text to the font stored above, and
  // its frame then depends on that text and size.
  spiegleArt();
  const QRect r = berechneRahmen();
  if (element_->geometry() != r) element_->setGeometry(r);
  // Equal values mean disagreement, as one says hidden and the other visible. isHidden() is the
  // widget's own flag, so a parent not yet shown does not matter.
  if (element_->isHidden() == c.Visible) element_->setVisible(c.Visible);
  // Cleared last because spiegleArt() may still ask istErstesMal().
  erstesMal_ = false;
}

}  // namespace kf::qtansicht

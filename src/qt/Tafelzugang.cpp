// The accessible interface of a panel.
#include "qt/Tafelzugang.h"

#include <QLabel>

namespace kf::qtansicht {

QString Tafelzugang::text(QAccessible::Text art) const {
  const auto* l = qobject_cast<const QLabel*>(widget());
  // A widget that is no QLabel counts as having an empty caption, so its value is empty and its
  // name is whatever accessible name was set, if any.
  QString beschriftung = l != nullptr ? l->text() : QString();
  switch (art) {
    case QAccessible::Name:
      return widget()->accessibleName().isEmpty() ? beschriftung : widget()->accessibleName();
    case QAccessible::Value:
      return beschriftung;
    default:
      return QAccessibleWidget::text(art);
  }
}

}  // namespace kf::qtansicht

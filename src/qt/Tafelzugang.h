// The accessible interface of a panel: static text named by its accessible name (or its
// caption), with its caption as the value, so a counter reads as "label: number".
#pragma once

#include <QAccessibleWidget>

namespace kf::qtansicht {

class Tafelzugang final : public QAccessibleWidget {
 public:
  explicit Tafelzugang(QWidget* element) : QAccessibleWidget(element, QAccessible::StaticText) {}
  [[nodiscard]] QString text(QAccessible::Text art) const override;
};

}  // namespace kf::qtansicht

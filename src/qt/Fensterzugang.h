// The accessible interface of a window: its children without the decoration.
#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace kf::qtansicht {

class Fensterzugang final : public QAccessibleWidget {
 public:
  explicit Fensterzugang(QWidget* fenster) : QAccessibleWidget(fenster, QAccessible::Window) {}
  [[nodiscard]] int childCount() const override;
  [[nodiscard]] QAccessibleInterface* child(int index) const override;
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* kind) const override;

 private:
  [[nodiscard]] QList<QWidget*> sammleKinder() const;
};

}  // namespace kf::qtansicht

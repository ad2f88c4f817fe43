// The accessible interface of a window: its children without the decoration.
#pragma once

#include <QAccessibleWidget>
#include <QList>

class QWidget;

namespace kf::qtansicht {

// Decoration has nothing to say to a screen reader: the window's interface leaves a
// widget marked so out of the tree.
void setzeSchmuck(QWidget* element, bool schmuck);
[[nodiscard]] bool istSchmuck(const QWidget* element);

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

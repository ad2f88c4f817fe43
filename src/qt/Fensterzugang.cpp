// The accessible interface of a window.
#include "qt/Fensterzugang.h"

#include <QVariant>
#include <QWidget>

namespace kf::qtansicht {

namespace {
// The mark is a dynamic property on the widget itself, and both functions below must use the same
// key. A widget that was never marked yields an invalid QVariant, which toBool() reads as false,
// so it counts as no decoration.
constexpr const char* schmuckEigenschaft = "knobelfixSchmuck";
}  // namespace

void setzeSchmuck(QWidget* element, bool schmuck) {
  element->setProperty(schmuckEigenschaft, schmuck);
}

bool istSchmuck(const QWidget* element) { return element->property(schmuckEigenschaft).toBool(); }

// The child widgets as Qt lists them (no windows of their own), without decoration.
QList<QWidget*> Fensterzugang::sammleKinder() const {
  QList<QWidget*> kinder;
  for (QObject* o : widget()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w != nullptr && !w->isWindow() && !istSchmuck(w)) kinder.append(w);
  }
  return kinder;
}

int Fensterzugang::childCount() const { return static_cast<int>(sammleKinder().size()); }

// The index counts in the filtered list: with children A, a decoration and B, child(1) is B.
// Count, child and index must all go through sammleKinder to agree.
QAccessibleInterface* Fensterzugang::child(int index) const {
  const QList<QWidget*> kinder = sammleKinder();
  if (index < 0 || index >= kinder.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(kinder.at(index));
}

int Fensterzugang::indexOfChild(const QAccessibleInterface* kind) const {
  if (kind == nullptr) return -1;
  // A decoration or an object that is no widget is not in the list and gives -1.
  return static_cast<int>(sammleKinder().indexOf(qobject_cast<QWidget*>(kind->object())));
}

}  // namespace kf::qtansicht

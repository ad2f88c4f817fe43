// The factory of the program's accessible interfaces.
#include "qt/Zugaenglichkeit.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

#include "qt/Fensterzugang.h"
#include "qt/Tafelzugang.h"

namespace kf::qtansicht {

namespace {

constexpr const char* artEigenschaft = "knobelfixZugang";

QAccessibleInterface* erzeugeZugang(const QString& /*klasse*/, QObject* objekt) {
  auto* w = qobject_cast<QWidget*>(objekt);
  // Qt may ask about objects that are not widgets; null passes the question on to the next
  // factory.
  if (w == nullptr) return nullptr;
  // An unmarked widget yields an empty string here, matches neither kind and falls through to
  // null.
  const QString art = w->property(artEigenschaft).toString();
  // Qt takes ownership of the returned interface and caches it per object, so a widget must be
  // marked before its first query.
  if (art == QLatin1String("Tafel")) return new Tafelzugang(w);
  if (art == QLatin1String("Fenster")) return new Fensterzugang(w);
  return nullptr;
}

}  // namespace

void installiereZugaenge() {
  // Qt keeps its factories for the whole process; one entry is enough.
  static const bool installiert = [] {
    QAccessible::installFactory(erzeugeZugang);
    return true;
  }();
  (void)installiert;
}

void kennzeichneAlsTafel(QWidget* element) {
  element->setProperty(artEigenschaft, QStringLiteral("Tafel"));
}

void kennzeichneAlsFenster(QWidget* element) {
  element->setProperty(artEigenschaft, QStringLiteral("Fenster"));
}

}  // namespace kf::qtansicht

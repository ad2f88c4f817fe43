// What screen readers see of the windows: panels that only draw lines (the board's block
// lines and frame) are left out, a counter panel is named by its label and speaks its
// number as its value. Qt asks the factory installed here before its own.
#pragma once

class QWidget;

namespace kf::qtansicht {

// Installs the factory once per process; later calls do nothing.
void installiereZugaenge();

// A panel's widget: the factory gives it the panel's accessible interface.
void kennzeichneAlsTafel(QWidget* element);
// A window's widget: its accessible interface leaves decoration out (setzeSchmuck in
// Fensterzugang.h).
void kennzeichneAlsFenster(QWidget* element);

}  // namespace kf::qtansicht

// The palettes of the program's windows in the light and the dark scheme. The light one
// has dark text on light surfaces, the dark one light text on dark surfaces; in both every
// text keeps a contrast of at least 4.5 : 1 against what it stands on. Internal to src/qt.
#pragma once

#include <QColor>
#include <QPalette>

#include "widgets/Controls.h"

namespace kf::qtansicht {

// A palette is dark where its windows' text is lighter than their surface.
[[nodiscard]] bool istDunkel(const QPalette& palette);

// Whether a window in `schema` is drawn dark, under the application's palette `anwendung`.
[[nodiscard]] bool zeigtDunkel(Farbschema schema, const QPalette& anwendung);

// The palette of a window whose own surface is `flaeche`: in "System" the application's
// own palette, else the program's light or dark one; the surface and the text on it in
// either case the program's.
[[nodiscard]] QPalette bildeFensterpalette(Farbschema schema, const QPalette& anwendung,
                                           const QColor& flaeche);

}  // namespace kf::qtansicht

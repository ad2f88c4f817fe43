// The palettes of the program's windows.
#include "qt/Farbpalette.h"

namespace kf::qtansicht {

namespace {

// The text on the windows' surfaces: black, and in the dark scheme a light grey, 12 : 1
// and more against the dark surfaces below.
const QColor helleSchrift(0x00, 0x00, 0x00);
const QColor dunkleSchrift(0xF0, 0xF0, 0xF0);
// Disabled text, which needs no contrast of its own but stays legible.
const QColor helleGraueSchrift(0x6E, 0x6E, 0x6E);
const QColor dunkleGraueSchrift(0x9A, 0x9A, 0x9A);
// The selection: white on a blue of 5.4 : 1, in both schemes.
const QColor auswahl(0x2A, 0x6C, 0xB0);

void setzeAktivUndInaktiv(QPalette& p, QPalette::ColorRole rolle, const QColor& farbe) {
  p.setColor(QPalette::Active, rolle, farbe);
  p.setColor(QPalette::Inactive, rolle, farbe);
}

void setzeUeberall(QPalette& p, QPalette::ColorRole rolle, const QColor& farbe) {
  setzeAktivUndInaktiv(p, rolle, farbe);
  p.setColor(QPalette::Disabled, rolle, farbe);
}

QPalette bildeEigenePalette(bool dunkel) {
  QPalette p;
  const QColor schrift = dunkel ? dunkleSchrift : helleSchrift;
  const QColor grau = dunkel ? dunkleGraueSchrift : helleGraueSchrift;
  const QColor fenster = dunkel ? QColor(0x2D, 0x2D, 0x2D) : QColor(0xEF, 0xEF, 0xEF);
  const QColor knopf = dunkel ? QColor(0x3C, 0x3C, 0x3C) : QColor(0xEF, 0xEF, 0xEF);
  const QColor feld = dunkel ? QColor(0x1E, 0x1E, 0x1E) : QColor(0xFF, 0xFF, 0xFF);
  setzeUeberall(p, QPalette::Window, fenster);
  setzeUeberall(p, QPalette::Button, knopf);
  setzeUeberall(p, QPalette::Base, feld);
  setzeUeberall(p, QPalette::AlternateBase,
                dunkel ? QColor(0x26, 0x26, 0x26) : QColor(0xF7, 0xF7, 0xF7));
  setzeUeberall(p, QPalette::ToolTipBase,
                dunkel ? QColor(0x3C, 0x3C, 0x3C) : QColor(0xFF, 0xFF, 0xDC));
  setzeUeberall(p, QPalette::ToolTipText, schrift);
  for (const QPalette::ColorRole rolle :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    setzeAktivUndInaktiv(p, rolle, schrift);
    p.setColor(QPalette::Disabled, rolle, grau);
  }
  setzeUeberall(p, QPalette::PlaceholderText,
                dunkel ? QColor(0xA0, 0xA0, 0xA0) : QColor(0x70, 0x70, 0x70));
  setzeUeberall(p, QPalette::BrightText,
                dunkel ? QColor(0xFF, 0x8A, 0x8A) : QColor(0xB0, 0x00, 0x00));
  setzeUeberall(p, QPalette::Highlight, auswahl);
  setzeUeberall(p, QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
  setzeUeberall(p, QPalette::Link, dunkel ? QColor(0x8A, 0xB4, 0xF8) : QColor(0x1A, 0x4F, 0xB0));
  setzeUeberall(p, QPalette::LinkVisited,
                dunkel ? QColor(0xC5, 0x9A, 0xF2) : QColor(0x6A, 0x2A, 0x9E));
  // The shades of frames and bevels.
  setzeUeberall(p, QPalette::Light, dunkel ? QColor(0x50, 0x50, 0x50) : QColor(0xFF, 0xFF, 0xFF));
  setzeUeberall(p, QPalette::Midlight,
                dunkel ? QColor(0x44, 0x44, 0x44) : QColor(0xCA, 0xCA, 0xCA));
  setzeUeberall(p, QPalette::Mid, dunkel ? QColor(0x28, 0x28, 0x28) : QColor(0xB8, 0xB8, 0xB8));
  setzeUeberall(p, QPalette::Dark, dunkel ? QColor(0x1A, 0x1A, 0x1A) : QColor(0x9F, 0x9F, 0x9F));
  setzeUeberall(p, QPalette::Shadow, dunkel ? QColor(0x0A, 0x0A, 0x0A) : QColor(0x76, 0x76, 0x76));
  return p;
}

}  // namespace

bool istDunkel(const QPalette& palette) {
  return palette.color(QPalette::Active, QPalette::WindowText).lightness() >
         palette.color(QPalette::Active, QPalette::Window).lightness();
}

bool zeigtDunkel(Farbschema schema, const QPalette& anwendung) {
  switch (schema) {
    case Farbschema::Hell:
      return false;
    case Farbschema::Dunkel:
      return true;
    case Farbschema::System:
      break;
  }
  return istDunkel(anwendung);
}

QPalette bildeFensterpalette(Farbschema schema, const QPalette& anwendung, const QColor& flaeche) {
  const bool dunkel = zeigtDunkel(schema, anwendung);
  QPalette p = schema == Farbschema::System ? anwendung : bildeEigenePalette(dunkel);
  // The labels and check boxes stand on the window's own surface: their text is the
  // program's, never a light text of the desktop's on the light surface, or the reverse.
  setzeUeberall(p, QPalette::Window, flaeche);
  setzeAktivUndInaktiv(p, QPalette::WindowText, dunkel ? dunkleSchrift : helleSchrift);
  p.setColor(QPalette::Disabled, QPalette::WindowText,
             dunkel ? dunkleGraueSchrift : helleGraueSchrift);
  return p;
}

}  // namespace kf::qtansicht

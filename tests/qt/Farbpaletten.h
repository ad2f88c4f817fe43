// The palettes of a light and a dark desktop theme, as a desktop hands them to every
// program: set on the application before its windows open. Shared by the Qt tests on the
// offscreen platform and those under a window manager.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>

namespace kf::test {

// Fusion's own palette: dark text on light grey.
inline QPalette bildeHelleDesktoppalette() { return QApplication::style()->standardPalette(); }

// A dark theme in the manner of the common desktops' dark themes: light grey text on
// dark grey, a blue highlight.
inline QPalette bildeDunkleDesktoppalette() {
  QPalette p;
  const QColor fenster(0x31, 0x36, 0x3B);
  const QColor text(0xEF, 0xF0, 0xF1);
  for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Window, fenster);
    p.setColor(g, QPalette::WindowText, text);
    p.setColor(g, QPalette::Base, QColor(0x1B, 0x1E, 0x20));
    p.setColor(g, QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    p.setColor(g, QPalette::Text, text);
    p.setColor(g, QPalette::Button, fenster);
    p.setColor(g, QPalette::ButtonText, text);
    p.setColor(g, QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    p.setColor(g, QPalette::HighlightedText, text);
    p.setColor(g, QPalette::ToolTipBase, fenster);
    p.setColor(g, QPalette::ToolTipText, text);
    p.setColor(g, QPalette::Light, QColor(0x40, 0x46, 0x4C));
    p.setColor(g, QPalette::Midlight, QColor(0x38, 0x3E, 0x44));
    p.setColor(g, QPalette::Mid, QColor(0x24, 0x28, 0x2B));
    p.setColor(g, QPalette::Dark, QColor(0x19, 0x1B, 0x1E));
    p.setColor(g, QPalette::Shadow, QColor(0x10, 0x10, 0x10));
  }
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6E, 0x71, 0x75));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6E, 0x71, 0x75));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6E, 0x71, 0x75));
  return p;
}

}  // namespace kf::test

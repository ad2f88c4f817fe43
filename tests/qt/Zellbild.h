// What the real board shows in a cell, read from its pixels: the cell's part of a grab of
// the board, its ink (the pixels of text drawn on the cell's face) and where that ink
// lies. Shared by the Qt tests on the offscreen platform and those under a window manager.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTableView>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "QtFenster.h"

namespace kf::test {

// The board's viewport as the user sees it.
inline QImage brettbild(const QtFenster& f) { return f.brett()->viewport()->grab().toImage(); }

// The part of a board image that shows cell (c, r), without the grid lines on its far
// side, in the image's own pixels (a grab on a screen with a scale factor has more).
inline QRect zellrahmenImBild(const QtFenster& f, const QImage& bild, int c, int r) {
  const int g = f.p.Form1.StringGrid1.GridLineWidth;
  const QRect z = f.brett()->visualRect(f.brett()->model()->index(r, c)).adjusted(0, 0, -g, -g);
  const double s = bild.devicePixelRatio();
  return {static_cast<int>(z.x() * s), static_cast<int>(z.y() * s), static_cast<int>(z.width() * s),
          static_cast<int>(z.height() * s)};
}

inline QImage zelleAusBild(const QtFenster& f, const QImage& bild, int c, int r) {
  return bild.copy(zellrahmenImBild(f, bild, c, r));
}

// A pixel of ink: clearly darker than the cell's face.
inline bool istTinte(const QColor& p, const QColor& grund) {
  return grund.lightness() - p.lightness() > 60;
}

// The cell's face colour: the colour of its middle pixel row's first pixel inside a
// small inset (the face reaches the edge of the cell image).
inline QColor grundfarbe(const QImage& zelle) { return zelle.pixelColor(1, zelle.height() / 2); }

// How many pixels of ink lie in `bereich` of the cell image.
inline int zaehleTinte(const QImage& zelle, const QRect& bereich, const QColor& grund) {
  int n = 0;
  const QRect b = bereich.intersected(zelle.rect());
  for (int y = b.top(); y <= b.bottom(); ++y) {
    for (int x = b.left(); x <= b.right(); ++x) n += istTinte(zelle.pixelColor(x, y), grund);
  }
  return n;
}
inline int zaehleTinte(const QImage& zelle) {
  return zaehleTinte(zelle, zelle.rect(), grundfarbe(zelle));
}

// The smallest rectangle around the ink in `bereich`; empty when there is none.
inline QRect tintenrahmen(const QImage& zelle, const QRect& bereich, const QColor& grund) {
  QRect r;
  const QRect b = bereich.intersected(zelle.rect());
  for (int y = b.top(); y <= b.bottom(); ++y) {
    for (int x = b.left(); x <= b.right(); ++x) {
      if (istTinte(zelle.pixelColor(x, y), grund)) r |= QRect(x, y, 1, 1);
    }
  }
  return r;
}

// The nine parts of a cell image in which its notes stand, digit d in part d - 1:
// columns left to right, rows top to bottom. The cell's outer 3 pixels, where the focus
// frame of the current cell runs, belong to none.
inline std::array<QRect, 9> notizfelder(const QImage& zelle) {
  std::array<QRect, 9> felder{};
  const QRect innen = zelle.rect().adjusted(3, 3, -3, -3);
  for (int d = 0; d < 9; ++d) {
    const int x0 = zelle.width() * (d % 3) / 3;
    const int x1 = zelle.width() * (d % 3 + 1) / 3;
    const int y0 = zelle.height() * (d / 3) / 3;
    const int y1 = zelle.height() * (d / 3 + 1) / 3;
    felder[static_cast<std::size_t>(d)] = QRect(x0, y0, x1 - x0, y1 - y0).intersected(innen);
  }
  return felder;
}

// The contrast ratio of two colours, as the guidelines for readable text compute it.
inline double kontrast(const QColor& a, const QColor& b) {
  const auto kanal = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const auto helligkeit = [&](const QColor& c) {
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
  };
  const double x = helligkeit(a);
  const double y = helligkeit(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The styles of a puzzle being played, laid over the board's own: fixed givens, the
// player's colour and notes, by cell index (row * 9 + column). Installed as the grid's
// style event for as long as it lives.
struct Spielstil {
  TForm1& form;
  std::array<bool, 81> fest{};
  std::array<TColor, 81> farbe{};
  std::array<std::string, 81> notizen{};

  explicit Spielstil(TForm1& f) : form(f) {
    farbe.fill(clNone);
    form.StringGrid1.OnCellStyle = [this](int c, int r) {
      TCellStyle s = form.bildeZellstil(c, r);
      const auto i = static_cast<std::size_t>(r * 9 + c);
      s.Bold = fest[i];
      if (farbe[i] != clNone) s.FontColor = farbe[i];
      s.Notes = notizen[i];
      return s;
    };
  }
  ~Spielstil() {
    form.StringGrid1.OnCellStyle = [f = &form](int c, int r) { return f->bildeZellstil(c, r); };
  }
  Spielstil(const Spielstil&) = delete;
  Spielstil& operator=(const Spielstil&) = delete;

  void leere() {
    fest.fill(false);
    farbe.fill(clNone);
    notizen.fill(std::string());
  }
};

}  // namespace kf::test

// The user's settings: what the program remembers from one start to the next, kept by
// Qt's settings (QSettings, INI format) in the user's configuration folder:
// $XDG_CONFIG_HOME/knobelfix/knobelfix.conf, or ~/.config/knobelfix/knobelfix.conf where
// XDG_CONFIG_HOME names no absolute path. Only the real program reads and writes them;
// the tests and the scenario runner start as a first start does.
//
// Every value is read on its own and checked. A file that cannot be read, that is no
// file or no settings file, and every value in it that is none the program writes, count
// as not there: the program then starts as without them, and the next write replaces
// what was damaged.
#pragma once

#include <QRect>
#include <QString>
#include <optional>

#include "analyse/Technik.h"

namespace kf {

// The main window's place.
struct Fensterlage {
  // The window with its frame in its normal state (neither maximised nor minimised), in
  // the desktop's logical pixels (Qt's, which a scale factor divides).
  QRect rahmen;
  // The frame's width (left and right border) and height (title bar and borders) there.
  int rahmenbreite = 0;
  int rahmenhoehe = 0;
  bool maximiert = false;
  bool operator==(const Fensterlage&) const = default;
};

struct Einstellungen {
  // None at a first start: the window opens at the place its form gives.
  std::optional<Fensterlage> fenster;
  // The level chosen in the submenu "Schwierigkeit"; none: "beliebig".
  std::optional<Stufe> stufe;
  // The check of "Hervorheben".
  bool hervorheben = true;
  bool operator==(const Einstellungen&) const = default;

  // The settings file of this user (see above).
  [[nodiscard]] static QString bestimmeDatei();
  [[nodiscard]] static Einstellungen lies(const QString& datei);
  // Writes every value, making the folder where it is missing; the file's other settings
  // stay. False when the file cannot be written: its folder cannot be made, something
  // other than a plain file stands in its place, or it may not be written.
  [[nodiscard]] bool schreibe(const QString& datei) const;
};

}  // namespace kf

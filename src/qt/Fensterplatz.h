// Where the program's windows stand on the screens: wholly on a screen, a further copy of
// the program a little apart from the first, a window of help beside the main window.
// Every rectangle is a window with its frame, in the desktop's logical pixels.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class QLockFile;

namespace kf::fensterplatz {

// The window `rahmen` moved, and where it is larger than `flaeche` (the free area of a
// screen) made smaller down to `kleinste`, so that it lies wholly in that area; a window
// that lies wholly in it already stays as it is. One that cannot be made small enough
// keeps its top left corner in the area, with its title bar.
[[nodiscard]] QRect passeEin(const QRect& rahmen, const QRect& flaeche, const QSize& kleinste);

// The free area (without the desktop's panels) of the screen that shows the most of
// `rahmen`; where none shows any of it, the primary screen's.
[[nodiscard]] QRect findeFlaeche(const QRect& rahmen);

// How far a further copy of the program opens apart from the one before it, rightwards
// and downwards: a title bar and a little more.
inline constexpr int versatz = 32;

// The place of copy number `platz` (0 the first, see Fensterreihe) of a window that the
// first copy opens at `rahmen`: fitted into `flaeche` as passeEin does, each further copy
// `versatz` further right and down, or up and left where that would leave it on the
// first copy's place at the edge of the area.
[[nodiscard]] QRect platziereKopie(const QRect& rahmen, int platz, const QRect& flaeche,
                                   const QSize& kleinste);

// A window of `groesse` beside the window `haupt`, in `flaeche`: to its right where there
// is room, else to its left; where neither side has room for it, on the side with more
// room, made narrower down to `schmalste`, and where even that does not fit, over the
// main window at the edge of the area. Its top is the main window's, kept in the area.
[[nodiscard]] QRect stelleDaneben(const QRect& haupt, const QSize& groesse, const QRect& flaeche,
                                  int schmalste);

// The place of this copy of the program among the copies that run at the same time: 0
// for the first, 1 for one started while the first runs, and so on. Each copy holds the
// lock file of its place (fenster-N.sperre in `ordner`) as long as this object lives; a
// copy that ended, also by a crash, leaves its place free for the next one to start. Where
// no lock file can be made, every copy is the first.
class Fensterreihe {
 public:
  explicit Fensterreihe(const QString& ordner);
  ~Fensterreihe();
  Fensterreihe(const Fensterreihe&) = delete;
  Fensterreihe& operator=(const Fensterreihe&) = delete;

  [[nodiscard]] int platz() const { return platz_; }

  // More places than this are not told apart.
  static constexpr int plaetze = 16;

 private:
  std::unique_ptr<QLockFile> sperre_;
  int platz_ = 0;
};

}  // namespace kf::fensterplatz

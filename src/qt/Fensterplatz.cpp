// Where the program's windows stand on the screens.
#include "qt/Fensterplatz.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <algorithm>

namespace kf::fensterplatz {

namespace {

// The place along one axis: from `anfang`, `laenge` long, kept within the area from
// `flaecheAnfang`, `flaecheLaenge` long; where it is longer than the area, at its start.
int halteIn(int anfang, int laenge, int flaecheAnfang, int flaecheLaenge) {
  return std::max(flaecheAnfang, std::min(anfang, flaecheAnfang + flaecheLaenge - laenge));
}

}  // namespace

QRect passeEin(const QRect& rahmen, const QRect& flaeche, const QSize& kleinste) {
  if (flaeche.isEmpty() || flaeche.contains(rahmen)) return rahmen;
  const int breite = std::max(std::min(rahmen.width(), flaeche.width()), kleinste.width());
  const int hoehe = std::max(std::min(rahmen.height(), flaeche.height()), kleinste.height());
  return {halteIn(rahmen.x(), breite, flaeche.x(), flaeche.width()),
          halteIn(rahmen.y(), hoehe, flaeche.y(), flaeche.height()), breite, hoehe};
}

QRect findeFlaeche(const QRect& rahmen) {
  const QScreen* bester = nullptr;
  long long besteFlaeche = 0;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect gemeinsam = s->geometry().intersected(rahmen);
    const long long flaeche = static_cast<long long>(gemeinsam.width()) * gemeinsam.height();
    if (flaeche > besteFlaeche) {
      bester = s;
      besteFlaeche = flaeche;
    }
  }
  if (bester == nullptr) bester = QGuiApplication::primaryScreen();
  return bester != nullptr ? bester->availableGeometry() : QRect();
}

QRect platziereKopie(const QRect& rahmen, int platz, const QRect& flaeche, const QSize& kleinste) {
  const QRect erster = passeEin(rahmen, flaeche, kleinste);
  if (platz <= 0) return erster;
  const int weg = platz * versatz;
  for (const int richtung : {1, -1}) {
    const QRect kopie =
        passeEin(erster.translated(richtung * weg, richtung * weg), flaeche, kleinste);
    if (kopie.topLeft() != erster.topLeft()) return kopie;
  }
  return erster;
}

QRect stelleDaneben(const QRect& haupt, const QSize& groesse, const QRect& flaeche, int schmalste) {
  const int rechtsFrei = flaeche.x() + flaeche.width() - (haupt.x() + haupt.width());
  const int linksFrei = haupt.x() - flaeche.x();
  const int hoehe = std::min(groesse.height(), flaeche.height());
  const int oben = halteIn(haupt.y(), hoehe, flaeche.y(), flaeche.height());
  const bool rechts =
      rechtsFrei >= groesse.width() || (linksFrei < groesse.width() && rechtsFrei >= linksFrei);
  const int frei = rechts ? rechtsFrei : linksFrei;
  int breite = std::min(groesse.width(), std::max(frei, schmalste));
  breite = std::min(breite, flaeche.width());
  const int links = rechts ? haupt.x() + haupt.width() : haupt.x() - breite;
  return {halteIn(links, breite, flaeche.x(), flaeche.width()), oben, breite, hoehe};
}

Fensterreihe::Fensterreihe(const QString& ordner) {
  if (!QDir().mkpath(ordner)) return;
  for (int platz = 0; platz < plaetze; ++platz) {
    const QString datei = QDir(ordner).filePath(QStringLiteral("fenster-%1.sperre").arg(platz + 1));
    // Something other than a file in its place (a named pipe would keep the lock waiting
    // when it reads it) holds that place.
    const QFileInfo info(datei);
    if (info.exists() && !info.isFile()) continue;
    auto sperre = std::make_unique<QLockFile>(datei);
    // A lock is old only when the copy that took it no longer runs, however long ago
    // that was.
    sperre->setStaleLockTime(0);
    if (sperre->tryLock(0)) {
      sperre_ = std::move(sperre);
      platz_ = platz;
      return;
    }
    // A lock file that cannot be made (no permission, a folder in its place) tells
    // nothing of other copies: this copy takes the place it has come to.
    if (sperre->error() != QLockFile::LockFailedError) {
      platz_ = platz;
      return;
    }
  }
  platz_ = plaetze;
}

Fensterreihe::~Fensterreihe() = default;

}  // namespace kf::fensterplatz

// The user's settings in their file.
#include "qt/Einstellungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace kf {

namespace {

// The program writes a few hundred bytes; a larger file is none of its own, and is not
// read into memory.
constexpr qint64 groessteDatei = qint64{64} * 1024;
// No screen reaches further than this, in either direction.
constexpr int weitesterPunkt = 1'000'000;
// Formularfenster takes no frame thicker than this.
constexpr int dicksterRahmen = 400;

const QString schluesselLinks = QStringLiteral("fenster/links");
const QString schluesselOben = QStringLiteral("fenster/oben");
const QString schluesselBreite = QStringLiteral("fenster/breite");
const QString schluesselHoehe = QStringLiteral("fenster/hoehe");
const QString schluesselRahmenbreite = QStringLiteral("fenster/rahmenbreite");
const QString schluesselRahmenhoehe = QStringLiteral("fenster/rahmenhoehe");
const QString schluesselMaximiert = QStringLiteral("fenster/maximiert");
const QString schluesselStufe = QStringLiteral("spiel/stufe");
const QString schluesselHervorheben = QStringLiteral("spiel/hervorheben");
const QString beliebig = QStringLiteral("beliebig");

// A whole number from `von` to `bis`, written as the program writes it.
std::optional<int> liesZahl(const QSettings& s, const QString& schluessel, int von, int bis) {
  const QVariant wert = s.value(schluessel);
  if (wert.typeId() != QMetaType::QString) return std::nullopt;
  bool ok = false;
  const int zahl = wert.toString().toInt(&ok);
  if (!ok || zahl < von || zahl > bis) return std::nullopt;
  return zahl;
}

std::optional<bool> liesWahrheit(const QSettings& s, const QString& schluessel) {
  const QVariant wert = s.value(schluessel);
  if (wert.typeId() != QMetaType::QString) return std::nullopt;
  if (wert.toString() == QLatin1String("true")) return true;
  if (wert.toString() == QLatin1String("false")) return false;
  return std::nullopt;
}

// Qt reads the file when it is first asked for a value, and tells then whether it could.
bool istBeschaedigt(const QSettings& s) {
  (void)s.allKeys();
  return s.status() != QSettings::NoError;
}

std::optional<Fensterlage> liesFensterlage(const QSettings& s) {
  const auto links = liesZahl(s, schluesselLinks, -weitesterPunkt, weitesterPunkt);
  const auto oben = liesZahl(s, schluesselOben, -weitesterPunkt, weitesterPunkt);
  const auto breite = liesZahl(s, schluesselBreite, 1, weitesterPunkt);
  const auto hoehe = liesZahl(s, schluesselHoehe, 1, weitesterPunkt);
  const auto rahmenbreite = liesZahl(s, schluesselRahmenbreite, 0, dicksterRahmen);
  const auto rahmenhoehe = liesZahl(s, schluesselRahmenhoehe, 0, dicksterRahmen);
  const auto maximiert = liesWahrheit(s, schluesselMaximiert);
  if (!links || !oben || !breite || !hoehe || !rahmenbreite || !rahmenhoehe || !maximiert) {
    return std::nullopt;
  }
  // A frame as wide as the window leaves it no client area.
  if (*rahmenbreite >= *breite || *rahmenhoehe >= *hoehe) return std::nullopt;
  return Fensterlage{QRect(*links, *oben, *breite, *hoehe), *rahmenbreite, *rahmenhoehe,
                     *maximiert};
}

}  // namespace

QString Einstellungen::bestimmeDatei() {
  QString ordner = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (ordner.isEmpty() || !QDir::isAbsolutePath(ordner)) {
    ordner = QDir::homePath() + QStringLiteral("/.config");
  }
  return ordner + QStringLiteral("/knobelfix/knobelfix.conf");
}

Einstellungen Einstellungen::lies(const QString& datei) {
  Einstellungen e;
  const QFileInfo info(datei);
  if (!info.isFile() || !info.isReadable() || info.size() > groessteDatei) return e;
  const QSettings s(datei, QSettings::IniFormat);
  if (istBeschaedigt(s)) return e;
  e.fenster = liesFensterlage(s);
  const QVariant stufe = s.value(schluesselStufe);
  if (stufe.typeId() == QMetaType::QString) {
    const QString name = stufe.toString();
    if (name != beliebig) {
      // An unknown name leaves the level at "beliebig".
      e.stufe = findeStufe(name.toStdString());
    }
  }
  if (const auto hervorheben = liesWahrheit(s, schluesselHervorheben)) {
    e.hervorheben = *hervorheben;
  }
  return e;
}

bool Einstellungen::schreibe(const QString& datei) const {
  const QFileInfo info(datei);
  // A file this large is none of the program's: it stays as it is.
  if (info.size() > groessteDatei) return false;
  // Nor is anything but a plain file (a folder, a named pipe that would wait for a writer).
  if (info.exists() && !info.isFile()) return false;
  if (!QDir().mkpath(info.absolutePath())) return false;
  // What a damaged file held goes; the settings of a sound one that this program does
  // not know stay.
  if (info.isFile() && istBeschaedigt(QSettings(datei, QSettings::IniFormat)) &&
      !QFile::remove(datei)) {
    return false;
  }
  QSettings s(datei, QSettings::IniFormat);
  s.remove(QStringLiteral("fenster"));
  if (fenster) {
    s.setValue(schluesselLinks, QString::number(fenster->rahmen.x()));
    s.setValue(schluesselOben, QString::number(fenster->rahmen.y()));
    s.setValue(schluesselBreite, QString::number(fenster->rahmen.width()));
    s.setValue(schluesselHoehe, QString::number(fenster->rahmen.height()));
    s.setValue(schluesselRahmenbreite, QString::number(fenster->rahmenbreite));
    s.setValue(schluesselRahmenhoehe, QString::number(fenster->rahmenhoehe));
    s.setValue(schluesselMaximiert,
               fenster->maximiert ? QStringLiteral("true") : QStringLiteral("false"));
  }
  s.setValue(schluesselStufe,
             stufe ? QString::fromUtf8(benenneStufe(*stufe).data(),
                                       static_cast<qsizetype>(benenneStufe(*stufe).size()))
                   : beliebig);
  s.setValue(schluesselHervorheben, hervorheben ? QStringLiteral("true") : QStringLiteral("false"));
  s.sync();
  return s.status() == QSettings::NoError;
}

}  // namespace kf

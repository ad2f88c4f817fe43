// The automatic save: its file, its lock and its messages.
#include "spielstand/Autosicherung.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "spielstand/Dateiablage.h"
#include "spielstand/Spieldatei.h"

namespace kf {

Autosicherung::Autosicherung(std::filesystem::path ordner)
    : ordner_(std::move(ordner)), datei_(ordner_ / dateiname) {
  std::error_code fehler;
  std::filesystem::create_directories(ordner_, fehler);
  sperre_ = ::open((ordner_ / sperrname).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // Without a lock file (a folder without rights) the save tries anyway and reports.
  if (sperre_ >= 0 && ::flock(sperre_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    aktiv_ = false;
  }
}

Autosicherung::~Autosicherung() {
  if (sperre_ >= 0) ::close(sperre_);
}

Autosicherung::Start Autosicherung::lade() {
  Start start;
  if (!aktiv_) {
    start.meldung = "Ein anderes Fenster von " KNOBELFIX_PROGRAMMNAME
                    " sichert schon sein Spiel. Dieses Fenster sichert nicht automatisch.";
    return start;
  }
  const Dateiablage::Gelesen gelesen = Dateiablage::lies(datei_, Spieldatei::hoechsteGroesse);
  if (gelesen.fehlt) {
    dateiDa_ = false;
    return start;
  }
  std::string grund;
  if (gelesen.fehler.empty()) {
    auto spiel = Spieldatei::lese(gelesen.inhalt);
    if (spiel.spiel) {
      start.spiel = std::move(spiel.spiel);
      return start;
    }
    grund = "Zeile " + std::to_string(spiel.fehler.zeile) + ": " + spiel.fehler.grund;
  } else {
    grund = gelesen.fehler;
  }
  start.meldung = "Das gespeicherte Spiel kann nicht fortgesetzt werden: Die Datei „" +
                  datei_.string() + "“ ist beschädigt oder unlesbar (" + grund + "). ";
  if (const auto beiseite = Dateiablage::legeBeiseite(datei_)) {
    start.meldung += "Sie bleibt als „" + beiseite->string() + "“ erhalten.";
    dateiDa_ = false;
  } else {
    // It stays where it is and is not overwritten: this session keeps no save.
    start.meldung += "Sie bleibt unverändert; in dieser Sitzung wird nicht automatisch gesichert.";
    aktiv_ = false;
  }
  return start;
}

bool Autosicherung::vermerkeAenderung() {
  if (!aktiv_) return false;
  const bool erste = !ungesichert_;
  ungesichert_ = true;
  return erste;
}

std::optional<std::string> Autosicherung::meldeFehler(const std::string& grund) {
  if (gemeldet_) return std::nullopt;
  gemeldet_ = true;
  return "Das Spiel kann nicht automatisch gesichert werden: „" + datei_.string() + "“: " + grund +
         ". Es geht ohne Sicherung weiter.";
}

std::optional<std::string> Autosicherung::sichere(const Brettstand& brett, const Verlauf& verlauf,
                                                  const Spielangaben& angaben) {
  if (!aktiv_) return std::nullopt;
  ungesichert_ = false;
  const std::string fehler =
      Dateiablage::schreibe(datei_, Spieldatei::schreibe(brett, verlauf, angaben), true);
  if (!fehler.empty()) return meldeFehler(fehler);
  dateiDa_ = true;
  return std::nullopt;
}

std::optional<std::string> Autosicherung::verwerfe() {
  if (!aktiv_) return std::nullopt;
  ungesichert_ = false;
  if (!dateiDa_) return std::nullopt;
  const std::string fehler = Dateiablage::entferne(datei_);
  if (!fehler.empty()) return meldeFehler(fehler);
  dateiDa_ = false;
  return std::nullopt;
}

}  // namespace kf

// The automatic save: its file, its lock and its messages.
#include "spielstand/Autosicherung.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

#include "spielstand/Dateiablage.h"
#include "spielstand/Spieldatei.h"

namespace kf {

namespace {

constexpr const char* ohneSicherung = " Dieses Fenster sichert nicht automatisch.";

// A temporary file Dateiablage::schreibe leaves when the program is killed while it writes
// `dateiname`: ".NAME.XXXXXX".
bool istUebrigeVorlage(const std::string& name, std::string_view dateiname) {
  return name.size() == dateiname.size() + 8 && name[0] == '.' &&
         name.compare(1, dateiname.size(), dateiname) == 0 && name[dateiname.size() + 1] == '.';
}

}  // namespace

Autosicherung::Autosicherung(std::filesystem::path ordner)
    : ordner_(std::move(ordner)), datei_(ordner_ / dateiname) {
  std::error_code fehler;
  std::filesystem::create_directories(ordner_, fehler);
  if (!std::filesystem::is_directory(ordner_, fehler)) {
    const bool vorhanden = std::filesystem::exists(ordner_, fehler);
    legeStill(vorhanden ? "Der Datenordner „" + ordner_.string() + "“ ist kein Ordner."
                        : "Der Datenordner „" + ordner_.string() + "“ kann nicht angelegt werden.");
    return;
  }
  // The lock is a plain file of the data folder's own: a link is not followed, and
  // whatever else stands at its name (a folder, a pipe) is no lock.
  const std::filesystem::path sperre = ordner_ / sperrname;
  sperre_ = ::open(sperre.c_str(),
                   O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600);
  const auto nichtZuNehmen = [&](const std::string& grund) {
    legeStill("Die Sperre „" + sperre.string() + "“ kann nicht genommen werden: " + grund + ".");
  };
  if (sperre_ < 0) {
    nichtZuNehmen(errno == ELOOP ? "das ist eine symbolische Verknüpfung"
                                 : Dateiablage::beschreibeFehler(errno));
    return;
  }
  struct stat info {};
  if (::fstat(sperre_, &info) != 0 || !S_ISREG(info.st_mode)) {
    nichtZuNehmen("das ist keine gewöhnliche Datei");
    return;
  }
  if (::flock(sperre_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      legeStill("Ein anderes Fenster von " KNOBELFIX_PROGRAMMNAME " sichert schon sein Spiel.");
    } else {
      nichtZuNehmen(Dateiablage::beschreibeFehler(errno));
    }
    return;
  }
  raeumeVorlagenAuf();
}

void Autosicherung::legeStill(std::string grund) {
  aktiv_ = false;
  stillgelegt_ = std::move(grund) + ohneSicherung;
}

// Only the window that holds the lock writes the save, so a temporary file of it that is
// still there is left from a program that was killed while it wrote.
void Autosicherung::raeumeVorlagenAuf() const {
  std::error_code fehler;
  for (std::filesystem::directory_iterator it(ordner_, fehler), ende; !fehler && it != ende;
       it.increment(fehler)) {
    const std::string name = it->path().filename().string();
    if (!istUebrigeVorlage(name, dateiname)) continue;
    std::error_code artfehler;
    if (it->symlink_status(artfehler).type() != std::filesystem::file_type::regular) continue;
    ::unlink(it->path().c_str());
  }
}

Autosicherung::~Autosicherung() {
  if (sperre_ >= 0) ::close(sperre_);
}

Autosicherung::Start Autosicherung::lade() {
  Start start;
  if (!aktiv_) {
    start.meldung = stillgelegt_;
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

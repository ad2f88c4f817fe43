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
    legeStill({vorhanden ? Sicherungsmeldung::Art::DatenordnerKeinOrdner
                         : Sicherungsmeldung::Art::DatenordnerNichtAnlegbar,
               ordner_.string(),
               {},
               std::nullopt,
               {}});
    return;
  }
  // The lock is a plain file of the data folder's own: a link is not followed, and
  // whatever else stands at its name (a folder, a pipe) is no lock.
  const std::filesystem::path sperre = ordner_ / sperrname;
  sperre_ = ::open(sperre.c_str(),
                   O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600);
  const auto nichtZuNehmen = [&](Dateifehler grund) {
    legeStill(
        {Sicherungsmeldung::Art::SperreNichtZuNehmen, sperre.string(), grund, std::nullopt, {}});
  };
  if (sperre_ < 0) {
    nichtZuNehmen(errno == ELOOP ? Dateifehler{Dateifehler::Art::SymbolischeVerknuepfung, 0, 0}
                                 : Dateifehler::system(errno));
    return;
  }
  struct stat info {};
  if (::fstat(sperre_, &info) != 0 || !S_ISREG(info.st_mode)) {
    nichtZuNehmen({Dateifehler::Art::KeineGewoehnlicheDatei, 0, 0});
    return;
  }
  if (::flock(sperre_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      legeStill({Sicherungsmeldung::Art::AnderesFenster, {}, {}, std::nullopt, {}});
    } else {
      nichtZuNehmen(Dateifehler::system(errno));
    }
    return;
  }
  raeumeVorlagenAuf();
}

void Autosicherung::legeStill(Sicherungsmeldung grund) {
  aktiv_ = false;
  stillgelegt_ = std::move(grund);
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
  start.meldung.art = Sicherungsmeldung::Art::Beschaedigt;
  start.meldung.pfad = datei_.string();
  if (!gelesen.fehler.istFehler()) {
    auto spiel = Spieldatei::lese(gelesen.inhalt);
    if (spiel.spiel) {
      start.spiel = std::move(spiel.spiel);
      start.meldung = {};
      return start;
    }
    start.meldung.lesefehler = std::move(spiel.fehler);
  } else {
    start.meldung.fehler = gelesen.fehler;
  }
  if (const auto beiseite = Dateiablage::legeBeiseite(datei_)) {
    start.meldung.beiseite = beiseite->string();
    dateiDa_ = false;
  } else {
    // It stays where it is and is not overwritten: this session keeps no save.
    aktiv_ = false;
  }
  return start;
}

bool Autosicherung::vermerkeAenderung() {
  if (!aktiv_) return false;
  // Only the step from saved to unsaved yields true; further changes before the next save yield
  // false, so the wait counts from the first one.
  const bool erste = !ungesichert_;
  ungesichert_ = true;
  return erste;
}

std::optional<Sicherungsmeldung> Autosicherung::meldeFehler(const Dateifehler& fehler) {
  if (gemeldet_) return std::nullopt;
  gemeldet_ = true;
  return Sicherungsmeldung{
      Sicherungsmeldung::Art::NichtZuSichern, datei_.string(), fehler, std::nullopt, {}};
}

std::optional<Sicherungsmeldung> Autosicherung::sichere(const Brettstand& brett,
                                                        const Verlauf& verlauf,
                                                        const Spielangaben& angaben) {
  if (!aktiv_) return std::nullopt;
  ungesichert_ = false;
  const Dateifehler fehler =
      Dateiablage::schreibe(datei_, Spieldatei::schreibe(brett, verlauf, angaben), true);
  if (fehler.istFehler()) return meldeFehler(fehler);
  dateiDa_ = true;
  return std::nullopt;
}

std::optional<Sicherungsmeldung> Autosicherung::verwerfe() {
  if (!aktiv_) return std::nullopt;
  ungesichert_ = false;
  if (!dateiDa_) return std::nullopt;
  const Dateifehler fehler = Dateiablage::entferne(datei_);
  if (fehler.istFehler()) return meldeFehler(fehler);
  dateiDa_ = false;
  return std::nullopt;
}

}  // namespace kf

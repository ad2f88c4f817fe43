// Reading, writing and moving files with the guarantees of Dateiablage.h.
#include "spielstand/Dateiablage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace kf {

namespace {

// Closes a file descriptor when it goes out of scope.
class Deskriptor {
 public:
  explicit Deskriptor(int fd) : fd_(fd) {}
  ~Deskriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  [[nodiscard]] int fd() const { return fd_; }
  // Closes now; false (with errno set) when the close reported an error.
  bool schliesse() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string megabyte(std::size_t bytes) {
  return std::to_string(bytes / (std::size_t{1024} * 1024)) + " MB";
}

}  // namespace

std::string Dateiablage::beschreibeFehler(int nummer) {
  switch (nummer) {
    case EACCES:
    case EPERM:
      return "keine Berechtigung";
    case ENOSPC:
    case EDQUOT:
      return "der Datenträger ist voll";
    case EROFS:
      return "der Datenträger ist schreibgeschützt";
    case ENOENT:
      return "die Datei oder ihr Ordner fehlt";
    case ENOTDIR:
      return "ein Teil des Pfads ist kein Ordner";
    case EISDIR:
      return "das ist ein Ordner";
    case ENAMETOOLONG:
      return "der Name ist zu lang";
    case EIO:
      return "Ein-/Ausgabefehler des Datenträgers";
    case ENOTEMPTY:
    case EEXIST:
      return "an dieser Stelle steht ein Ordner";
    case ELOOP:
      return "zu viele symbolische Verknüpfungen im Pfad";
    case EBUSY:
    case ETXTBSY:
      return "die Datei wird gerade benutzt";
    case EMFILE:
    case ENFILE:
      return "zu viele offene Dateien";
    case EFBIG:
      return "die Datei wird zu groß";
    case EINVAL:
      return "der Name ist nicht erlaubt";
    case ENXIO:
    case ENODEV:
      return "das Gerät ist nicht verfügbar";
    case EXDEV:
      return "Datei und Ordner liegen auf verschiedenen Datenträgern";
    default:
      return "Systemfehler " + std::to_string(nummer);
  }
}

Dateiablage::Gelesen Dateiablage::lies(const std::filesystem::path& datei, std::size_t hoechstens) {
  Gelesen gelesen;
  // Without blocking: a named pipe would otherwise wait for a writer.
  const Deskriptor d(::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (d.fd() < 0) {
    gelesen.fehlt = errno == ENOENT;
    gelesen.fehler = beschreibeFehler(errno);
    return gelesen;
  }
  struct stat info {};
  if (::fstat(d.fd(), &info) != 0) {
    gelesen.fehler = beschreibeFehler(errno);
    return gelesen;
  }
  if (S_ISDIR(info.st_mode)) {
    gelesen.fehler = "das ist ein Ordner";
    return gelesen;
  }
  if (!S_ISREG(info.st_mode)) {
    gelesen.fehler = "das ist keine gewöhnliche Datei";
    return gelesen;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > hoechstens) {
    gelesen.fehler = "die Datei ist größer als " + megabyte(hoechstens);
    return gelesen;
  }
  // Read up to one byte beyond the bound: a file that grew meanwhile is refused as well.
  std::string inhalt(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t gefuellt = 0;
  for (;;) {
    if (gefuellt == inhalt.size()) {
      if (inhalt.size() > hoechstens) {
        gelesen.fehler = "die Datei ist größer als " + megabyte(hoechstens);
        return gelesen;
      }
      inhalt.resize(std::min(inhalt.size() * 2, hoechstens + 1));
    }
    const ssize_t n = ::read(d.fd(), inhalt.data() + gefuellt, inhalt.size() - gefuellt);
    if (n < 0) {
      if (errno == EINTR) continue;
      gelesen.fehler = beschreibeFehler(errno);
      return gelesen;
    }
    if (n == 0) break;
    gefuellt += static_cast<std::size_t>(n);
  }
  if (gefuellt > hoechstens) {
    gelesen.fehler = "die Datei ist größer als " + megabyte(hoechstens);
    return gelesen;
  }
  inhalt.resize(gefuellt);
  gelesen.inhalt = std::move(inhalt);
  return gelesen;
}

std::string Dateiablage::schreibe(const std::filesystem::path& datei, std::string_view inhalt,
                                  bool ordnerAnlegen) {
  const std::filesystem::path ordner =
      datei.has_parent_path() ? datei.parent_path() : std::filesystem::path(".");
  if (ordnerAnlegen) {
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (fehler) return beschreibeFehler(fehler.value());
  }
  // Only a plain file is replaced: a link, a pipe or a device at the name stays as it is,
  // and so does whatever it points to.
  struct stat ziel {};
  if (::lstat(datei.c_str(), &ziel) == 0) {
    if (S_ISDIR(ziel.st_mode)) return "das ist ein Ordner";
    if (S_ISLNK(ziel.st_mode)) return "das ist eine symbolische Verknüpfung";
    if (!S_ISREG(ziel.st_mode)) return "das ist keine gewöhnliche Datei";
  }
  if (datei.filename().empty()) return "der Name nennt keine Datei";
  // The temporary file beside the target, hidden, with a unique ending.
  std::string vorlage = (ordner / ("." + datei.filename().string() + ".XXXXXX")).string();
  Deskriptor d(::mkostemp(vorlage.data(), O_CLOEXEC));
  if (d.fd() < 0) return beschreibeFehler(errno);
  const auto scheitere = [&](int nummer) {
    ::unlink(vorlage.c_str());
    return beschreibeFehler(nummer);
  };
  // The new file gets the rights of the one it replaces, else those of a new file.
  struct stat alt {};
  const mode_t rechte = ::stat(datei.c_str(), &alt) == 0 ? (alt.st_mode & 07777) : 0644;
  if (::fchmod(d.fd(), rechte) != 0) return scheitere(errno);
  std::size_t geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    const ssize_t n = ::write(d.fd(), inhalt.data() + geschrieben, inhalt.size() - geschrieben);
    if (n < 0) {
      if (errno == EINTR) continue;
      return scheitere(errno);
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  if (::fsync(d.fd()) != 0) return scheitere(errno);
  if (!d.schliesse()) return scheitere(errno);
  if (::rename(vorlage.c_str(), datei.c_str()) != 0) return scheitere(errno);
  // The rename itself reaches the disk with the folder's entry.
  const Deskriptor o(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (o.fd() >= 0) ::fsync(o.fd());
  return {};
}

std::optional<std::filesystem::path> Dateiablage::legeBeiseite(const std::filesystem::path& datei) {
  for (int n = 1; n <= 1000; ++n) {
    std::filesystem::path neu = datei;
    neu += n == 1 ? ".beschaedigt" : ".beschaedigt-" + std::to_string(n);
    // A hard link never replaces an existing file; the old name goes afterwards.
    if (::link(datei.c_str(), neu.c_str()) == 0) {
      ::unlink(datei.c_str());
      return neu;
    }
    if (errno == EEXIST) continue;
    // File systems without hard links: rename when the name is free.
    std::error_code fehler;
    if (!std::filesystem::exists(neu, fehler) && ::rename(datei.c_str(), neu.c_str()) == 0) {
      return neu;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::string Dateiablage::entferne(const std::filesystem::path& datei) {
  if (::unlink(datei.c_str()) == 0 || errno == ENOENT) return {};
  return beschreibeFehler(errno);
}

}  // namespace kf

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

}  // namespace

Dateiablage::Gelesen Dateiablage::lies(const std::filesystem::path& datei, std::size_t hoechstens) {
  Gelesen gelesen;
  // Without blocking: a named pipe would otherwise wait for a writer.
  const Deskriptor d(::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (d.fd() < 0) {
    gelesen.fehlt = errno == ENOENT;
    gelesen.fehler = Dateifehler::system(errno);
    return gelesen;
  }
  struct stat info {};
  if (::fstat(d.fd(), &info) != 0) {
    gelesen.fehler = Dateifehler::system(errno);
    return gelesen;
  }
  if (S_ISDIR(info.st_mode)) {
    gelesen.fehler = {Dateifehler::Art::IstOrdner, 0, 0};
    return gelesen;
  }
  if (!S_ISREG(info.st_mode)) {
    gelesen.fehler = {Dateifehler::Art::KeineGewoehnlicheDatei, 0, 0};
    return gelesen;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > hoechstens) {
    gelesen.fehler = {Dateifehler::Art::ZuGross, 0, hoechstens};
    return gelesen;
  }
  // Read up to one byte beyond the bound: a file that grew meanwhile is refused as well.
  std::string inhalt(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t gefuellt = 0;
  for (;;) {
    if (gefuellt == inhalt.size()) {
      if (inhalt.size() > hoechstens) {
        gelesen.fehler = {Dateifehler::Art::ZuGross, 0, hoechstens};
        return gelesen;
      }
      inhalt.resize(std::min(inhalt.size() * 2, hoechstens + 1));
    }
    const ssize_t n = ::read(d.fd(), inhalt.data() + gefuellt, inhalt.size() - gefuellt);
    if (n < 0) {
      if (errno == EINTR) continue;
      gelesen.fehler = Dateifehler::system(errno);
      return gelesen;
    }
    if (n == 0) break;
    gefuellt += static_cast<std::size_t>(n);
  }
  if (gefuellt > hoechstens) {
    gelesen.fehler = {Dateifehler::Art::ZuGross, 0, hoechstens};
    return gelesen;
  }
  inhalt.resize(gefuellt);
  gelesen.inhalt = std::move(inhalt);
  return gelesen;
}

Dateifehler Dateiablage::schreibe(const std::filesystem::path& datei, std::string_view inhalt,
                                  bool ordnerAnlegen) {
  const std::filesystem::path ordner =
      datei.has_parent_path() ? datei.parent_path() : std::filesystem::path(".");
  if (ordnerAnlegen) {
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (fehler) return Dateifehler::system(fehler.value());
  }
  // Only a plain file is replaced: a link, a pipe or a device at the name stays as it is,
  // and so does whatever it points to.
  struct stat ziel {};
  if (::lstat(datei.c_str(), &ziel) == 0) {
    if (S_ISDIR(ziel.st_mode)) return {Dateifehler::Art::IstOrdner, 0, 0};
    if (S_ISLNK(ziel.st_mode)) return {Dateifehler::Art::SymbolischeVerknuepfung, 0, 0};
    if (!S_ISREG(ziel.st_mode)) return {Dateifehler::Art::KeineGewoehnlicheDatei, 0, 0};
  }
  if (datei.filename().empty()) return {Dateifehler::Art::KeinDateiname, 0, 0};
  // The temporary file beside the target, hidden, with a unique ending.
  std::string vorlage = (ordner / ("." + datei.filename().string() + ".XXXXXX")).string();
  Deskriptor d(::mkostemp(vorlage.data(), O_CLOEXEC));
  if (d.fd() < 0) return Dateifehler::system(errno);
  const auto scheitere = [&](int nummer) {
    ::unlink(vorlage.c_str());
    return Dateifehler::system(nummer);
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

Dateifehler Dateiablage::entferne(const std::filesystem::path& datei) {
  if (::unlink(datei.c_str()) == 0 || errno == ENOENT) return {};
  return Dateifehler::system(errno);
}

}  // namespace kf

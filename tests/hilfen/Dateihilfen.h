// Files on the real file system for the tests: a fresh folder removed afterwards, and a
// whole file written and read.
#pragma once

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace kf::test {

// A fresh folder on the real file system, removed with everything in it afterwards (its
// rights given back first, for a test that took them).
class Ordner {
 public:
  Ordner() {
    std::string vorlage =
        (std::filesystem::temp_directory_path() / "knobelfix-test-XXXXXX").string();
    pfad_ = ::mkdtemp(vorlage.data());
  }
  ~Ordner() {
    std::error_code fehler;
    std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, fehler);
    std::filesystem::remove_all(pfad_, fehler);
  }
  Ordner(const Ordner&) = delete;
  Ordner& operator=(const Ordner&) = delete;
  [[nodiscard]] const std::filesystem::path& pfad() const { return pfad_; }
  [[nodiscard]] std::filesystem::path operator/(const std::string& name) const {
    return pfad_ / name;
  }

 private:
  std::filesystem::path pfad_;
};

inline void schreibeDatei(const std::filesystem::path& pfad, const std::string& inhalt) {
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

inline std::string liesDatei(const std::filesystem::path& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace kf::test

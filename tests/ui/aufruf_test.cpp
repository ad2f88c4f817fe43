// The command line: --help and --version answer, the first other argument that is no
// option is the file the window opens.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Aufruf.h"

namespace kf {
namespace {

TEST(Aufruf, OptionenUndDatei) {
  using A = Aufruf::Antwort;
  struct Fall {
    std::vector<std::string_view> argumente;
    A antwort;
    std::string datei;
  };
  const std::array faelle{
      Fall{{}, A::Fenster, ""},
      Fall{{"spiel.knobelfix"}, A::Fenster, "spiel.knobelfix"},
      Fall{{"/home/a b/Rätsel.sdk"}, A::Fenster, "/home/a b/Rätsel.sdk"},
      // The first file counts; a file manager names one per start.
      Fall{{"a.sdk", "b.ss"}, A::Fenster, "a.sdk"},
      // Options it does not know are no files.
      Fall{{"-x", "--hilfe", "a.sdk"}, A::Fenster, "a.sdk"},
      Fall{{"-"}, A::Fenster, ""},
      Fall{{""}, A::Fenster, ""},
      // --help and --version answer wherever they stand, the first of them.
      Fall{{"a.sdk", "--version"}, A::Version, ""},
      Fall{{"--help", "--version"}, A::Hilfe, ""},
      Fall{{"--version", "--help"}, A::Version, ""},
      // After "--" every argument is a file's name.
      Fall{{"--", "--help"}, A::Fenster, "--help"},
      Fall{{"--", "-x.sdk", "b.sdk"}, A::Fenster, "-x.sdk"},
      Fall{{"--", "--"}, A::Fenster, "--"},
      Fall{{"a.sdk", "--", "--version"}, A::Fenster, "a.sdk"},
  };
  for (const Fall& fall : faelle) {
    std::string name;
    for (const std::string_view a : fall.argumente) name += "'" + std::string(a) + "' ";
    const Aufruf aufruf = leseAufruf(fall.argumente);
    EXPECT_EQ(aufruf.antwort, fall.antwort) << name;
    EXPECT_EQ(aufruf.datei, fall.datei) << name;
  }
}

}  // namespace
}  // namespace kf

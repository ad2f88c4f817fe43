// The best times and their file on a real file system: the text read and written, a
// damaged file put aside and never overwritten, a folder that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "spielstand/Bestzeiten.h"
#include "spielstand/Bestzeitenablage.h"

namespace kf {
namespace {

namespace fs = std::filesystem;

TEST(Bestzeiten, TextHinUndZurueck) {
  Bestzeiten zeiten;
  EXPECT_TRUE(zeiten.trageEin(Stufe::Schwer, 1312).neueBestzeit);
  EXPECT_TRUE(zeiten.trageEin(Stufe::Leicht, 245).neueBestzeit);
  EXPECT_EQ(zeiten.schreibe(), "Knobelfix-Bestzeiten 1\nleicht 245\nschwer 1312\n");
  EXPECT_EQ(Bestzeiten::lies(zeiten.schreibe()), zeiten);
  EXPECT_EQ(Bestzeiten::lies("Knobelfix-Bestzeiten 1\n"), Bestzeiten{});
}

TEST(Bestzeiten, NurEineSchnellereZeitIstNeueBestzeit) {
  Bestzeiten zeiten;
  const auto erste = zeiten.trageEin(Stufe::Mittel, 300);
  EXPECT_TRUE(erste.neueBestzeit);
  EXPECT_FALSE(erste.bisher.has_value());
  const auto gleich = zeiten.trageEin(Stufe::Mittel, 300);
  EXPECT_FALSE(gleich.neueBestzeit);
  EXPECT_EQ(gleich.bisher, 300);
  const auto langsamer = zeiten.trageEin(Stufe::Mittel, 400);
  EXPECT_FALSE(langsamer.neueBestzeit);
  const auto schneller = zeiten.trageEin(Stufe::Mittel, 299);
  EXPECT_TRUE(schneller.neueBestzeit);
  EXPECT_EQ(schneller.bisher, 300);
  EXPECT_EQ(zeiten.liesBestzeit(Stufe::Mittel), 299);
  EXPECT_FALSE(zeiten.liesBestzeit(Stufe::Leicht).has_value());
}

// Every level, the fifth too, is written under its key and read back.
TEST(Bestzeiten, JedeStufeHinUndZurueck) {
  Bestzeiten zeiten;
  std::int64_t sekunden = 100;
  for (const Stufe stufe : alleStufen) zeiten.trageEin(stufe, sekunden++);
  const auto gelesen = Bestzeiten::lies(zeiten.schreibe());
  ASSERT_TRUE(gelesen.has_value()) << zeiten.schreibe();
  sekunden = 100;
  for (const Stufe stufe : alleStufen) {
    EXPECT_EQ(gelesen->liesBestzeit(stufe), sekunden++) << benenneStufe(stufe);
    EXPECT_NE(zeiten.schreibe().find(std::string(benenneStufe(stufe)) + " "), std::string::npos);
  }
}

TEST(Bestzeiten, BeschaedigteTexte) {
  const std::string kopf = "Knobelfix-Bestzeiten 1\n";
  const std::string faelle[] = {
      "",
      "Knobelfix-Bestzeiten 1",                             // cut before its line break
      kopf + "leicht 245",                                  // cut in the last line
      "Knobelfix-Bestzeiten 2\nleicht 245\n",               // another version
      "Spielstand\nleicht 245\n",                           // a foreign file
      kopf + "leicht\n",                                    // no time
      kopf + "leicht 24a\n",                                // no number
      kopf + "leicht -5\n",                                 // negative
      kopf + "leicht 12345678901\n",                        // too large
      kopf + "leicht  245\n",                               // two blanks
      kopf + "Leicht 245\n",                                // no level name
      kopf + "beliebig 245\n",                              // no level either
      kopf + "leicht 245\nleicht 200\n",                    // a level twice
      kopf + "\n",                                          // an empty line
      kopf + "leicht 245\r\n",                              // CR LF
      std::string("Knobelfix-Bestzeiten 1\n\0\xff\n", 26),  // binary
      kopf + std::string(Bestzeiten::groessterText, 'a') + "\n",
  };
  for (const std::string& text : faelle) {
    EXPECT_FALSE(Bestzeiten::lies(text).has_value()) << text.substr(0, 60);
  }
}

// ---- the file ----

// A writer of the standard library alone, for the tests: a temporary file, then a rename.
bool schreibe(const fs::path& datei, const std::string& inhalt) {
  fs::path vorlaeufig = datei;
  vorlaeufig += ".neu";
  {
    std::ofstream aus(vorlaeufig, std::ios::binary | std::ios::trunc);
    if (!(aus << inhalt)) return false;
  }
  std::error_code fehler;
  fs::rename(vorlaeufig, datei, fehler);
  return !fehler;
}

std::string liesDatei(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  std::stringstream s;
  s << ein.rdbuf();
  return s.str();
}

struct Bestzeitendatei : ::testing::Test {
  fs::path wurzel;
  fs::path ordner;
  void SetUp() override {
    wurzel = fs::temp_directory_path() /
             ("knobelfix-bestzeiten-" + std::to_string(std::random_device{}()));
    ordner = wurzel / "knobelfix";
  }
  void TearDown() override { fs::remove_all(wurzel); }
  [[nodiscard]] Bestzeitenablage ablage() const { return {ordner, schreibe}; }
  [[nodiscard]] fs::path datei() const { return ordner / "bestzeiten.txt"; }
};

TEST_F(Bestzeitendatei, LegtOrdnerUndDateiAnUndLiestSieWieder) {
  auto a = ablage();
  const auto erste = a.trageEin(Stufe::Mittel, 300);
  EXPECT_TRUE(erste.eintrag.neueBestzeit);
  EXPECT_FALSE(erste.nichtGeschrieben);
  EXPECT_EQ(liesDatei(datei()), "Knobelfix-Bestzeiten 1\nmittel 300\n");
  // A second program reads what the first wrote.
  auto b = ablage();
  const auto zweite = b.trageEin(Stufe::Mittel, 280);
  EXPECT_TRUE(zweite.eintrag.neueBestzeit);
  EXPECT_EQ(zweite.eintrag.bisher, 300);
  const auto dritte = a.trageEin(Stufe::Mittel, 290);
  EXPECT_FALSE(dritte.eintrag.neueBestzeit);
  EXPECT_EQ(dritte.eintrag.bisher, 280);
  EXPECT_EQ(liesDatei(datei()), "Knobelfix-Bestzeiten 1\nmittel 280\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

// A damaged file is put aside under a name no file has, and the new best time goes into a
// fresh file; one put aside before is never overwritten.
TEST_F(Bestzeitendatei, BeschaedigteDateiBleibtUnterNeuemNamen) {
  fs::create_directories(ordner);
  const std::string frueher = "früher beiseitegelegt\n";
  { std::ofstream(ordner / "bestzeiten.txt.beschaedigt") << frueher; }
  const std::string inhalte[] = {"", "Knobelfix-Bestzeiten 1\nleicht 2",
                                 std::string("\0\x01\x02", 3), "<xml>fremd</xml>\n"};
  int n = 2;
  for (const std::string& kaputt : inhalte) {
    { std::ofstream(datei(), std::ios::binary) << kaputt; }
    auto a = ablage();
    const auto ergebnis = a.trageEin(Stufe::Leicht, 100);
    ASSERT_TRUE(ergebnis.beiseitegelegt.has_value());
    EXPECT_EQ(*ergebnis.beiseitegelegt,
              ordner / ("bestzeiten.txt.beschaedigt-" + std::to_string(n)));
    EXPECT_EQ(liesDatei(*ergebnis.beiseitegelegt), kaputt);
    EXPECT_TRUE(ergebnis.eintrag.neueBestzeit);
    EXPECT_FALSE(ergebnis.eintrag.bisher.has_value());
    EXPECT_EQ(liesDatei(datei()), "Knobelfix-Bestzeiten 1\nleicht 100\n");
    ++n;
  }
  EXPECT_EQ(liesDatei(ordner / "bestzeiten.txt.beschaedigt"), frueher);
}

// What cannot be read (here a folder in the file's place) stays as it is and nothing is
// written; a folder that cannot be made (a file in its place) leaves the time unwritten.
TEST_F(Bestzeitendatei, UnlesbareDateiUndUnschreibbarerOrdner) {
  fs::create_directories(datei());
  auto a = ablage();
  const auto unlesbar = a.trageEin(Stufe::Leicht, 100);
  EXPECT_TRUE(unlesbar.unlesbar);
  EXPECT_FALSE(unlesbar.beiseitegelegt.has_value());
  EXPECT_TRUE(fs::is_directory(datei()));
  fs::remove_all(ordner);

  fs::create_directories(wurzel);
  std::ofstream(ordner) << "kein Ordner";
  auto b = ablage();
  const auto ungeschrieben = b.trageEin(Stufe::Leicht, 100);
  EXPECT_TRUE(ungeschrieben.eintrag.neueBestzeit);
  EXPECT_TRUE(ungeschrieben.nichtGeschrieben);
  EXPECT_EQ(liesDatei(ordner), "kein Ordner");

  // A writer that fails (a full disk) is told the same way.
  fs::remove(ordner);
  Bestzeitenablage c(ordner, [](const fs::path&, const std::string&) { return false; });
  EXPECT_TRUE(c.trageEin(Stufe::Leicht, 100).nichtGeschrieben);
  EXPECT_FALSE(fs::exists(datei()));
}

}  // namespace
}  // namespace kf

// The numbers of the puzzles of "eindeutiges Sudoku": places of the generator's stream,
// the fixed stream drawn exactly as before, the random start, and every number giving its
// puzzle again at its level.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "analyse/Bewerter.h"
#include "analyse/EindeutigesSudoku.h"
#include "analyse/Raetselquelle.h"
#include "analyse/Stufensudoku.h"
#include "analyse/Zufallsstrom.h"

namespace kf {
namespace {

TEST(Zufallsstrom, JedePositionInEinemSchrittUndZurueck) {
  Zufallsstrom strom;
  for (std::uint64_t n = 0; n < 1000; ++n) {
    ASSERT_EQ(strom.liesPosition(), n);
    Zufallsstrom gesprungen = Zufallsstrom::abPosition(n);
    ASSERT_EQ(gesprungen.zieheBits(), strom.zieheBits()) << n;
  }
  for (const std::uint64_t n : {0ULL, 1ULL, 123456789ULL, 0xFFFFFFFFFFFFFFFFULL}) {
    EXPECT_EQ(Zufallsstrom::abPosition(n).liesPosition(), n);
  }
}

TEST(Raetselquelle, NummerLesen) {
  struct Fall {
    const char* text;
    std::optional<std::uint64_t> nummer;
  };
  const Fall faelle[] = {{"20", 20},
                         {"  4711 ", 4711},
                         {"007", 7},
                         {"999999999999999999", 999999999999999999ULL},
                         {"1000000000000000000", std::nullopt},
                         {"", std::nullopt},
                         {"   ", std::nullopt},
                         {"12a", std::nullopt},
                         {"-5", std::nullopt},
                         {"1 2", std::nullopt},
                         {"+3", std::nullopt}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(Raetselquelle::liesNummer(f.text), f.nummer) << f.text;
  }
  EXPECT_EQ(Raetselquelle::bildeNummer(31, 20), 3120U);
  EXPECT_EQ(Raetselquelle::bildeNummer(31, 200), 3181U);
  EXPECT_EQ(Raetselquelle::liesFelder(3195), 81);
  EXPECT_EQ(Raetselquelle::liesStrompos(3195), 31U);
}

// Without a random start the source draws exactly as the generator always did, puzzle
// after puzzle and level after level, and each puzzle's number gives it again.
TEST(Raetselquelle, FesterStromWieBisherUndJedeNummerGibtIhrRaetsel) {
  Raetselquelle quelle;
  EindeutigesSudoku bisher;
  struct Anfrage {
    int felder;
    std::optional<Stufe> stufe;
  };
  const Anfrage anfragen[] = {{20, std::nullopt}, {17, std::nullopt},  {20, Stufe::Schwer},
                              {30, std::nullopt}, {20, Stufe::Mittel}, {81, std::nullopt}};
  for (const Anfrage& a : anfragen) {
    const auto neu = quelle.erzeuge(a.felder, a.stufe, 1000);
    const auto alt = a.stufe ? Stufensudoku::erzeuge(bisher, a.felder, *a.stufe)
                             : std::optional(bisher.erzeuge(a.felder));
    ASSERT_TRUE(neu && alt);
    EXPECT_EQ(neu->raetsel.aufgabe, alt->aufgabe);
    EXPECT_EQ(neu->nummer % 100, static_cast<std::uint64_t>(std::min(a.felder, 81)));
    const auto wieder = Raetselquelle::erzeugeNummer(neu->nummer, a.stufe, 1000);
    ASSERT_TRUE(wieder);
    EXPECT_EQ(wieder->raetsel.aufgabe, neu->raetsel.aufgabe);
    // Its own level, as the sheet names it, gives it too.
    const Stufe eigene = Bewerter::bewerte(neu->raetsel.aufgabe).stufe;
    EXPECT_EQ(Raetselquelle::erzeugeNummer(neu->nummer, eigene, 1000)->raetsel.aufgabe,
              neu->raetsel.aufgabe);
  }
  // The first puzzle after a start is number 20 with the default "Felder".
  EindeutigesSudoku frisch;
  EXPECT_EQ(Raetselquelle::erzeugeNummer(20, std::nullopt, 1)->raetsel.aufgabe,
            frisch.erzeuge(20).aufgabe);
}

TEST(Raetselquelle, ZufaelligerStartGibtAndereRaetselMitKurzenNummern) {
  std::set<std::uint64_t> nummern;
  std::set<Ziffernbrett> raetsel;
  for (std::uint64_t saat = 1; saat <= 4; ++saat) {
    Raetselquelle quelle;
    quelle.beginneZufaellig(saat);
    EXPECT_TRUE(quelle.istZufaellig());
    for (int i = 0; i < 3; ++i) {
      const std::optional<Stufe> stufe = i == 2 ? std::optional(Stufe::Mittel) : std::nullopt;
      const auto r = quelle.erzeuge(20, stufe, 1000);
      ASSERT_TRUE(r);
      EXPECT_LT(r->nummer, 1'000'000'000U);
      nummern.insert(r->nummer);
      raetsel.insert(r->raetsel.aufgabe);
      if (stufe) {
        EXPECT_EQ(Bewerter::bewerte(r->raetsel.aufgabe).stufe, *stufe);
      }
      EXPECT_EQ(Raetselquelle::erzeugeNummer(r->nummer, stufe, 1000)->raetsel.aufgabe,
                r->raetsel.aufgabe);
    }
  }
  EXPECT_EQ(nummern.size(), 12U);
  EXPECT_EQ(raetsel.size(), 12U);
  // The same seed, the same puzzles.
  Raetselquelle a;
  Raetselquelle b;
  a.beginneZufaellig(99);
  b.beginneZufaellig(99);
  EXPECT_EQ(a.erzeuge(20, std::nullopt, 1)->nummer, b.erzeuge(20, std::nullopt, 1)->nummer);
}

TEST(Raetselquelle, StufeDieDieNummerNichtGibt) {
  // "Felder" 81: the full grid, which is leicht; no extrem puzzle within three attempts.
  EXPECT_FALSE(Raetselquelle::erzeugeNummer(81, Stufe::Extrem, 3).has_value());
  Raetselquelle quelle;
  quelle.beginneZufaellig(5);
  EXPECT_FALSE(quelle.erzeuge(81, Stufe::Extrem, 3).has_value());
}

}  // namespace
}  // namespace kf

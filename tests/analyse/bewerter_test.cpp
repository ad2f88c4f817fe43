// The rater: each technique on a board where it makes the next step, the soundness of
// every step over many published puzzles and partly solved boards, the levels and the
// path's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analyse/Bewerter.h"
#include "analyse/Loesungszaehler.h"
#include "analyse/Zufallsstrom.h"
#include "analyse/Zwischenablagetext.h"
#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"
#include "texte/Wegtexte.h"

namespace kf {
namespace {

Ziffernbrett brettAus(const std::string& zeile) {
  const auto gelesen = Zwischenablagetext::lese(zeile);
  EXPECT_TRUE(gelesen.istSudoku()) << zeile;
  return gelesen.brett;
}

std::string kurz(std::size_t zelle) {
  return "Z" + std::to_string(liesZeile(zelle) + 1) + "S" + std::to_string(liesSpalte(zelle) + 1);
}

// What a step does, in a short form that the table below can state: "Z8S7=2" for a digit
// placed, "Z6S6-49 Z6S3-9" for candidates removed (cells row by row).
std::string fasseZusammen(const Loesungsschritt& schritt) {
  if (schritt.setztZiffer()) {
    return kurz(static_cast<std::size_t>(schritt.zelle)) + "=" + std::to_string(schritt.ziffer);
  }
  std::vector<Streichung> streichungen = schritt.streichungen;
  std::sort(streichungen.begin(), streichungen.end(), [](const Streichung& a, const Streichung& b) {
    return berechneIndexZeilenweise(liesSpalte(a.zelle), liesZeile(a.zelle)) <
           berechneIndexZeilenweise(liesSpalte(b.zelle), liesZeile(b.zelle));
  });
  std::string text;
  for (const Streichung& s : streichungen) {
    if (!text.empty()) text += ' ';
    text += kurz(s.zelle) + "-";
    for (int d = 1; d <= 9; ++d) {
      if (enthaelt(s.ziffern, d)) text += std::to_string(d);
    }
  }
  return text;
}

// The step never contradicts the solution: a placed digit is the solution's, and no
// removed candidate is.
::testing::AssertionResult istVertraeglich(const Loesungsschritt& schritt,
                                           const Ziffernbrett& loesung) {
  auto ziffer = [&](std::size_t zelle) {
    return loesung[berechneIndexZeilenweise(liesSpalte(zelle), liesZeile(zelle))];
  };
  if (schritt.setztZiffer() && ziffer(static_cast<std::size_t>(schritt.zelle)) != schritt.ziffer) {
    return ::testing::AssertionFailure()
           << "wrong digit: " << beschreibeSchritt(schritt, deutsch());
  }
  for (const Streichung& s : schritt.streichungen) {
    if (enthaelt(s.ziffern, ziffer(s.zelle))) {
      return ::testing::AssertionFailure() << "removes the solution's digit in " << kurz(s.zelle)
                                           << ": " << beschreibeSchritt(schritt, deutsch());
    }
  }
  return ::testing::AssertionSuccess();
}

struct Technikfall {
  const char* name;
  const char* brett;
  Technik technik;
  const char* ergebnis;
  // For a fish: whether its base are the columns.
  bool basisSpalten = false;
};

// Boards (taken from published puzzles and their partly solved states) on which the
// technique makes the first step of the path: every easier technique finds nothing.
const Technikfall technikfaelle[] = {
    {"NackterEiner",
     ".34678912672195348198342567859761423426853791713924856961537284287419635345286179",
     Technik::NackterEiner, "Z1S1=5"},
    {"VersteckterEiner", kf::test::nurVersteckteEiner.c_str(), Technik::VersteckterEiner, "Z8S7=2"},
    {"GesperrterKandidat",
     ".893.42614.32618..62189..343189..426..463218.2.6148..3867513942135429678942786315",
     Technik::GesperrterKandidat, "Z6S2-5"},
    {"NacktesPaar",
     "8..5734215278413961346928757.231.6483.872.519.1..8.732671.5.283283167954...238167",
     Technik::NacktesPaar, "Z6S3-9 Z6S6-49"},
    {"VerstecktesPaar",
     "6.8....17341.87.527.9....38437192586162845379985.7.124276...845514768293893524761",
     Technik::VerstecktesPaar, "Z1S4-39 Z3S4-6"},
    {"NacktesTripel",
     "8..463.15...912.833.1785.427842563919..1374281..8945765.864123.2..57816..1.32985.",
     Technik::NacktesTripel, "Z1S3-7"},
    {"VerstecktesTripel",
     "...1.......62.731..5139846..1.6728545874196..624583.9..358.1976..89.52.....7.....",
     Technik::VerstecktesTripel, "Z1S9-27 Z9S9-13"},
    {"XWingZeilen",
     "9.3..721.1.5..8793.271935.4.387154.9..193487.4796823517.6.4913..143.69.7392871645",
     Technik::XWing, "Z5S1-6"},
    {"XWingSpalten",
     "6..1.257.521.674.97...45621.376512..2684793151.52387.6.1.72.85.87.51.9.2352..4167",
     Technik::XWing, "Z4S8-4 Z7S3-4", true},
    {"SwordfishZeilen",
     "..3.2..5.51.3..29..2...1..8..2.3..6.3..7.6.29.5..4.8..1..6...4..37..4.86.6..9.7..",
     Technik::Swordfish, "Z4S4-5 Z4S7-5 Z7S5-5 Z7S7-5 Z9S4-5"},
    {"SwordfishSpalten",
     "...7..831417583692638192547..4.173.818..3.7.4..38..2198.137.42...542198..4...817.",
     Technik::Swordfish, "Z4S2-6 Z5S6-6 Z9S5-6 Z9S9-6", true},
    {"XYWing", "2791658345468239178139745..495312678738546291162798453.546.17...872.914..214.73..",
     Technik::XYWing, "Z8S5-5 Z9S9-5"},
    {"XYZWing", "43956872176.....5885..7..366871.539.213.9.58.594...61.375...249928734165146952873",
     Technik::XYZWing, "Z2S4-2"},
    {"TurbotFisch",
     "9.53.42673.625794.47269..3573.42965.69.57..245248.6.791639457828571624932497..516",
     Technik::TurbotFisch, "Z1S5-1 Z5S6-1"},
    {"WWing", "729451683.6.7.245..54.6372.5976243186.2..794548...5267278136594..5249876946578132",
     Technik::WWing, "Z2S5-9"},
    {"NacktesQuartett",
     "...785.19...3.4.75...9.2.349..45872684.62.1.3...13.4.8.2.8.3561..85.1.4215.246.87",
     Technik::NacktesQuartett, "Z2S2-6 Z2S3-26 Z3S1-6 Z3S2-6 Z3S3-6"},
    {"EinfacheFaerbung",
     "8.2635.1767.12835.315.7.8261532.678.9..587231287.13.654.83.157272185.6.353.7.21.8",
     Technik::EinfacheFaerbung, "Z1S2-9 Z2S9-9 Z3S4-9 Z4S5-9 Z6S7-9 Z7S5-9 Z8S6-9 Z9S3-9 Z9S8-9"},
    // Partly solved states of graded_diabolical.txt and diabolical_top95.txt, where only
    // this kind of chain (or only a contradiction) makes a step.
    {"XKette", "..3462.1...65139.2251897436518274693.6...1.543...5...1635729148.291..36.18.....29",
     Technik::XKette, "Z6S3-7"},
    {"XYKette", "593826147.4.91..83..8.349.2..14.2..9469.5.821...1.93.4..467.2989862417357...98416",
     Technik::XYKette, "Z4S1-8 Z6S5-8"},
    {"Kette", "3..6....5.2975.36.6...93.4..37..6.54..6.3.7..28..476...6.31.5...9.46512.51..794.6",
     Technik::Kette, "Z5S4-1"},
    {"Widerspruch",
     ".5.9.86..8....6..7..6.2......9....7.2.3...8.9.1....4......3.7..93.8...64..56.4.3.",
     Technik::Widerspruch, "Z7S8-2"},
};

class TechnikTest : public ::testing::TestWithParam<Technikfall> {};

TEST_P(TechnikTest, MachtDenErstenSchrittGenauSo) {
  const Technikfall& fall = GetParam();
  const Ziffernbrett brett = brettAus(fall.brett);
  const auto zaehlung = Loesungszaehler::zaehleLoesungen(brett);
  ASSERT_EQ(zaehlung.zahl, Loesungszaehler::Loesungszahl::GenauEine);

  Bewerter bewerter(brett);
  for (int t = 0; t < static_cast<int>(fall.technik); ++t) {
    EXPECT_FALSE(bewerter.versucheTechnik(static_cast<Technik>(t)))
        << benenneTechnik(static_cast<Technik>(t)) << " finds a step too";
  }
  const auto schritt = bewerter.versucheTechnik(fall.technik);
  ASSERT_TRUE(schritt);
  EXPECT_EQ(fasseZusammen(*schritt), fall.ergebnis) << beschreibeSchritt(*schritt, deutsch());
  EXPECT_TRUE(istVertraeglich(*schritt, zaehlung.loesung));
  if (fall.technik == Technik::XWing || fall.technik == Technik::Swordfish ||
      fall.technik == Technik::Jellyfish) {
    EXPECT_EQ(schritt->einheit >= 9, fall.basisSpalten) << beschreibeSchritt(*schritt, deutsch());
  }

  // The path starts with that step, and its level is at least the technique's.
  const Loesungsweg weg = Bewerter::bewerte(brett);
  ASSERT_FALSE(weg.schritte.empty());
  EXPECT_EQ(weg.schritte.front().technik, fall.technik);
  EXPECT_EQ(fasseZusammen(weg.schritte.front()), fall.ergebnis);
  EXPECT_GE(weg.stufe, bestimmeStufe(fall.technik));
}

INSTANTIATE_TEST_SUITE_P(Bewerter, TechnikTest, ::testing::ValuesIn(technikfaelle),
                         [](const auto& fall) { return std::string(fall.param.name); });

TEST(Bewerter, StufenDerTechniken) {
  EXPECT_EQ(bestimmeStufe(Technik::NackterEiner), Stufe::Leicht);
  EXPECT_EQ(bestimmeStufe(Technik::VersteckterEiner), Stufe::Leicht);
  for (const Technik t : {Technik::GesperrterKandidat, Technik::NacktesPaar, Technik::NacktesTripel,
                          Technik::VerstecktesPaar, Technik::VerstecktesTripel}) {
    EXPECT_EQ(bestimmeStufe(t), Stufe::Mittel) << benenneTechnik(t);
  }
  for (const Technik t : {Technik::NacktesQuartett, Technik::VerstecktesQuartett, Technik::XWing,
                          Technik::Swordfish, Technik::Jellyfish, Technik::XYWing, Technik::XYZWing,
                          Technik::TurbotFisch, Technik::WWing, Technik::EinfacheFaerbung}) {
    EXPECT_EQ(bestimmeStufe(t), Stufe::Schwer) << benenneTechnik(t);
  }
  for (const Technik t : {Technik::XKette, Technik::XYKette, Technik::Kette}) {
    EXPECT_EQ(bestimmeStufe(t), Stufe::Teuflisch) << benenneTechnik(t);
  }
  EXPECT_EQ(bestimmeStufe(Technik::Widerspruch), Stufe::Extrem);
  for (int s = 0; s < stufenzahl; ++s) {
    EXPECT_EQ(bestimmeStufe(bestimmeLetzteTechnik(static_cast<Stufe>(s))), static_cast<Stufe>(s));
  }
}

// On random candidate states of puzzles with one solution (the solution's candidates all
// kept, a random share of the others removed), every candidate a chain or a contradiction
// removes is false in the solution, and so is every candidate their steps remove one after
// the other on the same state.
TEST(Bewerter, KettenUndWidersprueheStreichenNurFalsches) {
  Zufallsstrom zufall(27);
  int schritte = 0;
  for (const auto& [datei, anzahl] : std::vector<std::pair<std::string, std::size_t>>{
           {"graded_diabolical.txt", 120}, {"diabolical_top95.txt", 40}, {"sudoku17.txt", 120}}) {
    for (const auto& zeile : test::liesPuzzles(datei, anzahl)) {
      const Ziffernbrett brett = brettAus(zeile);
      const Ziffernbrett loesung = Loesungszaehler::zaehleLoesungen(brett).loesung;
      Bewerter bewerter(brett);
      const std::uint32_t anteil = zufall.zieheUnter(60);
      Loesungsschritt ausduennen;
      for (std::size_t z = 0; z < 81; ++z) {
        const int richtig = loesung[berechneIndexZeilenweise(liesSpalte(z), liesZeile(z))];
        Ziffernmenge weg = 0;
        for (Ziffernmenge rest = bewerter.liesKandidaten(z); rest != 0;
             rest = entferneNiedrigste(rest)) {
          const int d = findeNiedrigste(rest);
          if (d != richtig && zufall.zieheUnter(100) < anteil) weg |= bildeMenge(d);
        }
        if (weg != 0) ausduennen.streichungen.push_back({static_cast<std::uint8_t>(z), weg});
      }
      bewerter.wendeAn(ausduennen);
      for (int runde = 0; runde < 6; ++runde) {
        bool weiter = false;
        for (const Technik t :
             {Technik::XKette, Technik::XYKette, Technik::Kette, Technik::Widerspruch}) {
          const auto schritt = bewerter.versucheTechnik(t);
          if (!schritt) continue;
          ASSERT_TRUE(istVertraeglich(*schritt, loesung)) << zeile << " " << anteil;
          ASSERT_FALSE(schritt->streichungen.empty());
          if (t != Technik::Widerspruch) {
            // The chain starts at the first candidate it removes, alternates, and ends on a
            // true candidate.
            ASSERT_GE(schritt->kette.size(), 3U);
            EXPECT_EQ(schritt->kette.size() % 2, 1U);
            EXPECT_EQ(schritt->kette.front().zelle, schritt->streichungen.front().zelle);
            for (std::size_t i = 0; i < schritt->kette.size(); ++i) {
              EXPECT_EQ(schritt->kette[i].wahr, i % 2 == 0);
            }
          }
          bewerter.wendeAn(*schritt);
          ++schritte;
          weiter = true;
        }
        if (!weiter) break;
      }
    }
  }
  EXPECT_GT(schritte, 200);
}

// A board with the solution's digits in some of its empty cells: every path step on it
// must agree with the solution too.
Ziffernbrett fuelleTeilweise(const Ziffernbrett& brett, const Ziffernbrett& loesung,
                             Zufallsstrom& zufall) {
  Ziffernbrett teil = brett;
  const std::uint32_t anteil = zufall.zieheUnter(80);
  for (std::size_t i = 0; i < 81; ++i) {
    if (teil[i] == 0 && zufall.zieheUnter(100) < anteil) teil[i] = loesung[i];
  }
  return teil;
}

void pruefeWeg(const Ziffernbrett& brett, const Ziffernbrett& loesung) {
  const Loesungsweg weg = Bewerter::bewerte(brett);
  for (const Loesungsschritt& s : weg.schritte) {
    ASSERT_TRUE(istVertraeglich(s, loesung)) << Zwischenablagetext::schreibe(brett);
    ASSERT_TRUE(s.setztZiffer() || !s.streichungen.empty());
  }
  if (weg.stufe != Stufe::Extrem) {
    EXPECT_EQ(weg.endstand, loesung) << Zwischenablagetext::schreibe(brett);
  }
  // A step's removals are real: the candidates left at the end are the solution's.
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const Ziffernmenge rest = weg.restkandidaten[berechneZellindex(c, r)];
      if (rest != 0) {
        EXPECT_TRUE(enthaelt(rest, loesung[berechneIndexZeilenweise(c, r)]));
      }
    }
  }
}

TEST(Bewerter, KeinSchrittWidersprichtDerLoesung) {
  Zufallsstrom zufall(20);
  int geprueft = 0;
  for (const auto& [datei, anzahl] :
       std::vector<std::pair<std::string, std::size_t>>{{"graded_easy.txt", 160},
                                                        {"graded_medium.txt", 160},
                                                        {"graded_hard.txt", 160},
                                                        {"graded_diabolical.txt", 1000},
                                                        {"diabolical_top95.txt", 95},
                                                        {"sudoku17.txt", 1000}}) {
    for (const auto& zeile : test::liesPuzzles(datei, anzahl)) {
      const Ziffernbrett brett = brettAus(zeile);
      const Ziffernbrett loesung = Loesungszaehler::zaehleLoesungen(brett).loesung;
      pruefeWeg(brett, loesung);
      for (int k = 0; k < 2; ++k) pruefeWeg(fuelleTeilweise(brett, loesung, zufall), loesung);
      ++geprueft;
    }
  }
  EXPECT_EQ(geprueft, 160 * 3 + 1000 + 95 + 1000);
}

// Every puzzle the published set calls "easy" (SE 1.2, hidden singles only) is leicht;
// the hardest 95 need more than the techniques of schwer.
TEST(Bewerter, StufenVeroeffentlichterSammlungen) {
  for (const auto& zeile : test::liesPuzzles("graded_easy.txt", 160)) {
    EXPECT_EQ(Bewerter::bewerte(brettAus(zeile)).stufe, Stufe::Leicht) << zeile;
  }
  // The hardest 95 need more than chains too; contradictions then finish every one of them.
  for (const auto& zeile : test::liesPuzzles("diabolical_top95.txt", 95)) {
    EXPECT_EQ(Bewerter::bewerteStufe(brettAus(zeile)).stufe, Stufe::Extrem) << zeile;
    const Loesungsweg weg = Bewerter::bewerte(brettAus(zeile));
    EXPECT_EQ(weg.stufe, Stufe::Extrem) << zeile;
    EXPECT_FALSE(weg.festgefahren) << zeile;
  }
  // The set's diabolical puzzles (SE 5.0 and above) are schwer at the least.
  for (const auto& zeile : test::liesPuzzles("graded_diabolical.txt", 200)) {
    EXPECT_GE(Bewerter::bewerteStufe(brettAus(zeile)).stufe, Stufe::Schwer) << zeile;
  }
}

TEST(Bewerter, TextDesWegs) {
  const std::string leicht = test::liesPuzzles("graded_easy.txt", 1).at(0);
  const auto zeilen = schreibeWeg(Bewerter::bewerte(brettAus(leicht)), deutsch());
  ASSERT_GE(zeilen.size(), 2U);
  EXPECT_EQ(zeilen[0], "Schwierigkeit: leicht.");
  EXPECT_EQ(zeilen[1].rfind("1. ", 0), 0U);
  EXPECT_NE(zeilen[1].find(" = "), std::string::npos);

  const std::string extrem = test::liesPuzzles("diabolical_top95.txt", 1).at(0);
  const Loesungsweg weg = Bewerter::bewerte(brettAus(extrem));
  const auto extremZeilen = schreibeWeg(weg, deutsch());
  EXPECT_EQ(extremZeilen.front(), "Schwierigkeit: extrem.");
  // Contradictions finish the path.
  ASSERT_EQ(extremZeilen.size(), weg.schritte.size() + 1);
  EXPECT_NE(std::find_if(weg.schritte.begin(), weg.schritte.end(),
                         [](const auto& s) { return s.technik == Technik::Widerspruch; }),
            weg.schritte.end());
  for (std::size_t i = 0; i < weg.schritte.size(); ++i) {
    const std::string& zeile = extremZeilen[i + 1];
    EXPECT_EQ(zeile.rfind(std::to_string(i + 1) + ". " +
                              std::string(benenneTechnik(weg.schritte[i].technik)) + ": ",
                          0),
              0U)
        << zeile;
    // Only a placed digit has "=".
    EXPECT_EQ(zeile.find('=') != std::string::npos, weg.schritte[i].setztZiffer()) << zeile;
  }
}

// A path that stops before the board is full says so in its last line.
TEST(Bewerter, TextDesFestgefahrenenWegs) {
  Loesungsweg weg =
      Bewerter::bewerteStufe(brettAus(test::liesPuzzles("diabolical_top95.txt", 1).at(0)));
  ASSERT_TRUE(weg.festgefahren);
  EXPECT_EQ(schreibeWeg(weg, deutsch()).back(), "Weiter nur durch Probieren.");
  weg.festgefahren = false;
  EXPECT_NE(schreibeWeg(weg, deutsch()).back(), "Weiter nur durch Probieren.");
}

// A chain as its links in order, from the candidate it removes; a contradiction as its
// assumption and where the trial breaks.
TEST(Bewerter, TextDerKettenUndWidersprueche) {
  const struct {
    std::size_t fall;
    const char* text;
  } faelle[] = {
      {17,
       "X-Kette: wenn Z6S3 die 7 ist, ist Z9S3 nicht 7, also ist Z9S7 die 7, ist Z8S9 nicht 7, "
       "also ist Z1S9 die 7, ist Z2S8 nicht 7, also ist Z6S8 die 7, und dann ist Z6S3 nicht die "
       "7; streicht 7 in Z6S3"},
      {19,
       "Kette: wenn Z5S4 die 1 ist, ist Z5S4 nicht 5, also ist Z5S2 die 5, ist Z6S3 nicht 5, also "
       "die 1, ist Z4S1 nicht 1, also ist Z4S4 die 1, und dann ist Z5S4 nicht die 1; streicht 1 "
       "in Z5S4"},
      {20,
       "Widerspruch: wenn Z7S8 die 2 ist, hat nach 10 Schritten mit Einern die 4 in Block 4 "
       "keinen Platz mehr; streicht 2 in Z7S8"},
  };
  for (const auto& f : faelle) {
    Bewerter bewerter(brettAus(technikfaelle[f.fall].brett));
    const auto schritt = bewerter.versucheTechnik(technikfaelle[f.fall].technik);
    ASSERT_TRUE(schritt) << technikfaelle[f.fall].name;
    EXPECT_EQ(beschreibeSchritt(*schritt, deutsch()), f.text);
  }
}

TEST(Bewerter, TextDerGesperrtenKandidaten) {
  Bewerter bewerter(brettAus(technikfaelle[2].brett));
  const auto schritt = bewerter.versucheTechnik(Technik::GesperrterKandidat);
  ASSERT_TRUE(schritt);
  EXPECT_EQ(beschreibeSchritt(*schritt, deutsch()),
            "Gesperrter Kandidat: die 5 in Block 6 nur in Zeile 6; streicht 5 in Z6S2");
}

// Boards without a solution, or with clashing digits, end in a path without a crash.
TEST(Bewerter, UnloesbareBretterEndenOhneAbsturz) {
  const std::vector<std::string> bretter = {
      std::string(81, '.'),
      "11" + std::string(79, '.'),
      "123456789" + std::string(8, '.') + "1" + std::string(63, '.'),
      // Row 1 lacks a place for the 9: its last cell sees a 9 in its column.
      "12345678." + std::string(8, '.') + "9" + std::string(63, '.'),
  };
  for (const auto& zeile : bretter) {
    const Loesungsweg weg = Bewerter::bewerte(brettAus(zeile));
    EXPECT_LE(weg.schritte.size(), 81U * 10U) << zeile;
  }
  EXPECT_EQ(Bewerter::bewerte(brettAus(std::string(81, '.'))).stufe, Stufe::Extrem);
}

TEST(Bewerter, VollesBrettIstLeichtOhneSchritte) {
  const std::string loesung = kf::test::klassikerLoesung;
  const Loesungsweg weg = Bewerter::bewerte(brettAus(loesung));
  EXPECT_EQ(weg.stufe, Stufe::Leicht);
  EXPECT_TRUE(weg.schritte.empty());
}

}  // namespace
}  // namespace kf

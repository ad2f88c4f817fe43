// The engine's exact behaviour: the random draw, the first guess after start, the walk
// and rule order of the logic pass, placing a digit, the candidate scan, the states of a
// solve run, hard puzzles, reproducibility and cell texts that are no digit.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"

namespace kf {
namespace {

using test::Zeile81;

// A full valid board: cell (c, r) holds (3 (r mod 3) + r div 3 + c) mod 9 + 1.
//   123456789 / 456789123 / 789123456 / 234567891 / ... / 912345678
const Zeile81 muster =
    "123456789456789123789123456234567891567891234891234567345678912678912345912345678";

const std::array<std::string, 81> leereTexte{};

// The first puzzle of the published set hardest.
const Zeile81 erstesSchweres =
    "85...24..72......9..4.........1.7..23.5...9...4...........8..7..17..........36.4.";

Zeile81 leereIn(Zeile81 zeile, std::initializer_list<std::pair<int, int>> zellen) {
  for (const auto& [c, r] : zellen) zeile[berechneIndexZeilenweise(c, r)] = '.';
  return zeile;
}

Zeile81 schreibeIn(Zeile81 zeile, int c, int r, char ziffer) {
  zeile[berechneIndexZeilenweise(c, r)] = ziffer;
  return zeile;
}

int zaehleKandidaten(const TForm1& f) {
  int n = 0;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      for (int d = 1; d <= 9; ++d) n += f.rechenwerk().istKandidat(c, r, d);
    }
  }
  return n;
}

void setzeTexte(TForm1& f, const std::array<std::string, 81>& texte) {
  for (int i = 0; i < 81; ++i) {
    f.setzeZelle(test::berechneSpalte(i), test::berechneZeile(i),
                 texte[static_cast<std::size_t>(i)]);
  }
}

// ---------------------------------------------------------------------------------------
// The random draw

TEST(Zufall, ErsteZuegeAusDemZustandNull) {
  // state := state * 134775813 + 1 (mod 2^32), draw := (n * state) div 2^32:
  //   0 -> 1:            1 * 1 div 2^32 = 0
  //   1 -> 134775814:    9 * 134775814 = 1212982326 < 2^32, so 0
  //   -> 3698175007:     9 * 3698175007 = 33283575063, div 4294967296 = 7
  //   -> 870078620:      81 * 870078620 = 70476368220, div 2^32 = 16
  //   -> 1172187917:     2 * 1172187917 = 2344375834 < 2^32, so 0
  //   -> 2884733762:     1000 * 2884733762 = 2884733762000, div 2^32 = 671
  struct Zug {
    std::uint32_t n;
    std::uint32_t saat;
    std::uint32_t wert;
  };
  const Zug zuege[] = {{1, 1U, 0},           {9, 134775814U, 0},  {9, 3698175007U, 7},
                       {81, 870078620U, 16}, {2, 1172187917U, 0}, {1000, 2884733762U, 671}};
  Programm p;
  ASSERT_EQ(p.Form1.rechenwerk().Zufallssaat, 0U);
  for (const Zug& z : zuege) {
    EXPECT_EQ(p.Form1.rechenwerk().Zufall(z.n), z.wert) << "n = " << z.n;
    EXPECT_EQ(p.Form1.rechenwerk().Zufallssaat, z.saat);
  }
}

TEST(Zufall, ZustandLaeuftModulo2Hoch32UndZugBleibtUnterN) {
  Programm p;
  p.Form1.rechenwerk().Zufallssaat = 0xFFFFFFFFU;
  // (2^32 - 1) * 134775813 + 1 = -134775812 (mod 2^32) = 4160191484
  EXPECT_EQ(p.Form1.rechenwerk().Zufall(9), 8U);  // 9 * 4160191484 div 2^32 = 8
  EXPECT_EQ(p.Form1.rechenwerk().Zufallssaat, 4160191484U);
  for (const std::uint32_t n : {1U, 2U, 9U, 81U, 0xFFFFFFFFU}) {
    for (int k = 0; k < 200; ++k) EXPECT_LT(p.Form1.rechenwerk().Zufall(n), n);
  }
}

// ---------------------------------------------------------------------------------------
// The first random step after start

TEST(Zufallsschritt, ErsterSchrittSchreibtDreiInZelle25) {
  Programm p;
  test::Meldungen meldungen(p);
  TForm1& f = p.Form1;
  f.Button1.Click();  // "Berechnen !" on the empty board: scan, the timer starts
  ASSERT_TRUE(f.Timer1.Enabled);
  ASSERT_TRUE(f.Timer1.Tick());

  // 81 draws Zufall(9) for the cells in column order, then the pick Zufall(81) = 23.
  Zeile81 erwartet(81, '.');
  erwartet[5 * 9 + 2] = '3';
  EXPECT_EQ(test::liesBrett(f), erwartet);
  EXPECT_EQ(f.rechenwerk().Kandidatenzahl, 9);
  EXPECT_EQ(f.rechenwerk().Zufallssaat, 1236234294U);  // the state after 82 draws from 0
  for (int k = 1; k <= 81; ++k) {
    EXPECT_EQ(f.rechenwerk().Wahl_Spalte[static_cast<std::size_t>(k)], (k - 1) / 9);
    EXPECT_EQ(f.rechenwerk().Wahl_Zeile[static_cast<std::size_t>(k)], (k - 1) % 9);
  }
  EXPECT_EQ(f.rechenwerk().Wahl_Zahl[24], 3);  // slot 24 is cell (2, 5); its draw Zufall(9) gave 2
  // The first two draws Zufall(9) give 0, the third 7 (see ErsteZuegeAusDemZustandNull).
  EXPECT_EQ(f.rechenwerk().Wahl_Zahl[1], 1);
  EXPECT_EQ(f.rechenwerk().Wahl_Zahl[2], 1);
  EXPECT_EQ(f.rechenwerk().Wahl_Zahl[3], 8);
  EXPECT_EQ(f.rechenwerk().Zufallszahlen, 1);
  EXPECT_EQ(f.Panel10.Caption, "1");
  EXPECT_EQ(f.Panel12.Caption, "1");
  EXPECT_EQ(f.rechenwerk().Sicherung, leereTexte);  // the empty board was saved
  EXPECT_EQ(f.rechenwerk().Sicherung_vorhanden, 1);
  EXPECT_TRUE(meldungen.texte.empty());
  // The placed digit is struck from row 5, column 2 and their block; the cell has none.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(f.rechenwerk().istKandidat(i, 5, 3), 0);
    EXPECT_EQ(f.rechenwerk().istKandidat(2, i, 3), 0);
    EXPECT_EQ(f.rechenwerk().istKandidat(i % 3, 3 + i / 3, 3), 0);
  }
  EXPECT_EQ(f.rechenwerk().Kandidatentext(2, 5), "");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(3, 3), "123456789");
  EXPECT_EQ(f.Form2.StringGrid1.Cell(2, 5), "");
  EXPECT_EQ(f.Form2.StringGrid1.Cell(3, 3), "123456789");
}

TEST(Zufallsschritt, ListetNurZellenMitDenWenigstenKandidaten) {
  Programm p;
  TForm1& f = p.Form1;
  f.rechenwerk().scannen();
  // (1, 1) keeps 1, 2, 3; (7, 7) keeps 4, 5, 6; every other empty cell more.
  for (int d = 4; d <= 9; ++d) f.rechenwerk().setzeKandidat(1, 1, d, 0);
  for (const int d : {1, 2, 3, 7, 8, 9}) f.rechenwerk().setzeKandidat(7, 7, d, 0);
  f.rechenwerk().Kandidatenzahl = 1;
  const std::uint32_t saat = f.rechenwerk().Zufallssaat;
  ASSERT_EQ(f.rechenwerk().Zufallszahl_setzen(), Zufallsergebnis::Gesetzt);
  EXPECT_EQ(f.rechenwerk().Kandidatenzahl, 3);
  EXPECT_EQ(f.rechenwerk().Wahl_Spalte[1], 1);
  EXPECT_EQ(f.rechenwerk().Wahl_Zeile[1], 1);
  EXPECT_EQ(f.rechenwerk().Wahl_Spalte[2], 7);
  EXPECT_EQ(f.rechenwerk().Wahl_Zeile[2], 7);
  // Two listed cells: three draws (Zufall(3), Zufall(3), Zufall(2)).
  Programm q;
  TForm1& nachgerechnet = q.Form1;
  nachgerechnet.rechenwerk().Zufallssaat = saat;
  const std::uint32_t erste = nachgerechnet.rechenwerk().Zufall(3);
  const std::uint32_t zweite = nachgerechnet.rechenwerk().Zufall(3);
  const std::uint32_t pick = nachgerechnet.rechenwerk().Zufall(2);
  EXPECT_EQ(f.rechenwerk().Zufallssaat, nachgerechnet.rechenwerk().Zufallssaat);
  EXPECT_EQ(f.rechenwerk().Wahl_Zahl[1], static_cast<int>(1 + erste));
  EXPECT_EQ(f.rechenwerk().Wahl_Zahl[2], static_cast<int>(4 + zweite));
  const int c = pick == 0 ? 1 : 7;
  EXPECT_EQ(f.liesZelle(c, c), std::to_string(f.rechenwerk().Wahl_Zahl[pick + 1]));
}

// Cells with one candidate are listed at Kandidatenzahl 1, each at the cost of a draw
// Zufall(1): three listed cells and the pick make four draws.
TEST(Zufallsschritt, EinzelneKandidatenKostenJeEinenZug) {
  Programm p;
  TForm1& f = p.Form1;
  test::eintippen(f, leereIn(muster, {{0, 0}, {4, 4}, {8, 8}}));
  f.rechenwerk().scannen();
  f.rechenwerk().Kandidatenzahl = 1;
  ASSERT_EQ(f.rechenwerk().Zufallszahl_setzen(), Zufallsergebnis::Gesetzt);
  EXPECT_EQ(f.rechenwerk().Kandidatenzahl, 1);
  // States 1, 134775814, 3698175007, then 870078620 for the pick: 3 * 870078620 div 2^32
  // = 0, so slot 1, the first cell in column order.
  EXPECT_EQ(f.rechenwerk().Zufallssaat, 870078620U);
  EXPECT_EQ(test::liesBrett(f), leereIn(muster, {{4, 4}, {8, 8}}));
}

TEST(Zufallsschritt, OhneZelleMitKandidatenKeinZug) {
  Programm p;
  TForm1& f = p.Form1;  // the table is all 0 at start
  f.rechenwerk().Kandidatenzahl = 1;
  f.rechenwerk().Zufallssaat = 77;
  EXPECT_EQ(f.rechenwerk().Zufallszahl_setzen(), Zufallsergebnis::Keine);
  EXPECT_EQ(f.rechenwerk().Kandidatenzahl, 1);
  EXPECT_EQ(f.rechenwerk().Zufallssaat, 77U);
  EXPECT_EQ(f.rechenwerk().Zufallszahlen, 0);
  EXPECT_EQ(f.Panel10.Caption, "0");
  EXPECT_EQ(test::liesBrett(f), Zeile81(81, '.'));
}

// ---------------------------------------------------------------------------------------
// The logic pass: walk order and rule order

struct Eintrag {
  int c, r, d;
};
struct Tippen {
  int c, r;
  char taste;
};

struct Passfall {
  const char* name;
  Zeile81 brett;
  std::vector<Eintrag> striche;  // candidates struck after the scan, as the pair check does
  std::vector<Tippen> getippt;   // keys typed after the scan
  Durchgangsergebnis ergebnis;
  Eintrag gesetzt;  // the cell and digit written, when placed
};

void PrintTo(const Passfall& fall, std::ostream* aus) { *aus << fall.name; }

std::vector<Eintrag> bildeSpalteAusser(int c, int d, int ausser) {
  std::vector<Eintrag> liste;
  for (int y = 0; y < 9; ++y) {
    if (y != ausser) liste.push_back({c, y, d});
  }
  return liste;
}

std::vector<Eintrag> bildeZeileAusser(int r, int d, int ausser) {
  std::vector<Eintrag> liste;
  for (int x = 0; x < 9; ++x) {
    if (x != ausser) liste.push_back({x, r, d});
  }
  return liste;
}

// A board that misses 2 and 5 in its top left block. Only (0, 0) can take the 2, since
// row 1 holds a 2; neither (0, 0) nor (0, 1) can take the 5, since column 0 holds one.
const Zeile81 zweiVorFuenf =
    ".13......"
    ".46..2..."
    "789......"
    "........."
    "........."
    "5........"
    "........."
    "........."
    ".........";

// Row 0 holds 1 to 4 and column 0 holds 5 to 8: only 9 fits into (0, 0), and every
// other empty cell of its block, row and column can take 9 too.
const Zeile81 nurDieNeun =
    "...1234.."
    "........."
    "........."
    "5........"
    "6........"
    "7........"
    "8........"
    "........."
    ".........";

const Zeile81 leer(81, '.');

class Durchgangsreihenfolge : public ::testing::TestWithParam<Passfall> {};

TEST_P(Durchgangsreihenfolge, ErsteGetroffeneRegelGewinnt) {
  const Passfall& fall = GetParam();
  Programm p;
  TForm1& f = p.Form1;
  test::eintippen(f, fall.brett);
  f.rechenwerk().scannen();
  for (const Eintrag& e : fall.striche) f.rechenwerk().setzeKandidat(e.c, e.r, e.d, 0);
  for (const Tippen& t : fall.getippt) {
    f.StringGrid1.SelectCell(t.c, t.r);
    f.StringGrid1.KeyPress(t.taste);
  }
  const Zeile81 vorher = test::liesBrett(f);
  const int kandidatenVorher = zaehleKandidaten(f);

  ASSERT_EQ(f.rechenwerk().Durchgang(), fall.ergebnis);

  Zeile81 erwartet = vorher;
  if (fall.ergebnis == Durchgangsergebnis::Gesetzt) {
    const auto [c, r, d] = fall.gesetzt;
    erwartet[berechneIndexZeilenweise(c, r)] = static_cast<char>('0' + d);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(f.rechenwerk().istKandidat(i, r, d), 0);
      EXPECT_EQ(f.rechenwerk().istKandidat(c, i, d), 0);
      EXPECT_EQ(f.rechenwerk().istKandidat(c / 3 * 3 + i / 3, r / 3 * 3 + i % 3, d), 0);
    }
    EXPECT_EQ(f.rechenwerk().Kandidatentext(c, r), "");
  } else {
    EXPECT_EQ(zaehleKandidaten(f), kandidatenVorher);  // nothing struck
  }
  EXPECT_EQ(test::liesBrett(f), erwartet);
  // The pass touches no counter.
  EXPECT_EQ(f.rechenwerk().Logikzahlen, 0);
  EXPECT_EQ(f.Panel11.Caption, "0");
}

INSTANTIATE_TEST_SUITE_P(
    Logik, Durchgangsreihenfolge,
    ::testing::Values(
        Passfall{"LeeresBrettNichts", leer, {}, {}, Durchgangsergebnis::Nichts, {}},
        Passfall{"VollesBrettNichts", muster, {}, {}, Durchgangsergebnis::Nichts, {}},
        Passfall{"EinzigeLeereZelleBlockregel",
                 leereIn(muster, {{4, 4}}),
                 {},
                 {},
                 Durchgangsergebnis::Gesetzt,
                 {4, 4, 9}},
        // The block (columns 0-2, rows 3-5) comes before (columns 3-5, rows 0-2): the
        // walk goes down the left block column first.
        Passfall{"BloeckeZuerstDieLinkeSpalteHinab",
                 leereIn(muster, {{4, 1}, {1, 4}}),
                 {},
                 {},
                 Durchgangsergebnis::Gesetzt,
                 {1, 4, 6}},
        // Inside a block column by column: (0, 2) before (1, 0).
        Passfall{"ZellenSpaltenweiseImBlock",
                 leereIn(muster, {{1, 0}, {0, 2}}),
                 {},
                 {},
                 Durchgangsergebnis::Gesetzt,
                 {0, 2, 7}},
        Passfall{"BlockregelFuerZweiVorWiderspruchFuerFuenf",
                 zweiVorFuenf,
                 {},
                 {},
                 Durchgangsergebnis::Gesetzt,
                 {0, 0, 2}},
        Passfall{"WiderspruchSobaldDieZweiSteht",
                 schreibeIn(zweiVorFuenf, 0, 0, '2'),
                 {},
                 {},
                 Durchgangsergebnis::Widerspruch,
                 {}},
        // (0, 0) misses 1, which its row holds at (4, 0): no cell of the block can take it.
        Passfall{"EinzigeLeereZelleNimmtDieFehlendeZifferNicht",
                 schreibeIn(leereIn(muster, {{0, 0}}), 4, 0, '1'),
                 {},
                 {},
                 Durchgangsergebnis::Widerspruch,
                 {}},
        // The pair check struck 6 from (0, 0) and from all of column 0 but row 4; the
        // board allows 6 in (0, 0): the column rule writes it there.
        Passfall{"SpaltenregelSchreibtWoDerKandidatGestrichenWar",
                 leer,
                 bildeSpalteAusser(0, 6, 4),
                 {},
                 Durchgangsergebnis::Gesetzt,
                 {0, 0, 6}},
        Passfall{"ZeilenregelSchreibtWoDerKandidatGestrichenWar",
                 leer,
                 bildeZeileAusser(0, 7, 5),
                 {},
                 Durchgangsergebnis::Gesetzt,
                 {0, 0, 7}},
        // Only (2, 2) of the top left block keeps 4: the block rule waits for that cell.
        Passfall{"BlockregelVerlangtDenKandidatenDerZelle",
                 leer,
                 {{0, 0, 4},
                  {0, 1, 4},
                  {0, 2, 4},
                  {1, 0, 4},
                  {1, 1, 4},
                  {1, 2, 4},
                  {2, 0, 4},
                  {2, 1, 4}},
                 {},
                 Durchgangsergebnis::Gesetzt,
                 {2, 2, 4}},
        Passfall{"EinzigePassende", nurDieNeun, {}, {}, Durchgangsergebnis::Gesetzt, {0, 0, 9}},
        // A 1 typed into row 0 after the scan: the table still calls (0, 0) the only place
        // for 1 in its block, and the block rule trusts it.
        Passfall{"VeralteteTabelleBlockregelSchreibtDoppelt",
                 leereIn(muster, {{0, 0}, {1, 1}}),
                 {},
                 {{5, 0, '1'}},
                 Durchgangsergebnis::Gesetzt,
                 {0, 0, 1}},
        // A 6 typed into row 0 after the scan: the column rule tests the board and passes
        // (0, 0) over; the next cell of the column takes the 6.
        Passfall{"VeralteteTabelleSpaltenregelPrueftDasBrett",
                 leer,
                 bildeSpalteAusser(0, 6, 4),
                 {{4, 0, '6'}},
                 Durchgangsergebnis::Gesetzt,
                 {0, 1, 6}}),
    [](const ::testing::TestParamInfo<Passfall>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------
// Placing a digit, the candidate string, the scan

TEST(Brett, ZahlSetzenStreichtZeileSpalteBlockUndZelle) {
  Programm p;
  TForm1& f = p.Form1;
  f.rechenwerk().scannen();
  f.rechenwerk().setzeKandidat(0, 0, 3, 0);  // struck entries stay struck; others keep their value
  f.rechenwerk().Zahl_setzen(4, 7, 5);
  EXPECT_EQ(f.liesZelle(4, 7), "5");
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      for (int d = 1; d <= 9; ++d) {
        const bool imBlock = c >= 3 && c <= 5 && r >= 6;
        const bool gestrichen = (c == 4 && r == 7) || (d == 5 && (r == 7 || c == 4 || imBlock)) ||
                                (c == 0 && r == 0 && d == 3);
        EXPECT_EQ(f.rechenwerk().istKandidat(c, r, d), gestrichen ? 0 : 1)
            << c << "," << r << "," << d;
      }
    }
  }
  Zeile81 erwartet(81, '.');
  erwartet[7 * 9 + 4] = '5';
  EXPECT_EQ(test::liesBrett(f), erwartet);
}

TEST(Brett, Kandidatentext) {
  Programm p;
  TForm1& f = p.Form1;
  for (const int d : {2, 5, 9}) f.rechenwerk().setzeKandidat(0, 0, d, 1);
  f.rechenwerk().setzeKandidat(1, 0, 7, 1);
  f.setzeZelle(2, 0, "4");
  f.rechenwerk().setzeKandidat(2, 0, 4, 1);  // a filled cell with a candidate left from before
  for (int d = 1; d <= 9; ++d) f.rechenwerk().setzeKandidat(3, 0, d, 1);
  EXPECT_EQ(f.rechenwerk().Kandidatentext(0, 0), "259");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(1, 0), "7");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(2, 0), "4");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(3, 0), "123456789");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(4, 0), "");
  f.rechenwerk().scannen();  // now (2, 0) is filled in the table too
  EXPECT_EQ(f.rechenwerk().Kandidatentext(2, 0), "");
}

struct Scanfall {
  const char* name;
  std::array<std::string, 81> texte;  // row by row
  int kandidaten;                     // entries that are 1 after the scan; -1: not counted
};

void PrintTo(const Scanfall& fall, std::ostream* aus) { *aus << fall.name; }

std::array<std::string, 81> bildeTexte(const Zeile81& zeile) {
  std::array<std::string, 81> texte;
  for (std::size_t i = 0; i < 81; ++i) {
    if (zeile[i] != '.') texte[i] = std::string(1, zeile[i]);
  }
  return texte;
}

// The empty board with some cells set, by index row * 9 + column.
std::array<std::string, 81> bildeTexteMit(
    std::initializer_list<std::pair<int, const char*>> zellen) {
  std::array<std::string, 81> texte;
  for (const auto& [i, text] : zellen) texte[static_cast<std::size_t>(i)] = text;
  return texte;
}

class Scan : public ::testing::TestWithParam<Scanfall> {};

// After a scan an entry is 1 exactly when the cell's text is empty and the digit's text
// stands nowhere in its block, row and column. Checked entry by entry.
TEST_P(Scan, KandidatenFolgenAlleinDemBrett) {
  const Scanfall& fall = GetParam();
  Programm p;
  TForm1& f = p.Form1;
  setzeTexte(f, fall.texte);
  // A table that disagrees with the board beforehand: the scan replaces all of it.
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) f.rechenwerk().setzeKandidat(c, r, (c + r) % 9 + 1, 1);
  }
  f.rechenwerk().setzeKandidat(8, 8, 1, 0);
  f.rechenwerk().scannen();
  const auto text = [&](int c, int r) { return fall.texte[berechneIndexZeilenweise(c, r)]; };
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      for (int d = 1; d <= 9; ++d) {
        const std::string t = std::to_string(d);
        bool frei = text(c, r).empty();
        for (int i = 0; i < 9; ++i) {
          frei = frei && text(i, r) != t && text(c, i) != t &&
                 text(c / 3 * 3 + i / 3, r / 3 * 3 + i % 3) != t;
        }
        EXPECT_EQ(f.rechenwerk().istKandidat(c, r, d), frei ? 1 : 0) << c << "," << r << "," << d;
      }
    }
  }
  if (fall.kandidaten >= 0) {
    EXPECT_EQ(zaehleKandidaten(f), fall.kandidaten);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Brett, Scan,
    ::testing::Values(
        Scanfall{"LeeresBrettAlle729", {}, 729},
        Scanfall{"VollesBrettKeine", bildeTexte(muster), 0},
        // Two 5s in row 0: still no cell of the row gets 5.
        Scanfall{"DoppeltInEinerZeile", bildeTexteMit({{1, "5"}, {7, "5"}}),
                 680},  // 33 cells without 5, two of them filled
        // Row 8 holds 1 to 8 and column 8 holds 9: (8, 8) is empty with nine 0 entries.
        Scanfall{"LeereZelleOhneKandidaten",
                 bildeTexteMit({{72, "1"},
                                {73, "2"},
                                {74, "3"},
                                {75, "4"},
                                {76, "5"},
                                {77, "6"},
                                {78, "7"},
                                {79, "8"},
                                {8, "9"}}),
                 -1},
        // Texts that are no digit fill their cell and exclude nothing.
        Scanfall{"TexteOhneZiffer", bildeTexteMit({{0, "x"}, {40, "12"}, {80, "0"}, {44, "5 "}}),
                 729 - 4 * 9}),
    [](const ::testing::TestParamInfo<Scanfall>& i) { return std::string(i.param.name); });

TEST(Brett, ScanBringtGestricheneKandidatenZurueck) {
  Programm p;
  TForm1& f = p.Form1;
  test::eintippen(f, nurDieNeun);
  f.rechenwerk().scannen();
  f.rechenwerk().setzeKandidat(0, 0, 9, 0);
  f.rechenwerk().setzeKandidat(1, 1, 9, 0);
  ASSERT_EQ(f.rechenwerk().Kandidatentext(0, 0), "");
  f.rechenwerk().scannen();
  EXPECT_EQ(f.rechenwerk().Kandidatentext(0, 0), "9");
  EXPECT_EQ(f.rechenwerk().istKandidat(1, 1, 9), 1);
}

// ---------------------------------------------------------------------------------------
// The states of a solve run

class Lauf : public ::testing::Test {
 protected:
  Programm p;
  test::Meldungen meldungen{p};
  TForm1& f = p.Form1;

  // "Berechnen !" without "extrem schnell", then one timer tick: one run.
  void laufeEinmal() {
    f.Button1.Click();
    ASSERT_TRUE(f.Timer1.Enabled);
    ASSERT_TRUE(f.Timer1.Tick());
  }
  std::vector<std::string> bildeListe(const char* text) { return {text}; }
};

TEST_F(Lauf, VollesBrettEndetSofort) {
  test::eintippen(f, muster);
  laufeEinmal();
  EXPECT_EQ(meldungen.texte, bildeListe("Berechnung beendet!"));
  EXPECT_FALSE(f.Timer1.Enabled);
  EXPECT_EQ(test::liesBrett(f), muster);
  EXPECT_EQ(f.rechenwerk().Sicherung_vorhanden, 1);
  EXPECT_EQ(f.rechenwerk().Sicherung, test::liesZellentexte(f));
  EXPECT_EQ(f.rechenwerk().Logikzahlen + f.rechenwerk().Zufallszahlen + f.rechenwerk().Versuche, 0);
  EXPECT_EQ(f.rechenwerk().Zufallssaat, 0U);
  for (int i = 0; i < 81; ++i) {
    EXPECT_EQ(f.Form2.StringGrid1.Cell(test::berechneSpalte(i), test::berechneZeile(i)), "");
  }
  EXPECT_FALSE(f.Edit4.Visible);
}

class LogikAllein : public Lauf, public ::testing::WithParamInterface<bool> {};

// A puzzle that logic alone completes: one placing pass per empty cell, then the pass
// that finds nothing on the full board, the snapshot of the full board and the message;
// no draw at all.
TEST_P(LogikAllein, EinDurchgangJeLeererZelleUndKeinZug) {
  const bool extrem = GetParam();
  // The first puzzle of the published set graded_easy.
  const Zeile81 puzzle = kf::test::leichtesErstes;
  const auto k = std::count(puzzle.begin(), puzzle.end(), '.');
  test::eintippen(f, puzzle);
  if (extrem) {
    f.CheckBox2.Click();
    f.Button1.Click();
  } else {
    laufeEinmal();
  }
  EXPECT_EQ(meldungen.texte, bildeListe("Berechnung beendet!"));
  EXPECT_FALSE(f.Timer1.Enabled);
  EXPECT_TRUE(test::istLoesungVon(test::liesBrett(f), puzzle));
  EXPECT_EQ(f.rechenwerk().Logikzahlen, k);
  EXPECT_EQ(f.Panel11.Caption, std::to_string(k));
  EXPECT_EQ(f.Panel12.Caption, std::to_string(k));
  EXPECT_EQ(f.rechenwerk().Zufallszahlen, 0);
  EXPECT_EQ(f.Panel10.Caption, "0");
  EXPECT_EQ(f.rechenwerk().Versuche, 0);
  EXPECT_EQ(f.rechenwerk().Zufallssaat, 0U);
  EXPECT_EQ(f.rechenwerk().Sicherung, test::liesZellentexte(f));  // first stuck on the full board
}

INSTANTIATE_TEST_SUITE_P(Lauf, LogikAllein, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "ExtremSchnell" : "Getaktet");
                         });

// zweiVorFuenf: the first pass places 2 at (0, 0), the second meets the contradiction.
// No digit on the board came from a random step and the board has no solution, so no
// restart is made (it would put back 81 empty texts, as no snapshot has been taken): with
// or without "Zufallsschritte" and "extrem schnell", the solve ends with the message of
// "Lösungen zählen", the board as it stands and the timer off.
class Widerspruch : public Lauf, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(Widerspruch, VorDerSicherungEndetDerLaufOhneNeustart) {
  const auto [zufallsschritte, extrem] = GetParam();
  if (!zufallsschritte) f.CheckBox1.Click();
  if (extrem) f.CheckBox2.Click();
  test::eintippen(f, zweiVorFuenf);
  if (extrem) {
    f.Button1.Click();
  } else {
    laufeEinmal();
  }
  EXPECT_EQ(meldungen.texte, bildeListe("Das Sudoku hat keine Lösung."));
  EXPECT_FALSE(f.Timer1.Enabled);
  EXPECT_EQ(f.rechenwerk().Generiermodus, 0);
  EXPECT_EQ(test::liesBrett(f), schreibeIn(zweiVorFuenf, 0, 0, '2'));
  EXPECT_EQ(f.rechenwerk().Logikzahlen, 1);
  EXPECT_EQ(f.Panel12.Caption, "1");
  EXPECT_EQ(f.rechenwerk().Zufallszahlen, 0);
  EXPECT_EQ(f.rechenwerk().Versuche, 0);
  EXPECT_EQ(f.Panel1.Caption, "0");
  EXPECT_EQ(f.rechenwerk().Sicherung_vorhanden, 0);
  EXPECT_EQ(f.rechenwerk().Sicherung, leereTexte);
  EXPECT_EQ(f.rechenwerk().Zufallssaat, 0U);
  // The closing of both passes: the candidate window shows the table as it stands.
  EXPECT_EQ(f.Form2.StringGrid1.Cell(1, 1), f.rechenwerk().Kandidatentext(1, 1));
  EXPECT_EQ(f.rechenwerk().Kandidatentext(0, 1), "");
}

INSTANTIATE_TEST_SUITE_P(Lauf, Widerspruch,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& i) {
                           return std::string(std::get<1>(i.param) ? "ExtremSchnell" : "Getaktet") +
                                  (std::get<0>(i.param) ? "" : "OhneZufallsschritte");
                         });

// Only (8, 8) is empty, and it can take nothing: row 8 holds 1 to 8 and column 8 holds 9.
// The table is stale (scanned on the empty board) except for (8, 8), whose candidates
// were struck: no pass finds a contradiction, and the random step finds no cell. No digit
// came from a random step and the board has no solution (the 1 of row 8 stands in column
// 1 a second time), so the restart the random step calls for is not made.
TEST_F(Lauf, ZufallsschrittFindetKeineZelle) {
  f.rechenwerk().scannen();
  const Zeile81 brett = schreibeIn(schreibeIn(muster, 0, 8, '1'), 8, 8, '.');
  Zeile81 zeile = brett;
  zeile.replace(72, 9, "12345678.");
  setzeTexte(f, bildeTexte(zeile));
  for (int d = 1; d <= 9; ++d) f.rechenwerk().setzeKandidat(8, 8, d, 0);
  f.Timer1.Enabled = true;

  f.rechenwerk().Berechnung();
  // Pass: nothing; Stuck: snapshot; the random step lists nothing; no restart.
  EXPECT_EQ(meldungen.texte,
            bildeListe("Das Sudoku hat keine Lösung: Die Ziffer 1 steht mehrfach in Spalte 1."));
  EXPECT_FALSE(f.Timer1.Enabled);
  EXPECT_EQ(test::liesBrett(f), zeile);
  EXPECT_EQ(f.rechenwerk().Sicherung_vorhanden, 1);
  EXPECT_EQ(f.rechenwerk().Sicherung, test::bildeZellentexte(zeile));
  EXPECT_EQ(f.rechenwerk().Versuche, 0);
  EXPECT_EQ(f.Panel1.Caption, "0");
  EXPECT_EQ(f.rechenwerk().Zufallszahlen, 0);
  EXPECT_EQ(f.rechenwerk().Zufallssaat, 0U);
  EXPECT_EQ(f.rechenwerk().Kandidatenzahl, 1);
}

TEST_F(Lauf, AufgabeOhneZufallsschritte) {
  f.CheckBox1.Click();
  ASSERT_FALSE(f.CheckBox1.Checked());
  laufeEinmal();
  EXPECT_EQ(meldungen.texte, bildeListe("keine rein logische Lösung möglich!"));
  EXPECT_FALSE(f.Timer1.Enabled);
  EXPECT_EQ(f.rechenwerk().Sicherung_vorhanden, 1);
  EXPECT_EQ(test::liesBrett(f), leer);
  EXPECT_EQ(f.rechenwerk().Zufallssaat, 0U);
  EXPECT_EQ(f.rechenwerk().Zufallszahlen + f.rechenwerk().Logikzahlen + f.rechenwerk().Versuche, 0);
}

// The snapshot is taken at the first Stuck of a solve; later Stucks keep it.
TEST_F(Lauf, SpaeteresFestfahrenBehaeltDieSicherung) {
  test::eintippen(f, erstesSchweres);
  f.rechenwerk().scannen();
  const std::array<std::string, 81> puzzle = test::liesZellentexte(f);
  laufeEinmal();
  ASSERT_EQ(f.rechenwerk().Zufallszahlen, 1);
  // The first stuck pass may come after some logic; that board is the snapshot.
  const std::array<std::string, 81> schnappschuss = f.rechenwerk().Sicherung;
  for (std::size_t i = 0; i < 81; ++i) {
    if (!puzzle[i].empty()) {
      EXPECT_EQ(schnappschuss[i], puzzle[i]);
    }
  }
  for (int tick = 0; tick < 30 && f.Timer1.Enabled; ++tick) {
    ASSERT_TRUE(f.Timer1.Tick());
    EXPECT_EQ(f.rechenwerk().Sicherung, schnappschuss) << "tick " << tick;
  }
  EXPECT_GE(f.rechenwerk().Zufallszahlen, 3);  // every run with a random step passed a Stuck
  EXPECT_EQ(f.rechenwerk().Sicherung_vorhanden, 1);
}

// A restart with no snapshot in the current solve puts back the one of an earlier solve.
// Here the board has solutions, and the contradiction comes from a table that says more
// than the board (the pair check, or digits typed during a solve, leave such tables).
TEST_F(Lauf, NeustartOhneSicherungStelltDieFruehereHer) {
  test::eintippen(f, nurDieNeun);
  laufeEinmal();  // logic, then the first Stuck takes the snapshot, then one guess
  const std::array<std::string, 81> frueher = f.rechenwerk().Sicherung;
  f.Button2.Click();  // "Neu": empty board, no snapshot for the next solve
  EXPECT_EQ(f.rechenwerk().Sicherung_vorhanden, 0);
  EXPECT_EQ(f.rechenwerk().Sicherung, frueher);

  test::eintippen(f, nurDieNeun);
  f.Button1.Click();
  // No cell of the top left block may take the 9: the first pass meets a contradiction.
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) f.rechenwerk().setzeKandidat(c, r, 9, 0);
  }
  ASSERT_TRUE(f.Timer1.Tick());
  EXPECT_TRUE(meldungen.texte.empty());
  // The contradiction brought back the earlier snapshot, Stuck saved it for this solve,
  // and one guess went onto it.
  EXPECT_EQ(f.rechenwerk().Versuche, 1);
  EXPECT_EQ(f.rechenwerk().Sicherung, frueher);
  EXPECT_EQ(f.rechenwerk().Sicherung_vorhanden, 1);
  int neu = 0;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const std::string& vorher = frueher[berechneZellindex(c, r)];
      if (!vorher.empty()) {
        EXPECT_EQ(f.liesZelle(c, r), vorher);
      }
      neu += vorher.empty() && !f.liesZelle(c, r).empty();
    }
  }
  EXPECT_EQ(neu, 1);
}

TEST_F(Lauf, ZuruecksetzenZaehltStelltHerUndScanntNeu) {
  test::eintippen(f, nurDieNeun);
  f.rechenwerk().Sicherung[0] = "4";  // cell (0, 0)
  f.rechenwerk().Zuruecksetzen();
  EXPECT_EQ(f.rechenwerk().Versuche, 1);
  EXPECT_EQ(f.Panel1.Caption, "1");
  EXPECT_EQ(test::liesBrett(f), schreibeIn(leer, 0, 0, '4'));
  EXPECT_EQ(f.rechenwerk().Kandidatentext(0, 0), "");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(0, 1), "12356789");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(8, 8), "123456789");
}

// ---------------------------------------------------------------------------------------
// Hard published puzzles with "extrem schnell"

TEST(Schwer, ExtremSchnellLoestSchwerePuzzles) {
  std::vector<Zeile81> liste = test::liesPuzzles("diabolical_top95.txt", 11);
  ASSERT_EQ(liste.size(), 11U);
  liste.push_back(kf::test::top95Erstes);
  for (const Zeile81& puzzle : liste) {
    SCOPED_TRACE(puzzle);
    Programm p;
    test::Meldungen meldungen(p);
    TForm1& f = p.Form1;
    test::eintippen(f, puzzle);
    f.CheckBox2.Click();
    f.Button1.Click();
    EXPECT_EQ(meldungen.texte, std::vector<std::string>{"Berechnung beendet!"});
    EXPECT_TRUE(test::istLoesungVon(test::liesBrett(f), puzzle)) << test::liesBrett(f);
    EXPECT_FALSE(f.Timer1.Enabled);
    EXPECT_EQ(f.Panel1.Caption, std::to_string(f.rechenwerk().Versuche));
    EXPECT_EQ(f.Panel12.Caption,
              std::to_string(f.rechenwerk().Logikzahlen + f.rechenwerk().Zufallszahlen));
    f.Button3.Click();  // "kontrollieren"
    EXPECT_EQ(meldungen.texte.back(), "Sudoku richtig");
  }
}

// ---------------------------------------------------------------------------------------
// Every window starts in the same state

// Everything of the engine that a user or a test can see.
struct Abbild {
  std::array<std::string, 81> brett;
  std::array<std::string, 81> kandidaten;
  std::array<std::string, 81> fenster2;
  std::array<std::string, 81> sicherung;
  std::vector<std::int64_t> zahlen;
  std::vector<std::string> texte;
  bool operator==(const Abbild&) const = default;
};

Abbild abbilden(const TForm1& f) {
  Abbild a;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const auto i = berechneZellindex(c, r);
      a.brett[i] = f.liesZelle(c, r);
      a.kandidaten[i] = f.rechenwerk().Kandidatentext(c, r);
      a.fenster2[i] = f.Form2.StringGrid1.Cell(c, r);
    }
  }
  a.sicherung = f.rechenwerk().Sicherung;
  a.zahlen = {f.rechenwerk().Logikzahlen,
              f.rechenwerk().Zufallszahlen,
              f.rechenwerk().Versuche,
              f.rechenwerk().Kandidatenzahl,
              f.rechenwerk().Sicherung_vorhanden,
              f.rechenwerk().Generiermodus,
              f.rechenwerk().Zufallssaat,
              f.Timer1.Enabled,
              f.Timer1.Interval(),
              f.CheckBox1.Checked(),
              f.CheckBox2.Checked(),
              f.Edit4.Visible};
  a.texte = {f.Panel1.Caption, f.Panel10.Caption, f.Panel11.Caption, f.Panel12.Caption,
             f.Edit1.Text(),   f.Edit2.Text(),    f.Edit3.Text(),    f.Edit4.Text()};
  return a;
}

void fuehreDieselbenHandlungenAus(Programm& p, std::vector<std::string>& meldungen) {
  p.Application.OnMessage = [&meldungen](const std::string& m) { meldungen.push_back(m); };
  TForm1& f = p.Form1;
  test::eintippen(f, erstesSchweres);
  f.Button1.Click();
  for (int k = 0; k < 25; ++k) f.Timer1.Tick();
  f.CheckBox2.Click();
  f.Button1.Click();
  f.CheckBox2.Click();
  f.Button5.Click();  // "neues Sudoku"
  for (int k = 0; k < 500 && f.Timer1.Enabled; ++k) f.Timer1.Tick();
}

TEST(Neustart, ZweiFensterNacheinanderVerhaltenSichGleich) {
  std::vector<std::string> meldungen1;
  std::vector<std::string> meldungen2;
  Abbild start1;
  Abbild ende1;
  {
    Programm p;
    start1 = abbilden(p.Form1);
    fuehreDieselbenHandlungenAus(p, meldungen1);
    ende1 = abbilden(p.Form1);
  }
  Programm p;
  EXPECT_TRUE(abbilden(p.Form1) == start1);
  fuehreDieselbenHandlungenAus(p, meldungen2);
  EXPECT_TRUE(abbilden(p.Form1) == ende1);
  EXPECT_EQ(meldungen2, meldungen1);
  // The actions did something: a generated puzzle with the default 20 given cells.
  EXPECT_EQ(std::count_if(ende1.brett.begin(), ende1.brett.end(),
                          [](const std::string& t) { return !t.empty(); }),
            20);
  EXPECT_NE(ende1.zahlen, start1.zahlen);
}

// ---------------------------------------------------------------------------------------
// Cell texts that are no digit

class FremderText : public ::testing::TestWithParam<const char*> {};

// The text fills its cell and holds no digit: in the scan, the pass, the random step and
// the count of filled cells.
TEST_P(FremderText, FuelltDieZelleOhneZiffer) {
  const std::string text = GetParam();
  {
    // Block (3-5, 3-5) lacks 5 (the text stands where the 5 was) and 9 ((4, 4) is
    // empty). (4, 4) cannot take 5, which row 4 holds: B = 9 for 5, a contradiction.
    Programm p;
    TForm1& f = p.Form1;
    auto texte = bildeTexte(leereIn(muster, {{4, 4}}));
    texte[3 * 9 + 3] = text;
    setzeTexte(f, texte);
    f.rechenwerk().scannen();
    EXPECT_EQ(f.rechenwerk().Kandidatentext(3, 3), "");
    EXPECT_EQ(f.rechenwerk().Kandidatentext(4, 4), "9");
    EXPECT_EQ(f.rechenwerk().Durchgang(), Durchgangsergebnis::Widerspruch);
    EXPECT_EQ(f.liesZelle(3, 3), text);
  }
  {
    // The scan excludes nothing for the text's row, column and block; the random step
    // passes over its cell, so slot 24 is now (2, 6).
    Programm p;
    TForm1& f = p.Form1;
    f.setzeZelle(2, 5, text);
    f.rechenwerk().scannen();
    EXPECT_EQ(zaehleKandidaten(f), 80 * 9);
    f.rechenwerk().Kandidatenzahl = 1;
    ASSERT_EQ(f.rechenwerk().Zufallszahl_setzen(), Zufallsergebnis::Gesetzt);
    EXPECT_EQ(f.rechenwerk().Kandidatenzahl, 9);
    EXPECT_EQ(f.rechenwerk().Wahl_Spalte[23], 2);
    EXPECT_EQ(f.rechenwerk().Wahl_Zeile[23], 4);
    EXPECT_EQ(f.rechenwerk().Wahl_Spalte[24], 2);
    EXPECT_EQ(f.rechenwerk().Wahl_Zeile[24], 6);
    EXPECT_EQ(f.liesZelle(2, 5), text);
  }
  {
    // A board of 80 digits and the text counts as full.
    Programm p;
    test::Meldungen meldungen(p);
    TForm1& f = p.Form1;
    auto texte = bildeTexte(muster);
    texte[40] = text;
    setzeTexte(f, texte);
    f.Button1.Click();
    ASSERT_TRUE(f.Timer1.Tick());
    EXPECT_EQ(meldungen.texte, std::vector<std::string>{"Berechnung beendet!"});
    EXPECT_EQ(f.liesZelle(4, 4), text);
    EXPECT_EQ(f.rechenwerk().Logikzahlen + f.rechenwerk().Zufallszahlen, 0);
    f.rechenwerk().Sicherung[0] = text;  // a restore writes the text back as it is
    f.rechenwerk().Zuruecksetzen();
    EXPECT_EQ(f.liesZelle(0, 0), text);
    EXPECT_EQ(f.rechenwerk().Kandidatentext(0, 0), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Eingabe, FremderText,
                         ::testing::Values("x", "12", "10", "0", " ", "5 ", "a"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           return "Text" + std::to_string(i.index);
                         });

}  // namespace
}  // namespace kf

// The fast engine of the main window against the plain reference engine
// (tests/reference): on many boards, both take the same steps from the same state and
// must end in the same state after every step: same outcome, same cell and digit, same
// candidate table, same draws and counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>

#include "hilfen/Fensterhilfen.h"
#include "referenz/Referenz.h"

namespace kf {
namespace {

using referenz::Brettkopie;
using referenz::Referenz;
using test::Zeile81;

using Zufallsquelle = std::mt19937;

int wuerfeln(Zufallsquelle& zq, int von, int bis) {
  return std::uniform_int_distribution<int>(von, bis)(zq);
}
bool trifftMitWahrscheinlichkeit(Zufallsquelle& zq, double p) {
  return std::bernoulli_distribution(p)(zq);
}

// ---- boards ----

// A full valid board: the standard pattern, its digits, rows within bands, bands,
// columns within stacks and stacks shuffled, and perhaps mirrored along the diagonal.
std::array<int, 81> bildeZufaelligeLoesung(Zufallsquelle& zq) {
  std::array<int, 10> ziffer{};
  std::iota(ziffer.begin(), ziffer.end(), 0);
  std::shuffle(ziffer.begin() + 1, ziffer.end(), zq);
  const auto reihenfolge = [&zq] {
    std::array<int, 3> baender{0, 1, 2};
    std::shuffle(baender.begin(), baender.end(), zq);
    std::array<int, 9> linien{};
    for (std::size_t b = 0; b < 3; ++b) {
      std::array<int, 3> innen{0, 1, 2};
      std::shuffle(innen.begin(), innen.end(), zq);
      for (std::size_t k = 0; k < 3; ++k) linien[b * 3 + k] = baender[b] * 3 + innen[k];
    }
    return linien;
  };
  const std::array<int, 9> zeilen = reihenfolge();
  const std::array<int, 9> spalten = reihenfolge();
  const bool spiegeln = trifftMitWahrscheinlichkeit(zq, 0.5);
  std::array<int, 81> brett{};
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      int zr = zeilen[static_cast<std::size_t>(r)];
      int zc = spalten[static_cast<std::size_t>(c)];
      if (spiegeln) std::swap(zr, zc);
      const int wert = (3 * (zr % 3) + zr / 3 + zc) % 9 + 1;
      brett[berechneZellindex(c, r)] = ziffer[static_cast<std::size_t>(wert)];
    }
  }
  return brett;
}

// Texts that are neither empty nor a digit: filled cells without a digit.
const std::array<const char*, 6> fremdeTexte{"x", "10", "0", "12", " ", "5 "};

std::string waehleFremdenText(Zufallsquelle& zq) {
  return fremdeTexte[static_cast<std::size_t>(wuerfeln(zq, 0, 5))];
}

// Random digits anywhere, duplicates allowed, now and then a text that is no digit.
std::array<std::string, 81> bildeZufaelligeFuellung(Zufallsquelle& zq) {
  // Now and then a full board: a pass on it finds nothing, and so does the random step.
  const double dichte = trifftMitWahrscheinlichkeit(zq, 0.05)
                            ? 1.0
                            : std::uniform_real_distribution<double>(0.0, 0.95)(zq);
  const double fremd = trifftMitWahrscheinlichkeit(zq, 0.2) ? 0.05 : 0.0;
  std::array<std::string, 81> texte;
  for (auto& t : texte) {
    if (!trifftMitWahrscheinlichkeit(zq, dichte)) continue;
    t = trifftMitWahrscheinlichkeit(zq, fremd) ? waehleFremdenText(zq)
                                               : std::to_string(wuerfeln(zq, 1, 9));
  }
  return texte;
}

// Part of a valid board, perhaps with a few cells overwritten by a wrong digit or a text
// that is no digit.
std::array<std::string, 81> bildeTeilEinerLoesung(Zufallsquelle& zq) {
  const std::array<int, 81> loesung = bildeZufaelligeLoesung(zq);
  const double bleibt = trifftMitWahrscheinlichkeit(zq, 0.05)
                            ? 1.0
                            : std::uniform_real_distribution<double>(0.2, 1.0)(zq);
  std::array<std::string, 81> texte;
  for (std::size_t i = 0; i < 81; ++i) {
    if (trifftMitWahrscheinlichkeit(zq, bleibt)) texte[i] = std::to_string(loesung[i]);
  }
  if (trifftMitWahrscheinlichkeit(zq, 0.3)) {
    for (int k = wuerfeln(zq, 1, 3); k > 0; --k) {
      texte[static_cast<std::size_t>(wuerfeln(zq, 0, 80))] =
          trifftMitWahrscheinlichkeit(zq, 0.8) ? std::to_string(wuerfeln(zq, 1, 9))
                                               : waehleFremdenText(zq);
    }
  }
  return texte;
}

void auflegen(TForm1& f, const std::array<std::string, 81>& texte) {
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) f.setzeZelle(c, r, texte[berechneZellindex(c, r)]);
  }
}

// ---- the candidate table before the steps ----

enum class Tabelle { Frisch, Ausgeduennt, Veraltet, Beliebig };

// Strikes single candidates of empty cells, as the pair check does.
void ausduennen(TForm1& f, Zufallsquelle& zq, int anzahl) {
  for (int k = 0; k < anzahl; ++k) {
    const int c = wuerfeln(zq, 0, 8);
    const int r = wuerfeln(zq, 0, 8);
    if (f.liesZelle(c, r).empty()) f.rechenwerk().setzeKandidat(c, r, wuerfeln(zq, 1, 9), 0);
  }
}

// Changes the board after the scan as a user typing would: digits, and keys that empty
// the cell; and now and then a text that is no digit.
void nachtippen(TForm1& f, Zufallsquelle& zq, int anzahl) {
  for (int k = 0; k < anzahl; ++k) {
    const int c = wuerfeln(zq, 0, 8);
    const int r = wuerfeln(zq, 0, 8);
    if (trifftMitWahrscheinlichkeit(zq, 0.05)) {
      f.setzeZelle(c, r, waehleFremdenText(zq));
      continue;
    }
    f.StringGrid1.SelectCell(c, r);
    f.StringGrid1.KeyPress(
        trifftMitWahrscheinlichkeit(zq, 0.7)
            ? static_cast<char>('0' + wuerfeln(zq, 1, 9))
            : static_cast<char>(trifftMitWahrscheinlichkeit(zq, 0.5) ? '0' : 'a'));
  }
}

// The scan of both engines on the board as it stands; the reference reads the window's
// own cells.
::testing::AssertionResult vergleicheScan(TForm1& f) {
  referenz::Fensterbrett brett(f);
  Referenz ref(brett);
  ref.scannen();
  f.rechenwerk().scannen();
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      for (int d = 1; d <= 9; ++d) {
        if (f.rechenwerk().istKandidat(c, r, d) != ref.Kandidaten[c][r][d]) {
          return ::testing::AssertionFailure() << "scan differs at (" << c << "," << r << ") digit "
                                               << d << " on board " << test::liesBrett(f);
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The table after the scan: left as it is, thinned, made stale, or anything at all.
void richteTabelleHer(TForm1& f, Zufallsquelle& zq, Tabelle art) {
  switch (art) {
    case Tabelle::Frisch:
      break;
    case Tabelle::Ausgeduennt:
      if (trifftMitWahrscheinlichkeit(zq, 0.3)) f.rechenwerk().Paarpruefung();
      ausduennen(f, zq, wuerfeln(zq, 1, 60));
      break;
    case Tabelle::Veraltet:
      nachtippen(f, zq, wuerfeln(zq, 1, 8));
      if (trifftMitWahrscheinlichkeit(zq, 0.3)) ausduennen(f, zq, wuerfeln(zq, 1, 20));
      break;
    case Tabelle::Beliebig: {
      // Any table at all, filled cells included: the rules are the same on every table.
      const double p = std::uniform_real_distribution<double>(0.0, 1.0)(zq);
      for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
          for (int d = 1; d <= 9; ++d)
            f.rechenwerk().setzeKandidat(c, r, d, trifftMitWahrscheinlichkeit(zq, p));
        }
      }
      break;
    }
  }
}

// ---- comparing ----

// The first difference between the main window and the reference, or "".
std::string findeUnterschied(const TForm1& f, const Referenz& ref, const Brettkopie& kopie) {
  std::ostringstream aus;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      if (f.liesZelle(c, r) != kopie.liesZelle(c, r)) {
        aus << "cell (" << c << "," << r << "): fast '" << f.liesZelle(c, r) << "' reference '"
            << kopie.liesZelle(c, r) << "'";
        return aus.str();
      }
      for (int d = 1; d <= 9; ++d) {
        if (f.rechenwerk().istKandidat(c, r, d) != ref.Kandidaten[c][r][d]) {
          aus << "candidate (" << c << "," << r << ") digit " << d << ": fast "
              << f.rechenwerk().istKandidat(c, r, d) << " reference " << ref.Kandidaten[c][r][d];
          return aus.str();
        }
      }
      if (f.rechenwerk().Kandidatentext(c, r) != ref.Kandidatentext(c, r)) {
        aus << "Kandidatentext (" << c << "," << r << ")";
        return aus.str();
      }
    }
  }
  const auto gleich = [&aus](const char* name, std::int64_t schnell, std::int64_t langsam) {
    if (schnell == langsam) return true;
    aus << name << ": fast " << schnell << " reference " << langsam;
    return false;
  };
  if (!gleich("Zufallssaat", f.rechenwerk().Zufallssaat, ref.Zufallssaat) ||
      !gleich("Kandidatenzahl", f.rechenwerk().Kandidatenzahl, ref.Kandidatenzahl) ||
      !gleich("Logikzahlen", f.rechenwerk().Logikzahlen, ref.Logikzahlen) ||
      !gleich("Zufallszahlen", f.rechenwerk().Zufallszahlen, ref.Zufallszahlen) ||
      !gleich("Versuche", f.rechenwerk().Versuche, ref.Versuche) ||
      !gleich("Sicherung_vorhanden", f.rechenwerk().Sicherung_vorhanden, ref.Sicherung_vorhanden)) {
    return aus.str();
  }
  for (std::size_t i = 0; i < 81; ++i) {
    if (f.rechenwerk().Sicherung[i] != ref.Sicherung[i]) {
      aus << "Sicherung[" << i << "]";
      return aus.str();
    }
  }
  return "";
}

// The cells whose text differs between two boards, as column * 9 + row.
std::vector<std::size_t> findeGeaenderteZellen(const std::array<std::string, 81>& vorher,
                                               const TForm1& f) {
  std::vector<std::size_t> liste;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      if (vorher[berechneZellindex(c, r)] != f.liesZelle(c, r))
        liste.push_back(berechneZellindex(c, r));
    }
  }
  return liste;
}

const char* Name(Durchgangsergebnis e) {
  switch (e) {
    case Durchgangsergebnis::Gesetzt:
      return "placed";
    case Durchgangsergebnis::Widerspruch:
      return "contradiction";
    case Durchgangsergebnis::Nichts:
      return "nothing";
  }
  return "?";
}

// What the steps of a sequence came to, over all boards of a test: each kind of outcome
// must occur often, or the comparison proves little.
struct Bilanz {
  std::array<int, 3> Durchgang{};  // placed, contradiction, nothing
  std::array<int, 2> Zufall{};     // placed, none
  int bretter = 0;
};

// One board: the pass, the random step and the scan, each run by both engines from the
// same state, in the order a solve would take them, for up to `schritte` steps.
::testing::AssertionResult vergleicheFolge(TForm1& f, Zufallsquelle& zq, int schritte,
                                           Bilanz& bilanz) {
  f.rechenwerk().Zufallssaat = static_cast<std::uint32_t>(zq());
  f.rechenwerk().Kandidatenzahl = wuerfeln(zq, 0, 9);
  Brettkopie kopie(f);
  Referenz ref(kopie);
  ref.uebernehmen(f);
  ++bilanz.bretter;

  bool zufallsschritt = false;
  for (int schritt = 0; schritt < schritte; ++schritt) {
    const std::array<std::string, 81> vorher = test::liesZellentexte(f);
    ref.gesetztSpalte = -1;
    const auto fehler = [&] {
      std::ostringstream aus;
      aus << "step " << schritt << " from board";
      for (const std::string& t : vorher) aus << " '" << t << "'";
      aus << " (column by column): ";
      return ::testing::AssertionFailure() << aus.str();
    };

    if (zufallsschritt) {
      // The run sets Kandidatenzahl to 1 first; other values test the listing's climb.
      if (trifftMitWahrscheinlichkeit(zq, 0.8)) {
        f.rechenwerk().Kandidatenzahl = 1;
        ref.Kandidatenzahl = 1;
      }
      const Zufallsergebnis schnell = f.rechenwerk().Zufallszahl_setzen();
      const Zufallsergebnis langsam = ref.Zufallszahl_setzen();
      if (schnell != langsam) {
        return fehler() << "random step outcome differs";
      }
      ++bilanz.Zufall[schnell == Zufallsergebnis::Gesetzt ? 0 : 1];
      if (schnell == Zufallsergebnis::Gesetzt) {
        for (std::int32_t k = 1; k <= ref.wahlanzahl; ++k) {
          const auto i = static_cast<std::size_t>(k);
          if (f.rechenwerk().Wahl_Spalte[i] != ref.Wahl_Spalte[i] ||
              f.rechenwerk().Wahl_Zeile[i] != ref.Wahl_Zeile[i] ||
              f.rechenwerk().Wahl_Zahl[i] != ref.Wahl_Zahl[i]) {
            return fehler() << "Wahlliste slot " << k;
          }
        }
        if (f.Panel10.Caption != std::to_string(ref.Zufallszahlen) ||
            f.Panel12.Caption != std::to_string(ref.Zufallszahlen + ref.Logikzahlen)) {
          return fehler() << "panels after the random step";
        }
      }
      zufallsschritt = false;
      if (schnell == Zufallsergebnis::Keine) {
        f.rechenwerk().scannen();
        ref.scannen();
      }
    } else {
      const Durchgangsergebnis schnell = f.rechenwerk().Durchgang();
      const Durchgangsergebnis langsam = ref.Durchgang();
      if (schnell != langsam) {
        return fehler() << "pass: fast " << Name(schnell) << " reference " << Name(langsam);
      }
      ++bilanz.Durchgang[static_cast<std::size_t>(schnell)];
      if (schnell == Durchgangsergebnis::Nichts) zufallsschritt = true;
      if (schnell == Durchgangsergebnis::Widerspruch) {
        // The restart's scan, on the board as it is.
        f.rechenwerk().scannen();
        ref.scannen();
      }
    }

    // Exactly the cell the reference wrote has changed, and nothing else.
    const std::vector<std::size_t> geaendert = findeGeaenderteZellen(vorher, f);
    if (ref.gesetztSpalte >= 0) {
      if (geaendert !=
          std::vector<std::size_t>{berechneZellindex(ref.gesetztSpalte, ref.gesetztZeile)}) {
        return fehler() << "written cells differ: reference (" << ref.gesetztSpalte << ","
                        << ref.gesetztZeile << ") := " << ref.gesetztZiffer << ", fast changed "
                        << geaendert.size() << " cells";
      }
    } else if (!geaendert.empty()) {
      return fehler() << "the fast engine wrote a cell";
    }
    const std::string unterschied = findeUnterschied(f, ref, kopie);
    if (!unterschied.empty()) return fehler() << unterschied;

    // Now and then both scan afresh, or the table is thinned between steps, as the pair check of a
    // closing would, on both engines alike.
    if (trifftMitWahrscheinlichkeit(zq, 0.1)) {
      f.rechenwerk().scannen();
      ref.scannen();
    } else if (trifftMitWahrscheinlichkeit(zq, 0.05)) {
      for (int k = wuerfeln(zq, 1, 10); k > 0; --k) {
        const int c = wuerfeln(zq, 0, 8);
        const int r = wuerfeln(zq, 0, 8);
        const int d = wuerfeln(zq, 1, 9);
        f.rechenwerk().setzeKandidat(c, r, d, 0);
        ref.Kandidaten[c][r][d] = 0;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

Tabelle waehleTabellenart(Zufallsquelle& zq) {
  const int w = wuerfeln(zq, 0, 99);
  if (w < 40) return Tabelle::Frisch;
  if (w < 70) return Tabelle::Ausgeduennt;
  if (w < 92) return Tabelle::Veraltet;
  return Tabelle::Beliebig;
}

void pruefeBilanz(const Bilanz& b, int mindestens) {
  EXPECT_GE(b.Durchgang[0], mindestens) << "too few placing passes";
  EXPECT_GE(b.Durchgang[1], mindestens) << "too few contradictions";
  EXPECT_GE(b.Durchgang[2], mindestens) << "too few fruitless passes";
  EXPECT_GE(b.Zufall[0], mindestens) << "too few random placements";
  EXPECT_GE(b.Zufall[1], mindestens / 10) << "too few fruitless random steps";
}

// ---- steps on single boards ----

struct Brettquelle {
  const char* name;
  std::uint32_t saat;
  int bretter;
  int schritte;  // longest sequence per board
};

void PrintTo(const Brettquelle& q, std::ostream* aus) { *aus << q.name; }

class Schritte : public ::testing::TestWithParam<Brettquelle> {};

TEST_P(Schritte, SchnellUndReferenzStimmenInJedemSchrittUeberein) {
  const Brettquelle& q = GetParam();
  Zufallsquelle zq(q.saat);
  std::vector<Zeile81> sammlung;
  if (std::string(q.name) == "Puzzlesammlungen") {
    for (const char* datei :
         {"graded_easy.txt", "graded_medium.txt", "graded_hard.txt", "diabolical_top95.txt"}) {
      const auto liste = test::liesPuzzles(datei);
      sammlung.insert(sammlung.end(), liste.begin(), liste.end());
    }
    for (const char* datei : {"sudoku17.txt", "graded_diabolical.txt"}) {
      const auto liste = test::liesPuzzles(datei, 1000);
      sammlung.insert(sammlung.end(), liste.begin(), liste.end());
    }
    ASSERT_GT(sammlung.size(), 2500U) << "puzzle sets not found under " << KNOBELFIX_DATA_DIR;
  }

  Programm p;
  test::Meldungen meldungen(p);
  TForm1& f = p.Form1;
  Bilanz bilanz;
  for (int n = 0; n < q.bretter; ++n) {
    std::array<std::string, 81> texte;
    if (!sammlung.empty()) {
      texte = test::bildeZellentexte(sammlung[static_cast<std::size_t>(n) % sammlung.size()]);
    } else if (std::string(q.name) == "ZufaelligeFuellungen") {
      texte = bildeZufaelligeFuellung(zq);
    } else {
      texte = bildeTeilEinerLoesung(zq);
    }
    auflegen(f, texte);
    ASSERT_TRUE(vergleicheScan(f)) << q.name << " board " << n;
    richteTabelleHer(f, zq, waehleTabellenart(zq));
    const int schritte = wuerfeln(zq, 1, q.schritte);
    ASSERT_TRUE(vergleicheFolge(f, zq, schritte, bilanz)) << q.name << " board " << n;
  }
  EXPECT_EQ(bilanz.bretter, q.bretter);
  pruefeBilanz(bilanz, 50);
}

INSTANTIATE_TEST_SUITE_P(Differential, Schritte,
                         ::testing::Values(Brettquelle{"ZufaelligeFuellungen", 1, 4000, 6},
                                           Brettquelle{"Loesungsteile", 2, 4000, 10},
                                           Brettquelle{"Puzzlesammlungen", 3, 3000, 10}),
                         [](const ::testing::TestParamInfo<Brettquelle>& p) {
                           return std::string(p.param.name);
                         });

// A generated puzzle leaves a table that the clearing of cells has made stale; the
// steps that follow must agree there too. The window generates puzzles one after the
// other, so its derived state is also checked after many writes of every kind.
TEST(Differential, SchritteNachDemErzeugenVonPuzzles) {
  Programm p;
  test::Meldungen meldungen(p);
  TForm1& f = p.Form1;
  Zufallsquelle zq(4);
  Bilanz bilanz;
  for (int n = 0; n < 40; ++n) {
    f.Edit3.SetText(std::to_string(wuerfeln(zq, 17, 81)));
    f.Button5.Click();  // "neues Sudoku"
    for (int tick = 0; f.Timer1.Enabled && tick < 5000; ++tick) f.Timer1.Tick();
    ASSERT_FALSE(f.Timer1.Enabled) << "generation " << n;
    ASSERT_TRUE(vergleicheFolge(f, zq, 30, bilanz)) << "generation " << n;
  }
  EXPECT_TRUE(meldungen.texte.empty());
  EXPECT_GE(bilanz.Durchgang[0], 40);
}

// ---- whole solves ----

// The state the two engines must share after a run.
std::string findeLaufunterschied(const TForm1& f, const Referenz& ref, const Brettkopie& kopie,
                                 const std::vector<std::string>& meldungen) {
  std::string u = findeUnterschied(f, ref, kopie);
  if (!u.empty()) return u;
  if (meldungen != ref.meldungen) return "messages differ";
  if (f.Timer1.Enabled != ref.timerAn) return "Timer1 differs";
  if (f.Panel1.Caption != std::to_string(ref.Versuche) ||
      f.Panel11.Caption != std::to_string(ref.Logikzahlen)) {
    return "counter panels differ";
  }
  return "";
}

struct Loesungsreihe {
  const char* name;
  const char* datei;
  std::size_t anzahl;
  bool extremSchnell;
  bool brauchtZufall;  // the set needs guesses and restarts: those paths are compared too
  // One given of each puzzle is replaced by another digit, as by a slip of the finger: many
  // of them then have no solution, and the solve ends without a restart.
  bool verschrieben = false;
};

// The puzzle with one given, drawn at random, replaced by another digit.
Zeile81 verschreibe(Zeile81 puzzle, Zufallsquelle& zq) {
  std::vector<std::size_t> gegeben;
  for (std::size_t i = 0; i < puzzle.size(); ++i) {
    if (puzzle[i] >= '1' && puzzle[i] <= '9') gegeben.push_back(i);
  }
  char& ziffer = puzzle[gegeben[static_cast<std::size_t>(
      wuerfeln(zq, 0, static_cast<int>(gegeben.size()) - 1))]];
  ziffer = static_cast<char>('1' + (ziffer - '1' + wuerfeln(zq, 1, 8)) % 9);
  return puzzle;
}

void PrintTo(const Loesungsreihe& r, std::ostream* aus) { *aus << r.name; }

class GanzeLoesung : public ::testing::TestWithParam<Loesungsreihe> {};

// One main window solves the puzzles of a set one after the other ("Neu", type the
// puzzle, "Berechnen !"), so the draws of each solve start where the last one ended; the
// reference does the same on its own board.
TEST_P(GanzeLoesung, GleichesBrettGleicheZaehlerGleicheZuege) {
  const Loesungsreihe& reihe = GetParam();
  const std::vector<Zeile81> liste = test::liesPuzzles(reihe.datei, reihe.anzahl);
  ASSERT_EQ(liste.size(), reihe.anzahl) << reihe.datei;

  Programm p;
  test::Meldungen meldungen(p);
  TForm1& f = p.Form1;
  if (reihe.extremSchnell) f.CheckBox2.Click();
  // A run that restarts this often has gone astray; both engines stop there alike. A
  // mistyped puzzle without a solution ends at the latest at its first restart, whose
  // snapshot has none; the lower bound only keeps an unforeseen long solve short.
  f.rechenwerk().neustartgrenze = reihe.verschrieben ? 200 : 5000;
  const int hoechstensTakte = reihe.verschrieben ? 400 : 20000;
  Brettkopie kopie;
  Referenz ref(kopie);
  ref.extremSchnell = reihe.extremSchnell;
  ref.neustartgrenze = f.rechenwerk().neustartgrenze;

  Zufallsquelle zq(5);
  int geloest = 0;
  int ohneLoesung = 0;
  std::int64_t versuche = 0;
  std::int64_t zufallszahlen = 0;
  for (std::size_t n = 0; n < liste.size(); ++n) {
    const Zeile81 puzzle = reihe.verschrieben ? verschreibe(liste[n], zq) : liste[n];
    // "Neu", then the puzzle typed in, on both.
    f.Button2.Click();
    test::eintippen(f, puzzle);
    ref.Sicherung_vorhanden = 0;
    ref.Versuche = ref.Zufallszahlen = ref.Logikzahlen = 0;
    kopie.texte = test::bildeZellentexte(puzzle);
    for (auto& spalte : ref.Zufallsziffer) std::fill(std::begin(spalte), std::end(spalte), false);
    meldungen.texte.clear();
    ref.meldungen.clear();

    // "Berechnen !"
    f.Button1.Click();
    ref.Sicherung_vorhanden = 0;
    ref.scannen();
    if (reihe.extremSchnell) {
      ref.Berechnung();
    } else {
      ref.timerAn = true;
    }
    ASSERT_EQ(findeLaufunterschied(f, ref, kopie, meldungen.texte), "") << "puzzle " << n;
    // Paced: one run per tick until the solve ends, compared after every run.
    for (int tick = 0; f.Timer1.Enabled && tick < hoechstensTakte; ++tick) {
      ASSERT_TRUE(f.Timer1.Tick());
      ref.Berechnung();
      ASSERT_EQ(findeLaufunterschied(f, ref, kopie, meldungen.texte), "")
          << "puzzle " << n << " run " << tick;
    }
    versuche += f.rechenwerk().Versuche;
    zufallszahlen += f.rechenwerk().Zufallszahlen;
    if (meldungen.texte == std::vector<std::string>{"Berechnung beendet!"}) {
      // A full board ends the solve whether or not its digits obey the rules; a mistyped
      // puzzle with a digit twice may end so.
      EXPECT_TRUE(reihe.verschrieben ? test::istTeilVon(puzzle, test::liesBrett(f)) &&
                                           test::zaehleGefuellte(f) == 81
                                     : test::istLoesungVon(test::liesBrett(f), puzzle))
          << "puzzle " << n;
      ++geloest;
    } else if (meldungen.texte.size() == 1 &&
               meldungen.texte[0].starts_with("Das Sudoku hat keine Lösung")) {
      // The solve ended before a restart or at its first: the givens are all still there.
      EXPECT_TRUE(test::istTeilVon(puzzle, test::liesBrett(f))) << "puzzle " << n;
      ++ohneLoesung;
    }
  }
  if (reihe.verschrieben) {
    // Most slips leave no solution; the solves of the others were compared all the same.
    EXPECT_GE(ohneLoesung, static_cast<int>(liste.size()) / 2);
    return;
  }
  EXPECT_EQ(ohneLoesung, 0);
  // Nearly every solve ends in a solution; the few that hit the bound were compared too.
  EXPECT_GE(geloest, static_cast<int>(liste.size()) * 9 / 10);
  if (reihe.brauchtZufall) {
    EXPECT_GT(versuche, 0);
    EXPECT_GT(zufallszahlen, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Differential, GanzeLoesung,
    ::testing::Values(
        Loesungsreihe{"LeichtExtrem", "graded_easy.txt", 60, true, false},
        Loesungsreihe{"SchwerExtrem", "graded_hard.txt", 100, true, true},
        Loesungsreihe{"TeuflischExtrem", "graded_diabolical.txt", 150, true, true},
        Loesungsreihe{"Schwerste95Extrem", "diabolical_top95.txt", 8, true, true},
        Loesungsreihe{"Schwerste95Getaktet", "diabolical_top95.txt", 3, false, true},
        Loesungsreihe{"TeuflischGetaktet", "graded_diabolical.txt", 60, false, true},
        Loesungsreihe{"VerschriebenExtrem", "graded_hard.txt", 150, true, false, true},
        Loesungsreihe{"VerschriebenGetaktet", "graded_medium.txt", 150, false, false, true}),
    [](const ::testing::TestParamInfo<Loesungsreihe>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kf

// The rater's commands in the headless window: the hint and its digit, the level, the
// path window, boards without exactly one solution, that none of them changes the run
// state, and "eindeutiges Sudoku" at a chosen level.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "analyse/Bewerter.h"
#include "analyse/Loesungszaehler.h"
#include "analyse/Zufallsstrom.h"
#include "analyse/Zwischenablagetext.h"
#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"
#include "ui/Programm.h"

using namespace kf;

namespace {

using test::ProgrammMitMeldungen;

// Everything the commands must leave alone: the board's texts and origins, the counters,
// the random state, the timer and the fields.
struct Laufstand {
  std::array<std::string, 81> zellen;
  std::array<Herkunft, 81> herkunft{};
  std::int32_t logik, zufall, versuche, kandidaten, sicherung, generiermodus;
  std::uint32_t saat;
  bool takt;
  unsigned intervall;
  std::string panels;

  explicit Laufstand(const TForm1& f)
      : zellen(test::liesZellentexte(f)),
        logik(f.rechenwerk().Logikzahlen),
        zufall(f.rechenwerk().Zufallszahlen),
        versuche(f.rechenwerk().Versuche),
        kandidaten(f.rechenwerk().Kandidatenzahl),
        sicherung(f.rechenwerk().Sicherung_vorhanden),
        generiermodus(f.rechenwerk().Generiermodus),
        saat(f.rechenwerk().Zufallssaat),
        takt(f.Timer1.Enabled),
        intervall(f.Timer1.Interval()),
        panels(f.Panel1.Caption + "/" + f.Panel10.Caption + "/" + f.Panel11.Caption + "/" +
               f.Panel12.Caption) {
    for (int i = 0; i < 81; ++i)
      herkunft[static_cast<std::size_t>(i)] = f.rechenwerk().liesHerkunft(i / 9, i % 9);
  }
  bool operator==(const Laufstand&) const = default;
};

const std::string& leichtesRaetsel = kf::test::leichtesErstes;

// Only hidden singles are left, no cell has a single candidate: the first is the 2 of
// column 7, which has no other place there.
const std::string& verstecktRaetsel = kf::test::nurVersteckteEiner;

void tippeEin(TForm1& f, const std::string& puzzle) { test::eintippen(f, puzzle); }

std::string tippText(ProgrammMitMeldungen& s) {
  s.meldungen.clear();
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Tipp));
  EXPECT_EQ(s.meldungen.size(), 1U);
  return s.meldungen.empty() ? std::string() : s.meldungen.back();
}

TEST(Bewertungsbefehle, TippNenntDenNaechstenEinerUndSchreibtNichts) {
  ProgrammMitMeldungen s;
  tippeEin(s.f, verstecktRaetsel);
  const Laufstand vorher(s.f);
  EXPECT_EQ(tippText(s),
            "Tipp: In Zeile 8, Spalte 7 steht die 2 (Versteckter Einer). In Spalte 7 hat die 2 "
            "nur diesen Platz.");
  EXPECT_EQ(Laufstand(s.f), vorher);
  EXPECT_TRUE(s.f.sitzung().liesMarkierung().ziele.enthaeltZelle(berechneZellindex(6, 7)));
  EXPECT_EQ(s.f.bildeZellstil(6, 7).Background, 0xC6EFC6U);
}

// Over partly solved boards of every level, the hint's digit is always the solution's,
// and the message has the agreed form.
TEST(Bewertungsbefehle, TippsZifferIstImmerDieDerLoesung) {
  const std::regex form(
      "Tipp: In Zeile ([1-9]), Spalte ([1-9]) steht die ([1-9]) \\(([^)]+)\\)\\..*");
  Zufallsstrom zufall(7);
  int geprueft = 0;
  for (const char* datei : {"graded_easy.txt", "graded_medium.txt", "graded_hard.txt",
                            "graded_diabolical.txt", "diabolical_top95.txt"}) {
    for (const auto& zeile : test::liesPuzzles(datei, 30)) {
      const auto loesung =
          Loesungszaehler::zaehleLoesungen(Zwischenablagetext::lese(zeile).brett).loesung;
      std::string teil = zeile;
      for (std::size_t i = 0; i < 81; ++i) {
        if (teil[i] == '.' && zufall.zieheUnter(3) == 0)
          teil[i] = static_cast<char>('0' + loesung[i]);
      }
      ProgrammMitMeldungen s;
      tippeEin(s.f, teil);
      const std::string text = tippText(s);
      std::smatch m;
      ASSERT_TRUE(std::regex_match(text, m, form)) << text;
      const int r = std::stoi(m[1]) - 1;
      const int c = std::stoi(m[2]) - 1;
      EXPECT_EQ(teil[static_cast<std::size_t>(r * 9 + c)], '.') << text;
      EXPECT_EQ(std::stoi(m[3]), loesung[berechneIndexZeilenweise(c, r)]) << teil << " " << text;
      ++geprueft;
    }
  }
  EXPECT_EQ(geprueft, 150);
}

// Where the techniques of teuflisch place nothing, the hint goes on with a contradiction,
// names it, and its digit is the solution's.
TEST(Bewertungsbefehle, TippNachDenKettenNenntDenWiderspruch) {
  const std::string extrem = test::liesPuzzles("diabolical_top95.txt", 1).at(0);
  const Ziffernbrett puzzle = Zwischenablagetext::lese(extrem).brett;
  const Loesungsweg weg = Bewerter::bewerteStufe(puzzle);
  ASSERT_EQ(weg.stufe, Stufe::Extrem);

  ProgrammMitMeldungen s;
  tippeEin(s.f, Zwischenablagetext::schreibe(weg.endstand));
  const std::string text = tippText(s);
  std::smatch m;
  ASSERT_TRUE(std::regex_match(
      text, m,
      std::regex("Tipp: In Zeile ([1-9]), Spalte ([1-9]) steht die ([1-9]) \\(Widerspruch\\)\\. "
                 ".* Zuvor Widerspruch: wenn Zeile [1-9], Spalte [1-9] die [1-9] ist, hat .*; weg "
                 "fällt die [1-9] in Zeile [1-9], Spalte [1-9]\\..*")))
      << text;
  const int r = std::stoi(m[1]) - 1;
  const int c = std::stoi(m[2]) - 1;
  const auto loesung = Loesungszaehler::zaehleLoesungen(puzzle).loesung;
  EXPECT_EQ(std::stoi(m[3]), loesung[berechneIndexZeilenweise(c, r)]);
  EXPECT_TRUE(s.f.sitzung().liesMarkierung().ziele.enthaeltZelle(berechneZellindex(c, r)));
}

// A hint after a chain names the chain's links, marks the cells that lose a candidate apart
// from the chain's own, and keeps the chain for the board to draw.
TEST(Bewertungsbefehle, TippNachEinerKetteNenntIhreGlieder) {
  ProgrammMitMeldungen s;
  tippeEin(s.f,
           "3..6....5.2975.36.6...93.4..37..6.54..6.3.7..28..476...6.31.5...9.46512.51..794.6");
  const std::string text = tippText(s);
  EXPECT_NE(text.find(" (Kette). "), std::string::npos) << text;
  // The last chain of the path before the digit (its fourth step).
  EXPECT_NE(text.find("Zuvor Kette: wenn Zeile 5, Spalte 6 die 2 ist, ist Zeile 7, Spalte 6 nicht "
                      "2, also ist Zeile 7, Spalte 3 die 2, ist Zeile 7, Spalte 3 nicht 4, "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("weg fällt die 2 in Zeile 5, Spalte 6. Dazu 6 weitere Schritte"),
            std::string::npos)
      << text;
  EXPECT_EQ(s.f.sitzung().liesMarkierung().kette.size(), 11U);
  ASSERT_FALSE(s.f.sitzung().liesMarkierung().streichungen.empty());
  EXPECT_EQ(s.f.sitzung().liesMarkierung().streichungen.front().zelle, berechneZellindex(5, 4));
  EXPECT_FALSE(s.f.sitzung().liesMarkierung().gruende.schneidet(
      s.f.sitzung().liesMarkierung().streichzellen));
  // The next change of the board takes the marks and the chain away.
  s.f.StringGrid1.SelectCell(1, 0);
  s.f.StringGrid1.KeyPress('4');
  EXPECT_TRUE(s.f.sitzung().liesMarkierung().kette.empty());
  EXPECT_TRUE(s.f.sitzung().liesMarkierung().streichzellen.istLeer());
}

// A chain step chosen in the path window is drawn over the board: its candidates, a link
// from each to the next (dashed from a true candidate, solid from a false one, the last
// back to the first), the removed candidates crossed out; other steps draw nothing.
TEST(Bewertungsbefehle, GewaehlteKetteWirdGezeichnet) {
  ProgrammMitMeldungen s;
  tippeEin(s.f,
           "3..6....5.2975.36.6...93.4..37..6.54..6.3.7..28..476...6.31.5...9.46512.51..794.6");
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Loesungsweg));
  ASSERT_EQ(s.f.wegfenster.Wegliste.Items().at(1).rfind("1. Kette: ", 0), 0U);
  s.f.wegfenster.Wegliste.SelectItem(1);
  const auto& kette = s.f.sitzung().liesMarkierung().kette;
  ASSERT_EQ(kette.size(), 7U);
  const TGridSketch skizze = s.f.bildeSkizze();
  ASSERT_EQ(skizze.Lines.size(), kette.size());
  for (std::size_t i = 0; i < kette.size(); ++i) {
    const TGridSketch::Line& l = skizze.Lines[i];
    const Kettenglied& von = kette[i];
    const Kettenglied& zu = kette[(i + 1) % kette.size()];
    EXPECT_EQ(l.Dashed, von.wahr) << i;
    EXPECT_EQ(std::make_tuple(l.From.Col, l.From.Row, l.From.Value),
              std::make_tuple(liesSpalte(von.zelle), liesZeile(von.zelle), int{von.ziffer}));
    EXPECT_EQ(std::make_tuple(l.To.Col, l.To.Row, l.To.Value),
              std::make_tuple(liesSpalte(zu.zelle), liesZeile(zu.zelle), int{zu.ziffer}));
  }
  // The chain starts at the candidate it removes (row 5, column 4, the 1): crossed out.
  int gestrichen = 0;
  for (const TGridSketch::Digit& d : skizze.Digits) {
    if (!d.Crossed) continue;
    ++gestrichen;
    EXPECT_EQ(std::make_tuple(d.Col, d.Row, d.Value), std::make_tuple(3, 4, 1));
  }
  EXPECT_EQ(gestrichen, 1);
  // A step of another technique draws nothing.
  const auto& zeilen = s.f.wegfenster.Wegliste.Items();
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    if (zeilen[i].find("Kette") != std::string::npos) continue;
    s.f.wegfenster.Wegliste.SelectItem(static_cast<int>(i));
    EXPECT_TRUE(s.f.bildeSkizze().Empty()) << zeilen[i];
    break;
  }
}

// Where every technique stops, the hint's cell is the first with the fewest candidates.
TEST(Bewertungsbefehle, LoesungszelleIstDieErsteMitDenWenigstenKandidaten) {
  Loesungsweg weg;
  weg.endstand.fill(1);
  for (const auto& [c, r, kandidaten] :
       std::vector<std::tuple<int, int, Ziffernmenge>>{{4, 2, 0x0E}, {7, 1, 0x0C}, {2, 5, 0x06}}) {
    weg.endstand[berechneIndexZeilenweise(c, r)] = 0;
    weg.restkandidaten[berechneZellindex(c, r)] = kandidaten;
  }
  EXPECT_EQ(findeLoesungszelle(weg), berechneZellindex(7, 1));
  weg.endstand.fill(1);
  EXPECT_EQ(findeLoesungszelle(weg), 81U);
}

TEST(Bewertungsbefehle, GeloestesUndMehrdeutigesBrett) {
  ProgrammMitMeldungen s;
  EXPECT_EQ(tippText(s), "Das Sudoku hat mehrere Lösungen.");
  s.meldungen.clear();
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Schwierigkeit));
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Loesungsweg));
  EXPECT_EQ(s.meldungen, (std::vector<std::string>(2, "Das Sudoku hat mehrere Lösungen.")));
  EXPECT_FALSE(s.f.wegfenster.Visible());

  tippeEin(s.f, "11" + std::string(79, '.'));
  s.meldungen.clear();
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Tipp));
  ASSERT_EQ(s.meldungen.size(), 1U);
  EXPECT_EQ(s.meldungen[0].rfind("Das Sudoku hat keine Lösung", 0), 0U) << s.meldungen[0];

  const std::string loesung = kf::test::klassikerLoesung;
  tippeEin(s.f, loesung);
  EXPECT_EQ(tippText(s), "Das Sudoku ist gelöst.");
}

TEST(Bewertungsbefehle, SchwierigkeitUndWegAendernNichts) {
  ProgrammMitMeldungen s;
  // A solve first, so that counters, the random state and the snapshot are not at 0.
  s.f.Button5Click();
  test::laufeTakte(s.f);
  s.f.Button2Click();
  tippeEin(s.f, leichtesRaetsel);
  const Laufstand vorher(s.f);
  s.meldungen.clear();
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Schwierigkeit));
  ASSERT_EQ(s.meldungen.size(), 1U);
  EXPECT_EQ(s.meldungen[0],
            "Schwierigkeit: leicht. Schwerste Technik: Nackter Einer, 51 Schritte.");
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Loesungsweg));
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Tipp));
  EXPECT_EQ(Laufstand(s.f), vorher);
  EXPECT_TRUE(s.f.wegfenster.Visible());
  const auto& zeilen = s.f.wegfenster.Wegliste.Items();
  ASSERT_EQ(zeilen.size(), 52U);
  EXPECT_EQ(zeilen[0], "Schwierigkeit: leicht.");
  EXPECT_EQ(zeilen[51], "51. Nackter Einer: Zeile 9, Spalte 9 = 8");
}

TEST(Bewertungsbefehle, GewaehlterSchrittMarkiertBisZurAenderung) {
  ProgrammMitMeldungen s;
  tippeEin(s.f, test::liesPuzzles("graded_hard.txt", 1).at(0));
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Loesungsweg));
  const auto& zeilen = s.f.wegfenster.Wegliste.Items();
  // A step that only removes candidates marks the cells it clears and its reason.
  int streichzeile = -1;
  for (std::size_t i = 1; i < zeilen.size() && streichzeile < 0; ++i) {
    if (zeilen[i].find('=') == std::string::npos) streichzeile = static_cast<int>(i);
  }
  ASSERT_GT(streichzeile, 0);
  s.f.wegfenster.Wegliste.SelectItem(streichzeile);
  EXPECT_TRUE(s.f.sitzung().liesMarkierung().ziele.istLeer());
  EXPECT_FALSE(s.f.sitzung().liesMarkierung().streichzellen.istLeer());
  EXPECT_FALSE(s.f.sitzung().liesMarkierung().gruende.istLeer());
  EXPECT_FALSE(s.f.sitzung().liesMarkierung().gruende.schneidet(
      s.f.sitzung().liesMarkierung().streichzellen));
  // The board shows how it stood before that step: the digits of the steps before it in
  // the empty cells, which keep their own empty texts.
  int vorschau = 0;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const TCellStyle stil = s.f.bildeZellstil(c, r);
      if (!stil.Preview.empty()) {
        EXPECT_EQ(s.f.StringGrid1.Cell(c, r), "");
        ++vorschau;
      }
    }
  }
  EXPECT_EQ(vorschau, [&] {
    int gesetzt = 0;
    for (int i = 1; i < streichzeile; ++i) {
      gesetzt += zeilen[static_cast<std::size_t>(i)].find('=') != std::string::npos ? 1 : 0;
    }
    return gesetzt;
  }());
  s.f.wegfenster.Wegliste.SelectItem(0);  // the level line marks nothing
  EXPECT_TRUE(s.f.sitzung().liesMarkierung().ziele.istLeer());
  EXPECT_TRUE(s.f.sitzung().liesMarkierung().streichzellen.istLeer());
  s.f.wegfenster.Wegliste.SelectItem(1);
  EXPECT_FALSE(s.f.sitzung().liesMarkierung().ziele.istLeer());
  s.f.StringGrid1.SelectCell(0, 0);
  s.f.StringGrid1.KeyPress(' ');
  s.f.StringGrid1.KeyPress('0');  // the same empty cell again: no change yet
  s.f.StringGrid1.SelectCell(8, 8);
  s.f.StringGrid1.KeyPress('5');
  EXPECT_TRUE(s.f.sitzung().liesMarkierung().ziele.istLeer());
  EXPECT_TRUE(s.f.sitzung().liesMarkierung().gruende.istLeer());
  EXPECT_TRUE(s.f.bildeZellstil(0, 1).Preview.empty());

  s.f.wegfenster.KnopfKopieren.Click();
  EXPECT_EQ(s.p.Application.Clipboard.AsText().rfind("Schwierigkeit: ", 0), 0U);
}

std::string erzeuge(ProgrammMitMeldungen& s) {
  s.meldungen.clear();
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Eindeutig));
  return test::liesBrett(s.f);
}

// At each level: unique puzzles of that level, the same ones after a fresh start, and
// "Felder" as with any level.
TEST(Bewertungsbefehle, EindeutigesSudokuInJederStufe) {
  for (const Brettbefehl befehl : {Brettbefehl::Leicht, Brettbefehl::Mittel, Brettbefehl::Schwer,
                                   Brettbefehl::Teuflisch, Brettbefehl::Extrem}) {
    std::vector<std::string> erste;
    for (int lauf = 0; lauf < 2; ++lauf) {
      ProgrammMitMeldungen s;
      s.f.brettmenue.Click(s.f.punkt(befehl));
      const Stufe stufe = *s.f.sitzung().liesGewaehlteStufe();
      std::vector<std::string> puzzles;
      for (int i = 0; i < 3; ++i) {
        const std::string brett = erzeuge(s);
        EXPECT_TRUE(s.meldungen.empty());
        const Ziffernbrett z = Zwischenablagetext::lese(brett).brett;
        EXPECT_EQ(Loesungszaehler::zaehleLoesungen(z).zahl,
                  Loesungszaehler::Loesungszahl::GenauEine);
        EXPECT_EQ(Bewerter::bewerteStufe(z).stufe, stufe) << brett;
        // A generated puzzle never needs guessing: contradictions finish every extrem one.
        EXPECT_FALSE(Bewerter::bewerte(z).festgefahren) << brett;
        puzzles.push_back(brett);
      }
      if (lauf == 0) {
        erste = puzzles;
      } else {
        EXPECT_EQ(puzzles, erste) << benenneStufe(stufe);
      }
    }
  }
}

TEST(Bewertungsbefehle, BeliebigMachtDieSelbenPuzzlesWieBisher) {
  ProgrammMitMeldungen mitWahl;
  ProgrammMitMeldungen ohneWahl;
  mitWahl.f.brettmenue.Click(mitWahl.f.punkt(Brettbefehl::Schwer));
  mitWahl.f.brettmenue.Click(mitWahl.f.punkt(Brettbefehl::Beliebig));
  EXPECT_FALSE(mitWahl.f.sitzung().liesGewaehlteStufe());
  EXPECT_TRUE(mitWahl.f.punkt(Brettbefehl::Beliebig).Checked);
  EXPECT_FALSE(mitWahl.f.punkt(Brettbefehl::Schwer).Checked);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(erzeuge(mitWahl), erzeuge(ohneWahl));
}

// A level that "Felder" rules out: a message naming both, and the board as it was.
TEST(Bewertungsbefehle, StufeAusserReichweiteLaesstDasBrett) {
  ProgrammMitMeldungen s;
  s.f.Edit3.SetText("81");
  tippeEin(s.f, leichtesRaetsel);
  const Laufstand vorher(s.f);
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Extrem));
  erzeuge(s);
  ASSERT_EQ(s.meldungen.size(), 1U);
  EXPECT_EQ(s.meldungen[0],
            "Kein Sudoku der Schwierigkeit extrem mit Felder 81 in 1000 Versuchen gefunden. Das "
            "Brett bleibt, wie es war.");
  EXPECT_EQ(Laufstand(s.f), vorher);
}

}  // namespace

// The pair check: k cells of a row or column with one shared candidate string of k digits
// take those digits from the other empty cells of the line; and how the closing of a solve
// run calls it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "hilfen/Fensterhilfen.h"
#include "ui/Programm.h"

using namespace kf;

namespace {

using test::ProgrammMitMeldungen;

using Zelle = std::pair<int, int>;                    // column, row
using Kandidatenbild = std::map<Zelle, std::string>;  // cells not listed have no candidates

// Sets the candidates of the listed cells; every other cell keeps none.
void setzeKandidaten(TForm1& f, const Kandidatenbild& bild) {
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const auto it = bild.find({c, r});
      const std::string ziffern = it == bild.end() ? "" : it->second;
      for (int d = 1; d <= 9; ++d) {
        f.rechenwerk().setzeKandidat(c, r, d,
                                     ziffern.find(static_cast<char>('0' + d)) != std::string::npos);
      }
    }
  }
}

Kandidatenbild liesKandidatenbild(const TForm1& f) {
  Kandidatenbild bild;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      std::string t = f.rechenwerk().Kandidatentext(c, r);
      if (!t.empty()) bild[{c, r}] = std::move(t);
    }
  }
  return bild;
}

using test::liesBrett;

// The candidate window shows every cell's candidate string at the cell's own column and row.
void pruefeFenster(const Programm& p) {
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      EXPECT_EQ(p.Form2.StringGrid1.Cell(c, r), p.Form1.rechenwerk().Kandidatentext(c, r))
          << c << "," << r;
    }
  }
}

// One line of candidates: the same string in the listed cells.
Kandidatenbild bildeZeile(int r, std::initializer_list<int> spalten, const std::string& ziffern) {
  Kandidatenbild b;
  for (int c : spalten) b[{c, r}] = ziffern;
  return b;
}

Kandidatenbild vereinige(std::initializer_list<Kandidatenbild> teile) {
  Kandidatenbild b;
  for (const auto& t : teile) b.insert(t.begin(), t.end());
  return b;
}

// ---------------------------------------------------------------------------------------
// One check on an empty board

struct Fall {
  const char* name;
  Kandidatenbild vorher;
  Kandidatenbild nachher;
  const char* edit4;  // nullptr: the field keeps its text and stays hidden
};

std::vector<Fall> bildeFaelle() {
  return {
      {"Paar in einer Zeile",
       {{{0, 3}, "37"}, {{4, 3}, "37"}, {{6, 3}, "1357"}},
       {{{0, 3}, "37"}, {{4, 3}, "37"}, {{6, 3}, "15"}},
       "4 waagerecht 2"},
      {"Dreier in einer Spalte",
       {{{5, 1}, "128"},
        {{5, 4}, "128"},
        {{5, 7}, "128"},
        {{5, 0}, "12389"},
        {{5, 2}, "1"},
        {{5, 8}, "28"}},
       {{{5, 1}, "128"}, {{5, 4}, "128"}, {{5, 7}, "128"}, {{5, 0}, "39"}},
       "6 senkrecht 3"},
      {"drei Zellen teilen zwei Ziffern",
       {{{0, 2}, "12"}, {{1, 2}, "12"}, {{2, 2}, "12"}, {{5, 2}, "1234"}},
       {{{0, 2}, "12"}, {{1, 2}, "12"}, {{2, 2}, "12"}, {{5, 2}, "1234"}},
       nullptr},
      {"neun Zellen teilen neun Ziffern", bildeZeile(0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, "123456789"),
       bildeZeile(0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, "123456789"), nullptr},
      {"acht Zellen teilen acht Ziffern",
       vereinige({bildeZeile(6, {0, 1, 2, 3, 4, 5, 6, 7}, "12345678"), {{{8, 6}, "123456789"}}}),
       vereinige({bildeZeile(6, {0, 1, 2, 3, 4, 5, 6, 7}, "12345678"), {{{8, 6}, "9"}}}),
       "7 waagerecht 8"},
      {"1 2 / 1 2 / 1 2 3",
       {{{1, 4}, "12"}, {{3, 4}, "12"}, {{7, 4}, "123"}},
       {{{1, 4}, "12"}, {{3, 4}, "12"}, {{7, 4}, "3"}},
       "5 waagerecht 2"},
      // The second group still strikes 3 and 4 from (4, 8), although the first group has
      // already left it with just those two: both compare with the line's starting strings.
      {"Gruppen einer Zeile sehen die Anfangstexte",
       {{{0, 8}, "12"}, {{1, 8}, "12"}, {{2, 8}, "34"}, {{3, 8}, "34"}, {{4, 8}, "1234"}},
       {{{0, 8}, "12"}, {{1, 8}, "12"}, {{2, 8}, "34"}, {{3, 8}, "34"}},
       "9 waagerecht 2"},
      // The row check takes 9 from (0, 1), which makes it a pair with (0, 0) in column 0.
      {"Spaltenpruefung sieht die Zeilenpruefung",
       {{{0, 0}, "45"}, {{0, 1}, "459"}, {{0, 2}, "4567"}, {{4, 1}, "29"}, {{6, 1}, "29"}},
       {{{0, 0}, "45"}, {{0, 1}, "45"}, {{0, 2}, "67"}, {{4, 1}, "29"}, {{6, 1}, "29"}},
       "1 senkrecht 2"},
      // The other empty cells of the row have nothing to lose; the finding is written all
      // the same.
      {"Paar ohne weitere Kandidaten", bildeZeile(0, {2, 5}, "37"), bildeZeile(0, {2, 5}, "37"),
       "1 waagerecht 2"},
      {"ein Kandidat zweimal", bildeZeile(3, {1, 2}, "5"), bildeZeile(3, {1, 2}, "5"), nullptr},
  };
}

TEST(Paarpruefung, Faelle) {
  for (const Fall& fall : bildeFaelle()) {
    SCOPED_TRACE(fall.name);
    ProgrammMitMeldungen s;
    TForm1& f = s.f;
    setzeKandidaten(f, fall.vorher);
    ASSERT_EQ(liesKandidatenbild(f), fall.vorher);
    f.Edit4.SetText("alt");

    f.rechenwerk().Paarpruefung();

    EXPECT_EQ(liesKandidatenbild(f), fall.nachher);
    if (fall.edit4 != nullptr) {
      EXPECT_EQ(f.Edit4.Text(), fall.edit4);
      EXPECT_TRUE(f.Edit4.Visible);
    } else {
      EXPECT_EQ(f.Edit4.Text(), "alt");
      EXPECT_FALSE(f.Edit4.Visible);
    }
    EXPECT_FALSE(f.Edit4.Enabled);
    EXPECT_EQ(liesBrett(f), std::string(81, '.'));  // only the table changes
    pruefeFenster(s.p);
    EXPECT_TRUE(s.meldungen.empty());
  }
}

TEST(Paarpruefung, GefuellteZellenBleiben) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  // Row 2: a pair in (0, 2) and (1, 2); every other cell of the row is filled, and (3, 2)
  // still carries candidates from before it was filled.
  const std::string ziffern = "..1567892";
  for (int c = 2; c < 9; ++c)
    f.setzeZelle(c, 2, std::string(1, ziffern[static_cast<std::size_t>(c)]));
  const Kandidatenbild bild = {{{0, 2}, "37"}, {{1, 2}, "37"}, {{3, 2}, "1357"}};
  setzeKandidaten(f, bild);
  const std::string vorher = liesBrett(f);

  f.rechenwerk().Paarpruefung();

  EXPECT_EQ(liesKandidatenbild(f), bild);
  EXPECT_EQ(liesBrett(f), vorher);
  EXPECT_FALSE(f.Edit4.Visible);  // no empty cell beside the pair
  EXPECT_EQ(f.Edit4.Text(), "");
  pruefeFenster(s.p);
}

TEST(Paarpruefung, ZeigtGefundenesAuchNachVorigerMeldungUndVerstecktNichts) {
  // A field shown by an earlier finding stays shown when nothing new is found, by a direct
  // call and by Button7.
  for (const bool knopf : {false, true}) {
    SCOPED_TRACE(knopf ? "Button7" : "Paarpruefung");
    ProgrammMitMeldungen s;
    TForm1& f = s.f;
    setzeKandidaten(f, {{{0, 2}, "12"}, {{1, 2}, "12"}, {{2, 2}, "12"}});
    f.Edit4.SetText("3 senkrecht 1");
    f.Edit4.Visible = true;
    if (knopf) {
      f.Button7.Click();
    } else {
      f.rechenwerk().Paarpruefung();
    }
    EXPECT_TRUE(f.Edit4.Visible);
    EXPECT_EQ(f.Edit4.Text(), "3 senkrecht 1");
  }
}

TEST(Paarpruefung, Button7PrueftUndZeigtDasErgebnis) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  setzeKandidaten(f, {{{0, 3}, "37"}, {{4, 3}, "37"}, {{6, 3}, "1357"}});
  f.Button7.Click();
  EXPECT_EQ(f.rechenwerk().Kandidatentext(6, 3), "15");
  EXPECT_EQ(s.p.Form2.StringGrid1.Cell(6, 3), "15");
  EXPECT_EQ(s.p.Form2.StringGrid1.Cell(3, 6), "");
  EXPECT_TRUE(f.Edit4.Visible);
  EXPECT_EQ(f.Edit4.Text(), "4 waagerecht 2");
}

// ---------------------------------------------------------------------------------------
// The closing of a solve run

// An empty board on which every cell may take any digit, except that 9 is left only in
// (8, 8) of row 8 and that row 0 holds the candidates given. No digit stands just once among
// the candidates of row 0, so the run's first pass writes 9 into (0, 8) by the row rule, its
// second finds nothing, and with "Zufallsschritte" unchecked the run gives up: a run of two
// passes, and so of two closings.
Kandidatenbild bildeZweiDurchgaenge(const std::vector<std::string>& zeile0) {
  Kandidatenbild b;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) b[{c, r}] = "123456789";
  }
  for (int c = 0; c < 8; ++c) b[{c, 8}] = "12345678";
  for (int c = 0; c < 9; ++c) {
    const std::string& t = zeile0[static_cast<std::size_t>(c)];
    if (t.empty()) {
      b.erase({c, 0});
    } else {
      b[{c, 0}] = t;
    }
  }
  return b;
}

// The pair 1 2 and the triple 1 2 3. The first check empties the pair cells and leaves 3 in
// the triple cells; the second finds no group beside another empty cell any more.
const std::vector<std::string> paarUndDreier = {
    "12", "12", "123", "123", "123", "123456789", "123456789", "123456789", "123456789"};

// A chain: the pair 1 2 turns (2, 0) into a second pair 3 4, which turns (4, 0) into a third
// pair 5 6, which strikes 5 from (6, 0). Each link needs a check of its own.
const std::vector<std::string> kette = {"12", "12", "134", "34", "3456", "56", "15", "", ""};

struct Lauf {
  ProgrammMitMeldungen s;
  explicit Lauf(const std::vector<std::string>& zeile0, bool logikprinzip) {
    s.f.CheckBox1.SetChecked(false);
    s.f.CheckBox3.SetChecked(logikprinzip);
    setzeKandidaten(s.f, bildeZweiDurchgaenge(zeile0));
    s.f.rechenwerk().Berechnung();
  }
};

TEST(PaarpruefungImLauf, EinePaarpruefungJeDurchgang) {
  Lauf l(kette, true);
  TForm1& f = l.s.f;
  ASSERT_EQ(l.s.meldungen, std::vector<std::string>{"keine rein logische Lösung möglich!"});
  ASSERT_EQ(f.rechenwerk().Logikzahlen, 1);
  ASSERT_EQ(f.liesZelle(0, 8), "9");
  // Two checks: the second link is made, the third not yet.
  EXPECT_EQ(f.rechenwerk().Kandidatentext(2, 0), "34");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(4, 0), "56");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(6, 0), "5");
  EXPECT_TRUE(f.Edit4.Visible);
  EXPECT_EQ(f.Edit4.Text(), "1 waagerecht 2");
  pruefeFenster(l.s.p);
}

TEST(PaarpruefungImLauf, Edit4VorJederPruefungVersteckt) {
  Lauf l(paarUndDreier, true);
  TForm1& f = l.s.f;
  ASSERT_EQ(f.rechenwerk().Logikzahlen, 1);
  // The first check showed its finding; the second, made with the field hidden first, found
  // nothing and left it hidden with the old text.
  EXPECT_FALSE(f.Edit4.Visible);
  EXPECT_EQ(f.Edit4.Text(), "1 waagerecht 3");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(0, 0), "");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(1, 0), "");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(2, 0), "3");
  EXPECT_EQ(f.rechenwerk().Kandidatentext(5, 0), "456789");
  pruefeFenster(l.s.p);
}

TEST(PaarpruefungImLauf, OhneLogikprinzipBleibtDieTabelle) {
  for (const auto* zeile0 : {&paarUndDreier, &kette}) {
    ProgrammMitMeldungen s;
    TForm1& f = s.f;
    f.CheckBox1.SetChecked(false);
    setzeKandidaten(f, bildeZweiDurchgaenge(*zeile0));
    f.Edit4.SetText("alt");
    f.Edit4.Visible = true;

    f.rechenwerk().Berechnung();

    ASSERT_EQ(f.rechenwerk().Logikzahlen, 1);
    // What the placing of 9 in (0, 8) struck, and nothing else.
    Kandidatenbild erwartet = bildeZweiDurchgaenge(*zeile0);
    erwartet.erase({0, 8});
    for (int r = 1; r < 8; ++r) erwartet[{0, r}] = "12345678";
    for (int c = 1; c < 3; ++c) {
      for (int r = 6; r < 8; ++r) erwartet[{c, r}] = "12345678";
    }
    erwartet[{8, 8}] = "12345678";
    EXPECT_EQ(liesKandidatenbild(f), erwartet);
    EXPECT_FALSE(f.Edit4.Visible);  // the closing hides it
    EXPECT_EQ(f.Edit4.Text(), "alt");
    pruefeFenster(s.p);
  }
}

}  // namespace

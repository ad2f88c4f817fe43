// The string grid's texts: its own (the candidate window) or those of an owner that it
// reads in place (the board's StringGrid1), and the cells it hands to the repaint.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"

using namespace kf;

namespace {

// ====================================================================================
// The control by itself
// ====================================================================================

// Each written cell is handed out once, in cell order, whatever the order and number of
// its writes; the write event runs for every write.
TEST(Gittertexte, EigeneTexteMeldenJedeGeschriebeneZelleEinmal) {
  TStringGrid g("g", 3, 2);
  std::vector<int> ereignisse;
  g.OnCellWritten = [&](int c, int r) { ereignisse.push_back(c * 2 + r); };
  g.SetCell(2, 1, "a");
  g.SetCell(0, 1, "b");
  g.SetCell(2, 1, "c");
  EXPECT_EQ(g.Cell(2, 1), "c");
  EXPECT_EQ(g.Cell(0, 1), "b");
  EXPECT_EQ(g.Cell(1, 0), "");
  EXPECT_EQ(ereignisse, (std::vector<int>{5, 1, 5}));
  EXPECT_EQ(g.TakeChangedCells(), (std::vector<int>{1, 5}));
  EXPECT_TRUE(g.TakeChangedCells().empty());
  // Writing the same text again is still a write.
  g.SetCell(0, 1, "b");
  EXPECT_EQ(g.TakeChangedCells(), std::vector<int>{1});
}

TEST(Gittertexte, FremdeTexteWerdenAnIhremOrtGelesen) {
  std::array<std::string, 6> texte{"1", "2", "", "4", "", "6"};
  TStringGrid g("g", 3, 2);
  g.SetCell(1, 1, "eigen");
  g.TakeChangedCells();
  g.zeigeTexteVon(texte);
  EXPECT_TRUE(g.zeigtFremdeTexte());
  // The grid's own text is gone: every cell shows the owner's and is repainted.
  EXPECT_EQ(g.Cell(1, 1), "4");
  EXPECT_EQ(g.TakeChangedCells(), (std::vector<int>{0, 1, 2, 3, 4, 5}));

  // A text the owner changes is what the grid shows, no copy in between; the owner's
  // note of the write brings it to the repaint.
  std::vector<int> ereignisse;
  g.OnCellWritten = [&](int c, int r) { ereignisse.push_back(c * 2 + r); };
  texte[4] = "5";
  EXPECT_EQ(g.Cell(2, 0), "5");
  g.vermerkeGeschrieben(2, 0);
  EXPECT_EQ(ereignisse, std::vector<int>{4});
  EXPECT_EQ(g.TakeChangedCells(), std::vector<int>{4});

  // The owner alone writes them.
  EXPECT_THROW(g.SetCell(0, 0, "x"), std::logic_error);
  EXPECT_EQ(texte[0], "1");
  EXPECT_TRUE(g.TakeChangedCells().empty());
}

TEST(Gittertexte, FremdeTexteBrauchenEinenTextJeZelle) {
  const std::array<std::string, 5> zuWenige{};
  const std::array<std::string, 7> zuViele{};
  TStringGrid g("g", 3, 2);
  EXPECT_THROW(g.zeigeTexteVon(zuWenige), std::invalid_argument);
  EXPECT_THROW(g.zeigeTexteVon(zuViele), std::invalid_argument);
  EXPECT_FALSE(g.zeigtFremdeTexte());
  g.SetCell(0, 0, "eigen");
  EXPECT_EQ(g.Cell(0, 0), "eigen");
}

// ====================================================================================
// The board's grid in the program
// ====================================================================================

// A program whose board grid is compared with the board after each action: the grid
// shows the board's texts, and the cells handed to the repaint since the last action
// include every cell whose text changed.
struct Brettanzeige : testing::Test {
  test::ProgrammMitMeldungen s;
  TForm1& f = s.f;
  std::array<std::string, 81> zuletzt{};  // the texts at the last repaint

  void SetUp() override {
    f.StringGrid1.TakeChangedCells();
    zuletzt = test::liesZellentexte(f);
  }

  // Checks the grid against the board and repaints; returns how many texts changed.
  int pruefe() {
    const std::vector<int> gemeldet = f.StringGrid1.TakeChangedCells();
    const std::set<int> zellen(gemeldet.begin(), gemeldet.end());
    EXPECT_EQ(zellen.size(), gemeldet.size()) << "a cell handed out twice";
    int geaendert = 0;
    for (int c = 0; c < 9; ++c) {
      for (int r = 0; r < 9; ++r) {
        const std::size_t i = berechneZellindex(c, r);
        EXPECT_EQ(f.StringGrid1.Cell(c, r), f.brett().liesText(i)) << c << "," << r;
        if (f.brett().liesText(i) == zuletzt[i]) continue;
        ++geaendert;
        EXPECT_EQ(zellen.count(static_cast<int>(i)), 1U)
            << "cell " << c << "," << r << " changed without a repaint";
      }
    }
    zuletzt = test::liesZellentexte(f);
    return geaendert;
  }
};

struct Handlung {
  const char* name;
  std::function<void(TForm1&)> tue;
};

TEST_F(Brettanzeige, ZeigtNachJederHandlungDieTexteDesBretts) {
  const auto befehl = [](Brettbefehl b) {
    return [b](TForm1& form) { form.brettmenue.Click(form.punkt(b)); };
  };
  const std::vector<Handlung> handlungen = {
      {"getippt", [](TForm1& form) { test::eintippen(form, test::diabolischesErstes); }},
      {"extrem schnell",
       [](TForm1& form) {
         form.CheckBox2.SetChecked(true);
         form.Button1.Click();
       }},
      {"rückgängig", befehl(Brettbefehl::Rueckgaengig)},
      {"wiederholen", befehl(Brettbefehl::Wiederholen)},
      {"rückgängig ein zweites Mal", befehl(Brettbefehl::Rueckgaengig)},
      // A paced solve of a puzzle stuck after its logic: random steps and restarts, each
      // restart writing the snapshot back.
      {"getaktet gelöst",
       [](TForm1& form) {
         form.CheckBox2.SetChecked(false);
         form.Button1.Click();
         test::laufeTakte(form);
       }},
      {"Neu", [](TForm1& form) { form.Button2.Click(); }},
      {"eingefügt",
       [](TForm1& form) {
         form.Application.Clipboard.SetAsText(test::klassiker);
         form.brettmenue.Click(form.punkt(Brettbefehl::Einfuegen));
       }},
      {"eine Ziffer getilgt",
       [](TForm1& form) {
         form.StringGrid1.SelectCell(0, 0);
         form.StringGrid1.KeyPress('x');
       }},
      // Another text in place of another text: what the cell holds stays "other text".
      {"ein Text", [](TForm1& form) { form.setzeZelle(4, 4, "ab"); }},
      {"ein anderer Text", [](TForm1& form) { form.setzeZelle(4, 4, "cd"); }},
      {"neues Sudoku",
       [](TForm1& form) {
         form.Button5.Click();
         test::laufeTakte(form);
       }},
      {"eindeutiges Sudoku", befehl(Brettbefehl::Eindeutig)},
  };
  for (const Handlung& h : handlungen) {
    SCOPED_TRACE(h.name);
    h.tue(f);
    // Each action changes the board; a check of an unchanged board would prove nothing.
    EXPECT_GT(pruefe(), 0);
  }
  // The candidate window keeps texts of its own.
  EXPECT_FALSE(s.p.Form2.StringGrid1.zeigtFremdeTexte());
  EXPECT_TRUE(f.StringGrid1.zeigtFremdeTexte());
}

}  // namespace

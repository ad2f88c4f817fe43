/*
 * Checks a fresh program through its main window: one random step called directly, then a whole
 * solve driven by keys and clicks.
 */
#include <gtest/gtest.h>

#include "ui/Programm.h"

using namespace kf;

TEST(Smoke, FirstRandomStep) {
  Programm p;
  std::vector<std::string> msgs;
  p.Application.OnMessage = [&](const std::string& m) { msgs.push_back(m); };
  p.Form1.scannen();
  p.Form1.Kandidatenzahl = 1;
  EXPECT_EQ(p.Form1.Zufallszahl_setzen(), Zufallsergebnis::gesetzt);
  // Column 2, row 5, counted from 0; the digit is repeatable only if the random generator starts
  // each program in the same state.
  EXPECT_EQ(p.Form1.Zelle(2, 5), "3");
}

TEST(Smoke, HardPuzzle) {
  Programm p;
  std::vector<std::string> msgs;
  p.Application.OnMessage = [&](const std::string& m) { msgs.push_back(m); };
  const std::string puzzle = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
  for (int i = 0; i < 81; ++i) {
    p.Form1.StringGrid1.SelectCell(i % 9, i / 9);
    // Index 10, a '3', lands in column 1, row 1.
    p.Form1.StringGrid1.KeyPress(puzzle[i] == '.' ? '0' : puzzle[i]);
  }
  p.Form1.CheckBox2.Click();
  p.Form1.Button1.Click();
  // No tick is delivered here, so the solve must finish within the click.
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0], "Berechnung beendet!");
  std::string out;
  for (int i = 0; i < 81; ++i) out += p.Form1.Zelle(i % 9, i / 9);
  std::cout << out << " Versuche=" << p.Form1.Versuche << "\n";
  p.Form1.Button3.Click();
  EXPECT_EQ(msgs.back(), "Sudoku richtig");
}

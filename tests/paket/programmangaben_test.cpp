// The texts the program gives about itself agree with the build and with "Kontakt".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Programm.h"
#include "ui/Programmangaben.h"

using namespace kf;

TEST(Programmangaben, VersionKommtAusDemBuild) {
  EXPECT_EQ(bildeVersionsnummer(), KNOBELFIX_ERWARTETE_VERSION);
  EXPECT_EQ(bildeVersionsText(), "knobelfix (Sudoku Knobelfix) " KNOBELFIX_ERWARTETE_VERSION "\n");
}

// The About box repeats the line "Kontakt" shows, word for word, with the build's address.
TEST(Programmangaben, UeberTextZeigtDieKontaktZeileVonKontakt) {
  Programm p;
  std::vector<std::string> meldungen;
  p.Application.OnMessage = [&meldungen](const std::string& m) { meldungen.push_back(m); };
  p.Form1.Button8.Click();
  ASSERT_EQ(meldungen.size(), 1U);
  EXPECT_EQ(meldungen[0], bildeKontaktZeile());
  EXPECT_NE(meldungen[0].find(KNOBELFIX_KONTAKT_EMAIL), std::string::npos);

  const std::string text = bildeUeberText();
  EXPECT_EQ(text.rfind("Sudoku Knobelfix " KNOBELFIX_ERWARTETE_VERSION "\n", 0), 0U) << text;
  EXPECT_NE(text.find("GPL-3.0-or-later"), std::string::npos) << text;
  EXPECT_NE(text.find("\n" + meldungen[0]), std::string::npos) << text;
}

// Robustness of the headless program against whatever a user can do: every byte as a key
// and as a field text, window sizes from nothing to huge, and "Stopp" during a long
// solve. After each step the rules of hilfen/Invarianten.h must hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Invarianten.h"
#include "hilfen/Puzzles.h"
#include "ui/Programm.h"

namespace {

using kf::Programm;
using kf::pruefung::findeVerletzung;

const std::string& puzzleMitLoesung = kf::test::klassiker;
// A solve of thousands of restarts.
const std::string& langerLauf = kf::test::zehntausendNeustarts;

bool istZiffer(unsigned byte) { return byte >= '1' && byte <= '9'; }

// ---- every byte as a key ----

TEST(Tasten, JedesByteErsetztDenZelleninhaltOderLeertDieZelle) {
  for (unsigned byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE("byte " + std::to_string(byte));
    Programm p;
    kf::TForm1& f = p.Form1;
    f.StringGrid1.SelectCell(4, 6);
    f.StringGrid1.KeyPress('3');
    f.StringGrid1.KeyPress(static_cast<char>(byte));
    EXPECT_EQ(f.liesZelle(4, 6), istZiffer(byte) ? std::string(1, static_cast<char>(byte)) : "");
    EXPECT_EQ(f.rechenwerk().zaehleGefuellteZellen(), istZiffer(byte) ? 1 : 0);
    EXPECT_EQ(findeVerletzung(p), "");
  }
}

// Keys typed while a paced solve runs (and a generation after it) reach the board between
// ticks; whatever they were, the board keeps digits alone and the counters stay in step.
TEST(Tasten, JedesByteWaehrendEinesGetaktetenLaufs) {
  Programm p;
  kf::TForm1& f = p.Form1;
  p.Application.OnMessage = [&p](const std::string& text) {
    EXPECT_EQ(kf::pruefung::findeMeldungsverletzung(p, text), "");
  };
  kf::test::eintippen(f, puzzleMitLoesung);
  f.Button1.Click();
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (byte == 128) f.Button5.Click();  // halfway: a generation takes over the timer
    f.StringGrid1.SelectCell(static_cast<int>(byte % 9), static_cast<int>(byte / 9 % 9));
    f.StringGrid1.KeyPress(static_cast<char>(byte));
    f.Timer1.Tick();
    ASSERT_EQ(findeVerletzung(p), "") << "after byte " << byte;
  }
}

// ---- every byte as the text of an option field ----

struct Feldfall {
  const char* name;
  const char* standard;
};

class Feldtexte : public testing::TestWithParam<Feldfall> {};

kf::TEdit& findeFeld(kf::TForm1& f, const std::string& name) {
  return name == "Edit1" ? f.Edit1 : name == "Edit2" ? f.Edit2 : f.Edit3;
}

// A text of one byte, or of a digit followed or led by one byte: only ASCII digits pass,
// anything else (signs, blanks, controls, the bytes of UTF-8 forms) gives the default.
TEST_P(Feldtexte, JedesByteAlleinUndNebenEinerZiffer) {
  const Feldfall fall = GetParam();
  for (unsigned byte = 0; byte < 256; ++byte) {
    const std::string b(1, static_cast<char>(byte));
    for (const std::string& text : {b, "4" + b, b + "4"}) {
      Programm p;
      kf::TEdit& feld = findeFeld(p.Form1, fall.name);
      feld.SetText(text);
      const bool ziffer = byte >= '0' && byte <= '9';
      const std::string erwartet = !ziffer ? fall.standard : text == "0" ? fall.standard : text;
      ASSERT_EQ(feld.Text(), erwartet) << "byte " << byte;
      ASSERT_EQ(findeVerletzung(p), "") << "byte " << byte;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Felder, Feldtexte,
                         testing::Values(Feldfall{"Edit1", "1"}, Feldfall{"Edit2", "1"},
                                         Feldfall{"Edit3", "20"}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// ---- window sizes ----

// Every size, from 0 x 0 to 100000 x 100000, leaves a square grid with cells and digits of
// at least one pixel, and the design size afterwards restores the start layout.
TEST(Groessen, JedeGroesseUndZurueck) {
  const std::vector<int> seiten = {0,   1,   2,   35,  36,  60,  130,  131,   132,   254,
                                   255, 256, 300, 551, 662, 800, 4096, 65535, 99999, 100000};
  Programm start;
  const std::string startanordnung = kf::pruefung::beschreibeAnordnung(start.Form1);
  Programm p;
  for (const int w : seiten) {
    for (const int h : seiten) {
      p.Form1.SetSize(w, h);
      const kf::TStringGrid& g = p.Form1.StringGrid1;
      ASSERT_EQ(g.Width, g.Height) << w << "x" << h;
      ASSERT_GE(g.DefaultColWidth, 1) << w << "x" << h;
      ASSERT_GE(g.Font.Height, 1) << w << "x" << h;
      ASSERT_EQ(kf::pruefung::beschreibeAnordnung(p.Form1),
                kf::pruefung::beschreibeFrischeAnordnung(w, h))
          << w << "x" << h;
      p.Form1.SetSize(662, 551);
      ASSERT_EQ(kf::pruefung::beschreibeAnordnung(p.Form1), startanordnung)
          << "after " << w << "x" << h;
    }
  }
}

// ---- "Stopp" ends a long solve ----

// With "extrem schnell" a long solve lets the window system in now and then. There only "Stopp" is
// usable and no tick is delivered; "Stopp" (or closing the window) ends the run, and everything is
// usable again.
class StoppImLangenLauf : public testing::TestWithParam<bool> {};

TEST_P(StoppImLangenLauf, BeendetDenLauf) {
  const bool fensterSchliessen = GetParam();
  Programm p;
  kf::TForm1& f = p.Form1;
  std::vector<std::string> meldungen;
  p.Application.OnMessage = [&meldungen](const std::string& text) { meldungen.push_back(text); };
  int aufrufe = 0;
  p.Application.OnProcessMessages = [&] {
    ++aufrufe;
    EXPECT_TRUE(f.istLangerLauf());
    EXPECT_TRUE(f.Button4.Enabled);
    EXPECT_FALSE(f.Button1.Enabled);
    EXPECT_FALSE(f.StringGrid1.Enabled);
    EXPECT_FALSE(f.Timer1.Tick());
    if (aufrufe == 2) {
      if (fensterSchliessen) {
        p.Application.Terminated = true;
      } else {
        f.Button4.Click();
      }
    }
  };
  kf::test::eintippen(f, langerLauf);
  f.CheckBox2.Click();
  f.Button1.Click();  // returns only once the run has ended
  EXPECT_EQ(aufrufe, 2);
  EXPECT_TRUE(meldungen.empty());
  EXPECT_FALSE(f.Timer1.Enabled);
  EXPECT_GT(f.rechenwerk().Versuche, 0);
  EXPECT_EQ(findeVerletzung(p), "");
  // The board is that of a moment of the solve: the givens are still there.
  EXPECT_TRUE(kf::test::istTeilVon(langerLauf, kf::test::liesBrett(f)));
}

INSTANTIATE_TEST_SUITE_P(Stopp, StoppImLangenLauf, testing::Bool(), [](const auto& fall) {
  return fall.param ? std::string("FensterGeschlossen") : std::string("StoppGeklickt");
});

// A paced solve of the same board goes on tick by tick, far from its end after 6,000
// runs; after "Stopp" further ticks change nothing at all.
TEST(Stopp, GetakteterLangerLaufStehtNachStopp) {
  Programm p;
  kf::TForm1& f = p.Form1;
  p.Application.OnMessage = [](const std::string& text) { ADD_FAILURE() << text; };
  kf::test::eintippen(f, langerLauf);
  f.Edit1.SetText("3");
  f.Button1.Click();
  for (int i = 0; i < 2000; ++i) {
    ASSERT_TRUE(f.Timer1.Tick());
    ASSERT_EQ(findeVerletzung(p), "");
  }
  EXPECT_GT(f.rechenwerk().Versuche, 0);
  f.Button4.Click();
  const std::string vorher =
      kf::pruefung::beschreibeAnordnung(f) + f.Panel1.Caption + f.Panel12.Caption;
  std::string brett;
  for (int i = 0; i < 81; ++i) brett += f.liesZelle(i % 9, i / 9) + ",";
  const auto saat = f.rechenwerk().Zufallssaat;
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(f.Timer1.Tick());
  std::string danach;
  for (int i = 0; i < 81; ++i) danach += f.liesZelle(i % 9, i / 9) + ",";
  EXPECT_EQ(danach, brett);
  EXPECT_EQ(kf::pruefung::beschreibeAnordnung(f) + f.Panel1.Caption + f.Panel12.Caption, vorher);
  EXPECT_EQ(f.rechenwerk().Zufallssaat, saat);
}

}  // namespace

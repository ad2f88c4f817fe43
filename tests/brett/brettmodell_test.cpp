// The board as the one owner of its cells: what a write does to the text, the content,
// the origin, the counts and the notes, and what its observers are told.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "brett/Brettmodell.h"

namespace kf {
namespace {

class Protokoll final : public Brettbeobachter {
 public:
  std::vector<std::pair<std::size_t, bool>> meldungen;
  void zelleGeschrieben(std::size_t zelle, bool inhaltGeaendert) override {
    meldungen.emplace_back(zelle, inhaltGeaendert);
  }
};

TEST(Brettmodell, SchreibenFuehrtInhaltZaehlungUndHerkunftMit) {
  struct Fall {
    const char* text;
    int inhalt;
    Herkunft herkunft;
    int gefuellt;
    bool geaendert;
  };
  // One cell written again and again: a digit, the same digit, another text, empty.
  const Fall faelle[] = {
      {"5", 5, Herkunft::Gegeben, 1, true},
      {"5", 5, Herkunft::Gegeben, 1, false},
      {"x", andererText, Herkunft::Gegeben, 1, true},
      {"12", andererText, Herkunft::Gegeben, 1, false},
      {"", 0, Herkunft::Leer, 0, true},
      {"", 0, Herkunft::Leer, 0, false},
  };
  Brettmodell brett;
  Protokoll protokoll;
  brett.beobachte(protokoll);
  const std::size_t zelle = berechneZellindex(4, 7);
  for (const Fall& f : faelle) {
    brett.setzeHerkunft(zelle, Herkunft::Logik);  // any write sets the origin anew
    EXPECT_EQ(brett.schreibe(zelle, f.text), f.geaendert) << f.text;
    EXPECT_EQ(brett.liesText(zelle), f.text);
    EXPECT_EQ(brett.liesInhalt(zelle), f.inhalt) << f.text;
    EXPECT_EQ(brett.liesHerkunft(zelle), f.herkunft) << f.text;
    EXPECT_EQ(brett.zaehleGefuellte(), f.gefuellt) << f.text;
    EXPECT_EQ(brett.liesZaehlung().ziffernIn(berechneSpalteneinheit(4)),
              f.inhalt == 5 ? bildeMenge(5) : Ziffernmenge{0})
        << f.text;
    ASSERT_FALSE(protokoll.meldungen.empty());
    EXPECT_EQ(protokoll.meldungen.back(), std::make_pair(zelle, f.geaendert)) << f.text;
  }
  EXPECT_EQ(protokoll.meldungen.size(), std::size(faelle));
}

// A digit placed takes its note from the cells it sees, except while notes are put back.
TEST(Brettmodell, GesetzteZifferRaeumtDieNotizenIhrerNachbarnAuf) {
  for (const bool raeumtAuf : {true, false}) {
    Brettmodell brett;
    const std::size_t zelle = berechneZellindex(0, 0);
    const std::size_t nachbar = berechneZellindex(8, 0);  // same row
    const std::size_t fremd = berechneZellindex(4, 4);
    for (const std::size_t z : {zelle, nachbar, fremd})
      brett.setzeNotizen(z, bildeMenge(3) | bildeMenge(7));
    brett.schreibe(zelle, "3", raeumtAuf);
    EXPECT_EQ(brett.liesNotizen(nachbar),
              raeumtAuf ? bildeMenge(7) : bildeMenge(3) | bildeMenge(7));
    EXPECT_EQ(brett.liesNotizen(zelle),
              raeumtAuf ? Ziffernmenge{0} : bildeMenge(3) | bildeMenge(7));
    EXPECT_EQ(brett.liesNotizen(fremd), bildeMenge(3) | bildeMenge(7));
    EXPECT_EQ(brett.beschreibeNotizen(fremd), "37");
  }
}

TEST(Brettmodell, FesteZiffernNurImFestgehaltenenRaetsel) {
  Brettmodell brett;
  brett.schreibe(0, "1");
  brett.schreibe(1, "2");
  brett.setzeHerkunft(1, Herkunft::Spieler);
  EXPECT_FALSE(brett.istFest(0));
  brett.halteFest(true);
  EXPECT_TRUE(brett.istFest(0));
  EXPECT_FALSE(brett.istFest(1));  // the player's digit
  EXPECT_FALSE(brett.istFest(2));  // an empty cell
  brett.halteFest(false);
  EXPECT_FALSE(brett.istFest(0));
}

}  // namespace
}  // namespace kf

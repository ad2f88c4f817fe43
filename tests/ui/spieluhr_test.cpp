// The playing time's clock and its text, and the user's data folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "spielstand/Datenordner.h"
#include "ui/Spieluhr.h"

namespace kf {
namespace {

TEST(Spieluhr, ZaehltNurDieStreckenInDenenSieLaeuft) {
  Spieluhr uhr;
  EXPECT_EQ(uhr.liesMillisekunden(5000), 0);
  uhr.laufe(1000);
  uhr.laufe(1500);  // running already: the start stays at 1000
  // The open stretch counts up to the reading: 3999 - 1000 = 2999 ms, which in seconds is cut to
  // 2, not rounded to 3.
  EXPECT_EQ(uhr.liesMillisekunden(3999), 2999);
  EXPECT_EQ(uhr.liesSekunden(3999), 2);
  uhr.halte(4000);
  uhr.halte(9000);  // stopped already: nothing more
  EXPECT_EQ(uhr.liesMillisekunden(100000), 3000);
  uhr.laufe(20000);
  EXPECT_EQ(uhr.liesMillisekunden(21500), 4500);
  uhr.halte(22000);
  EXPECT_FALSE(uhr.laeuft());
  // Once stopped, the clock ignores the reading: the stretches of 3000 and 2000 ms give 5 s even
  // at reading 0.
  EXPECT_EQ(uhr.liesSekunden(0), 5);
}

TEST(Spieluhr, ZurueckgesetztUndMitGespeicherterZeit) {
  Spieluhr uhr;
  uhr.laufe(0);
  // The argument is in seconds, and resetting also stops the clock, so time adds up again only
  // after a new laufe: 754 + 2 = 756.
  uhr.setzeZurueck(754);
  EXPECT_FALSE(uhr.laeuft());
  EXPECT_EQ(uhr.liesSekunden(99999), 754);
  uhr.laufe(1000);
  EXPECT_EQ(uhr.liesSekunden(3000), 756);
  // A negative stored time counts as 0.
  uhr.setzeZurueck(-5);
  EXPECT_EQ(uhr.liesSekunden(3000), 0);
  uhr.setzeZurueck();
  EXPECT_EQ(uhr.liesMillisekunden(3000), 0);
}

// A clock that goes back adds nothing, and extreme readings neither overflow nor go
// negative.
TEST(Spieluhr, UhrDieZurueckgehtOderExtremeWerte) {
  constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
  Spieluhr uhr;
  uhr.laufe(10000);
  EXPECT_EQ(uhr.liesMillisekunden(9000), 0);
  uhr.halte(5000);
  EXPECT_EQ(uhr.liesMillisekunden(0), 0);
  // The distance from the smallest to the largest int64 does not fit in an int64, so a plain
  // subtraction would overflow; the next stretch is then added to an already huge sum.
  uhr.laufe(kleinste);
  EXPECT_GT(uhr.liesMillisekunden(groesste), 0);
  uhr.halte(groesste);
  uhr.laufe(0);
  EXPECT_GT(uhr.liesMillisekunden(groesste), 0);
  // So many seconds cannot be held as milliseconds in 64 bits.
  uhr.setzeZurueck(groesste);
  EXPECT_GT(uhr.liesSekunden(0), 0);
}

// Hours appear from 3600 s on and without a leading zero, as in 3661 = 1:01:01; a negative time
// reads as zero.
TEST(Spieluhr, FormatMinutenUndStunden) {
  struct Fall {
    std::int64_t sekunden;
    const char* text;
  };
  const Fall faelle[] = {{0, "00:00"},         {7, "00:07"},      {59, "00:59"},
                         {60, "01:00"},        {605, "10:05"},    {3599, "59:59"},
                         {3600, "1:00:00"},    {3661, "1:01:01"}, {36000, "10:00:00"},
                         {359999, "99:59:59"}, {-1, "00:00"}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(Spieluhr::formatiere(f.sekunden), f.text) << f.sekunden;
  }
}

// Both values are passed in as arguments, so the process environment stays untouched; without a
// usable one the path is empty.
TEST(Datenordner, AusXdgDataHomeSonstAusHome) {
  struct Fall {
    const char* xdg;
    const char* home;
    const char* ordner;
  };
  const Fall faelle[] = {
      {"/daten", "/home/a", "/daten/knobelfix"},
      {nullptr, "/home/a", "/home/a/.local/share/knobelfix"},
      // A relative or empty XDG_DATA_HOME is to be ignored.
      {"relativ", "/home/a", "/home/a/.local/share/knobelfix"},
      {"", "/home/a", "/home/a/.local/share/knobelfix"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(bestimmeDatenordner(f.xdg, f.home).string(), f.ordner);
  }
}

}  // namespace
}  // namespace kf

// The table of the board's commands and the menu made from it: no two commands share a
// caption, a name or a key; the window's menu holds exactly the table's items in its
// order; a command the table says cannot be used now does nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "hilfen/Fensterhilfen.h"

using namespace kf;

namespace {

TEST(Brettbefehle, KeineZweiBefehleTeilenBeschriftungNameOderTaste) {
  std::set<std::string_view> beschriftungen;
  std::set<std::string_view> namen;
  std::set<std::string_view> tasten;
  for (const Befehlseintrag& e : Brettbefehle::tabelle) {
    EXPECT_TRUE(beschriftungen.insert(e.beschriftung).second) << e.beschriftung;
    EXPECT_TRUE(namen.insert(e.name).second) << e.name;
    for (const std::string_view t : {e.kuerzel, e.weiteresKuerzel}) {
      if (!t.empty()) {
        EXPECT_TRUE(tasten.insert(t).second) << t << " of " << e.beschriftung;
      }
    }
    // A submenu is only a place for its choices; a command and a choice do something.
    if (e.art == Befehlsart::Untermenue) {
      EXPECT_EQ(e.fuehreAus, nullptr) << e.beschriftung;
    }
    if (e.art == Befehlsart::Befehl || e.art == Befehlsart::Auswahl) {
      EXPECT_NE(e.fuehreAus, nullptr) << e.beschriftung;
    }
  }
}

TEST(Brettbefehle, DasMenueHaeltDieBefehleDerTabelleInIhrerFolge) {
  test::ProgrammMitMeldungen s;
  const TPopupMenu& menue = s.f.brettmenue;
  std::size_t oben = 0;
  const TMenuItem* untermenue = nullptr;
  std::size_t gewaehlt = 0;
  for (const Befehlseintrag& e : Brettbefehle::tabelle) {
    const TMenuItem& p = s.f.punkt(e.befehl);
    EXPECT_EQ(p.Caption, e.beschriftung);
    EXPECT_EQ(p.ShortCut, e.kuerzel);
    EXPECT_EQ(p.AutoCheck, e.art == Befehlsart::Ankreuzpunkt) << e.beschriftung;
    EXPECT_EQ(p.RadioItem, e.art == Befehlsart::Auswahl) << e.beschriftung;
    if (e.art == Befehlsart::Auswahl) {
      ASSERT_NE(untermenue, nullptr) << e.beschriftung;
      ASSERT_LT(gewaehlt, untermenue->Items.size());
      EXPECT_EQ(untermenue->Items[gewaehlt++], &p);
      EXPECT_EQ(p.Parent, untermenue);
      continue;
    }
    ASSERT_LT(oben, menue.Items.size());
    EXPECT_EQ(menue.Items[oben++], &p);
    EXPECT_EQ(menue.FindItem(p.Caption), &p);
    untermenue = e.art == Befehlsart::Untermenue ? &p : nullptr;
    gewaehlt = 0;
    EXPECT_EQ(p.Items.empty(), e.art != Befehlsart::Untermenue) << e.beschriftung;
  }
  EXPECT_EQ(oben, menue.Items.size());
  // Every command a scenario may choose is found in the menu by its caption.
  for (const Brettbefehl b : waehlbareBefehle) {
    const std::string_view beschriftung = brettbefehle::eintragVon(b).beschriftung;
    EXPECT_EQ(menue.FindItem(std::string(beschriftung)), &s.f.punkt(b)) << beschriftung;
  }
}

// An item that cannot be used now ignores a click, whether the menu is open or not, and
// answers it again as soon as it can.
TEST(Brettbefehle, NichtFreierBefehlTutNichts) {
  TPopupMenu menue("Menue");
  TMenuItem punkt("Punkt", "Punkt");
  TMenuItem haken("Haken", "Haken");
  haken.AutoCheck = true;
  menue.Items = {&punkt, &haken};
  bool frei = false;
  int klicks = 0;
  punkt.OnClick = [&] { ++klicks; };
  punkt.EnabledWhen = [&] { return frei; };
  haken.EnabledWhen = [&] { return frei; };
  menue.Click(punkt);
  menue.Click(haken);
  EXPECT_EQ(klicks, 0);
  EXPECT_FALSE(haken.Checked);
  EXPECT_FALSE(punkt.IsEnabled());
  frei = true;
  menue.Click(punkt);
  menue.Click(haken);
  EXPECT_EQ(klicks, 1);
  EXPECT_TRUE(haken.Checked);
  // Enabled still turns it off on its own.
  punkt.Enabled = false;
  menue.Click(punkt);
  EXPECT_EQ(klicks, 1);
}

}  // namespace

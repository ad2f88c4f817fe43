// Playing a puzzle: the board's history on its own (steps of what changed, cut on a new
// change, forgetting the oldest), the player's notes, the checks of a played puzzle, how
// the board draws it, and undo and redo through the window after random sessions.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analyse/Spielerpruefung.h"
#include "brett/Notizblock.h"
#include "brett/Verlauf.h"
#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"
#include "texte/Meldungstexte.h"

namespace kf {
namespace {

using test::ProgrammMitMeldungen;

const test::Zeile81& raetsel = kf::test::klassiker;
const test::Zeile81& loesung = kf::test::klassikerLoesung;

using test::bildeZiffernbrett;

// ---- the history on its own ----

Brettstand bildeStand(std::initializer_list<std::pair<std::size_t, Zellstand>> zellen) {
  Brettstand stand;
  for (const auto& [i, z] : zellen) stand[i] = z;
  return stand;
}

TEST(Verlauf, GehtZurueckUndVorUndHaeltNurEchteAenderungenFest) {
  Verlauf v;
  const Brettstand leer{};
  const Brettstand a =
      bildeStand({{3, {"5", Herkunft::Gegeben, 0}}, {40, {"", Herkunft::Leer, 0x6}}});
  const Brettstand b =
      bildeStand({{3, {"7", Herkunft::Spieler, 0}}, {80, {"1", Herkunft::Logik, 0}}});
  v.zeichneAuf(leer, a);
  v.zeichneAuf(a, a);  // changes nothing: no step
  v.zeichneAuf(a, b);
  EXPECT_EQ(v.zaehleSchritte(), 2U);

  Brettstand stand = b;
  ASSERT_TRUE(v.geheZurueck(stand));
  EXPECT_EQ(stand, a);
  ASSERT_TRUE(v.geheZurueck(stand));
  EXPECT_EQ(stand, leer);
  EXPECT_FALSE(v.geheZurueck(stand));
  EXPECT_EQ(stand, leer);
  ASSERT_TRUE(v.geheVor(stand));
  ASSERT_TRUE(v.geheVor(stand));
  EXPECT_EQ(stand, b);
  EXPECT_FALSE(v.geheVor(stand));
}

TEST(Verlauf, NeuerSchrittSchneidetDasWiederholbareAb) {
  Verlauf v;
  const Brettstand leer{};
  const Brettstand a = bildeStand({{0, {"1", Herkunft::Gegeben, 0}}});
  const Brettstand b =
      bildeStand({{0, {"1", Herkunft::Gegeben, 0}}, {1, {"2", Herkunft::Gegeben, 0}}});
  const Brettstand c =
      bildeStand({{0, {"1", Herkunft::Gegeben, 0}}, {9, {"", Herkunft::Leer, 0x10}}});
  v.zeichneAuf(leer, a);
  v.zeichneAuf(a, b);
  Brettstand stand = b;
  ASSERT_TRUE(v.geheZurueck(stand));
  EXPECT_TRUE(v.kannVor());
  v.zeichneAuf(a, c);
  EXPECT_FALSE(v.kannVor());
  EXPECT_EQ(v.zaehleSchritte(), 2U);
  stand = c;
  ASSERT_TRUE(v.geheZurueck(stand));
  EXPECT_EQ(stand, a);
  ASSERT_TRUE(v.geheVor(stand));
  EXPECT_EQ(stand, c);
}

// Texts other than one digit come back as they were, also after the history was cut
// behind them.
TEST(Verlauf, BehaeltFremdeTexte) {
  Verlauf v;
  const Brettstand leer{};
  const std::string lang = "ein Text, der nicht in eine Zelle gehoert";
  const Brettstand a = bildeStand({{7, {"xy", Herkunft::Gegeben, 0}}});
  const Brettstand b = bildeStand({{7, {lang, Herkunft::Gegeben, 0}}});
  const Brettstand c = bildeStand({{7, {"12", Herkunft::Gegeben, 0}}});
  v.zeichneAuf(leer, a);
  v.zeichneAuf(a, b);
  Brettstand stand = b;
  ASSERT_TRUE(v.geheZurueck(stand));
  EXPECT_EQ(stand, a);
  ASSERT_TRUE(v.geheVor(stand));
  EXPECT_EQ(stand, b);
  ASSERT_TRUE(v.geheZurueck(stand));
  v.zeichneAuf(a, c);
  stand = c;
  ASSERT_TRUE(v.geheZurueck(stand));
  EXPECT_EQ(stand, a);
  ASSERT_TRUE(v.geheVor(stand));
  EXPECT_EQ(stand, c);
}

// Beyond its bound the history forgets its oldest steps and keeps the newest whole.
TEST(Verlauf, VergisstDieAeltestenSchritteJenseitsDerGrenze) {
  Verlauf v;
  Brettstand stand{};
  const std::size_t schritte = Verlauf::hoechsteSchritte + 5;
  for (std::size_t k = 0; k < schritte; ++k) {
    const Brettstand vorher = stand;
    stand[k % 81].text = std::to_string(1 + k % 9);
    stand[k % 81].herkunft = Herkunft::Gegeben;
    stand[k % 81].notizen = static_cast<Ziffernmenge>(k % 1024) & alleZiffern;
    if (vorher == stand) stand[k % 81].notizen ^= 0x2U;
    v.zeichneAuf(vorher, stand);
  }
  EXPECT_LE(v.zaehleSchritte(), Verlauf::hoechsteSchritte);
  EXPECT_GE(v.zaehleSchritte(), Verlauf::hoechsteSchritte * 9 / 10);
  const Brettstand neuester = stand;
  std::size_t zurueck = 0;
  while (v.geheZurueck(stand)) ++zurueck;
  EXPECT_EQ(zurueck, v.zaehleSchritte());
  while (v.geheVor(stand)) {
  }
  EXPECT_EQ(stand, neuester);
}

// A typed digit costs a few bytes, not a copy of the board.
TEST(Verlauf, ZehntausendEinzelneTastenBrauchenHoechstensZweiMegabyte) {
  Verlauf v;
  Brettstand stand{};
  for (int k = 0; k < 10000; ++k) {
    const Brettstand vorher = stand;
    const auto i = static_cast<std::size_t>(k % 81);
    stand[i].text = stand[i].text == "3" ? "4" : "3";
    stand[i].herkunft = Herkunft::Spieler;
    v.zeichneAuf(vorher, stand);
  }
  EXPECT_EQ(v.zaehleSchritte(), 10000U);
  EXPECT_LE(v.berechneSpeicher(), 2U * 1024U * 1024U);
}

// ---- the notes ----

TEST(Notizblock, EineGesetzteZifferVerlaesstZeileSpalteBlockUndIhreZelle) {
  Notizblock n;
  for (std::size_t i = 0; i < 81; ++i) n.setze(i, bildeMenge(5) | bildeMenge(7));
  const int c = 4;
  const int r = 1;
  n.raeumeAuf(berechneZellindex(c, r), 5);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const Ziffernmenge m = n.lies(berechneZellindex(x, y));
      const bool selbst = x == c && y == r;
      const bool verwandt = x == c || y == r || (x / 3 == c / 3 && y / 3 == r / 3);
      EXPECT_EQ(m, selbst     ? 0U
                   : verwandt ? bildeMenge(7)
                              : bildeMenge(5) | bildeMenge(7))
          << "cell " << x << "," << y;
    }
  }
  EXPECT_EQ(n.beschreibe(berechneZellindex(0, 0)), "57");
  EXPECT_EQ(n.beschreibe(berechneZellindex(4, 8)), "7");
  n.leere();
  EXPECT_TRUE(n.istLeer());
}

// ---- the checks of a played puzzle ----

TEST(Spielerpruefung, ErkenntEinGeloestesBrett) {
  EXPECT_TRUE(istGeloest(bildeZiffernbrett(loesung)));
  std::string vertauscht = loesung;
  std::swap(vertauscht[0], vertauscht[1]);
  EXPECT_FALSE(istGeloest(bildeZiffernbrett(vertauscht)));
  std::string luecke = loesung;
  luecke[80] = '.';
  EXPECT_FALSE(istGeloest(bildeZiffernbrett(luecke)));
  EXPECT_FALSE(istGeloest(bildeZiffernbrett(std::string(81, '5'))));
}

TEST(Spielerpruefung, FindetDieErsteFalscheZifferDesSpielersZeilenZuerst) {
  struct Fall {
    const char* name;
    test::Zeile81 fest;
    // The player's digits: (row, column, digit).
    std::vector<FalscheZiffer> spieler;
    std::optional<FalscheZiffer> erwartet;
  };
  const std::vector<Fall> faelle = {
      {"no player digit", raetsel, {}, std::nullopt},
      {"all fit", raetsel, {{0, 2, 4}, {8, 0, 3}}, std::nullopt},
      {"one wrong", raetsel, {{0, 2, 4}, {4, 4, 9}}, FalscheZiffer{4, 4, 9}},
      // Row 0, column 8 comes before row 1, column 0, although its column comes later.
      {"rows first", raetsel, {{1, 1, 1}, {0, 8, 1}}, FalscheZiffer{0, 8, 1}},
      {"several solutions", std::string(81, '.'), {{0, 0, 1}}, std::nullopt},
      {"no solution", "55" + std::string(79, '.'), {{8, 8, 1}}, std::nullopt},
  };
  for (const Fall& fall : faelle) {
    Ziffernbrett spieler{};
    for (const auto& z : fall.spieler)
      spieler[berechneIndexZeilenweise(z.spalte, z.zeile)] = z.ziffer;
    EXPECT_EQ(findeFalscheSpielerziffer(bildeZiffernbrett(fall.fest), spieler), fall.erwartet)
        << fall.name;
  }
}

// Through the window: only with the puzzle held, and only the player's digits count.
TEST(Spielerpruefung, FindetDieFalscheZifferImFenster) {
  ProgrammMitMeldungen s;
  test::eintippen(s.f, raetsel);
  s.f.StringGrid1.SelectCell(3, 0);
  s.f.StringGrid1.KeyPress('6');  // a given of the puzzle now, not the player's
  EXPECT_EQ(s.f.sitzung().findeFalscheSpielerziffer(), std::nullopt);
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Festhalten));
  s.f.StringGrid1.SelectCell(3, 0);
  s.f.StringGrid1.KeyPress('1');  // fixed now: stays
  s.f.StringGrid1.SelectCell(2, 0);
  s.f.StringGrid1.KeyPress('4');
  EXPECT_EQ(s.f.sitzung().findeFalscheSpielerziffer(), std::nullopt);
  s.f.StringGrid1.SelectCell(7, 2);
  s.f.StringGrid1.KeyPress('6');
  EXPECT_EQ(s.f.sitzung().findeFalscheSpielerziffer(), std::nullopt);
  s.f.StringGrid1.SelectCell(2, 1);
  s.f.StringGrid1.KeyPress('9');
  const auto falsch = s.f.sitzung().findeFalscheSpielerziffer();
  ASSERT_EQ(falsch, (FalscheZiffer{1, 2, 9}));
  EXPECT_EQ(formuliere(*falsch, deutsch()), "Tipp: Die 9 in Zeile 2, Spalte 3 ist falsch.");
}

// ---- notes by keyboard ----

// Ctrl+1 to Ctrl+9 switch a note of the selected cell whether "Notizen" is on or not, each
// press one step of the history; a filled cell, a given of a held puzzle included, takes
// no note, and no digit is ever written.
TEST(Spielen, StrgZifferSchaltetEineNotizUnabhaengigVonNotizen) {
  for (const bool notizen : {false, true}) {
    SCOPED_TRACE(notizen ? "Notizen on" : "Notizen off");
    ProgrammMitMeldungen s;
    TForm1& f = s.f;
    test::eintippen(f, raetsel);
    f.brettmenue.Click(f.punkt(Brettbefehl::Festhalten));
    if (notizen) f.brettmenue.Click(f.punkt(Brettbefehl::Notizen));
    const test::Zeile81 brett = test::liesBrett(f);
    ASSERT_EQ(f.liesZelle(2, 0), "");
    f.StringGrid1.SelectCell(2, 0);
    const std::size_t schritte = f.sitzung().liesVerlauf().zaehleZurueck();

    f.StringGrid1.CtrlDigit(4);
    f.StringGrid1.CtrlDigit(7);
    EXPECT_EQ(f.liesNotizen(2, 0), vereinige(bildeMenge(4), bildeMenge(7)));
    f.StringGrid1.CtrlDigit(4);
    EXPECT_EQ(f.liesNotizen(2, 0), bildeMenge(7));
    EXPECT_EQ(f.sitzung().liesVerlauf().zaehleZurueck(), schritte + 3);
    EXPECT_EQ(f.bildeZellstil(2, 0).Notes, "7");
    f.brettmenue.Click(f.punkt(Brettbefehl::Rueckgaengig));
    EXPECT_EQ(f.liesNotizen(2, 0), vereinige(bildeMenge(4), bildeMenge(7)));

    // A given and a digit of the player take no note.
    if (notizen)
      f.brettmenue.Click(f.punkt(Brettbefehl::Notizen));  // digit keys write digits again
    f.StringGrid1.SelectCell(3, 0);
    f.StringGrid1.KeyPress('2');
    f.StringGrid1.CtrlDigit(5);
    f.StringGrid1.SelectCell(0, 0);
    f.StringGrid1.CtrlDigit(3);
    EXPECT_EQ(f.liesNotizen(3, 0), 0U);
    EXPECT_EQ(f.liesNotizen(0, 0), 0U);
    EXPECT_EQ(f.liesZelle(0, 0), "5");
    // Ctrl with a digit never writes one; only the typed 2 changed the board.
    test::Zeile81 erwartet = brett;
    erwartet[3] = '2';
    EXPECT_EQ(test::liesBrett(f), erwartet);
  }
}

// ---- how the board draws a played puzzle ----

TEST(Spielen, ZellstilZeigtFesteZiffernSpielerzifferUndNotizen) {
  ProgrammMitMeldungen s;
  TForm1& f = s.f;
  test::eintippen(f, raetsel);
  EXPECT_FALSE(f.bildeZellstil(0, 0).Bold);
  f.brettmenue.Click(f.punkt(Brettbefehl::Festhalten));
  EXPECT_TRUE(f.bildeZellstil(0, 0).Bold);
  EXPECT_FALSE(f.bildeZellstil(2, 0).Bold);
  f.StringGrid1.SelectCell(2, 0);
  f.StringGrid1.KeyPress('4');
  f.brettmenue.Click(f.punkt(Brettbefehl::Notizen));
  f.StringGrid1.SelectCell(3, 0);
  f.StringGrid1.KeyPress('8');
  f.StringGrid1.KeyPress('2');
  f.StringGrid1.KeyPress('6');

  const TCellStyle gegeben = f.bildeZellstil(0, 0);
  const TCellStyle spieler = f.bildeZellstil(2, 0);
  const TCellStyle notiert = f.bildeZellstil(3, 0);
  EXPECT_FALSE(spieler.Bold);
  EXPECT_NE(spieler.FontColor, clNone);
  EXPECT_EQ(gegeben.FontColor, clNone);
  EXPECT_EQ(notiert.Notes, "268");
  EXPECT_FALSE(notiert.Bold);
  EXPECT_TRUE(f.bildeZellstil(4, 0).Notes.empty());

  // With the origins shown, the player's colour differs from every origin colour.
  f.brettmenue.Click(f.punkt(Brettbefehl::Herkunft));
  f.brettmenue.Click(f.punkt(Brettbefehl::Festhalten));
  f.CheckBox2.SetChecked(true);
  f.Button1.Click();
  std::vector<TColor> farben;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      if (f.rechenwerk().liesHerkunft(c, r) != Herkunft::Spieler)
        farben.push_back(f.bildeZellstil(c, r).FontColor);
    }
  }
  EXPECT_EQ(f.bildeZellstil(2, 0).FontColor, spieler.FontColor);
  for (const TColor farbe : farben) EXPECT_NE(farbe, spieler.FontColor);
  // Held no longer: nothing bold.
  EXPECT_FALSE(f.bildeZellstil(0, 0).Bold);
}

// ---- undo and redo after random sessions ----

// The board's history as the window shows it: every cell's text, origin and notes.
std::string beschreibeBrett(const TForm1& f) {
  std::string s;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      s += f.liesZelle(c, r) + "/" +
           std::to_string(static_cast<int>(f.rechenwerk().liesHerkunft(c, r))) + "/" +
           std::to_string(f.liesNotizen(c, r)) + " ";
    }
  }
  return s;
}

const std::array<test::Zeile81, 3> puzzles = {
    kf::test::top95Erstes,
    raetsel,
    kf::test::zweiFuenfenInZeile0,
};

enum class Art { Befehl, Rueckgaengig, Wiederholen };

// One random thing a user can do.
Art tueEtwas(ProgrammMitMeldungen& s, std::mt19937& zufall) {
  TForm1& f = s.f;
  const auto bis = [&zufall](unsigned n) { return static_cast<int>(zufall() % n); };
  switch (bis(20)) {
    case 0:
    case 1:
    case 2:
    case 3:
      f.StringGrid1.SelectCell(bis(9), bis(9));
      f.StringGrid1.KeyPress(static_cast<char>("0123456789x"[bis(11)]));
      break;
    case 4:
      f.brettmenue.Click(f.punkt(Brettbefehl::Notizen));
      break;
    case 5:
      f.brettmenue.Click(f.punkt(Brettbefehl::Festhalten));
      break;
    case 6:
      f.Button1.Click();
      break;
    case 7:
      for (int k = bis(30); k > 0; --k) f.Timer1.Tick();
      break;
    case 8:
      f.Button4.Click();
      break;
    case 9:
      if (bis(4) == 0) f.Button2.Click();
      break;
    case 10:
      if (bis(3) == 0) {
        f.Button5.Click();
        for (int k = bis(80); k > 0; --k) f.Timer1.Tick();
      }
      break;
    case 11:
      f.Application.Clipboard.SetAsText(puzzles[static_cast<std::size_t>(bis(3))]);
      f.brettmenue.Click(f.punkt(Brettbefehl::Einfuegen));
      break;
    case 12:
      if (bis(3) == 0) f.brettmenue.Click(f.punkt(Brettbefehl::Eindeutig));
      break;
    case 13:
      f.CheckBox2.Click();
      break;
    case 14:
      test::eintippen(f, puzzles[static_cast<std::size_t>(bis(3))]);
      break;
    case 15:
    case 16:
    case 17:
      f.brettmenue.Click(f.punkt(Brettbefehl::Rueckgaengig));
      return Art::Rueckgaengig;
    default:
      f.brettmenue.Click(f.punkt(Brettbefehl::Wiederholen));
      return Art::Wiederholen;
  }
  return Art::Befehl;
}

// Every state the history reaches again is the state it had there before, whatever ran
// in between; undoing everything gives the empty board of the start, and redoing
// everything gives back the newest state.
TEST(Spielen, RueckgaengigUndWiederholenGebenJedenStandWieErWar) {
  for (unsigned saat = 1; saat <= 60; ++saat) {
    SCOPED_TRACE("seed " + std::to_string(saat));
    ProgrammMitMeldungen s;
    TForm1& f = s.f;
    f.rechenwerk().neustartgrenze = 20;
    std::mt19937 zufall(saat);
    // The state at each position of the history, where it is known.
    std::vector<std::optional<std::string>> stand{beschreibeBrett(f)};
    const std::string anfang = *stand[0];
    for (int schritt = 0; schritt < 120; ++schritt) {
      const std::size_t vorher = f.sitzung().liesVerlauf().zaehleZurueck();
      const bool liefVorher = f.Timer1.Enabled;
      const Art art = tueEtwas(s, zufall);
      const std::size_t jetzt = f.sitzung().liesVerlauf().zaehleZurueck();
      stand.resize(f.sitzung().liesVerlauf().zaehleSchritte() + 1);
      // Steps behind the position before may have been cut or made anew.
      if (art == Art::Befehl || liefVorher) {
        for (std::size_t k = vorher + 1; k < stand.size(); ++k) stand[k].reset();
      }
      if (f.Timer1.Enabled) continue;  // a solve runs on: its step is still open
      const std::string brett = beschreibeBrett(f);
      if (stand[jetzt]) {
        ASSERT_EQ(brett, *stand[jetzt]) << "after action " << schritt;
      }
      stand[jetzt] = brett;
    }
    f.Button4.Click();
    while (f.sitzung().liesVerlauf().kannVor())
      f.brettmenue.Click(f.punkt(Brettbefehl::Wiederholen));
    const std::string neuester = beschreibeBrett(f);
    while (f.sitzung().liesVerlauf().kannZurueck())
      f.brettmenue.Click(f.punkt(Brettbefehl::Rueckgaengig));
    EXPECT_EQ(beschreibeBrett(f), anfang);
    while (f.sitzung().liesVerlauf().kannVor())
      f.brettmenue.Click(f.punkt(Brettbefehl::Wiederholen));
    EXPECT_EQ(beschreibeBrett(f), neuester);
  }
}

}  // namespace
}  // namespace kf

// The puzzle sheet the board's menu prints: only the puzzle's own digits, as cells and as
// one line of 81 characters; and what printing and saving as PDF do when the user cancels
// or the printer or file fails.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"

namespace kf {
namespace {

using test::ProgrammMitMeldungen;

const test::Zeile81& raetsel = kf::test::top95Erstes;

// The sheet's cells as one line, '.' for an empty cell.
std::string zellzeile(const Druckblatt& blatt) {
  std::string zeile;
  for (const std::string& z : blatt.zellen) zeile += z.empty() ? "." : z;
  return zeile;
}

TEST(Raetselblatt, ZeigtDieGegebenenAlsZellenUndAlsZeile) {
  ProgrammMitMeldungen s;
  test::eintippen(s.f, raetsel);
  const Druckblatt blatt = s.f.bildeRaetselblatt();
  EXPECT_EQ(blatt.ueberschrift, "Sudoku Knobelfix");
  EXPECT_EQ(zellzeile(blatt), raetsel);
  EXPECT_EQ(blatt.kurzform, raetsel);
  // The puzzle has exactly one solution, so the sheet names its level.
  EXPECT_EQ(blatt.angabe, "Schwierigkeit: mittel");
}

TEST(Raetselblatt, NenntKeineSchwierigkeitOhneEinzigeLoesung) {
  ProgrammMitMeldungen s;
  test::eintippen(s.f, "5" + std::string(80, '.'));
  EXPECT_EQ(s.f.bildeRaetselblatt().angabe, "");
}

// After a solve the board is full, but the sheet still holds the puzzle: what logic and
// random steps placed is for the one who solves it on paper.
TEST(Raetselblatt, LaesstDieZiffernDesLoesersWeg) {
  ProgrammMitMeldungen s;
  test::eintippen(s.f, raetsel);
  s.f.CheckBox2.SetChecked(true);  // "extrem schnell"
  s.f.Button1.Click();
  ASSERT_EQ(test::zaehleGefuellte(s.f), 81);
  const Druckblatt blatt = s.f.bildeRaetselblatt();
  EXPECT_EQ(blatt.kurzform, raetsel);
  EXPECT_EQ(zellzeile(blatt), raetsel);
}

TEST(Raetselblatt, LeeresBrettGibtEinLeeresGitter) {
  ProgrammMitMeldungen s;
  const Druckblatt blatt = s.f.bildeRaetselblatt();
  EXPECT_EQ(blatt.kurzform, std::string(81, '.'));
  EXPECT_EQ(zellzeile(blatt), std::string(81, '.'));
}

// A print service that records what the program asks of it and answers as told.
struct Druckprotokoll {
  Druckergebnis druckAntwort = Druckergebnis::Gedruckt;
  std::string druckziel;
  std::optional<std::string> dateiAntwort;
  bool schreibAntwort = true;
  std::vector<std::string> schritte;
  std::string geschriebeneKurzform;

  explicit Druckprotokoll(Druckdienst& d) {
    d.beimDrucken = [this](const Druckblatt& blatt, std::string& ziel) {
      schritte.emplace_back("drucken");
      geschriebeneKurzform = blatt.kurzform;
      if (druckAntwort == Druckergebnis::Fehlgeschlagen) ziel = druckziel;
      return druckAntwort;
    };
    d.beimWaehlenDerPdfDatei = [this](const std::string& vorschlag) {
      schritte.push_back("waehlen " + vorschlag);
      return dateiAntwort;
    };
    d.beimSchreibenAlsPdf = [this](const Druckblatt& blatt, const std::string& pfad) {
      schritte.push_back("schreiben " + pfad);
      geschriebeneKurzform = blatt.kurzform;
      return schreibAntwort;
    };
  }
};

TEST(Raetseldruck, OhneFenstersystemGeschiehtNichts) {
  ProgrammMitMeldungen s;
  test::eintippen(s.f, raetsel);
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Drucken));
  s.f.brettmenue.Click(s.f.punkt(Brettbefehl::Pdf));
  EXPECT_TRUE(s.meldungen.empty());
  EXPECT_EQ(test::liesBrett(s.f), raetsel);
}

struct Fall {
  const char* name;
  bool pdf;
  Druckergebnis druck;
  std::optional<std::string> datei;
  bool geschrieben;
  std::vector<std::string> schritte;
  std::vector<std::string> meldungen;
};

TEST(Raetseldruck, AbbruchUndFehlerMeldenNurDasZiel) {
  const std::vector<Fall> faelle = {
      {"gedruckt", false, Druckergebnis::Gedruckt, {}, true, {"drucken"}, {}},
      {"Druck abgebrochen", false, Druckergebnis::Abgebrochen, {}, true, {"drucken"}, {}},
      {"Drucker fällt aus",
       false,
       Druckergebnis::Fehlgeschlagen,
       {},
       true,
       {"drucken"},
       {"Auf „Büro“ kann nicht gedruckt werden."}},
      {"PDF geschrieben",
       true,
       Druckergebnis::Gedruckt,
       "/tmp/a.pdf",
       true,
       {"waehlen Sudoku.pdf", "schreiben /tmp/a.pdf"},
       {}},
      {"Dateiwahl abgebrochen",
       true,
       Druckergebnis::Gedruckt,
       std::nullopt,
       true,
       {"waehlen Sudoku.pdf"},
       {}},
      {"Datei nicht schreibbar",
       true,
       Druckergebnis::Gedruckt,
       "/kein/Ordner/Rätsel.pdf",
       false,
       {"waehlen Sudoku.pdf", "schreiben /kein/Ordner/Rätsel.pdf"},
       {"Die Datei „/kein/Ordner/Rätsel.pdf“ kann nicht geschrieben werden."}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ProgrammMitMeldungen s;
    test::eintippen(s.f, raetsel);
    s.f.StringGrid1.SelectCell(4, 4);
    Druckprotokoll d(s.p.Application.druckdienst);
    d.druckAntwort = fall.druck;
    d.druckziel = "Büro";
    d.dateiAntwort = fall.datei;
    d.schreibAntwort = fall.geschrieben;
    s.f.brettmenue.Click(fall.pdf ? s.f.punkt(Brettbefehl::Pdf) : s.f.punkt(Brettbefehl::Drucken));
    EXPECT_EQ(d.schritte, fall.schritte);
    EXPECT_EQ(s.meldungen, fall.meldungen);
    if (d.schritte.size() > (fall.pdf ? 1U : 0U)) {
      EXPECT_EQ(d.geschriebeneKurzform, raetsel);
    }
    // Nothing else changes: the board, its selection and the counters.
    EXPECT_EQ(test::liesBrett(s.f), raetsel);
    EXPECT_EQ(s.f.StringGrid1.Col(), 4);
    EXPECT_EQ(s.f.Panel12.Caption, "0");
    EXPECT_FALSE(s.f.Timer1.Enabled);
  }
}

}  // namespace
}  // namespace kf

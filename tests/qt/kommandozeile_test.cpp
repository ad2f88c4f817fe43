// The file named on the command line, opened in the real window as main() opens it once
// the window shows: a saved game or a puzzle file goes on the board as "Spiel öffnen…"
// puts it there; one that cannot be read leaves the board and says why, in the program's
// words.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "QtFenster.h"
#include "hilfen/Puzzles.h"
#include "ui/Brettbefehle.h"

using namespace kf;
using kf::test::Meldungsfaenger;
using kf::test::QtFenster;

namespace {

namespace fs = std::filesystem;

struct Dateien {
  QTemporaryDir ordner;
  [[nodiscard]] std::string pfad(const std::string& name) const {
    return ordner.filePath(QString::fromStdString(name)).toStdString();
  }
  std::string schreibe(const std::string& name, const std::string& inhalt) const {
    std::ofstream(pfad(name), std::ios::binary) << inhalt;
    return pfad(name);
  }
};

// Nine lines of nine, with the comments of the .sdk form.
std::string alsSdk(const std::string& zeile) {
  std::string text = "#A Knobelfix\n";
  for (int r = 0; r < 9; ++r) text += zeile.substr(static_cast<std::size_t>(r) * 9, 9) + "\n";
  return text;
}

TEST(QtKommandozeile, OeffnetRaetselUndGespeicherteSpiele) {
  const Dateien d;
  // A saved game, written by the program itself.
  const std::string spiel = d.pfad("gespielt.knobelfix");
  std::string gespieltesBrett;
  {
    QtFenster w;
    TForm1& f = w.p.Form1;
    w.p.Application.dateidienst.beimWaehlen = [&](Dateidialog, const std::string&) {
      return std::optional<std::string>(spiel);
    };
    test::eintippen(f, test::klassiker);
    f.brettmenue.Click(f.punkt(Brettbefehl::Festhalten));
    f.StringGrid1.SelectCell(2, 0);
    f.StringGrid1.KeyPress('4');
    gespieltesBrett = test::liesBrett(f);
    f.brettmenue.Click(f.punkt(Brettbefehl::Speichern));
  }
  struct Fall {
    std::string datei;
    std::string brett;
    std::string titel;
  };
  const Fall faelle[] = {
      {d.schreibe("klassiker.sdk", alsSdk(test::klassiker)), test::klassiker, "Sudoku Knobelfix"},
      {d.schreibe("zwei.txt", test::top95Erstes + "\n" + test::klassiker + "\n"), test::top95Erstes,
       "Sudoku Knobelfix – Rätsel 1 von 2"},
      {spiel, gespieltesBrett, "Sudoku Knobelfix"},
  };
  for (const Fall& fall : faelle) {
    QtFenster w;
    Meldungsfaenger m;
    TForm1& f = w.p.Form1;
    f.oeffneDatei(fall.datei);
    w.bruecke.spiegle();
    EXPECT_TRUE(m.meldungen.empty()) << fall.datei << ": " << m.meldungen[0].text.toStdString();
    EXPECT_EQ(w.brettText(), fall.brett) << fall.datei;
    EXPECT_TRUE(f.punkt(Brettbefehl::Festhalten).Checked) << fall.datei;
    EXPECT_EQ(w.haupt()->windowTitle().toStdString(), fall.titel) << fall.datei;
  }
  // The saved game comes back with its player's digit, which the player may take back.
  QtFenster w;
  w.p.Form1.oeffneDatei(spiel);
  EXPECT_TRUE(w.p.Form1.sitzung().liesVerlauf().kannZurueck());
}

TEST(QtKommandozeile, EineUnlesbareDateiLaesstDasBrettUndSagtWarum) {
  const Dateien d;
  fs::create_directory(d.pfad("ordner.sdk"));
  const std::string gesperrt = d.schreibe("gesperrt.sdk", alsSdk(test::top95Erstes));
  fs::permissions(gesperrt, fs::perms::none);
  const bool gesperrtLesbar = ::access(gesperrt.c_str(), R_OK) == 0;
  struct Fall {
    std::string datei;
    std::string grund;  // empty: the file opens
  };
  const Fall faelle[] = {
      {d.pfad("fehlt.sdk"), "kann nicht geöffnet werden: die Datei oder ihr Ordner fehlt."},
      {d.pfad("ordner.sdk"), "kann nicht geöffnet werden: das ist ein Ordner"},
      {d.schreibe("bild.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10)),
       "kann nicht gelesen werden"},
      {d.schreibe("kurz.sdk", "123456789\n12345\n"), "kann nicht gelesen werden: Zeile 2"},
      // Run as root, the program may read it.
      {gesperrt, gesperrtLesbar ? "" : "kann nicht geöffnet werden: "},
  };
  for (const Fall& fall : faelle) {
    QtFenster w;
    Meldungsfaenger m;
    TForm1& f = w.p.Form1;
    test::eintippen(f, test::klassiker);
    f.oeffneDatei(fall.datei);
    w.bruecke.spiegle();
    if (fall.grund.empty()) {
      EXPECT_TRUE(m.meldungen.empty()) << fall.datei;
      EXPECT_EQ(w.brettText(), test::top95Erstes) << fall.datei;
      continue;
    }
    ASSERT_EQ(m.meldungen.size(), 1U) << fall.datei;
    const std::string text = m.meldungen[0].text.toStdString();
    EXPECT_EQ(text.rfind("Die Datei „" + fall.datei + "“ " + fall.grund, 0), 0U) << text;
    EXPECT_EQ(w.brettText(), test::klassiker) << fall.datei;
    EXPECT_FALSE(f.punkt(Brettbefehl::Festhalten).Checked) << fall.datei;
  }
  fs::permissions(gesperrt, fs::perms::owner_read | fs::perms::owner_write);
}

// A game begun on the board (the one the automatic save took back) is not dropped for
// the file without asking; "Nein" keeps it.
TEST(QtKommandozeile, EinBegonnenesSpielBleibtAufNein) {
  const Dateien d;
  const std::string datei = d.schreibe("klassiker.sdk", alsSdk(test::klassiker));
  QtFenster w;
  TForm1& f = w.p.Form1;
  test::eintippen(f, test::top95Erstes);
  f.brettmenue.Click(f.punkt(Brettbefehl::Festhalten));
  // A digit of the player's in the empty cell (1, 0).
  f.StringGrid1.SelectCell(1, 0);
  f.StringGrid1.KeyPress('5');
  w.bruecke.spiegle();
  const std::string vorher = w.brettText();
  Meldungsfaenger m;  // closes the question without "Ja"
  f.oeffneDatei(datei);
  w.bruecke.spiegle();
  ASSERT_EQ(m.meldungen.size(), 1U);
  EXPECT_EQ(m.meldungen[0].text, QStringLiteral("Das laufende Spiel verwerfen?"));
  EXPECT_EQ(w.brettText(), vorher);
}

}  // namespace

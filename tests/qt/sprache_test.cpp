// The window in English and in German: the captions, every menu item the runner can
// choose, and the messages and the path they produce. English leaves no German word on
// screen or in a message; German shows them all.
#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "hilfen/Fensterhilfen.h"
#include "hilfen/Puzzles.h"
#include "qt/QtUebersetzer.h"
#include "ui/Brettbefehle.h"
#include "ui/Programm.h"

namespace kf {
namespace {

// Words of the German captions and messages, each matched as a whole word.
const std::vector<std::string> deutscheWoerter = {
    "Berechnen", "Stopp",         "kontrollieren", "Zufallsschritte", "Geschwindigkeit",
    "Felder",    "Kontakt",       "gesetzte",      "Zahlen",          "einfügen",
    "kopieren",  "Lösungen",      "Lösung",        "zählen",          "eindeutiges",
    "Tipp",      "Schwierigkeit", "Lösungsweg",    "Rätsel",          "festhalten",
    "Notizen",   "Hervorheben",   "Rückgängig",    "Wiederholen",     "öffnen",
    "speichern", "Nächstes",      "Drucken",       "Herkunft",        "Über",
    "leicht",    "mittel",        "schwer",        "teuflisch",       "beliebig",
    "Zeile",     "Spalte",        "Schritte",      "steht",           "Technik",
    "Einer",     "Kette",         "wenn",          "nicht",           "nur",
    "hat",       "keine",         "Sudoku falsch", "Befehle",         "Kopieren",
    "Schließen", "Widerspruch",   "streicht",
};

struct Fenstertexte {
  std::unique_ptr<QtUebersetzer> sprache;
  std::unique_ptr<Programm> p;
  std::vector<std::string> texte;

  explicit Fenstertexte(const char* locale)
      : sprache(QtUebersetzer::installiere(QLocale(QString::fromLatin1(locale)))),
        p(std::make_unique<Programm>(*sprache)) {
    TForm1& f = p->Form1;
    p->Application.OnMessage = [this](const std::string& m) { texte.push_back(m); };
    for (const TButton* b :
         {&f.Button1, &f.Button2, &f.Button3, &f.Button4, &f.Button5, &f.Button6, &f.Button8})
      texte.push_back(b->Caption);
    for (const TCheckBox* c : {&f.CheckBox1, &f.CheckBox2, &f.CheckBox4})
      texte.push_back(c->Caption);
    for (const TLabel* l : {&f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.Label6, &f.Label7,
                            &f.Label8, &f.Label9, &f.Label11})
      texte.push_back(l->Caption);
    texte.push_back(f.Button5.Hint);
    texte.push_back(f.brettmenue.Hint);
    texte.push_back(f.wegfenster.Caption);
    texte.push_back(f.wegfenster.KnopfKopieren.Caption);
    texte.push_back(f.wegfenster.KnopfSchliessen.Caption);
    for (const Befehlseintrag& e : Brettbefehle::tabelle)
      texte.push_back(f.punkt(e.befehl).Caption);

    // The messages: an extreme puzzle (chains and contradictions in the path), a wrong
    // check, every command of the menu that needs no dialog.
    test::eintippen(f, std::string(".5.9.86..8....6..7..6.2......9....7.2.3...8.9.1....4......3.7.."
                                   "9..8....4..56.4.3."));
    f.Button3Click();
    for (const Brettbefehl b :
         {Brettbefehl::Zaehlen, Brettbefehl::Tipp, Brettbefehl::Schwierigkeit,
          Brettbefehl::Loesungsweg, Brettbefehl::Naechstes, Brettbefehl::Kopieren})
      f.punkt(b).Click();
    for (const std::string& zeile : f.wegfenster.Wegliste.Items()) texte.push_back(zeile);
    f.wegfenster.Wegliste.SetItems({});
    // A hint with a step before it, and the count of a board that breaks a rule.
    test::eintippen(f, test::leichtesErstes);
    f.punkt(Brettbefehl::Tipp).Click();
    f.punkt(Brettbefehl::Schwierigkeit).Click();
    f.punkt(Brettbefehl::Loesungsweg).Click();
    for (const std::string& zeile : f.wegfenster.Wegliste.Items()) texte.push_back(zeile);
    test::eintippen(f, test::zweiFuenfenInZeile0);
    f.punkt(Brettbefehl::Zaehlen).Click();
  }

  [[nodiscard]] std::vector<std::string> findeWoerter() const {
    std::vector<std::string> gefunden;
    for (const std::string& wort : deutscheWoerter) {
      const std::regex muster("(^|[^A-Za-zÄÖÜäöüß])" + wort + "($|[^A-Za-zÄÖÜäöüß])");
      for (const std::string& text : texte) {
        if (std::regex_search(text, muster)) {
          gefunden.push_back(wort + " in: " + text);
          break;
        }
      }
    }
    return gefunden;
  }
};

TEST(QtSprache, EnglischLaesstKeinDeutschesWort) {
  const Fenstertexte englisch("en_US");
  ASSERT_EQ(englisch.sprache->sprache(), "en");
  EXPECT_EQ(englisch.p->Form1.Button1.Caption, "Solve !");
  EXPECT_EQ(englisch.findeWoerter(), std::vector<std::string>{});
}

TEST(QtSprache, DeutschZeigtJedesWort) {
  const Fenstertexte deutsch("de_DE");
  ASSERT_EQ(deutsch.sprache->sprache(), "de");
  const auto gefunden = deutsch.findeWoerter();
  for (const std::string& wort : deutscheWoerter) {
    EXPECT_TRUE(std::any_of(gefunden.begin(), gefunden.end(), [&](const std::string& g) {
      return g.rfind(wort + " in: ", 0) == 0;
    })) << wort;
  }
}

TEST(QtSprache, EineUnbekannteSpracheIstDeutsch) {
  const Fenstertexte unbekannt("fi_FI");
  EXPECT_EQ(unbekannt.sprache->sprache(), "de");
  EXPECT_EQ(unbekannt.p->Form1.Button1.Caption, "Berechnen !");
}

}  // namespace
}  // namespace kf

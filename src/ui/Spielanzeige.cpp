// Playing a held puzzle, made easier: its time shown and kept against the level's best
// time, "Pause" that covers the board, the tints around the selected cell ("Hervorheben"),
// and the number of each puzzle of "eindeutiges Sudoku", with "Rätsel Nr. …" that makes a
// puzzle again from its number.
#include "brett/Brettgeometrie.h"
#include "texte/Wegtexte.h"
#include "ui/Brettbefehle.h"
#include "ui/Farbkontrast.h"
#include "ui/Programmangaben.h"
#include "ui/Unit1.h"

namespace kf {

namespace {

// The time shown changes within a quarter of a second of the clock.
constexpr unsigned uhrtaktMillisekunden = 250;

// The tints of a held puzzle, in light blues apart from the red of a conflict, the green
// and yellow of a hint and the orange of a random step; each list from the strongest
// tint, which the cell takes where its digit keeps a contrast of 4.5 : 1 on it (black,
// the player's plum and the grey notes do on all), down to the lightest, on which every
// digit colour of the board does.
// The selected cell's row, column and block.
constexpr TColor einheitston = 0xE4ECF6;
constexpr TColor einheitstonHell = 0xF0F3F8;
// The cells holding the selected cell's digit, and that digit among the notes.
constexpr TColor zifferton = 0xC2D8F2;
constexpr TColor ziffertonMittel = 0xD4E4F7;
constexpr TColor ziffertonHell = 0xEBF3FF;
// The notes' grey, as the board draws them.
constexpr TColor notizfarbe = 0x4A4A4A;

}  // namespace

void TForm1::bindeSpielanzeige() {
  Uhranzeige.SetBounds(68, 3, 128, 19);
  Uhranzeige.WordWrap = true;
  Uhranzeige.Font = TFont{"Times New Roman", 16, true};
  Uhranzeige.AccessibleName = "Spielzeit";
  Uhranzeige.Hint =
      "Die Spielzeit des festgehaltenen Rätsels; sie ruht, während das Fenster "
      "nicht benutzt wird und während „Pause“ gewählt ist.";
  Uhranzeige.Visible = false;
  Uhrtakt.Enabled = false;
  Uhrtakt.SetInterval(uhrtaktMillisekunden);
  Uhrtakt.OnTimer = [this] {
    aktualisiereSpielanzeige();
    sichereSpielzeit();
  };
  OnActiveChange = [this] { aktualisiereSpielanzeige(); };

  punkt(Brettbefehl::Hervorheben).Checked = true;
}

void TForm1::schalteSpieluhrEin(Spielzeit::Zeitquelle zeitquelle) {
  spielzeit_.schalteEin(std::move(zeitquelle));
  aktualisiereSpielanzeige();
}

void TForm1::setzeGespielteSekunden(long long sekunden) {
  spielzeit_.setzeSekunden(sekunden);
  aktualisiereSpielanzeige();
}

void TForm1::aktualisiereSpielanzeige() {
  // Every new game starts its clock at 0, out of "Pause".
  if (sitzung_.liesSpielnummer() != spielDerUhr_) {
    spielDerUhr_ = sitzung_.liesSpielnummer();
    punkt(Brettbefehl::Pause).Checked = false;
    spielzeit_.beginneNeu();
    gesicherteSekunden_ = 0;
  }
  const bool gehalten = brett().istFestgehalten();
  if (!gehalten) punkt(Brettbefehl::Pause).Checked = false;
  sitzung_.setzePause(punkt(Brettbefehl::Pause).Checked);
  spielzeit_.setzePause(punkt(Brettbefehl::Pause).Checked);
  spielzeit_.setzeFensterAktiv(Active());
  spielzeit_.setzeGespielt(gehalten, gehalten && sitzung_.istGeloest());
  StringGrid1.Covered = punkt(Brettbefehl::Pause).Checked;
  // The shown time changes only while the clock runs.
  Uhrtakt.Enabled = spielzeit_.laeuft();
  const std::string zeit = spielzeit_.bildeAnzeige();
  Uhranzeige.Visible = !zeit.empty();
  if (Uhranzeige.Caption != zeit) Uhranzeige.Caption = zeit;
  std::string titel(programmname);
  if (const auto nummer = sitzung_.liesRaetselnummer())
    titel +=
        fuelle(uebersetzer().uebersetze("Fenster", " – Rätsel Nr. %1"), {std::to_string(*nummer)});
  if (!titelzusatz_.empty()) titel += " – " + titelzusatz_;
  if (Caption != titel) Caption = titel;
}

void TForm1::erzeugeRaetselNachNummer() {
  const auto antwort = Application.InputQuery(
      uebersetzer().uebersetze("Fenster", "Rätsel Nr."),
      uebersetzer().uebersetze(
          "Fenster", "Die Nummer des Rätsels (in der Schwierigkeit, die das Menü wählt):"));
  if (!antwort) return;
  const auto raetsel = sitzung_.findeRaetselNachNummer(*antwort);
  if (!raetsel || !darfSpielVerwerfen()) return;
  sitzung_.legeNummeriertesRaetselVor(*raetsel);
  zeigeTitel({});
}

std::string TForm1::bildeGlueckwunsch() {
  const Uebersetzer& u = uebersetzer();
  std::string text = u.uebersetze("Glueckwunsch", "Glückwunsch! Das Sudoku ist gelöst.");
  if (!spielzeit_.istEin()) return text;
  // The board is solved: the clock stops here.
  aktualisiereSpielanzeige();
  const std::int64_t sekunden = spielzeit_.liesSekunden();
  text += fuelle(u.uebersetze("Glueckwunsch", " Zeit: %1."), {Spieluhr::formatiere(sekunden)});
  // A best time counts only for a game played by hand from its givens to the end.
  if (sitzung_.hatRechnerGeholfen()) {
    return text + fuelle(u.uebersetze("Glueckwunsch",
                                      " „%1“ hat an diesem Spiel mitgerechnet; es "
                                      "zählt für keine Bestzeit."),
                         {Button1.Caption});
  }
  if (!bestzeiten_) return text;
  const auto gefunden = Sitzung::bestimmeStufeVon(sitzung_.liesZiffernVon(false));
  if (!gefunden) return text;
  const std::string stufe = zeigeStufe(*gefunden, u);
  const auto ergebnis = bestzeiten_->trageEin(*gefunden, sekunden);
  const std::string datei = bestzeiten_->liesDatei().string();
  if (ergebnis.beiseitegelegt) {
    text += fuelle(u.uebersetze("Glueckwunsch",
                                " Die Datei der Bestzeiten war beschädigt; sie "
                                "bleibt als „%1“ erhalten."),
                   {ergebnis.beiseitegelegt->string()});
  }
  if (ergebnis.unlesbar) {
    if (!bestzeitFehlerGemeldet_) {
      text += fuelle(u.uebersetze("Glueckwunsch",
                                  " Die Bestzeiten in „%1“ können nicht gelesen "
                                  "werden; die Datei bleibt, wie sie ist."),
                     {datei});
    }
    bestzeitFehlerGemeldet_ = true;
    return text;
  }
  const auto& eintrag = ergebnis.eintrag;
  if (eintrag.neueBestzeit) {
    text += fuelle(u.uebersetze("Glueckwunsch", " Neue Bestzeit für %1"), {stufe});
    text += eintrag.bisher ? fuelle(u.uebersetze("Glueckwunsch", " (bisher %1)!"),
                                    {Spieluhr::formatiere(*eintrag.bisher)})
                           : "!";
    if (ergebnis.nichtGeschrieben && !bestzeitFehlerGemeldet_) {
      text += fuelle(u.uebersetze("Glueckwunsch", " Sie kann nicht in „%1“ gespeichert werden."),
                     {datei});
      bestzeitFehlerGemeldet_ = true;
    }
  } else if (eintrag.bisher) {
    text += fuelle(u.uebersetze("Glueckwunsch", " Bestzeit für %1: %2."),
                   {stufe, Spieluhr::formatiere(*eintrag.bisher)});
  }
  return text;
}

void TForm1::toneEin(int c, int r, TCellStyle& stil) const {
  if (!punkt(Brettbefehl::Festhalten).Checked || !punkt(Brettbefehl::Hervorheben).Checked ||
      StringGrid1.Covered)
    return;
  const int sc = gewaehlte_Spalte;
  const int sr = gewaehlte_Zeile;
  const int gewaehlt = rechenwerk().liesInhalt(sc, sr);
  const int ziffer = gewaehlt >= 1 && gewaehlt <= 9 ? gewaehlt : 0;
  const int hier = rechenwerk().liesInhalt(c, r);
  const bool selbst = c == sc && r == sr;
  const TColor schrift = stil.FontColor == clNone ? clBlack : stil.FontColor;
  // The selected cell keeps the mark of the current cell whole; a colour of a conflict or
  // a hint stays.
  if (!selbst && stil.Background == clNone) {
    const bool gleicheEinheit =
        c == sc || r == sr || berechneBlockeinheit(c, r) == berechneBlockeinheit(sc, sr);
    if (ziffer != 0 && hier == ziffer) {
      stil.Background = waehleLesbarenTon({zifferton, ziffertonMittel, ziffertonHell}, schrift);
    } else if (gleicheEinheit) {
      stil.Background = waehleLesbarenTon({einheitston, einheitstonHell}, schrift);
    }
  }
  if (ziffer != 0 && hier == 0 &&
      stil.Notes.find(static_cast<char>('0' + ziffer)) != std::string::npos) {
    stil.MarkedNote = static_cast<char>('0' + ziffer);
    stil.NoteBackground =
        waehleLesbarenTon({zifferton, ziffertonMittel, ziffertonHell}, notizfarbe);
  }
}

}  // namespace kf

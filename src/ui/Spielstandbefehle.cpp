// Keeping a game: "Spiel speichern…" and "Spiel öffnen…" with the program's own file and
// the puzzle files people exchange, "Nächstes Rätsel" through a file of many puzzles, and
// the automatic save of a held puzzle (spielstand/Autosicherung.h): written about a second
// after each change and when the window closes, taken back at the next start.
#include "spielstand/Dateiablage.h"
#include "spielstand/Raetseldatei.h"
#include "spielstand/Spieldatei.h"
#include "texte/Dateitexte.h"
#include "ui/Brettbefehle.h"
#include "ui/Unit1.h"

namespace kf {

namespace {
constexpr const char* spielVorschlag = "Sudoku.knobelfix";
constexpr const char* verwerfenFrage = "Das laufende Spiel verwerfen?";
}  // namespace

void TForm1::bindeSpielstand() {
  sicherungstakt.SetInterval(static_cast<unsigned>(Autosicherung::wartezeit.count()));
  sicherungstakt.Enabled = false;
  sicherungstakt.OnTimer = [this] { sichereAutomatisch(); };
}

// A game is in progress once the player has placed a digit or a note in the held puzzle;
// a puzzle only just made or opened goes without a question. The question comes whether
// or not the automatic save is on: the save keeps the game on the board, not one that
// was dropped.
bool TForm1::darfSpielVerwerfen() {
  if (!sitzung_.istBegonnenesSpiel()) return true;
  return Application.frage(verwerfenFrage);
}

void TForm1::zeigeTitel(const std::string& zusatz) {
  titelzusatz_ = zusatz;
  aktualisiereSpielanzeige();
}

// ---- by hand ----

void TForm1::speichereSpiel() {
  // The game as it stands between steps: a running solve ends first, as with undo.
  sitzung_.stoppeUndSchliesseSchritt();
  const std::optional<std::string> pfad =
      Application.dateidienst.waehle(Dateidialog::Speichern, spielVorschlag);
  if (!pfad) return;
  const Dateifehler fehler = Dateiablage::schreibe(
      *pfad, Spieldatei::schreibe(sitzung_.bildeBrettstand(), sitzung_.liesVerlauf(),
                                  bildeSpielangaben()));
  if (fehler.istFehler()) {
    Application.ShowMessage(fuelle(
        uebersetzer().uebersetze("Spielstand", "Die Datei „%1“ kann nicht geschrieben werden: %2."),
        {*pfad, beschreibe(fehler, uebersetzer())}));
  }
}

void TForm1::oeffneSpiel() {
  const std::optional<std::string> pfad = Application.dateidienst.waehle(Dateidialog::Oeffnen, {});
  if (pfad) oeffneDatei(*pfad);
}

void TForm1::oeffneDatei(const std::string& pfad) {
  const Dateiablage::Gelesen datei = Dateiablage::lies(pfad, Spieldatei::hoechsteGroesse);
  if (datei.fehler.istFehler()) {
    Application.ShowMessage(fuelle(
        uebersetzer().uebersetze("Spielstand", "Die Datei „%1“ kann nicht geöffnet werden: %2."),
        {pfad, beschreibe(datei.fehler, uebersetzer())}));
    return;
  }
  Raetseldatei::Gelesen gelesen = Raetseldatei::lese(datei.inhalt);
  if (!gelesen.spiel && gelesen.raetsel.empty()) {
    Application.ShowMessage(fuelle(
        uebersetzer().uebersetze("Spielstand",
                                 "Die Datei „%1“ kann nicht gelesen werden: Zeile %2: %3. "
                                 "Das Brett bleibt, wie es war."),
        {pfad, std::to_string(gelesen.fehler.zeile), beschreibe(gelesen.fehler, uebersetzer())}));
    return;
  }
  if (!darfSpielVerwerfen()) return;
  if (gelesen.spiel) {
    // A saved game comes with its own history, in place of the current one.
    uebernehmeSpiel(std::move(*gelesen.spiel));
    zeigeTitel({});
    vermerkeSpielaenderung();
    return;
  }
  sitzung_.oeffneDateiraetsel(std::move(gelesen.raetsel), pfad);
  zeigeTitel(sitzung_.beschreibeDateiraetsel());
}

// A file's puzzle goes on the board as one step, like a paste, and is held at once, like
// the puzzles of "eindeutiges Sudoku".
void TForm1::nimmNaechstesRaetsel() {
  if (!sitzung_.pruefeNaechstesRaetsel() || !darfSpielVerwerfen()) return;
  sitzung_.legeNaechstesRaetselVor();
  zeigeTitel(sitzung_.beschreibeDateiraetsel());
}

// The board becomes the saved game's, as after "Neu", with its digits, origins, notes and
// whether it is held; its history replaces the board's.
void TForm1::uebernehmeSpiel(Spielstand spiel) {
  sitzung_.uebernehmeSpiel(spiel.brett, std::move(spiel.verlauf), spiel.angaben.stufe);
  sitzung_.vermerkeRechnerhilfe(spiel.angaben.rechnerhilfe);
  // The game's clock goes on from the time it was saved with.
  aktualisiereSpielanzeige();
  setzeGespielteSekunden(spiel.angaben.sekunden);
  gesicherteSekunden_ = spiel.angaben.sekunden;
}

// ---- the automatic save ----

void TForm1::richteAutosicherungEin(const std::filesystem::path& ordner) {
  autosicherung_ = std::make_unique<Autosicherung>(ordner);
}

void TForm1::setzeGesichertesSpielFort() {
  if (!autosicherung_) return;
  Autosicherung::Start start = autosicherung_->lade();
  if (start.spiel) {
    uebernehmeSpiel(std::move(*start.spiel));
    zeigeTitel(uebersetzer().uebersetze("Spielstand", "gespeichertes Spiel fortgesetzt"));
  }
  if (!start.meldung.istLeer()) Application.ShowMessage(beschreibe(start.meldung, uebersetzer()));
}

void TForm1::vermerkeSpielaenderung() {
  if (autosicherung_ && autosicherung_->vermerkeAenderung()) sicherungstakt.Enabled = true;
}

// While the clock runs, the time goes on without a change of the board: every few seconds
// of play it is written too, so that a crash loses no more of it.
void TForm1::sichereSpielzeit() {
  if (!autosicherung_ || !spielzeit_.laeuft()) return;
  if (gespielteSekunden() - gesicherteSekunden_ < Autosicherung::zeitabstand.count()) return;
  sichereAutomatisch();
}

// The file holds the game between two steps: while a solve runs, the timer waits for its
// end.
void TForm1::sichereAutomatisch() {
  if (!autosicherung_) return;
  if (laeuftNoch()) return;
  sicherungstakt.Enabled = false;
  gesicherteSekunden_ = gespielteSekunden();
  const std::optional<Sicherungsmeldung> meldung =
      sitzung_.istLaufendesSpiel()
          ? autosicherung_->sichere(sitzung_.bildeBrettstand(), sitzung_.liesVerlauf(),
                                    bildeSpielangaben())
          : autosicherung_->verwerfe();
  if (meldung) Application.ShowMessage(beschreibe(*meldung, uebersetzer()));
}

void TForm1::sichereBeimSchliessen() {
  if (!autosicherung_) return;
  sitzung_.stoppeUndSchliesseSchritt();
  sicherungstakt.Enabled = false;
  // The playing time goes on with every second, so a held game is written whatever
  // changed; messages are no longer shown.
  if (sitzung_.istLaufendesSpiel()) {
    (void)autosicherung_->sichere(sitzung_.bildeBrettstand(), sitzung_.liesVerlauf(),
                                  bildeSpielangaben());
  } else {
    (void)autosicherung_->verwerfe();
  }
}

}  // namespace kf

// The solve run: logic passes while they place digits, then what the board calls for.
#include <chrono>

#include "model/Loesungszaehler.h"
#include "ui/Unit1.h"

namespace kf {

void TForm1::Kandidaten_anzeigen() {
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) Form2.StringGrid1.SetCell(c, r, Kandidatentext(c, r));
  }
}

namespace {
using Uhr = std::chrono::steady_clock;
// How long a computation may keep the window system waiting before it lets it run.
constexpr auto geduld = std::chrono::milliseconds(20);
}  // namespace

void TForm1::bedieneFenstersystem(Uhr::time_point& zuletzt) {
  if (!Application.CanProcessMessages()) return;
  if (Uhr::now() - zuletzt < geduld) return;
  if (!langerLauf_) beginneLangenLauf();
  Application.ProcessMessages();
  zuletzt = Uhr::now();
}

// Without a digit of a random step on the board, every digit there is a given or follows
// from the givens by logic; if that board has no solution, no restart can find one.
std::optional<std::string> TForm1::begruendeBrettOhneLoesung() const {
  for (const Herkunft h : herkunft_) {
    if (h == Herkunft::Zufall) return std::nullopt;
  }
  const auto ergebnis = Loesungszaehler::zaehleLoesungen(liesZiffernbrett());
  if (ergebnis.zahl != Loesungszaehler::Loesungszahl::Keine) return std::nullopt;
  return Loesungszaehler::beschreibe(ergebnis);
}

void TForm1::Berechnung() {
  Laufzustand zustand = Laufzustand::Pass;
  std::uint64_t durchgaenge = 0;
  bool vomZufallsschritt = false;  // origin of a restart
  std::uint64_t neustarts = 0;
  std::uint64_t schritte = 0;
  auto zuletzt = Uhr::now();
  stoppAngefordert = false;

  while (zustand != Laufzustand::End) {
    switch (zustand) {
      case Laufzustand::Pass: {
        const Durchgangsergebnis e = Durchgang();
        ++durchgaenge;
        if (e == Durchgangsergebnis::Gesetzt) {
          zustand = Laufzustand::LogicCount;
        } else if (e == Durchgangsergebnis::Widerspruch) {
          vomZufallsschritt = false;
          zustand = Laufzustand::Restart;
        } else {
          zustand = Laufzustand::Stuck;
        }
        break;
      }
      case Laufzustand::LogicCount:
        ++Logikzahlen;
        zeigeZahl(Panel11, Logikzahlen);
        zeigeZahl(Panel12, std::int64_t{Zufallszahlen} + Logikzahlen);
        zustand = Laufzustand::Pass;
        break;
      case Laufzustand::Stuck:
        if (Sicherung_vorhanden == 0) {
          speichern();
          Sicherung_vorhanden = 1;
        }
        if (zaehleGefuellteZellen() == 81) {
          zustand = Laufzustand::Full;
        } else if (CheckBox1.Checked()) {
          Kandidatenzahl = 1;
          zustand = Laufzustand::RandomStep;
        } else {
          zustand = Laufzustand::GiveUp;
        }
        break;
      case Laufzustand::Full:
        beendeLangenLauf();
        Timer1.Enabled = false;
        if (Generiermodus == 1) {
          const std::int32_t n = liesZahl(Edit3, 20);
          for (std::int32_t k = 81 - n; k > 0; --k) neues_Sudoku();
          macheZiffernZuGegebenen();
        } else {
          Application.ShowMessage("Berechnung beendet!");
        }
        Generiermodus = 0;
        zustand = Laufzustand::End;
        break;
      case Laufzustand::GiveUp:
        beendeLangenLauf();
        Timer1.Enabled = false;
        Application.ShowMessage("keine rein logische Lösung möglich!");
        zustand = Laufzustand::End;
        break;
      case Laufzustand::RandomStep:
        if (Zufallszahl_setzen() == Zufallsergebnis::Gesetzt) {
          zustand = CheckBox2.Checked() ? Laufzustand::Pass : Laufzustand::End;
        } else {
          vomZufallsschritt = true;
          zustand = Laufzustand::Restart;
        }
        break;
      case Laufzustand::Restart:
        if (const auto meldung = begruendeBrettOhneLoesung()) {
          // No restart can mend this board. It would put back the snapshot, which before
          // the first stuck pass of this solve is an earlier puzzle's board or an empty
          // one, and solve that instead. The run ends here, with the board as it stands.
          beendeLangenLauf();
          Timer1.Enabled = false;
          Generiermodus = 0;
          Application.ShowMessage(*meldung);
          zustand = Laufzustand::End;
          break;
        }
        Zuruecksetzen();
        ++neustarts;
        if (CheckBox2.Checked()) {
          Kandidatenzahl = 1;
          zustand = Laufzustand::RandomStep;
        } else {
          zustand = vomZufallsschritt ? Laufzustand::End : Laufzustand::Stuck;
        }
        break;
      case Laufzustand::End:
        break;
    }

    // A step boundary. A solve with "extrem schnell" on a board without a solution
    // would restart for ever; it lets the window system run now and then, and ends here
    // when "Stopp" was pressed or the window closed meanwhile.
    if (zustand == Laufzustand::End) break;
    if (neustartgrenze != 0 && neustarts >= neustartgrenze) {
      Timer1.Enabled = false;
      zustand = Laufzustand::End;
    } else if ((++schritte & 255U) == 0) {
      bedieneFenstersystem(zuletzt);
      if (stoppAngefordert || Application.Terminated) zustand = Laufzustand::End;
    }
  }
  beendeLangenLauf();

  // The closing, once for every pass of the run. Without the pair check every further
  // closing writes the same texts again, so one stands for all. With it, a pair check that
  // strikes nothing leaves the table as it found it, and so every further closing would
  // repeat it exactly: it stands for the rest.
  for (std::uint64_t k = 0; k < durchgaenge; ++k) {
    Kandidaten_anzeigen();
    Edit4.Visible = false;
    if (!CheckBox3.Checked()) break;
    const std::array<Ziffernmenge, 81> vorher = Kandidaten;
    Paarpruefung();
    if (Kandidaten == vorher) break;
  }
}

// While a long solve lets the window system run, only "Stopp" may be used and no timer
// tick is handled.
void TForm1::beginneLangenLauf() {
  langerLauf_ = true;
  vorherFrei_.assign(Controls.size(), false);
  for (std::size_t i = 0; i < Controls.size(); ++i) {
    vorherFrei_[i] = Controls[i]->Enabled;
    if (Controls[i] != &Button4) Controls[i]->Enabled = false;
  }
  menueVorherFrei_ = brettmenue.Enabled;
  brettmenue.Enabled = false;
  ++Timer1.Blocked;
}

void TForm1::beendeLangenLauf() {
  if (!langerLauf_) return;
  langerLauf_ = false;
  for (std::size_t i = 0; i < Controls.size(); ++i) Controls[i]->Enabled = vorherFrei_[i];
  brettmenue.Enabled = menueVorherFrei_;
  --Timer1.Blocked;
}

}  // namespace kf

// A second, deliberately plain engine for the tests: the candidate scan, the logic pass,
// the random step, snapshot and restart and the solve run, each written the slow and
// obvious way. It keeps its own candidate table as 9 x 9 x 10 flags, reads every cell
// text afresh and compares texts, and derives nothing. The fast engine of TForm1 must do
// exactly what this one does: same cells, same digits, same draws, same counters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/Unit1.h"

namespace kf::referenz {

// The board as the reference engine sees it: 81 texts read and written by column and row.
class Brett {
 public:
  Brett() = default;
  Brett(const Brett&) = delete;
  Brett& operator=(const Brett&) = delete;
  virtual ~Brett() = default;
  [[nodiscard]] virtual const std::string& liesZelle(int c, int r) const = 0;
  virtual void setzeZelle(int c, int r, const std::string& text) = 0;
};

// A board of its own: 81 texts, entry column * 9 + row.
class Brettkopie : public Brett {
 public:
  std::array<std::string, 81> texte;

  Brettkopie() = default;
  explicit Brettkopie(const TForm1& form) { uebernehmen(form); }
  void uebernehmen(const TForm1& form) {
    for (int c = 0; c < 9; ++c) {
      for (int r = 0; r < 9; ++r) texte[berechneZellindex(c, r)] = form.liesZelle(c, r);
    }
  }
  [[nodiscard]] const std::string& liesZelle(int c, int r) const override {
    return texte[berechneZellindex(c, r)];
  }
  void setzeZelle(int c, int r, const std::string& text) override {
    texte[berechneZellindex(c, r)] = text;
  }
};

// The board of a main window, read through liesZelle and written through setzeZelle.
class Fensterbrett : public Brett {
 public:
  explicit Fensterbrett(TForm1& form) : form_(form) {}
  [[nodiscard]] const std::string& liesZelle(int c, int r) const override {
    return form_.liesZelle(c, r);
  }
  void setzeZelle(int c, int r, const std::string& text) override { form_.setzeZelle(c, r, text); }

 private:
  TForm1& form_;
};

class Referenz {
 public:
  explicit Referenz(Brett& brett) : brett_(brett) {
    for (int d = 0; d <= 9; ++d) ziffertext[static_cast<std::size_t>(d)] = std::to_string(d);
  }

  // ---- state, named as in the main window ----
  int Kandidaten[9][9][10] = {};  // [column][row][digit 1-9]; index 0 unused
  int Blockziffern[10] = {};      // [digit 1-9]
  std::uint32_t Zufallssaat = 0;
  std::int32_t Kandidatenzahl = 0;
  std::int32_t Wahl_Spalte[1001] = {};
  std::int32_t Wahl_Zeile[1001] = {};
  std::int32_t Wahl_Zahl[1001] = {};
  std::int32_t Logikzahlen = 0;
  std::int32_t Zufallszahlen = 0;
  std::int32_t Versuche = 0;
  std::int32_t Sicherung_vorhanden = 0;
  std::string Sicherung[81];
  // Whether a random step placed the digit of a cell ([column][row]), on the board and in
  // the snapshot (entry column * 9 + row).
  bool Zufallsziffer[9][9] = {};
  bool SicherungZufall[81] = {};
  // The options as the check boxes "Zufallsschritte" and "extrem schnell" hold them.
  bool zufallsschritte = true;
  bool extremSchnell = false;
  // Whether Timer1 would be on.
  bool timerAn = false;
  std::vector<std::string> meldungen;
  // The snapshot last looked at after a restart, and whether it has no solution.
  std::string gepruefteSicherung[81];
  bool sicherungGeprueft = false;
  std::optional<std::string> sicherungMeldung;
  // A solve with "extrem schnell" ends (as the main window's bound does) after this many
  // restarts within one run; 0: no bound.
  std::uint64_t neustartgrenze = 0;

  // ---- what the last steps did, for the comparison ----
  std::int32_t wahlanzahl = 0;  // listed cells of the last listing
  int gesetztSpalte = -1;       // the last Zahl_setzen
  int gesetztZeile = -1;
  int gesetztZiffer = 0;
  std::uint64_t durchgaenge = 0;  // passes of the last run

  // The decimal text of 0 to 9.
  std::array<std::string, 10> ziffertext;

  // ---- the random draw ----
  std::uint32_t Zufall(std::uint32_t n) {
    Zufallssaat = static_cast<std::uint32_t>(
        (static_cast<std::uint64_t>(Zufallssaat) * 134775813ULL + 1ULL) % 4294967296ULL);
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * Zufallssaat) >> 32U);
  }

  // ---- the board, by its texts ----
  [[nodiscard]] bool istLeer(int c, int r) const { return brett_.liesZelle(c, r) == ""; }
  [[nodiscard]] bool haelt(int c, int r, int d) const {
    return brett_.liesZelle(c, r) == ziffertext[static_cast<std::size_t>(d)];
  }

  // ---- placing a digit ----
  void Zahl_setzen(int c, int r, int d) {
    brett_.setzeZelle(c, r, ziffertext[static_cast<std::size_t>(d)]);
    Zufallsziffer[c][r] = false;
    for (int x = 0; x <= 8; ++x) Kandidaten[x][r][d] = 0;
    for (int y = 0; y <= 8; ++y) Kandidaten[c][y][d] = 0;
    const int c0 = 3 * (c / 3);
    const int r0 = 3 * (r / 3);
    for (int x = c0; x <= c0 + 2; ++x) {
      for (int y = r0; y <= r0 + 2; ++y) Kandidaten[x][y][d] = 0;
    }
    for (int e = 1; e <= 9; ++e) Kandidaten[c][r][e] = 0;
    gesetztSpalte = c;
    gesetztZeile = r;
    gesetztZiffer = d;
  }

  [[nodiscard]] std::string Kandidatentext(int c, int r) const {
    std::string text;
    for (int d = 1; d <= 9; ++d) {
      if (Kandidaten[c][r][d] == 1) text += ziffertext[static_cast<std::size_t>(d)];
    }
    return text;
  }

  // Block digits of the block whose top left cell is (c0, r0).
  void fuelleBlockziffern(int c0, int r0) {
    for (int d = 1; d <= 9; ++d) Blockziffern[d] = 0;
    for (int c = c0; c <= c0 + 2; ++c) {
      for (int r = r0; r <= r0 + 2; ++r) {
        if (!istLeer(c, r)) {
          for (int d = 1; d <= 9; ++d) {
            if (haelt(c, r, d)) Blockziffern[d] = 1;
          }
        }
      }
    }
  }

  // ---- the candidate scan ----
  void scannen() {
    for (int c = 0; c <= 8; ++c) {
      for (int r = 0; r <= 8; ++r) {
        for (int d = 1; d <= 9; ++d) Kandidaten[c][r][d] = 0;
      }
    }
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        const int c0 = 3 * (i - 1);
        const int r0 = 3 * (j - 1);
        fuelleBlockziffern(c0, r0);
        for (int c = c0; c <= c0 + 2; ++c) {
          for (int r = r0; r <= r0 + 2; ++r) {
            if (!istLeer(c, r)) continue;
            for (int d = 1; d <= 9; ++d) {
              if (Blockziffern[d] != 0) continue;
              int anzahl = 0;
              for (int x = 0; x <= 8; ++x) {
                if (haelt(x, r, d)) ++anzahl;
              }
              for (int y = 0; y <= 8; ++y) {
                if (haelt(c, y, d)) ++anzahl;
              }
              if (anzahl == 0) Kandidaten[c][r][d] = 1;
            }
          }
        }
      }
    }
  }

  // ---- the logic pass ----
  Durchgangsergebnis Durchgang() {
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        const int c0 = 3 * (i - 1);
        const int r0 = 3 * (j - 1);
        fuelleBlockziffern(c0, r0);
        for (int c = c0; c <= c0 + 2; ++c) {
          for (int r = r0; r <= r0 + 2; ++r) {
            if (!istLeer(c, r)) continue;
            int passend = 0;
            int letztePassende = 0;
            for (int d = 1; d <= 9; ++d) {
              if (Blockziffern[d] != 0) continue;
              int aufDemBrett = 0;
              for (int x = 0; x <= 8; ++x) {
                if (haelt(x, r, d)) ++aufDemBrett;
              }
              for (int y = 0; y <= 8; ++y) {
                if (haelt(c, y, d)) ++aufDemBrett;
              }
              if (aufDemBrett == 0) {
                passend = passend + 1;
                letztePassende = d;
              }
              int blockOhne = 0;
              for (int x = c0; x <= c0 + 2; ++x) {
                for (int y = r0; y <= r0 + 2; ++y) {
                  if (Kandidaten[x][y][d] == 0) ++blockOhne;
                }
              }
              if (blockOhne == 8 && Kandidaten[c][r][d] == 1) {
                Zahl_setzen(c, r, d);
                return Durchgangsergebnis::Gesetzt;
              }
              if (blockOhne == 9) return Durchgangsergebnis::Widerspruch;
              int spalteOhne = 0;
              for (int y = 0; y <= 8; ++y) {
                if (Kandidaten[c][y][d] == 0) ++spalteOhne;
              }
              if (spalteOhne == 8 && aufDemBrett == 0) {
                Zahl_setzen(c, r, d);
                return Durchgangsergebnis::Gesetzt;
              }
              int zeileOhne = 0;
              for (int x = 0; x <= 8; ++x) {
                if (Kandidaten[x][r][d] == 0) ++zeileOhne;
              }
              if (zeileOhne == 8 && aufDemBrett == 0) {
                Zahl_setzen(c, r, d);
                return Durchgangsergebnis::Gesetzt;
              }
            }
            if (passend == 1) {
              Zahl_setzen(c, r, letztePassende);
              return Durchgangsergebnis::Gesetzt;
            }
          }
        }
      }
    }
    return Durchgangsergebnis::Nichts;
  }

  // ---- the random step ----
  Zufallsergebnis Zufallszahl_setzen() {
    for (;;) {
      std::int32_t anzahl = 0;
      for (int c = 0; c <= 8; ++c) {
        for (int r = 0; r <= 8; ++r) {
          if (!istLeer(c, r)) continue;
          int ziffern[9] = {};
          int n = 0;
          for (int d = 1; d <= 9; ++d) {
            if (Kandidaten[c][r][d] == 1) ziffern[n++] = d;
          }
          if (n == Kandidatenzahl && n > 0) {
            anzahl = anzahl + 1;
            Wahl_Spalte[anzahl] = c;
            Wahl_Zeile[anzahl] = r;
            const std::uint32_t i = Zufall(static_cast<std::uint32_t>(n));
            Wahl_Zahl[anzahl] = ziffern[i];
          }
        }
      }
      wahlanzahl = anzahl;
      if (anzahl == 0) {
        if (Kandidatenzahl >= 9) {
          Kandidatenzahl = 1;
          return Zufallsergebnis::Keine;
        }
        Kandidatenzahl = Kandidatenzahl + 1;
        continue;
      }
      Zufallszahlen = Zufallszahlen + 1;
      const std::uint32_t pick = Zufall(static_cast<std::uint32_t>(anzahl)) + 1U;
      Zahl_setzen(Wahl_Spalte[pick], Wahl_Zeile[pick], Wahl_Zahl[pick]);
      Zufallsziffer[Wahl_Spalte[pick]][Wahl_Zeile[pick]] = true;
      return Zufallsergebnis::Gesetzt;
    }
  }

  // ---- snapshot and restart ----
  void speichern() {
    for (int c = 0; c <= 8; ++c) {
      for (int r = 0; r <= 8; ++r) {
        Sicherung[c * 9 + r] = brett_.liesZelle(c, r);
        SicherungZufall[c * 9 + r] = Zufallsziffer[c][r];
      }
    }
  }
  void laden() {
    for (int c = 0; c <= 8; ++c) {
      for (int r = 0; r <= 8; ++r) {
        brett_.setzeZelle(c, r, Sicherung[c * 9 + r]);
        Zufallsziffer[c][r] = SicherungZufall[c * 9 + r];
      }
    }
  }

  // ---- a board that no restart can mend ----
  // The digit of cell (c, r): 1 to 9, or 0 for any text that is not one of "1" to "9".
  [[nodiscard]] int zifferIn(int c, int r) const {
    for (int d = 1; d <= 9; ++d) {
      if (haelt(c, r, d)) return d;
    }
    return 0;
  }
  // Whether digit d may go into the empty cell (c, r) of `z` ([column][row]).
  static bool passt(const int (&z)[9][9], int c, int r, int d) {
    for (int k = 0; k <= 8; ++k) {
      if (z[k][r] == d || z[c][k] == d) return false;
    }
    for (int x = 3 * (c / 3); x <= 3 * (c / 3) + 2; ++x) {
      for (int y = 3 * (r / 3); y <= 3 * (r / 3) + 2; ++y) {
        if (z[x][y] == d) return false;
      }
    }
    return true;
  }
  // Tries every digit in the empty cell with the fewest that fit, and so on, until the
  // board is full (true) or nothing fits.
  static bool findeLoesung(int (&z)[9][9]) {
    int besteSpalte = -1;
    int besteZeile = -1;
    int wenigste = 10;
    for (int c = 0; c <= 8; ++c) {
      for (int r = 0; r <= 8; ++r) {
        if (z[c][r] != 0) continue;
        int n = 0;
        for (int d = 1; d <= 9; ++d) {
          if (passt(z, c, r, d)) ++n;
        }
        if (n < wenigste) {
          wenigste = n;
          besteSpalte = c;
          besteZeile = r;
        }
      }
    }
    if (besteSpalte < 0) return true;
    for (int d = 1; d <= 9; ++d) {
      if (!passt(z, besteSpalte, besteZeile, d)) continue;
      z[besteSpalte][besteZeile] = d;
      if (findeLoesung(z)) return true;
      z[besteSpalte][besteZeile] = 0;
    }
    return false;
  }
  // The message a solve ends with instead of a restart: when no digit of the board came
  // from a random step and the board has no solution. Rows, then columns, then blocks, each
  // 1 to 9, are searched for a digit that stands twice, the smallest first.
  [[nodiscard]] std::optional<std::string> meldungOhneLoesung() const {
    for (int c = 0; c <= 8; ++c) {
      for (int r = 0; r <= 8; ++r) {
        if (Zufallsziffer[c][r]) return std::nullopt;
      }
    }
    return meldungFuerBrett();
  }
  // The message of "Lösungen zählen" when the board has no solution, else none.
  [[nodiscard]] std::optional<std::string> meldungFuerBrett() const {
    const char* arten[3] = {"Zeile", "Spalte", "Block"};
    for (int art = 0; art < 3; ++art) {
      for (int n = 0; n <= 8; ++n) {
        int anzahl[10] = {};
        for (int k = 0; k <= 8; ++k) {
          int c = k;
          int r = n;
          if (art == 1) {
            c = n;
            r = k;
          } else if (art == 2) {
            c = 3 * (n % 3) + k % 3;
            r = 3 * (n / 3) + k / 3;
          }
          ++anzahl[zifferIn(c, r)];
        }
        for (int d = 1; d <= 9; ++d) {
          if (anzahl[d] > 1) {
            return "Das Sudoku hat keine Lösung: Die Ziffer " +
                   ziffertext[static_cast<std::size_t>(d)] + " steht mehrfach in " + arten[art] +
                   " " + std::to_string(n + 1) + ".";
          }
        }
      }
    }
    int z[9][9] = {};
    for (int c = 0; c <= 8; ++c) {
      for (int r = 0; r <= 8; ++r) z[c][r] = zifferIn(c, r);
    }
    if (findeLoesung(z)) return std::nullopt;
    return "Das Sudoku hat keine Lösung.";
  }
  // meldungFuerBrett right after a restart, looked up again only for another snapshot.
  std::optional<std::string> meldungFuerSicherung() {
    bool gleich = sicherungGeprueft;
    for (int c = 0; c <= 8; ++c) {
      for (int r = 0; r <= 8; ++r) {
        if (brett_.liesZelle(c, r) != gepruefteSicherung[c * 9 + r]) gleich = false;
      }
    }
    if (!gleich) {
      for (int c = 0; c <= 8; ++c) {
        for (int r = 0; r <= 8; ++r) gepruefteSicherung[c * 9 + r] = brett_.liesZelle(c, r);
      }
      sicherungMeldung = meldungFuerBrett();
      sicherungGeprueft = true;
    }
    return sicherungMeldung;
  }
  void Zuruecksetzen() {
    Versuche = Versuche + 1;
    laden();
    scannen();
  }

  // ---- the solve run, its states as a loop ----
  void Berechnung() {
    enum class Zustand { Pass, LogicCount, Stuck, Full, GiveUp, RandomStep, Restart, End };
    Zustand z = Zustand::Pass;
    bool vomZufallsschritt = false;
    std::uint64_t neustarts = 0;
    durchgaenge = 0;
    while (z != Zustand::End) {
      switch (z) {
        case Zustand::Pass: {
          const Durchgangsergebnis e = Durchgang();
          ++durchgaenge;
          if (e == Durchgangsergebnis::Gesetzt) {
            z = Zustand::LogicCount;
          } else if (e == Durchgangsergebnis::Widerspruch) {
            vomZufallsschritt = false;
            z = Zustand::Restart;
          } else {
            z = Zustand::Stuck;
          }
          break;
        }
        case Zustand::LogicCount:
          Logikzahlen = Logikzahlen + 1;
          z = Zustand::Pass;
          break;
        case Zustand::Stuck: {
          if (Sicherung_vorhanden == 0) {
            speichern();
            Sicherung_vorhanden = 1;
          }
          int gefuellt = 0;
          for (int c = 0; c <= 8; ++c) {
            for (int r = 0; r <= 8; ++r) {
              if (brett_.liesZelle(c, r) != "") ++gefuellt;
            }
          }
          if (gefuellt == 81) {
            z = Zustand::Full;
          } else if (zufallsschritte) {
            Kandidatenzahl = 1;
            z = Zustand::RandomStep;
          } else {
            z = Zustand::GiveUp;
          }
          break;
        }
        case Zustand::Full:
          timerAn = false;
          meldungen.push_back("Berechnung beendet!");
          z = Zustand::End;
          break;
        case Zustand::GiveUp:
          timerAn = false;
          meldungen.push_back("keine rein logische Lösung möglich!");
          z = Zustand::End;
          break;
        case Zustand::RandomStep:
          if (Zufallszahl_setzen() == Zufallsergebnis::Gesetzt) {
            z = extremSchnell ? Zustand::Pass : Zustand::End;
          } else {
            vomZufallsschritt = true;
            z = Zustand::Restart;
          }
          break;
        case Zustand::Restart:
          if (const auto meldung = meldungOhneLoesung()) {
            timerAn = false;
            meldungen.push_back(*meldung);
            z = Zustand::End;
            break;
          }
          Zuruecksetzen();
          ++neustarts;
          // The snapshot back on the board has no solution: the run ends there.
          if (const auto meldung = meldungFuerSicherung()) {
            timerAn = false;
            meldungen.push_back(*meldung);
            z = Zustand::End;
            break;
          }
          if (extremSchnell) {
            Kandidatenzahl = 1;
            z = Zustand::RandomStep;
          } else {
            z = vomZufallsschritt ? Zustand::End : Zustand::Stuck;
          }
          break;
        case Zustand::End:
          break;
      }
      if (z != Zustand::End && neustartgrenze != 0 && neustarts >= neustartgrenze) {
        timerAn = false;
        z = Zustand::End;
      }
    }
  }

  // ---- taking over the state of a main window ----
  // Copies the candidate table, the draw state, Kandidatenzahl, the counters and the
  // snapshot of `form`; the board itself is the Brett this engine was built on.
  void uebernehmen(const TForm1& form) {
    for (int c = 0; c <= 8; ++c) {
      for (int r = 0; r <= 8; ++r) {
        for (int d = 1; d <= 9; ++d) Kandidaten[c][r][d] = form.rechenwerk().istKandidat(c, r, d);
      }
    }
    Zufallssaat = form.rechenwerk().Zufallssaat;
    Kandidatenzahl = form.rechenwerk().Kandidatenzahl;
    Logikzahlen = form.rechenwerk().Logikzahlen;
    Zufallszahlen = form.rechenwerk().Zufallszahlen;
    Versuche = form.rechenwerk().Versuche;
    Sicherung_vorhanden = form.rechenwerk().Sicherung_vorhanden;
    for (std::size_t i = 0; i < 81; ++i) Sicherung[i] = form.rechenwerk().Sicherung[i];
    for (int c = 0; c <= 8; ++c) {
      for (int r = 0; r <= 8; ++r) {
        Zufallsziffer[c][r] = form.rechenwerk().liesHerkunft(c, r) == Herkunft::Zufall;
        SicherungZufall[c * 9 + r] =
            form.rechenwerk().liesSicherungsherkunft(c, r) == Herkunft::Zufall;
      }
    }
    zufallsschritte = form.CheckBox1.Checked();
    extremSchnell = form.CheckBox2.Checked();
    timerAn = form.Timer1.Enabled;
  }

 private:
  Brett& brett_;
};

}  // namespace kf::referenz

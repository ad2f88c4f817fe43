// A second, deliberately plain engine for the tests: the candidate scan, the logic pass,
// the random step, snapshot and restart and the solve run, each written the slow and
// obvious way. It keeps its own candidate table as 9 x 9 x 10 flags, reads every cell
// text afresh and compares texts, and derives nothing. The fast engine of TForm1 must do
// exactly what this one does: same cells, same digits, same draws, same counters.
#pragma once

#include <array>
#include <cstdint>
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
  [[nodiscard]] virtual const std::string& Zelle(int c, int r) const = 0;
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
      for (int r = 0; r < 9; ++r) texte[index(c, r)] = form.Zelle(c, r);
    }
  }
  [[nodiscard]] const std::string& Zelle(int c, int r) const override { return texte[index(c, r)]; }
  void setzeZelle(int c, int r, const std::string& text) override { texte[index(c, r)] = text; }

 private:
  static std::size_t index(int c, int r) { return static_cast<std::size_t>(c * 9 + r); }
};

// The board of a main window, read through Zelle and written through setzeZelle.
class Fensterbrett : public Brett {
 public:
  explicit Fensterbrett(TForm1& form) : form_(form) {}
  [[nodiscard]] const std::string& Zelle(int c, int r) const override { return form_.Zelle(c, r); }
  void setzeZelle(int c, int r, const std::string& text) override { form_.setzeZelle(c, r, text); }

 private:
  TForm1& form_;
};

class Referenz {
 public:
  explicit Referenz(Brett& brett) : brett_(brett) {
    for (int d = 0; d <= 9; ++d) Ziffertext[static_cast<std::size_t>(d)] = std::to_string(d);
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
  // The options as the check boxes "Zufallsschritte" and "extrem schnell" hold them.
  bool Zufallsschritte = true;
  bool extrem_schnell = false;
  // Whether Timer1 would be on.
  bool Timer_an = false;
  std::vector<std::string> Meldungen;
  // A solve with "extrem schnell" ends (as the main window's bound does) after this many
  // restarts within one run; 0: no bound.
  std::uint64_t Neustartgrenze = 0;

  // ---- what the last steps did, for the comparison ----
  std::int32_t Wahlanzahl = 0;  // listed cells of the last listing
  int gesetzt_Spalte = -1;      // the last Zahl_setzen
  int gesetzt_Zeile = -1;
  int gesetzt_Ziffer = 0;
  std::uint64_t Durchgaenge = 0;  // passes of the last run

  // The decimal text of 0 to 9.
  std::array<std::string, 10> Ziffertext;

  // ---- the random draw ----
  std::uint32_t Zufall(std::uint32_t n) {
    Zufallssaat = static_cast<std::uint32_t>(
        (static_cast<std::uint64_t>(Zufallssaat) * 134775813ULL + 1ULL) % 4294967296ULL);
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * Zufallssaat) >> 32U);
  }

  // ---- the board, by its texts ----
  [[nodiscard]] bool leer(int c, int r) const { return brett_.Zelle(c, r) == ""; }
  [[nodiscard]] bool haelt(int c, int r, int d) const {
    return brett_.Zelle(c, r) == Ziffertext[static_cast<std::size_t>(d)];
  }

  // ---- placing a digit ----
  void Zahl_setzen(int c, int r, int d) {
    brett_.setzeZelle(c, r, Ziffertext[static_cast<std::size_t>(d)]);
    for (int x = 0; x <= 8; ++x) Kandidaten[x][r][d] = 0;
    for (int y = 0; y <= 8; ++y) Kandidaten[c][y][d] = 0;
    const int c0 = 3 * (c / 3);
    const int r0 = 3 * (r / 3);
    for (int x = c0; x <= c0 + 2; ++x) {
      for (int y = r0; y <= r0 + 2; ++y) Kandidaten[x][y][d] = 0;
    }
    for (int e = 1; e <= 9; ++e) Kandidaten[c][r][e] = 0;
    gesetzt_Spalte = c;
    gesetzt_Zeile = r;
    gesetzt_Ziffer = d;
  }

  [[nodiscard]] std::string Kandidatentext(int c, int r) const {
    std::string text;
    for (int d = 1; d <= 9; ++d) {
      if (Kandidaten[c][r][d] == 1) text += Ziffertext[static_cast<std::size_t>(d)];
    }
    return text;
  }

  // Block digits of the block whose top left cell is (c0, r0).
  void Blockziffern_fuellen(int c0, int r0) {
    for (int d = 1; d <= 9; ++d) Blockziffern[d] = 0;
    for (int c = c0; c <= c0 + 2; ++c) {
      for (int r = r0; r <= r0 + 2; ++r) {
        if (!leer(c, r)) {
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
        Blockziffern_fuellen(c0, r0);
        for (int c = c0; c <= c0 + 2; ++c) {
          for (int r = r0; r <= r0 + 2; ++r) {
            if (!leer(c, r)) continue;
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
        Blockziffern_fuellen(c0, r0);
        for (int c = c0; c <= c0 + 2; ++c) {
          for (int r = r0; r <= r0 + 2; ++r) {
            if (!leer(c, r)) continue;
            int F = 0;
            int L = 0;
            for (int d = 1; d <= 9; ++d) {
              if (Blockziffern[d] != 0) continue;
              int S = 0;
              for (int x = 0; x <= 8; ++x) {
                if (haelt(x, r, d)) ++S;
              }
              for (int y = 0; y <= 8; ++y) {
                if (haelt(c, y, d)) ++S;
              }
              if (S == 0) {
                F = F + 1;
                L = d;
              }
              int B = 0;
              for (int x = c0; x <= c0 + 2; ++x) {
                for (int y = r0; y <= r0 + 2; ++y) {
                  if (Kandidaten[x][y][d] == 0) ++B;
                }
              }
              if (B == 8 && Kandidaten[c][r][d] == 1) {
                Zahl_setzen(c, r, d);
                return Durchgangsergebnis::gesetzt;
              }
              if (B == 9) return Durchgangsergebnis::Widerspruch;
              int C = 0;
              for (int y = 0; y <= 8; ++y) {
                if (Kandidaten[c][y][d] == 0) ++C;
              }
              if (C == 8 && S == 0) {
                Zahl_setzen(c, r, d);
                return Durchgangsergebnis::gesetzt;
              }
              int R = 0;
              for (int x = 0; x <= 8; ++x) {
                if (Kandidaten[x][r][d] == 0) ++R;
              }
              if (R == 8 && S == 0) {
                Zahl_setzen(c, r, d);
                return Durchgangsergebnis::gesetzt;
              }
            }
            if (F == 1) {
              Zahl_setzen(c, r, L);
              return Durchgangsergebnis::gesetzt;
            }
          }
        }
      }
    }
    return Durchgangsergebnis::nichts;
  }

  // ---- the random step ----
  Zufallsergebnis Zufallszahl_setzen() {
    for (;;) {
      std::int32_t anzahl = 0;
      for (int c = 0; c <= 8; ++c) {
        for (int r = 0; r <= 8; ++r) {
          if (!leer(c, r)) continue;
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
      Wahlanzahl = anzahl;
      if (anzahl == 0) {
        if (Kandidatenzahl >= 9) {
          Kandidatenzahl = 1;
          return Zufallsergebnis::keine;
        }
        Kandidatenzahl = Kandidatenzahl + 1;
        continue;
      }
      Zufallszahlen = Zufallszahlen + 1;
      const std::uint32_t pick = Zufall(static_cast<std::uint32_t>(anzahl)) + 1U;
      Zahl_setzen(Wahl_Spalte[pick], Wahl_Zeile[pick], Wahl_Zahl[pick]);
      return Zufallsergebnis::gesetzt;
    }
  }

  // ---- snapshot and restart ----
  void speichern() {
    for (int c = 0; c <= 8; ++c) {
      for (int r = 0; r <= 8; ++r) Sicherung[c * 9 + r] = brett_.Zelle(c, r);
    }
  }
  void laden() {
    for (int c = 0; c <= 8; ++c) {
      for (int r = 0; r <= 8; ++r) brett_.setzeZelle(c, r, Sicherung[c * 9 + r]);
    }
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
    Durchgaenge = 0;
    while (z != Zustand::End) {
      switch (z) {
        case Zustand::Pass: {
          const Durchgangsergebnis e = Durchgang();
          ++Durchgaenge;
          if (e == Durchgangsergebnis::gesetzt) {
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
              if (brett_.Zelle(c, r) != "") ++gefuellt;
            }
          }
          if (gefuellt == 81) {
            z = Zustand::Full;
          } else if (Zufallsschritte) {
            Kandidatenzahl = 1;
            z = Zustand::RandomStep;
          } else {
            z = Zustand::GiveUp;
          }
          break;
        }
        case Zustand::Full:
          Timer_an = false;
          Meldungen.push_back("Berechnung beendet!");
          z = Zustand::End;
          break;
        case Zustand::GiveUp:
          Timer_an = false;
          Meldungen.push_back("keine rein logische Lösung möglich!");
          z = Zustand::End;
          break;
        case Zustand::RandomStep:
          if (Zufallszahl_setzen() == Zufallsergebnis::gesetzt) {
            z = extrem_schnell ? Zustand::Pass : Zustand::End;
          } else {
            vomZufallsschritt = true;
            z = Zustand::Restart;
          }
          break;
        case Zustand::Restart:
          Zuruecksetzen();
          ++neustarts;
          if (extrem_schnell) {
            Kandidatenzahl = 1;
            z = Zustand::RandomStep;
          } else {
            z = vomZufallsschritt ? Zustand::End : Zustand::Stuck;
          }
          break;
        case Zustand::End:
          break;
      }
      if (z != Zustand::End && Neustartgrenze != 0 && neustarts >= Neustartgrenze) {
        Timer_an = false;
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
        for (int d = 1; d <= 9; ++d) Kandidaten[c][r][d] = form.Kandidat(c, r, d);
      }
    }
    Zufallssaat = form.Zufallssaat;
    Kandidatenzahl = form.Kandidatenzahl;
    Logikzahlen = form.Logikzahlen;
    Zufallszahlen = form.Zufallszahlen;
    Versuche = form.Versuche;
    Sicherung_vorhanden = form.Sicherung_vorhanden;
    for (std::size_t i = 0; i < 81; ++i) Sicherung[i] = form.Sicherung[i];
    Zufallsschritte = form.CheckBox1.Checked();
    extrem_schnell = form.CheckBox2.Checked();
    Timer_an = form.Timer1.Enabled;
  }

 private:
  Brett& brett_;
};

}  // namespace kf::referenz

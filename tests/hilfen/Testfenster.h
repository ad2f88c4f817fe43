// A window for the engine without any control: it keeps what the engine shows (counters,
// messages, the candidate window, the pair check's report) as plain values and lets a
// test set the check boxes and fields. It owns its engine; the cells are the engine's
// board.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "brett/Zelltext.h"
#include "brett/Ziffernmenge.h"
#include "hilfen/Brettzeile.h"
#include "rechenwerk/Fensterschnittstelle.h"
#include "rechenwerk/Rechenwerk.h"
#include "texte/Meldungstexte.h"

namespace kf::test {

class Testfenster final : public Fensterschnittstelle {
 public:
  // The check boxes as at program start: only "Zufallsschritte" is on.
  std::array<bool, 4> kaestchen{true, false, false, false};
  std::int32_t berechnungen = 1;
  std::int32_t felder = standardFelder;
  std::array<std::int64_t, 4> zaehler{};
  bool taktgeber = false;
  std::vector<std::string> meldungen;
  std::array<std::string, 81> kandidatenzellen{};  // entry column * 9 + row
  std::string paarpruefung;
  bool paarpruefungSichtbar = false;
  // How often the engine offered the window system time, and whether the program closes.
  int fensterzeiten = 0;
  bool schliesst = false;

  Rechenwerk werk{*this};

  Testfenster() = default;
  Testfenster(const Testfenster&) = delete;
  Testfenster& operator=(const Testfenster&) = delete;

  bool& an(Kontrollkaestchen k) { return kaestchen[static_cast<std::size_t>(k)]; }
  [[nodiscard]] std::int64_t zeigt(Zaehler z) const { return zaehler[static_cast<std::size_t>(z)]; }

  // Writes a puzzle line into the cells, as typing would.
  void setzeBrett(const Zeile81& puzzle) {
    for (int i = 0; i < 81; ++i) {
      schreibeZelle(berechneSpalte(i), berechneZeile(i),
                    bildeZelltext(puzzle[static_cast<std::size_t>(i)]));
    }
  }
  // The cells as a puzzle line; '?' for a text that is no digit.
  [[nodiscard]] Zeile81 liesBrett() const {
    Zeile81 zeile;
    for (int i = 0; i < 81; ++i)
      zeile += bildeZeilenzeichen(liesZelle(berechneSpalte(i), berechneZeile(i)));
    return zeile;
  }
  // Runs the engine as the timer's ticks would (one solve run each) while the timer is
  // on, at most `hoechstens` times; returns how many.
  int laufeTakte(int hoechstens = 100000) {
    int n = 0;
    for (; n < hoechstens && taktgeber; ++n) werk.Berechnung();
    return n;
  }

  // The board's cells, as the engine's board holds them; a write goes there.
  [[nodiscard]] const std::string& liesZelle(int c, int r) const { return werk.liesZelle(c, r); }
  void schreibeZelle(int c, int r, const std::string& text) { werk.setzeZelle(c, r, text); }
  [[nodiscard]] bool liesKaestchen(Kontrollkaestchen k) const override {
    return kaestchen[static_cast<std::size_t>(k)];
  }
  void setzeKaestchen(Kontrollkaestchen k, bool wert) override { an(k) = wert; }
  [[nodiscard]] std::int32_t liesZahl(Zahlenfeld feld) const override {
    return feld == Zahlenfeld::Felder ? felder : berechnungen;
  }
  void zeigeZaehler(Zaehler z, std::int64_t wert) override {
    zaehler[static_cast<std::size_t>(z)] = wert;
  }
  void schalteTaktgeber(bool wert) override { taktgeber = wert; }
  [[nodiscard]] bool istTaktgeberAn() const override { return taktgeber; }
  void zeigeMeldung(const Meldung& meldung) override {
    meldungen.push_back(formuliere(meldung, deutsch()));
  }
  void schreibeKandidatenzelle(int c, int r, const std::string& text) override {
    kandidatenzellen[berechneZellindex(c, r)] = text;
  }
  void zeigePaarpruefung(const std::string& text) override {
    paarpruefung = text;
    paarpruefungSichtbar = true;
  }
  void verbergePaarpruefung() override { paarpruefungSichtbar = false; }
  bool gewaehreFensterzeit(std::chrono::steady_clock::time_point& /*zuletzt*/) override {
    ++fensterzeiten;
    return schliesst;
  }
  void beendeLangenLauf() override {}
  [[nodiscard]] bool laeuftNoch() const override { return taktgeber; }
};

}  // namespace kf::test

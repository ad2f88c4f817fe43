// The board, the candidate table, the candidate scan and "kontrollieren".
#include "rechenwerk/Rechenwerk.h"

namespace kf {

namespace {

constexpr const auto& einheiten = Spaltengeometrie::einheitenDerZelle;
constexpr const auto& nachbarn = Spaltengeometrie::nachbarn;

}  // namespace

void Rechenwerk::aendereKandidaten(std::size_t i, Ziffernmenge neu) {
  const Ziffernmenge alt = Kandidaten[i];
  Ziffernmenge anders = alt ^ neu;
  if (anders == 0) return;
  Kandidaten[i] = neu;
  for (; anders != 0; anders = entferneNiedrigste(anders)) {
    const Ziffernmenge bit = isoliereNiedrigste(anders);
    const auto d = static_cast<std::size_t>(findeNiedrigste(bit));
    const bool dazu = (neu & bit) != 0;
    for (const std::uint8_t u : einheiten[i]) {
      auto& zahl = kandZahl_[u][d];
      zahl = static_cast<std::uint8_t>(dazu ? zahl + 1 : zahl - 1);
      kandIrgendwo_[u] = zahl != 0 ? (kandIrgendwo_[u] | bit) : (kandIrgendwo_[u] & ~bit);
      kandEinmal_[u] = zahl == 1 ? (kandEinmal_[u] | bit) : (kandEinmal_[u] & ~bit);
    }
  }
}

void Rechenwerk::setzeKandidat(int c, int r, int d, int wert) {
  if (c < 0 || c > 8 || r < 0 || r > 8 || d < 1 || d > 9) return;
  const std::size_t i = berechneZellindex(c, r);
  const Ziffernmenge bit = bildeMenge(d);
  aendereKandidaten(i, wert != 0 ? (Kandidaten[i] | bit) : (Kandidaten[i] & ~bit));
}

void Rechenwerk::Zahl_setzen(int c, int r, int d) {
  brett_.schreibeZiffer(berechneZellindex(c, r), d);
  // The digit leaves the candidates of the cell's row, column and block ...
  const Ziffernmenge bit = bildeMenge(d);
  const std::size_t i = berechneZellindex(c, r);
  for (const std::uint8_t n : nachbarn[i]) {
    if ((Kandidaten[n] & bit) == 0) continue;
    Kandidaten[n] &= ~bit;
    for (const std::uint8_t u : einheiten[n]) {
      auto& zahl = kandZahl_[u][static_cast<std::size_t>(d)];
      --zahl;
      if (zahl == 0) kandIrgendwo_[u] &= ~bit;
      kandEinmal_[u] = zahl == 1 ? (kandEinmal_[u] | bit) : (kandEinmal_[u] & ~bit);
    }
  }
  // ... and the cell keeps none.
  aendereKandidaten(i, 0);
}

std::string Rechenwerk::Kandidatentext(int c, int r) const {
  std::string text;
  const Ziffernmenge menge = liesKandidaten(c, r);
  for (int d = 1; d <= 9; ++d) {
    if (enthaelt(menge, d)) text.push_back(static_cast<char>('0' + d));
  }
  return text;
}

// Rebuilds the table from the board alone: a digit is a candidate of an empty cell
// exactly when it stands neither in the cell's block nor in its row nor in its column.
void Rechenwerk::scannen() {
  for (auto& z : kandZahl_) z.fill(0);
  for (std::size_t i = 0; i < 81; ++i) {
    const auto& [zeile, spalte, block] = einheiten[i];
    const Ziffernmenge menge =
        brett_.liesInhalt(i) != 0
            ? 0U
            : entferne(alleZiffern, vereinige(vereinige(brett_.liesZaehlung().ziffernIn(zeile),
                                                        brett_.liesZaehlung().ziffernIn(spalte)),
                                              brett_.liesZaehlung().ziffernIn(block)));
    Kandidaten[i] = menge;
    for (Ziffernmenge rest = menge; rest != 0; rest = entferneNiedrigste(rest)) {
      const auto d = static_cast<std::size_t>(findeNiedrigste(rest));
      ++kandZahl_[zeile][d];
      ++kandZahl_[spalte][d];
      ++kandZahl_[block][d];
    }
  }
  for (std::size_t u = 0; u < 27; ++u) {
    Ziffernmenge irgendwo = 0;
    Ziffernmenge einmal = 0;
    for (int d = 1; d <= 9; ++d) {
      const auto zahl = kandZahl_[u][static_cast<std::size_t>(d)];
      if (zahl != 0) irgendwo |= bildeMenge(d);
      if (zahl == 1) einmal |= bildeMenge(d);
    }
    kandIrgendwo_[u] = irgendwo;
    kandEinmal_[u] = einmal;
  }
}

void Rechenwerk::merkeSolverziffer(int c, int r, Herkunft herkunft) {
  letzteSolverzelle_ = berechneZellindex(c, r);
  brett_.setzeHerkunft(letzteSolverzelle_, herkunft);
}

bool Rechenwerk::istImKonflikt(int c, int r) const {
  const std::size_t i = berechneZellindex(c, r);
  return brett_.liesZaehlung().stehtMehrfach(i, brett_.liesInhalt(i));
}

int Rechenwerk::liesLetzteSpalte() const {
  const Herkunft h =
      letzteSolverzelle_ < 81 ? brett_.liesHerkunft(letzteSolverzelle_) : Herkunft::Leer;
  const bool steht = h == Herkunft::Logik || h == Herkunft::Zufall;
  return steht ? static_cast<int>(letzteSolverzelle_ / 9) : -1;
}

int Rechenwerk::liesLetzteZeile() const {
  return liesLetzteSpalte() < 0 ? -1 : static_cast<int>(letzteSolverzelle_ % 9);
}

void Rechenwerk::leereZaehlerUndBrett() {
  Versuche = 0;
  for (const Zaehler z :
       {Zaehler::Versuche, Zaehler::Zufallszahlen, Zaehler::Logikzahlen, Zaehler::Gesamt}) {
    zeigeZaehler(z, 0);
  }
  Zufallszahlen = 0;
  Logikzahlen = 0;
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) setzeZelle(c, r, "");
  }
}

// Every row and column must sum to 45, and beyond that every row, column and block must
// hold each digit exactly once (equal sums alone would pass a board of 81 fives).
bool Rechenwerk::istRichtigGeloest() {
  Spaltensummen.fill(0);
  Zeilensummen.fill(0);
  const auto wert = [this](int c, int r) {
    const int code = liesInhalt(c, r);
    return code <= 9 ? code : 0;
  };
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) Spaltensummen[static_cast<std::size_t>(c)] += wert(c, r);
  }
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) Zeilensummen[static_cast<std::size_t>(r)] += wert(c, r);
  }
  int treffer = 0;
  for (const auto s : Spaltensummen) treffer += s == 45;
  for (const auto s : Zeilensummen) treffer += s == 45;

  // Every cell holds a digit, and no digit stands twice in a unit.
  bool voll = true;
  for (std::size_t i = 0; i < 81; ++i) {
    const int code = brett_.liesInhalt(i);
    voll = voll && code >= 1 && code <= 9;
  }
  const bool einmalig = voll && !brett_.liesZaehlung().findeErstenKonflikt();
  return treffer == 18 && einmalig;
}

}  // namespace kf

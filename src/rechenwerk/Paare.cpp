// The pair check: k cells of a row or column sharing one candidate string of exactly k
// digits take those digits from every other empty cell of the line.
#include "rechenwerk/Rechenwerk.h"

namespace kf {

void Rechenwerk::Paarpruefung() {
  std::array<std::string, 81> texte;  // entry column * 9 + row
  const auto aufbauen = [&] {
    for (int c = 0; c < 9; ++c) {
      for (int r = 0; r < 9; ++r) texte[berechneZellindex(c, r)] = Kandidatentext(c, r);
    }
  };

  // One line: position p of line `nummer` (1 to 9) is the cell zelle(nummer - 1, p).
  const auto pruefen = [&](auto zelle, const char* richtung) {
    for (int nummer = 1; nummer <= 9; ++nummer) {
      std::array<std::string, 9> arbeit;
      std::array<std::string, 9> gruppe;
      std::array<std::int32_t, 9> groesse{};
      for (int p = 0; p < 9; ++p) {
        const auto [c, r] = zelle(nummer - 1, p);
        arbeit[static_cast<std::size_t>(p)] = texte[berechneZellindex(c, r)];
        groesse[static_cast<std::size_t>(p)] = 1;
      }
      for (std::size_t p = 0; p < 8; ++p) {
        for (std::size_t q = p + 1; q < 9; ++q) {
          if (!arbeit[p].empty() && arbeit[p] == arbeit[q]) {
            gruppe[p] = arbeit[p];
            ++groesse[p];
            arbeit[q].clear();
          }
        }
      }
      for (std::size_t p = 0; p < 9; ++p) {
        const std::string& g = gruppe[p];
        if (g.empty() || groesse[p] != static_cast<std::int32_t>(g.size()) || groesse[p] >= 9) {
          continue;
        }
        for (int i = 1; i <= 9; ++i) {
          const auto [c, r] = zelle(nummer - 1, i - 1);
          for (std::size_t l = 1; l <= g.size(); ++l) {
            if (texte[berechneZellindex(c, r)] != g && liesInhalt(c, r) == 0) {
              setzeKandidat(c, r, g[l - 1] - '0', 0);
              fenster_.zeigePaarpruefung(std::to_string(nummer) + richtung + " " +
                                         std::to_string(l));
            }
          }
        }
      }
    }
  };

  aufbauen();
  pruefen([](int zeile, int p) { return std::pair{p, zeile}; }, " waagerecht");
  aufbauen();
  pruefen([](int spalte, int p) { return std::pair{spalte, p}; }, " senkrecht");
  Kandidaten_anzeigen();
}

}  // namespace kf

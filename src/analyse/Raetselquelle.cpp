// The puzzles of "eindeutiges Sudoku" with their numbers.
#include "analyse/Raetselquelle.h"

#include <algorithm>

#include "analyse/Bewerter.h"
#include "analyse/Stufensudoku.h"

namespace kf {

// Produces puzzles together with a number from which they can be made again. The number holds the
// stream position times 100 plus the wanted count of filled cells, so position 12 with 30 cells
// gives 1230. erzeuge draws from the fixed stream or, when plaetze_ is set, from random positions,
// and erzeugeNummer takes a number apart and replays it with a generator of its own.
std::uint64_t Raetselquelle::bildeNummer(std::uint64_t strompos, int felder) {
  return strompos * 100 + static_cast<std::uint64_t>(std::clamp(felder, 0, 81));
}

std::optional<std::uint64_t> Raetselquelle::liesNummer(std::string_view text) {
  const std::size_t anfang = text.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return std::nullopt;
  text = text.substr(anfang, text.find_last_not_of(' ') + 1 - anfang);
  // Eighteen digits stay below 10^18 and so fit into 64 bits; the loop below cannot overflow.
  if (text.size() > 18) return std::nullopt;
  std::uint64_t nummer = 0;
  for (const char z : text) {
    if (z < '0' || z > '9') return std::nullopt;
    nummer = nummer * 10 + static_cast<std::uint64_t>(z - '0');
  }
  return nummer;
}

std::optional<Raetselquelle::Nummerierung> Raetselquelle::erzeuge(int felder,
                                                                  std::optional<Stufe> stufe,
                                                                  int grenze) {
  const auto nummeriere = [felder](EindeutigesSudoku::Raetsel raetsel) {
    const std::uint64_t nummer = bildeNummer(raetsel.strompos, felder);
    return Nummerierung{raetsel, nummer};
  };
  if (!plaetze_) {
    // The stream from its fixed start, drawn exactly as it always was.
    if (!stufe) return nummeriere(erzeuger_.erzeuge(felder));
    const auto raetsel = Stufensudoku::erzeuge(erzeuger_, felder, *stufe, grenze);
    if (!raetsel) return std::nullopt;
    return nummeriere(*raetsel);
  }
  // Without a level the single attempt always returns; with one, up to grenze positions are tried,
  // and none is returned if no puzzle matches.
  for (int versuch = 0; versuch < (stufe ? grenze : 1); ++versuch) {
    erzeuger_.springeZu(plaetze_->zieheUnter(static_cast<std::uint32_t>(zufallsplaetze)));
    auto raetsel = erzeuger_.erzeuge(felder);
    if (!stufe || Bewerter::bewerte(raetsel.aufgabe).stufe == *stufe) return nummeriere(raetsel);
  }
  return std::nullopt;
}

std::optional<Raetselquelle::Nummerierung> Raetselquelle::erzeugeNummer(std::uint64_t nummer,
                                                                        std::optional<Stufe> stufe,
                                                                        int grenze) {
  // A local generator leaves the position of erzeuger_ untouched, so replaying a number does not
  // shift the puzzles that follow.
  EindeutigesSudoku erzeuger;
  erzeuger.springeZu(liesStrompos(nummer));
  const int felder = liesFelder(nummer);
  if (!stufe) return Nummerierung{erzeuger.erzeuge(felder), nummer};
  auto raetsel = Stufensudoku::erzeuge(erzeuger, felder, *stufe, grenze);
  if (!raetsel) return std::nullopt;
  return Nummerierung{*raetsel, nummer};
}

}  // namespace kf

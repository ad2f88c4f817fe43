/*
 * Keeps a tally of the board's digits and turns it into texts for the play view. zaehle takes the
 * baseline from the whole board; vermerke then moves one cell at a time from its remembered digit
 * to the new one, and liesRest and bildeResttext read the tally. bildeStufentext uses none of this
 * state.
 */
#include "ui/Spieltafel.h"

#include "texte/Wegtexte.h"

#include <algorithm>

namespace kf {

void Spieltafel::zaehle(const Brettmodell& brett) {
  anzahl_.fill(0);
  for (std::size_t z = 0; z < ziffern_.size(); ++z) {
    const int d = alsZiffer(brett.liesInhalt(z));
    ziffern_[z] = static_cast<std::uint8_t>(d);
    ++anzahl_[static_cast<std::size_t>(d)];
  }
}

std::array<int, 2> Spieltafel::vermerke(std::size_t zelle, int inhalt) {
  const int vorher = ziffern_[zelle];
  const int jetzt = alsZiffer(inhalt);
  if (vorher == jetzt) return {0, 0};
  // Slot 0 takes the cells without a digit, so a 5 placed in an empty cell lowers slot 0, raises
  // slot 5 and returns {0, 5}.
  --anzahl_[static_cast<std::size_t>(vorher)];
  ++anzahl_[static_cast<std::size_t>(jetzt)];
  ziffern_[zelle] = static_cast<std::uint8_t>(jetzt);
  return {vorher, jetzt};
}

int Spieltafel::liesRest(int ziffer) const {
  return 9 - anzahl_[static_cast<std::size_t>(std::clamp(ziffer, 1, 9))];
}

std::string Spieltafel::bildeResttext(int ziffer, const Uebersetzer& u) const {
  const int rest = liesRest(ziffer);
  const std::string d = std::to_string(ziffer);
  if (rest == 0) return fuelle(u.uebersetze("Spieltafel", "%1: fertig"), {d});
  // Eleven 4s leave a rest of -2, negated here to read as 2 too many.
  if (rest < 0) {
    return fuelle(u.uebersetze("Spieltafel", "%1: %n zu viel", nullptr, -rest), {d});
  }
  return fuelle(u.uebersetze("Spieltafel", "%1: noch %n", nullptr, rest), {d});
}

std::string Spieltafel::bildeStufentext(std::optional<Stufe> stufe,
                                        std::optional<std::uint64_t> nummer, bool gehalten,
                                        const Uebersetzer& u) {
  if (!gehalten) return u.uebersetze("Spieltafel", "Freies Brett");
  std::string text;
  if (stufe) text = zeigeStufe(*stufe, u);
  if (nummer) {
    text += (text.empty() ? "" : " · ") +
            fuelle(u.uebersetze("Spieltafel", "Rätsel Nr. %1"), {std::to_string(*nummer)});
  }
  return text.empty() ? u.uebersetze("Spieltafel", "Eigenes Rätsel") : text;
}

}  // namespace kf

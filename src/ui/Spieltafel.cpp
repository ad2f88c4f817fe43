#include "ui/Spieltafel.h"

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
  --anzahl_[static_cast<std::size_t>(vorher)];
  ++anzahl_[static_cast<std::size_t>(jetzt)];
  ziffern_[zelle] = static_cast<std::uint8_t>(jetzt);
  return {vorher, jetzt};
}

int Spieltafel::liesRest(int ziffer) const {
  return 9 - anzahl_[static_cast<std::size_t>(std::clamp(ziffer, 1, 9))];
}

std::string Spieltafel::bildeResttext(int ziffer) const {
  const int rest = liesRest(ziffer);
  const std::string d = std::to_string(ziffer);
  if (rest == 0) return d + ": fertig";
  if (rest < 0) return d + ": " + std::to_string(-rest) + " zu viel";
  return d + ": noch " + std::to_string(rest);
}

std::string Spieltafel::bildeStufentext(std::optional<Stufe> stufe,
                                        std::optional<std::uint64_t> nummer, bool gehalten) {
  if (!gehalten) return "Freies Brett";
  std::string text;
  if (stufe) text = benenneStufe(*stufe);
  if (nummer)
    text += (text.empty() ? "" : " · ") + std::string("Rätsel Nr. ") + std::to_string(*nummer);
  return text.empty() ? "Eigenes Rätsel" : text;
}

}  // namespace kf

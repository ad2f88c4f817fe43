// The best playing time of each level, and their text.
#include "spielstand/Bestzeiten.h"

#include <algorithm>

namespace kf {

namespace {

// Ten decimal digits: more than 300 years of play.
constexpr std::size_t hoechstensZiffern = 10;

std::optional<std::int64_t> liesSekunden(std::string_view text) {
  if (text.empty() || text.size() > hoechstensZiffern) return std::nullopt;
  std::int64_t wert = 0;
  for (const char z : text) {
    if (z < '0' || z > '9') return std::nullopt;
    wert = wert * 10 + (z - '0');
  }
  return wert;
}

}  // namespace

std::optional<Bestzeiten> Bestzeiten::lies(std::string_view text) {
  if (text.size() > groessterText) return std::nullopt;
  // Every line ends with a line break, the last one included: a text without it was cut.
  if (text.empty() || text.back() != '\n') return std::nullopt;
  Bestzeiten zeiten;
  bool erste = true;
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    const std::size_t ende = text.find('\n', anfang);
    const std::string_view zeile = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
    if (erste) {
      if (zeile != kopfzeile) return std::nullopt;
      erste = false;
      continue;
    }
    const std::size_t blank = zeile.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto stufe = findeStufe(zeile.substr(0, blank));
    const auto sekunden = liesSekunden(zeile.substr(blank + 1));
    if (!stufe || !sekunden) return std::nullopt;
    if (!zeiten.zeiten_.emplace(*stufe, *sekunden).second) return std::nullopt;
  }
  return zeiten;
}

std::string Bestzeiten::schreibe() const {
  std::string text(kopfzeile);
  text += '\n';
  for (const auto& [stufe, sekunden] : zeiten_) {
    text += benenneStufe(stufe);
    text += ' ' + std::to_string(sekunden) + '\n';
  }
  return text;
}

std::optional<std::int64_t> Bestzeiten::liesBestzeit(Stufe stufe) const {
  const auto it = zeiten_.find(stufe);
  if (it == zeiten_.end()) return std::nullopt;
  return it->second;
}

Bestzeiten::Eintrag Bestzeiten::trageEin(Stufe stufe, std::int64_t sekunden) {
  Eintrag eintrag;
  if (sekunden < 0) return eintrag;
  // Kept in whole seconds of at most ten digits, as the text reads them back.
  sekunden = std::min<std::int64_t>(sekunden, 9'999'999'999);
  eintrag.bisher = liesBestzeit(stufe);
  eintrag.neueBestzeit = !eintrag.bisher || sekunden < *eintrag.bisher;
  if (eintrag.neueBestzeit) zeiten_.insert_or_assign(stufe, sekunden);
  return eintrag;
}

}  // namespace kf

// The file of the best times.
#include "spielstand/Bestzeitenablage.h"

#include <fstream>
#include <system_error>

namespace kf {

Bestzeitenablage::Lesezustand Bestzeitenablage::lese(Bestzeiten& zeiten) const {
  const std::filesystem::path datei = liesDatei();
  std::error_code fehler;
  const auto art = std::filesystem::status(datei, fehler);
  if (art.type() == std::filesystem::file_type::not_found) {
    zeiten = {};
    return Lesezustand::Gelesen;
  }
  if (fehler || art.type() != std::filesystem::file_type::regular) return Lesezustand::Unlesbar;
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) return Lesezustand::Unlesbar;
  // One byte more than a list of best times may have tells a file that is too long.
  std::string text(Bestzeiten::groessterText + 1, '\0');
  ein.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (ein.bad()) return Lesezustand::Unlesbar;
  text.resize(static_cast<std::size_t>(ein.gcount()));
  auto gelesen = Bestzeiten::lies(text);
  if (!gelesen) return Lesezustand::Beschaedigt;
  zeiten = std::move(*gelesen);
  return Lesezustand::Gelesen;
}

std::optional<std::filesystem::path> Bestzeitenablage::legeBeiseite() const {
  const std::filesystem::path datei = liesDatei();
  for (int n = 1; n <= 1000; ++n) {
    std::filesystem::path ziel = datei;
    ziel += n == 1 ? std::string(".beschaedigt") : ".beschaedigt-" + std::to_string(n);
    std::error_code fehler;
    if (std::filesystem::exists(std::filesystem::symlink_status(ziel, fehler))) continue;
    // A second name for the file fails where that name is taken, so that no file is
    // overwritten even when one appears meanwhile; the old name goes afterwards.
    std::filesystem::create_hard_link(datei, ziel, fehler);
    if (fehler == std::errc::file_exists) continue;
    if (!fehler) {
      std::filesystem::remove(datei, fehler);
      if (fehler) return std::nullopt;
      return ziel;
    }
    // A file system without hard links: renamed, the free name checked just before.
    std::filesystem::rename(datei, ziel, fehler);
    if (fehler) return std::nullopt;
    return ziel;
  }
  return std::nullopt;
}

Bestzeitenablage::Ergebnis Bestzeitenablage::trageEin(Stufe stufe, std::int64_t sekunden) {
  Ergebnis ergebnis;
  Bestzeiten zeiten;
  switch (lese(zeiten)) {
    case Lesezustand::Gelesen:
      break;
    case Lesezustand::Beschaedigt:
      ergebnis.beiseitegelegt = legeBeiseite();
      if (!ergebnis.beiseitegelegt) {
        ergebnis.unlesbar = true;
        return ergebnis;
      }
      zeiten = {};
      break;
    case Lesezustand::Unlesbar:
      ergebnis.unlesbar = true;
      return ergebnis;
  }
  ergebnis.eintrag = zeiten.trageEin(stufe, sekunden);
  if (!ergebnis.eintrag.neueBestzeit) return ergebnis;
  std::error_code fehler;
  std::filesystem::create_directories(ordner_, fehler);
  ergebnis.nichtGeschrieben = fehler || !schreiber_ || !schreiber_(liesDatei(), zeiten.schreibe());
  return ergebnis;
}

}  // namespace kf

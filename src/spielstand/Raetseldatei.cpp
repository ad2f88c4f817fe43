// Reading the files "Spiel öffnen…" opens.
#include "spielstand/Raetseldatei.h"

#include <algorithm>

#include "analyse/Zwischenablagetext.h"

namespace kf {

namespace {

struct Zeile {
  std::size_t nummer = 0;
  std::string_view text;
};

// The puzzle a line of 81 characters holds, with '.' for every empty cell; empty when the
// line is none.
std::string liesRaetselzeile(std::string_view zeile) {
  while (!zeile.empty() && (zeile.front() == ' ' || zeile.front() == '\t')) zeile.remove_prefix(1);
  if (zeile.size() < 81) return {};
  if (zeile.size() > 81 && std::string_view(" \t,;").find(zeile[81]) == std::string_view::npos) {
    return {};
  }
  std::string raetsel(zeile.substr(0, 81));
  for (char& z : raetsel) {
    if (z == '0') z = '.';
    if (z != '.' && (z < '1' || z > '9')) return {};
  }
  return raetsel;
}

bool hatZiffer(std::string_view zeile) {
  return std::any_of(zeile.begin(), zeile.end(), [](char z) { return z >= '1' && z <= '9'; });
}

}  // namespace

Raetseldatei::Gelesen Raetseldatei::lese(std::string_view text) {
  Gelesen gelesen;
  // A saved game is read as the automatic save reads it: the same reader, the same rules.
  if (Spieldatei::istSpieldatei(text)) {
    auto spiel = Spieldatei::lese(text);
    gelesen.spiel = std::move(spiel.spiel);
    gelesen.fehler = spiel.fehler;
    return gelesen;
  }
  if (const std::size_t null = text.find('\0'); null != std::string_view::npos) {
    gelesen.fehler = {Spieldatei::zaehleZeileBis(text, null), Lesegrund::KeineTextdatei, {}, -1};
    return gelesen;
  }
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  // The lines that say something: neither blank nor comments.
  std::vector<Zeile> zeilen;
  std::size_t anfang = 0;
  std::size_t nummer = 0;
  while (anfang < text.size()) {
    std::size_t ende = text.find('\n', anfang);
    if (ende == std::string_view::npos) ende = text.size();
    std::string_view zeile = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
    ++nummer;
    while (!zeile.empty() &&
           (zeile.back() == '\r' || zeile.back() == ' ' || zeile.back() == '\t')) {
      zeile.remove_suffix(1);
    }
    const std::size_t erstes = zeile.find_first_not_of(" \t");
    if (erstes == std::string_view::npos || zeile[erstes] == '#') continue;
    zeilen.push_back({nummer, zeile});
  }
  if (zeilen.empty()) {
    gelesen.fehler = {1, text.empty() ? Lesegrund::DateiLeer : Lesegrund::KeinSudoku, {}, -1};
    return gelesen;
  }

  // A file of puzzles, one per line.
  if (!liesRaetselzeile(zeilen.front().text).empty()) {
    for (const Zeile& z : zeilen) {
      std::string raetsel = liesRaetselzeile(z.text);
      if (raetsel.empty()) {
        gelesen.raetsel.clear();
        gelesen.fehler = {z.nummer, Lesegrund::KeinRaetsel, {}, -1};
        return gelesen;
      }
      gelesen.raetsel.push_back(std::move(raetsel));
    }
    return gelesen;
  }

  // One puzzle in any shape a paste reads, its comment lines left out.
  std::string ohneKommentare;
  for (const Zeile& z : zeilen) {
    ohneKommentare += z.text;
    ohneKommentare += '\n';
  }
  const auto brett = Zwischenablagetext::lese(ohneKommentare);
  if (brett.istSudoku()) {
    gelesen.raetsel.push_back(Zwischenablagetext::schreibe(brett.brett));
    return gelesen;
  }
  // Where it goes wrong: the first line with digits that is no row, or a row too many.
  std::size_t reihen = 0;
  for (const Zeile& z : zeilen) {
    const std::size_t n = Zwischenablagetext::zaehleReihen(z.text);
    reihen += n;
    if (reihen > 9) {
      gelesen.fehler = {z.nummer, Lesegrund::MehrAlsNeunReihen, {}, -1};
      return gelesen;
    }
    if (n == 0 && hatZiffer(z.text)) {
      gelesen.fehler = {z.nummer, Lesegrund::KeineReihe, {}, -1};
      return gelesen;
    }
  }
  gelesen.fehler = {zeilen.back().nummer, Lesegrund::Reihenzahl, {}, static_cast<int>(reihen)};
  return gelesen;
}

}  // namespace kf

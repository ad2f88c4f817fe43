// Writing and reading the file of a saved game.
#include "spielstand/Spieldatei.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "brett/Brettgeometrie.h"
#include "brett/Zelltext.h"
#include "brett/Zitat.h"

namespace kf {

namespace {

// The letter of each origin, in the order of Herkunft; an empty cell has none.
constexpr std::array<char, 5> herkunftsbuchstaben = {'.', 'G', 'L', 'Z', 'S'};
// The lines of the board, each with the digits of one origin.
constexpr std::array<std::string_view, 4> brettzeilen = {"raetsel", "spieler", "logik", "zufall"};
constexpr std::array<Herkunft, 4> brettherkuenfte = {Herkunft::Gegeben, Herkunft::Spieler,
                                                     Herkunft::Logik, Herkunft::Zufall};
// The largest playing time a file may give: far beyond any game.
constexpr long long hoechsteSekunden = 999999999999LL;

// The digit of a cell text, 0 for an empty cell and for any text that is no digit.
int zifferVon(const std::string& text) {
  const std::uint8_t inhalt = bestimmeInhalt(text);
  return inhalt <= 9 ? inhalt : 0;
}

// Writes the digits in ascending order, which liesNotizziffern insists on when it reads them back.
void haengeNotizenAn(std::string& s, Ziffernmenge notizen) {
  for (int d = 1; d <= 9; ++d) {
    if (enthaelt(notizen, d)) s += static_cast<char>('0' + d);
  }
}

// A cell as a step writes it: its digit or '.', the letter of its origin unless it is
// empty, and its notes in brackets where it has any ("5S", ".", ".[139]").
void haengeZelleAn(std::string& s, const Zellstand& z) {
  const int ziffer = zifferVon(z.text);
  s += ziffer == 0 ? '.' : static_cast<char>('0' + ziffer);
  // The origin's numeric value is the index of its letter, and liesZelle casts the index back to a
  // Herkunft. A new or reordered origin therefore needs herkunftsbuchstaben changed in step, or
  // saved histories would read back with other origins.
  if (z.herkunft != Herkunft::Leer) s += herkunftsbuchstaben[static_cast<std::size_t>(z.herkunft)];
  if ((z.notizen & alleZiffern) != 0) {
    s += '[';
    haengeNotizenAn(s, z.notizen);
    s += ']';
  }
}

// A cell's place as "z3s5": row 3, column 5, both counted from 1.
void haengeOrtAn(std::string& s, std::size_t zelle) {
  // Cells count down the columns: the remainder by 9 is the row, the quotient the column. Cell 38
  // gives 38 % 9 = 2 and 38 / 9 = 4, hence "z3s5".
  s += 'z';
  s += static_cast<char>('1' + zelle % 9);
  s += 's';
  s += static_cast<char>('1' + zelle / 9);
}

// Writes one step as one line, which liesSchritt parses: first whether the puzzle was held before
// and after, then every changed cell with both of its states. Both are stored so that the step can
// be checked and replayed in either direction.
void haengeSchrittAn(std::string& s, const Verlaufsschritt& schritt) {
  s += "schritt ";
  s += schritt.festVorher ? 'j' : 'n';
  s += '>';
  s += schritt.festNachher ? 'j' : 'n';
  for (const Zellaenderung& a : schritt.aenderungen) {
    s += ' ';
    haengeOrtAn(s, a.zelle);
    s += ':';
    haengeZelleAn(s, a.vorher);
    s += '>';
    haengeZelleAn(s, a.nachher);
  }
  s += '\n';
}

}  // namespace

std::string Spieldatei::schreibe(const Brettstand& brett, const Verlauf& verlauf,
                                 const Spielangaben& angaben, std::size_t hoechstens) {
  std::string kopf;
  kopf += kennung;
  kopf += ' ';
  kopf += std::to_string(version);
  kopf += "\n# Sudoku Knobelfix: ein gespeichertes Spiel (das Format: docs/spielstand.md)\n";
  for (std::size_t k = 0; k < brettzeilen.size(); ++k) {
    std::string zeile(81, '.');
    bool belegt = false;
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        const Zellstand& z = brett[berechneZellindex(c, r)];
        const int ziffer = zifferVon(z.text);
        // A digit without an origin counts as given.
        const Herkunft h = z.herkunft == Herkunft::Leer ? Herkunft::Gegeben : z.herkunft;
        if (ziffer == 0 || h != brettherkuenfte[k]) continue;
        zeile[berechneIndexZeilenweise(c, r)] = static_cast<char>('0' + ziffer);
        belegt = true;
      }
    }
    // The puzzle and the player's digits always stand in the file; the solver's only
    // where it placed any.
    if (!belegt && k >= 2) continue;
    kopf += brettzeilen[k];
    kopf += ' ';
    kopf += zeile;
    kopf += '\n';
  }
  bool notiert = false;
  for (const Zellstand& z : brett.zellen) notiert = notiert || (z.notizen & alleZiffern) != 0;
  if (notiert) {
    kopf += "notizen";
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        const Ziffernmenge n = brett[berechneZellindex(c, r)].notizen & alleZiffern;
        kopf += ' ';
        if (n == 0) kopf += '-';
        haengeNotizenAn(kopf, n);
      }
    }
    kopf += '\n';
  }
  kopf += brett.festgehalten ? "festgehalten ja\n" : "festgehalten nein\n";
  kopf += "zeit " + std::to_string(angaben.sekunden < 0 ? 0 : angaben.sekunden) + "\n";
  if (angaben.stufe) {
    kopf += "stufe ";
    kopf += benenneStufe(*angaben.stufe);
    kopf += '\n';
  }
  if (angaben.rechnerhilfe) kopf += "rechnerhilfe ja\n";

  // The steps, each one line; where all of them do not fit, the oldest go first, then the
  // last ones that could be redone.
  std::string schritte;
  std::vector<std::size_t> enden;  // where each step's line ends in `schritte`
  const std::size_t anzahl = verlauf.zaehleSchritte();
  enden.reserve(anzahl);
  schritte.reserve(anzahl * 24);
  for (std::size_t k = 0; k < anzahl; ++k) {
    haengeSchrittAn(schritte, verlauf.liesSchritt(k));
    enden.push_back(schritte.size());
  }
  const auto laenge = [&](std::size_t von, std::size_t bis) {
    return von == bis ? 0 : enden[bis - 1] - (von == 0 ? 0 : enden[von - 1]);
  };
  const std::size_t position = verlauf.zaehleZurueck();
  constexpr std::size_t rahmen = 64;  // the lines "verlauf N P" and "ende"
  const std::size_t platz =
      hoechstens > kopf.size() + rahmen ? hoechstens - kopf.size() - rahmen : 0;
  std::size_t von = 0;
  std::size_t bis = anzahl;
  while (von < position && laenge(von, bis) > platz) ++von;
  while (bis > position && laenge(von, bis) > platz) --bis;
  while (von < bis && laenge(von, bis) > platz) ++von;  // only a board beyond any bound
  const std::size_t inKraft = position > von ? (position < bis ? position : bis) - von : 0;

  std::string text = std::move(kopf);
  text += "verlauf " + std::to_string(bis - von) + " " + std::to_string(inKraft) + "\n";
  if (bis > von) {
    const std::size_t anfang = von == 0 ? 0 : enden[von - 1];
    text.append(schritte, anfang, enden[bis - 1] - anfang);
  }
  text += "ende\n";
  return text;
}

namespace {

// A byte-order mark may stand before the first line, once.
std::string_view ohneBom(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

bool beginntMitKennung(std::string_view zeile) {
  return zeile.substr(0, Spieldatei::kennung.size()) == Spieldatei::kennung &&
         (zeile.size() == Spieldatei::kennung.size() || zeile[Spieldatei::kennung.size()] == ' ');
}

}  // namespace

namespace {

// Reads the text line by line; every error carries the number of the line read last.
class Zeilenleser {
 public:
  explicit Zeilenleser(std::string_view text) : text_(ohneBom(text)) {}
  // The next line that is neither blank nor a comment; false at the end of the text.
  bool naechste(std::string_view& zeile) {
    while (anfang_ < text_.size()) {
      std::size_t ende = text_.find('\n', anfang_);
      if (ende == std::string_view::npos) ende = text_.size();
      zeile = text_.substr(anfang_, ende - anfang_);
      anfang_ = ende + 1;
      ++nummer_;
      if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
      while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\t'))
        zeile.remove_suffix(1);
      if (!zeile.empty() && zeile.front() != '#') return true;
    }
    ++nummer_;  // the end of the text counts as the line after the last
    return false;
  }
  [[nodiscard]] std::size_t nummer() const { return nummer_; }

 private:
  std::string_view text_;
  std::size_t anfang_ = 0;
  std::size_t nummer_ = 0;
};

// Carries a format error out of any depth of the reader. Spieldatei::lese catches it, so callers
// outside see an ordinary return value instead of an exception.
struct Abbruch {
  Lesefehler fehler;
};

}  // namespace

// The first line that says something names the format; blank lines and comments may
// come before it, as anywhere else.
bool Spieldatei::istSpieldatei(std::string_view text) {
  Zeilenleser zeilen(text);
  std::string_view zeile;
  return zeilen.naechste(zeile) && beginntMitKennung(zeile);
}

namespace {

class Leser {
 public:
  explicit Leser(std::string_view text) : zeilen_(text) {}
  Spielstand lies();

 private:
  Zeilenleser zeilen_;
  Spielstand spiel_;

  [[noreturn]] void brich(Lesegrund grund, std::vector<std::string> werte = {},
                          int anzahl = -1) const {
    throw Abbruch{Lesefehler{zeilen_.nummer(), grund, std::move(werte), anzahl}};
  }
  void liesBrettzeile(std::string_view wert, Herkunft herkunft);
  void liesNotizen(std::string_view wert);
  static std::optional<Ziffernmenge> liesNotizziffern(std::string_view text);
  Zellstand liesZelle(std::string_view& rest);
  Verlaufsschritt liesSchritt(std::string_view wert);
  long long liesZahl(std::string_view wert, long long hoechstens) const;
  void pruefeVerlauf(const std::vector<std::size_t>& schrittzeilen);
};

long long Leser::liesZahl(std::string_view wert, long long hoechstens) const {
  long long zahl = 0;
  const auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), zahl);
  if (fehler != std::errc() || ende != wert.data() + wert.size() || wert.empty() ||
      wert.front() == '-' || zahl > hoechstens) {
    brich(Lesegrund::KeineZahl, {std::to_string(hoechstens), zitiere(wert)});
  }
  return zahl;
}

void Leser::liesBrettzeile(std::string_view wert, Herkunft herkunft) {
  if (wert.size() != 81) {
    brich(Lesegrund::BrettzeileLaenge, {}, static_cast<int>(wert.size()));
  }
  for (std::size_t j = 0; j < 81; ++j) {
    const char z = wert[j];
    if (z == '.' || z == '0') continue;
    if (z < '1' || z > '9') brich(Lesegrund::KeineZifferOderPunkt, {std::string(1, z)});
    const int c = static_cast<int>(j % 9);
    const int r = static_cast<int>(j / 9);
    Zellstand& zelle = spiel_.brett[berechneZellindex(c, r)];
    if (!zelle.text.empty()) {
      brich(Lesegrund::ZifferDoppelt, {std::to_string(r + 1), std::to_string(c + 1)});
    }
    zelle.text = std::string(1, z);
    zelle.herkunft = herkunft;
  }
}

// Accepts strictly ascending digits only: "139" is read, "31" and "11" are not, so each set has a
// single spelling. An empty text gives the empty set; both callers rule that case out themselves.
std::optional<Ziffernmenge> Leser::liesNotizziffern(std::string_view text) {
  Ziffernmenge menge = 0;
  int letzte = 0;
  for (const char z : text) {
    if (z < '1' || z > '9' || z - '0' <= letzte) return std::nullopt;
    letzte = z - '0';
    menge = vereinige(menge, bildeMenge(letzte));
  }
  return menge;
}

void Leser::liesNotizen(std::string_view wert) {
  std::size_t zelle = 0;
  std::size_t anfang = 0;
  while (anfang <= wert.size()) {
    std::size_t ende = wert.find(' ', anfang);
    if (ende == std::string_view::npos) ende = wert.size();
    const std::string_view wort = wert.substr(anfang, ende - anfang);
    anfang = ende + 1;
    if (zelle >= 81) brich(Lesegrund::ZuVieleNotizfelder);
    std::optional<Ziffernmenge> menge;
    if (wort == "-") {
      menge = 0;
    } else if (!wort.empty()) {
      menge = liesNotizziffern(wort);
    }
    if (!menge) brich(Lesegrund::KeineNotizen, {zitiere(wort)});
    const int c = static_cast<int>(zelle % 9);
    const int r = static_cast<int>(zelle / 9);
    spiel_.brett[berechneZellindex(c, r)].notizen = *menge;
    ++zelle;
  }
  if (zelle != 81) brich(Lesegrund::NotizfelderZahl, {}, static_cast<int>(zelle));
}

// One cell of a step, as haengeZelleAn writes it; `rest` moves past it.
Zellstand Leser::liesZelle(std::string_view& rest) {
  Zellstand z;
  if (rest.empty()) brich(Lesegrund::FeldFehlt);
  const char ziffer = rest.front();
  if (ziffer >= '1' && ziffer <= '9') {
    z.text = std::string(1, ziffer);
  } else if (ziffer != '.') {
    brich(Lesegrund::KeineZifferOderPunkt, {std::string(1, ziffer)});
  }
  rest.remove_prefix(1);
  if (!rest.empty()) {
    for (std::size_t h = 1; h < herkunftsbuchstaben.size(); ++h) {
      if (rest.front() == herkunftsbuchstaben[h]) {
        z.herkunft = static_cast<Herkunft>(h);
        rest.remove_prefix(1);
        break;
      }
    }
  }
  if (!rest.empty() && rest.front() == '[') {
    const std::size_t zu = rest.find(']');
    if (zu == std::string_view::npos) brich(Lesegrund::KlammerFehlt);
    const auto menge = liesNotizziffern(rest.substr(1, zu - 1));
    if (!menge || *menge == 0) brich(Lesegrund::NotizenNichtAufsteigend);
    z.notizen = *menge;
    rest.remove_prefix(zu + 1);
  }
  return z;
}

// "j>n z3s5:.>5S ...": whether the puzzle was held before and after, then the cells.
Verlaufsschritt Leser::liesSchritt(std::string_view wert) {
  Verlaufsschritt schritt;
  const auto liesFest = [this](char z) {
    if (z != 'j' && z != 'n') brich(Lesegrund::JOderNErwartet);
    return z == 'j';
  };
  if (wert.size() < 3 || wert[1] != '>') brich(Lesegrund::SchrittBeginn);
  schritt.festVorher = liesFest(wert[0]);
  schritt.festNachher = liesFest(wert[2]);
  wert.remove_prefix(3);
  std::array<bool, 81> gesehen{};
  while (!wert.empty()) {
    if (wert.front() != ' ') brich(Lesegrund::LeerzeichenFehlt);
    wert.remove_prefix(1);
    if (wert.size() < 5 || wert[0] != 'z' || wert[2] != 's' || wert[4] != ':' || wert[1] < '1' ||
        wert[1] > '9' || wert[3] < '1' || wert[3] > '9') {
      brich(Lesegrund::FeldBeginn);
    }
    const int r = wert[1] - '1';
    const int c = wert[3] - '1';
    wert.remove_prefix(5);
    const std::size_t zelle = berechneZellindex(c, r);
    if (gesehen[zelle]) brich(Lesegrund::FeldZweimal);
    gesehen[zelle] = true;
    Zellaenderung a;
    a.zelle = zelle;
    a.vorher = liesZelle(wert);
    if (wert.empty() || wert.front() != '>') brich(Lesegrund::PfeilFehlt);
    wert.remove_prefix(1);
    a.nachher = liesZelle(wert);
    if (a.vorher == a.nachher) brich(Lesegrund::FeldUnveraendert);
    schritt.aenderungen.push_back(std::move(a));
  }
  if (schritt.aenderungen.empty() && schritt.festVorher == schritt.festNachher) {
    brich(Lesegrund::SchrittOhneAenderung);
  }
  std::sort(schritt.aenderungen.begin(), schritt.aenderungen.end(),
            [](const Zellaenderung& x, const Zellaenderung& y) { return x.zelle < y.zelle; });
  return schritt;
}

// The history must lead to the board: undoing every step in force from the board finds
// in each cell what the step left there, and redoing the rest finds what they began with.
// (A hand-edited history that did not would only make undo write odd cells; a damaged file
// shows here.)
void Leser::pruefeVerlauf(const std::vector<std::size_t>& schrittzeilen) {
  Brettstand stand = spiel_.brett;
  const Verlauf& v = spiel_.verlauf;
  // Whether the puzzle is held is not compared: "Rätsel festhalten" changes it between
  // steps.
  const auto passt = [&](const Verlaufsschritt& s, bool nachher, std::size_t k) {
    for (const Zellaenderung& a : s.aenderungen) {
      if (stand[a.zelle] != (nachher ? a.nachher : a.vorher)) {
        throw Abbruch{{schrittzeilen[k], Lesegrund::SchrittPasstNicht, {}, -1}};
      }
      stand[a.zelle] = nachher ? a.vorher : a.nachher;
    }
  };
  for (std::size_t k = v.zaehleZurueck(); k-- > 0;) passt(v.liesSchritt(k), true, k);
  stand = spiel_.brett;
  for (std::size_t k = v.zaehleZurueck(); k < v.zaehleSchritte(); ++k) {
    passt(v.liesSchritt(k), false, k);
  }
}

Spielstand Leser::lies() {
  std::string_view zeile;
  if (!zeilen_.naechste(zeile) || !beginntMitKennung(zeile)) {
    brich(Lesegrund::ErsteZeile,
          {std::string(Spieldatei::kennung), std::to_string(Spieldatei::version)});
  }
  const std::string_view versionstext =
      zeile.substr(std::min(zeile.size(), Spieldatei::kennung.size() + 1));
  if (liesZahl(versionstext, 999999) != Spieldatei::version) {
    brich(Lesegrund::Version, {zitiere(versionstext), std::to_string(Spieldatei::version)});
  }

  // the four board lines, notes, held, time, level, the solver's help
  std::array<bool, 9> gelesen{};
  bool verlaufGelesen = false;
  std::size_t schritte = 0;
  std::size_t inKraft = 0;
  std::vector<std::size_t> schrittzeilen;
  for (;;) {
    if (!zeilen_.naechste(zeile)) brich(Lesegrund::EndeFehlt);
    const std::size_t blank = zeile.find(' ');
    const std::string_view schluessel = zeile.substr(0, blank);
    const std::string_view wert =
        blank == std::string_view::npos ? std::string_view{} : zeile.substr(blank + 1);
    if (schluessel == "ende") {
      if (!wert.empty()) brich(Lesegrund::HinterEnde);
      break;
    }
    if (verlaufGelesen) {
      if (schluessel != "schritt") brich(Lesegrund::SchrittOderEnde);
      if (schrittzeilen.size() >= schritte) brich(Lesegrund::MehrSchritte);
      const Verlaufsschritt schritt = liesSchritt(wert);
      if (!spiel_.verlauf.haengeAn(schritt)) brich(Lesegrund::SchrittZuViel);
      schrittzeilen.push_back(zeilen_.nummer());
      continue;
    }
    std::size_t art = gelesen.size();
    for (std::size_t k = 0; k < brettzeilen.size(); ++k) {
      if (schluessel == brettzeilen[k]) art = k;
    }
    if (schluessel == "notizen") art = 4;
    if (schluessel == "festgehalten") art = 5;
    if (schluessel == "zeit") art = 6;
    if (schluessel == "stufe") art = 7;
    if (schluessel == "rechnerhilfe") art = 8;
    if (schluessel == "verlauf") {
      if (!gelesen[0]) brich(Lesegrund::RaetselVorVerlauf);
      if (!gelesen[5]) brich(Lesegrund::FestgehaltenVorVerlauf);
      const std::size_t zwischen = wert.find(' ');
      if (zwischen == std::string_view::npos) brich(Lesegrund::VerlaufZahlen);
      schritte = static_cast<std::size_t>(
          liesZahl(wert.substr(0, zwischen), static_cast<long long>(Verlauf::hoechsteSchritte)));
      inKraft = static_cast<std::size_t>(
          liesZahl(wert.substr(zwischen + 1), static_cast<long long>(schritte)));
      verlaufGelesen = true;
      continue;
    }
    if (art == gelesen.size()) brich(Lesegrund::UnbekannteAngabe, {zitiere(schluessel)});
    if (gelesen[art]) brich(Lesegrund::AngabeZweimal, {std::string(schluessel)});
    gelesen[art] = true;
    if (art < brettzeilen.size()) {
      liesBrettzeile(wert, brettherkuenfte[art]);
    } else if (art == 4) {
      liesNotizen(wert);
    } else if (art == 5) {
      if (wert != "ja" && wert != "nein") brich(Lesegrund::FestgehaltenJaNein);
      spiel_.brett.festgehalten = wert == "ja";
    } else if (art == 6) {
      spiel_.angaben.sekunden = liesZahl(wert, hoechsteSekunden);
    } else if (art == 8) {
      if (wert != "ja" && wert != "nein") brich(Lesegrund::RechnerhilfeJaNein);
      spiel_.angaben.rechnerhilfe = wert == "ja";
    } else {
      spiel_.angaben.stufe = findeStufe(wert);
      if (!spiel_.angaben.stufe) brich(Lesegrund::UnbekannteStufe, {zitiere(wert)});
    }
  }
  if (!verlaufGelesen) brich(Lesegrund::VerlaufFehlt);
  if (schrittzeilen.size() != schritte) {
    brich(Lesegrund::Schrittzahl, {std::to_string(schrittzeilen.size())},
          static_cast<int>(schritte));
  }
  spiel_.verlauf.setzeZurueck(inKraft);
  pruefeVerlauf(schrittzeilen);
  std::string_view danach;
  if (zeilen_.naechste(danach)) brich(Lesegrund::HinterEnde);
  return std::move(spiel_);
}

}  // namespace

Spieldatei::Gelesen Spieldatei::lese(std::string_view text) {
  Gelesen gelesen;
  if (const std::size_t null = text.find('\0'); null != std::string_view::npos) {
    gelesen.fehler = {zaehleZeileBis(text, null), Lesegrund::KeineTextdatei, {}, -1};
    return gelesen;
  }
  try {
    Leser leser(text);
    gelesen.spiel = leser.lies();
  } catch (const Abbruch& a) {
    gelesen.fehler = a.fehler;
  }
  return gelesen;
}

std::size_t Spieldatei::zaehleZeileBis(std::string_view text, std::size_t stelle) {
  const std::string_view davor = text.substr(0, stelle);
  return static_cast<std::size_t>(std::count(davor.begin(), davor.end(), '\n')) + 1;
}

}  // namespace kf

// The path as text: rows, columns and blocks counted from 1.
#include "analyse/Loesungsweg.h"

#include <cstddef>

namespace kf {

std::string benenneEinheit(int einheit) {
  if (einheit < 9) return "Zeile " + std::to_string(einheit + 1);
  if (einheit < 18) return "Spalte " + std::to_string(einheit - 9 + 1);
  // Block units count column of blocks first; the text counts blocks row by row.
  const int spalte = (einheit - 18) / 3;
  const int zeile = (einheit - 18) % 3;
  return "Block " + std::to_string(zeile * 3 + spalte + 1);
}

namespace {

// "Z3S5": row 3, column 5, the short form for lists of cells.
std::string kuerzeZelle(std::size_t zelle) {
  return "Z" + std::to_string(liesZeile(zelle) + 1) + "S" + std::to_string(liesSpalte(zelle) + 1);
}

std::string listeZiffern(Ziffernmenge ziffern) {
  std::string text;
  for (; ziffern != 0; ziffern = entferneNiedrigste(ziffern)) {
    if (!text.empty()) text += entferneNiedrigste(ziffern) == 0 ? " und " : ", ";
    text += std::to_string(findeNiedrigste(ziffern));
  }
  return text;
}

// The cells row by row: "Z1S2, Z3S4" in the short form, "Zeile 1, Spalte 2; Zeile 3,
// Spalte 4" in the long one.
std::string listeZellen(Zellmenge zellen, bool lang = false) {
  std::string text;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::size_t z = berechneZellindex(c, r);
      if (!zellen.enthaeltZelle(z)) continue;
      if (!text.empty()) text += lang ? "; " : ", ";
      text += lang ? benenneZelle(z) : kuerzeZelle(z);
    }
  }
  return text;
}

// The rows (or columns) that hold cells of the set, counted from 1.
std::string listeLinien(Zellmenge zellen, bool spalten) {
  unsigned linien = 0;
  zellen.fuerJedeZelle([&](std::size_t z) {
    linien |= 1U << static_cast<unsigned>(spalten ? liesSpalte(z) : liesZeile(z));
  });
  std::string text;
  for (; linien != 0; linien &= linien - 1U) {
    if (!text.empty()) text += ", ";
    text += std::to_string(std::countr_zero(linien) + 1);
  }
  return text;
}

using Zellname = std::string (*)(std::size_t);

// The links of a chain in order: "wenn Z2S5 die 4 ist, ist Z2S8 nicht 4, also die 7, …",
// each cell named by `benenne`.
std::string verketteGlieder(const std::vector<Kettenglied>& kette, Zellname benenne) {
  std::string text;
  for (std::size_t i = 0; i < kette.size(); ++i) {
    const Kettenglied& g = kette[i];
    const std::string ziffer = std::to_string(g.ziffer);
    if (i == 0) {
      text += "wenn " + benenne(g.zelle) + " die " + ziffer + " ist";
    } else if (!g.wahr) {
      text += ", ist " + benenne(g.zelle) + " nicht " + ziffer;
    } else if (g.zelle == kette[i - 1].zelle) {
      text += ", also die " + ziffer;
    } else {
      text += ", also ist " + benenne(g.zelle) + " die " + ziffer;
    }
  }
  const Kettenglied& x = kette.front();
  text += ", und dann ist " + benenne(x.zelle) + " nicht die " + std::to_string(x.ziffer);
  return text;
}

// Where a trial broke: "Z8S1 keinen Kandidaten mehr" or "die 2 in Block 7 keinen Platz mehr".
std::string beschreibeBruch(const Loesungsschritt& s, Zellname benenne) {
  if (s.bruchZelle >= 0) {
    return benenne(static_cast<std::size_t>(s.bruchZelle)) + " keinen Kandidaten mehr";
  }
  return "die " + std::to_string(s.bruchZiffer) + " in " + benenneEinheit(s.einheit) +
         " keinen Platz mehr";
}

std::string beschreibeWiderspruch(const Loesungsschritt& s, Zellname benenne) {
  const Streichung& annahme = s.streichungen.front();
  const std::string schritte = std::to_string(s.probeschritte);
  const char* womit = s.probestufe == Stufe::Leicht   ? "mit Einern "
                      : s.probestufe == Stufe::Mittel ? "bis mittel "
                                                      : "bis schwer ";
  return "wenn " + benenne(annahme.zelle) + " die " + std::to_string(findeNiedrigste(s.ziffern)) +
         " ist, hat " +
         (s.probeschritte == 0
              ? std::string("sofort ")
              : "nach " + schritte + (s.probeschritte == 1 ? " Schritt " : " Schritten ") + womit) +
         beschreibeBruch(s, benenne);
}

std::string beschreibeGrund(const Loesungsschritt& s, bool lang = false) {
  const std::string ziffern = listeZiffern(s.ziffern);
  const Zellname benenne = lang ? benenneZelle : kuerzeZelle;
  switch (s.technik) {
    case Technik::XKette:
    case Technik::XYKette:
    case Technik::Kette:
      return verketteGlieder(s.kette, benenne);
    case Technik::Widerspruch:
      return beschreibeWiderspruch(s, benenne);
    case Technik::GesperrterKandidat:
      return "die " + ziffern + " in " + benenneEinheit(s.einheit) + " nur in " +
             benenneEinheit(s.zweiteEinheit);
    case Technik::NacktesPaar:
    case Technik::NacktesTripel:
    case Technik::NacktesQuartett:
      return listeZellen(s.gruende, lang) + " in " + benenneEinheit(s.einheit) + " haben nur " +
             ziffern;
    case Technik::VerstecktesPaar:
    case Technik::VerstecktesTripel:
    case Technik::VerstecktesQuartett:
      return ziffern + " in " + benenneEinheit(s.einheit) + " nur in " +
             listeZellen(s.gruende, lang);
    case Technik::XWing:
    case Technik::Swordfish:
    case Technik::Jellyfish: {
      const bool basisSpalten = s.einheit >= 9;
      return "die " + ziffern + " in " + (basisSpalten ? "Spalten " : "Zeilen ") +
             listeLinien(s.gruende, basisSpalten) + " nur in " +
             (basisSpalten ? "Zeilen " : "Spalten ") + listeLinien(s.gruende, !basisSpalten);
    }
    case Technik::NackterEiner:
    case Technik::VersteckterEiner:
    case Technik::XYWing:
    case Technik::XYZWing:
    case Technik::TurbotFisch:
    case Technik::WWing:
    case Technik::EinfacheFaerbung:
      break;
  }
  return ziffern + " in " + listeZellen(s.gruende, lang);
}

}  // namespace

std::string benenneZelle(std::size_t zelle) {
  return "Zeile " + std::to_string(liesZeile(zelle) + 1) + ", Spalte " +
         std::to_string(liesSpalte(zelle) + 1);
}

Technik Loesungsweg::findeSchwersteTechnik() const {
  Technik schwerste = Technik::NackterEiner;
  for (const Loesungsschritt& s : schritte) {
    if (s.technik > schwerste) schwerste = s.technik;
  }
  return schwerste;
}

std::string erklaereSchritt(const Loesungsschritt& schritt) {
  std::string text(benenneTechnik(schritt.technik));
  if (schritt.setztZiffer()) {
    return text + ": " + benenneZelle(static_cast<std::size_t>(schritt.zelle)) + " ist die " +
           std::to_string(schritt.ziffer);
  }
  text += ": " + beschreibeGrund(schritt, true) + "; weg fällt ";
  bool erste = true;
  for (const Streichung& s : schritt.streichungen) {
    if (!erste) text += ", ";
    erste = false;
    text += "die " + listeZiffern(s.ziffern) + " in " + benenneZelle(s.zelle);
  }
  return text;
}

std::string beschreibeSchritt(const Loesungsschritt& schritt) {
  std::string text(benenneTechnik(schritt.technik));
  text += ": ";
  if (schritt.setztZiffer()) {
    text += benenneZelle(static_cast<std::size_t>(schritt.zelle)) + " = " +
            std::to_string(schritt.ziffer);
    return text;
  }
  text += beschreibeGrund(schritt) + "; streicht ";
  bool erste = true;
  for (const Streichung& s : schritt.streichungen) {
    if (!erste) text += ", ";
    erste = false;
    text += listeZiffern(s.ziffern) + " in " + kuerzeZelle(s.zelle);
  }
  return text;
}

std::size_t findeLoesungszelle(const Loesungsweg& weg) {
  std::size_t zelle = 81;
  int wenigste = 10;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::size_t z = berechneZellindex(c, r);
      const int n = zaehleZiffern(weg.restkandidaten[z]);
      if (weg.endstand[berechneIndexZeilenweise(c, r)] == 0 && n < wenigste) {
        wenigste = n;
        zelle = z;
      }
    }
  }
  return zelle;
}

std::vector<std::string> schreibeWeg(const Loesungsweg& weg) {
  std::vector<std::string> zeilen;
  zeilen.reserve(weg.schritte.size() + 2);
  zeilen.push_back("Schwierigkeit: " + std::string(benenneStufe(weg.stufe)) + ".");
  int nummer = 0;
  for (const Loesungsschritt& s : weg.schritte) {
    zeilen.push_back(std::to_string(++nummer) + ". " + beschreibeSchritt(s));
  }
  if (weg.festgefahren) zeilen.emplace_back("Weiter nur durch Probieren.");
  return zeilen;
}

}  // namespace kf

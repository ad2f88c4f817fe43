// The path as text: rows, columns and blocks counted from 1.
#include "texte/Wegtexte.h"

#include <bit>
#include <cstddef>

namespace kf {

namespace {

std::string zahl(int n) { return std::to_string(n); }

// "Z3S5": row 3, column 5, the short form for lists of cells.
std::string kuerzeZelle(std::size_t zelle, const Uebersetzer& u) {
  return fuelle(u.uebersetze("Zelle", "Z%1S%2"),
                {zahl(liesZeile(zelle) + 1), zahl(liesSpalte(zelle) + 1)});
}

std::string listeZiffern(Ziffernmenge ziffern, const Uebersetzer& u) {
  std::string text;
  for (; ziffern != 0; ziffern = entferneNiedrigste(ziffern)) {
    if (!text.empty()) {
      text += entferneNiedrigste(ziffern) == 0 ? u.uebersetze("Liste", " und ") : ", ";
    }
    text += zahl(findeNiedrigste(ziffern));
  }
  return text;
}

using Zellname = std::string (*)(std::size_t, const Uebersetzer&);

// The cells row by row: "Z1S2, Z3S4" in the short form, "Zeile 1, Spalte 2; Zeile 3,
// Spalte 4" in the long one.
std::string listeZellen(Zellmenge zellen, bool lang, const Uebersetzer& u) {
  std::string text;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::size_t z = berechneZellindex(c, r);
      if (!zellen.enthaeltZelle(z)) continue;
      if (!text.empty()) text += lang ? "; " : ", ";
      text += lang ? benenneZelle(z, u) : kuerzeZelle(z, u);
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
    text += zahl(std::countr_zero(linien) + 1);
  }
  return text;
}

// The links of a chain in order: "wenn Z2S5 die 4 ist, ist Z2S8 nicht 4, also die 7, …",
// each cell named by `benenne`.
std::string verketteGlieder(const std::vector<Kettenglied>& kette, Zellname benenne,
                            const Uebersetzer& u) {
  std::string text;
  for (std::size_t i = 0; i < kette.size(); ++i) {
    const Kettenglied& g = kette[i];
    const std::string zelle = benenne(g.zelle, u);
    const std::string ziffer = zahl(g.ziffer);
    if (i == 0) {
      text += fuelle(u.uebersetze("Kette", "wenn %1 die %2 ist"), {zelle, ziffer});
    } else if (!g.wahr) {
      text += fuelle(u.uebersetze("Kette", ", ist %1 nicht %2"), {zelle, ziffer});
    } else if (g.zelle == kette[i - 1].zelle) {
      text += fuelle(u.uebersetze("Kette", ", also die %1"), {ziffer});
    } else {
      text += fuelle(u.uebersetze("Kette", ", also ist %1 die %2"), {zelle, ziffer});
    }
  }
  const Kettenglied& x = kette.front();
  text += fuelle(u.uebersetze("Kette", ", und dann ist %1 nicht die %2"),
                 {benenne(x.zelle, u), zahl(x.ziffer)});
  return text;
}

// Where a trial broke: "Z8S1 keinen Kandidaten mehr" or "die 2 in Block 7 keinen Platz mehr".
std::string beschreibeBruch(const Loesungsschritt& s, Zellname benenne, const Uebersetzer& u) {
  if (s.bruchZelle >= 0) {
    return fuelle(u.uebersetze("Widerspruch", "%1 keinen Kandidaten mehr"),
                  {benenne(static_cast<std::size_t>(s.bruchZelle), u)});
  }
  return fuelle(u.uebersetze("Widerspruch", "die %1 in %2 keinen Platz mehr"),
                {zahl(s.bruchZiffer), benenneEinheit(s.einheit, u)});
}

// After how many steps of which techniques the trial broke: "sofort", "nach 3 Schritten
// bis mittel".
std::string beschreibeProbe(const Loesungsschritt& s, const Uebersetzer& u) {
  const int n = s.probeschritte;
  if (n == 0) return u.uebersetze("Widerspruch", "sofort");
  switch (s.probestufe) {
    case Stufe::Leicht:
      return u.uebersetze("Widerspruch", "nach %n Schritt mit Einern|nach %n Schritten mit Einern",
                          nullptr, n);
    case Stufe::Mittel:
      return u.uebersetze("Widerspruch", "nach %n Schritt bis mittel|nach %n Schritten bis mittel",
                          nullptr, n);
    case Stufe::Schwer:
    case Stufe::Teuflisch:
    case Stufe::Extrem:
      break;
  }
  return u.uebersetze("Widerspruch", "nach %n Schritt bis schwer|nach %n Schritten bis schwer",
                      nullptr, n);
}

std::string beschreibeWiderspruch(const Loesungsschritt& s, Zellname benenne,
                                  const Uebersetzer& u) {
  const Streichung& annahme = s.streichungen.front();
  return fuelle(u.uebersetze("Widerspruch", "wenn %1 die %2 ist, hat %3 %4"),
                {benenne(annahme.zelle, u), zahl(findeNiedrigste(s.ziffern)), beschreibeProbe(s, u),
                 beschreibeBruch(s, benenne, u)});
}

std::string beschreibeGrund(const Loesungsschritt& s, bool lang, const Uebersetzer& u) {
  const std::string ziffern = listeZiffern(s.ziffern, u);
  const Zellname benenne = lang ? benenneZelle : kuerzeZelle;
  switch (s.technik) {
    case Technik::XKette:
    case Technik::XYKette:
    case Technik::Kette:
      return verketteGlieder(s.kette, benenne, u);
    case Technik::Widerspruch:
      return beschreibeWiderspruch(s, benenne, u);
    case Technik::GesperrterKandidat:
      return fuelle(u.uebersetze("Grund", "die %1 in %2 nur in %3"),
                    {ziffern, benenneEinheit(s.einheit, u), benenneEinheit(s.zweiteEinheit, u)});
    case Technik::NacktesPaar:
    case Technik::NacktesTripel:
    case Technik::NacktesQuartett:
      return fuelle(u.uebersetze("Grund", "%1 in %2 haben nur %3"),
                    {listeZellen(s.gruende, lang, u), benenneEinheit(s.einheit, u), ziffern});
    case Technik::VerstecktesPaar:
    case Technik::VerstecktesTripel:
    case Technik::VerstecktesQuartett:
      return fuelle(u.uebersetze("Grund", "%1 in %2 nur in %3"),
                    {ziffern, benenneEinheit(s.einheit, u), listeZellen(s.gruende, lang, u)});
    case Technik::XWing:
    case Technik::Swordfish:
    case Technik::Jellyfish: {
      const bool basisSpalten = s.einheit >= 9;
      const std::string basis = listeLinien(s.gruende, basisSpalten);
      const std::string deckung = listeLinien(s.gruende, !basisSpalten);
      return basisSpalten ? fuelle(u.uebersetze("Grund", "die %1 in Spalten %2 nur in Zeilen %3"),
                                   {ziffern, basis, deckung})
                          : fuelle(u.uebersetze("Grund", "die %1 in Zeilen %2 nur in Spalten %3"),
                                   {ziffern, basis, deckung});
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
  return fuelle(u.uebersetze("Grund", "%1 in %2"), {ziffern, listeZellen(s.gruende, lang, u)});
}

}  // namespace

std::string benenneEinheit(int einheit, const Uebersetzer& u) {
  if (einheit < 9) return benenneEinheit(Einheitsart::Zeile, einheit + 1, u);
  if (einheit < 18) return benenneEinheit(Einheitsart::Spalte, einheit - 9 + 1, u);
  // Block units count column of blocks first; the text counts blocks row by row.
  const int spalte = (einheit - 18) / 3;
  const int zeile = (einheit - 18) % 3;
  return benenneEinheit(Einheitsart::Block, zeile * 3 + spalte + 1, u);
}

std::string benenneEinheit(Einheitsart art, int nummer, const Uebersetzer& u) {
  switch (art) {
    case Einheitsart::Zeile:
      return fuelle(u.uebersetze("Einheit", "Zeile %1"), {zahl(nummer)});
    case Einheitsart::Spalte:
      return fuelle(u.uebersetze("Einheit", "Spalte %1"), {zahl(nummer)});
    case Einheitsart::Block:
      break;
  }
  return fuelle(u.uebersetze("Einheit", "Block %1"), {zahl(nummer)});
}

std::string benenneZelle(std::size_t zelle, const Uebersetzer& u) {
  return fuelle(u.uebersetze("Zelle", "Zeile %1, Spalte %2"),
                {zahl(liesZeile(zelle) + 1), zahl(liesSpalte(zelle) + 1)});
}

std::string zeigeTechnik(Technik technik, const Uebersetzer& u) {
  return u.uebersetze("Technik", benenneTechnik(technik).data());
}

std::string zeigeStufe(Stufe stufe, const Uebersetzer& u) {
  return u.uebersetze("Stufe", benenneStufe(stufe).data());
}

std::string erklaereSchritt(const Loesungsschritt& schritt, const Uebersetzer& u) {
  const std::string technik = zeigeTechnik(schritt.technik, u);
  if (schritt.setztZiffer()) {
    return fuelle(
        u.uebersetze("Schritt", "%1: %2 ist die %3"),
        {technik, benenneZelle(static_cast<std::size_t>(schritt.zelle), u), zahl(schritt.ziffer)});
  }
  std::string weg;
  for (const Streichung& s : schritt.streichungen) {
    if (!weg.empty()) weg += ", ";
    weg += fuelle(u.uebersetze("Schritt", "die %1 in %2"),
                  {listeZiffern(s.ziffern, u), benenneZelle(s.zelle, u)});
  }
  return fuelle(u.uebersetze("Schritt", "%1: %2; weg fällt %3"),
                {technik, beschreibeGrund(schritt, true, u), weg});
}

std::string beschreibeSchritt(const Loesungsschritt& schritt, const Uebersetzer& u) {
  const std::string technik = zeigeTechnik(schritt.technik, u);
  if (schritt.setztZiffer()) {
    return technik + ": " + benenneZelle(static_cast<std::size_t>(schritt.zelle), u) + " = " +
           zahl(schritt.ziffer);
  }
  std::string weg;
  for (const Streichung& s : schritt.streichungen) {
    if (!weg.empty()) weg += ", ";
    weg += fuelle(u.uebersetze("Weg", "%1 in %2"),
                  {listeZiffern(s.ziffern, u), kuerzeZelle(s.zelle, u)});
  }
  return fuelle(u.uebersetze("Weg", "%1: %2; streicht %3"),
                {technik, beschreibeGrund(schritt, false, u), weg});
}

std::vector<std::string> schreibeWeg(const Loesungsweg& weg, const Uebersetzer& u) {
  std::vector<std::string> zeilen;
  zeilen.reserve(weg.schritte.size() + 2);
  zeilen.push_back(fuelle(u.uebersetze("Weg", "Schwierigkeit: %1."), {zeigeStufe(weg.stufe, u)}));
  int nummer = 0;
  for (const Loesungsschritt& s : weg.schritte) {
    zeilen.push_back(zahl(++nummer) + ". " + beschreibeSchritt(s, u));
  }
  if (weg.festgefahren) zeilen.push_back(u.uebersetze("Weg", "Weiter nur durch Probieren."));
  return zeilen;
}

}  // namespace kf

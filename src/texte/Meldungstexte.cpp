// One function per kind of message; `formuliere` picks it.
#include "texte/Meldungstexte.h"

#include "brett/Brettgeometrie.h"
#include "texte/Wegtexte.h"

namespace kf {

namespace {

std::string zahl(std::uint64_t n) { return std::to_string(n); }

std::string formuliereFest(Festmeldung m, const Uebersetzer& u) {
  switch (m) {
    case Festmeldung::BerechnungBeendet:
      return u.uebersetze("Meldung", "Berechnung beendet!");
    case Festmeldung::KeineLogischeLoesung:
      return u.uebersetze("Meldung", "keine rein logische Lösung möglich!");
    case Festmeldung::SudokuGeloest:
      return u.uebersetze("Meldung", "Das Sudoku ist gelöst.");
    case Festmeldung::KeineRaetseldatei:
      break;
  }
  return u.uebersetze("Meldung", "Es ist keine Datei mit Rätseln geöffnet („Spiel öffnen…“).");
}

std::string formuliereZaehlung(const Zaehlbefund& b, const Uebersetzer& u) {
  if (b.konflikt) {
    return fuelle(u.uebersetze("Meldung",
                               "Das Sudoku hat keine Lösung: Die Ziffer %1 steht "
                               "mehrfach in %2."),
                  {zahl(static_cast<std::uint64_t>(b.konflikt->ziffer)),
                   benenneEinheit(b.konflikt->art, b.konflikt->nummer, u)});
  }
  switch (b.zahl) {
    case Loesungszaehler::Loesungszahl::GenauEine:
      return u.uebersetze("Meldung", "Das Sudoku hat genau eine Lösung.");
    case Loesungszaehler::Loesungszahl::Mehrere:
      return u.uebersetze("Meldung", "Das Sudoku hat mehrere Lösungen.");
    case Loesungszaehler::Loesungszahl::Keine:
      break;
  }
  return u.uebersetze("Meldung", "Das Sudoku hat keine Lösung.");
}

std::string formuliereTipp(const Tippbefund& t, const Uebersetzer& u) {
  std::string erklaerung;
  switch (t.art) {
    case Tippbefund::Art::NackterEinerSofort:
      erklaerung = u.uebersetze(
          "Tipp", "Jede andere Ziffer steht schon in ihrer Zeile, Spalte oder ihrem Block.");
      break;
    case Tippbefund::Art::NackterEiner:
      erklaerung = u.uebersetze("Tipp", "Keine andere Ziffer bleibt in diesem Feld.");
      break;
    case Tippbefund::Art::VersteckterEiner:
      erklaerung =
          fuelle(u.uebersetze("Tipp", "In %1 hat die %2 nur diesen Platz."),
                 {benenneEinheit(t.einheit, u), zahl(static_cast<std::uint64_t>(t.ziffer))});
      break;
    case Tippbefund::Art::AusDerLoesung:
      erklaerung = fuelle(u.uebersetze("Tipp",
                                       "Weder Ketten noch Widersprüche kommen hier weiter; "
                                       "von den %1 Kandidaten dieses Felds ist das die "
                                       "richtige."),
                          {zahl(static_cast<std::uint64_t>(t.kandidaten))});
      break;
  }
  if (t.zuvor) {
    erklaerung += fuelle(u.uebersetze("Tipp", " Zuvor %1."), {erklaereSchritt(*t.zuvor, u)});
  }
  if (t.weitere > 0) {
    const int weitere = static_cast<int>(t.weitere);
    erklaerung += u.uebersetze("Tipp",
                               " Dazu %n weiterer Schritt, siehe Lösungsweg.| Dazu %n weitere "
                               "Schritte, siehe Lösungsweg.",
                               nullptr, weitere);
  }
  const std::string technik = t.art == Tippbefund::Art::AusDerLoesung
                                  ? u.uebersetze("Tipp", "Lösung")
                                  : zeigeTechnik(t.technik, u);
  return fuelle(
      u.uebersetze("Tipp", "Tipp: In %1 steht die %2 (%3). %4"),
      {benenneZelle(t.zelle, u), zahl(static_cast<std::uint64_t>(t.ziffer)), technik, erklaerung});
}

std::string formuliereSchwierigkeit(const Schwierigkeitsbefund& b, const Uebersetzer& u) {
  std::string text =
      b.ausFestenZiffern
          ? fuelle(u.uebersetze("Schwierigkeit",
                                "Schwierigkeit des Rätsels (aus seinen festen Ziffern, ohne die "
                                "eigenen): %1."),
                   {zeigeStufe(b.stufe, u)})
          : fuelle(u.uebersetze("Schwierigkeit", "Schwierigkeit: %1."), {zeigeStufe(b.stufe, u)});
  const int schritte = static_cast<int>(b.schritte);
  const std::string schwerste = zeigeTechnik(b.schwerste, u);
  if (b.schritte == 0) {
    text += b.stufe == Stufe::Extrem
                ? u.uebersetze("Schwierigkeit",
                               " Keine Technik bis teuflisch macht einen ersten Schritt.")
                : u.uebersetze("Schwierigkeit", " Das Sudoku ist schon gelöst.");
  } else if (b.stufe == Stufe::Extrem && b.nurDurchProbieren) {
    text += fuelle(u.uebersetze("Schwierigkeit",
                                " Die Techniken bis teuflisch schaffen %n Schritt (die schwerste: "
                                "%1), dann geht es nur durch Probieren weiter.| Die Techniken bis "
                                "teuflisch schaffen %n Schritte (die schwerste: %1), dann geht es "
                                "nur durch Probieren weiter.",
                                nullptr, schritte),
                   {schwerste});
  } else if (b.stufe == Stufe::Extrem) {
    text +=
        fuelle(u.uebersetze("Schwierigkeit",
                            " Die Techniken bis teuflisch schaffen %n Schritt (die schwerste: "
                            "%1), dann geht es nur mit Widersprüchen weiter.| Die Techniken bis "
                            "teuflisch schaffen %n Schritte (die schwerste: %1), dann geht es "
                            "nur mit Widersprüchen weiter.",
                            nullptr, schritte),
               {schwerste});
  } else {
    text += fuelle(u.uebersetze("Schwierigkeit",
                                " Schwerste Technik: %1, %n Schritt.| Schwerste Technik: %1, %n "
                                "Schritte.",
                                nullptr, schritte),
                   {schwerste});
  }
  return text;
}

struct Formulierer {
  const Uebersetzer& u;

  std::string operator()(Festmeldung m) const { return formuliereFest(m, u); }
  std::string operator()(const Zaehlbefund& b) const { return formuliereZaehlung(b, u); }
  std::string operator()(const FehlendesSudoku& f) const {
    const int felder = static_cast<int>(f.felder);
    return u.uebersetze("Meldung",
                        "Die Zwischenablage enthält kein Sudoku (%n Feld statt 81).|Die "
                        "Zwischenablage enthält kein Sudoku (%n Felder statt 81).",
                        nullptr, felder);
  }
  std::string operator()(const FalscheZiffer& f) const {
    return fuelle(u.uebersetze("Tipp", "Tipp: Die %1 in %2 ist falsch."),
                  {zahl(static_cast<std::uint64_t>(f.ziffer)),
                   benenneZelle(berechneZellindex(f.spalte, f.zeile), u)});
  }
  std::string operator()(const Tippbefund& t) const { return formuliereTipp(t, u); }
  std::string operator()(const Schwierigkeitsbefund& b) const {
    return formuliereSchwierigkeit(b, u);
  }
  std::string operator()(const StufeNichtErreicht& s) const {
    return fuelle(u.uebersetze("Meldung",
                               "Kein Sudoku der Schwierigkeit %1 mit Felder %2 in %n Versuch "
                               "gefunden. Das Brett bleibt, wie es war.|Kein Sudoku der "
                               "Schwierigkeit %1 mit Felder %2 in %n Versuchen gefunden. Das "
                               "Brett bleibt, wie es war.",
                               nullptr, s.versuche),
                  {zeigeStufe(s.stufe, u), std::to_string(s.felder)});
  }
  std::string operator()(const KeineRaetselnummer& k) const {
    return fuelle(
        u.uebersetze("Meldung", "„%1“ ist keine Rätselnummer: Sie besteht aus 1 bis 18 Ziffern."),
        {k.zitat});
  }
  std::string operator()(const NummerOhneRaetsel& n) const {
    const std::string stufe = n.stufe ? zeigeStufe(*n.stufe, u) : u.uebersetze("Stufe", "beliebig");
    return fuelle(u.uebersetze("Meldung",
                               "Rätsel Nr. %1 gibt kein Sudoku der Schwierigkeit %2 in %n Versuch. "
                               "Das Brett bleibt, wie es war.|Rätsel Nr. %1 gibt kein Sudoku der "
                               "Schwierigkeit %2 in %n Versuchen. Das Brett bleibt, wie es war.",
                               nullptr, n.versuche),
                  {zahl(n.nummer), stufe});
  }
  std::string operator()(const KeinWeiteresRaetsel& k) const {
    return fuelle(u.uebersetze("Meldung", "Die Datei „%1“ hat nach Rätsel %2 kein weiteres."),
                  {k.datei, zahl(k.anzahl)});
  }
};

}  // namespace

std::string formuliere(const Meldung& meldung, const Uebersetzer& u) {
  return std::visit(Formulierer{u}, meldung);
}

}  // namespace kf

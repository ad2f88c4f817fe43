// The refusals of files in words, one sentence per kind of fault.
#include "texte/Dateitexte.h"

#include <cerrno>
#include <string_view>

namespace kf {

namespace {

// Turns faults of reading, file access and automatic saving into translated sentences; nothing is
// stored, and every result depends only on the arguments. For a Lesefehler, vorlage picks the
// sentence by its reason with %1 and %2 still open, and beschreibe then fills them from `werte`.
// For a Dateifehler, the kind picks the sentence, and an errno value goes on to
// beschreibeSystemfehler. The overload for a Sicherungsmeldung builds on both: it sets their
// results into a longer message, which is why those sentences start in lower case and carry no
// full stop.
std::string vorlage(const Lesefehler& f, const Uebersetzer& u) {
  switch (f.grund) {
    case Lesegrund::KeineZahl:
      // The bound comes first because liesZahl passes it first. It is the caller's bound, not a
      // fixed one: for "verlauf 3 5" the second number may be at most 3, so %1 is "3".
      return u.uebersetze("Datei", "keine Zahl von 0 bis %1: „%2“");
    case Lesegrund::BrettzeileLaenge:
      // A count goes to uebersetze as a number and not through `werte`. A board line of 80
      // characters brings `anzahl` 80 and empty `werte`, so beschreibe adds nothing more and %n
      // has to be settled here.
      return u.uebersetze("Datei", "die Zeile des Bretts hat %n Zeichen statt 81", nullptr,
                          f.anzahl);
    case Lesegrund::KeineZifferOderPunkt:
      return u.uebersetze("Datei", "„%1“ ist keine Ziffer und kein Punkt");
    case Lesegrund::ZifferDoppelt:
      // Row before column, both counted from 1 by the reader: index 13 of a board line is r = 1, c
      // = 4 and reads as row 2, column 5.
      return u.uebersetze("Datei", "in Zeile %1, Spalte %2 steht schon eine Ziffer");
    case Lesegrund::ZuVieleNotizfelder:
      return u.uebersetze("Datei", "mehr als 81 Notizfelder");
    case Lesegrund::KeineNotizen:
      return u.uebersetze("Datei", "„%1“ sind keine Notizen (aufsteigende Ziffern oder -)");
    case Lesegrund::NotizfelderZahl:
      return u.uebersetze("Datei", "%n Notizfelder statt 81", nullptr, f.anzahl);
    case Lesegrund::FeldFehlt:
      return u.uebersetze("Datei", "ein Feld des Schritts fehlt");
    case Lesegrund::KlammerFehlt:
      return u.uebersetze("Datei", "„]“ fehlt");
    case Lesegrund::NotizenNichtAufsteigend:
      // Also the answer to empty brackets, since "[]" gives an empty set and a cell without notes
      // has no brackets at all. "[31]" and "[11]" end here too, while "[13]" is read.
      return u.uebersetze("Datei", "die Notizen eines Felds sind keine aufsteigenden Ziffern");
    case Lesegrund::JOderNErwartet:
      return u.uebersetze("Datei", "„j“ oder „n“ erwartet");
    case Lesegrund::SchrittBeginn:
      return u.uebersetze("Datei", "ein Schritt beginnt mit „j>j“, „j>n“, „n>j“ oder „n>n“");
    case Lesegrund::LeerzeichenFehlt:
      return u.uebersetze("Datei", "ein Leerzeichen zwischen den Feldern fehlt");
    case Lesegrund::FeldBeginn:
      return u.uebersetze(
          "Datei", "ein Feld des Schritts beginnt mit „zZsS:“ (Zeile und Spalte von 1 bis 9)");
    case Lesegrund::FeldZweimal:
      return u.uebersetze("Datei", "ein Feld steht zweimal im selben Schritt");
    case Lesegrund::PfeilFehlt:
      return u.uebersetze("Datei", "„>“ zwischen vorher und nachher fehlt");
    case Lesegrund::FeldUnveraendert:
      return u.uebersetze("Datei", "ein Feld des Schritts ändert sich nicht");
    case Lesegrund::SchrittOhneAenderung:
      return u.uebersetze("Datei", "der Schritt ändert nichts");
    case Lesegrund::SchrittPasstNicht:
      // The line reported with this reason is that of the step itself, which the reader remembers,
      // because the comparison runs only after "ende" has been read.
      return u.uebersetze("Datei", "der Schritt passt nicht zum Brett");
    case Lesegrund::ErsteZeile:
      return u.uebersetze("Datei", "die erste Zeile ist nicht „%1 %2“");
    case Lesegrund::Version:
      // Reached only by a number from 0 to 999999; any other version text is refused as KeineZahl
      // before the comparison.
      return u.uebersetze(
          "Datei", "die Datei hat die Version %1; diese Ausgabe des Programms liest Version %2");
    case Lesegrund::EndeFehlt:
      return u.uebersetze("Datei", "die Datei endet vor der Zeile „ende“");
    case Lesegrund::HinterEnde:
      // Covers two cases: more words on the "ende" line itself, and a later line that is neither
      // blank nor a comment.
      return u.uebersetze("Datei", "hinter „ende“ steht noch etwas");
    case Lesegrund::SchrittOderEnde:
      return u.uebersetze("Datei", "„schritt“ oder „ende“ erwartet");
    case Lesegrund::MehrSchritte:
      return u.uebersetze("Datei", "mehr Schritte, als „verlauf“ nennt");
    case Lesegrund::SchrittZuViel:
      return u.uebersetze("Datei", "der Schritt ist zu viel für den Verlauf");
    case Lesegrund::RaetselVorVerlauf:
      return u.uebersetze("Datei", "die Zeile „raetsel“ fehlt vor „verlauf“");
    case Lesegrund::FestgehaltenVorVerlauf:
      return u.uebersetze("Datei", "die Zeile „festgehalten“ fehlt vor „verlauf“");
    case Lesegrund::VerlaufZahlen:
      return u.uebersetze("Datei", "„verlauf“ nennt die Zahl der Schritte und die der gültigen");
    case Lesegrund::UnbekannteAngabe:
      return u.uebersetze("Datei", "unbekannte Angabe „%1“");
    case Lesegrund::AngabeZweimal:
      return u.uebersetze("Datei", "„%1“ steht zweimal in der Datei");
    case Lesegrund::FestgehaltenJaNein:
      return u.uebersetze("Datei", "„festgehalten“ ist „ja“ oder „nein“");
    case Lesegrund::RechnerhilfeJaNein:
      return u.uebersetze("Datei", "„rechnerhilfe“ ist „ja“ oder „nein“");
    case Lesegrund::UnbekannteStufe:
      return u.uebersetze("Datei", "unbekannte Stufe „%1“");
    case Lesegrund::VerlaufFehlt:
      return u.uebersetze("Datei", "die Zeile „verlauf“ fehlt");
    case Lesegrund::Schrittzahl:
      // The one reason that uses both ways of passing values: for "verlauf 5 3" followed by four
      // steps, `anzahl` is 5 and goes in here, while %1 stays open until beschreibe fills in "4".
      return u.uebersetze("Datei", "„verlauf“ nennt %n Schritte, die Datei hat %1", nullptr,
                          f.anzahl);
    case Lesegrund::KeineTextdatei:
      // Spieldatei::lese gives this reason for a NUL byte anywhere in the text, before any line is
      // parsed.
      return u.uebersetze("Datei", "die Datei ist keine Textdatei");
    case Lesegrund::DateiLeer:
      return u.uebersetze("Datei", "die Datei ist leer");
    case Lesegrund::KeinSudoku:
      return u.uebersetze("Datei", "die Datei enthält kein Sudoku");
    case Lesegrund::KeinRaetsel:
      return u.uebersetze("Datei", "die Zeile ist kein Rätsel aus 81 Zeichen");
    case Lesegrund::MehrAlsNeunReihen:
      return u.uebersetze("Datei", "mehr als 9 Reihen");
    case Lesegrund::KeineReihe:
      return u.uebersetze("Datei", "die Zeile ist keine Reihe aus 9 Feldern");
    case Lesegrund::Reihenzahl:
      return u.uebersetze("Datei", "die Datei hat %n Reihen statt 9", nullptr, f.anzahl);
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators can point out
  // a new Lesegrund without a sentence. A value outside the enum ends here, with the sentence of
  // KeinSudoku.
  return u.uebersetze("Datei", "die Datei enthält kein Sudoku");
}

// Expects an errno value. Codes that call for the same answer from the user share a sentence.
std::string beschreibeSystemfehler(int nummer, const Uebersetzer& u) {
  switch (nummer) {
    case EACCES:
    case EPERM:
      return u.uebersetze("Datei", "keine Berechtigung");
    // An exhausted quota is told as a full disk, although other users may still have room on it.
    case ENOSPC:
    case EDQUOT:
      return u.uebersetze("Datei", "der Datenträger ist voll");
    case EROFS:
      return u.uebersetze("Datei", "der Datenträger ist schreibgeschützt");
    case ENOENT:
      return u.uebersetze("Datei", "die Datei oder ihr Ordner fehlt");
    case ENOTDIR:
      return u.uebersetze("Datei", "ein Teil des Pfads ist kein Ordner");
    case EISDIR:
      return u.uebersetze("Datei", "das ist ein Ordner");
    case ENAMETOOLONG:
      return u.uebersetze("Datei", "der Name ist zu lang");
    case EIO:
      return u.uebersetze("Datei", "Ein-/Ausgabefehler des Datenträgers");
    // Renaming onto a folder that is not empty may report either code, depending on the system, so
    // both name the folder.
    case ENOTEMPTY:
    case EEXIST:
      return u.uebersetze("Datei", "an dieser Stelle steht ein Ordner");
    case ELOOP:
      return u.uebersetze("Datei", "zu viele symbolische Verknüpfungen im Pfad");
    case EBUSY:
    case ETXTBSY:
      return u.uebersetze("Datei", "die Datei wird gerade benutzt");
    case EMFILE:
    case ENFILE:
      return u.uebersetze("Datei", "zu viele offene Dateien");
    case EFBIG:
      return u.uebersetze("Datei", "die Datei wird zu groß");
    case EINVAL:
      return u.uebersetze("Datei", "der Name ist nicht erlaubt");
    case ENXIO:
    case ENODEV:
      return u.uebersetze("Datei", "das Gerät ist nicht verfügbar");
    // A rename cannot move a file from one file system to another; that is what this code reports.
    case EXDEV:
      return u.uebersetze("Datei", "Datei und Ordner liegen auf verschiedenen Datenträgern");
    // The number stays in the text so that a code without its own sentence can still be looked up.
    default:
      return fuelle(u.uebersetze("Datei", "Systemfehler %1"), {std::to_string(nummer)});
  }
}

}  // namespace

// `nummer` counts only for Art::System and `grenze` only for Art::ZuGross. Keiner gives an empty
// text, so a caller that embeds the result needs a real fault.
std::string beschreibe(const Dateifehler& fehler, const Uebersetzer& u) {
  switch (fehler.art) {
    case Dateifehler::Art::Keiner:
      return {};
    case Dateifehler::Art::System:
      return beschreibeSystemfehler(fehler.nummer, u);
    case Dateifehler::Art::IstOrdner:
      return u.uebersetze("Datei", "das ist ein Ordner");
    case Dateifehler::Art::SymbolischeVerknuepfung:
      return u.uebersetze("Datei", "das ist eine symbolische Verknüpfung");
    case Dateifehler::Art::KeineGewoehnlicheDatei:
      return u.uebersetze("Datei", "das ist keine gewöhnliche Datei");
    case Dateifehler::Art::ZuGross:
      // `grenze` is in bytes, and the division rounds down to whole units of 1048576: 10485760
      // reads as 10.
      return fuelle(u.uebersetze("Datei", "die Datei ist größer als %1 MB"),
                    {std::to_string(fehler.grenze / (std::size_t{1024} * 1024))});
    case Dateifehler::Art::KeinDateiname:
      return u.uebersetze("Datei", "der Name nennt keine Datei");
  }
  return beschreibeSystemfehler(fehler.nummer, u);
}

// The line number is not part of the result; whoever shows the sentence puts `fehler.zeile` before
// it, as the message about a damaged save does.
std::string beschreibe(const Lesefehler& fehler, const Uebersetzer& u) {
  std::string text = vorlage(fehler, u);
  // fuelle gets its values as a braced list, whose length is fixed where it is written, hence one
  // call per size. Values after the second are dropped, so a reason with %3 would need a further
  // case here.
  switch (fehler.werte.size()) {
    case 0:
      return text;
    case 1:
      return fuelle(text, {fehler.werte[0]});
    default:
      return fuelle(text, {fehler.werte[0], fehler.werte[1]});
  }
}

}  // namespace kf

namespace kf {

std::string beschreibe(const Sicherungsmeldung& m, const Uebersetzer& u) {
  using Art = Sicherungsmeldung::Art;
  // Appended for the four kinds in which this window does not save at all. The other kinds word
  // the consequence themselves.
  const std::string ohneSicherung =
      u.uebersetze("Datei", "Dieses Fenster sichert nicht automatisch.");
  switch (m.art) {
    case Art::Keine:
      return {};
    case Art::DatenordnerKeinOrdner:
      return fuelle(u.uebersetze("Datei", "Der Datenordner „%1“ ist kein Ordner."), {m.pfad}) +
             " " + ohneSicherung;
    case Art::DatenordnerNichtAnlegbar:
      return fuelle(u.uebersetze("Datei", "Der Datenordner „%1“ kann nicht angelegt werden."),
                    {m.pfad}) +
             " " + ohneSicherung;
    case Art::SperreNichtZuNehmen:
      // The inner beschreibe supplies the cause for %2, and the full stop belongs to this outer
      // sentence.
      return fuelle(u.uebersetze("Datei", "Die Sperre „%1“ kann nicht genommen werden: %2."),
                    {m.pfad, beschreibe(m.fehler, u)}) +
             " " + ohneSicherung;
    case Art::AnderesFenster:
      return fuelle(u.uebersetze("Datei", "Ein anderes Fenster von %1 sichert schon sein Spiel."),
                    {KNOBELFIX_PROGRAMMNAME}) +
             " " + ohneSicherung;
    case Art::Beschaedigt: {
      // With a `lesefehler` the content was refused, and the cause names the line, as in "Zeile
      // 12: der Schritt ändert nichts". Without one the cause comes from `fehler`.
      const std::string grund =
          m.lesefehler ? fuelle(u.uebersetze("Datei", "Zeile %1: %2"),
                                {std::to_string(m.lesefehler->zeile), beschreibe(*m.lesefehler, u)})
                       : beschreibe(m.fehler, u);
      // An empty `beiseite` means there is no other name under which the file is kept; the user
      // then learns that it stays as it is and that this session does not save automatically.
      const std::string verbleib =
          m.beiseite.empty()
              ? u.uebersetze("Datei",
                             "Sie bleibt unverändert; in dieser Sitzung wird nicht automatisch "
                             "gesichert.")
              : fuelle(u.uebersetze("Datei", "Sie bleibt als „%1“ erhalten."), {m.beiseite});
      return fuelle(u.uebersetze("Datei",
                                 "Das gespeicherte Spiel kann nicht fortgesetzt werden: Die Datei "
                                 "„%1“ ist beschädigt oder unlesbar (%2)."),
                    {m.pfad, grund}) +
             " " + verbleib;
    }
    case Art::NichtZuSichern:
      return fuelle(u.uebersetze("Datei",
                                 "Das Spiel kann nicht automatisch gesichert werden: „%1“: %2. Es "
                                 "geht ohne Sicherung weiter."),
                    {m.pfad, beschreibe(m.fehler, u)});
  }
  // A value outside the enum gives an empty text, just as Keine does.
  return {};
}

}  // namespace kf

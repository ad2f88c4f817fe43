// Sudoku Knobelfix: the windows of the program, shown through Qt.
#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qt/Programmeinstellungen.h"
#include "qt/Programmfenster.h"
#include "qt/Programmsymbol.h"
#include "qt/QtBruecke.h"
#include "qt/QtUebersetzer.h"
#include "ui/Aufruf.h"
#include "ui/Programm.h"
#include "ui/Programmangaben.h"
#include "ui/Programmstart.h"

namespace {

// Writes a text to standard output; false when it could not be written (a closed pipe,
// a full disk), so the caller can report failure.
bool schreibeAusgabe(const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
         std::fflush(stdout) == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // --help and --version answer on standard output before any window exists, so they
  // work without a display.
  const kf::Aufruf aufruf = kf::leseAufruf(std::vector<std::string_view>(argv + 1, argv + argc));
  if (aufruf.antwort == kf::Aufruf::Antwort::Hilfe) {
    // In the language the window would speak: English where the locale asks for it.
    const auto sprache = kf::QtUebersetzer::lade(
        kf::bestimmeHilfesprache(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                 std::getenv("LC_MESSAGES"), std::getenv("LANG")));
    return schreibeAusgabe(kf::bildeHilfeText(*sprache)) ? 0 : 1;
  }
  if (aufruf.antwort == kf::Aufruf::Antwort::Version) {
    return schreibeAusgabe(kf::bildeVersionsText()) ? 0 : 1;
  }

  // Qt sees the program's name only: the command line is the program's own.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  // The windows are laid out in fixed pixels; Fusion is compact and the same everywhere.
  QApplication::setStyle("Fusion");
  QApplication::setApplicationName("knobelfix");
  QApplication::setDesktopFileName(KNOBELFIX_ANWENDUNGS_ID);
  kf::QtBruecke::installiereSchriftersatz();
  // The language of the windows, Qt's own dialogs included.
  const auto sprache = kf::QtUebersetzer::installiere();

  const auto programm = std::make_unique<kf::Programm>(*sprache);
  kf::QtBruecke bruecke(programm->Application, programm->Form1);
  kf::verbindeProgramm(bruecke, *programm);
  kf::richteSpielEin(*programm, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  const kf::Programmeinstellungen einstellungen(*programm, bruecke,
                                                kf::Einstellungen::bestimmeDatei());
  bruecke.zeige();
  // Once the window is on its way to the screen: its icon (the window manager shows it a
  // moment later, and the window does not wait for its pictures to be read), then the
  // saved game taken back into the window as it always shows, and the file named on the
  // command line opened over it (asking first where that game was begun).
  QTimer fortsetzen;
  fortsetzen.setSingleShot(true);
  QObject::connect(&fortsetzen, &QTimer::timeout, &fortsetzen, [&programm, &bruecke, &aufruf] {
    QApplication::setWindowIcon(kf::erzeugeProgrammsymbol());
    programm->Form1.setzeGesichertesSpielFort();
    bruecke.spiegle();
    if (!aufruf.datei.empty()) {
      programm->Form1.oeffneDatei(aufruf.datei);
      bruecke.spiegle();
    }
  });
  fortsetzen.start(0);
  const int status = QApplication::exec();
  // Also when the session ends without closing the window first.
  programm->Form1.sichereBeimSchliessen();
  // Settings that cannot be written cost the user nothing but their comfort: the next
  // start opens as a first one.
  (void)einstellungen.sichere();
  return status;
}

// Sudoku Knobelfix: the windows of the program, shown through Qt.
#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <memory>

#include "qt/QtBruecke.h"
#include "ui/Programm.h"

int main(int /*argc*/, char* argv[]) {
  // The program reads no command line: Qt sees the program's name only.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  // The windows are laid out in fixed pixels; Fusion is compact and the same everywhere.
  QApplication::setStyle("Fusion");
  QApplication::setApplicationName("knobelfix");
  QApplication::setDesktopFileName("knobelfix");
  QApplication::setWindowIcon(kf::QtBruecke::erzeugeProgrammsymbol());
  kf::QtBruecke::installiereSchriftersatz();

  const auto programm = std::make_unique<kf::Programm>();
  kf::QtBruecke bruecke(programm->Application, programm->Form1);
  bruecke.fuegeFormularHinzu(programm->Form2);
  bruecke.fuegeTaktgeberHinzu(programm->Form1.Timer1);
  bruecke.zeige();
  return QApplication::exec();
}

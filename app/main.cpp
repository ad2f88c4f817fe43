// Sudoku Knobelfix: the windows of the program, shown through Qt.
#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <memory>

#include "qt/Bridge.h"
#include "ui/Programm.h"

int main(int /*argc*/, char* argv[]) {
  // The program reads no command line: Qt sees the program's name only.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  // The windows are laid out in fixed pixels; Fusion is compact and the same everywhere.
  QApplication::setStyle("Fusion");
  QApplication::setApplicationName("knobelfix");
  QApplication::setDesktopFileName("knobelfix");
  QApplication::setWindowIcon(kf::QtBridge::programIcon());
  kf::QtBridge::installFontSubstitutions();

  const auto programm = std::make_unique<kf::Programm>();
  kf::QtBridge bridge(programm->Application, programm->Form1);
  bridge.addForm(programm->Form2);
  bridge.addTimer(programm->Form1.Timer1);
  bridge.show();
  return QApplication::exec();
}

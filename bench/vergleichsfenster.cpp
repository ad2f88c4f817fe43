// The yardstick of the start-up measurement in scripts/bench.sh: a bare Qt window with
// one button, the least a Qt Widgets program shows. The program's start-up is given as a
// multiple of this window's.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget fenster;
  fenster.setWindowTitle(QStringLiteral("Vergleichsfenster"));
  fenster.resize(646, 512);
  QPushButton knopf(QStringLiteral("Knopf"), &fenster);
  knopf.move(16, 16);
  fenster.show();
  return QApplication::exec();
}

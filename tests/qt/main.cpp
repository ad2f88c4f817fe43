// The Qt tests run in one QApplication on the offscreen platform; every test builds its
// own program and windows.
#include <gtest/gtest.h>

#include <QApplication>

#include "qt/QtBruecke.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  kf::QtBruecke::installiereSchriftersatz();
  kf::QtBruecke::installiereQtUebersetzung();
  return RUN_ALL_TESTS();
}

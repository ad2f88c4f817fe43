// The tests under a real window manager: run by scripts/wm-test.sh on a virtual X server
// with openbox, on Qt's xcb platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "qt/QtBruecke.h"

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  if (QApplication::platformName() != QLatin1String("xcb")) {
    std::fprintf(stderr,
                 "these tests need an X server with a window manager (scripts/wm-test.sh)\n");
    return 1;
  }
  QApplication::setStyle("Fusion");
  kf::QtBruecke::installiereSchriftersatz();
  kf::QtBruecke::installiereQtUebersetzung();
  return RUN_ALL_TESTS();
}

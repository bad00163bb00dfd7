// Entry point of the window tests: a QApplication on the offscreen platform
// unless a display platform was chosen explicitly. On Windows Qt's own
// platform serves: the Windows build of Qt has no offscreen platform (it
// would need FreeType there).
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
#ifndef _WIN32
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Main of every test program: an offscreen QApplication set up as the program
// sets up its own, with the recording seam installed.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "TestSupport.h"
#include "app/Unit_FormSupport.h"
#include "app/Unit_Main.h"

RecordingUiServices& TestUi() {
  static RecordingUiServices services;
  return services;
}

void EnsureApplicationWindows() { CreateApplicationWindows(); }

QString TestDataPath(const QString& name) {
  return QStringLiteral(HORUNDA_TEST_DATA) + QLatin1Char('/') + name;
}

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  InitApplication(app);
  SetUiServices(&TestUi());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The main of every test executable: an offscreen application and a
// temporary program folder.

#include "storage/engine/unProgramFolder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir home;
  if (!home.isValid())
    return 2;
  qputenv("VALMIRA_HOME", home.path().toUtf8());
  SetProgramFolder(home.path());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

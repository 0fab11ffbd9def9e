// The main of the test executables: an offscreen application and a
// temporary program folder.

#include "tests/support/TestMain.h"

#include <QApplication>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunTestsInProgramFolder(argc, argv);
}

#include "tests/support/TestMain.h"

#include "storage/engine/unProgramFolder.h"
#include "tests/support/TestChecks.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

int RunTestsInProgramFolder(int argc, char **argv) {
  QTemporaryDir home;
  if (!home.isValid())
    return 2;
  qputenv("VALMIRA_HOME", home.path().toUtf8());
  SetProgramFolder(home.path());
  SetUserDataFolder(home.path());
  ::testing::InitGoogleTest(&argc, argv);
  InstallTestChecks();
  return RUN_ALL_TESTS();
}

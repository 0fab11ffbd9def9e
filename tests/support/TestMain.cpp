#include "tests/support/TestMain.h"

#include "storage/engine/unProgramFolder.h"
#include "tests/support/TestChecks.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

void UseProgramFolder(const QString &folder) {
  qputenv("VALMIRA_HOME", folder.toUtf8());
  SetProgramFolder(folder);
  SetUserDataFolder(folder);
}

// Gives every test a fresh program folder, so that no test reads what
// another left behind, in whatever order or however often they run; between
// tests the run's own folder is back.
class TProgramFolderListener final : public ::testing::EmptyTestEventListener {
public:
  explicit TProgramFolderListener(QString runFolder) : FRunFolder(std::move(runFolder)) {}

  void OnTestStart(const ::testing::TestInfo &) override {
    FTestFolder = std::make_unique<QTemporaryDir>(FRunFolder + QStringLiteral("/test-XXXXXX"));
    if (FTestFolder->isValid())
      UseProgramFolder(FTestFolder->path());
    else
      ADD_FAILURE() << "No program folder for the test: " << FTestFolder->errorString().toStdString();
  }
  // Runs after the other listeners have ended the test (they go in reverse).
  void OnTestEnd(const ::testing::TestInfo &) override {
    UseProgramFolder(FRunFolder);
    FTestFolder.reset();
  }

private:
  QString FRunFolder;
  std::unique_ptr<QTemporaryDir> FTestFolder;
};

} // namespace

int RunTestsInProgramFolder(int argc, char **argv) {
  QTemporaryDir home;
  if (!home.isValid())
    return 2;
  UseProgramFolder(home.path());
  ::testing::InitGoogleTest(&argc, argv);
  // Appended first, so the folder is there before the checks start and after they end.
  ::testing::UnitTest::GetInstance()->listeners().Append(new TProgramFolderListener(home.path()));
  InstallTestChecks();
  return RUN_ALL_TESTS();
}

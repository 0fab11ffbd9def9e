// Every test starts in a program folder of its own, removed afterwards,
// whatever ran before it and however often the run repeats: the tests below
// each leave a settings file behind, and none of them may find another's.

#include "storage/engine/unProgramFolder.h"
#include "tests/support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QSet<QString> &FoldersSeen() {
  static QSet<QString> seen;
  return seen;
}

void StartsInAFreshFolderAndLeavesSomethingBehind() {
  const QString folder = TestProgramFolder();
  EXPECT_FALSE(FoldersSeen().contains(folder)) << folder.toStdString();
  // The folders of the tests before are gone.
  for (const QString &earlier : FoldersSeen())
    EXPECT_FALSE(QDir(earlier).exists()) << earlier.toStdString();
  FoldersSeen().insert(folder);
  EXPECT_TRUE(QDir(folder).exists());
  EXPECT_TRUE(QDir(folder).isEmpty()) << folder.toStdString();
  EXPECT_EQ(UserDataFolder(), folder);
  EXPECT_EQ(QDir(qEnvironmentVariable("VALMIRA_HOME")), QDir(folder));

  QFile file(TestPath(QStringLiteral("VALMIRA.INI")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Nastaveni]\n");
}

TEST(ProgramFolder, IsFreshForTheFirstTest) { StartsInAFreshFolderAndLeavesSomethingBehind(); }
TEST(ProgramFolder, IsFreshForTheSecondTest) { StartsInAFreshFolderAndLeavesSomethingBehind(); }
TEST(ProgramFolder, IsFreshForTheThirdTest) { StartsInAFreshFolderAndLeavesSomethingBehind(); }

} // namespace

#include "app/unInstance.h"
#include "app/unStartProgramu.h"
#include "online/unDataModuleOnline.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"
#include "tests/app/InstanceChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <memory>

int RunInstanceChild(const QString &Folder) {
  // A second running program: takes its working file, says which and holds
  // it until told to end regularly (or until it is killed).
  TInstance instance(Folder);
  if (instance.ZvolPracovniSoubor() != TInstance::pvOk)
    return 3;
  std::cout << instance.WorkingFileName().toStdString() << std::endl;
  std::string line;
  std::getline(std::cin, line);
  instance.Uvolni();
  return 0;
}

namespace {

void Touch(const QString &Path) {
  QFile f(Path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << Path.toStdString();
  f.write("rozpracovany posudek");
}

// Another instance of the program in its own process.
class TOtherInstance {
public:
  explicit TOtherInstance(const QString &Folder) {
    FProcess.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kInstanceChildSwitch), Folder});
    if (FProcess.waitForReadyRead(10000))
      FName = QString::fromUtf8(FProcess.readLine()).trimmed();
  }
  ~TOtherInstance() {
    if (FProcess.state() != QProcess::NotRunning)
      Crash();
  }
  const QString &WorkingFileName() const { return FName; }
  // Ends as a program that closed normally.
  void End() {
    FProcess.write("konec\n");
    FProcess.closeWriteChannel();
    FProcess.waitForFinished(10000);
  }
  // Ends as a program that crashed: nothing released by itself.
  void Crash() {
    FProcess.kill();
    FProcess.waitForFinished(10000);
  }

private:
  QProcess FProcess;
  QString FName;
};

QStringList FilesIn(const QString &Folder) {
  QStringList files = QDir(Folder).entryList(QDir::Files | QDir::Hidden);
  files.sort();
  return files;
}
QStringList Sorted(QStringList List) {
  List.sort();
  return List;
}

TEST(Instance, EachRunningInstanceGetsAWorkingFileOfItsOwn) {
  QTemporaryDir folder;
  Touch(folder.filePath(QStringLiteral("TEMP.VA")));
  // A document is not a working file.
  Touch(folder.filePath(QStringLiteral("posudek.vad")));

  TOtherInstance first(folder.path());
  EXPECT_EQ(first.WorkingFileName(), QStringLiteral("TEMP.VA"));
  EXPECT_TRUE(LeftoverWorkingFiles(folder.path()).isEmpty());

  TInstance second(folder.path());
  ASSERT_EQ(second.ZvolPracovniSoubor(), TInstance::pvOk);
  EXPECT_NE(second.WorkingFileName(), QStringLiteral("TEMP.VA"));
  EXPECT_TRUE(second.WorkingFileName().endsWith(QStringLiteral(".va")));
  EXPECT_FALSE(second.Leftover());
  EXPECT_TRUE(LeftoverWorkingFile().isEmpty());
  Touch(folder.filePath(second.WorkingFileName()));
  // Both files are held.
  EXPECT_TRUE(LeftoverWorkingFiles(folder.path()).isEmpty());

  // The first ends without closing its document: its working file is a
  // leftover, which the next start takes over.
  first.Crash();
  EXPECT_EQ(LeftoverWorkingFiles(folder.path()), QStringList{QStringLiteral("TEMP.VA")});
  TInstance third(folder.path());
  ASSERT_EQ(third.ZvolPracovniSoubor(), TInstance::pvOk);
  EXPECT_EQ(third.WorkingFileName(), QStringLiteral("TEMP.VA"));
  EXPECT_TRUE(third.Leftover());
  EXPECT_EQ(LeftoverWorkingFile(), folder.filePath(QStringLiteral("TEMP.VA")));
  EXPECT_TRUE(LeftoverWorkingFiles(folder.path()).isEmpty());

  // Released working files are free again; their files were not touched.
  second.Uvolni();
  third.Uvolni();
  EXPECT_TRUE(LeftoverWorkingFile().isEmpty());
  EXPECT_EQ(Sorted(LeftoverWorkingFiles(folder.path())), Sorted({QStringLiteral("TEMP.VA"), second.WorkingFileName()}));
  EXPECT_EQ(FilesIn(folder.path()),
            Sorted({QStringLiteral("TEMP.VA"), second.WorkingFileName(), QStringLiteral("posudek.vad")}));
}

TEST(Instance, AnInstanceThatEndsRegularlyLeavesNoLockBehind) {
  QTemporaryDir folder;
  TOtherInstance other(folder.path());
  ASSERT_TRUE(other.WorkingFileName().endsWith(QStringLiteral(".va")));
  EXPECT_FALSE(FilesIn(folder.path()).isEmpty());
  other.End();
  EXPECT_EQ(FilesIn(folder.path()), QStringList());
}

TEST(Instance, TheLockOfACrashedInstanceWithoutAWorkingFileIsCleared) {
  QTemporaryDir folder;
  TOtherInstance crashed(folder.path());
  TOtherInstance running(folder.path());
  ASSERT_TRUE(crashed.WorkingFileName().endsWith(QStringLiteral(".va")));
  crashed.Crash();
  TInstance instance(folder.path());
  ASSERT_EQ(instance.ZvolPracovniSoubor(), TInstance::pvOk);
  // The running one's lock stays; the crashed one's is gone.
  EXPECT_EQ(FilesIn(folder.path()), Sorted({QStringLiteral("9760ED7B-5BBC-48EF-92DB-4B7281EA2E29.lock"),
                                            running.WorkingFileName() + QStringLiteral(".lock"),
                                            instance.WorkingFileName() + QStringLiteral(".lock")}));
}

TEST(Instance, OnlyTheFirstInstanceHoldsTheProgramLockAndTheStartGoesOnWithout) {
  QTemporaryDir folder;
  auto first = std::make_unique<TInstance>(folder.path());
  TInstance second(folder.path());
  EXPECT_TRUE(first->ProgramLockHeld());
  EXPECT_FALSE(second.ProgramLockHeld());
  EXPECT_EQ(second.ZvolPracovniSoubor(), TInstance::pvOk);
  first.reset();
  EXPECT_TRUE(TInstance(folder.path()).ProgramLockHeld());
}

TEST(Instance, NoWorkingFileCanBeMadeWhereNoLockCanBeWritten) {
  QTemporaryDir folder;
  TInstance instance(folder.filePath(QStringLiteral("neexistuje")));
  EXPECT_EQ(instance.ZvolPracovniSoubor(), TInstance::pvNelzeVytvorit);
  EXPECT_TRUE(instance.WorkingFileName().isEmpty());
}

TEST(Instance, ShutDownReleasesEverythingAndLeavesNoWorkingFile) {
  const QString folder = ProgramFolder();
  const QStringList before = FilesIn(folder);
  {
    TInstance instance(folder);
    ASSERT_EQ(instance.ZvolPracovniSoubor(), TInstance::pvOk);
    TDM dm(instance.WorkingFileName());
    EXPECT_EQ(dm.IOEngine.TempFileName(), folder + instance.WorkingFileName());
    // The document and its helper stores were in use.
    for (TVAIOEngine *engine : {&dm.IOEngine, &dm.VAIOMerge, &dm.IOKomentar, &dm.IOZCStavebnich})
      Touch(engine->TempFileName());
    dm.OdstranPracovniSoubory();
    instance.Uvolni();
    EXPECT_TRUE(LeftoverWorkingFiles(folder).isEmpty());
  }
  // The settings file is no working file (the data module keeps the register
  // user name there, other tests their settings).
  const auto bezNastaveni = [](QStringList Files) {
    Files.removeAll(QStringLiteral("VALMIRA.INI"));
    return Files;
  };
  EXPECT_EQ(bezNastaveni(FilesIn(folder)), bezNastaveni(before));
}

TEST(StartProgramu, TheOutdatedVersionWarningFollowsTheDateRule) {
  const QString warning = QStringLiteral("\rPOZOR!!! Verze programu Valmira 7.13.7 může být zastaralá, na adrese "
                                         "www.valmira.cz si ověřte, zda nebyla vydána nová verze !");
  struct Case {
    const char *setting; // nullptr: no key
    QDate today;
    bool warns;
  } cases[] = {
      {nullptr, QDate(2016, 1, 15), false},
      {nullptr, QDate(2016, 1, 16), true},
      {"abc", QDate(2016, 1, 15), false},
      {"abc", QDate(2016, 1, 16), true},
      // 42430 is 1.3.2016: the warning comes 30 days later.
      {"42430", QDate(2016, 3, 31), false},
      {"42430", QDate(2016, 4, 1), true},
      {" 42430 ", QDate(2016, 4, 1), true},
      {"42430", QDate(2016, 1, 16), false},
      // A serial long ago does not move the threshold before the release.
      {"100", QDate(2016, 1, 15), false},
      {"100", QDate(2016, 1, 16), true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (c.setting ? c.setting : "-") << " " << c.today.toString().toStdString());
    if (c.setting)
      WriteSettingsString(QStringLiteral("AKTKONTROLA"), QString::fromLatin1(c.setting));
    EXPECT_EQ(VarovaniZastaraleVerze(c.today), c.warns ? warning : QString());
    QFile::remove(ProgramFolder() + QStringLiteral("VALMIRA.INI"));
  }
  // Missing counts as the serial 0.
  EXPECT_EQ(TerminKontrolyVerze(QDate(1900, 1, 1)), QDate(1900, 1, 29));
}

// The installation check and the version warning share one box, shown once:
// the next start with the same text shows none, another text shows again.
TEST(StartProgramu, TheNoticesOfTheStartMakeOneBoxSeenOnce) {
  QFile::remove(ProgramFolder() + QStringLiteral("VALMIRA.INI"));
  const QString instalace = QStringLiteral("\rProgram není správně nainstalován ! Soubor \"data.003\" nenalezen !");
  const QString verze = VarovaniZastaraleVerze(QDate(2026, 12, 15));
  ASSERT_FALSE(verze.isEmpty());
  EXPECT_EQ(UpozorneniPriStartu(QString(), QString()), QString());
  EXPECT_EQ(UpozorneniPriStartu(instalace, verze), instalace + QStringLiteral("\r\n") + verze);
  EXPECT_EQ(UpozorneniPriStartu(instalace, verze), QString());
  EXPECT_EQ(UpozorneniPriStartu(QString(), verze), verze);
  EXPECT_EQ(UpozorneniPriStartu(QString(), verze), QString());
  EXPECT_EQ(UpozorneniPriStartu(QString(), QString()), QString());
  EXPECT_EQ(UpozorneniPriStartu(instalace, QString()), instalace);
  QFile::remove(ProgramFolder() + QStringLiteral("VALMIRA.INI"));
}

} // namespace

// The installation check of start-up over a program folder of fixtures, and
// the build's tool that records the checksums of the shipped data files.

#include "decree/uDataPredpisu.h"
#include "decree/uKontrolaInstalace.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Missing(const QString &Name) {
  return QStringLiteral("\rProgram není správně nainstalován ! Soubor \"%1\" nenalezen !").arg(Name);
}
QString Damaged(const QString &Name) {
  return QStringLiteral("\rProgram není správně nainstalován ! Soubor \"%1\" je poškozen !").arg(Name);
}

void Write(const QString &Path, const QByteArray &Content) {
  QFile f(Path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Path.toStdString();
  f.write(Content);
}

class InstallationTest : public ::testing::Test {
protected:
  QTemporaryDir Dir;
  QString Folder = Dir.path() + QLatin1Char('/');
  QString Check() {
    QString message = QStringLiteral("zbytek");
    KontrolaInstalace(Folder, message);
    return message;
  }
  // Every file, a shipped one as the build ships it.
  void WriteAll() {
    const QDir shipped(QStringLiteral(VALMIRA_DATA_DIR));
    for (const QString &name : KontrolovaneSoubory())
      if (!shipped.exists(name) || !QFile::copy(shipped.filePath(name), Folder + name))
        Write(Folder + name, name.toLatin1());
  }
};

TEST_F(InstallationTest, ChecksTheTipsFileAndTheDataFilesInTheirOrder) {
  const QStringList files = KontrolovaneSoubory();
  ASSERT_EQ(files.size(), 126);
  EXPECT_EQ(files.first(), QStringLiteral("tipy.txt"));
  EXPECT_EQ(files.at(1), QStringLiteral("data.003"));
  EXPECT_EQ(files.at(24), QStringLiteral("data.054"));
  EXPECT_EQ(files.at(25), QStringLiteral("data.035"));
  EXPECT_EQ(files.last(), QStringLiteral("data.0KB"));
  EXPECT_EQ(QSet<QString>(files.begin(), files.end()).size(), 126);
}

// An empty folder lacks every file: the box says once that the program is
// not installed and names each file once.
TEST_F(InstallationTest, AnEmptyFolderNamesEveryMissingFileOnceUnderOneHeading) {
  const QString message = Check();
  EXPECT_EQ(message, QStringLiteral("\rProgram není správně nainstalován !\rNenalezené soubory (126): ") +
                         KontrolovaneSoubory().join(QStringLiteral(", ")));
  EXPECT_EQ(message.count(QStringLiteral("nainstalován")), 1);
}

TEST_F(InstallationTest, EveryFilePresentGivesNoMessage) {
  WriteAll();
  EXPECT_EQ(Check(), QString());
}

TEST_F(InstallationTest, OneMissingFileIsToldInItsLineAndSeveralInListOrderUnderOneHeading) {
  WriteAll();
  ASSERT_TRUE(QFile::remove(Folder + QStringLiteral("data.0KB")));
  EXPECT_EQ(Check(), Missing(QStringLiteral("data.0KB")));
  ASSERT_TRUE(QFile::remove(Folder + QStringLiteral("tipy.txt")));
  EXPECT_EQ(Check(),
            QStringLiteral("\rProgram není správně nainstalován !\rNenalezené soubory (2): tipy.txt, data.0KB"));
}

TEST_F(InstallationTest, AFileIsCheckedAgainstItsChecksum) {
  const QString name = QStringLiteral("data.003");
  Write(Folder + name, QByteArrayLiteral("abc"));
  QString message = QStringLiteral("zbytek");
  KontrolaSouboru(Folder, name, 297, message);
  EXPECT_EQ(message, QString());

  // One changed byte always changes the checksum.
  Write(Folder + name, QByteArrayLiteral("abd"));
  KontrolaSouboru(Folder, name, 297, message);
  EXPECT_EQ(message, Damaged(name));

  // A folder of that name is not the file.
  ASSERT_TRUE(QFile::remove(Folder + name));
  ASSERT_TRUE(QDir(Folder).mkdir(name));
  KontrolaSouboru(Folder, name, 297, message);
  EXPECT_EQ(message, Missing(name));
}

TEST_F(InstallationTest, TheTipsFileAndUnshippedFilesAreCheckedForPresenceOnly) {
  EXPECT_EQ(OcekavanySoucet(QStringLiteral("tipy.txt")), 0u);
  // A shipped file is checked against the sum of the file the build ships,
  // every other one for its presence only.
  const QDir shipped(QStringLiteral(VALMIRA_DATA_DIR));
  for (const QString &name : KontrolovaneSoubory()) {
    const bool isShipped = shipped.exists(name);
    EXPECT_EQ(OcekavanySoucet(name), isShipped ? unsigned(KontrolniSoucetSouboru(shipped.filePath(name))) : 0u)
        << name.toStdString();
  }
  for (const char *name : {"data.016", "data.055", "data.056", "data.065"})
    EXPECT_NE(OcekavanySoucet(QString::fromLatin1(name)), 0u) << name;
  Write(Folder + QStringLiteral("tipy.txt"), QByteArrayLiteral("cokoli"));
  QString message;
  KontrolaSouboru(Folder, QStringLiteral("tipy.txt"), 0, message);
  EXPECT_EQ(message, QString());
}

TEST(InstallationChecksums, TheBuildRecordsTheChecksumOfEveryShippedFile) {
  QTemporaryDir dir;
  const QString shipped = dir.filePath(QStringLiteral("data.003"));
  Write(shipped, QByteArrayLiteral("abc"));
  QByteArray big(200000, '\0');
  for (int i = 0; i < big.size(); ++i)
    big[i] = char(i * 7 + 3);
  const QString large = dir.filePath(QStringLiteral("data.0KB"));
  Write(large, big);
  const QString out = dir.filePath(QStringLiteral("soucty.inc"));
  QProcess tool;
  tool.start(QStringLiteral(VALMIRA_DATA_CHECKSUMS), {out, shipped, large});
  ASSERT_TRUE(tool.waitForFinished(30000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString table = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(table.contains(QStringLiteral("{\"data.003\", 297u},"))) << table.toStdString();
  EXPECT_TRUE(table.contains(QStringLiteral("{\"data.0KB\", %1u},").arg(KontrolniSoucetSouboru(large))))
      << table.toStdString();
  EXPECT_TRUE(table.trimmed().endsWith(QStringLiteral("{nullptr, 0u},")));

  // A file it cannot read fails the build rather than shipping a wrong sum.
  tool.start(QStringLiteral(VALMIRA_DATA_CHECKSUMS), {out, dir.filePath(QStringLiteral("data.004"))});
  ASSERT_TRUE(tool.waitForFinished(30000));
  EXPECT_NE(tool.exitCode(), 0);
}

} // namespace

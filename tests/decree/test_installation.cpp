// The installation check of start-up over a program folder of fixtures, the
// build's tool that records the checksums and sizes of the shipped data
// files, and the readers that go by what the check found.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKatastry.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uKontrolaInstalace.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString Missing(const QString &Name) {
  return QStringLiteral("\rProgram není správně nainstalován ! Soubor \"%1\" nenalezen !").arg(Name);
}
QString Damaged(const QString &Name) {
  return QStringLiteral("\rProgram není správně nainstalován ! Soubor \"%1\" je poškozen !").arg(Name);
}

// The file Name as the build ships it.
QString Shipped(const QString &Name) { return QStringLiteral(VALMIRA_SHIPPED_DATA "/") + Name; }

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
  // The shipped files as the build copies them, the others as any content.
  void WriteAll() {
    for (const QString &name : KontrolovaneSoubory())
      if (!QFile::copy(Shipped(name), Folder + name))
        Write(Folder + name, name.toLatin1());
  }
};

TEST_F(InstallationTest, ChecksTheTipsFileAndTheDataFilesInTheirOrder) {
  const QStringList files = KontrolovaneSoubory();
  ASSERT_EQ(files.size(), 127);
  EXPECT_EQ(files.first(), QStringLiteral("tipy.txt"));
  EXPECT_EQ(files.at(1), QStringLiteral("data.003"));
  EXPECT_EQ(files.at(24), QStringLiteral("data.054"));
  EXPECT_EQ(files.at(25), QStringLiteral("data.035"));
  EXPECT_EQ(files.last(), QStringLiteral("data.0KB"));
  EXPECT_EQ(QSet<QString>(files.begin(), files.end()).size(), 127);
}

// An empty folder lacks them all: the box says once that the program is not
// installed and names each file once.
TEST_F(InstallationTest, AnEmptyFolderNamesEveryMissingFileOnceUnderOneHeading) {
  const QString message = Check();
  EXPECT_EQ(message, QStringLiteral("\rProgram není správně nainstalován !\rNenalezené soubory (127): ") +
                         KontrolovaneSoubory().join(QStringLiteral(", ")));
  EXPECT_EQ(message.count(QStringLiteral("nainstalován")), 1);
}

TEST_F(InstallationTest, EveryFilePresentGivesNoMessage) {
  WriteAll();
  EXPECT_EQ(Check(), QString());
}

// A shipped file that differs from what the build recorded is damaged.
TEST_F(InstallationTest, AShippedFileChangedByOneByteIsDamaged) {
  WriteAll();
  const QString name = QStringLiteral("data.0G8");
  ASSERT_TRUE(QFile::exists(Shipped(name)));
  QFile f(Folder + name);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray bytes = f.readAll();
  bytes[bytes.size() - 1] = char(bytes.back() ^ 1);
  f.seek(0);
  f.write(bytes);
  f.close();
  EXPECT_EQ(Check(), Damaged(name));
}

// Zero bytes added at the end leave the checksum as it was (a zero byte
// shifted is nothing), and a file of 64 MiB is not read through at every
// start: a shipped file of another size than the build recorded is damaged.
TEST_F(InstallationTest, AShippedFileOfAnotherSizeIsDamaged) {
  WriteAll();
  const QString name = QStringLiteral("data.065");
  QFile shipped(Shipped(name));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QByteArray sound = shipped.readAll();
  const struct {
    const char *What;
    QByteArray Content;
    qint64 Size; // zero bytes up to it; -1: the content alone
  } cases[] = {
      {"one zero byte added", sound, sound.size() + 1},
      {"a record of zeros added", sound, sound.size() + 8},
      {"64 MiB of zeros added", sound, sound.size() + (qint64(64) << 20)},
      {"its last record again", sound + sound.right(8), -1},
      {"cut by a record", sound.left(sound.size() - 8), -1},
      {"empty", QByteArray(), -1},
  };
  for (const auto &c : cases) {
    Write(Folder + name, c.Content);
    if (c.Size >= 0) {
      QFile f(Folder + name);
      ASSERT_TRUE(f.resize(c.Size));
    }
    EXPECT_EQ(Check(), Damaged(name)) << c.What;
  }
  Write(Folder + name, sound);
  EXPECT_EQ(Check(), QString());
}

// Decrees that print the same list ship it under a name each: a copy
// changed in the middle is named, and only that one.
TEST_F(InstallationTest, ADamagedCopyAmongIdenticalFilesIsNamed) {
  WriteAll();
  QString name;
  const QStringList files = KontrolovaneSoubory();
  for (qsizetype i = 0; i < files.size() && name.isEmpty(); ++i)
    for (qsizetype j = 0; j < i && name.isEmpty(); ++j)
      if (OcekavanySoucet(files[i]) != 0 && OcekavanySoucet(files[i]) == OcekavanySoucet(files[j]) &&
          OcekavanaVelikost(files[i]) == OcekavanaVelikost(files[j]))
        name = files[i];
  ASSERT_FALSE(name.isEmpty()) << "no two shipped files are the same";
  QFile f(Folder + name);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray bytes = f.readAll();
  bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
  f.seek(0);
  f.write(bytes);
  f.close();
  EXPECT_EQ(Check(), Damaged(name));
}

// Asked without a size, the check still refuses a file far larger than any
// data file without reading it through.
TEST_F(InstallationTest, WithoutItsSizeAFileFarLargerThanAnyDataFileIsDamaged) {
  const QString name = QStringLiteral("data.003");
  Write(Folder + name, QByteArrayLiteral("abc"));
  QFile f(Folder + name);
  QString message = QStringLiteral("zbytek");
  ASSERT_TRUE(f.resize(16 << 20));
  KontrolaSouboru(Folder, name, 297, message);
  EXPECT_EQ(message, QString());
  ASSERT_TRUE(f.resize((16 << 20) + 1));
  KontrolaSouboru(Folder, name, 297, message);
  EXPECT_EQ(message, Damaged(name));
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

TEST_F(InstallationTest, ShippedFilesAreCheckedAgainstTheirSumsTheOthersForPresenceOnly) {
  EXPECT_EQ(OcekavanySoucet(QStringLiteral("tipy.txt")), 0u);
  EXPECT_EQ(OcekavanaVelikost(QStringLiteral("tipy.txt")), -1);
  int shipped = 0;
  for (const QString &name : KontrolovaneSoubory()) {
    if (!QFile::exists(Shipped(name))) {
      EXPECT_EQ(OcekavanySoucet(name), 0u) << name.toStdString();
      EXPECT_EQ(OcekavanaVelikost(name), -1) << name.toStdString();
      continue;
    }
    ++shipped;
    EXPECT_EQ(OcekavanySoucet(name), unsigned(KontrolniSoucetSouboru(Shipped(name)))) << name.toStdString();
    EXPECT_NE(OcekavanySoucet(name), 0u) << name.toStdString();
    EXPECT_EQ(OcekavanaVelikost(name), QFileInfo(Shipped(name)).size()) << name.toStdString();
  }
  EXPECT_GT(shipped, 0);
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
  EXPECT_TRUE(table.contains(QStringLiteral("{\"data.003\", 297u, 3},"))) << table.toStdString();
  EXPECT_TRUE(table.contains(QStringLiteral("{\"data.0KB\", %1u, 200000},").arg(KontrolniSoucetSouboru(large))))
      << table.toStdString();
  EXPECT_TRUE(table.trimmed().endsWith(QStringLiteral("{nullptr, 0u, 0},")));

  // A file it cannot read fails the build rather than shipping a wrong sum.
  tool.start(QStringLiteral(VALMIRA_DATA_CHECKSUMS), {out, dir.filePath(QStringLiteral("data.004"))});
  ASSERT_TRUE(tool.waitForFinished(30000));
  EXPECT_NE(tool.exitCode(), 0);
}

// ---------------------------------------------------------------- the readers go by the check

// A shipped file, the decree under which the program reads it, one of its
// bytes whose change no reader can tell (a character of the title, the last
// digit of a price) and a lookup that reads it.
struct TReadCase {
  const char *File;
  int Decree;
  int Byte;
  std::function<void()> Read;
};

// A program folder of its own: the check marks what it finds damaged, and
// the fixtures other tests leave in theirs are no shipped files.
class CheckedDataFilesTest : public ::testing::Test {
protected:
  CheckedDataFilesTest() { SetProgramFolder(Dir.path()); }
  ~CheckedDataFilesTest() override { SetProgramFolder(Saved); }
  QString Checked() {
    QString message;
    KontrolaInstalace(ProgramFolder(), message);
    return message;
  }
  QString Saved = ProgramFolder();
  QTemporaryDir Dir;
  TDocumentState Document;
};

// What the start-up check found is what the readers go by: a file it named
// damaged is read by no one, the price that needs it stopping with the line
// that names the file, as for a missing one; the file made sound and checked
// again is read.
TEST_F(CheckedDataFilesTest, AFileTheCheckFoundDamagedIsReadByNoOne) {
  const TReadCase cases[] = {
      {"data.0G8", kDecree53of2016, 1, [] { LookupKiCoefficient(QStringLiteral("46.21.11")); }},
      {"data.0D7", kDecree387of2011, 1, [] { LoadSaleabilityCoefficients(0); }},
      {"data.065", kDecree456of2008, 4,
       [] {
         QString code = QStringLiteral("10100");
         double price = 0;
         LookupSoilUnitPrice(code, price, false);
       }},
      {"data.056", kDecree3of2008, 3,
       [] {
         double price = 0;
         int index = 0;
         FindForestSiteTypePrice(CurrentSection(), QStringLiteral("0X"), price, index);
       }},
      {"data.0A4", kDecree53of2016, 1,
       [] {
         TVenkovniUpravy list;
         LoadOutdoorStructuresPriceList(CurrentSection(), list);
       }},
      {"data.023", kDecree53of2016, 1,
       [] {
         TInzenyrske catalogue;
         LoadEngineeringStructureCatalogue(catalogue, CurrentSection());
       }},
      {"data.20A", kDecree53of2016, 1,
       [] {
         QHash<int, QString> groups;
         NactiVyjmenovanaKU(groups);
       }},
  };
  for (const TReadCase &c : cases) {
    const QString name = QString::fromLatin1(c.File);
    SCOPED_TRACE(c.File);
    Document.Decree(c.Decree).DocumentType(dpUredni);
    ASSERT_TRUE(CopyShippedDataFile(name));
    ASSERT_EQ(ReadDataFileOrNotice(c.Read), QString());
    QFile file(ProgramFolder() + name);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes[c.Byte] = char(bytes[c.Byte] ^ 1);
    file.seek(0);
    file.write(bytes);
    file.close();
    // Read before the check, the file gives what it holds.
    EXPECT_EQ(ReadDataFileOrNotice(c.Read), QString());
    EXPECT_TRUE(Checked().contains(QStringLiteral("Poškozené soubory (1): ") + name));
    const QString notice =
        QStringLiteral("Soubor %1%2 ve složce programu %3 nelze přečíst – je poškozen nebo patří "
                       "jiné verzi programu")
            .arg(name,
                 DataFileContents(name).isEmpty() ? QString() : QStringLiteral(" (%1)").arg(DataFileContents(name)),
                 QDir::toNativeSeparators(ProgramFolder()));
    EXPECT_EQ(ReadDataFileOrNotice(c.Read), notice);
    EXPECT_EQ(RaisedMessage([&] { ReadDataFileForPrice(c.Read); }), notice);
    ASSERT_TRUE(CopyShippedDataFile(name));
    Checked();
    EXPECT_EQ(ReadDataFileOrNotice(c.Read), QString());
    ASSERT_TRUE(QFile::remove(ProgramFolder() + name));
  }
}

// The Kp of a section whose file the check found damaged: the section loads,
// and the price that asks for Kp stops with the line that names the file.
TEST_F(CheckedDataFilesTest, AKpFileTheCheckFoundDamagedStopsThePriceThatNeedsKp) {
  const QString name = QStringLiteral("data.0C7");
  Document.Decree(kDecree364of2010).DocumentType(dpUredni);
  ASSERT_TRUE(CopyShippedDataFile(name));
  QFile file(ProgramFolder() + name);
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(QByteArray(104, '\0'));
  file.close();
  Checked();
  EXPECT_NO_THROW(LoadSaleabilityCoefficientsOfSection(0));
  EXPECT_EQ(RaisedMessage([] { SaleabilityCoefficient(1); }), DataFileNotice(name));
  EXPECT_TRUE(DataFileNotice(name).startsWith(QStringLiteral("Soubor data.0C7 (koeficienty prodejnosti Kp) ")));
  ASSERT_TRUE(QFile::remove(ProgramFolder() + name));
  Checked();
  Document.Decree(kDecree441of2013);
  LoadSaleabilityCoefficientsOfSection(0);
}

} // namespace

#include "decree/uDataPredpisu.h"

#include "decree/uIdPredpisu.h"
#include "decree/uKontrolaInstalace.h"
#include "decree/uKontrolniSoucet.h"
#include "decree/uPredpisy.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSeznamy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSet>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

EDataFileException::EDataFileException(const QString &FileName)
    : EFileException(QStringLiteral("Chyba při čtení souboru \"%1\"").arg(FileName)), FFileName(FileName) {}

EDataFileException::EDataFileException(const QString &FileName, const QString &Notice)
    : EFileException(Notice), FFileName(FileName), FNotice(Notice) {}

EDataFileException FileReadException(const QString &FileName) { return EDataFileException(FileName); }

namespace {

// The data files are named by what they hold: "data." and, under a decree or
// regime, a generation character, a decree character and the kind as the
// last digit; the ornamental plants are "data.100" to "data.102".
constexpr std::array<const char *, 7> kDataFileKinds{{
    "katalog inženýrských staveb",
    "ceny venkovních úprav",
    "ceny bonitovaných půdně ekologických jednotek",
    "ceny souborů lesních typů",
    "koeficienty prodejnosti Kp",
    "koeficienty změny cen Ki",
    "seznam koeficientů změny cen Ki podle CZ-CC a SKP",
}};

} // namespace

QString DataFileContents(const QString &FileName) {
  static const QRegularExpression decreeFile(QStringLiteral("^data\\.[09][0-9A-Z]([3-9])$"));
  static const QRegularExpression plantFile(QStringLiteral("^data\\.10[0-2]$"));
  if (plantFile.match(FileName).hasMatch())
    return QStringLiteral("seznam okrasných rostlin");
  const QRegularExpressionMatch match = decreeFile.match(FileName);
  if (!match.hasMatch())
    return {};
  return QString::fromUtf8(kDataFileKinds[std::size_t(match.captured(1).toInt() - 3)]);
}

QString DataFileNotice(const QString &FileName) {
  const QString contents = DataFileContents(FileName);
  const QString what = contents.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(contents);
  const QString folder = QDir::toNativeSeparators(ProgramFolder());
  if (FileName.isEmpty())
    return QStringLiteral("Platný předpis nemá datový soubor, ze kterého by program četl.");
  if (!QFile::exists(ProgramFolder() + FileName))
    return QStringLiteral("Chybí soubor %1%2 – patří do složky programu %3").arg(FileName, what, folder);
  return QStringLiteral("Soubor %1%2 ve složce programu %3 nelze přečíst – je poškozen nebo patří jiné verzi "
                        "programu")
      .arg(FileName, what, folder);
}

namespace {

QString NoticeOf(const EDataFileException &E) {
  return E.Notice().isEmpty() ? DataFileNotice(E.FileName()) : E.Notice();
}

} // namespace

QString ReadDataFileOrNotice(const std::function<void()> &Read) {
  try {
    Read();
  } catch (const EDataFileException &e) {
    return NoticeOf(e);
  }
  return {};
}

void ReadDataFileForPrice(const std::function<void()> &Read) {
  const QString notice = ReadDataFileOrNotice(Read);
  if (!notice.isEmpty())
    throw EFileException(notice);
}

namespace {

// The data files of one decree or regime; nullptr: none. Under 178/1994 the
// soil prices of annex 16 have a file of their own (SoilTab2).
struct TDataFiles {
  int Decree;
  const char *Kp;
  const char *Ki;
  const char *Soil;
  const char *SoilTab2;
  const char *Catalogue;
};

// From 441/2013 on the Kp file keeps the name of 450/2012 but is never read.
constexpr std::array<TDataFiles, 33> kDataFiles{{
    {kDecree182of1988, nullptr, nullptr, "data.045", nullptr, nullptr},
    {kDecree316of1990, nullptr, nullptr, "data.045", nullptr, nullptr},
    {kDecree589of1990, nullptr, nullptr, "data.045", nullptr, nullptr},
    {kDecree40of1991, nullptr, nullptr, "data.045", nullptr, nullptr},
    {kDecree393of1991, nullptr, nullptr, "data.035", nullptr, nullptr},
    {kDecree110of1992, nullptr, nullptr, "data.035", nullptr, nullptr},
    {kDecree611of1992, nullptr, nullptr, "data.035", nullptr, nullptr},
    {kDecree178of1994, nullptr, nullptr, "data.015", "data.005", nullptr},
    {kDecree295of1995, nullptr, nullptr, "data.005", nullptr, nullptr},
    {kDecree279of1997, "data.007", "data.008", "data.005", nullptr, "data.003"},
    {kDecree127of1999, "data.017", "data.018", "data.005", nullptr, "data.003"},
    {kDecree173of2000, "data.027", "data.028", "data.005", nullptr, "data.003"},
    {kDecree338of2001, "data.037", "data.038", "data.025", nullptr, "data.003"},
    {kDecree325of2002, "data.037", "data.038", "data.025", nullptr, "data.003"},
    {kDecree540of2002, "data.047", "data.048", "data.025", nullptr, "data.003"},
    {kDecree452of2003, "data.057", "data.058", "data.025", nullptr, "data.003"},
    {kDecree640of2004, "data.067", "data.068", "data.025", nullptr, "data.003"},
    {kDecree617of2006, "data.077", "data.078", "data.025", nullptr, "data.003"},
    {kDecree76of2007, "data.087", "data.078", "data.025", nullptr, "data.003"},
    {kDecree3of2008, "data.097", "data.088", "data.055", nullptr, "data.003"},
    {kDecree456of2008, "data.0A7", "data.098", "data.065", nullptr, "data.013"},
    {kDecree460of2009, "data.0B7", "data.0A8", "data.065", nullptr, "data.013"},
    {kDecree364of2010, "data.0C7", "data.0B8", "data.065", nullptr, "data.023"},
    {kDecree387of2011, "data.0D7", "data.0C8", "data.065", nullptr, "data.023"},
    {kDecree450of2012, "data.0E7", "data.0D8", "data.065", nullptr, "data.023"},
    {kDecree441of2013, "data.0E7", "data.0E8", "data.075", nullptr, "data.023"},
    {kDecree199of2014, "data.0E7", "data.0F8", "data.075", nullptr, "data.023"},
    {kDecree345of2015, "data.0E7", "data.0G8", "data.075", nullptr, "data.023"},
    {kDecree53of2016, "data.0E7", "data.0G8", "data.075", nullptr, "data.023"},
    {kPrinciples14Feb2008, "data.997", "data.088", "data.055", nullptr, "data.003"},
    {kPrinciples1May2008, "data.997", "data.088", "data.055", nullptr, "data.003"},
    {kPrinciples30Jan2009, "data.0A7", "data.098", "data.065", nullptr, "data.003"},
    {kPrinciples1Jan2010, "data.0B7", "data.0A8", "data.065", nullptr, "data.003"},
}};

const TDataFiles *DataFilesInForce(const TDataOddilu &Section) {
  const auto it = std::find_if(kDataFiles.begin(), kDataFiles.end(),
                               [&](const TDataFiles &f) { return f.Decree == Section.Vyhlaska; });
  return it == kDataFiles.end() ? nullptr : &*it;
}

QString FileName(const TDataOddilu &Section, const char *TDataFiles::*Column) {
  const TDataFiles *files = DataFilesInForce(Section);
  return files && files->*Column ? QString::fromLatin1(files->*Column) : QString();
}

} // namespace

QString KpDataFileName(const TDataOddilu &Section) { return FileName(Section, &TDataFiles::Kp); }

QString KiDataFileName(const TDataOddilu &Section) { return FileName(Section, &TDataFiles::Ki); }

QString SoilUnitPriceFileName(const TDataOddilu &Section, bool Tab2Flag) {
  if (Section.Metodika == dpSmernaHodnota)
    return QStringLiteral("data.075");
  if (Section.Metodika != dpUredni && Section.Metodika != dpMajetekStatu)
    return {};
  if (Tab2Flag) {
    const QString tab2 = FileName(Section, &TDataFiles::SoilTab2);
    if (!tab2.isEmpty())
      return tab2;
  }
  return FileName(Section, &TDataFiles::Soil);
}

namespace {

// The file in the program folder is the one the build shipped under its name.
bool IsShippedFile(const QString &FileName) {
  const unsigned expected = OcekavanySoucet(FileName);
  const QString path = ProgramFolder() + FileName;
  return expected != 0 && QFileInfo(path).size() == OcekavanaVelikost(FileName) &&
         KontrolniSoucetSouboru(path) == int(expected);
}

} // namespace

QString ReadableSoilUnitPriceFile(const TDataOddilu &Section, bool Tab2Flag) {
  const QString name = SoilUnitPriceFileName(Section, Tab2Flag);
  // What the program ships as "data.075" is 419/2013's list. Any other file of
  // that name is damage to the installation check, which keeps it from every
  // reader; the official writer of 441/2013 reads only such a list of its own.
  if (Section.Metodika != dpSmernaHodnota && name == QLatin1String("data.075") && IsShippedFile(name))
    throw EDataFileException(name, QStringLiteral("Ceny BPEJ podle přílohy č.\u00a04 vyhlášky č.\u00a0441/2013 Sb. "
                                                  "nejsou v programu k dispozici (soubor %1 obsahuje ceny pro "
                                                  "směrnou hodnotu podle přílohy č.\u00a03 vyhlášky "
                                                  "č.\u00a0419/2013 Sb.)")
                                       .arg(name));
  return name;
}

QString EngineeringStructureFileName(const TDataOddilu &Section) { return FileName(Section, &TDataFiles::Catalogue); }

namespace {

// A file of a decree; in the "Before" tables the file of the decrees before
// Decree (the first row that holds wins).
struct TDecreeFile {
  int Decree;
  const char *File;
};

constexpr std::array<TDecreeFile, 3> kForestSiteTypesBefore{{
    {kDecree540of2002, "data.036"},
    {kDecree3of2008, "data.046"},
    {kDecree441of2013, "data.056"},
}};

// 441/2013 prints the list of 3/2008 with items 3.3 and 3.4 renumbered 3.2
// and 3.3: its decrees have a file of their own.
constexpr std::array<TDecreeFile, 10> kOutdoorStructuresBefore{{
    {kDecree393of1991, "data.064"},
    {kDecree178of1994, "data.054"},
    {kDecree127of1999, "data.004"},
    {kDecree173of2000, "data.014"},
    {kDecree540of2002, "data.024"},
    {kDecree640of2004, "data.034"},
    {kDecree3of2008, "data.044"},
    {kDecree456of2008, "data.074"},
    {kDecree364of2010, "data.084"},
    {kDecree441of2013, "data.094"},
}};

template <std::size_t N>
QString FileBefore(const TDataOddilu &Section, const std::array<TDecreeFile, N> &Files, const char *Otherwise) {
  for (const TDecreeFile &f : Files)
    if (IsDecreeEarlierThan(Section, f.Decree))
      return QString::fromLatin1(f.File);
  return QString::fromLatin1(Otherwise);
}

} // namespace

QString ForestSiteTypeFileName(const TDataOddilu &Section) {
  if (Section.Metodika == dpSmernaHodnota)
    return QStringLiteral("data.066");
  if (Section.Metodika != dpUredni && Section.Metodika != dpMajetekStatu)
    return {};
  if (IsPrinciplesRegimeInForce(Section))
    return QStringLiteral("data.056");
  if (IsCurrentDecree(Section, kDecree178of1994))
    return QStringLiteral("data.016");
  if (IsCurrentDecree(Section, kDecree279of1997) || IsCurrentDecree(Section, kDecree127of1999) ||
      IsCurrentDecree(Section, kDecree295of1995))
    return QStringLiteral("data.006");
  if (IsCurrentDecree(Section, kDecree173of2000))
    return QStringLiteral("data.026");
  return FileBefore(Section, kForestSiteTypesBefore, "data.066");
}

QString OutdoorStructuresFileName(const TDataOddilu &Section) {
  if (IsPrinciplesRegimeInForce(Section))
    return QStringLiteral("data.044");
  return FileBefore(Section, kOutdoorStructuresBefore, "data.0A4");
}

namespace {

constexpr std::array<TDecreeFile, 12> kKiListFiles{{
    {kDecree3of2008, "data.089"},
    {kDecree456of2008, "data.099"},
    {kDecree460of2009, "data.0A9"},
    {kDecree364of2010, "data.0B9"},
    {kDecree387of2011, "data.0C9"},
    {kDecree450of2012, "data.0D9"},
    {kDecree441of2013, "data.0E9"},
    {kDecree199of2014, "data.0F9"},
    {kPrinciples14Feb2008, "data.989"},
    {kPrinciples1May2008, "data.989"},
    {kPrinciples30Jan2009, "data.099"},
    {kPrinciples1Jan2010, "data.0A9"},
}};

} // namespace

QString KiListFileName(const TDataOddilu &Section) {
  for (const TDecreeFile &f : kKiListFiles)
    if (f.Decree == Section.Vyhlaska)
      return QString::fromLatin1(f.File);
  return {};
}

QString OrnamentalPlantFileName(const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree540of2002))
    return {};
  if (IsDecreeEarlierThan(Section, kDecree617of2006))
    return QStringLiteral("data.100");
  if (IsDecreeEarlierThan(Section, kDecree3of2008))
    return QStringLiteral("data.101");
  return QStringLiteral("data.102");
}

int KontrolniSoucetSouboru(const QString &FileName) {
  QFile file(FileName);
  if (FileName.isEmpty() || !file.open(QIODevice::ReadOnly))
    return -1;
  TKontrolniSoucet soucet;
  char buffer[1 << 16];
  for (;;) {
    const qint64 count = file.read(buffer, sizeof buffer);
    if (count < 0)
      return -1;
    if (count == 0)
      break;
    soucet.Pridej(reinterpret_cast<const unsigned char *>(buffer), std::size_t(count));
  }
  return static_cast<qint32>(soucet.Hodnota());
}

namespace {

// The full paths of the data files the installation check found damaged.
QSet<QString> gDamagedDataFiles;

QString DamageKey(const QString &Path) { return QDir::cleanPath(QFileInfo(Path).absoluteFilePath()); }

} // namespace

void MarkDataFileDamaged(const QString &Path, bool Damaged) {
  if (Damaged)
    gDamagedDataFiles.insert(DamageKey(Path));
  else if (!gDamagedDataFiles.isEmpty())
    gDamagedDataFiles.remove(DamageKey(Path));
}

bool IsDataFileMarkedDamaged(const QString &Path) {
  return !gDamagedDataFiles.isEmpty() && gDamagedDataFiles.contains(DamageKey(Path));
}

void ReadDecreeDataFile(const QString &FileName, const std::function<void(QIODevice &F)> &Reader) {
  QFile file(ProgramFolder() + FileName);
  try {
    if (FileName.isEmpty() || IsDataFileMarkedDamaged(file.fileName()) || !file.open(QIODevice::ReadOnly))
      throw EInOutError(QStringLiteral("Soubor nelze otevřít !"));
    Reader(file);
  } catch (const Exception &) {
    file.close();
    throw FileReadException(FileName);
  }
}

namespace {

[[noreturn]] void UnexpectedEnd() { throw EInOutError(QStringLiteral("Neočekávaný konec souboru !")); }

[[noreturn]] void DamagedFile() { throw EInOutError(QStringLiteral("Poškozený soubor !")); }

void ReadDataFileBytes(QIODevice &F, char *Buffer, qint64 Count) {
  if (F.read(Buffer, Count) != Count)
    UnexpectedEnd();
}

qint32 CheckedCount(qint32 Count, int MinRecordSize, qint64 Left) {
  if (Count < 0 || qint64(Count) * MinRecordSize > Left)
    DamagedFile();
  return Count;
}

quint64 LittleEndian(const char *Bytes, int Count) {
  quint64 value = 0;
  for (int i = Count - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(Bytes[i]);
  return value;
}

double LittleEndianDouble(const char *Bytes) { return std::bit_cast<double>(LittleEndian(Bytes, 8)); }

qint32 LittleEndianInt32(const char *Bytes) {
  return static_cast<qint32>(static_cast<quint32>(LittleEndian(Bytes, 4)));
}

// A name and 13 doubles.
constexpr int kKpRecordSize = 1 + kKpValueCount * 8;

// Reads the title and the count of the section's Kp file and calls Area
// for each area. The whole file is read so that a damaged end does not pass
// for a file whose first areas are sound.
void ReadSaleabilityAreas(
    const TDataOddilu &Section,
    const std::function<void(const QString &Name, const std::array<double, kKpValueCount> &Values)> &Area) {
  ReadDecreeDataFile(KpDataFileName(Section), [&](QIODevice &F) {
    const qint32 count = ReadDataFileHead(F, kKpRecordSize);
    QString name;
    std::array<double, kKpValueCount> values{};
    // The values of an area in one read: a Kp file may list every municipality.
    char bytes[kKpValueCount * 8];
    for (qint32 i = 0; i < count; ++i) {
      ReadDataFileString(F, name);
      ReadDataFileBytes(F, bytes, sizeof bytes);
      for (int k = 0; k < kKpValueCount; ++k)
        values[k] = CheckedKp(LittleEndianDouble(bytes + 8 * k));
      Area(name, values);
    }
    ReadDataFileEnd(F);
  });
}

// The name and values of area RegionIndex (a negative index counts as 0) of
// the section's Kp file.
void ReadSaleabilityArea(const TDataOddilu &Section, int RegionIndex, QString &Name,
                         std::array<double, kKpValueCount> &Values) {
  const int areaIndex = std::max(RegionIndex, 0);
  int index = 0;
  bool areaFound = false;
  ReadSaleabilityAreas(Section, [&](const QString &AreaName, const std::array<double, kKpValueCount> &AreaValues) {
    if (index++ != areaIndex)
      return;
    Name = AreaName;
    Values = AreaValues;
    areaFound = true;
  });
  if (!areaFound)
    throw Exception(QStringLiteral("Nelze nalézt hodnoty Kp ! Kontaktujte výrobce programu !"));
}

} // namespace

// The decree of the guideline value sorts before 441/2013 by its id but has
// no Kp: reading a file for it would stop every guideline document.

bool HasSaleabilityCoefficients(const TDataOddilu &Section) {
  return !IsDecreeEarlierThan(Section, kDecree279of1997) && !IsDecreeAtLeast(Section, kDecree441of2013) &&
         !IsCurrentDecree(Section, kDecree419of2013);
}

namespace {

// Why the Kp of the loaded section are not there; empty when they are.
QString gKpFailure;

} // namespace

void LoadSaleabilityCoefficients(int RegionIndex) {
  KpValues.fill(1.0);
  gKpFailure.clear();
  // Outside this range Kp is always 1.0 and the area name keeps its value.
  if (!HasSaleabilityCoefficients(CurrentSection()))
    return;
  QString name;
  std::array<double, kKpValueCount> values{};
  ReadSaleabilityArea(CurrentSection(), RegionIndex, name, values);
  KpAreaName = name;
  KpValues = values;
}

namespace {

QString FailureNotice(const std::function<void()> &Load) {
  try {
    Load();
  } catch (const EDataFileException &e) {
    return NoticeOf(e);
  } catch (const Exception &e) {
    return e.Message();
  }
  return QString();
}

} // namespace

void LoadSaleabilityCoefficientsOfSection(int RegionIndex) {
  // The load clears the failure first; the notice is assigned after it.
  gKpFailure = FailureNotice([&] { LoadSaleabilityCoefficients(RegionIndex); });
}

TSaleabilityArea SaleabilityAreaOf(const TDataOddilu &Section) {
  if (Section.ObecIndex == CurrentSection().ObecIndex && KpDataFileName(Section) == KpDataFileName(CurrentSection()))
    return {KpAreaName, KpValues, gKpFailure};
  TSaleabilityArea area{KpAreaName, {}, QString()};
  area.Values.fill(1.0);
  if (!HasSaleabilityCoefficients(Section))
    return area;
  QString name;
  std::array<double, kKpValueCount> values{};
  area.Failure = FailureNotice([&] { ReadSaleabilityArea(Section, Section.ObecIndex, name, values); });
  if (area.Failure.isEmpty()) {
    area.Name = name;
    area.Values = values;
  }
  return area;
}

QString SaleabilityFailure() { return gKpFailure; }

namespace {

[[noreturn]] void RaiseBlankKpFor(const QString &Failure) {
  throw Exception(Failure.isEmpty() ? QStringLiteral("Koeficient prodejnosti Kp není zadán !") : Failure);
}

} // namespace

void RaiseBlankKp(const TDataOddilu &Section) { RaiseBlankKpFor(SaleabilityAreaOf(Section).Failure); }

double SaleabilityCoefficient(int Number) {
  if (!gKpFailure.isEmpty())
    throw Exception(gKpFailure);
  if (Number < 1 || Number > kKpValueCount)
    throw Exception(QStringLiteral("Koeficient prodejnosti Kp%1 neexistuje !").arg(Number));
  return KpValues[std::size_t(Number - 1)];
}

QStringList SaleabilityAreaNames() {
  if (!HasSaleabilityCoefficients(CurrentSection()))
    return {QStringLiteral("...")};
  QStringList names;
  ReadSaleabilityAreas(CurrentSection(),
                       [&names](const QString &Name, const std::array<double, kKpValueCount> &) { names << Name; });
  return names;
}

qint32 ReadDataFileInt32(QIODevice &F) {
  char bytes[4];
  ReadDataFileBytes(F, bytes, sizeof bytes);
  return LittleEndianInt32(bytes);
}

double ReadDataFileDouble(QIODevice &F) {
  char bytes[8];
  ReadDataFileBytes(F, bytes, sizeof bytes);
  return LittleEndianDouble(bytes);
}

quint16 ReadDataFileWord(QIODevice &F) {
  char bytes[2];
  ReadDataFileBytes(F, bytes, sizeof bytes);
  return static_cast<quint16>(LittleEndian(bytes, 2));
}

quint8 ReadDataFileByte(QIODevice &F) {
  char byte = 0;
  ReadDataFileBytes(F, &byte, 1);
  return static_cast<quint8>(byte);
}

void ReadDataFileString(QIODevice &F, QString &S) {
  char length = 0;
  ReadDataFileBytes(F, &length, 1);
  char bytes[255];
  const int count = static_cast<unsigned char>(length);
  ReadDataFileBytes(F, bytes, count);
  S = FromCp1250(bytes, count);
}

qint32 ReadDataFileCount(QIODevice &F, int MinRecordSize) {
  const qint32 count = ReadDataFileInt32(F);
  return CheckedCount(count, MinRecordSize, F.isSequential() ? F.bytesAvailable() : F.size() - F.pos());
}

qint32 ReadDataFileHead(QIODevice &F, int MinRecordSize) {
  QString title;
  ReadDataFileString(F, title);
  return ReadDataFileCount(F, MinRecordSize);
}

void ReadDataFileEnd(QIODevice &F) {
  if (!F.atEnd())
    DamagedFile();
}

TDataFileBytes::TDataFileBytes(QIODevice &F) : FData(F.readAll()) {}

const char *TDataFileBytes::Take(qsizetype Count) {
  if (Count > FData.size() - FPos) {
    FPos = FData.size();
    UnexpectedEnd();
  }
  const char *bytes = FData.constData() + FPos;
  FPos += Count;
  return bytes;
}

qint32 TDataFileBytes::Int32() { return LittleEndianInt32(Take(4)); }

double TDataFileBytes::Double() { return LittleEndianDouble(Take(8)); }

quint16 TDataFileBytes::Word() { return static_cast<quint16>(LittleEndian(Take(2), 2)); }

quint8 TDataFileBytes::Byte() { return static_cast<quint8>(*Take(1)); }

void TDataFileBytes::String(QString &S) {
  const int count = Byte();
  S = FromCp1250(Take(count), count);
}

qint32 TDataFileBytes::Count(int MinRecordSize) {
  const qint32 count = Int32();
  return CheckedCount(count, MinRecordSize, Left());
}

void TDataFileBytes::End() const {
  if (Left() != 0)
    DamagedFile();
}

namespace {

// Ki tells how building prices moved since the base prices of 1994: the
// decrees from 279/1997 on print it with three decimals, from 1,430
// (127/1999) to 3,926 (441/2013 in its wording of 2026).
constexpr double kMinKi = 1.0;
constexpr double kMaxKi = 5.0;
// Kp, with three decimals, from 0,041 (456/2008) to 7,024 (Praha under
// 387/2011); the annexes of 540/2002 and 3/2008 print no 0 and nothing
// near 10.
constexpr double kMinKp = 0.01;
constexpr double kMaxKp = 10.0;
// The catalogue of engineering structures and the outdoor structures price
// in whole crowns from 40 Kč up to 843 980 Kč (a unit of outdoor works);
// no price reaches ten million.
constexpr double kMaxPrice = 10'000'000.0;
// Soil-quality units and forest site types: from 0,24 Kč/m2 (a forest site
// type of 178/1994) to 17,25 Kč/m2 (a soil unit of 3/2008); no decree prices
// a square metre of either at 100 Kč.
constexpr qint32 kMaxHundredthsPerM2 = 10'000;

// Value lies in [Min, Max] (NaN does not) and has at most Decimals
// decimals, as the decree prints it; a damaged byte of a double moves it
// off its decimals or out of its range.
bool Printed(double Value, double Min, double Max, int Decimals) {
  if (!(Value >= Min && Value <= Max))
    return false;
  const double scaled = Value * std::pow(10.0, Decimals);
  return std::abs(scaled - std::round(scaled)) <= 1e-6;
}

double Checked(double Value, double Min, double Max, int Decimals) {
  if (!Printed(Value, Min, Max, Decimals))
    DamagedFile();
  return Value;
}

} // namespace

double ReadDataFileKi(QIODevice &F) { return Checked(ReadDataFileDouble(F), kMinKi, kMaxKi, 3); }

double CheckedKp(double Kp) { return Checked(Kp, kMinKp, kMaxKp, 3); }

// Haléře at most: no price list goes finer than its currency.
double ReadDataFilePrice(QIODevice &F) { return Checked(ReadDataFileDouble(F), 0.01, kMaxPrice, 2); }

qint32 CheckedHundredthsPerM2(qint32 Hundredths) {
  if (Hundredths <= 0 || Hundredths > kMaxHundredthsPerM2)
    DamagedFile();
  return Hundredths;
}

TDecreeDataWarning DecreeDataWarning;

void WarnAboutDecreeData(const QString &Message) {
  if (DecreeDataWarning)
    DecreeDataWarning(Message);
  else
    qWarning().noquote() << Message;
}

namespace {

// Hands each RecordSize-byte record of FileName to Record until it returns
// false. Records and nothing else: a cut or foreign file is refused whatever
// record is asked for, and so is an emptied one, as no decree has an empty
// price list.
void ReadRecordFile(const QString &FileName, int RecordSize, const std::function<bool(const char *Record)> &Record) {
  ReadDecreeDataFile(FileName, [&](QIODevice &F) {
    if (F.size() == 0 || F.size() % RecordSize != 0)
      DamagedFile();
    QByteArray record(RecordSize, '\0');
    while (!F.atEnd()) {
      ReadDataFileBytes(F, record.data(), RecordSize);
      if (!Record(record.constData()))
        return;
    }
  });
}

// A forest site-type record: the code as a string of at most two characters
// and the price in hundredths of a crown.
constexpr int kForestSiteTypeRecordSize = 7;

// The whole file is read: a damaged record after the one looked for refuses
// the file all the same.
void ReadForestSiteTypeFile(const TDataOddilu &Section,
                            const std::function<void(const QString &Code, qint32 Hundredths)> &Record) {
  ReadRecordFile(ForestSiteTypeFileName(Section), kForestSiteTypeRecordSize, [&](const char *R) {
    const int length = static_cast<unsigned char>(R[0]);
    if (length > 2)
      DamagedFile();
    Record(FromCp1250(R + 1, length), CheckedHundredthsPerM2(LittleEndianInt32(R + 3)));
    return true;
  });
}

} // namespace

namespace {

// A soil-quality unit is five digits: the climate region (0 to 9), the main
// soil unit (01 to 78), slope with exposure and depth with skeleton; the
// smallest is 0.01.00.
constexpr qint32 kMinSoilUnit = 100;
constexpr qint32 kMaxSoilUnit = 99'999;

} // namespace

void ReadCodeValueFile(const QString &FileName, const std::function<bool(qint32 Code, qint32 Value)> &Record) {
  ReadRecordFile(FileName, 8, [&](const char *R) {
    const qint32 code = LittleEndianInt32(R);
    if (code < kMinSoilUnit || code > kMaxSoilUnit)
      DamagedFile();
    return Record(code, CheckedHundredthsPerM2(LittleEndianInt32(R + 4)));
  });
}

QString CodeValueText(qint32 Code) { return QString::number(Code).rightJustified(5, QLatin1Char('0')); }

void LoadCodeValueListFile(TStringList &List, const QString &FileName) {
  List.Clear();
  ReadCodeValueFile(FileName, [&List](qint32 Code, qint32 Value) {
    List.AddObject(CodeValueText(Code), Value);
    return true;
  });
}

TStringList ForestSiteTypeList(const TDataOddilu &Section) {
  TStringList list;
  ReadForestSiteTypeFile(Section,
                         [&list](const QString &Code, qint32 Hundredths) { list.AddObject(Code, Hundredths); });
  return list;
}

void FindForestSiteTypePrice(const TDataOddilu &Section, const QString &Code, double &Price, int &Index) {
  int position = 0;
  int found = -1;
  qint32 hundredths = 0;
  ReadForestSiteTypeFile(Section, [&](const QString &RecordCode, qint32 Hundredths) {
    if (found < 0 && RecordCode == Code) {
      found = position;
      hundredths = Hundredths;
    }
    ++position;
  });
  Index = found;
  if (found >= 0)
    Price = hundredths / 100.0;
}

void LoadOutdoorStructuresPriceList(const TDataOddilu &Section, TVenkovniUpravy &List) {
  TVenkovniUpravy rows;
  ReadDecreeDataFile(OutdoorStructuresFileName(Section), [&rows](QIODevice &F) {
    // Five strings of at least their length byte and the price.
    rows.resize(ReadDataFileHead(F, 5 + 8));
    for (TPolozkaVenkovni &row : rows) {
      ReadDataFileString(F, row.CZCC);
      ReadDataFileString(F, row.SKP);
      ReadDataFileString(F, row.Nazev);
      ReadDataFileString(F, row.MJ);
      ReadDataFileString(F, row.Zivotnost);
      row.Cena = ReadDataFilePrice(F);
    }
    ReadDataFileEnd(F);
  });
  List = std::move(rows);
}

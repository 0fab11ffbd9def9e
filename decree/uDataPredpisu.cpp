#include "decree/uDataPredpisu.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unGlobals.h"

#include <QFile>
#include <QIODevice>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <bit>

EFileException FileReadException(const QString &FileName) {
  return EFileException(QStringLiteral("Chyba při čtení souboru \"%1\"").arg(FileName));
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

const TDataFiles *DataFilesInForce() {
  const auto it = std::find_if(kDataFiles.begin(), kDataFiles.end(),
                               [](const TDataFiles &f) { return f.Decree == CurrentDecreeId; });
  return it == kDataFiles.end() ? nullptr : &*it;
}

QString FileName(const char *TDataFiles::*Column) {
  const TDataFiles *files = DataFilesInForce();
  return files && files->*Column ? QString::fromLatin1(files->*Column) : QString();
}

} // namespace

QString KpDataFileName() { return FileName(&TDataFiles::Kp); }

QString KiDataFileName() { return FileName(&TDataFiles::Ki); }

QString SoilUnitPriceFileName(bool Tab2Flag) {
  if (CurrentDocumentType == dpSmernaHodnota)
    return QStringLiteral("data.075");
  if (CurrentDocumentType != dpUredni && CurrentDocumentType != dpMajetekStatu)
    return {};
  if (Tab2Flag) {
    const QString tab2 = FileName(&TDataFiles::SoilTab2);
    if (!tab2.isEmpty())
      return tab2;
  }
  return FileName(&TDataFiles::Soil);
}

QString EngineeringStructureFileName() { return FileName(&TDataFiles::Catalogue); }

void ReadDecreeDataFile(const QString &FileName, const std::function<void(QIODevice &F)> &Reader) {
  QFile file(ProgramFolder() + FileName);
  try {
    if (FileName.isEmpty() || !file.open(QIODevice::ReadOnly))
      throw EInOutError(QStringLiteral("Soubor nelze otevřít !"));
    Reader(file);
  } catch (const Exception &) {
    file.close();
    throw FileReadException(FileName);
  }
}

namespace {

void ReadDataFileBytes(QIODevice &F, char *Buffer, qint64 Count) {
  if (F.read(Buffer, Count) != Count)
    throw EInOutError(QStringLiteral("Neočekávaný konec souboru !"));
}

quint64 LittleEndian(const char *Bytes, int Count) {
  quint64 value = 0;
  for (int i = Count - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(Bytes[i]);
  return value;
}

double LittleEndianDouble(const char *Bytes) { return std::bit_cast<double>(LittleEndian(Bytes, 8)); }

// A name and 13 doubles.
constexpr int kKpRecordSize = 1 + kKpValueCount * 8;

// Reads the title and the count of the Kp file and calls Area for each area.
// The whole file is read so that a damaged end does not pass for a file
// whose first areas are sound.
void ReadSaleabilityAreas(
    const std::function<void(const QString &Name, const std::array<double, kKpValueCount> &Values)> &Area) {
  ReadDecreeDataFile(KpDataFileName(), [&](QIODevice &F) {
    QString name;
    ReadDataFileString(F, name);
    const qint32 count = ReadDataFileCount(F, kKpRecordSize);
    std::array<double, kKpValueCount> values{};
    // The values of an area in one read: a Kp file may list every municipality.
    char bytes[kKpValueCount * 8];
    for (qint32 i = 0; i < count; ++i) {
      ReadDataFileString(F, name);
      ReadDataFileBytes(F, bytes, sizeof bytes);
      for (int k = 0; k < kKpValueCount; ++k)
        values[k] = LittleEndianDouble(bytes + 8 * k);
      Area(name, values);
    }
  });
}

} // namespace

// The decree of the guideline value sorts before 441/2013 by its id but has
// no Kp: reading a file for it would stop every guideline document.
bool HasSaleabilityCoefficients() {
  return !IsDecreeEarlierThan(kDecree279of1997) && !IsDecreeAtLeast(kDecree441of2013) &&
         !IsCurrentDecree(kDecree419of2013);
}

namespace {

// Why the Kp of the loaded section are not there; empty when they are.
QString gKpFailure;

} // namespace

void LoadSaleabilityCoefficients(int RegionIndex) {
  const int areaIndex = std::max(RegionIndex, 0);
  KpValues.fill(1.0);
  gKpFailure.clear();
  // Outside this range Kp is always 1.0 and the area name keeps its value.
  if (!HasSaleabilityCoefficients())
    return;
  int index = 0;
  bool areaFound = false;
  QString name;
  std::array<double, kKpValueCount> values{};
  ReadSaleabilityAreas([&](const QString &Name, const std::array<double, kKpValueCount> &Values) {
    if (index++ != areaIndex)
      return;
    name = Name;
    values = Values;
    areaFound = true;
  });
  if (!areaFound)
    throw Exception(QStringLiteral("Nelze nalézt hodnoty Kp ! Kontaktujte výrobce programu !"));
  KpAreaName = name;
  KpValues = values;
}

void LoadSaleabilityCoefficientsOfSection(int RegionIndex) {
  try {
    LoadSaleabilityCoefficients(RegionIndex);
  } catch (const Exception &e) {
    gKpFailure = e.Message();
  }
}

double SaleabilityCoefficient(int Number) {
  if (!gKpFailure.isEmpty())
    throw Exception(gKpFailure);
  if (Number < 1 || Number > kKpValueCount)
    throw Exception(QStringLiteral("Koeficient prodejnosti Kp%1 neexistuje !").arg(Number));
  return KpValues[std::size_t(Number - 1)];
}

QStringList SaleabilityAreaNames() {
  if (!HasSaleabilityCoefficients())
    return {QStringLiteral("...")};
  QStringList names;
  ReadSaleabilityAreas([&names](const QString &Name, const std::array<double, kKpValueCount> &) { names << Name; });
  return names;
}

qint32 ReadDataFileInt32(QIODevice &F) {
  char bytes[4];
  ReadDataFileBytes(F, bytes, sizeof bytes);
  return static_cast<qint32>(static_cast<quint32>(LittleEndian(bytes, 4)));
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
  const qint64 left = F.isSequential() ? F.bytesAvailable() : F.size() - F.pos();
  if (count < 0 || qint64(count) * MinRecordSize > left)
    throw EInOutError(QStringLiteral("Poškozený soubor !"));
  return count;
}

TDecreeDataWarning DecreeDataWarning;

void WarnAboutDecreeData(const QString &Message) {
  if (DecreeDataWarning)
    DecreeDataWarning(Message);
  else
    qWarning().noquote() << Message;
}

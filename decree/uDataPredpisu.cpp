#include "decree/uDataPredpisu.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/unGlobals.h"

#include <QIODevice>

#include <algorithm>
#include <bit>

EFileException FileReadException(const QString &FileName) {
  return EFileException(QStringLiteral("Chyba při čtení souboru \"%1\"").arg(FileName));
}

void LoadSaleabilityCoefficients(int RegionIndex) {
  [[maybe_unused]] const int areaIndex = std::max(RegionIndex, 0);
  KpValues.fill(1.0);
  // Outside this range Kp is always 1.0 and the area name keeps its value.
  if (IsDecreeEarlierThan(kDecree279of1997) || IsDecreeAtLeast(kDecree441of2013))
    return;
  // SEAM (decree data files): the Kp file of the decree in force is not read
  // yet, so Kp stays 1.0 and KpAreaName unchanged. To come: open the file,
  // read title and count N, fail with "Nelze nalézt hodnoty Kp ! Kontaktujte
  // výrobce programu !" when N <= areaIndex, skip areaIndex records, read the
  // name into KpAreaName and the 13 doubles into KpValues; other read
  // failures raise FileReadException with the Kp file name.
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

} // namespace

qint32 ReadDataFileInt32(QIODevice &F) {
  char bytes[4];
  ReadDataFileBytes(F, bytes, sizeof bytes);
  return static_cast<qint32>(static_cast<quint32>(LittleEndian(bytes, 4)));
}

double ReadDataFileDouble(QIODevice &F) {
  char bytes[8];
  ReadDataFileBytes(F, bytes, sizeof bytes);
  return std::bit_cast<double>(LittleEndian(bytes, 8));
}

void ReadDataFileString(QIODevice &F, QString &S) {
  char length = 0;
  ReadDataFileBytes(F, &length, 1);
  char bytes[255];
  const int count = static_cast<unsigned char>(length);
  ReadDataFileBytes(F, bytes, count);
  S = FromCp1250(bytes, count);
}

#include "decree/uDataPredpisu.h"

#include "decree/uPredpisy.h"
#include "storage/helpers/unGlobals.h"

#include <algorithm>

EFileException FileReadException(const QString &FileName) {
  return EFileException(QStringLiteral("Chyba při čtení souboru \"%1\"").arg(FileName));
}

void LoadSaleabilityCoefficients(int RegionIndex) {
  [[maybe_unused]] const int areaIndex = std::max(RegionIndex, 0);
  KpValues.fill(1.0);
  // Outside this range Kp is always 1.0 and the area name keeps its value.
  if (IsDecreeEarlierThan(19970279) || IsDecreeAtLeast(20130441))
    return;
  // SEAM (decree data files): the Kp file of the decree in force is not read
  // yet, so Kp stays 1.0 and KpAreaName unchanged. To come: open the file,
  // read title and count N, fail with "Nelze nalézt hodnoty Kp ! Kontaktujte
  // výrobce programu !" when N <= areaIndex, skip areaIndex records, read the
  // name into KpAreaName and the 13 doubles into KpValues; other read
  // failures raise FileReadException with the Kp file name.
}

#include "storage/document/uPravidlaOddilu.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"

#include <cmath>

double KpAdjustmentLimit() {
  if (IsDecreeEarlierThan(kDecree540of2002))
    return 10;
  if (IsDecreeEarlierThan(kDecree640of2004))
    return 15;
  if (IsDecreeEarlierThan(kDecree617of2006))
    return 20;
  return 25;
}

// A NaN is outside.
bool IsKpAdjustmentWithinLimit(double Value) { return std::fabs(Value) <= KpAdjustmentLimit(); }

QString KpAdjustmentLimitMessage() { return QStringLiteral("Úprava koeficientu Kp je mimo povolené rozmezí !"); }

void CheckKpAdjustmentValue(double Value) {
  if (!IsKpAdjustmentWithinLimit(Value))
    throw Exception(KpAdjustmentLimitMessage());
}

bool RoundPricesToWholeCrowns() {
  return CurrentDocumentType == dpUredni && (CurrentRoundToWholeCrowns || IsCurrentDecree(kDecree178of1994));
}

bool RoundPricesToTensOfCrowns() {
  return CurrentDocumentType == dpUredni && CurrentRoundToTensOfCrowns && IsDecreeEarlierThan(kDecree178of1994);
}

bool IsCostValueSectionActive() {
  return CurrentCostValueMode && CurrentDocumentType == dpUredni && IsDecreeLaterThan295of1995();
}

bool IsCostValueSectionActive(const TDataOddilu &Section) {
  return Section.VecnaHodnota && Section.Metodika == dpUredni && IsDecreeLaterThan295of1995(Section);
}

/*
 * Derives a section's decree-dependent limits and switches from its settings. The Kp check takes
 * its limit from CurrentSection(), so its result follows the section that is current at the call,
 * while the rounding and cost-value switches judge the section passed in.
 */
#include "storage/document/uPravidlaOddilu.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"

#include <cmath>

double KpAdjustmentLimit(const TDataOddilu &Section) {
  // The bounds rise, so the first match decides: a section earlier than 640 of 2004 but not than
  // 540 of 2002 gets 15.
  if (IsDecreeEarlierThan(Section, kDecree540of2002))
    return 10;
  if (IsDecreeEarlierThan(Section, kDecree640of2004))
    return 15;
  if (IsDecreeEarlierThan(Section, kDecree617of2006))
    return 20;
  return 25;
}

// A NaN is outside.
bool IsKpAdjustmentWithinLimit(double Value) { return std::fabs(Value) <= KpAdjustmentLimit(CurrentSection()); }

QString KpAdjustmentLimitMessage() { return QStringLiteral("Úprava koeficientu Kp je mimo povolené rozmezí !"); }

void CheckKpAdjustmentValue(double Value) {
  if (!IsKpAdjustmentWithinLimit(Value))
    throw Exception(KpAdjustmentLimitMessage());
}

bool RoundPricesToWholeCrowns(const TDataOddilu &Section) {
  return Section.Metodika == dpUredni && (Section.CeleKC || IsCurrentDecree(Section, kDecree178of1994));
}

bool RoundPricesToTensOfCrowns(const TDataOddilu &Section) {
  return Section.Metodika == dpUredni && Section.Cele10KC && IsDecreeEarlierThan(Section, kDecree178of1994);
}

bool IsCostValueSectionActive(const TDataOddilu &Section) {
  return Section.VecnaHodnota && Section.Metodika == dpUredni && IsDecreeLaterThan295of1995(Section);
}

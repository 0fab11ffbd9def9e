/*
 * Turns a computed market value into the reported one, using the rounding step stored with the
 * item.
 */
#include "engine/market/uTrzniHodnota.h"

#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unFormat.h"

#include <cmath>

double HodnotaTrzni(double Value, int Step) {
  if (Step < 1)
    return Value;
  return RoundToDecimals(0, Value / Step) * Step;
}

double ApplyMarketValueRounding(double Computed, const TLayoutEntry &Typed) {
  TVAIOEngine &e = DM->IOEngine;
  const int step = int(std::trunc(ReadFieldNumber(e, TTrzniHodnotaRozvrzeni::Operace)));
  // Step 0 also passes: HodnotaTrzni then returns Computed unchanged and only the outer rounding
  // acts.
  if (step >= 0)
    return RoundToDecimals(0, HodnotaTrzni(Computed, step));
  return RoundToDecimals(0, ReadFieldNumber(e, Typed));
}

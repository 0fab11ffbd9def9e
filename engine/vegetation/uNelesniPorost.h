#pragma once

#include "storage/helpers/unDataOddilu.h"
// Trees outside forest land priced per m2 from the decree's stand price
// tables: a forest stand on non-forest land (kind 1024) in the official
// valuation and under the state-property procedures, and a non-forest stand.

// The writers take the settings of the item's section.
double PriceForestStandOnNonForestLandByDecree(int Position, const TDataOddilu &Section);
double PriceForestStandOnNonForestLandStateProperty(int Position, const TDataOddilu &Section);
// A non-forest stand (kind 1039) in the official valuation.
double PriceNonForestStandByDecree(int Position, const TDataOddilu &Section);

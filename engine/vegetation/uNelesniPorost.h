#pragma once
// Trees outside forest land priced per m2 from the decree's stand price
// tables: a forest stand on non-forest land (kind 1024) in the official
// valuation and under the state-property procedures, and a non-forest stand.

#include "storage/helpers/unGlobals.h"

// The writers take the settings of the item's section (the loaded section's
// without one).
double PriceForestStandOnNonForestLandByDecree(int Position, const TDataOddilu &Section = CurrentSectionSettings());
double PriceForestStandOnNonForestLandStateProperty(int Position,
                                                    const TDataOddilu &Section = CurrentSectionSettings());
// A non-forest stand (kind 1039) in the official valuation.
double PriceNonForestStandByDecree(int Position, const TDataOddilu &Section = CurrentSectionSettings());

#pragma once
// Trees outside forest land priced per m2 from the decree's stand price
// tables: a forest stand on non-forest land (kind 1024) in the official
// valuation and under the state-property procedures, and a non-forest stand.

double PriceForestStandOnNonForestLandByDecree(int Position);
double PriceForestStandOnNonForestLandStateProperty(int Position);
// A non-forest stand (kind 1039) in the official valuation.
double PriceNonForestStandByDecree(int Position);

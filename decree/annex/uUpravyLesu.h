#pragma once
// The forest adjustment tables: reductions of the price of forest land (under
// a decree and under the state-property principles), adjustments of the value
// of a forest stand in the forest valuation, which depend on the stand's yield
// class, and the adjustment of the values of a forest stand by its prevailing
// species. Every value is a percentage; every builder fills Rows for the
// decree in force.

#include "decree/annex/uUpravy.h"

void BuildForestLandAdjustmentRows(TPoleUpravy &Rows);
void BuildForestLandAdjustmentRowsPrinciples(TPoleUpravy &Rows);
// A yield class outside 1..9 takes no reduction by class.
void BuildForestAdjustmentRows(int YieldClass, TPoleUpravy &Rows);
void BuildForestStandAdjustmentRows(TPoleUpravy &Rows);

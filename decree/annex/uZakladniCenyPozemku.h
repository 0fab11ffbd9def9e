#pragma once
// The base prices of building land where no price map sets them: the annex
// paragraph of the decree in force (or of the state-property principles) as
// annex rows, in Kč per m2. Formula rows carry 0 and the coefficient row of a
// detached cadastral area carries its coefficient.

#include "decree/annex/uUpravy.h"

void BuildBuildingLandBasePriceRows(TPoleUpravy &Pole);

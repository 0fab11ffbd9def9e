#pragma once
// The adjustments of building land before 3/2008 for the position of the
// municipality and of the plot in it, as annex rows in per cent. The land
// windows ask for them while an earlier decree is in force and no
// state-property principles regime is.

#include "decree/annex/uUpravy.h"

// Table 1: fills Pole with the rows of the decree in force.
void BuildBuildingLandAdjustments1Old(TPoleUpravy &Pole);

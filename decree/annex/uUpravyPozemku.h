#pragma once
// The building-land adjustments of the decrees from 3/2008 on, in per cent:
// table 1 (location of the municipality and of the plot), table 2 (access,
// networks, surroundings, subsoil, restrictions) and table 3 (land under
// roads). Asked for only when the decree in force is 3/2008 or later.

#include "decree/annex/uUpravy.h"

// Rows of one group of tables 1 and 3 exclude one another; each row of
// table 2 applies on its own.
void BuildBuildingLandAdjustments1(TPoleUpravy &Pole);
void BuildBuildingLandAdjustments2(TPoleUpravy &Pole);
void BuildBuildingLandAdjustments3(TPoleUpravy &Pole);

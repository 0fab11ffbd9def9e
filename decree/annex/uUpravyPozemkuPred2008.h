#pragma once
// The adjustments of building land before 3/2008, as annex rows in per cent:
// table 1 (position of the municipality and of the plot in it), table 2
// (access, networks, surroundings, subsoil, restrictions, favourable position)
// and table 3 (recreation land; from 617/2006 land under roads). The land
// windows ask for them while an earlier decree is in force and no
// state-property principles regime is.

#include "decree/annex/uUpravy.h"

// Table 1: fills Pole with the rows of the decree in force.
void BuildBuildingLandAdjustments1Old(TPoleUpravy &Pole);
// Table 2: fills Pole with the rows of the decree in force.
void BuildBuildingLandAdjustments2Old(TPoleUpravy &Pole);
// Table 3: fills Pole with the rows of the decree in force.
void BuildBuildingLandAdjustments3Old(TPoleUpravy &Pole);

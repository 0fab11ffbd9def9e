#pragma once
// The adjustments of ornamental plants (reductions for neglected, damaged or
// naturally grown plants, surcharges), in percent, and the greenery
// coefficient Kz by the kind of greenery. Every builder fills Rows for the
// decree in force.

#include "decree/annex/uUpravy.h"

// Under a decree.
void BuildOrnamentalPlantReductionRows(TPoleUpravy &Rows);
// Under the state-property principles (the window's choice when a regime is
// in force).
void BuildOrnamentalPlantQualityRows(TPoleUpravy &Rows);
// Kz, each row an exclusive group of its own: decrees later than 127/1999.
void BuildGreeneryCoefficientRows(TPoleUpravy &Rows);
// The one row of the naturally grown plants, which replaces Kz up to 127/1999.
void BuildNaturalGrowthRow(TPoleUpravy &Rows);

#pragma once
// The standard equipment by which the K4 coefficient of minor buildings and
// garages is judged: twelve text rows, one per construction element, shown
// in the adjustment window "Standardní vybavení".

#include "decree/annex/uUpravy.h"

// The type of a minor building is twice its construction class (construction
// choice 0 gives 0, 1 gives 1, 2 and 3 give 2, 4 "přístřešky" gives 3) plus
// the roof choice (0 the roof allows an attic, 1 it does not); of a garage
// twice its class (choices 0 and 1 give 0, 2 and 3 give 1) plus the roof
// choice. A type without a standard gets twelve rows with empty text.
void BuildMinorBuildingStandardRows(int BuildingType, TPoleUpravy &Rows);
void BuildGarageStandardRows(int GarageType, TPoleUpravy &Rows);

#pragma once
// The compensation for the temporary use of land (kind 1061), which the
// decrees from 611/1992 on call the agreed rent of land: rate per m2 times
// area, parcel by parcel.

#include "storage/helpers/unGlobals.h"

// Section: the settings of the item's section (the loaded section's without it).
double PriceTemporaryLandUseCompensation(int Position, const TDataOddilu &Section = CurrentSectionSettings());

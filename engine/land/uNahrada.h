#pragma once

#include "storage/helpers/unDataOddilu.h"
// The compensation for the temporary use of land (kind 1061), which the
// decrees from 611/1992 on call the agreed rent of land: rate per m2 times
// area, parcel by parcel.

// Section: the settings of the item's section.
double PriceTemporaryLandUseCompensation(int Position, const TDataOddilu &Section);

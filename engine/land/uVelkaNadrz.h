#pragma once

#include "storage/helpers/unDataOddilu.h"
// Large reservoirs and other water areas (item kind 1022): the structure on
// the plot and the built-up part are other items of the document it refers
// to; the land under the water is priced by the decree in force, from 3/2008
// by the paragraph chosen in the item.

// The coefficient k of a water-area paragraph and its minimum unit price in
// Kč/m2 under the decree in force.
double WaterAreaLandCoefficient(int Code, const TDataOddilu &Section);
double WaterAreaMinimumUnitPrice(int Code, const TDataOddilu &Section);

// Section: the settings of the item's section.
double PriceLargeReservoirByDecree(int Position, const TDataOddilu &Section);
double PriceLargeReservoirStateProperty(int Position, const TDataOddilu &Section);

// Registers the two writers with the dispatch; again without harm.
void RegisterLargeReservoirWriters();

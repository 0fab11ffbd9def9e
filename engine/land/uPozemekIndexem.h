#pragma once

#include "storage/helpers/unDataOddilu.h"
// A building plot that the municipal price map does not cover, from decree
// 441/2013 on (kind 1047): the base price of building land of the section
// adjusted by the price-comparison index, the road-land index or the
// location coefficient that the item's paragraph prescribes, limited by the
// minimum prices and reduced for a large functional unit. Other land (1048)
// and water-area land (1049) priced as a building plot use the same writer
// with their own coefficient.

// The land use of the price assessment 1/2016 (0 none, 1 to 5) that the
// kind-1047 window last chose; the writer uses it only for items stored
// without their own (attribute 4393).
extern int MinimumPriceLandUse;

// The item's price after the ownership share, with its text; records the
// plot's area and its one unit price for the vegetation writers.
// Section: the settings of the item's section.
double PriceLandByPriceIndex(int Position, const TDataOddilu &Section);

// The minimum price per m2 of a plot of Kind priced by the paragraph Code; 0
// for none.
double LandMinimumPricePerM2(int Kind, int Code);

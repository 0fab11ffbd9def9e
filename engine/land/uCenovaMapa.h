#pragma once

#include "storage/helpers/unDataOddilu.h"
// A building plot in a municipality with a price map of building land (kind
// 1033): each parcel at the base price of the map as entered, without
// adjustments.

// Official valuation and guideline value; records the plot's area and unit
// price for the vegetation writers (uStavPozemku.h).
// Section: the settings of the item's section.
double PriceBuildingPlotByPriceMap(int Position, const TDataOddilu &Section);
// The state-property procedures; the recorded plot stays as it is.
double PriceBuildingPlotByPriceMapStateProperty(int Position, const TDataOddilu &Section);

#pragma once
// A building plot in a municipality with a price map of building land (kind
// 1033): each parcel at the base price of the map as entered, without
// adjustments.

#include "storage/helpers/unGlobals.h"

// Official valuation and guideline value; records the plot's area and unit
// price for the vegetation writers (uStavPozemku.h).
// Section: the settings of the item's section (the loaded section's without it).
double PriceBuildingPlotByPriceMap(int Position, const TDataOddilu &Section = CurrentSectionSettings());
// The state-property procedures; the recorded plot stays as it is.
double PriceBuildingPlotByPriceMapStateProperty(int Position, const TDataOddilu &Section = CurrentSectionSettings());

#pragma once

#include "storage/helpers/unDataOddilu.h"
// Agricultural land (item kind 1017): parcels priced by the base price of
// their soil-quality unit (BPEJ) or by the average agricultural base price of
// the cadastral area, adjusted in percent, times the area. One writer per
// regime: the official valuation, the state-property procedures and the
// guideline value of the acquisition tax.

// Section: the settings of the item's section.
double PriceAgriculturalLandByDecree(int Position, const TDataOddilu &Section);
double PriceAgriculturalLandStateProperty(int Position, const TDataOddilu &Section);
double GuidelineValueAgriculturalLand(int Position, const TDataOddilu &Section);

// Registers the three writers with the dispatch; called once at start-up.
void RegisterAgriculturalLandWriters();

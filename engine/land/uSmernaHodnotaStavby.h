#pragma once
// The guideline value of the acquisition tax of a building (kind 1067) and
// of a unit (kind 1068): floor or built-up areas at the base price of the
// region and location, adjusted by the price-comparison index and the age,
// with the location surcharge of a separate building or the unit's share of
// its plot. The plot's unit guideline value comes from the item that holds
// the plot data (the item itself or one it refers to), from the price map
// or as the urbanised plot's adjusted base price.

#include "engine/land/uSmernaHodnotaPozemku.h"
#include "storage/helpers/unDataOddilu.h"

// The building's guideline value after the ownership share, with its text.
// Section: the settings of the item's section.
double GuidelineValueBuilding(int Position, const TDataOddilu &Section);
double GuidelineValueBuilding(int Position, const TPlotCoefficientBands &Bands, const TDataOddilu &Section);
// The unit's guideline value after the ownership share, with its text.
double GuidelineValueUnit(int Position, const TDataOddilu &Section);
double GuidelineValueUnit(int Position, const TPlotCoefficientBands &Bands, const TDataOddilu &Section);

// The region and location of the guideline garage table for the section's
// listed territory and population; the location is sought in the zone list
// of Region (the unit's). The first of both lists when nothing fits.
void GuidelineGaragePlace(int Region, const TDataOddilu &Section, int &GarageRegion, int &GarageLocation);

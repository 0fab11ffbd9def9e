#pragma once

#include "storage/helpers/unDataOddilu.h"
// A forest stand under the oldest decrees (kind 1060): a base price per m2
// by age group and site class, times the adjustment, the stocking and the
// area. No wear applies.

// The writer, under the settings of the item's section.
double PriceForestStandByOldDecree(int Position, const TDataOddilu &Section);

// The base price per m2 under 393/1991 and later (the kind code 0 coniferous,
// 1 deciduous) by the section's decree; 0 for a site class outside 1 to 9.
double ForestStandBasePriceFrom393of1991(int KindCode, int Age, int SiteClass, const TDataOddilu &Section);
// The same under the decrees before 393/1991, in 20-year age groups.
double ForestStandBasePriceBefore393of1991(int KindCode, int Age, int SiteClass);

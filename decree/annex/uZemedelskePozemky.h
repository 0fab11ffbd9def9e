#pragma once
// Small land tables of the decree in force as annex rows: the adjustments of
// agricultural land, its base price and the older fixed prices of unusable
// and other land, the position coefficient of agricultural land, the minimum
// prices of building land recorded as farm or forest land, the reasoned price
// reduction and the location coefficient K5.

#include "decree/annex/uUpravy.h"

#include <QString>

// Percentages. LocationOnly: only the location surcharges and their note.
void BuildFarmLandAdjustmentRows(bool LocationOnly, TPoleUpravy &Rows);
// Prices in Kč per m2. AreaName: the cadastral area, AveragePrice: its average
// base price of agricultural land (used from 540/2002 and under the
// state-property principles).
void BuildFarmLandBasePriceRows(const QString &AreaName, TPoleUpravy &Rows, double AveragePrice);
// Coefficients, by the land's position in or outside the built-up area.
void BuildFarmLandLocationCoefficientRows(TPoleUpravy &Rows);
// Prices in Kč per m2.
void BuildBuildingLandMinimumPriceRows(TPoleUpravy &Rows);
// One row: a reasoned reduction of up to 50 %.
void BuildLandPriceReductionRow(TPoleUpravy &Rows);
// Coefficients K5 by municipality group; the first two rows are ranges.
void BuildLocationCoefficientK5Rows(TPoleUpravy &Rows);

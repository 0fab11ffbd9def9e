#pragma once
// The decree's adjustments of the price of fruit trees and shrubs, vineyards
// and hop fields (reductions for neglected or damaged plantings, increases
// for healthy planting material, the conditions of a vineyard), in percent.
// Every builder fills Rows for the decree in force.

#include "decree/annex/uUpravy.h"

void BuildOrchardReductionRows(TPoleUpravy &Rows);
void BuildVineyardReductionRows(TPoleUpravy &Rows);
void BuildHopFieldReductionRows(TPoleUpravy &Rows);

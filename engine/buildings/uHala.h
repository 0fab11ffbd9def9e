#pragma once
// A hall by the cost method of the decree in force: the steps of a building
// with the hall's code lists, its K3 and the minimum enclosed space.

#include "engine/buildings/uBudova.h"
#include "storage/helpers/unDataOddilu.h"

// The hall's rules: K3 = 0.30 + 2.8 / h with the minimum 0.6 when
// HeightWithMinimum (decrees later than 178/1994), else 0.30 + 2.5 / h.
TBuildingRules HallRules(bool HeightWithMinimum);

// A hall (kind 1001) in an official valuation.
double PriceHallByDecree(int Position, const TDataOddilu &Section);

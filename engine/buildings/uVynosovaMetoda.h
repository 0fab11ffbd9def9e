#pragma once

#include "storage/helpers/unDataOddilu.h"
// The plain income method CV = N / p x 100 of state-property valuations: the
// rental house without a procedure (1015) and, under the procedures, a
// building (1076) and a flat or non-residential space (1077).

double PriceRentalHouseStateProperty(int Position, const TDataOddilu &Section);
double PriceBuildingByIncomeStateProperty(int Position, const TDataOddilu &Section);
double PriceFlatByIncomeStateProperty(int Position, const TDataOddilu &Section);

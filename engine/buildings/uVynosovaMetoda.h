#pragma once
// The plain income method CV = N / p x 100 of state-property valuations: the
// rental house without a procedure (1015) and, under the procedures, a
// building (1076) and a flat or non-residential space (1077).

#include "storage/helpers/unGlobals.h"

double PriceRentalHouseStateProperty(int Position, const TDataOddilu &Section = CurrentSectionSettings());
double PriceBuildingByIncomeStateProperty(int Position, const TDataOddilu &Section = CurrentSectionSettings());
double PriceFlatByIncomeStateProperty(int Position, const TDataOddilu &Section = CurrentSectionSettings());

#pragma once

#include "storage/helpers/unDataOddilu.h"
// The building right: without a structure the yearly benefit over the
// remaining years (at most 5), with one the present value of the benefit and
// of the compensation due when the right expires.

double PriceBuildingRightByDecree(int Position, const TDataOddilu &Section);

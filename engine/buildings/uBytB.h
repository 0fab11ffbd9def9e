#pragma once

#include "storage/helpers/unDataOddilu.h"
// A flat or non-residential space under the oldest decrees (kind 1062): the
// floor area times the price per m2 the valuer chose, raised in the places
// the decree names, then completion, linear wear and the ownership share.

double PriceFlatByOldDecree(int Position, const TDataOddilu &Section);

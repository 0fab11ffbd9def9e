#pragma once

#include "storage/helpers/unDataOddilu.h"
// Forest stands valued by the simplified methods: from the age, the
// rotation and the base price of the forest land (kind 1036), and by the
// simplified method's price table per species group (kind 1038).

#include <QString>

// The writers, under the settings of the item's section.
double PriceForestStandSimplified(int Position, const TDataOddilu &Section);
double PriceForestStandSimplifiedByTable(int Position, const TDataOddilu &Section);

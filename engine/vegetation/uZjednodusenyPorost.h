#pragma once
// Forest stands valued by the simplified methods: from the age, the
// rotation and the base price of the forest land (kind 1036), and by the
// simplified method's price table per species group (kind 1038).

#include "storage/helpers/unGlobals.h"

#include <QString>

// The writers, under the settings of the item's section (the loaded
// section's without one).
double PriceForestStandSimplified(int Position, const TDataOddilu &Section = CurrentSectionSettings());
double PriceForestStandSimplifiedByTable(int Position, const TDataOddilu &Section = CurrentSectionSettings());

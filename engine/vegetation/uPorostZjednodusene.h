#pragma once

#include "storage/helpers/unDataOddilu.h"
// The simplified valuation of the vegetation of a building plot (kind
// 1037): a share of the plot's price in proportion of the covered area, or
// from 441/2013 of the plot's unit price times the covered area.

#include <QString>

// The percentage of the plot price for the kind of vegetation (0 fruit
// trees, 1 ornamental plants, 2 a mixed stand) under the section's decree,
// and the subsection of the paragraph that gives it ("odst. 2"); 0 and an
// empty text for another kind.
double SimplifiedVegetationPercent(int Type, QString &Subsection, const TDataOddilu &Section);

// The writer, under the settings of the item's section.
double PricePlantsSimplified(int Position, const TDataOddilu &Section);

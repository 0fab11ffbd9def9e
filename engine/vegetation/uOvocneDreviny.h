#pragma once

#include "storage/helpers/unDataOddilu.h"
// Fruit trees and shrubs (kind 1025): a grid of plantings, each priced at the
// annex base price for its species, shape and age, adjusted by the row's
// percentage, kept at the annex minimum and multiplied by its count.

// Official valuation, by the annex regime of the section's decree; the
// writers take the settings of the item's section.
double PriceFruitTreesByDecree(int Position, const TDataOddilu &Section);
// The older state-property procedures: the tables of 173/2000 to 617/2006.
double PriceFruitTreesStateProperty(int Position, const TDataOddilu &Section);

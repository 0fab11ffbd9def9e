#pragma once

#include "storage/helpers/unDataOddilu.h"
// The economic rent of a market valuation (kind 1091): the annual rent that
// pays the interest on the property's value and its annual costs, allowing
// for the risk of incomplete letting, E = (H x p / 100 + N) / Kr.

// E rounded to the calculation precision; the derivation goes into the
// report, in the units of the settings of the item's section (the loaded
// section's without one, as the window shows it).
double WriteEconomicRent(int Position, const TDataOddilu &Section);
// The price of kind 1091: the rounded annual estimate after the ownership
// share, under the settings of the item's section.
double MarketEconomicRent(int Position, const TDataOddilu &Section);

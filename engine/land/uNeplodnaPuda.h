#pragma once

#include "storage/helpers/unDataOddilu.h"
// Agricultural land that is not farmed, official valuation: by the
// building-land price of the building-plot paragraph and a coefficient of
// the location (kind 1044), or by the average agricultural base price of the
// cadastral area after its location surcharge (kind 1064). Neither applies
// Kp to the price; both raise a price per m2 below 1.00 Kč to it where the
// decree sets that minimum.

// Kind 1044: the item's price after the ownership share.
// Section: the settings of the item's section.
double PriceUncultivatedLandByDecree(int Position, const TDataOddilu &Section);
// Kind 1064: the item's price after the ownership share.
double PriceUncultivatedLandByAveragePrice(int Position, const TDataOddilu &Section);
// The body of kind 1064 between the item heading and the ownership share,
// for the current item table (at Position, which the checks of the cadastral
// area name); adds to the caller's totals.
void WriteUncultivatedLandAveragePriceTable(int Position, double &TotalPrice, double &TotalArea,
                                            const TDataOddilu &Section);

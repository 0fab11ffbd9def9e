#pragma once

#include "storage/helpers/unDataOddilu.h"
// The writers of the comparison with samples: the market value of land
// improved by a building (1080), of unbuilt land (1082) and of a flat
// (1084), and the usual rent of a flat (1086) and of land improved by a
// building (1088). Each writes the method, the valued property, one section
// per sample and the estimate, and returns the item's estimate with the
// ownership share applied.
//
// The samples' values and means in the report are those of the evaluation
// the item's window shows (EstimateStoredMarketItem). The price is the
// estimate the window stored; one that differs from what the samples give,
// one that was never stored and a price of 0 are warned about. Each is
// priced under the settings of the item's section.

double MarketValueRealEstate(int Position, const TDataOddilu &Section);
double MarketValueLand(int Position, const TDataOddilu &Section);
double MarketValueFlat(int Position, const TDataOddilu &Section);
double UsualRentFlat(int Position, const TDataOddilu &Section);
double UsualRentRealEstate(int Position, const TDataOddilu &Section);

// Registers the five writers with the dispatch, and those of the usual price
// from comparable objects.
void RegisterMarketComparisonWriters();

#pragma once
// The comparison method by the price index (456/2008 on): the index of price
// comparison I = IT x IP x IV of the decrees before 441/2013, whose market
// and location characteristics may come from the main building of an
// accessory garage, and the garage priced by it.

#include "engine/report/uIndexPorovnani.h"
#include "storage/helpers/unDataOddilu.h"

#include <QString>

// The coefficient s of the age of the building in whole years with its
// category text; Increase raises it (460/2009 on).
double AgeCoefficientS(bool Reconstructed, QString &CategoryText, double Age, double Increase,
                       const TDataOddilu &Section);

// 0.01 when the garage (current table) has more than one storey by its
// built-up areas, else 0; RatioText the computation.
double GarageStoreyRatio(int Position, QString &RatioText);

// The band table of the characteristics Ident: 4276 market; 4105 location,
// Kind the number of its table in annex 18a (2 to 6); 4215 construction and
// equipment, Kind the item kind.
void BuildComparisonMethodBands(int Ident, int Kind, TPolePorovnavaci &Table);
// The same under the decree of a section's settings, which must outlive the
// bands.
TIndexBands ComparisonMethodBands(const TDataOddilu &Section);

// Writes the index computation and returns I rounded to 3 decimals. The
// market and location characteristics are those of the item at
// IndexPosition, the rest the item's at ItemPosition, which is current on
// entry and again on return. An IndexPosition below 0 (the main building
// not found) gives I = 0 with a red line and a warning.
double ComputeComparisonMethodIndex(int IndexPosition, int ItemPosition, const TIndexBands &Bands,
                                    const TDataOddilu &Section);

// The garage (kind 1040), the cottage (1041), the family house (1042) and
// the flat (1043): the price after the ownership share.
double PriceGarageByPriceIndex(int Position, const TDataOddilu &Section);
double PriceGarageByPriceIndex(int Position, const TIndexBands &Bands, const TDataOddilu &Section);
double PriceCottageByPriceIndex(int Position, const TDataOddilu &Section);
double PriceCottageByPriceIndex(int Position, const TIndexBands &Bands, const TDataOddilu &Section);
double PriceFamilyHouseByPriceIndex(int Position, const TDataOddilu &Section);
double PriceFamilyHouseByPriceIndex(int Position, const TIndexBands &Bands, const TDataOddilu &Section);
double PriceFlatByPriceIndex(int Position, const TDataOddilu &Section);
double PriceFlatByPriceIndex(int Position, const TIndexBands &Bands, const TDataOddilu &Section);

#pragma once
// The buildings of the oldest decrees (182/1988 to 393/1991) priced by
// points: the floor-by-floor engine and its fence variant, which count the
// construction elements chosen per floor against the annex's point table,
// and the nine item writers of kinds 1050 to 1058 built on them.

#include "decree/annex/uBodoveTabulky.h"
#include "storage/helpers/unDataOddilu.h"

// Prices the floors of the current item table (grid kStoreyTableIdent)
// by the elements chosen in kConstructionChoicesIdent and writes them.
// TotalPoints gets the sum of the floors' points; HalfOver80 counts the
// part of a floor above 80 m2 at half; WholeBuilding counts the first
// floor row alone as the building, named by the item. Returns the sum of
// the floor prices. A counted element whose points the program lacks stops
// the price with EMissingElementPoints.
double PriceFloorsByPoints(TBodovaPriloha Priloha, const TPoleKonstrukce &Rows, double &TotalPoints, bool HalfOver80,
                           double PointValue, bool WriteFloorPrices, bool WholeBuilding, const TDataOddilu &Section);

// The fence sections (grid kFenceTableIdent) priced by their length.
double PriceFenceSectionsByPoints(const TPoleKonstrukce &Rows, double PointValue, const TDataOddilu &Section);

// The price per m3 of enclosed space of an operating building by its
// purpose and construction class (the class counts from 393/1991 on); 0
// outside the annex.
double FarmBuildingUnitPrice(bool From393of1991, int Purpose, int Class);

double PriceFamilyHouseByPoints(int Position, const TDataOddilu &Section);
double PriceApartmentHouseByPoints(int Position, const TDataOddilu &Section);
double PriceCottageByPoints(int Position, const TDataOddilu &Section);
double PriceRecreationHouseByPoints(int Position, const TDataOddilu &Section);
double PriceGarageByPoints(int Position, const TDataOddilu &Section);
double PriceFenceByPoints(int Position, const TDataOddilu &Section);
double PriceOutbuildingByPoints(int Position, const TDataOddilu &Section);
double PriceFarmBuildingByOldDecree(int Position, const TDataOddilu &Section);
double PriceFarmDwellingByPoints(int Position, const TDataOddilu &Section);

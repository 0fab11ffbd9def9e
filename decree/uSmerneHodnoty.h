#pragma once
// The value tables of decree annexes that are compiled into the program:
// the first-generation comparison method of garages, flats and cottages,
// the base prices of the index method, the building-land base prices of the
// municipalities and the guideline unit values of the acquisition tax.
// Region and location are the 0-based positions in the lists of the item
// window; each table is chosen by the decree in force.

#include "storage/engine/unErrors.h"

struct TDataOddilu;

// The values of a table that the program does not hold; the message names
// the table, its decree and, where one row is wanted, the row (from 0).
class EMissingDecreeValues : public Exception {
public:
  EMissingDecreeValues(const char *Table, const char *Decree, int Row = -1);
};

// A guideline unit value that the table does not give (0 or outside it):
// a guideline value priced with it would be 0.
class EMissingGuidelineValue : public Exception {
public:
  EMissingGuidelineValue(int Region, int Location, int Kind);
};

// First-generation comparison cells: ZC and the price-range coefficient by
// region, location and the wear of the building in percent. A region or a
// location outside the table is warned about (WarnAboutDecreeData) and
// gives ZC 0 and price range 0.
void LookupGarageComparisonPrices(int Region, int Location, double Wear, double &ZC, double &PriceRange,
                                  const TDataOddilu &Section);
void LookupFlatComparisonPrices(int Region, int Location, double Wear, double &ZC, double &PriceRange,
                                const TDataOddilu &Section);
// Kind is 2 x the construction (0 to 4) + the roof (0 allows an attic);
// Special: a garden cottage. A kind without a table raises "SYS0133".
void LookupCottageComparisonPrices(bool Special, int Kind, int Region, int Location, double Wear, double &ZC,
                                   double &PriceRange, const TDataOddilu &Section);

// Base prices of the index method; 0 outside the table (a location outside
// its region is warned about as well).
double GarageIndexMethodBasePrice(int Region, int Location, const TDataOddilu &Section);
double CottageIndexMethodBasePrice(int Region, int Location, const TDataOddilu &Section);
double FlatIndexMethodBasePrice(int Region, int Location, const TDataOddilu &Section);
double FamilyHouseIndexMethodBasePrice(int Region, int Location, const TDataOddilu &Section);

// The lowest building-land base price of the municipality rows First to
// Last (one row when Last <= First); rows outside the table are warned
// about and left out, 0 when none is left.
double LowestBuildingLandBasePrice2013(int First, int Last);
double LowestBuildingLandBasePrice2014(int First, int Last);
// The highest of those rows, under the same rules: the listed price of a
// municipality whose parts (Brno 1 to Brno 9) each have a row.
double HighestBuildingLandBasePrice2013(int First, int Last);
double HighestBuildingLandBasePrice2014(int First, int Last);

// Guideline unit values of buildings (Kind 0 to 2) and of units (Kind 3 is
// the building table of kind 2); 0 outside the tables.
double GuidelineBuildingUnitValue(int Region, int Location, int Kind);
double GuidelineUnitUnitValue(int Region, int Location, int Kind);
// The same for pricing: a value of 0 raises EMissingGuidelineValue instead
// of making the guideline value 0.
double RequireGuidelineBuildingUnitValue(int Region, int Location, int Kind);
double RequireGuidelineUnitUnitValue(int Region, int Location, int Kind);

// The row numbers behind the lookups; -1 where the region or the location
// lies outside its table.
// First generation (15 regions, Brno at 11): garages and flats, or cottages.
int ComparisonRow(int Region, int Location, bool Cottage);
// 0 to 3, or 0 to 2 with ThreeBands; a wear equal to a limit takes the
// lower band.
int WearBand(double Wear, bool ThreeBands);
// Index method of garages and cottages (15 regions, Brno at 10), and of
// flats and family houses (14 regions), under the decree in force.
int IndexMethodRow(int Region, int Location, const TDataOddilu &Section);
int FlatIndexMethodRow(int Region, int Location, const TDataOddilu &Section);

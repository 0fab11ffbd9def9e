#pragma once
// The region and location lists of the decree comparison methods for flats
// and family houses and of the guideline values of the acquisition tax. The
// calculations use the position of the chosen line, so the order is binding;
// the lines carry no objects.

#include "storage/helpers/unSeznamy.h"

constexpr int kRegionCount = 14;

// The ways the guideline value of a building or land places a municipality.
constexpr int kGuidelineByDistrict = 0;
constexpr int kGuidelineByMunicipalitySize = 1;
constexpr int kGuidelineByZone = 2;

// "Praha" and the thirteen regions, by region index 0 to 13.
TStringList RegionList();
// Locations of the comparison methods in region RegionIndex under the decree
// in force; empty for an index outside 0 to 13.
TStringList ComparisonLocationList(int RegionIndex);
// Guideline-value locations of buildings and land in one of the modes above.
// By district an index outside 0 to 13 gives an empty list; by municipality
// size and by zone it counts as any region other than 0 and 10. An unknown
// mode gives an empty list.
TStringList GuidelineLocationList(int RegionIndex, int Mode);
// Guideline-value locations of a unit; empty for an index outside 0 to 13.
TStringList GuidelineUnitLocationList(int RegionIndex);

#pragma once

#include "storage/helpers/unDataOddilu.h"
// Hops (kind 1027): one grid row per hop garden priced per m2 of its area;
// the base price by the planting material and the age of the stand, in the
// oldest decrees also of the structure. Each garden has its own table and
// price line.

// The parts of ZC of the decrees before 173/2000 (regimes A to C), each
// rounded to the calculation precision and not below 0.
struct THopParts {
  double Stand = 0;
  double Structure = 0;
  bool Listed = true; // the planting material lies in the list
};
// Regime 0 to 2 for A to C; Planting the position in the list.
THopParts HopBaseParts(int Regime, int Planting, int AgeStand, int AgeStructure);
// Regime D (173/2000 to 617/2006) and E: ZC per m2 and the minimum; both 0
// for a planting material outside the list.
double HopBasePriceD(int Planting, int AgeStand, double &MinPrice);
double HopBasePriceE(int Planting, int AgeStand, double &MinPrice);

// The writers, under the settings of the item's section.
double PriceHopsByDecree(int Position, const TDataOddilu &Section);
// The older state-property procedures: the tables of 617/2006 with their
// minimum whatever decree is in force.
double PriceHopsStateProperty(int Position, const TDataOddilu &Section);
// "K{DU} = ..." with the adjustment it stands for.
void WriteHopAdjustmentCoefficientKU(double Factor, const TDataOddilu &Section);

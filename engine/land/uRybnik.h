#pragma once

#include "storage/helpers/unDataOddilu.h"
// The pond writers: a fish pond (item kind 1020) and other ponds and small
// reservoirs (1021), priced as their land plus their structure; the
// structure's base price is the dam, the outlet and spillway and the drains,
// multiplied by the pond coefficients Kr, whose prescribed values the
// report derives and checks against the stored ones.

// The annual flow Z1 in thousands of m3 a year from the catchment area (km2)
// and its altitude (m); Quiet writes no report lines (the window proposes
// the flow with it).
double PondAnnualFlow(bool Quiet, double CatchmentArea, double Altitude, const TDataOddilu &Section);

// Kr3 (water supply) by the ratio of the annual flow Z to the water volume
// Ov for the kind of fish pond (0 forced-flow, 1 regulated-flow; other 0).
double PondWaterSupplyByRatio(int Kind, double Z, double Ov);

// What the pond window proposes and the report derives alike. Kr1 of a
// pond Age years old (its whole years) with the counted adjustments Sum,
// bounded by 0 and 1; surcharges count only for ponds older than 25 years.
double PondKr1(double Age, double Sum, const TDataOddilu &Section);
bool PondKr1AdjustmentCounts(double Age, double Value);
// The dam's shape factor by its type (0 valley, 1 side, 2 sunken pond), 0
// for any other.
double PondDamShapeFactor(int Type);
// The crown width and the elevation over the normal level as counted: at
// most 6 m and 2 m.
double PondDamCrownWidth(double Width);
double PondDamElevation(double Elevation);
// The dam's volume S in m3 from its dimensions as entered.
double PondDamVolume(int Type, double Length, double Width, double Depth, double Elevation);
// The water volume in thousands of m3: as the operating rules give it, or
// from the depth, the cadastral area (ha) and the silting coefficient.
double PondWaterVolume(bool ByRules, double Volume, double Depth, double CadastralArea, double Silting);
// Kr3 of the oldest decrees by the ratio of the water volume to the dam's.
double PondDamCubatureByRatio(double Ratio);
// The production-volume coefficient; the depth counts within 0.5 to 5 m.
double PondProductionVolume(double Depth, double Silting);

// The fish pond: official valuation and the state-property procedures.
// Section: the settings of the item's section.
double PricePondByDecree(int Position, const TDataOddilu &Section);
double PricePondStateProperty(int Position, const TDataOddilu &Section);
// Other ponds and small reservoirs.
double PriceSmallReservoirByDecree(int Position, const TDataOddilu &Section);
double PriceSmallReservoirStateProperty(int Position, const TDataOddilu &Section);

// Registers the four writers with the dispatch; again without harm.
void RegisterPondWriters();

#pragma once

#include "storage/helpers/unDataOddilu.h"
// The price writers of a building plot (item kind 1016): every parcel of the
// item's parcel table is priced on its own, its adjusted base price ZCU by
// the formula of the plot's paragraph times its area, with its own small
// table, the adjustment reasons and the note of a derived base price; the
// parcel prices are added and the ownership share applied.

// While the pond and reservoir writers have the land under a water work
// priced, the official writer multiplies ZCU by Value (capped at 7 Kč/m2
// with CapAt7) and sets no minimum price. Whoever turns it on turns it off.
struct TWaterWorkLandCoefficient {
  bool Active = false;
  double Value = 0;
  bool CapAt7 = false;
};
extern TWaterWorkLandCoefficient WaterWorkLandCoefficient;

// Official valuation; the price of the plot after the ownership share.
// Section: the settings of the item's section.
double PriceBuildingPlotByDecree(int Position, const TDataOddilu &Section);
// The state-property procedures.
double PriceBuildingPlotStateProperty(int Position, const TDataOddilu &Section);

// Registers both writers with the dispatch; again without harm.
void RegisterBuildingPlotWriters();

/*
 * Collects a plot's area and first unit price: reset, record each parcel, then finish, which
 * clears area and building-land price after uneven prices but keeps the first unit price and the
 * flag.
 */
#include "engine/land/uStavPozemku.h"

double LastPlotArea = 0;
double LastPlotUnitPrice = 0;
bool LastPlotUnitPricesDiffer = false;
double LastPlotBuildingLandPrice = 0;

void ResetLastPlot() {
  LastPlotArea = 0;
  LastPlotUnitPrice = 0;
  LastPlotUnitPricesDiffer = false;
  LastPlotBuildingLandPrice = 0;
}

void RecordPlotParcel(double UnitPrice, double Area) {
  if (LastPlotUnitPrice == 0)
    LastPlotUnitPrice = UnitPrice;
  else if (LastPlotUnitPrice != UnitPrice)
    LastPlotUnitPricesDiffer = true;
  LastPlotArea += Area;
}

void FinishRecordedPlot() {
  if (LastPlotUnitPricesDiffer) {
    LastPlotArea = 0;
    LastPlotBuildingLandPrice = 0;
  }
}

#pragma once
// What the building-plot writers leave for the simplified valuation of the
// vegetation on a plot: the plot's area and its price per m2. A run starts
// without them (RegisterLandItemWriters adds their reset to the engine's).

// The area of the last building plot priced, m2; 0 when its parcels had
// different unit prices.
extern double LastPlotArea;
// The unit price of its first parcel.
extern double LastPlotUnitPrice;
// Its parcels had different unit prices.
extern bool LastPlotUnitPricesDiffer;
// Other land priced by its own price: the plot's price at the building-land
// unit price, before the other-land coefficient; 0 like the area.
extern double LastPlotBuildingLandPrice;

void ResetLastPlot();
// One parcel of the plot being priced: its area counts, and a unit price
// other than the first parcel's (a first one of 0 waits for the next) marks
// the plot as priced unevenly.
void RecordPlotParcel(double UnitPrice, double Area);
// At the end of the plot: an unevenly priced plot leaves no area and no
// building-land price.
void FinishRecordedPlot();

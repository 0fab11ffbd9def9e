#include "engine/land/uStavPozemku.h"

double LastPlotArea = 0;
double LastPlotUnitPrice = 0;
bool LastPlotUnitPricesDiffer = false;

void ResetLastPlot() {
  LastPlotArea = 0;
  LastPlotUnitPrice = 0;
  LastPlotUnitPricesDiffer = false;
}

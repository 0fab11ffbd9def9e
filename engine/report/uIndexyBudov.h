#pragma once
// The position-and-market coefficient pp = IT x IP of a building priced by
// the cost method under decree 441/2013 and later, from the market and
// location indexes of the item or of the item it takes them from.

// Price x pp with its report text; Price unchanged and nothing written while
// the cost value is computed (without Kp, or in a cost-value section).
double ApplyMarketPositionCoefficient(int Position, double Price);


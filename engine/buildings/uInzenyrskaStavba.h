#pragma once

#include "storage/helpers/unDataOddilu.h"
// An engineering or special structure by the cost method of the decree in
// force: priced per measure unit of its own from the basic price entered
// with the item, adjusted only by K5, Ki and Kp, through the steps of a
// building.

// The number of started half metres by which a pipeline laid Depth metres
// deep lies below 2 m; each raises its basic price by 10 %.
int StartedHalfMetresBelowTwo(double Depth);

// An engineering or special structure (kind 1002) in an official valuation.
double PriceEngineeringStructureByDecree(int Position, const TDataOddilu &Section);
// The same under the decree in force, or under the one procedure of the
// state-property documents (Ki and Kp, no CZ-CC line, the fixed annex, the
// no-foundation step always and no decree steps after the wear).
double PriceEngineeringStructure(int Position, bool StateProperty, const TDataOddilu &Section);

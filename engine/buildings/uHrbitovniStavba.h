#pragma once

#include "storage/helpers/unDataOddilu.h"
// A cemetery structure or facility (item kind 1009: frames, slabs, urns,
// vases, tombs of a given stone) priced by its basic price per measure unit
// and the price of mounting, the coefficients of the decree in force, linear
// wear with the material-value floor of the older decrees, and the shared
// adjustments.

// The price of the cemetery structure at Position in an official valuation,
// with its text.
double PriceCemeteryStructureByDecree(int Position, const TDataOddilu &Section);
// The same under the state-property procedures.
double PriceCemeteryStructureStateProperty(int Position, const TDataOddilu &Section);

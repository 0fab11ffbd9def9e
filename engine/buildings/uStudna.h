#pragma once

#include "storage/helpers/unDataOddilu.h"
// A well (item kind 1007) priced by the fixed prices of the decree's annex:
// the basic price by the kind of well, its depth and diameter, the pumps,
// the coefficients of the decree in force, a well that permanently does not
// serve its purpose, the wear and the shared adjustments.

// The price of the well at Position in an official valuation, with its text.
double PriceWellByDecree(int Position, const TDataOddilu &Section);
// The same under the state-property procedures.
double PriceWellStateProperty(int Position, const TDataOddilu &Section);

// The basic price ZC of a well of Kind (0 dug, 1 drilled) Depth m deep with
// Diameter cm, and the prices of one hand pump and one electric pump, by the
// annex of a period; each writes the ZC line.
void WriteWellBasePriceBefore393of1991(int Kind, double Depth, double Diameter, double &ZC, double &HandPump,
                                       double &ElectricPump, const TDataOddilu &Section);
void WriteWellBasePriceFrom393of1991(int Kind, double Depth, double Diameter, double &ZC, double &HandPump,
                                     double &ElectricPump, const TDataOddilu &Section);
void WriteWellBasePriceFrom178of1994(int Kind, double Depth, double Diameter, double &ZC, double &HandPump,
                                     double &ElectricPump, const TDataOddilu &Section);
void WriteWellBasePriceStateProperty(int Kind, double Depth, double Diameter, double &ZC, double &HandPump,
                                     double &ElectricPump, const TDataOddilu &Section);

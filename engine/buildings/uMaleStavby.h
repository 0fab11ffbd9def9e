#pragma once

#include "storage/helpers/unDataOddilu.h"
// The cottage, the outbuilding and the garage by the cost method of the
// decree in force. They run the steps of the family house (uRodinnyDum.h)
// without its unit step; the basic price comes from a price table of each
// kind (uZakladniCena.h) with the attic coefficient, and the outbuilding and
// the garage take the equipment coefficient as entered before 540/2002.

// The cottage, outbuilding or garage (Kind 1004 to 1006) at Position by the
// decree in force, or with StateProperty by the state-property procedure:
// the formula with Ki and Kp, the SKP code without CZ-CC, the annexes of the
// procedure and K4 from the construction table.
double PriceSmallBuilding(int Position, int Kind, bool StateProperty, const TDataOddilu &Section);

// A cottage (kind 1004) in an official valuation.
double PriceCottageByDecree(int Position, const TDataOddilu &Section);
// An outbuilding (kind 1005) in an official valuation.
double PriceOutbuildingByDecree(int Position, const TDataOddilu &Section);
// A garage (kind 1006) in an official valuation.
double PriceGarageByDecree(int Position, const TDataOddilu &Section);

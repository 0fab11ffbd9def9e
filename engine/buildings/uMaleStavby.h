#pragma once
// The cottage, the outbuilding and the garage by the cost method of the
// decree in force. They run the steps of the family house (uRodinnyDum.h)
// without its unit step; the basic price comes from a price table of each
// kind (uZakladniCena.h) with the attic coefficient, and the outbuilding and
// the garage take the equipment coefficient as entered before 540/2002.

// A cottage (kind 1004) in an official valuation.
double PriceCottageByDecree(int Position);
// An outbuilding (kind 1005) in an official valuation.
double PriceOutbuildingByDecree(int Position);
// A garage (kind 1006) in an official valuation.
double PriceGarageByDecree(int Position);

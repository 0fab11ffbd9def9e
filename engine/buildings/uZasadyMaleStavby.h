#pragma once

#include "storage/helpers/unDataOddilu.h"
// The family house, the cottage, the outbuilding and the garage of a
// state-property document. They read and write what their decree writers
// do, with one procedure in place of the decree periods: the formula with Ki
// and Kp, the SKP code without CZ-CC, the annexes of the procedure, K4 from
// the construction table, and after the price only the completion, the wear,
// the radon and the ownership share. A unit of a family house is priced as
// its floor-area share under every procedure.

// A family house (kind 1003) of a state-property document.
double PriceFamilyHouseStateProperty(int Position, const TDataOddilu &Section);
// A cottage (kind 1004) of a state-property document.
double PriceCottageStateProperty(int Position, const TDataOddilu &Section);
// An outbuilding (kind 1005) of a state-property document.
double PriceOutbuildingStateProperty(int Position, const TDataOddilu &Section);
// A garage (kind 1006) of a state-property document.
double PriceGarageStateProperty(int Position, const TDataOddilu &Section);

#pragma once

#include "storage/helpers/unDataOddilu.h"
// An other structure (kind 1014), for which the decree gives no price table:
// the acquisition costs or the price of a comparable structure, adjusted by
// Ki and Kp where the decree in force applies them, then completion, no
// foundation, the wear estimate, radon, moral wear and the ownership share.

double PriceOtherStructureByDecree(int Position, const TDataOddilu &Section);
double PriceOtherStructureStateProperty(int Position, const TDataOddilu &Section);

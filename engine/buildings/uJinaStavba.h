#pragma once
// An other structure (kind 1014), for which the decree gives no price table:
// the acquisition costs or the price of a comparable structure, adjusted by
// Ki and Kp where the decree in force applies them, then completion, no
// foundation, the wear estimate, radon, moral wear and the ownership share.

#include "storage/helpers/unGlobals.h"

double PriceOtherStructureByDecree(int Position, const TDataOddilu &Section = CurrentSectionSettings());
double PriceOtherStructureStateProperty(int Position, const TDataOddilu &Section = CurrentSectionSettings());

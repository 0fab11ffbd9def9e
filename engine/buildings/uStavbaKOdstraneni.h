#pragma once
// A building to be demolished or removed (kind 1013) in an official
// valuation: the value of the material its demolition yields, from decree
// 178/1994 on less the costs of demolition, clearing and terrain, never below
// zero. The state-property procedures always subtract the costs and then
// adjust for completion, foundation and radon.

#include "storage/helpers/unGlobals.h"

double PriceBuildingForRemovalByDecree(int Position, const TDataOddilu &Section = CurrentSectionSettings());
double PriceBuildingForRemovalStateProperty(int Position, const TDataOddilu &Section = CurrentSectionSettings());

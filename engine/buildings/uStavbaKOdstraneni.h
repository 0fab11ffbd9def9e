#pragma once

#include "storage/helpers/unDataOddilu.h"
// A building to be demolished or removed (kind 1013) in an official
// valuation: the value of the material its demolition yields, from decree
// 178/1994 on less the costs of demolition, clearing and terrain, never below
// zero. The state-property procedures always subtract the costs and then
// adjust for completion, foundation and radon.

double PriceBuildingForRemovalByDecree(int Position, const TDataOddilu &Section);
double PriceBuildingForRemovalStateProperty(int Position, const TDataOddilu &Section);

#pragma once

#include "storage/helpers/unDataOddilu.h"
// The state-property twins of the cost-method building writers: the steps
// of the decree writer under one fixed procedure, with Ki and Kp, fixed annex
// numbers and no decree test.

// A building (kind 1000) in a state-property document.
double PriceBuildingStateProperty(int Position, const TDataOddilu &Section);
// A hall (kind 1001) in a state-property document.
double PriceHallStateProperty(int Position, const TDataOddilu &Section);
// An engineering or special structure (kind 1002) in a state-property
// document.
double PriceEngineeringStructureStateProperty(int Position, const TDataOddilu &Section);

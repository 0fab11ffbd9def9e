#pragma once

#include "storage/helpers/unDataOddilu.h"
// A forest stand on forest land (kind 1023) valued per species group from
// the timber-yield price, the culture cost and the age-value factor, in the
// official valuation and under the state-property procedures.

// The writers, under the settings of the item's section.
double PriceForestStandByDecree(int Position, const TDataOddilu &Section);
double PriceForestStandStateProperty(int Position, const TDataOddilu &Section);

// K_v of a stand of age Age with the rotation Rotation under the section's
// decree, with its line.
double ForestStandAgeCoefficient(int Age, int Rotation, const TDataOddilu &Section);
void WriteForestStandAdjustmentCoefficient(double KU, const TDataOddilu &Section);

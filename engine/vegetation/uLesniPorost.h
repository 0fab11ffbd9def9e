#pragma once
// A forest stand on forest land (kind 1023) valued per species group from
// the timber-yield price, the culture cost and the age-value factor, in the
// official valuation and under the state-property procedures.

double PriceForestStandByDecree(int Position);
double PriceForestStandStateProperty(int Position);

// K_v of a stand of age Age with the rotation Rotation, with its line.
double ForestStandAgeCoefficient(int Age, int Rotation);
void WriteForestStandAdjustmentCoefficient(double KU);

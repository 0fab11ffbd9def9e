#pragma once
// Band tables of the guideline value of the acquisition tax (419/2013): the
// characteristics of buildings and of units. Every value is a factor and the
// index is their product; the tables do not change with the decree in force.

#include "decree/uTabulkyPorovnavaci.h"

// Kind 0 family house or recreation house, 1 garden or recreation cottage,
// 2 garage or ancillary building; any other kind gives no rows. TableID is
// the kind.
void BuildGuidelineBuildingTypeBands(int Kind, TPolePorovnavaci &Pole);
// Kind 0 a flat; any other kind (1 cellar or box room, 3 garage) the
// non-residential unit. TableID is the kind.
void BuildGuidelineUnitTypeBands(int Kind, TPolePorovnavaci &Pole);

#pragma once
// Location index bands of buildings for the comparative method (from decree
// 460/2009 on): one table for garages, one for recreation and garden cottages
// and three for flats and family houses by the size of the municipality. The
// location index is 1 + the sum of the chosen bands of one table; every value
// is an addend. Before 460/2009 and under a principles regime the builders
// give their oldest variant.

#include "decree/uTabulkyPorovnavaci.h"

struct TDataOddilu;

// TableID 0: garages.
void BuildGarageLocationIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);
// TableID 1: recreation and garden cottages and recreation houses.
void BuildCottageLocationIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);
// TableID 2: flats and family houses in municipalities up to 2 000 inhabitants.
void BuildSmallMunicipalityLocationIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);
// TableID 3: the same in municipalities of 2 001 to 50 000 inhabitants.
void BuildMidMunicipalityLocationIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);
// TableID 4: the same in towns over 50 000 inhabitants.
void BuildLargeTownLocationIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);

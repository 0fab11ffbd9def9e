#pragma once
// Band tables of land under decree 441/2013 and the decrees after it: the
// characteristics of a municipality that table 1 of the building-land prices
// does not name (every value a factor), the market index I_T of land and of
// the index method of buildings ((1 + the sum of the other rows) x the flood
// risk), and the limiting influences I_O of land (1 + the sum). Each has the
// variant of 441/2013 (also for every earlier decree and the principles
// regimes), of 199/2014, and of 345/2015 on; TableID is 0.

#include "decree/uTabulkyPorovnavaci.h"

struct TDataOddilu;

// Position of the flood-risk row of the market index, a factor under every decree.
constexpr int kRadekPovodnovehoRizika = 5;

void BuildMunicipalityIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);
void BuildMarketIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);
void BuildLandLimitingInfluenceBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);

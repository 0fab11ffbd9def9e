#pragma once
// Two more band tables by characteristics: the quality bands of land under
// roads, railways and public spaces of the index method (441/2013 and its
// amending decrees, annex 3, table 5), and the adjustment of the base prices
// of urbanised plots of the guideline value of the acquisition tax (419/2013,
// annex 2).

#include "decree/uTabulkyPorovnavaci.h"

#include <QString>

struct TDataOddilu;

// Five rows under every decree. Before 199/2014 (and under a regime) the
// first four are factors and the fifth a placeholder; from 199/2014 the first
// four are addends and the fifth a factor: I = P5 x (1 + P1 + ... + P4).
void BuildRoadLandIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);

// The kinds of the main building of the guideline table: the bands of its
// first characteristic.
constexpr int kDruhuUrbanizovanych = 7;

constexpr bool IsGuidelineLocationKind(int Kind) { return Kind >= 0 && Kind < kDruhuUrbanizovanych; }

// The band text of the kind in the first characteristic; empty outside 0..6.
QString GuidelineLocationKindName(int Kind);

// Nine rows, every value a factor; independent of the decree in force.
// Nezastaveny (an unbuilt plot with a planning decision) multiplies the first
// six kinds of the first characteristic by 0.9. A kind outside 0..6 (the
// stored default is -1) is built as kind 0; callers that read the kind from a
// document check it with IsGuidelineLocationKind and warn. A band that the
// decree leaves without a factor for the kind is BandValueUndefined, so that
// it cannot be chosen instead of turning the whole coefficient into 0. Raises
// EMissingBandValues (uSloupcePasem.h) when the column of the kind needs
// values the program does not carry; the table then holds all its rows.
void BuildGuidelineLocationIndexBands(int Kind, bool Nezastaveny, TPolePorovnavaci &Pole);

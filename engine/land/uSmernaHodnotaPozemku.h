#pragma once
// The guideline value of the acquisition tax of an urbanised plot that the
// municipality's price map does not cover (kind 1065) and of an other plot
// valued as one (kind 1066): the base price of the section, the nine plot
// coefficients of the item, the reduction of a large functional unit and the
// parcels. Buildings and units that carry the data of the plot under them
// ask the same function for its unit guideline value.

#include "decree/uTabulkyPorovnavaci.h"
#include "storage/helpers/unDataOddilu.h"

#include <functional>

// Builds the plot coefficients' band table for the kind of the main building
// and the unbuilt-plot flag; the writers use BuildGuidelineLocationIndexBands.
using TPlotCoefficientBands = std::function<void(int Kind, bool Unbuilt, TPolePorovnavaci &Table)>;

// Kinds 1065 and 1066: the plot's guideline value after the ownership share,
// with its text. Any other kind (a building or unit holding plot data): the
// adjusted base price UZC per m2 alone, without heading, parcels or share.
// Section: the settings of the item's section.
double GuidelineValueUrbanisedPlot(int Position, const TDataOddilu &Section);
double GuidelineValueUrbanisedPlot(int Position, const TPlotCoefficientBands &Bands, const TDataOddilu &Section);

// The product P of the plot coefficients of the item at Position (the current
// table) from its table TableId, written as a table; only 4401 is known, any
// other id raises "Nedefinované ID porovnávací tabulky !!!".
double ComputeGuidelineLocationIndex(int Position, int TableId, const TPlotCoefficientBands &Bands,
                                     const TDataOddilu &Section);

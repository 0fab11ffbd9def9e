#pragma once
// The building land of a state-property valuation under the principles of
// the state property office (ÚZSVM, the regimes of 14.2.2008 to 1.4.2010):
// the three tables of surcharges and deductions of the principles' annex on
// building land, in per cent, and the principles' article on the base price
// of building land for reading. Asked for only while a principles regime is
// in force; the base prices themselves are BuildBuildingLandBasePriceRows.

#include "decree/annex/uUpravy.h"

// Table 1, the location of the municipality and of the plot. Without
// WholeTable rows 1 and 1.1 alone, as the pond window always asks for it.
void BuildBuildingLandAdjustments1Principles(bool WholeTable, TPoleUpravy &Rows);
// Table 2, access, networks, surroundings, subsoil and restrictions, and the
// items on commercial land and sports grounds.
void BuildBuildingLandAdjustments2Principles(TPoleUpravy &Rows);
// Table 3, the item on commercial land alone.
void BuildBuildingLandAdjustments3Principles(TPoleUpravy &Rows);
// The article on the base price of building land; every value is 0.
void BuildBuildingLandParagraphRowsPrinciples(TPoleUpravy &Rows);

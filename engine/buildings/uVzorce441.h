#pragma once
// The general formulas of the two methods of decree 441/2013, each written
// with its legend once per report: the cost method (CS = CSN x pp) and the
// comparison method of a building (CSP = OP x ZCU x IT x IP) and of a flat
// (CBP = PP x ZCU x IT x IP). The first item that needs a block writes it in
// full; a later one writes the line that refers to it. The cost block and the
// building comparison block are one explanation block, so a report explains
// only the first of the two.

struct TDataOddilu;

// The cost formula; without pp and without a legal reference while the
// cost value is computed (without Kp, or in a cost-value section).
void WriteBuildingCostFormula(const TDataOddilu &Section);
// The comparison formula of a building (garages, cottages, family houses).
void WriteBuildingComparisonFormula(const TDataOddilu &Section);
// The comparison formula of a flat.
void WriteFlatComparisonFormula(const TDataOddilu &Section);

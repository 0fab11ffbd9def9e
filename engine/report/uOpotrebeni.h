#pragma once
// The wear section of a building's valuation: the percentage by which the
// price is reduced for wear, its computation in the report, and the reduced
// price. The calling writer has made the item's table the current table of
// the open document's engine and computed the price before wear. Values are
// the same with and without report text. Each follows the settings of the
// section it is given.

#include <QString>
#include <QVector>

struct TDataOddilu;

class TVAIOEngine;

// The age in whole years of the building last priced by the analytic or a
// linear method; the cultural-monument writer reads it after pricing the
// monument's building.
extern int CurrentBuildingAge;

// Wear by the analytic table of constructions (kAnalyticTableIdent). WriteResultLine adds
// the line of the reduced price. Returns the price after wear.
double WriteAnalyticWear(const TDataOddilu &Section, bool WriteResultLine, double Price);

// Linear wear from age (kAgeIdent) and further life (kFurtherLifeIdent), or the expert estimate
// when the further life is typed with "%". A linear wear above MaxWear (in
// percent) is cut to it; an estimate is only warned about. Item is the table
// position of the item, for warnings. Raises "Not found" when kAgeIdent or kFurtherLifeIdent
// is missing.
double WriteLinearWear(const TDataOddilu &Section, int Item, bool WriteResultLine, double Price, double MaxWear);

// Warns when Estimate (percent) exceeds MaxWear beyond the tolerance.
void WarnExpertWearAboveMaximum(int Item, double Estimate, double MaxWear);

// Linear wear of a cemetery structure; under decrees before 540/2002 the
// price does not fall below MaterialValue.
double ApplyMaterialValueFloor(const TDataOddilu &Section, int Item, double Price, double MaxWear,
                               double MaterialValue);

// Wear by the expert estimate in percent of kExpertWearIdent.
double WriteExpertWearEstimate(const TDataOddilu &Section, double Price);

// Linear wear of a pond with age and further life given by the caller, or
// with IsEstimate the expert estimate FurtherLifeOrEstimate as a fraction of 1.
double WriteLinearWearForPonds(const TDataOddilu &Section, bool IsEstimate, double Price, double Age,
                               double FurtherLifeOrEstimate, double MaxWear);

// ---- the analytic table, shared with the completion degree

// Rows 1 to count - 1 of the analytic table (kAnalyticTableIdent) of the engine's current
// table as both its report tables print them: the number and name of a
// construction with its share, and the share A that the further parts of a
// construction (rows numbered 0) take over from its first row.
class TAnalyticTableRows {
public:
  explicit TAnalyticTableRows(TVAIOEngine &Engine);
  // The last row index is Count() - 1; row 0 is the table's header.
  int Count() const { return int(FNumbers.size()); }
  // The rows that belong to Row's construction.
  int GroupSize(int Row) const;
  // Starts the text of Row: the name and share columns, or two empty columns
  // when the name was just printed or, too long to share the line with the
  // values, has been written as a line of its own. Share gets the A of the
  // row's construction.
  QString BeginRow(int Row, double &Share);

private:
  TVAIOEngine &FEngine;
  QVector<double> FNumbers;
  QString FLastName;
  double FShare = 0;
};

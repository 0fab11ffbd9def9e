#pragma once
// The mean built-up area of a floor and the area-weighted mean floor height
// of the floor table of the building and hall windows. Row 0 of the table is
// its heading, the other rows are floors: column 1 the built-up area in m2
// (in the tables of older documents its text is a dimension expression),
// column 2 the height in m.

#include <QString>

// What the functions read of the table; the windows hand their grid in.
class IDimensionTable {
public:
  virtual ~IDimensionTable() = default;
  virtual int RowCount() const = 0;
  virtual double Value(int Col, int Row) const = 0;
  virtual QString Text(int Col, int Row) const = 0;
};

// From the stored numbers of the floors with an area above 0, each area and
// height rounded to 2 decimals, the result too; 0 when no floor has an area.
double DimensionTableMeanArea(const IDimensionTable &Grid);
double DimensionTableWeightedHeight(const IDimensionTable &Grid);

// From the dimension expressions of the floors with a height above 0, the
// last row of the table left out, without rounding (the upgrade of older
// documents rounds). Text keeps what the expression parser left in it. With
// no such floor there is no mean: both raise EInvalidOp; the parser's errors
// pass through.
double DimensionTableMeanAreaFromExpressions(const IDimensionTable &Grid, QString &Text);
double DimensionTableWeightedHeightFromExpressions(const IDimensionTable &Grid);

/*
 * Averages the floors of a table in two ways. The first pair of functions works on the stored
 * numbers and rounds at each step; the second pair gets its totals from SumExpressions and divides
 * them unrounded in Quotient.
 */
#include "decree/uTabulkaRozmeru.h"

#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unVstupy.h"

namespace {

constexpr int kAreaCol = 1;
constexpr int kHeightCol = 2;

// No floor, no mean: raise as the floating-point unit would.
double Quotient(double Sum, double Divisor) {
  // The divisor is a floor count or a sum of areas, so floors whose parsed areas add up to 0 raise
  // here too.
  if (Divisor == 0)
    RaiseInvalidFloatOperation();
  return Sum / Divisor;
}

struct TExpressionSums {
  int Floors = 0;
  double Areas = 0;
  double Products = 0;
};

// The floors with a height above 0 parsed from their expressions; the last
// row of the table never takes part.
TExpressionSums SumExpressions(const IDimensionTable &Grid, QString &Text) {
  TExpressionSums sums;
  for (int r = 1; r < Grid.RowCount() - 1; ++r)
    if (Grid.Value(kHeightCol, r) > 0) {
      double area = 0;
      double height = 0;
      // The stored height only selects the row; the height in the products comes from parsing the
      // area column's text.
      ParseDimensionExpression(Grid.Text(kAreaCol, r), area, height, Text, r);
      ++sums.Floors;
      sums.Areas += area;
      sums.Products += area * height;
    }
  return sums;
}

} // namespace

double DimensionTableMeanArea(const IDimensionTable &Grid) {
  double sum = 0;
  int floors = 0;
  for (int r = 1; r < Grid.RowCount(); ++r)
    if (Grid.Value(kAreaCol, r) > 0) {
      sum += RoundToDecimals(2, Grid.Value(kAreaCol, r));
      ++floors;
    }
  return floors == 0 ? 0 : RoundToDecimals(2, sum / floors);
}

double DimensionTableWeightedHeight(const IDimensionTable &Grid) {
  double areas = 0;
  double products = 0;
  for (int r = 1; r < Grid.RowCount(); ++r)
    if (Grid.Value(kAreaCol, r) > 0) {
      const double area = RoundToDecimals(2, Grid.Value(kAreaCol, r));
      areas += area;
      // Areas 100 and 50 with heights 3 and 2.4 give 300 + 120 = 420, and 420 / 150 = 2.8.
      products += RoundToDecimals(2, area * RoundToDecimals(2, Grid.Value(kHeightCol, r)));
    }
  // Tests the rounded sum, not a floor count: areas that all round to 0 must not reach the
  // division.
  return areas == 0 ? 0 : RoundToDecimals(2, products / areas);
}

double DimensionTableMeanAreaFromExpressions(const IDimensionTable &Grid, QString &Text) {
  const TExpressionSums sums = SumExpressions(Grid, Text);
  return Quotient(sums.Areas, sums.Floors);
}

double DimensionTableWeightedHeightFromExpressions(const IDimensionTable &Grid) {
  QString text;
  const TExpressionSums sums = SumExpressions(Grid, text);
  return Quotient(sums.Products, sums.Areas);
}

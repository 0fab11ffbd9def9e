// The mean floor area and the weighted floor height of the floor table, from
// the stored numbers and from the dimension expressions of older documents.

#include "decree/uTabulkaRozmeru.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unVstupy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TFloor {
  const char *Expression;
  double Area;
  double Height;
};

// Row 0 is the heading; a floor per row after it.
class TFloors final : public IDimensionTable {
public:
  TFloors(std::initializer_list<TFloor> Floors) : FFloors(Floors) {}
  int RowCount() const override { return int(FFloors.size()) + 1; }
  double Value(int Col, int Row) const override {
    if (Row == 0)
      return 0;
    return Col == 1 ? FFloors[size_t(Row - 1)].Area : Col == 2 ? FFloors[size_t(Row - 1)].Height : 0;
  }
  QString Text(int Col, int Row) const override {
    return Row > 0 && Col == 1 ? QString::fromUtf8(FFloors[size_t(Row - 1)].Expression) : QString();
  }

private:
  std::vector<TFloor> FFloors;
};

TEST(DimensionTable, StoredValuesRoundedAsTheReportShowsThem) {
  const struct {
    TFloors Table;
    double MeanArea, WeightedHeight;
  } cases[] = {
      {{{"", 100.004, 3}, {"", 50, 2.5}}, 75.00, 2.83},
      // areas of 0 and below take no part, whatever their height
      {{{"", 100.004, 3}, {"", 0, 9}, {"", -20, 9}, {"", 50, 2.5}}, 75.00, 2.83},
      {{{"", 0, 3}, {"", 0, 2.5}}, 0, 0},
      {{}, 0, 0},
      // each area rounded before the mean: 10.005 counts as 10.01
      {{{"", 10.005, 2.004}, {"", 10.004, 2.006}}, 10.01, 2.0},
      {{{"", 33.333, 2.555}}, 33.33, 2.56},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_DOUBLE_EQ(DimensionTableMeanArea(cases[i].Table), cases[i].MeanArea) << i;
    EXPECT_DOUBLE_EQ(DimensionTableWeightedHeight(cases[i].Table), cases[i].WeightedHeight) << i;
  }
}

// The expression functions leave the last row out and pick the floors by
// their height.
TEST(DimensionTable, FromExpressionsWithoutTheLastRow) {
  const TFloors table{{"10 x 10 x 3", 0, 3}, {"5 x 4 x 2.5", 0, 2.5}, {"9 x 9 x 9", 81, 0}, {"1 x 1 x 1", 1, 1}};
  QString text;
  EXPECT_DOUBLE_EQ(DimensionTableMeanAreaFromExpressions(table, text), 60);
  EXPECT_EQ(text, QStringLiteral("5 x 4"));
  EXPECT_DOUBLE_EQ(DimensionTableWeightedHeightFromExpressions(table), (100 * 3 + 20 * 2.5) / 120.0);

  // no rounding of their own
  const TFloors thirds{{"1 x 1 x 1", 0, 1}, {"1 x 1 x 2", 0, 2}, {"1 x 1 x 2", 0, 2}, {"", 0, 0}};
  EXPECT_DOUBLE_EQ(DimensionTableWeightedHeightFromExpressions(thirds), 5.0 / 3.0);
}

TEST(DimensionTable, FromExpressionsWithoutAFloorHasNoMean) {
  QString text;
  const TFloors onlyLast{{"10 x 10 x 3", 100, 3}};
  EXPECT_THROW(DimensionTableMeanAreaFromExpressions(onlyLast, text), EInvalidOp);
  EXPECT_THROW(DimensionTableWeightedHeightFromExpressions(onlyLast), EInvalidOp);
  const TFloors noHeights{{"10 x 10 x 3", 100, 0}, {"", 0, 0}};
  EXPECT_THROW(DimensionTableMeanAreaFromExpressions(noHeights, text), EInvalidOp);
  // a floor whose expression gives no area: 0 / 0
  const TFloors emptyExpression{{"", 0, 3}, {"", 0, 0}};
  EXPECT_THROW(DimensionTableWeightedHeightFromExpressions(emptyExpression), EInvalidOp);
}

TEST(DimensionTable, ExpressionErrorsReachTheCaller) {
  QString text;
  const TFloors negative{{"10x10x3 - 20x20x3", 0, 3}, {"", 0, 0}};
  EXPECT_THROW(DimensionTableMeanAreaFromExpressions(negative, text), EMatException);
  const TFloors invalid{{"10 x x 3", 0, 3}, {"", 0, 0}};
  EXPECT_THROW(DimensionTableWeightedHeightFromExpressions(invalid), EMatException);
}

} // namespace

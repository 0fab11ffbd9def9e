// The floor-table means read from the window's grid: values for the stored
// functions, cell texts for the expression functions.

#include "storage/helpers/uMat.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uTabulkaRozmeruWidgets.h"

#include <gtest/gtest.h>

TEST(DimensionGrid, MeansFromTheGridsValuesAndTexts) {
  TStringGridV grid;
  grid.SetColCount(3);
  grid.SetRowCount(4);
  const struct {
    const char *Text;
    double Area, Height;
  } floors[] = {{"10 x 10 x 3", 100.004, 3}, {"5 x 10 x 2.5", 50, 2.5}, {"", 0, 0}};
  for (int r = 1; r <= 3; ++r) {
    grid.SetCells(1, r, QString::fromUtf8(floors[r - 1].Text));
    grid.SetValues(1, r, floors[r - 1].Area);
    grid.SetValues(2, r, floors[r - 1].Height);
  }
  // the heading row never counts
  grid.SetValues(1, 0, 1000);
  grid.SetValues(2, 0, 1000);
  EXPECT_DOUBLE_EQ(DimensionTableMeanArea(grid), 75);
  EXPECT_DOUBLE_EQ(DimensionTableWeightedHeight(grid), 2.83);
  QString text;
  EXPECT_DOUBLE_EQ(DimensionTableMeanAreaFromExpressions(grid, text), 75);
  EXPECT_EQ(text, QStringLiteral("5 x 10"));
  EXPECT_DOUBLE_EQ(DimensionTableWeightedHeightFromExpressions(grid), 425.0 / 150.0);

  grid.SetRowCount(2);
  EXPECT_THROW(DimensionTableWeightedHeightFromExpressions(grid), EInvalidOp);
}

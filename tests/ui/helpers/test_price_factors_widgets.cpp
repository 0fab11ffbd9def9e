// The market windows' factor-group combo and their grids as the factor
// operations see them.

#include "ui/helpers/uCenotvorneFaktoryWidgets.h"

#include "ui/controls/uStringGridV.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The old lines a and b must be gone, not merely followed by the new ones. The texts are the
// numbers 1 to 5, one above their positions.
TEST(FactorGroupCombo, ReplacesItsItemsWithTheFiveGroupsQuietly) {
  QComboBox combo;
  combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
  QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
  FillFactorGroupItems(&combo);
  ASSERT_EQ(combo.count(), 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(combo.itemText(i), QString::number(i + 1));
  EXPECT_EQ(changed.count(), 0);
}

TEST(MarketGridCells, FillsTheGridOfTheWindow) {
  TStringGridV grid;
  grid.Model().SetColCount(4);
  // A hidden value in the header row, set before the fill, must survive it; the last check reads
  // the 17 back.
  grid.Model().SetValues(2, 0, 17);
  TMarketGridCells cells(grid.Model());
  TCenotvorneFaktory factors;
  BuildFlatPriceFactors(true, factors);
  FillPriceFactorGrid(cells, factors);
  ASSERT_EQ(grid.Model().RowCount(), 15);
  EXPECT_EQ(grid.Cells(1, 2), QString::fromUtf8("Ostatní vlivy nájmu"));
  EXPECT_EQ(grid.Values(1, 2), 11);
  EXPECT_EQ(grid.Cells(0, 14), QStringLiteral("3"));
  // The shown text and the hidden value are separate: the cell reads 3 while its value is 2.
  EXPECT_EQ(grid.Values(0, 14), 2);
  EXPECT_EQ(grid.Cells(2, 14), QStringLiteral("0"));
  EXPECT_EQ(grid.Values(2, 0), 17);
}

} // namespace

// The planting combos (fruit trees, vines, hops, ornamental plants):
// refilled without change signals, the training form selecting its first
// line from 338/2001, and the windows' return to the stored line.

#include "decree/uIdPredpisu.h"
#include "tests/support/DocumentState.h"
#include "ui/helpers/uOkrasneRostlinyWidgets.h"
#include "ui/helpers/uVysadbyWidgets.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The spy is declared after the combo because members are built in declaration order and the spy
// connects to the combo at once. It counts from construction, so a test that moves the selection
// itself has to clear it before checking a refill.
class PlantingCombosTest : public ::testing::Test {
protected:
  TDocumentState Document;
  QComboBox Combo;
  QSignalSpy Changes{&Combo, &QComboBox::currentIndexChanged};
};

TEST_F(PlantingCombosTest, TrainingSelectsTheFirstLineFrom338of2001) {
  Document.Decree(kDecree338of2001);
  FillVineTrainingItems(Combo, 0);
  EXPECT_EQ(Combo.count(), 2);
  EXPECT_EQ(Combo.currentIndex(), 0);
  EXPECT_EQ(Combo.currentText(), QString::fromUtf8("střední"));
  Document.Decree(kDecree295of1995);
  FillVineTrainingItems(Combo, 3);
  EXPECT_EQ(Combo.count(), 1);
  EXPECT_EQ(Combo.itemText(0), QString::fromUtf8("vysoké"));
  EXPECT_EQ(Combo.currentIndex(), -1);
  EXPECT_EQ(Changes.count(), 0);
}

TEST_F(PlantingCombosTest, OtherListsSelectNothingAndCarryTheirPositions) {
  Document.Decree(kDecree540of2002);
  FillHopPlantingItems(Combo);
  Combo.setCurrentIndex(3);
  Changes.clear();
  Document.Decree(kDecree617of2006);
  FillHopPlantingItems(Combo);
  ASSERT_EQ(Combo.count(), 2);
  EXPECT_EQ(Combo.currentIndex(), -1);
  EXPECT_EQ(Combo.itemData(1).toInt(), 1);
  FillVineVarietyTypeItems(Combo, true);
  EXPECT_EQ(Combo.count(), 4);
  FillFruitTreeSpeciesItems(Combo, false);
  EXPECT_EQ(Combo.count(), 32);
  FillFruitTreeShapeItems(Combo, 8, true);
  EXPECT_EQ(Combo.count(), 2);
  EXPECT_EQ(Combo.currentIndex(), -1);
  EXPECT_EQ(Changes.count(), 0);
}

TEST_F(PlantingCombosTest, TheStoredLineComesBackWhileTheListHasIt) {
  Document.Decree(kDecree173of2000);
  FillFruitTreeSpeciesItems(Combo, false);
  const struct {
    int Stored;
    int Selected;
  } cases[] = {{31, 31}, {5, 5}, {0, 0}, {32, 0}, {-1, 0}};
  for (const auto &c : cases) {
    SelectStoredLineOrFirst(Combo, c.Stored);
    EXPECT_EQ(Combo.currentIndex(), c.Selected) << c.Stored;
  }
  FillFruitTreeShapeItems(Combo, 0, false);
  // There is no first line to fall back on here, so even a stored 0 leaves the combo without a
  // selection.
  SelectStoredLineOrFirst(Combo, 0);
  EXPECT_EQ(Combo.currentIndex(), -1);
}

TEST_F(PlantingCombosTest, OrnamentalGroupsCarryTheirGroupNumbers) {
  Document.Decree(kDecree540of2002);
  FillOrnamentalPlantGroupItems(Combo);
  Combo.setCurrentIndex(2);
  Changes.clear();
  Document.Decree(kDecree460of2009);
  FillOrnamentalPlantGroupItems(Combo);
  ASSERT_EQ(Combo.count(), 39);
  EXPECT_EQ(Combo.currentIndex(), -1);
  // Position, item data and the number printed in the text agree at 14, because the lines count
  // from 0.
  EXPECT_EQ(Combo.itemData(14).toInt(), 14);
  EXPECT_EQ(Combo.itemText(14), QString::fromUtf8("14 vřesovištní dřeviny II"));
  EXPECT_EQ(Changes.count(), 0);
}

} // namespace

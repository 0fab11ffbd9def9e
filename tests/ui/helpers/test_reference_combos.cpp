// Reference combos keep the stored reference selected across a refill, and
// the item trees of the group windows find a node by its item.

#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"

#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kA = 1;
constexpr int kB = 2;

// An item is known by two numbers: the fill functions take the record position of the item being
// edited, while the combo lines and the stored Value use the id.
struct TItem {
  int Position = -1;
  int Id = -1;
};

class ReferenceCombosTest : public ::testing::Test {
protected:
  // The section names are needed because lines from another section are shown with the name in
  // front, as in [Oddíl "B"] Garáž.
  void SetUp() override { Document.NamedSections({{kA, QStringLiteral("A")}, {kB, QStringLiteral("B")}}); }
  void TearDown() override { dm.IOEngine.DestroyFile(); }
  // Writes a record of the given kind and returns where it landed. The position comes from
  // Write(), so the record is written before the pair is put together.
  TItem Item(int kind, const QString &name, int section = kA) {
    TTableBuilder t = doc.Table(kind).Text(kItemNameIdent, name).Int(kItemSectionIdent, section);
    const int pos = t.Write();
    return {pos, t.Id()};
  }
  static QStringList Lines(const QComboBox &combo) {
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
      out << combo.itemText(i);
    return out;
  }

  TDocumentState Document;
  // The builder below works on the engine inside this module, so the module has to be declared,
  // and thus built, before it.
  TDataModuleCore dm{QStringLiteral("COMBO.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("COMBO.va")};
  TComboBoxV combo;
};

TEST_F(ReferenceCombosTest, TheStoredReferenceIsSelectedAgainWithoutSignals) {
  const TItem self = Item(1008, QStringLiteral("Venkovní úpravy"));
  Item(1000, QStringLiteral("Budova"));
  const TItem house = Item(1003, QStringLiteral("Dům"));
  combo.addItem(QStringLiteral("stará řádka"), 1);
  // The stale line is selected on purpose, so that the refill has a selection to replace. The spy
  // is created afterwards and sees only what the refill does.
  combo.setCurrentIndex(0);
  combo.Value = house.Id + 0.7; // read as its integer part
  QSignalSpy spy(&combo, &QComboBox::currentIndexChanged);

  FillBuildingReferenceCombo(combo, self.Position);
  // The edited item itself is not offered. Behind the line with dots come Budova at 1 and Dům at
  // 2, so the stored id of Dům gives index 2.
  EXPECT_EQ(Lines(combo), (QStringList{QStringLiteral("..."), QStringLiteral("Budova"), QStringLiteral("Dům")}));
  EXPECT_EQ(combo.currentIndex(), 2);
  EXPECT_EQ(ComboObject(combo, 2), house.Id);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_DOUBLE_EQ(combo.Value, house.Id + 0.7) << "Value is the caller's";
}

// When the stored id is missing from the list, two of the fills fall back to the line with dots at
// index 0 and the rest select nothing, -1. The table records which fill does which.
TEST_F(ReferenceCombosTest, AReferenceNoLongerOfferedSelectsNothingOrTheEmptyChoice) {
  const TItem self = Item(1023, QStringLiteral("Rybník"));
  Item(1016, QStringLiteral("Stavební pozemek"));
  const struct {
    const char *Name;
    std::function<void()> Fill;
    int Expected;
  } cases[] = {
      {"building land", [&] { FillBuildingLandReferenceCombo(combo, self.Position); }, 0},
      {"pond land", [&] { FillPondLandReferenceCombo(combo, self.Position); }, 0},
      {"building land keep", [&] { FillBuildingLandReferenceComboKeep(combo, self.Position); }, -1},
      {"building", [&] { FillBuildingReferenceCombo(combo, self.Position); }, -1},
      {"outdoor works", [&] { FillOutdoorWorksReferenceCombo(combo, self.Position); }, -1},
      {"orchard", [&] { FillOrchardLandReferenceCombo(combo, self.Position); }, -1},
      {"samples", [&] { FillComparisonSampleReferenceCombo(combo, self.Position); }, -1},
      {"general", [&] { FillGeneralItemReferenceCombo(combo, self.Position); }, -1},
      {"rentable", [&] { FillRentableItemReferenceCombo(combo, self.Position, false); }, -1},
      {"building right", [&] { FillBuildingRightReferenceCombo(combo, self.Position, false); }, -1},
      {"income", [&] { FillIncomeSourceCombo(combo, self.Position, {}, false, {}, false); }, -1},
  };
  for (const auto &c : cases) {
    // No item in this document has the id 9999, so each fill has to deal with a lost reference.
    combo.Value = 9999;
    c.Fill();
    EXPECT_EQ(combo.currentIndex(), c.Expected) << c.Name;
    EXPECT_GE(combo.count(), 1) << c.Name;
    EXPECT_EQ(combo.itemText(0), QStringLiteral("...")) << c.Name;
  }
}

TEST_F(ReferenceCombosTest, EmptyChoicesAndSectionsAreSelectedByTheirValues) {
  const TItem self = Item(1023, QStringLiteral("Rybník"));
  // The line with dots in this list carries -10 as its data. Index 0 alone could also come from
  // the fallback for a lost reference, so the data of the line is checked as well.
  combo.Value = -10;
  FillPondLandReferenceCombo(combo, self.Position);
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(ComboObject(combo, 0), -10);

  const TItem garage = Item(1006, QStringLiteral("Garáž"), kB);
  // A section is stored in the same Value as an item id, converted by SectionIDToRef. The fill
  // must select the line of the section itself, and after the next change of Value the garage
  // inside that section.
  combo.Value = SectionIDToRef(kB);
  FillGeneralItemReferenceCombo(combo, self.Position);
  EXPECT_EQ(combo.currentText(), QStringLiteral("[Oddíl \"B\"]"));
  combo.Value = garage.Id;
  FillGeneralItemReferenceCombo(combo, self.Position);
  EXPECT_EQ(combo.currentText(), QStringLiteral("[Oddíl \"B\"] Garáž"));
}

TEST_F(ReferenceCombosTest, IndexSourceComboPassesThePreselectionOut) {
  const TItem self = Item(1016, QStringLiteral("Pozemek"));
  const TItem house = Item(1003, QStringLiteral("Dům"));
  combo.Value = -1;
  int sel = 7;
  FillIndexSourceReferenceCombo(combo, self.Position, sel);
  EXPECT_EQ(sel, 1);
  EXPECT_EQ(ComboObject(combo, 1), house.Id);
  EXPECT_EQ(combo.currentIndex(), 0) << "the stored empty choice";
}

TEST_F(ReferenceCombosTest, FindTreeNodeByItemTakesTheLastNodeInIndexOrder) {
  QTreeWidget tree;
  int first = 1;
  int second = 2;
  int absent = 3;
  // The parent is left generic because a node can hang on the tree or on another node. The item
  // goes in as a void pointer, so a search has to read the same type back from the role.
  auto node = [](auto *parent, const char *text, void *item) {
    auto *n = new QTreeWidgetItem(parent, QStringList{QString::fromUtf8(text)});
    n->setData(0, kTreeItemDataRole, QVariant::fromValue(item));
    return n;
  };
  QTreeWidgetItem *root = node(&tree, "root", &first);
  QTreeWidgetItem *child = node(root, "child", &second);
  QTreeWidgetItem *grandChild = node(child, "grandchild", &first);
  QTreeWidgetItem *sibling = node(&tree, "sibling", &second);
  node(&tree, "nothing", nullptr);

  // In index order the nodes hold first, second, first, second and null. The last match for first
  // is therefore the grandchild at index 2, and for second the sibling at index 3.
  EXPECT_EQ(FindTreeNodeByItem(tree, &first), grandChild);
  EXPECT_EQ(FindTreeNodeByItem(tree, &second), sibling);
  EXPECT_EQ(FindTreeNodeByItem(tree, &absent), nullptr);
  // One node does store a null item, yet searching for null must find nothing.
  EXPECT_EQ(FindTreeNodeByItem(tree, nullptr), nullptr);
  // Deleting a node also takes it out of the tree, so the earlier match, child, becomes the last
  // one.
  delete sibling;
  EXPECT_EQ(FindTreeNodeByItem(tree, &second), child);
}

} // namespace

// The item-table vocabulary: lookups, deleting items with their samples, and
// the member lists of groups and title-deed records.

#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

namespace {

// The default section of the helpers and the one handed to the delete calls. The other section
// merely has to differ from it.
constexpr int kSection = 2;
constexpr int kOtherSection = 5;

// The helpers write tables and hand back position and id; the tests then call the item functions,
// which work on the same engine through positions and ids.
class ItemTablesTest : public ::testing::Test {
protected:
  TDocumentState Document;
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  // The position is where the table was first written and goes stale when a rewrite moves the
  // table. The id stays, so checks after a change go through FindTableByID.
  struct TItem {
    int Position;
    int Id;
  };
  TItem Item(int kind, const QString &name, int section = kSection) {
    TTableBuilder t = doc.Table(kind).Text(kItemNameIdent, name).Int(kItemSectionIdent, section);
    const int pos = t.Write();
    return {pos, t.Id()};
  }
  // Also used with kind 1000, to give an ordinary item references under the same attribute that
  // holds a container's members.
  TItem Container(int kind, const QString &name, const std::vector<std::int32_t> &members) {
    TTableBuilder t = doc.Table(kind)
                          .Text(kItemNameIdent, name)
                          .Int(kItemSectionIdent, kSection)
                          .IntList(kItemReferencesIdent, members);
    const int pos = t.Write();
    return {pos, t.Id()};
  }
  // The member list as ReadStringsFromTable gives it, and its extra integer.
  std::vector<int> Members(int id, int *extra = nullptr) {
    TVAIOEngine &e = dm.IOEngine;
    int tableId = 0;
    int next = 0;
    // Leaves the table with this id as the current one, which AddingToAContainer uses to read the
    // same list once more. The id must exist, since FindTableByID answers -1 for an unknown one.
    e.OpenTable(e.FindTableByID(id), tableId, next);
    TStringList list;
    const int x = ReadStringsFromTable(e, kItemReferencesIdent, list);
    if (extra)
      *extra = x;
    // Keeps the integers and drops the texts, because membership is decided by id.
    std::vector<int> ids;
    for (const TStringItem &item : list.Items())
      ids.push_back(item.Object);
    return ids;
  }
  // Walks the file from the first table until a negative position ends it. Deleted tables are not
  // met on this walk, so the count shows what a deletion left.
  int LiveTables() {
    int n = 0;
    for (int pos = dm.IOEngine.FindFirstTable(); pos >= 0; pos = dm.IOEngine.FindNextTable(pos))
      ++n;
    return n;
  }

  // Must stay above doc, whose initializer takes this module's engine by reference.
  TDataModuleCore dm{QStringLiteral("ITEMS.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("ITEMS.va")};
};

// ---------------------------------------------------------------- lookups

TEST_F(ItemTablesTest, LookupsOpenTheItemAndReportKindIdAndName) {
  const TItem house = Item(1003, QStringLiteral("Rodinný dům čp. 12"));
  const TItem land = Item(1016, QStringLiteral("Pozemek"));

  // OpenTableGetTag returns the kind and also makes the item current; the id check after it proves
  // the second effect.
  EXPECT_EQ(OpenTableGetTag(house.Position), 1003);
  EXPECT_EQ(dm.IOEngine.TableID(), house.Id);
  EXPECT_EQ(ReadItemId(land.Position), land.Id);
  EXPECT_EQ(dm.IOEngine.TableTag(), 1016);

  int kind = 0;
  int id = 0;
  OpenItemTable(house.Position, kind, id);
  EXPECT_EQ(kind, 1003);
  EXPECT_EQ(id, house.Id);
  // The caller reads the item's attributes straight from the engine.
  EXPECT_EQ(dm.IOEngine.ReadText(kItemNameIdent, QString()), QStringLiteral("Rodinný dům čp. 12"));

  QString name;
  ReadItemHeader(land.Position, kind, name, id);
  EXPECT_EQ(kind, 1016);
  EXPECT_EQ(name, QStringLiteral("Pozemek"));
  EXPECT_EQ(id, land.Id);
  ReadItemName(house.Position, name);
  EXPECT_EQ(name, QStringLiteral("Rodinný dům čp. 12"));

  // An item without a name attribute gives an empty name. The seed "x" shows that the output is
  // overwritten and not merely left alone.
  const int unnamed = doc.Table(1005).Int(kItemSectionIdent, kSection).Write();
  name = QStringLiteral("x");
  ReadItemName(unnamed, name);
  EXPECT_EQ(name, QString());
}

// A negative position stands for no item, so the lookups have to answer without touching the
// engine's current table.
TEST_F(ItemTablesTest, NegativePositionsOpenNothing) {
  const TItem house = Item(1003, QStringLiteral("Dům"));
  // Gives the engine a known current table, so that the last check can tell whether one of the
  // calls below moved away from it.
  OpenTableGetTag(house.Position);

  // Starting at 5 proves that OpenItemTable writes -1 to both outputs. The three functions that
  // return their result answer 0 instead, so callers must not test them all for the same value.
  int kind = 5;
  int id = 5;
  OpenItemTable(-1, kind, id);
  EXPECT_EQ(kind, -1);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(OpenTableGetTag(-1), 0);
  EXPECT_EQ(ReadItemId(-1), 0);
  EXPECT_EQ(ReadTableKind(-1), 0);
  QString name = QStringLiteral("x");
  ReadItemHeader(-1, kind, name, id);
  EXPECT_EQ(name, QString());
  EXPECT_EQ(dm.IOEngine.TableID(), house.Id) << "the current table stays";
}

// Unlike OpenTableGetTag, this lookup may be used in the middle of reading an item: it tells
// another table's kind and the reading can go on.
TEST_F(ItemTablesTest, ReadTableKindLeavesTheCurrentTable) {
  const TItem house = Item(1003, QStringLiteral("Dům"));
  const TItem land = Item(1016, QStringLiteral("Pozemek"));
  OpenTableGetTag(house.Position);
  EXPECT_EQ(ReadTableKind(land.Position), 1016);
  EXPECT_EQ(dm.IOEngine.TableID(), house.Id);
}

// ---------------------------------------------------------------- deleting

TEST_F(ItemTablesTest, DeletingAMarketComparisonItemDeletesItsSamplesOfTheSection) {
  // Three samples belong to the subject's section. One more is listed but lies in section 5, and
  // the building is not listed at all; these last two have to survive.
  const TItem a = Item(1083, QStringLiteral("Vzorek 1"));
  const TItem b = Item(1083, QStringLiteral("Vzorek 2"));
  const TItem c = Item(1083, QStringLiteral("Vzorek 3"));
  const TItem foreign = Item(1083, QStringLiteral("Vzorek jinde"), kOtherSection);
  const TItem other = Item(1000, QStringLiteral("Budova"));
  TTableBuilder subject = doc.Table(1082).Text(kItemNameIdent, QStringLiteral("Byt")).Int(kItemSectionIdent, kSection);
  // 9999 is an id without a table. A reference that leads nowhere must be skipped and not stop the
  // deletion.
  const int samples[] = {a.Id, b.Id, c.Id, foreign.Id, 9999};
  // Row -1 holds the grid's size: 5 rows in column 0 and 1 column in column 1. The loop then fills
  // rows 0 to 4 with a text and an id in the same cell.
  subject.Int(kItemReferencesIdent, 5, 0, -1).Int(kItemReferencesIdent, 1, 1, -1);
  for (int i = 0; i < 5; ++i)
    subject.Text(kItemReferencesIdent, QStringLiteral("vzorek"), 0, i).Int(kItemReferencesIdent, samples[i], 0, i);
  const int subjectPos = subject.Write();
  // Starts as saved, so that the check at the end shows the deletion marking the document as
  // changed.
  DocumentSaved = true;

  EXPECT_TRUE(DeleteItemTables(subjectPos, kSection));

  TVAIOEngine &e = dm.IOEngine;
  for (int id : {a.Id, b.Id, c.Id, subject.Id()})
    EXPECT_EQ(e.FindTableByID(id), -1) << id;
  EXPECT_EQ(e.FindTableByID(foreign.Id), foreign.Position);
  EXPECT_EQ(e.FindTableByID(other.Id), other.Position);
  EXPECT_EQ(LiveTables(), 2);
  EXPECT_FALSE(DocumentSaved);
}

// The subject lies in section 5 while the call names section 2. Its sample does lie in section 2,
// so the sample must not be deleted before the subject's section is checked.
TEST_F(ItemTablesTest, AnItemOfAnotherSectionIsNotDeleted) {
  const TItem sample = Item(1083, QStringLiteral("Vzorek"));
  TTableBuilder subject = doc.Table(1082).Int(kItemSectionIdent, kOtherSection);
  subject.Int(kItemReferencesIdent, 1, 0, -1).Int(kItemReferencesIdent, sample.Id, 0, 0);
  const int pos = subject.Write();
  DocumentSaved = true;
  // A try block and not EXPECT_THROW, because the message is compared too. FAIL leaves the test at
  // once if nothing was thrown.
  try {
    DeleteItemTables(pos, kSection);
    FAIL() << "no exception";
  } catch (const Exception &ex) {
    EXPECT_EQ(ex.Message(),
              QStringLiteral("Položku nelze odebrat, protože nenáleží do aktuálního pracovního oddílu posudku !"));
  }
  // Both tables remain and the saved flag is untouched, so the refusal comes before the first
  // write.
  EXPECT_EQ(LiveTables(), 2);
  EXPECT_TRUE(DocumentSaved);
}

// These items lie in the right section, so the refusal comes from the kind. It is reported as
// false and not as an exception.
TEST_F(ItemTablesTest, TextPartsAndNonItemTablesAreNeverDeleted) {
  for (int kind : {1100, 1101, 1105, 1113, 999}) {
    const TItem part = Item(kind, QStringLiteral("Část"));
    EXPECT_FALSE(DeleteItemTables(part.Position, kSection)) << kind;
    EXPECT_EQ(dm.IOEngine.FindTableByID(part.Id), part.Position) << kind;
  }
}

TEST_F(ItemTablesTest, DeletingAnOrdinaryItem) {
  const TItem house = Item(1003, QStringLiteral("Dům"));
  // The group lists the house, but deleting an item does not clean up containers. That is the
  // separate job of RemoveFromAllContainers.
  const TItem group = Container(1102, QStringLiteral("Skupina"), {house.Id});
  DocumentSaved = true;
  EXPECT_TRUE(DeleteItemTables(house.Position, kSection));
  EXPECT_EQ(dm.IOEngine.FindTableByID(house.Id), -1);
  EXPECT_FALSE(DocumentSaved);
  // Member lists keep the id; it simply leads nowhere now.
  EXPECT_EQ(Members(group.Id), std::vector<int>{house.Id});
}

// ---------------------------------------------------------------- containers

TEST_F(ItemTablesTest, RemovingFromAllContainersEmptiesEveryList) {
  // The house is referenced from a group, a title deed and an ordinary building. The two
  // containers must drop it, the building must keep it.
  const TItem house = Item(1003, QStringLiteral("Dům"));
  const TItem garage = Item(1006, QStringLiteral("Garáž"));
  const TItem group = Container(1102, QStringLiteral("Skupina"), {garage.Id, house.Id});
  const TItem deed = Container(1120, QStringLiteral("LV 123"), {house.Id});
  const TItem notContainer = Container(1000, QStringLiteral("Budova"), {house.Id, 0, 0, 0});

  EXPECT_TRUE(RemoveFromAllContainers(house.Id));
  int extra = 0;
  EXPECT_EQ(Members(group.Id, &extra), std::vector<int>{garage.Id});
  // The integer stored beside the list is -1 after the rewrite, so removing a member must write
  // that value back.
  EXPECT_EQ(extra, -1);
  EXPECT_EQ(Members(deed.Id), std::vector<int>{});
  // A reference slot of an ordinary item is no member.
  OpenTableGetTag(notContainer.Position);
  EXPECT_EQ(dm.IOEngine.ReadInteger(kItemReferencesIdent, -1, 0, 0), house.Id);

  // The result tells whether a list was changed, so a second call for the same id answers false.
  EXPECT_FALSE(RemoveFromAllContainers(house.Id)) << "nothing left to change";
}

// The group really lists 0 and -1, so the refusal depends on the id passed in and not on a failed
// search.
TEST_F(ItemTablesTest, RemovingIdZeroOrLessDoesNothing) {
  const TItem group = Container(1102, QStringLiteral("Skupina"), {0, -1});
  for (int id : {0, -1}) {
    EXPECT_FALSE(RemoveFromAllContainers(id));
    EXPECT_EQ(Members(group.Id), (std::vector<int>{0, -1}));
  }
}

TEST_F(ItemTablesTest, AContainerMovedByItsWriteIsHandledOnce) {
  const TItem house = Item(1003, QStringLiteral("Dům"));
  // The second member needs no table. It is there so that the list is not empty after the house is
  // removed.
  const TItem group = Container(1102, QStringLiteral("Skupina"), {house.Id, house.Id + 100});
  const TItem after = Item(1000, QStringLiteral("Budova"));
  // Fill the group's slot so that the rewritten list no longer fits.
  TVAIOEngine &e = dm.IOEngine;
  OpenTableGetTag(group.Position);
  // The filler's length follows from the table's present size: a table of 200 bytes would get
  // 16384 - 200 - 30 = 16154 bytes.
  e.WriteString(9000, QByteArray(16384 - e.TableSize() - 30, 'x'));
  int pos = group.Position;
  e.WriteTable(pos);
  // Filling must not move the table by itself, or the later comparison with the old position would
  // prove nothing.
  ASSERT_EQ(pos, group.Position);

  // A table that moves to the end turns up again in a walk over the file. The walk must not
  // stumble over it, and the table behind the group must stay in place.
  EXPECT_TRUE(RemoveFromAllContainers(house.Id));
  EXPECT_NE(e.FindTableByID(group.Id), group.Position) << "the group moved to the end";
  EXPECT_EQ(Members(group.Id), std::vector<int>{house.Id + 100});
  EXPECT_EQ(e.FindTableByID(after.Id), after.Position);
}

TEST_F(ItemTablesTest, AddingToAContainer) {
  const TItem house = Item(1003, QStringLiteral("Dům"));
  const TItem garage = Item(1006, QStringLiteral("Garáž"));
  const TItem group = Container(1102, QStringLiteral("Skupina"), {house.Id});

  // New members go to the end of the list and get an empty text, as the checks below show.
  EXPECT_TRUE(AddToContainer(group.Position, garage.Id));
  int extra = 0;
  EXPECT_EQ(Members(group.Id, &extra), (std::vector<int>{house.Id, garage.Id}));
  EXPECT_EQ(extra, -1);
  TStringList list;
  ReadStringsFromTable(dm.IOEngine, kItemReferencesIdent, list);
  EXPECT_EQ(list.Strings(1), QString());

  // An id already there leaves the list as it is.
  const int groupPos = dm.IOEngine.FindTableByID(group.Id);
  // Returns true although nothing is added, so the result means that the table is a container, not
  // that its list grew.
  EXPECT_TRUE(AddToContainer(groupPos, house.Id));
  EXPECT_EQ(Members(group.Id), (std::vector<int>{house.Id, garage.Id}));
}

TEST_F(ItemTablesTest, AddingToANonContainerWritesNothing) {
  const TItem house = Item(1003, QStringLiteral("Dům"));
  const TItem building = Item(1000, QStringLiteral("Budova"));
  OpenTableGetTag(building.Position);
  // Size and count cell are both checked: the default -7 coming back shows that not even an empty
  // list was started.
  const int sizeBefore = dm.IOEngine.TableSize();
  EXPECT_FALSE(AddToContainer(building.Position, house.Id));
  OpenTableGetTag(building.Position);
  EXPECT_EQ(dm.IOEngine.TableSize(), sizeBefore);
  EXPECT_EQ(dm.IOEngine.ReadInteger(kItemReferencesIdent, -7, 0, -1), -7);
}

// The stored count is far above the one member present. Removal, addition and deletion of samples
// each have to test it before looping over the list or making room for it.
TEST_F(ItemTablesTest, ADamagedMemberCountIsRefusedNotFollowed) {
  const TItem house = Item(1003, QStringLiteral("Dům"));
  const TItem group = Container(1102, QStringLiteral("Skupina"), {house.Id});
  OpenTableGetTag(group.Position);
  dm.IOEngine.WriteInteger(kItemReferencesIdent, 50000000, 0, -1);
  int pos = group.Position;
  dm.IOEngine.WriteTable(pos);

  EXPECT_THROW(RemoveFromAllContainers(house.Id), Exception);
  EXPECT_THROW(AddToContainer(group.Position, house.Id + 1), Exception);

  // A sample list of the same damage deletes nothing.
  const TItem sample = Item(1083, QStringLiteral("Vzorek"));
  TTableBuilder subject = doc.Table(1082).Int(kItemSectionIdent, kSection);
  subject.Int(kItemReferencesIdent, 50000000, 0, -1).Int(kItemReferencesIdent, sample.Id, 0, 0);
  const int subjectPos = subject.Write();
  EXPECT_THROW(DeleteItemTables(subjectPos, kSection), Exception);
  EXPECT_EQ(dm.IOEngine.FindTableByID(sample.Id), sample.Position);
  // Sample and subject both remain, so the count is checked before the first deletion and a
  // refused call leaves nothing half done.
  EXPECT_EQ(dm.IOEngine.FindTableByID(subject.Id()), subjectPos);
}

} // namespace

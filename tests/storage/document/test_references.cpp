// Reference slots, dependants, reference candidates and the ordered item tree
// of a section.

#include "decree/uIdPredpisu.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uOdkazy.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

namespace {

// Items written into kOtherSection act as controls: they may point at items of kSection, yet the
// tests expect them to stay out of the results.
constexpr int kSection = 1;
constexpr int kOtherSection = 4;

// An item needs both numbers because slots and member lists store table ids, while the functions
// under test take and report positions. A test therefore writes with Id and compares with
// Position.
struct TItem {
  int Position = -1;
  int Id = -1;
};

// Builds small item files and runs the reference functions on them. Item and Container write
// tables in file order, SetSlot and SetMembers change them afterwards, and Slots, Objects and
// PairNames turn results into values that compare directly. Several expectations depend on the
// order in which a test writes its items.
class ReferencesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Both section globals point at kSection before each test body, so functions that take no
    // section argument, such as CollectReferenceCandidates, start from the same state.
    ActiveSectionId = kSection;
    LoadedSectionId = kSection;
  }
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  // An ordinary item with its reference slots in rows 0, 1, ... of kItemReferencesIdent.
  TItem Item(int kind, const QString &name, const std::vector<int> &slots = {}, int section = kSection) {
    // Fewer than four slots may be given. The remaining rows are then not written at all, which is
    // a different case from writing -1 into them; both are expected to read as no reference.
    TTableBuilder t = doc.Table(kind).Text(kItemNameIdent, name).Int(kItemSectionIdent, section);
    for (size_t i = 0; i < slots.size(); ++i)
      t.Int(kItemReferencesIdent, slots[i], 0, int(i));
    const int pos = t.Write();
    return {pos, t.Id()};
  }
  // A container keeps its members in the same field that an ordinary item uses for its slots. The
  // kind of the table decides how kItemReferencesIdent is to be read, so a container kind must be
  // written here and not through Item.
  TItem Container(int kind, const QString &name, const std::vector<std::int32_t> &members, int section = kSection) {
    TTableBuilder t = doc.Table(kind)
                          .Text(kItemNameIdent, name)
                          .Int(kItemSectionIdent, section)
                          .IntList(kItemReferencesIdent, members);
    const int pos = t.Write();
    return {pos, t.Id()};
  }
  // Points slot Row of the item at Position at Value (for references to later tables).
  void SetSlot(TItem &item, int row, int value) {
    TVAIOEngine &e = dm.IOEngine;
    // WriteInteger takes no position and works on the open table, so the item has to be opened
    // first and written back afterwards. This is how a cycle is made: the first item must exist
    // before the second can supply its id.
    OpenTableGetTag(item.Position);
    e.WriteInteger(kItemReferencesIdent, value, 0, row);
    e.WriteTable(item.Position);
  }
  void SetMembers(TItem &item, const std::vector<int> &members) {
    TVAIOEngine &e = dm.IOEngine;
    OpenTableGetTag(item.Position);
    // Row -1 holds the member count and rows from 0 hold the members. The count has to match the
    // new list, or readers would see too few members or go past the last one.
    e.WriteInteger(kItemReferencesIdent, int(members.size()), 0, -1);
    for (size_t i = 0; i < members.size(); ++i)
      e.WriteInteger(kItemReferencesIdent, members[i], 0, int(i));
    e.WriteTable(item.Position);
  }
  // Returns what the four slots resolve to: a position for an item reference, -1 for none, and
  // special values unchanged.
  std::array<int, 4> Slots(const TItem &item) {
    std::array<int, 4> s{};
    ReadItemReferences(item.Position, s[0], s[1], s[2], s[3]);
    return s;
  }
  static std::vector<int> Objects(const TStringList &list) {
    std::vector<int> v;
    for (const TStringItem &i : list.Items())
      v.push_back(i.Object);
    return v;
  }
  // The pairs as "parent>child" names, for readable expectations.
  static QStringList PairNames(const TStringList &pairs) {
    QStringList out;
    // Entries go two by two, parent at the even index and child at the odd one. A root has an
    // empty parent name, so it prints as ">A". The bound i + 1 < Count leaves out a last entry
    // without a partner.
    for (int i = 0; i + 1 < pairs.Count(); i += 2)
      out << pairs.Strings(i) + QLatin1Char('>') + pairs.Strings(i + 1);
    return out;
  }

  // Declaration order matters: doc takes a reference to the engine inside dm, so dm must be
  // constructed before it and destroyed after it.
  TDocumentState Document;
  TDataModuleCore dm{QStringLiteral("REFS.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("REFS.va")};
};

// ---------------------------------------------------------------- reference slots

TEST_F(ReferencesTest, SlotsBecomePositionsAndOtherValuesStay) {
  const TItem land = Item(1016, QStringLiteral("Pozemek"));
  const TItem gone = Item(1016, QStringLiteral("Smazaný"));
  // The table is deleted after its id was taken, so the slot below holds an id that no longer
  // leads to any table.
  dm.IOEngine.DeleteTable(gone.Position);
  // Kind 1010 uses all four slots.
  const TItem user = Item(1010, QStringLiteral("Stavba"), {land.Id, SectionIDToRef(3), -10, gone.Id});
  // One value of each sort: a live id becomes a position, a section reference and -10 pass through
  // unchanged, and the id of the deleted table becomes -1.
  EXPECT_EQ(Slots(user), (std::array<int, 4>{land.Position, SectionIDToRef(3), -10, -1}));
  // Turning ids into positions concerns tables other than the item, but callers go on reading the
  // item's fields, so it must be the open table again at the end.
  EXPECT_EQ(dm.IOEngine.TableID(), user.Id) << "the item stays the current table";

  const TItem sparse = Item(1010, QStringLiteral("Bez odkazů"));
  EXPECT_EQ(Slots(sparse), (std::array<int, 4>{-1, -1, -1, -1}));
}

TEST_F(ReferencesTest, UnusedSlotsOfAKindReadAsNone) {
  const TItem land = Item(1016, QStringLiteral("Pozemek"));
  // All four slots hold a valid id, so a -1 in the result can come only from the kind not using
  // that slot, not from a failed lookup.
  const std::vector<int> all{land.Id, land.Id, land.Id, land.Id};
  // An outdoor structure uses no slot, a building no second one.
  EXPECT_EQ(Slots(Item(1008, QStringLiteral("Venkovní úprava"), all)), (std::array<int, 4>{-1, -1, -1, -1}));
  const int p = land.Position;
  EXPECT_EQ(Slots(Item(1000, QStringLiteral("Budova"), all)), (std::array<int, 4>{p, -1, p, p}));
}

// Slot 0 depends on the decree and slot 1 on the tax unit. With unit 0, slot 0 is used just before
// 338/2001, unused just before 540/2002 and used again from 540/2002. Subtracting 1 from a decree
// constant gives the value right below the boundary.
TEST_F(ReferencesTest, RentalHouseSlotsFollowDecreeAndLandTaxUnit) {
  const TItem land = Item(1016, QStringLiteral("Pozemek"));
  const int p = land.Position;
  const struct {
    int Decree;
    int TaxUnit; // 0 Kč, 1 %
    std::array<int, 4> Expected;
  } cases[] = {
      {kDecree540of2002, 0, {p, -1, -1, -1}}, // the tax in Kč needs no land
      {kDecree540of2002, 1, {p, p, -1, -1}},  // the tax in per cent of the land
      {kDecree338of2001, 1, {-1, p, -1, -1}}, // no slot 0 under 338/2001
      {kDecree540of2002 - 1, 0, {-1, -1, -1, -1}}, {kDecree338of2001 - 1, 0, {p, -1, -1, -1}},
      {kPrinciples14Feb2008, 1, {-1, -1, -1, -1}}, // a principles regime: no references
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    // The tax unit is stored in the item while the decree lives in the document state, so each
    // case sets the decree and writes a house of its own.
    TTableBuilder t = doc.Table(1015).Int(kItemSectionIdent, kSection).Int(kLandRentIdent, c.TaxUnit);
    for (int r = 0; r < 4; ++r)
      t.Int(kItemReferencesIdent, land.Id, 0, r);
    // Braces evaluate from left to right, so Write runs before Id. With parentheses in a function
    // call that order would not be guaranteed.
    const TItem house{t.Write(), t.Id()};
    EXPECT_EQ(Slots(house), c.Expected) << c.Decree << " " << c.TaxUnit;
  }
}

TEST_F(ReferencesTest, WaterAreaSlotsOnlyBeforeDecree3of2008OrUnderARegime) {
  const TItem land = Item(1016, QStringLiteral("Pozemek"));
  const std::vector<int> all{land.Id, land.Id, land.Id, land.Id};
  const int p = land.Position;
  // The first two cases sit on either side of the 3/2008 boundary, where three slots turn into
  // none. The third shows that a principles regime does not follow the decrees from 3/2008 on, but
  // keeps slots 0 to 2. Slot 3 stays unused in all three.
  for (const auto &[decree, expected] : {std::pair{kDecree3of2008 - 1, std::array<int, 4>{p, p, p, -1}},
                                         std::pair{kDecree3of2008, std::array<int, 4>{-1, -1, -1, -1}},
                                         std::pair{kPrinciples14Feb2008, std::array<int, 4>{p, p, p, -1}}}) {
    Document.Decree(decree);
    EXPECT_EQ(Slots(Item(1022, QStringLiteral("Vodní plocha"), all)), expected) << decree;
  }
}

// Slot 0 is used when the right comes with a structure or when the rent unit is 1; slot 1 is used
// with a structure. With neither switch the stored ids are ignored.
TEST_F(ReferencesTest, BuildingRightSlotsFollowItsSwitches) {
  const TItem land = Item(1016, QStringLiteral("Pozemek"));
  const int p = land.Position;
  const struct {
    bool WithStructure;
    int RentUnit;
    std::array<int, 4> Expected;
  } cases[] = {
      {true, 0, {p, p, -1, -1}},
      {false, 1, {p, -1, -1, -1}},
      {false, 0, {-1, -1, -1, -1}},
  };
  for (const auto &c : cases) {
    TTableBuilder t = doc.Table(1069)
                          .Int(kItemSectionIdent, kSection)
                          .Bool(kBuildingRightWithStructureIdent, c.WithStructure)
                          .Int(kUsualLandRentIdent, c.RentUnit);
    for (int r = 0; r < 4; ++r)
      t.Int(kItemReferencesIdent, land.Id, 0, r);
    EXPECT_EQ(Slots(TItem{t.Write(), t.Id()}), c.Expected) << c.WithStructure << c.RentUnit;
  }
  // This item has no value for either switch. Reading its slots must throw instead of taking a
  // default, since the switches decide which slots count.
  const TItem unset = Item(1069, QStringLiteral("Právo stavby"), {land.Id});
  EXPECT_THROW(Slots(unset), Exception);
}

// ---------------------------------------------------------------- section references

TEST_F(ReferencesTest, SectionReferencesSeparateSlotsFromMembers) {
  const TItem land = Item(1016, QStringLiteral("Pozemek"));
  const TItem garage = Item(1006, QStringLiteral("Garáž"));
  const TItem house = Item(1010, QStringLiteral("Dům"), {land.Id});
  const TItem group = Container(1102, QStringLiteral("Skupina"), {garage.Id, 9999});
  Item(1010, QStringLiteral("Jinde"), {garage.Id}, kOtherSection);
  (void)house;
  (void)group;

  TStringList all;
  TStringList slots;
  // An entry put in beforehand proves that the list is emptied before it is filled.
  all.AddObject(QStringLiteral("old"), 1);
  CollectSectionReferences(all, slots, kSection);
  EXPECT_EQ(Objects(all), (std::vector<int>{land.Position, garage.Position}));
  EXPECT_EQ(Objects(slots), (std::vector<int>{land.Position}));
}

// The outer group holds A and the inner container, which holds C. The result is what the members
// refer to, B through A and D through C, not the members themselves.
TEST_F(ReferencesTest, ContainerReferencesGoThroughNestedContainers) {
  const TItem b = Item(1016, QStringLiteral("B"));
  const TItem d = Item(1016, QStringLiteral("D"));
  const TItem a = Item(1010, QStringLiteral("A"), {b.Id});
  const TItem c = Item(1010, QStringLiteral("C"), {d.Id});
  const TItem inner = Container(1120, QStringLiteral("LV"), {c.Id});
  TItem outer = Container(1102, QStringLiteral("Skupina"), {a.Id, inner.Id});

  TStringList list;
  list.AddObject(QString(), 77);
  // The last argument says whether the list is cleared first. With false the entry 77 stays in
  // front of the new ones; with true it is gone.
  CollectContainerReferences(list, outer.Position, false);
  EXPECT_EQ(Objects(list), (std::vector<int>{77, b.Position, d.Position}));
  CollectContainerReferences(list, outer.Position, true);
  EXPECT_EQ(Objects(list), (std::vector<int>{b.Position, d.Position}));
  // A refers to B through a slot, yet as an ordinary kind it has no members to walk, so the list
  // is just cleared.
  CollectContainerReferences(list, a.Position, true);
  EXPECT_TRUE(list.IsEmpty()) << "no container";

  // A group that contains itself, directly or through another, ends.
  TItem inner2 = Container(1102, QStringLiteral("G2"), {outer.Id});
  // The outer group now lists itself and G2, which lists the outer group again. The walk must not
  // enter a container twice. Only A still contributes, so B is left; D is gone because the inner
  // container is no longer a member.
  SetMembers(outer, {a.Id, outer.Id, inner2.Id});
  CollectContainerReferences(list, outer.Position, true);
  EXPECT_EQ(Objects(list), (std::vector<int>{b.Position}));
}

// ---------------------------------------------------------------- dependants

TEST_F(ReferencesTest, EveryDependantIsFoundNotOnlyTheFirst) {
  const TItem b = Item(1016, QStringLiteral("B"));
  const TItem a = Item(1010, QStringLiteral("A"), {b.Id});
  const TItem c = Item(1010, QStringLiteral("C"), {b.Id});
  // The 42 must not survive: the result replaces the array's content and begins with the item
  // asked about, followed by its dependants.
  TPolePolozek items{42};
  FindDependentItems(b.Position, kSection, items);
  EXPECT_EQ(items, (TPolePolozek{b.Position, a.Position, c.Position}));
}

// Being a member of a container counts as dependence of the container, just like a slot. The walk
// goes depth first: the group and what depends on it come before A, although A refers to B
// directly. The reference to A sits in slot 2, so later slots are searched too.
TEST_F(ReferencesTest, DependantsAreFoundThroughChainsAndContainersOfTheSectionOnly) {
  const TItem b = Item(1016, QStringLiteral("B"));
  const TItem group = Container(1102, QStringLiteral("Skupina"), {b.Id});
  const TItem a = Item(1010, QStringLiteral("A"), {b.Id});
  const TItem onGroup = Item(1010, QStringLiteral("Na skupinu"), {group.Id});
  const TItem onA = Item(1010, QStringLiteral("Na A"), {-1, -1, a.Id});
  Item(1010, QStringLiteral("Jinde"), {b.Id}, kOtherSection);
  Item(1010, QStringLiteral("Nezávislá"), {-1});
  TPolePolozek items;
  FindDependentItems(b.Position, kSection, items);
  EXPECT_EQ(items, (TPolePolozek{b.Position, group.Position, onGroup.Position, a.Position, onA.Position}));
}

TEST_F(ReferencesTest, DependantsOfACycleAreEachListedOnce) {
  TItem a = Item(1010, QStringLiteral("A"));
  const TItem b = Item(1010, QStringLiteral("B"), {a.Id});
  // A refers to B and B to A. Starting from A the search finds B, then meets A again and must stop
  // there.
  SetSlot(a, 0, b.Id);
  TPolePolozek items;
  FindDependentItems(a.Position, kSection, items);
  EXPECT_EQ(items, (TPolePolozek{a.Position, b.Position}));
}

// Empty slots read as -1, the same value as the position of an item not yet stored. A plain
// comparison would make every item with an empty slot a dependant of the new one, so these
// positions return just themselves.
TEST_F(ReferencesTest, ANewItemWithoutTableHasNoDependants) {
  Item(1010, QStringLiteral("Bez odkazu"), {-1, -1, -1, -1});
  for (int position : {-1, 0}) {
    TPolePolozek items;
    FindDependentItems(position, kSection, items);
    EXPECT_EQ(items, (TPolePolozek{position}));
  }
}

// ---------------------------------------------------------------- tree

TEST_F(ReferencesTest, SectionTreeHasRootsFirstThenChildren) {
  const TItem b = Item(1016, QStringLiteral("B"));
  const TItem c = Item(1003, QStringLiteral("C"));
  const TItem g = Container(1102, QStringLiteral("G"), {c.Id});
  const TItem a = Item(1010, QStringLiteral("A"), {b.Id});
  const TItem expertClause = Item(1101, QStringLiteral("Doložka"), {}, 0);
  const TItem intro = Item(1100, QStringLiteral("Úvod"), {}, 0);
  Item(1105, QStringLiteral("Část jiného oddílu"), {}, kOtherSection);
  Item(1010, QStringLiteral("Jinde"), {}, kOtherSection);
  doc.Table(1).Text(kItemNameIdent, QStringLiteral("projekt")).Write();

  TStringList pairs;
  EXPECT_TRUE(BuildSectionItemTree(pairs, kSection));
  EXPECT_EQ(PairNames(pairs), (QStringList{QStringLiteral(">Úvod"), QStringLiteral(">Doložka"), QStringLiteral(">A"),
                                           QStringLiteral(">G"), QStringLiteral("A>B"), QStringLiteral("G>C")}));
  // A root's parent entry carries object 0. Children follow after the last root, in the order of
  // their parents: A's child, then G's.
  EXPECT_EQ(Objects(pairs), (std::vector<int>{0, intro.Position, 0, expertClause.Position, 0, a.Position, 0, g.Position,
                                              a.Position, b.Position, g.Position, c.Position}));
}

// C is both a member of G and in a slot of A. The slot wins, so G stays as a root without children
// and C appears once.
TEST_F(ReferencesTest, AMemberReferencedByASlotHangsOnlyUnderTheReferencingItem) {
  const TItem c = Item(1003, QStringLiteral("C"));
  Container(1102, QStringLiteral("G"), {c.Id});
  Item(1010, QStringLiteral("A"), {c.Id});
  TStringList pairs;
  BuildSectionItemTree(pairs, kSection);
  EXPECT_EQ(PairNames(pairs), (QStringList{QStringLiteral(">A"), QStringLiteral(">G"), QStringLiteral("A>C")}));
}

// Names compare without regard to case and with numbers by value, so "položka 2" comes before
// "Položka 10"; a plain character comparison would put 10 first.
TEST_F(ReferencesTest, RootsSortByRankThenNaturalNameThenPosition) {
  Item(1010, QStringLiteral("Položka 10"));
  Item(1010, QStringLiteral("položka 2"));
  Item(1015, QStringLiteral("Nájemní dům"));
  Item(1041, QStringLiteral("Porovnání"));
  Item(1010, QStringLiteral("Položka 10"));

  TStringList pairs;
  BuildSectionItemTree(pairs, kSection);
  EXPECT_EQ(PairNames(pairs),
            (QStringList{QStringLiteral(">Nájemní dům"), QStringLiteral(">položka 2"), QStringLiteral(">Položka 10"),
                         QStringLiteral(">Položka 10"), QStringLiteral(">Porovnání")}));
  // Pair k has its child at index 2k + 1, so 5 and 7 are the children of the third and fourth
  // pairs, the two items with the same name.
  EXPECT_LT(pairs.Objects(5), pairs.Objects(7)) << "equal names by position";

  Document.Regime(kPrinciples14Feb2008); // a state-property regime set for the document
  // Under the regime kind 1041 ranks 4 and kind 1015 ranks 5, so rank now overrides the name order
  // that put the rental house first.
  BuildSectionItemTree(pairs, kSection);
  EXPECT_EQ(PairNames(pairs).mid(0, 2), (QStringList{QStringLiteral(">Porovnání"), QStringLiteral(">Nájemní dům")}));
}

TEST_F(ReferencesTest, DuplicateTableIdsAreReportedButTheTreeIsBuilt) {
  const TItem a = Item(1010, QStringLiteral("A"));
  const TItem b = Item(1010, QStringLiteral("B"));
  TStringList pairs;
  EXPECT_TRUE(BuildSectionItemTree(pairs, kSection));
  // Both tables now carry the same id. The false result reports it, but both items still become
  // roots, because neither is referenced and their positions differ.
  dm.IOEngine.WriteTableID(b.Position, a.Id);
  EXPECT_FALSE(BuildSectionItemTree(pairs, kSection));
  EXPECT_EQ(PairNames(pairs), (QStringList{QStringLiteral(">A"), QStringLiteral(">B")}));
}

// Both items have a parent, so there is no root to start from. The pair A>B gives way by losing
// its parent, which makes B a root, and A then hangs under B. Each item still appears once as a
// child.
TEST_F(ReferencesTest, ACycleIsBrokenAtTheFirstRemainingPair) {
  TItem a = Item(1010, QStringLiteral("A"));
  const TItem b = Item(1010, QStringLiteral("B"), {a.Id});
  SetSlot(a, 0, b.Id);
  TStringList pairs;
  BuildSectionItemTree(pairs, kSection);
  EXPECT_EQ(PairNames(pairs), (QStringList{QStringLiteral(">B"), QStringLiteral("B>A")}));
  EXPECT_EQ(Objects(pairs), (std::vector<int>{0, b.Position, b.Position, a.Position}));
}

TEST_F(ReferencesTest, AnItemReferencedTwiceHangsUnderEachParent) {
  const TItem land = Item(1016, QStringLiteral("Pozemek"));
  const TItem x = Item(1010, QStringLiteral("X"), {land.Id});
  const TItem y = Item(1010, QStringLiteral("Y"), {land.Id});
  TStringList pairs;
  BuildSectionItemTree(pairs, kSection);
  EXPECT_EQ(PairNames(pairs), (QStringList{QStringLiteral(">X"), QStringLiteral(">Y"), QStringLiteral("X>Pozemek"),
                                           QStringLiteral("Y>Pozemek")}));
  // Nodes follow the pairs: 0 is X, 1 is Y, 2 is the land under X and 3 the land under Y. An item
  // with two parents therefore has two nodes.
  const QVector<TPolozkaStromu> nodes = OrderedTreeNodes(pairs);
  ASSERT_EQ(nodes.size(), 4);
  EXPECT_EQ(nodes[3].FIDPolozky, 1016);
  EXPECT_EQ(nodes[3].FIDNadrizene, 1010);
  EXPECT_EQ(nodes[3].FPoziceNadrizene, y.Position);
  EXPECT_EQ(nodes[3].FUroven, 1);
  // The land has nodes 2 and 3, and the lookup by position returns the first. A caller that needs
  // the occurrence under a given parent has to compare FPoziceNadrizene as well. An unknown
  // position gives -1.
  EXPECT_EQ(TPolozkaStromu::IndexDlePozice(nodes, land.Position), 2);
  EXPECT_EQ(TPolozkaStromu::IndexDlePozice(nodes, x.Position), 0);
  EXPECT_EQ(TPolozkaStromu::IndexDlePozice(nodes, 12345), -1);
}

// Three entries cannot be split into parent and child pairs, so ordering must not move or drop any
// of them.
TEST_F(ReferencesTest, AnOddPairListIsLeftAsItIs) {
  TStringList pairs;
  pairs.AddObject(QStringLiteral("x"), 0);
  pairs.AddObject(QStringLiteral("y"), 123);
  pairs.AddObject(QStringLiteral("z"), 456);
  const TStringList before = pairs;
  OrderTreePairs(pairs);
  EXPECT_TRUE(pairs == before);
}

TEST_F(ReferencesTest, ADamagedMemberCountStopsTheTree) {
  TItem group = Container(1102, QStringLiteral("G"), {});
  OpenTableGetTag(group.Position);
  // The count claims 40000000 members while none is stored. Building the tree must end with an
  // exception instead of trusting the count.
  dm.IOEngine.WriteInteger(kItemReferencesIdent, 40000000, 0, -1);
  dm.IOEngine.WriteTable(group.Position);
  TStringList pairs;
  EXPECT_THROW(BuildSectionItemTree(pairs, kSection), Exception);
}

// A regime counts whether it stands in the decree or in the separate regime setting. It raises
// some kinds to rank 4 or 5 ahead of the general 6, while kind 1101 keeps rank 1 even under it.
TEST_F(ReferencesTest, SortRankByKindAndRegime) {
  const struct {
    int Decree;
    int Regime;
    int Kind;
    int Rank;
  } cases[] = {
      {kDecree441of2013, 0, 1100, 0},
      {kDecree441of2013, 0, 1101, 1},
      {kDecree441of2013, 0, 1041, 6},
      {kDecree441of2013, 0, 1015, 6},
      {kDecree441of2013, 0, 1000, 6},
      {kPrinciples14Feb2008, 0, 1041, 4},
      {kPrinciples14Feb2008, 0, 1015, 5},
      {kPrinciples14Feb2008, 0, 1000, 6},
      {kDecree441of2013, kPrinciples14Feb2008, 1070, 4},
      {kDecree441of2013, kPrinciples14Feb2008, 1076, 5},
      {kDecree441of2013, kPrinciples14Feb2008, 1101, 1},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    // The regime is set in every pass, with 0 for none, so that one case does not leave its regime
    // to the next.
    Document.Regime(c.Regime);
    EXPECT_EQ(ItemSortRank(c.Kind), c.Rank) << c.Decree << " " << c.Regime << " " << c.Kind;
  }
}

// ---------------------------------------------------------------- top container and candidates

TEST_F(ReferencesTest, TopContainerIsTheNearestContainerAbove) {
  const TItem z = Item(1016, QStringLiteral("Z"));
  const TItem x = Item(1010, QStringLiteral("X"), {z.Id});
  const TItem g = Container(1102, QStringLiteral("G"), {x.Id});
  const TItem deed = Container(1120, QStringLiteral("LV"), {g.Id});
  const TItem root = Item(1010, QStringLiteral("R"));
  (void)deed;
  TStringList pairs;
  BuildSectionItemTree(pairs, kSection);
  EXPECT_EQ(FindTopContainer(pairs, z.Position), g.Position);
  EXPECT_EQ(FindTopContainer(pairs, x.Position), g.Position);
  EXPECT_EQ(FindTopContainer(pairs, g.Position), g.Position);
  EXPECT_EQ(FindTopContainer(pairs, root.Position), 0);
  const TItem elsewhere = Item(1010, QStringLiteral("Jinde"), {}, kOtherSection);
  EXPECT_EQ(FindTopContainer(pairs, elsewhere.Position), 0) << "not in the tree";

  // Pairs hanging in a circle lead nowhere.
  TStringList circle;
  // Two pairs: root under X, and X under root. Climbing from X returns to X without meeting a
  // container, so the search has to notice the circle and give 0.
  circle.AddObject(QString(), x.Position);
  circle.AddObject(QString(), root.Position);
  circle.AddObject(QString(), root.Position);
  circle.AddObject(QString(), x.Position);
  EXPECT_EQ(FindTopContainer(circle, x.Position), 0);
}

TEST_F(ReferencesTest, CandidatesOfAGroupMemberLeaveOutItselfAndItsDependants) {
  const TItem z = Item(1016, QStringLiteral("Z"));
  const TItem x = Item(1010, QStringLiteral("X"), {z.Id});
  const TItem y = Item(1003, QStringLiteral("Y"));
  const TItem g = Container(1102, QStringLiteral("G"), {x.Id, y.Id});
  // E refers to the group, and the group contains X. Making X refer to E would close a circle
  // through the group, so E is left out although it has no slot pointing at X.
  const TItem e = Item(1010, QStringLiteral("E"), {g.Id});
  const TItem r = Item(1010, QStringLiteral("R"));
  Item(1010, QStringLiteral("Jinde"), {}, kOtherSection);

  TStringList list;
  list.AddObject(QStringLiteral("old"), 1);
  CollectReferenceCandidates(list, x.Position);
  // R is a root, Z a child of X, Y the other member of X's group; E and G
  // depend on X and X is the item itself.
  EXPECT_EQ(Objects(list), (std::vector<int>{r.Position, z.Position, y.Position}));
  (void)e;
}

// The land is a child of the house and stays on offer because the house refers to it now. The shed
// refers to the house directly and the item on the shed does so through it. That last item is a
// root, so it has to be removed as a dependant; being a root alone would let it in.
TEST_F(ReferencesTest, CandidatesKeepTheItemsReferencedNowButNotItsDependants) {
  const TItem land = Item(1016, QStringLiteral("Pozemek"));
  TItem house = Item(1010, QStringLiteral("Dům"), {land.Id});
  const TItem shed = Item(1010, QStringLiteral("Kůlna"), {house.Id});
  const TItem onShed = Item(1010, QStringLiteral("Na kůlnu"), {shed.Id});
  const TItem free = Item(1010, QStringLiteral("Volná"));
  TStringList list;
  CollectReferenceCandidates(list, house.Position);
  EXPECT_EQ(Objects(list), (std::vector<int>{free.Position, land.Position}));
  (void)onShed;
}

} // namespace

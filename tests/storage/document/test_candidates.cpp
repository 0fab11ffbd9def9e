// The candidate lists of the reference combos: kinds, sections, section
// lines, the empty choice and the check against reference cycles.

#include "decree/uIdPredpisu.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uKandidati.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// These ids are written into the items and are also turned into section lines by SectionIDToRef,
// so a list can hold item ids and section references side by side.
constexpr int kA = 1; // the section the user works in
constexpr int kB = 2; // dpUredni
constexpr int kC = 3; // dpTrzni

// Position is what the list builders take for the edited item; Id is what references and list
// objects hold.
struct TItem {
  int Position = -1;
  int Id = -1;
};

TOddilPosudku Section(const QString &name, int id, int methodology) {
  TOddilPosudku s;
  s.NazevOddilu = name;
  s.IDOddilu = id;
  s.Metodika = methodology;
  return s;
}

class CandidatesTest : public ::testing::Test {
protected:
  // The methodologies go into the global Sections and into the project table as well; the income
  // test shows that other sections vanish from a list once the table is gone. Section A is both
  // active and loaded, which makes it the current one.
  void SetUp() override {
    CreateProjectTable();
    Sections = {Section(QStringLiteral("A"), kA, dpUredni), Section(QStringLiteral("B"), kB, dpUredni),
                Section(QStringLiteral("C"), kC, dpTrzni)};
    ActiveSectionId = kA;
    LoadedSectionId = kA;
    TVAIOEngine &e = dm.IOEngine;
    int project = OpenProjectTable(e);
    for (const TOddilPosudku &s : Sections) {
      TDataOddilu settings;
      settings.Metodika = s.Metodika;
      WriteSectionSettings(e, settings, s.IDOddilu);
    }
    e.WriteTable(project);
  }
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  // Writes an item with its references in column 0, one row per slot: slots {5, 7} put 5 in row 0
  // and 7 in row 1. Further entries come through more, which has to run before Write stores the
  // table.
  TItem Item(int kind, const QString &name, int section = kA, const std::vector<int> &slots = {},
             const std::function<void(TTableBuilder &)> &more = {}) {
    TTableBuilder t = doc.Table(kind).Text(kItemNameIdent, name).Int(kItemSectionIdent, section);
    for (size_t i = 0; i < slots.size(); ++i)
      t.Int(kItemReferencesIdent, slots[i], 0, int(i));
    if (more)
      more(t);
    const int pos = t.Write();
    return {pos, t.Id()};
  }
  static QStringList Texts(const TStringList &list) {
    QStringList out;
    for (const TStringItem &i : list.Items())
      out << i.Text;
    return out;
  }
  static std::vector<int> Objects(const TStringList &list) {
    std::vector<int> v;
    for (const TStringItem &i : list.Items())
      v.push_back(i.Object);
    return v;
  }

  TDocumentState Document;
  TDataModuleCore dm{QStringLiteral("CAND.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("CAND.va")};
};

// An item of another section is listed as this text, a space and its name, as in [Oddíl "B"]
// Garáž.
const QString kSectionB = QStringLiteral("[Oddíl \"B\"]");
const QString kSectionC = QStringLiteral("[Oddíl \"C\"]");

// Only section A exists here, so no section lines can appear, and beside the edited item there is
// just one of kind 1100, which none of the lists takes. Each list starts with a stale line, so a
// builder that appends without clearing fails.
TEST_F(CandidatesTest, NoMatchingItemGivesOnlyTheEmptyChoice) {
  Sections = {Section(QStringLiteral("A"), kA, dpUredni)};
  const TItem self = Item(1021, QStringLiteral("Upravovaná"));
  Item(1100, QStringLiteral("Úvod"));
  int sel = 5;
  const struct {
    const char *Name;
    std::function<void(TStringList &)> Build;
    // The object of the empty choice is -10 in the building land and pond land lists and -1 in the
    // rest.
    int Empty;
  } cases[] = {
      {"building", [&](TStringList &l) { FillBuildingReferenceList(l, self.Position); }, -1},
      {"rentable", [&](TStringList &l) { FillRentableItemList(l, self.Position, false); }, -1},
      {"rentable land", [&](TStringList &l) { FillRentableItemList(l, self.Position, true); }, -1},
      {"building right", [&](TStringList &l) { FillBuildingRightItemList(l, self.Position, false); }, -1},
      {"general", [&](TStringList &l) { FillGeneralItemList(l, self.Position); }, -1},
      {"income", [&](TStringList &l) { FillIncomeSourceList(l, self.Position, {}, true, {}, true); }, -1},
      {"building land", [&](TStringList &l) { FillBuildingLandList(l, self.Position); }, -10},
      {"pond land", [&](TStringList &l) { FillPondLandList(l, self.Position); }, -10},
      {"outdoor works", [&](TStringList &l) { FillOutdoorWorksList(l, self.Position); }, -1},
      {"orchard", [&](TStringList &l) { FillOrchardLandList(l, self.Position); }, -1},
      {"samples", [&](TStringList &l) { FillComparisonSampleList(l, self.Position); }, -1},
      {"index", [&](TStringList &l) { FillIndexSourceList(l, self.Position, sel); }, -1},
  };
  for (const auto &c : cases) {
    TStringList list;
    list.AddObject(QStringLiteral("stará"), 1);
    c.Build(list);
    EXPECT_EQ(Texts(list), QStringList{QStringLiteral("...")}) << c.Name;
    EXPECT_EQ(Objects(list), std::vector<int>{c.Empty}) << c.Name;
  }
  // sel started at 5, so the index builder has to write -1 itself when there is nothing to select.
  EXPECT_EQ(sel, -1);
}

// The building is left out because its slot 0 names the edited item, and choosing it would close a
// cycle. Land is left out in both sections, and section C adds neither line nor item, as its
// methodology is dpTrzni.
TEST_F(CandidatesTest, RentableItemsOfOfficialSectionsWithSectionLines) {
  const TItem self = Item(1015, QStringLiteral("Nájemní dům"));
  const TItem flat = Item(1011, QStringLiteral("Byt"));
  const TItem dependant = Item(1000, QStringLiteral("Budova"), kA, {self.Id});
  const TItem general = Item(1090, QStringLiteral("Obecná"));
  const TItem land = Item(1016, QStringLiteral("Pozemek"));
  const TItem garage = Item(1006, QStringLiteral("Garáž"), kB);
  const TItem landB = Item(1047, QStringLiteral("Zahrada"), kB);
  Item(1000, QStringLiteral("Dílna"), kC);
  Item(1047, QStringLiteral("Louka"), kC);
  (void)dependant;

  TStringList list;
  FillRentableItemList(list, self.Position, false);
  EXPECT_EQ(Texts(list), (QStringList{QStringLiteral("..."), QStringLiteral("Byt"), QStringLiteral("Obecná"), kSectionB,
                                      kSectionB + QStringLiteral(" Garáž")}));
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, flat.Id, general.Id, SectionIDToRef(kB), garage.Id}));

  Document.Decree(kDecree173of2000);
  FillRentableItemList(list, self.Position, false);
  EXPECT_EQ(list.IndexOfObject(flat.Id), -1) << "no flats under 173/2000";

  // Land only: no candidate check, so an item depending on the edited one may appear.
  Document.Decree(0);
  const TItem dependantLand = Item(1019, QStringLiteral("Zahrada závislá"), kA, {self.Id});
  FillRentableItemList(list, self.Position, true);
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, general.Id, land.Id, dependantLand.Id, SectionIDToRef(kB), landB.Id}));
}

// The first list stays in the current section and takes the items of kinds 1003 and 1014 but not
// the one of kind 1010, which the building right list does accept. onSelf, which refers back to
// the edited item, is in neither.
TEST_F(CandidatesTest, BuildingListLeavesOutDependantsButOtherSectionsAreNotChecked) {
  const TItem self = Item(1008, QStringLiteral("Venkovní úpravy"));
  const TItem house = Item(1003, QStringLiteral("Dům"));
  const TItem onSelf = Item(1005, QStringLiteral("Vedlejší"), kA, {self.Id});
  const TItem hall = Item(1014, QStringLiteral("Hala"));
  const TItem other = Item(1010, QStringLiteral("Jiná stavba"));
  const TItem elsewhere = Item(1000, QStringLiteral("Budova B"), kB, {self.Id});
  (void)onSelf;

  TStringList list;
  FillBuildingReferenceList(list, self.Position);
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, house.Id, hall.Id}));

  FillBuildingRightItemList(list, self.Position, false);
  // elsewhere is offered although its slot 0 names the edited item: the check against cycles does
  // not reach into other sections here.
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, house.Id, hall.Id, other.Id, SectionIDToRef(kB), elsewhere.Id}));
}

// Section B holds no item but still gets its line, since the line is a choice with a reference of
// its own. The group of kind 1102 is offered with either flag value, the plot of kind 1016 with
// neither.
TEST_F(CandidatesTest, BuildingRightLists) {
  const TItem self = Item(1069, QStringLiteral("Právo stavby"), kA, {}, [](TTableBuilder &t) {
    t.Bool(kBuildingRightWithStructureIdent, false).Int(kUsualLandRentIdent, 0);
  });
  const TItem building = Item(1000, QStringLiteral("Budova"));
  const TItem comparison = Item(1042, QStringLiteral("Porovnání"));
  const TItem land = Item(1047, QStringLiteral("Pozemek"));
  const TItem group = Item(1102, QStringLiteral("Skupina"));
  Item(1016, QStringLiteral("Stavební pozemek"));

  TStringList list;
  FillBuildingRightItemList(list, self.Position, false);
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, building.Id, comparison.Id, group.Id, SectionIDToRef(kB)}));
  FillBuildingRightItemList(list, self.Position, true);
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, land.Id, group.Id, SectionIDToRef(kB)}));
}

// Neither the cycle check nor a methodology filter applies: onSelf is offered though it refers to
// the edited item, and section C gets its line though it is dpTrzni. The edited item is still left
// out, as are kinds 1081, 1100 and 1105.
TEST_F(CandidatesTest, GeneralItemListOffersEveryValuationItemOfEverySection) {
  const TItem self = Item(1090, QStringLiteral("Obecná"));
  const TItem house = Item(1003, QStringLiteral("Dům"));
  Item(1100, QStringLiteral("Úvod"));
  Item(1081, QStringLiteral("Vzorek"));
  const TItem onSelf = Item(1010, QStringLiteral("Závislá"), kA, {self.Id});
  const TItem workshop = Item(1000, QStringLiteral("Dílna"), kC);
  Item(1105, QStringLiteral("Text"), kC);

  TStringList list;
  FillGeneralItemList(list, self.Position);
  EXPECT_EQ(Texts(list), (QStringList{QStringLiteral("..."), QStringLiteral("Dům"), QStringLiteral("Závislá"),
                                      kSectionB, kSectionC, kSectionC + QStringLiteral(" Dílna")}));
  EXPECT_EQ(Objects(list),
            (std::vector<int>{-1, house.Id, onSelf.Id, SectionIDToRef(kB), SectionIDToRef(kC), workshop.Id}));
}

TEST_F(CandidatesTest, IncomeSourcesByKindsMethodologiesAndCandidates) {
  // Its kind 1076 is among the requested kinds below, so it is missing from the lists because it
  // is the edited item.
  const TItem self = Item(1076, QStringLiteral("Výnos"));
  const TItem building = Item(1000, QStringLiteral("Budova"));
  const TItem onSelf = Item(1001, QStringLiteral("Hala"), kA, {self.Id});
  Item(1016, QStringLiteral("Pozemek"));
  const TItem buildingB = Item(1000, QStringLiteral("Budova B"), kB);
  const TItem buildingC = Item(1000, QStringLiteral("Budova C"), kC);

  TStringList list;
  // The methodology filter admits section C alone, and the last flag turns on the check that drops
  // onSelf.
  FillIncomeSourceList(list, self.Position, {1000, 1001, 1076}, true, {dpTrzni}, true);
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, building.Id, SectionIDToRef(kC), buildingC.Id}));

  // An empty methodology set lets both other sections in, and with the check off onSelf is
  // offered.
  FillIncomeSourceList(list, self.Position, {1000, 1001, 1076}, true, {}, false);
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, building.Id, onSelf.Id, SectionIDToRef(kB), buildingB.Id,
                                             SectionIDToRef(kC), buildingC.Id}));

  // An empty kind set means no restriction by kind, not an empty list, so the plot of kind 1016
  // appears. With the flag after it off, no other section does.
  FillIncomeSourceList(list, self.Position, {}, false, {}, false);
  // The id of the plot was not kept, so the last place is compared with itself and the name in the
  // next check identifies it.
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, building.Id, onSelf.Id, list.Objects(3)}));
  EXPECT_EQ(list.Strings(3), QStringLiteral("Pozemek"));

  // Without a project table no section's methodology can be read.
  dm.IOEngine.DeleteTable(dm.IOEngine.FindTableByTag(kProjectTableTag));
  // Sections still names B and C, so they are lost only because their stored settings are gone;
  // the current section is not affected.
  FillIncomeSourceList(list, self.Position, {1000}, true, {}, false);
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, building.Id}));
}

// One set of items serves all five lists, so each expected row also shows which kinds its list
// refuses. The item in section B must be in none of them, as these lists stay in the current
// section.
TEST_F(CandidatesTest, CurrentSectionListsByKind) {
  const TItem self = Item(1021, QStringLiteral("Upravovaná"));
  const TItem building = Item(1000, QStringLiteral("Budova"));
  const TItem house = Item(1003, QStringLiteral("Dům"));
  const TItem rental = Item(1015, QStringLiteral("Nájemní dům"));
  const TItem buildingLand = Item(1016, QStringLiteral("Stavební"));
  const TItem garden = Item(1019, QStringLiteral("Zahrada"));
  // The orchard list accepts kind 1047 only with the paragraph value 1; the two items below, with
  // 2 and with no value, are left out.
  const TItem orchard = Item(1047, QStringLiteral("Sad"), kA, {}, [](TTableBuilder &t) { t.Int(kParagraphIdent, 1); });
  Item(1047, QStringLiteral("Les"), kA, {}, [](TTableBuilder &t) { t.Int(kParagraphIdent, 2); });
  Item(1047, QStringLiteral("Bez druhu"));
  const TItem sample1 = Item(1041, QStringLiteral("Garáže"));
  const TItem sample2 = Item(1042, QStringLiteral("Byty"));
  const TItem group = Item(1102, QStringLiteral("Skupina"));
  Item(1016, QStringLiteral("Jinde"), kB);

  const struct {
    const char *Name;
    void (*Build)(TStringList &, int);
    std::vector<int> Expected;
  } cases[] = {
      {"pond land", FillPondLandList, {-10, building.Id, house.Id, rental.Id, group.Id}},
      {"building land", FillBuildingLandList, {-10, buildingLand.Id}},
      {"outdoor works", FillOutdoorWorksList, {-1, building.Id, house.Id, group.Id}},
      {"orchard", FillOrchardLandList, {-1, buildingLand.Id, garden.Id, orchard.Id}},
      {"samples", FillComparisonSampleList, {-1, sample1.Id, sample2.Id}},
  };
  for (const auto &c : cases) {
    TStringList list;
    c.Build(list, self.Position);
    EXPECT_EQ(Objects(list), c.Expected) << c.Name;
  }
}

TEST_F(CandidatesTest, IndexSourcePreselectsTheOnlyItemWithoutItsOwnIndexTable) {
  auto own = [](bool value) { return [value](TTableBuilder &t) { t.Bool(kIndexesByReferenceIdent, value); }; };
  const TItem self = Item(1000, QStringLiteral("Upravovaná"));
  const TItem a = Item(1003, QStringLiteral("A"), kA, {}, own(false));
  const TItem b = Item(1011, QStringLiteral("B"), kA, {}, own(true));
  // Kind 1047 with paragraph value 3 is left out, while kind 1048 with the same value is listed.
  Item(1047, QStringLiteral("Les"), kA, {}, [](TTableBuilder &t) { t.Int(kParagraphIdent, 3); });
  const TItem meadow = Item(1048, QStringLiteral("Louka"), kA, {},
                            [](TTableBuilder &t) { t.Int(kParagraphIdent, 3).Bool(kIndexesByReferenceIdent, true); });
  Item(1016, QStringLiteral("Pozemek"));
  Item(1000, QStringLiteral("Jinde"), kB);

  TStringList list;
  int sel = 7;
  FillIndexSourceList(list, self.Position, sel);
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, a.Id, b.Id, meadow.Id}));
  EXPECT_EQ(sel, 1);
  // Reading the flags of other items means opening their tables, so the edited one has to be
  // reopened before the return, or the caller would go on with the wrong item.
  EXPECT_EQ(dm.IOEngine.TableID(), self.Id) << "the edited item is the current table again";

  // A second item without its own table: the empty choice.
  const TItem c = Item(1040, QStringLiteral("C"));
  FillIndexSourceList(list, self.Position, sel);
  EXPECT_EQ(sel, 0);

  // Every item with its own table: nothing preselected.
  FillIndexSourceList(list, a.Position, sel); // a itself is left out
  EXPECT_EQ(list.IndexOfObject(a.Id), -1);
  EXPECT_EQ(sel, 0) << "self and c remain";
  (void)c;
}

// X and Y are of kind 1010, which is not listed itself, but both refer to house, which must appear
// one time. It comes behind withOwn although it was written earlier, so its line is 2 and sel has
// to follow it there.
TEST_F(CandidatesTest, IndexSourceListsAnItemReferencedTwiceOnce) {
  const TItem self = Item(1000, QStringLiteral("Upravovaná"));
  const TItem house = Item(1003, QStringLiteral("Dům"));
  Item(1010, QStringLiteral("X"), kA, {house.Id});
  Item(1010, QStringLiteral("Y"), kA, {house.Id});
  const TItem withOwn =
      Item(1001, QStringLiteral("Hala"), kA, {}, [](TTableBuilder &t) { t.Bool(kIndexesByReferenceIdent, true); });

  TStringList list;
  int sel = 7;
  FillIndexSourceList(list, self.Position, sel);
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, withOwn.Id, house.Id}));
  EXPECT_EQ(sel, 2);
}

// This tells two outcomes apart: -1 when every listed item has its own table, 0 when more than one
// has none.
TEST_F(CandidatesTest, IndexSourceWithOnlyOwnTablesSelectsNothing) {
  const TItem self = Item(1000, QStringLiteral("Upravovaná"));
  const TItem hall =
      Item(1001, QStringLiteral("Hala"), kA, {}, [](TTableBuilder &t) { t.Bool(kIndexesByReferenceIdent, true); });
  TStringList list;
  int sel = 7;
  FillIndexSourceList(list, self.Position, sel);
  EXPECT_EQ(Objects(list), (std::vector<int>{-1, hall.Id}));
  EXPECT_EQ(sel, -1);
}

} // namespace

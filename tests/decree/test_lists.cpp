// Building classification, location and tree-species lists by the decree in
// force, their combo fillers and the primitives of the decree data files.

#include "decree/uDataPredpisu.h"
#include "decree/uDreviny.h"
#include "decree/uIdPredpisu.h"
#include "decree/uLokality.h"
#include "decree/uPevneTexty.h"
#include "decree/uTypyStaveb.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/support/DocumentState.h"
#include "ui/helpers/uSeznamyWidgets.h"

#include <QBuffer>
#include <QComboBox>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

namespace {

// Puts a decree in force in the document state, then checks what the list builders and combo
// fillers give under it. BuildingTypeList and its like take no decree as an argument, so InForce
// has to run before the call under test. A row is a text with an integer object behind it, and
// that integer is what a refill goes by when a line moves to another row. Refill tests therefore
// fill, select, switch the decree and fill again, some with a count of change signals. The last
// two tests leave the decree aside and read bytes from a memory buffer.
const std::vector<int> kAllBands = {kDecree182of1988,     kDecree295of1995,   kDecree279of1997, kDecree325of2002,
                                    kDecree540of2002,     kDecree3of2008,     kDecree456of2008, kDecree460of2009,
                                    kDecree387of2011,     kDecree450of2012,   kDecree441of2013, kDecree53of2016,
                                    kPrinciples14Feb2008, kProcedures1Apr2010};

QString U(const char *utf8) { return QString::fromUtf8(utf8); }

// Keeps the order of the rows, so a comparison with a vector checks both the numbers and their
// places; tests that care only about which numbers occur put the result into a set.
std::vector<int> Objects(const TStringList &List) {
  std::vector<int> result;
  for (const TStringItem &item : List.Items())
    result.push_back(item.Object);
  return result;
}

// Gives the same shape as the overload for TStringList below, so that what a filler put into a
// combo can be compared directly with the list it was filled from.
std::vector<QString> Texts(const QComboBox &Combo) {
  std::vector<QString> result;
  for (int i = 0; i < Combo.count(); ++i)
    result.push_back(Combo.itemText(i));
  return result;
}

std::vector<QString> Texts(const TStringList &List) {
  std::vector<QString> result;
  for (const TStringItem &item : List.Items())
    result.push_back(item.Text);
  return result;
}

class ListsTest : public ::testing::Test {
protected:
  // Can be called repeatedly within one test: the next list or fill then goes by the new decree,
  // while a combo already filled keeps its old rows until it is filled again.
  void InForce(int DecreeId) { Document.Decree(DecreeId); }
  TDocumentState Document;
};

// A combo that counts the change signals a fill must not send.
struct TWatchedCombo {
  QComboBox Combo;
  // Counts the test's own addItem and setCurrentIndex calls as well, so a test sets it back to 0
  // just before the fill it watches.
  int Changes = 0;
  TWatchedCombo() {
    // The lambda holds this, so the object must stay where it was built; the QComboBox member
    // cannot be copied or moved, which keeps the whole struct in place.
    QObject::connect(&Combo, &QComboBox::currentIndexChanged, [this] { ++Changes; });
  }
};

// ---------------------------------------------------------------- building and hall types

struct TTypeRowCase {
  // The case is shared by the building and the hall suites, which differ in the list they build
  // from it.
  int Decree;
  int Count;
  // Counted from 0, so the last row of a list of 23 is 22.
  int Row;
  const char *Text;
  // The use code kept as the object of the row. It does not identify a row: under 441/2013 rows 1
  // and 2 of the building list both carry 2830.
  int Code;
};

// GoogleTest prints the parameter of a failing case through this operator; without it the struct
// would show as raw bytes.
std::ostream &operator<<(std::ostream &os, const TTypeRowCase &c) { return os << c.Decree << " row " << c.Row; }

class ListsBuildingTypes : public ListsTest, public ::testing::WithParamInterface<TTypeRowCase> {};

TEST_P(ListsBuildingTypes, BandHasItsRows) {
  const TTypeRowCase &c = GetParam();
  InForce(c.Decree);
  const TStringList list = BuildingTypeList();
  // Asserted rather than expected, so that a list of another length ends the case here and c.Row
  // is not looked up in a list that may be too short for it.
  ASSERT_EQ(list.Count(), c.Count);
  EXPECT_EQ(list.Strings(c.Row), U(c.Text));
  EXPECT_EQ(list.Objects(c.Row), c.Code);
}

// The rows picked are mostly those where neighbouring decrees part. Under 460/2009 row 7 is the F
// line for services with 2807, while under 450/2012 the same row is the G line for hotels with
// 2710. Under 456/2008 rows 17 and 18 have the same text and the same code, so the rule that no
// two lines read alike, tested below for halls, does not hold for buildings.
INSTANTIATE_TEST_SUITE_P(
    Bands, ListsBuildingTypes,
    ::testing::Values(
        TTypeRowCase{kDecree441of2013, 23, 1, "B. budovy pro bohoslužby a náboženské aktivity", 2830},
        TTypeRowCase{kDecree441of2013, 23, 2, "B. budovy nebytové ostatní", 2830},
        TTypeRowCase{kDecree441of2013, 23, 22, "Z. budovy pro zemědělství (skladování a úprava zemědělských produktů)",
                     2115},
        TTypeRowCase{kDecree441of2013, 23, 3, "C. budovy škol, universit a pro výzkum", 2538},
        TTypeRowCase{kDecree441of2013, 23, 20, "R. budovy pro opravu, údržbu vozidel", 2460},
        TTypeRowCase{kDecree53of2016, 23, 7, "G. budovy hotelů", 2710},
        TTypeRowCase{kDecree450of2012, 23, 7, "G. budovy hotelů", 2710},
        TTypeRowCase{kDecree450of2012, 23, 9, "H. budovy pro obchod a služby", 2669},
        TTypeRowCase{kDecree450of2012, 23, 2, "B. budovy nebytové ostatní", 2830},
        TTypeRowCase{kDecree460of2009, 24, 7, "F. budovy pro služby", 2807},
        TTypeRowCase{kDecree387of2011, 24, 10, "H. budovy pro obchod (společné stravování)", 2669},
        TTypeRowCase{kDecree460of2009, 24, 18, "O. budovy pro zemědělství živočišná produkce", 2695},
        TTypeRowCase{kDecree460of2009, 24, 21, "R. oprava, údržba", 2460},
        TTypeRowCase{kDecree456of2008, 23, 17, "O. budovy pro zemědělství (rostlinná a živočišná produkce)", 2695},
        TTypeRowCase{kDecree456of2008, 23, 18, "O. budovy pro zemědělství (rostlinná a živočišná produkce)", 2695},
        TTypeRowCase{kDecree456of2008, 23, 20, "R. garáže (oprava, údržba)", 2460},
        TTypeRowCase{kDecree456of2008, 23, 21, "S. skladování a manipulace", 2231},
        TTypeRowCase{kDecree3of2008, 19, 5, "F. budovy administrativní", 2807},
        TTypeRowCase{kDecree3of2008, 19, 18, "Z. budovy pro zemědělství (skladování a úprava zemědělských produktů)",
                     2115},
        TTypeRowCase{kDecree540of2002, 19, 18, "Z. skladování a úprava zemědělských produktů", 2115},
        TTypeRowCase{kPrinciples14Feb2008, 19, 18, "Z. skladování a úprava zemědělských produktů", 2115},
        TTypeRowCase{kProcedures1Apr2010, 19, 0, "A. zdravotní péče", 2740},
        TTypeRowCase{kDecree325of2002, 18, 17, "S. skladování a manipulace", 2231},
        TTypeRowCase{kDecree279of1997, 18, 1, "B. komunální služby a osobní hygiena", 2830},
        TTypeRowCase{kDecree295of1995, 18, 2, "C. výuka a výchava", 2538},
        TTypeRowCase{kDecree182of1988, 18, 17, "S. skladování a úprava produktů", 2231}));

TEST_F(ListsTest, EveryBuildingBandCarriesEveryUseCode) {
  // These are 19 codes. The lists of 19 rows therefore carry each of them once, and the lists of
  // 23 or 24 rows repeat some of them on split lines.
  const std::set<int> all = {2740, 2830, 2538, 2611, 2579, 2807, 2710, 2669, 2239, 1950,
                             2150, 2786, 3076, 3247, 2695, 2560, 2460, 2231, 2115};
  for (int decree : kAllBands) {
    InForce(decree);
    const std::vector<int> objects = Objects(BuildingTypeList());
    // The set drops the repeats of split lines, which differ in number from decree to decree; what
    // remains must be the same codes throughout.
    std::set<int> codes(objects.begin(), objects.end());
    // Relies on the numeric order of the decree ids, where 325/2002 has to come before 540/2002.
    // The earlier lists have 18 rows, one code short of the full set, and the insert evens that
    // out before the comparison.
    if (decree <= kDecree325of2002)
      codes.insert(2115); // the Z row came with 540/2002
    EXPECT_EQ(codes, all) << decree;
  }
}

TEST_F(ListsTest, PrinciplesRegimeHasThe540of2002BuildingList) {
  InForce(kDecree540of2002);
  // Taken while 540/2002 is in force, since the loop below changes the decree that
  // BuildingTypeList goes by.
  const TStringList decree = BuildingTypeList();
  for (int regime :
       {kPrinciples14Feb2008, kPrinciples1May2008, kPrinciples30Jan2009, kPrinciples1Jan2010, kProcedures1Apr2010}) {
    // Three of these regimes are not in kAllBands, so this comparison is what ties their building
    // list to that of 540/2002.
    InForce(regime);
    EXPECT_EQ(BuildingTypeList(), decree) << regime;
  }
}

class ListsHallTypes : public ListsTest, public ::testing::WithParamInterface<TTypeRowCase> {};

TEST_P(ListsHallTypes, BandHasItsRows) {
  const TTypeRowCase &c = GetParam();
  InForce(c.Decree);
  const TStringList list = HallTypeList();
  ASSERT_EQ(list.Count(), c.Count);
  EXPECT_EQ(list.Strings(c.Row), U(c.Text));
  EXPECT_EQ(list.Objects(c.Row), c.Code);
}

// Use codes of halls are a series apart from those of buildings: row C for shops carries 1996 here
// and the H line for shops 2669 there. The D line is one row in the lists of 13 and two rows in
// those of 14 and 15, and the two share the code 2379.
INSTANTIATE_TEST_SUITE_P(
    Bands, ListsHallTypes,
    ::testing::Values(
        TTypeRowCase{kDecree441of2013, 15, 2, "C. budovy pro obchod", 1996},
        TTypeRowCase{kDecree441of2013, 15, 3, "D. budovy ostatní jinde neuvedené (kulturní nebo historické památky)",
                     2379},
        TTypeRowCase{kDecree441of2013, 15, 4, "D. budovy ostatní jinde neuvedené (ostatní občanská výstavba)", 2379},
        TTypeRowCase{kDecree456of2008, 14, 3, "D. ostatní jinde neuvedené (kulturní nebo historické památky)", 2379},
        TTypeRowCase{kDecree460of2009, 15, 4, "D. ostatní jinde neuvedené (ostatní občanská výstavba)", 2379},
        TTypeRowCase{kDecree441of2013, 15, 10, "I. budovy pro opravu, údržbu vozidel", 2124},
        TTypeRowCase{kDecree450of2012, 15, 2, "C. budovy pro obchod (společné stravování)", 1996},
        TTypeRowCase{kDecree460of2009, 15, 9, "I. garáže", 2124},
        TTypeRowCase{kDecree460of2009, 15, 10, "I. opravy, údržba", 2124},
        TTypeRowCase{kDecree456of2008, 14, 9, "I. garáže (opravy, údržba)", 2124},
        TTypeRowCase{kDecree456of2008, 14, 10, "J. skladování a manipulace", 1599},
        TTypeRowCase{kDecree3of2008, 13, 11, "L. budovy pro zemědělství (rostlinná a živočišná produkce)", 1930},
        TTypeRowCase{kDecree540of2002, 13, 12, "M. vodní hospodářství (čistírenské a úpravy vod)", 2424},
        TTypeRowCase{kPrinciples14Feb2008, 13, 3, "D. ostatní jinde neuvedené (ostatní občanská výstavba)", 2379},
        TTypeRowCase{kDecree325of2002, 13, 0, "A. kulturní účely", 2055},
        TTypeRowCase{kDecree295of1995, 13, 10, "K. skladování zemědělských produktů", 1468}));

// A valuer tells every line of the hall purposes from the others: the
// decree's row D with its two CZ-CC codes gives two lines of their own.
TEST_F(ListsTest, NoTwoLinesOfAHallListReadAlike) {
  for (int band : kAllBands) {
    InForce(band);
    const std::vector<QString> texts = Texts(HallTypeList());
    // A repeated text would collapse in the set and make it smaller than the vector, so equal
    // sizes mean that all lines differ.
    EXPECT_EQ(std::set<QString>(texts.begin(), texts.end()).size(), texts.size()) << band;
  }
  for (int band : {kDecree456of2008, kDecree460of2009, kDecree441of2013, kDecree53of2016}) {
    InForce(band);
    const TStringList list = HallTypeList();
    EXPECT_TRUE(list.Strings(3).endsWith(U("(kulturní nebo historické památky)"))) << band;
    EXPECT_TRUE(list.Strings(4).endsWith(U("(ostatní občanská výstavba)"))) << band;
    // The lookup takes the row and not the use code, because rows 3 and 4 both carry 2379 and
    // could not be told apart by it. Inserting or moving a row in these hall lists therefore
    // shifts the CZ-CC codes as well.
    EXPECT_EQ(GetCzCcCodeForDecreeHall(CurrentSection(), 3), QStringLiteral("1273")) << band;
    EXPECT_EQ(GetCzCcCodeForDecreeHall(CurrentSection(), 4), QStringLiteral("1274")) << band;
  }
}

TEST_F(ListsTest, StructuralSystemsCarryTheirCoefficientsNegative) {
  const TStringList buildings = BuildingStructureList();
  const TStringList halls = HallStructureList();
  ASSERT_EQ(buildings.Count(), 8);
  ASSERT_EQ(halls.Count(), 8);
  // The texts of the two lists are equal, so a mix-up of buildings and halls shows in the objects
  // alone, and there in all rows but the third, which is -1132 in both.
  EXPECT_EQ(Texts(buildings), Texts(halls));
  EXPECT_EQ(Objects(buildings), (std::vector<int>{-939, -1158, -1132, -993, -1037, -1241, -1032, -1029}));
  EXPECT_EQ(Objects(halls), (std::vector<int>{-1075, -1040, -1132, -998, -1003, -728, -948, -936}));
  EXPECT_EQ(buildings.Strings(7), U("8. dřevěné na bázi dřevní hmoty"));
}

// No decree is put in force here, as these lists are expected to be the same whatever the document
// holds.
TEST_F(ListsTest, FixedListsWithoutCodes) {
  EXPECT_EQ(FamilyHouseTypeList().Count(), 6);
  EXPECT_EQ(FamilyHouseTypeList().Strings(2),
            U("podsklepená do 1/2 zastavěné plochy 1. NP s jedním nadzemním podlažím"));
  EXPECT_EQ(
      Texts(CellarTypeList()),
      (std::vector<QString>{U("nepodsklepená"), U("podsklepená do 1/2 zastavěné plochy prvního nadzemního podlaží"),
                            U("podsklepená")}));
  EXPECT_EQ(Texts(FamilyHouseStructureList()), (std::vector<QString>{U("zděná"), U("železobetonová monolitická"),
                                                                     U("železobetonová montovaná"), U("dřevěná")}));
}

// ---------------------------------------------------------------- main-building kinds

struct TKindCase {
  // Chooses which of the two functions gets the code. The same number can mean different things to
  // them: 1468 gives kind 9 as a hall use but falls to kind 3 as a building use.
  bool Hall;
  int Code;
  // Matters for the building codes 1950 and 2150; for 2239 a population of 5000 is set to show
  // that it changes nothing.
  int Population;
  int Kind;
};

class ListsMainBuildingKind : public ListsTest, public ::testing::WithParamInterface<TKindCase> {};

TEST_P(ListsMainBuildingKind, ForUseCode) {
  const TKindCase &c = GetParam();
  // The population is not an argument of the kind functions, so it has to be stored in the current
  // section before they are called.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = c.Population; });
  EXPECT_EQ(c.Hall ? MainBuildingKindForHallUse(c.Code) : MainBuildingKindForBuildingUse(c.Code), c.Kind);
}

// The limit for code 1950 is pinned from both sides: 2000 inhabitants still give kind 0 and 2001
// give kind 1. A code that a function has no kind for, such as 0, gives kind 3. Hall use does not
// look at the population for 1950, which stays at 3 with 5000 inhabitants.
INSTANTIATE_TEST_SUITE_P(
    Codes, ListsMainBuildingKind,
    ::testing::Values(TKindCase{false, 1950, 2000, 0}, TKindCase{false, 1950, 2001, 1}, TKindCase{false, 2150, 0, 0},
                      TKindCase{false, 2150, 50000, 1}, TKindCase{false, 2115, 0, 9}, TKindCase{false, 2695, 0, 9},
                      TKindCase{false, 3247, 0, 9}, TKindCase{false, 2231, 0, 7}, TKindCase{false, 2560, 0, 7},
                      TKindCase{false, 2460, 0, 6}, TKindCase{false, 2786, 0, 6}, TKindCase{false, 3076, 0, 6},
                      TKindCase{false, 2669, 0, 4}, TKindCase{false, 2710, 0, 4}, TKindCase{false, 2807, 0, 4},
                      TKindCase{false, 2830, 0, 4}, TKindCase{false, 2740, 0, 3}, TKindCase{false, 2239, 5000, 3},
                      TKindCase{false, 0, 0, 3}, TKindCase{false, 1468, 0, 3}, TKindCase{true, 1468, 0, 9},
                      TKindCase{true, 1930, 0, 9}, TKindCase{true, 2424, 0, 9}, TKindCase{true, 1599, 0, 7},
                      TKindCase{true, 2348, 0, 7}, TKindCase{true, 1620, 0, 6}, TKindCase{true, 1731, 0, 6},
                      TKindCase{true, 2124, 0, 6}, TKindCase{true, 2311, 0, 6}, TKindCase{true, 1996, 0, 4},
                      TKindCase{true, 2379, 0, 4}, TKindCase{true, 2055, 0, 3}, TKindCase{true, 2029, 0, 3},
                      TKindCase{true, 0, 0, 3}, TKindCase{true, 1950, 5000, 3}));

// ---------------------------------------------------------------- type combos across decree changes

struct TTypeChangeCase {
  int From;
  // The value -1 clears the selection that the first fill made, and the refill is then expected to
  // land on row 0.
  int SelectedRow;
  int To;
  int ExpectedRow;
  const char *ExpectedText;
};

std::ostream &operator<<(std::ostream &os, const TTypeChangeCase &c) {
  return os << c.From << " row " << c.SelectedRow << " -> " << c.To;
}

class ListsBuildingTypeRefill : public ListsTest, public ::testing::WithParamInterface<TTypeChangeCase> {};

TEST_P(ListsBuildingTypeRefill, KeepsTheUseCode) {
  const TTypeChangeCase &c = GetParam();
  TWatchedCombo w;
  InForce(c.From);
  FillBuildingTypeItems(w.Combo);
  w.Combo.setCurrentIndex(c.SelectedRow);
  // Selecting the row above has raised the counter, and what is to be judged is the second fill by
  // itself.
  w.Changes = 0;
  // The combo still shows the rows of the old decree at this point; the refill has to take the
  // selected code from them before it replaces them.
  InForce(c.To);
  FillBuildingTypeItems(w.Combo);
  EXPECT_EQ(w.Combo.currentIndex(), c.ExpectedRow);
  EXPECT_EQ(w.Combo.currentText(), U(c.ExpectedText));
  EXPECT_EQ(w.Changes, 0);
}

// Traced for 441/2013 row 2: its code is 2830, row 2 of the 3/2008 list holds another code, so the
// search from the top finds 2830 at row 1. For 460/2009 row 23 the code is 2115, which the
// 325/2002 list lacks, so the choice falls to row 0.
INSTANTIATE_TEST_SUITE_P(
    Changes, ListsBuildingTypeRefill,
    ::testing::Values(
        // "F. budovy pro služby" is gone; the position now holds the hotels.
        TTypeChangeCase{kDecree460of2009, 7, kDecree450of2012, 6, "F. budovy pro administrativu"},
        // The split R rows: the old position carries the code, so it stays.
        TTypeChangeCase{kDecree456of2008, 20, kDecree460of2009, 20, "R. garáže"},
        TTypeChangeCase{kDecree460of2009, 21, kDecree456of2008, 20, "R. garáže (oprava, údržba)"},
        TTypeChangeCase{kDecree460of2009, 22, kDecree450of2012, 21, "S. skladování a manipulace"},
        TTypeChangeCase{kDecree279of1997, 17, kDecree456of2008, 21, "S. skladování a manipulace"},
        TTypeChangeCase{kDecree456of2008, 21, kDecree3of2008, 17, "S. skladování a manipulace"},
        // The last row of a longer list.
        TTypeChangeCase{kDecree460of2009, 23, kDecree325of2002, 0, "A. zdravotní péče"},
        TTypeChangeCase{kDecree3of2008, 18, kDecree540of2002, 18, "Z. skladování a úprava zemědělských produktů"},
        TTypeChangeCase{kDecree441of2013, 2, kDecree3of2008, 1, "B. budovy pro bohoslužby a náboženské aktivity"},
        TTypeChangeCase{kDecree441of2013, 4, kDecree441of2013, 4, "D. budovy pro společenské a kulturní účely"},
        TTypeChangeCase{kDecree441of2013, -1, kDecree456of2008, 0, "A. budovy pro zdravotnictví"}));

// Goes through all ordered pairs of the 14 entries of kAllBands, including a decree with itself,
// and tries each row of the first as the selection.
TEST_F(ListsTest, BuildingTypeRefillNeverChangesAPresentCode) {
  for (int from : kAllBands)
    for (int to : kAllBands) {
      InForce(from);
      QComboBox combo;
      FillBuildingTypeItems(combo);
      const int rows = combo.count();
      for (int row = 0; row < rows; ++row) {
        // The previous pass left the combo with the rows of the other decree, so the starting list
        // has to be put back before the next row is selected.
        InForce(from);
        FillBuildingTypeItems(combo);
        combo.setCurrentIndex(row);
        const int code = combo.currentData().toInt();
        InForce(to);
        FillBuildingTypeItems(combo);
        ASSERT_GE(combo.currentIndex(), 0);
        // Built under the decree switched to, as the last InForce decides; the code itself was
        // read from the combo before the switch.
        const bool present = BuildingTypeList().IndexOfObject(code) >= 0;
        if (present) {
          // Compares codes and not rows, because a split line has the same code on two rows and
          // the refill may rightly end on either.
          EXPECT_EQ(combo.currentData().toInt(), code) << from << " -> " << to << " row " << row;
        } else {
          // This branch is reached with code 2115, when the switch goes from a list that has the Z
          // row to one of the older lists of 18 rows.
          EXPECT_EQ(combo.currentIndex(), 0) << from << " -> " << to << " row " << row;
        }
      }
    }
}

TEST_F(ListsTest, HallTypeRefillKeepsTheUseCode) {
  QComboBox combo;
  InForce(kDecree460of2009);
  FillHallTypeItems(combo);
  // The selected code is 2124. Row 10 of the 456/2008 list is storage with 1599, so keeping the
  // position would change the use; the search finds 2124 at row 9 instead.
  combo.setCurrentIndex(10); // "I. opravy, údržba"
  InForce(kDecree456of2008);
  FillHallTypeItems(combo);
  EXPECT_EQ(combo.currentIndex(), 9);
  EXPECT_EQ(combo.currentText(), U("I. garáže (opravy, údržba)"));
  combo.setCurrentIndex(12); // "L. budovy pro zemědělství (živočišná produkce)"
  InForce(kDecree460of2009);
  FillHallTypeItems(combo);
  EXPECT_EQ(combo.currentIndex(), 13);
  EXPECT_EQ(combo.currentData().toInt(), 1930);
}

// Shows the order of the decisions: an empty list gives -1, no former selection gives 0, then the
// old row is kept if it still carries the code, then the first row with the code is taken, and
// failing that row 0.
TEST_F(ListsTest, TypeLineAfterRefillCases) {
  TStringList list;
  list.AddObject(U("a"), 10);
  list.AddObject(U("b"), 20);
  list.AddObject(U("c"), 20);
  list.AddObject(U("d"), 30);
  // Code 20 is on rows 1 and 2. The old row 2 still matches and wins over the earlier row 1; in
  // the next case row 0 holds 10, so the first match, row 1, is taken.
  EXPECT_EQ(TypeLineAfterRefill(list, 2, 20), 2);
  EXPECT_EQ(TypeLineAfterRefill(list, 0, 20), 1);
  // An old row past the end of the new list is allowed and simply cannot match, so the code is
  // searched for.
  EXPECT_EQ(TypeLineAfterRefill(list, 9, 30), 3);
  EXPECT_EQ(TypeLineAfterRefill(list, 3, 99), 0);
  // Code 30 is in the list at row 3, yet without a former selection it is not searched for.
  EXPECT_EQ(TypeLineAfterRefill(list, -1, 30), 0);
  EXPECT_EQ(TypeLineAfterRefill(TStringList(), 2, 20), -1);
}

TEST_F(ListsTest, FixedFillersSelectTheFirstRowSilently) {
  using TFiller = void (*)(QComboBox &);
  const std::vector<std::pair<TFiller, int>> fillers = {{FillFamilyHouseTypeItems, 6},
                                                        {FillCellarTypeItems, 3},
                                                        {FillBuildingStructureItems, 8},
                                                        {FillHallStructureItems, 8},
                                                        {FillFamilyHouseStructureItems, 4}};
  for (const auto &[fill, count] : fillers) {
    TWatchedCombo w;
    w.Combo.addItem(QStringLiteral("old"));
    w.Combo.addItem(QStringLiteral("older"));
    // The selection starts away from row 0, so a fill that let its signals through would be
    // counted when the index moves to 0.
    w.Combo.setCurrentIndex(1);
    w.Changes = 0;
    fill(w.Combo);
    // An exact count also shows that the two old items were removed and not added to.
    EXPECT_EQ(w.Combo.count(), count);
    EXPECT_EQ(w.Combo.currentIndex(), 0);
    EXPECT_EQ(w.Changes, 0);
  }
  QComboBox combo;
  FillHallStructureItems(combo);
  // The value tells the hall list from the building list, which has -1241 on the same row under
  // the same text.
  EXPECT_EQ(combo.itemData(5).toInt(), -728);
}

// ---------------------------------------------------------------- locations

TEST_F(ListsTest, RegionListAndItsFiller) {
  const TStringList regions = RegionList();
  ASSERT_EQ(regions.Count(), kRegionCount);
  EXPECT_EQ(regions.Strings(0), U("Praha"));
  EXPECT_EQ(regions.Strings(9), U("kraj Vysočina"));
  EXPECT_EQ(regions.Strings(13), U("Moravskoslezský kraj"));
  QComboBox combo;
  FillRegionItems(combo);
  // Filled twice on purpose: the second fill has to replace the rows and not append them. Unlike
  // the type combos, this one is left with no region selected.
  FillRegionItems(combo);
  EXPECT_EQ(Texts(combo), Texts(regions));
  EXPECT_EQ(combo.currentIndex(), -1);
}

struct TLocationCase {
  int Decree;
  // The row of the region in RegionList, from 0 for Praha to 13; -1 and 14 lie just outside and
  // must give an empty list.
  int Region;
  int Count;
  int Row;
  // Null where an empty list is expected, as there is then no row to compare.
  const char *Text;
};

std::ostream &operator<<(std::ostream &os, const TLocationCase &c) { return os << c.Decree << " region " << c.Region; }

class ListsComparisonLocations : public ListsTest, public ::testing::WithParamInterface<TLocationCase> {};

TEST_P(ListsComparisonLocations, ByRegionAndDecree) {
  const TLocationCase &c = GetParam();
  InForce(c.Decree);
  const TStringList list = ComparisonLocationList(CurrentSection(), c.Region);
  ASSERT_EQ(list.Count(), c.Count);
  if (c.Text) {
    EXPECT_EQ(list.Strings(c.Row), U(c.Text));
  }
}

// The length follows the decree as well as the region. For region 10 the list of 456/2008 has 20
// rows with Blansko at row 12, and that of 460/2009 has 17 with Blansko at row 9, so three Brno
// rows are gone. Prague has 28 parts under 456/2008 and 21 under 364/2010.
INSTANTIATE_TEST_SUITE_P(Regions, ListsComparisonLocations,
                         ::testing::Values(TLocationCase{kDecree387of2011, 0, 21, 20, "PRAHA 21"},
                                           TLocationCase{kDecree364of2010, 0, 21, 0, "PRAHA 1"},
                                           TLocationCase{kDecree456of2008, 0, 28, 27, "PRAHA 28"},
                                           TLocationCase{kProcedures1Apr2010, 0, 28, 27, "PRAHA 28"},
                                           TLocationCase{kDecree456of2008, 10, 20, 11, "Brno 12"},
                                           TLocationCase{kDecree456of2008, 10, 20, 12, "Blansko"},
                                           TLocationCase{kPrinciples14Feb2008, 10, 20, 11, "Brno 12"},
                                           TLocationCase{kDecree460of2009, 10, 17, 9, "Blansko"},
                                           TLocationCase{kDecree460of2009, 10, 17, 16, "do 2 000 obyvatel"},
                                           TLocationCase{kDecree441of2013, 1, 16, 13, "10 001 - 50 000 obyvatel"},
                                           TLocationCase{kDecree441of2013, 2, 9, 7, "2 001 - 10 000 obyvatel"},
                                           TLocationCase{kDecree441of2013, 3, 10, 2, "Plzeň 3"},
                                           TLocationCase{kDecree441of2013, 4, 11, 4, "Cheb"},
                                           TLocationCase{kDecree441of2013, 13, 21, 11, "Ostrava 12"},
                                           TLocationCase{kDecree441of2013, 13, 21, 14, "Havířov"},
                                           TLocationCase{kDecree441of2013, 9, 8, 4, "Žďár nad Sázavou"},
                                           TLocationCase{kDecree441of2013, 12, 8, 1, "Luhačovice"},
                                           TLocationCase{kDecree441of2013, -1, 0, 0, nullptr},
                                           TLocationCase{kDecree441of2013, 14, 0, 0, nullptr}));

TEST_F(ListsTest, OnlySouthBohemiaStopsAtTenThousand) {
  for (int region = 0; region < kRegionCount; ++region) {
    if (region == 0)
      continue; // Prague lists its parts only
    const bool southBohemia = region == 2;
    const TStringList comparison = ComparisonLocationList(CurrentSection(), region);
    const TStringList unit = GuidelineUnitLocationList(region);
    // IndexOf below 0 means that the text is absent, so the class up to 50 000 must be missing in
    // region 2 and present in the others.
    EXPECT_EQ(comparison.IndexOf(U("10 001 - 50 000 obyvatel")) < 0, southBohemia) << region;
    EXPECT_EQ(comparison.Strings(comparison.Count() - 2), U("2 001 - 10 000 obyvatel")) << region;
    // The unit lists have a single class above 2 000 inhabitants. It ends at 10 000 in region 2
    // and must be another text elsewhere, such as the one up to 50 000 expected for regions 3 and
    // 10 below.
    EXPECT_EQ(unit.Strings(unit.Count() - 2) == U("2 001 - 10 000 obyvatel"), southBohemia) << region;
    EXPECT_EQ(unit.Strings(unit.Count() - 1), U("do 2 000 obyvatel")) << region;
  }
}

class ListsGuidelineLocations
    : public ListsTest,
      public ::testing::WithParamInterface<std::pair<std::pair<int, int>, std::vector<const char *>>> {};

// A case is a pair of mode and region with the expected texts. Mode -1 is a marker of this test
// for the unit list and is not passed on as a mode.
TEST_P(ListsGuidelineLocations, ByModeAndRegion) {
  const auto &[key, expected] = GetParam();
  const auto [mode, region] = key;
  std::vector<QString> want;
  for (const char *text : expected)
    want.push_back(U(text));
  // Three regimes far apart must give the same texts, which shows that the guideline lists do not
  // go by the decree.
  for (int decree : {kDecree295of1995, kDecree460of2009, kPrinciples14Feb2008}) {
    InForce(decree);
    // The key has the mode first, while GuidelineLocationList takes the region first; both are
    // plain integers, so the compiler would not notice a swap.
    const TStringList list = mode < 0 ? GuidelineUnitLocationList(region) : GuidelineLocationList(region, mode);
    EXPECT_EQ(Texts(list), want) << mode << " " << region << " " << decree;
  }
}

// Region -1 stands for no region. Modes 1 and 2 still give their general size classes for it,
// while mode 0 gives nothing, as does the unit list for region 14, one past the last.
INSTANTIATE_TEST_SUITE_P(
    Modes, ListsGuidelineLocations,
    ::testing::Values(
        std::make_pair(std::make_pair(0, 3),
                       std::vector<const char *>{"Plzeň", "Domažlice", "Klatovy", "Rokycany", "Tachov",
                                                 "2 001 a více obyvatel", "do 2 000 obyvatel"}),
        std::make_pair(std::make_pair(0, 4),
                       std::vector<const char *>{"Karlovy Vary 1", "Karlovy Vary - ostatní oblasti",
                                                 "Cheb", "Františkovy lázně", "Mariánské lázně", "Sokolov",
                                                 "2 001 a více obyvatel", "do 2 000 obyvatel"}),
        std::make_pair(std::make_pair(0, 13),
                       std::vector<const char *>{"Ostrava", "Bruntál", "Frýdek-Místek", "Karviná", "Nový Jičín",
                                                 "Opava", "2 001 a více obyvatel", "do 2 000 obyvatel"}),
        std::make_pair(std::make_pair(0, 6),
                       std::vector<const char *>{"Česká Lípa", "Jablonec nad Nisou", "Liberec", "Semily",
                                                 "2 001 a více obyvatel", "do 2 000 obyvatel"}),
        std::make_pair(std::make_pair(0, -1), std::vector<const char *>{}),
        std::make_pair(std::make_pair(1, 0), std::vector<const char *>{"Praha"}),
        std::make_pair(std::make_pair(1, 10),
                       std::vector<const char *>{"Brno", "od 1 001 obyvatel", "do 1 000 obyvatel"}),
        std::make_pair(std::make_pair(1, 7), std::vector<const char *>{"od 1 001 obyvatel", "do 1 000 obyvatel"}),
        std::make_pair(std::make_pair(1, -1), std::vector<const char *>{"od 1 001 obyvatel", "do 1 000 obyvatel"}),
        std::make_pair(std::make_pair(2, 0), std::vector<const char *>{"Praha 1", "Praha 2", "Praha 3", "Praha 6",
                                                                       "Praha 21", "Praha - ostatní oblasti"}),
        std::make_pair(std::make_pair(2, 10), std::vector<const char *>{"Brno", "ostatní obce"}),
        std::make_pair(std::make_pair(2, 13), std::vector<const char *>{"nad 50 000 obyvatel", "ostatní obce"}),
        std::make_pair(std::make_pair(2, -1), std::vector<const char *>{"nad 50 000 obyvatel", "ostatní obce"}),
        std::make_pair(std::make_pair(-1, 10),
                       std::vector<const char *>{"Brno 1", "Brno 2", "Brno 3", "Brno 5", "Brno - ostatní oblasti",
                                                 "Blansko", "Břeclav", "Hodonín", "Vyškov", "Znojmo",
                                                 "2 001 - 50 000 obyvatel", "do 2 000 obyvatel"}),
        std::make_pair(std::make_pair(-1, 3),
                       std::vector<const char *>{"Plzeň", "Domažlice", "Klatovy", "Rokycany", "Tachov",
                                                 "2 001 - 50 000 obyvatel", "do 2 000 obyvatel"}),
        std::make_pair(std::make_pair(-1, 14), std::vector<const char *>{})));

TEST_F(ListsTest, GuidelineListsOfPragueAndBigCities) {
  const TStringList prague = GuidelineLocationList(0, kGuidelineByDistrict);
  ASSERT_EQ(prague.Count(), 21);
  EXPECT_EQ(prague.Strings(20), U("Praha 21"));
  EXPECT_EQ(Texts(GuidelineUnitLocationList(0)), Texts(prague));
  const TStringList ostrava = GuidelineUnitLocationList(13);
  ASSERT_EQ(ostrava.Count(), 13);
  EXPECT_EQ(ostrava.Strings(4), U("Ostrava - ostatní oblasti"));
  EXPECT_EQ(ostrava.Strings(7), U("Havířov"));
  EXPECT_EQ(GuidelineUnitLocationList(4).Count(), 10);
  EXPECT_EQ(GuidelineLocationList(10, kGuidelineByDistrict).Count(), 8);
  // A mode past the known ones gives an empty list even for a valid region.
  EXPECT_TRUE(GuidelineLocationList(0, 3).IsEmpty());
}

TEST_F(ListsTest, LocationFillersFollowTheRegionCombo) {
  QComboBox region;
  FillRegionItems(region);
  TWatchedCombo location;
  // The decree fixes the count expected below: 20 rows for region 10, where 460/2009 would give
  // 17.
  InForce(kDecree456of2008);

  region.setCurrentIndex(10);
  FillComparisonDistrictItems(region, location.Combo);
  EXPECT_EQ(location.Combo.count(), 20);
  EXPECT_EQ(location.Combo.currentIndex(), 0);
  // Moves off the first row to show that a location refill does not keep the selection, even when
  // the region and the decree are unchanged; it goes back to row 0, and does so without a signal.
  location.Combo.setCurrentIndex(5);
  location.Changes = 0;
  FillComparisonDistrictItems(region, location.Combo);
  EXPECT_EQ(location.Combo.count(), 20);
  EXPECT_EQ(location.Combo.currentIndex(), 0);
  EXPECT_EQ(location.Changes, 0);

  FillGuidelineUnitLocationItems(region, location.Combo);
  EXPECT_EQ(location.Combo.currentText(), U("Brno 1"));
  FillGuidelineZoneItems(region, location.Combo);
  EXPECT_EQ(Texts(location.Combo), (std::vector<QString>{U("Brno"), U("ostatní obce")}));
  FillGuidelineDistrictItems(region, location.Combo);
  EXPECT_EQ(location.Combo.itemText(1), U("Blansko"));

  // With no region the lists bound to one become empty and the index -1. The municipality sizes at
  // the end need no region and so still offer two lines with the first selected.
  region.setCurrentIndex(-1);
  FillComparisonDistrictItems(region, location.Combo);
  EXPECT_EQ(location.Combo.count(), 0);
  EXPECT_EQ(location.Combo.currentIndex(), -1);
  FillGuidelineDistrictItems(region, location.Combo);
  EXPECT_EQ(location.Combo.count(), 0);
  FillGuidelineUnitLocationItems(region, location.Combo);
  EXPECT_EQ(location.Combo.count(), 0);
  FillGuidelineMunicipalitySizeItems(region, location.Combo);
  EXPECT_EQ(Texts(location.Combo), (std::vector<QString>{U("od 1 001 obyvatel"), U("do 1 000 obyvatel")}));
  EXPECT_EQ(location.Combo.currentIndex(), 0);
}

// ---------------------------------------------------------------- tree species and greenery

TEST_F(ListsTest, MainSpeciesLoseHornbeamFrom441of2013) {
  InForce(kDecree450of2012);
  const TStringList before = TreeSpeciesList();
  ASSERT_EQ(before.Count(), 15);
  EXPECT_EQ(Objects(before), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(before.Strings(11), U("habr"));
  for (int decree : {kDecree441of2013, kDecree53of2016}) {
    InForce(decree);
    const TStringList after = TreeSpeciesList();
    ASSERT_EQ(after.Count(), 14);
    // The entry is left out and the others keep their numbers, so from row 11 on the row and the
    // species number no longer agree. Code that stores a species has to use the object and not the
    // row.
    EXPECT_EQ(after.IndexOfObject(kHornbeamSpecies), -1);
    EXPECT_EQ(after.Strings(5), U("buk"));
    EXPECT_EQ(after.Strings(11), U("olše"));
  }
  InForce(kProcedures1Apr2010);
  EXPECT_EQ(TreeSpeciesList().Count(), 15);
}

TEST_F(ListsTest, DetailedSpeciesHaveHornbeamOnceEitherAfterBeechOrAfterBlackLocust) {
  for (int decree : {kDecree295of1995, kDecree450of2012, kPrinciples14Feb2008, kDecree441of2013, kDecree53of2016}) {
    InForce(decree);
    const TStringList list = TreeSpeciesDetailList();
    ASSERT_EQ(list.Count(), 78) << decree;
    const std::vector<int> objects = Objects(list);
    // All 78 numbers differ, so hornbeam was moved and not entered a second time.
    EXPECT_EQ(std::set<int>(objects.begin(), objects.end()).size(), 78u);
    const int hornbeam = list.IndexOfObject(65);
    const bool from441 = decree == kDecree441of2013 || decree == kDecree53of2016;
    // The number stays 65 in both orders. Under 441/2013 it sits at row 24 right after the beech,
    // and the entries between there and its old place move down by one.
    EXPECT_EQ(hornbeam, from441 ? 24 : 65) << decree;
    EXPECT_EQ(list.Strings(hornbeam), U("habr obecný"));
    EXPECT_EQ(list.Strings(hornbeam - 1), from441 ? U("buk lesní") : U("akát trnovník"));
    EXPECT_EQ(list.Strings(list.IndexOfObject(6)), U("smrky osatní"));
    EXPECT_EQ(list.Strings(77), U("jeřáby ostatní"));
  }
}

TEST_F(ListsTest, GreeneryCategoriesByDecree) {
  TStringList items;
  // A leftover entry shows that the filler empties the list it is given; otherwise the comparison
  // of the objects below would find one too many.
  items.Add(QStringLiteral("left over"));
  InForce(kDecree456of2008);
  FillGreeneryCategoryItems(items);
  EXPECT_EQ(Objects(items), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(items.Strings(7).startsWith(U("8. pruhy a pásy")));
  InForce(kProcedures1Apr2010);
  FillGreeneryCategoryItems(items);
  EXPECT_EQ(items.Count(), 8);
  InForce(kDecree460of2009);
  FillGreeneryCategoryItems(items);
  // Number 8 is the category added second in the list, so that the existing ones keep their
  // numbers. The number is not the one printed in the text either: here number 1 reads "3.", and
  // under 456/2008 number 7 reads "8.".
  EXPECT_EQ(Objects(items), (std::vector<int>{0, 8, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(items.Strings(2), U("3. parky v nezpevněných plochách veřejných prostranství"));
}

TEST_F(ListsTest, MainSpeciesComboTurnsHornbeamIntoBeech) {
  TWatchedCombo w;
  InForce(kDecree450of2012);
  FillTreeSpeciesItems(w.Combo);
  EXPECT_EQ(w.Combo.currentIndex(), -1);
  // Row 11 is hornbeam under 450/2012, where rows and species numbers still agree.
  w.Combo.setCurrentIndex(11);
  w.Changes = 0;
  InForce(kDecree441of2013);
  FillTreeSpeciesItems(w.Combo);
  EXPECT_EQ(w.Combo.count(), 14);
  EXPECT_EQ(w.Combo.currentText(), U("buk"));
  // Going back to a decree that has hornbeam does not bring it back: the combo by then holds
  // beech, number 5, and the refill keeps that.
  InForce(kDecree450of2012);
  FillTreeSpeciesItems(w.Combo);
  EXPECT_EQ(w.Combo.currentText(), U("buk"));
  EXPECT_EQ(w.Combo.currentIndex(), 5);
  EXPECT_EQ(w.Changes, 0);
  // Birch shows the ordinary case: its number is kept while its row goes from 14 to 13, as the
  // hornbeam row above it is gone.
  w.Combo.setCurrentIndex(14);
  InForce(kDecree441of2013);
  FillTreeSpeciesItems(w.Combo);
  EXPECT_EQ(w.Combo.currentText(), U("bříza"));
  EXPECT_EQ(w.Combo.currentIndex(), 13);
}

TEST_F(ListsTest, DetailedSpeciesComboKeepsTheNumber) {
  QComboBox combo;
  InForce(kDecree450of2012);
  FillTreeSpeciesDetailItems(combo);
  EXPECT_EQ(combo.currentIndex(), -1);
  // Row 65 is number 65 in the older order. The refill finds that number at row 24, so here
  // hornbeam stays hornbeam and is not turned into beech.
  combo.setCurrentIndex(65);
  InForce(kDecree441of2013);
  FillTreeSpeciesDetailItems(combo);
  EXPECT_EQ(combo.currentIndex(), 24);
  EXPECT_EQ(combo.currentText(), U("habr obecný"));
  // An empty selection stays empty, where the greenery combo below would choose its first entry.
  combo.setCurrentIndex(-1);
  FillTreeSpeciesDetailItems(combo);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(ListsTest, GreeneryComboKeepsTheNumberElseTheFirstEntry) {
  TWatchedCombo w;
  InForce(kDecree456of2008);
  RefillGreeneryCategoryCombo(w.Combo);
  EXPECT_EQ(w.Combo.currentIndex(), 0); // nothing selected counts as number 0
  w.Combo.setCurrentIndex(1);
  w.Changes = 0;
  InForce(kDecree460of2009);
  RefillGreeneryCategoryCombo(w.Combo);
  // Row 1 held number 1 under 456/2008; with number 8 put in at row 1, number 1 is now at row 2.
  EXPECT_EQ(w.Combo.currentIndex(), 2);
  EXPECT_EQ(w.Combo.currentText(), U("3. parky v nezpevněných plochách veřejných prostranství"));
  w.Combo.setCurrentIndex(1); // number 8
  w.Changes = 0;
  InForce(kPrinciples14Feb2008);
  RefillGreeneryCategoryCombo(w.Combo);
  EXPECT_EQ(w.Combo.count(), 8);
  EXPECT_EQ(w.Combo.currentIndex(), 0);
  EXPECT_EQ(w.Changes, 0);
}

// ---------------------------------------------------------------- data-file primitives

QByteArray Int32Bytes(qint32 value) {
  // Builds the bytes by shifting, lowest first, so the result does not depend on the byte order of
  // the machine. The cast to unsigned keeps the shifts free of the sign: -123456789 is F8A432EB in
  // hexadecimal and gives EB 32 A4 F8.
  QByteArray bytes(4, '\0');
  for (int i = 0; i < 4; ++i)
    bytes[i] = char((quint32(value) >> (8 * i)) & 0xFF);
  return bytes;
}

TEST_F(ListsTest, DataFilePrimitivesReadLittleEndianAndCp1250) {
  QByteArray data = Int32Bytes(-123456789);
  data += QByteArray::fromHex("1f85eb51b81e0940"); // 3.14
  // A string is one length byte and then that many CP1250 bytes. These four letters take one byte
  // each there, whereas in UTF-8 they would take six, so the length 4 also pins the encoding.
  data += char(4) + ToCp1250(U("žluť"));
  data += char(0);
  QBuffer buffer(&data);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  // The reads share the position of the buffer and must come in the order in which the bytes were
  // put together.
  EXPECT_EQ(ReadDataFileInt32(buffer), -123456789);
  // Exact equality is right here, since the eight bytes are taken over as they stand and nothing
  // is computed.
  EXPECT_EQ(ReadDataFileDouble(buffer), 3.14);
  QString text;
  ReadDataFileString(buffer, text);
  EXPECT_EQ(text, U("žluť"));
  // Given a content beforehand, so that a reader which left the text alone at length 0 would be
  // noticed.
  text = QStringLiteral("x");
  ReadDataFileString(buffer, text);
  EXPECT_EQ(text, QString());
  // The 18 bytes must be used up exactly; a reader that took one too few would pass the value
  // checks and fail here.
  EXPECT_TRUE(buffer.atEnd());
}

TEST_F(ListsTest, DataFileShortReadsRaise) {
  struct TCase {
    QByteArray Data;
    int Read; // 0 integer, 1 double, 2 string
  };
  // The integer and the double are each one byte short, one string lacks even its length byte, and
  // the other announces five characters and has four. That literal is split because the letters
  // after \x05 are hexadecimal digits and would be taken into the escape.
  const std::vector<TCase> cases = {{QByteArray(3, '\1'), 0},
                                    {QByteArray(7, '\1'), 1},
                                    {QByteArray(), 2},
                                    {QByteArray("\x05"
                                                "abcd"),
                                     2},
                                    {QByteArray(), 0}};
  for (const TCase &c : cases) {
    // QBuffer needs an array it may write to, and the case is const, so it works on a copy that
    // lives as long as the buffer.
    QByteArray data = c.Data;
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QString text;
    switch (c.Read) {
    case 0:
      EXPECT_THROW(ReadDataFileInt32(buffer), EInOutError);
      break;
    case 1:
      EXPECT_THROW(ReadDataFileDouble(buffer), EInOutError);
      break;
    default:
      EXPECT_THROW(ReadDataFileString(buffer, text), EInOutError);
      break;
    }
  }
}

} // namespace

// The paragraph lists of building land, other land and water areas by the
// decree in force: their lines and codes, the refill of a combo that keeps the
// chosen code, and the re-validation of a choice stored in an item table.

#include "decree/uIdPredpisu.h"
#include "decree/uOdstavceDruhuPozemku.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/helpers/uOdstavceDruhuPozemkuWidgets.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The lists of the loaded section's decree.
void FillWater(TStringList &Items) { FillWaterAreaParagraphItems(Items, CurrentSection()); }
// Narrows the fill to the one parameter that TFill takes. CurrentSection() is read on each call,
// so one entry in a table of lists follows whatever decree was set last.
void FillBuilding(TStringList &Items) { FillBuildingLandParagraphItems(Items, CurrentSection()); }

// Looks like an ordinary space in an editor and in failure messages but does not compare equal to
// one, so the tests name it or write it as an escape.
const QChar kNbsp(0x00a0);

// The decrees and regimes whose lists differ somewhere, oldest first.
const std::vector<int> kEveryDecree = {
    kDecree182of1988,    kDecree316of1990,     kDecree589of1990,   kDecree40of1991,  kDecree393of1991,
    kDecree110of1992,    kDecree611of1992,     kDecree178of1994,   kDecree295of1995, kDecree279of1997,
    kDecree127of1999,    kDecree173of2000,     kDecree338of2001,   kDecree325of2002, kDecree540of2002,
    kDecree452of2003,    kDecree640of2004,     kDecree617of2006,   kDecree76of2007,  kDecree3of2008,
    kDecree456of2008,    kDecree460of2009,     kDecree364of2010,   kDecree387of2011, kDecree450of2012,
    kDecree441of2013,    kDecree199of2014,     kDecree345of2015,   kDecree53of2016,  kPrinciples14Feb2008,
    kPrinciples1May2008, kPrinciples30Jan2009, kPrinciples1Jan2010};

using TFill = std::function<void(TStringList &)>;
using TRefill = std::function<void(QComboBox &)>;
// Lines written with ordinary spaces; where the stored texts have no-break
// spaces is checked on its own.
using TRows = std::vector<std::pair<const char *, int>>;

// Pairs the two ways to get one list: Fill writes the lines and codes into a plain list, Refill
// puts them into a combo. The tests use the first as the measure of the second.
struct TList {
  const char *Name;
  TFill Fill;
  TRefill Refill;
  // Every space of the lines is a no-break space: under every decree (1), or
  // from this decree on outside the principles regimes; 0 never.
  int AllSpacesNoBreakFrom;
};

// Built once, on the first call. The lambdas fix the flag that leaves out the first three
// subsections, but ask for the section when they run, so the table stays valid while tests change
// the decree.
const std::vector<TList> &Lists() {
  static const std::vector<TList> lists = {
      {"water areas", FillWater, RefillWaterAreaParagraphCombo, kDecree441of2013},
      {"subsections", [](TStringList &l) { FillBuildingLandSubsectionItems(l, false, CurrentSection()); },
       [](QComboBox &c) { RefillBuildingLandSubsectionCombo(c, false); }, 0},
      {"subsections without the first three",
       [](TStringList &l) { FillBuildingLandSubsectionItems(l, true, CurrentSection()); },
       [](QComboBox &c) { RefillBuildingLandSubsectionCombo(c, true); }, 0},
      {"other land", FillOtherLandParagraphItems, RefillOtherLandParagraphCombo, 1},
      {"building land", FillBuilding, RefillBuildingLandParagraphCombo, 0},
      {"building land from 2013", FillBuildingLand2013ParagraphItems, RefillBuildingLand2013ParagraphCombo, 0},
  };
  return lists;
}

using TLines = std::vector<std::pair<QString, int>>;

// The lines of List with every no-break space read as a space.
TLines Readable(const TStringList &List) {
  // The text is copied before the replacement, since replace() changes the string it is called on
  // and the item belongs to the caller's list.
  TLines lines;
  for (const TStringItem &item : List.Items())
    lines.emplace_back(QString(item.Text).replace(kNbsp, u' '), item.Object);
  return lines;
}

// Brings the expected rows to the same type as the lines read from a list, so both sides of a
// comparison are built alike and differ only in content.
TLines Readable(const TRows &Rows) {
  TLines lines;
  for (const auto &[text, code] : Rows)
    lines.emplace_back(QString::fromUtf8(text), code);
  return lines;
}

// Holds the document whose decree the fills and refills read. As a base class it is built before
// the members of ParagraphRevalidation, so the document state exists before the data module there.
class ParagraphListsTest : public ::testing::Test {
protected:
  // May be called many times in one test. Each call changes what the next fill or refill produces,
  // but leaves lists and combos already filled as they are.
  void InForce(int DecreeId) { Document.Decree(DecreeId); }
  // Starts from a new list on purpose: the fills append, so a reused list would mix the lines of
  // two decrees.
  TStringList Filled(const TFill &Fill) {
    TStringList list;
    Fill(list);
    return list;
  }
  TDocumentState Document;
};

// ---------------------------------------------------------------- lines and codes

const TRows kWaterFrom2013 = {{"§ 8 odst. 2", 2},
                              {"§ 8 odst. 3 písm. a)", 31},
                              {"§ 8 odst. 3 písm. b)", 32},
                              {"§ 8 odst. 4", 4},
                              {"§ 8 odst. 6", 6}};
// The codes count from 0 and are not the subsection numbers: "odst. 3" has 2. In the list from
// 441/2013 the code 2 belongs to "§ 8 odst. 2", so a code kept across that change lands on another
// subsection.
const TRows kWaterBefore = {{"odst. 1", 0},          {"odst. 2", 1}, {"odst. 3", 2}, {"odst. 4 písm. a)", 3},
                            {"odst. 4 písm. b)", 4}, {"odst. 5", 5}, {"odst. 7", 6}};
// The earlier list with two letters put in after "odst. 2". They take the new codes 7 and 8, so
// the older lines keep theirs and the codes no longer rise down the list.
const TRows kWater450 = {{"odst. 1", 0},          {"odst. 2", 1}, {"odst. 2 písm. a)", 7},
                         {"odst. 2 písm. b)", 8}, {"odst. 3", 2}, {"odst. 4 písm. a)", 3},
                         {"odst. 4 písm. b)", 4}, {"odst. 5", 5}, {"odst. 7", 6}};

// The regime gives "odst. 1" the code 2, which under the decrees belongs to "odst. 3". The same
// number therefore means different subsections on the two sides.
const TRows kSubsectionsRegime = {{"odst. 1", 2}, {"odst. 2 písm. a)", 3}, {"odst. 2 písm. b)", 4}};

const TRows kOtherBefore2014 = {{"§ 9 odst. 2 písm. a)", 21},
                                {"§ 9 odst. 2 písm. b)", 22},
                                {"§ 9 odst. 3", 3},
                                {"§ 9 odst. 4", 4},
                                {"§ 9 odst. 5", 5}};
// The wording moves while the codes stay: 22 was "odst. 2 písm. b)" and is "odst. 3" here, 3 was
// "odst. 3" and is "odst. 4". A stored choice has to be followed by its code, as its text may now
// name another line.
const TRows kOther2014 = {
    {"§ 9 odst. 2", 21}, {"§ 9 odst. 3", 22}, {"§ 9 odst. 4", 3}, {"§ 9 odst. 5", 4}, {"§ 9 odst. 6", 5}};
// Subsection 4 is split in three. Its first part keeps the code 3, so older choices land there,
// and the other two get 31 and 32.
const TRows kOtherFrom2015 = {{"§ 9 odst. 2", 21},  {"§ 9 odst. 3", 22}, {"§ 9 odst. 4a", 3}, {"§ 9 odst. 4b", 31},
                              {"§ 9 odst. 4c", 32}, {"§ 9 odst. 5", 4},  {"§ 9 odst. 6", 5}};

// The first line has 16 and the second 0, as in the lists of § 28, so a choice can cross between a
// decree and the regime by its code.
const TRows kBuildingRegime = {
    {"Čl. 32 odst. 1", 16},           {"Čl. 32 odst. 2", 0}, {"Čl. 32 odst. 3", 1}, {"Čl. 32 odst. 4", 2},
    {"Čl. 32 odst. 4 druhá věta", 3}, {"Čl. 32 odst. 5", 4}, {"Čl. 32 odst. 6", 5}};
// Three lines share the code 0: "odst. 2", "odst. 8" and "§ 28a odst. 2". A search by code finds
// the first of them, so a choice of either later line comes back as "odst. 2" after a refill.
const TRows kBuildingFrom2011 = {{"§ 28 odst. 1", 16},
                                 {"§ 28 odst. 2", 0},
                                 {"§ 28 odst. 3", 1},
                                 {"§ 28 odst. 3 písm. a)", 11},
                                 {"§ 28 odst. 3 písm. b)", 12},
                                 {"§ 28 odst. 4", 2},
                                 {"§ 28 odst. 5", 5},
                                 {"§ 28 odst. 6 písm. a) - nezpevněný/prašný povrch", 20},
                                 {"§ 28 odst. 6 písm. a) - zpevněný, neprašný povrch", 21},
                                 {"§ 28 odst. 6 písm. b)", 22},
                                 {"§ 28 odst. 7", 23},
                                 {"§ 28 odst. 8", 0},
                                 {"§ 28a odst. 2", 0}};
// The codes 18 and 19 for subsection 7 occur in this building-land table alone. A choice of them
// has no match under any other decree and falls to the first line.
const TRows kBuilding2006 = {{"§ 28 odst. 1", 16},
                             {"§ 28 odst. 2", 0},
                             {"§ 28 odst. 3", 1},
                             {"§ 28 odst. 3 písm. a)", 11},
                             {"§ 28 odst. 3 písm. b)", 12},
                             {"§ 28 odst. 4", 2},
                             {"§ 28 odst. 5", 5},
                             {"§ 28 odst. 7", 18},
                             {"§ 28 odst. 7 navazující na odst. 2", 19},
                             {"§ 28 odst. 8", 9},
                             {"§ 28 odst. 9", 0}};
// Differs from the list from 456/2008 in two lines: code 20 is plain "odst. 7" without a letter,
// and "odst. 8" has 9 instead of 23.
const TRows kBuilding3of2008 = {{"§ 28 odst. 1", 16},
                                {"§ 28 odst. 2", 0},
                                {"§ 28 odst. 3", 1},
                                {"§ 28 odst. 3 písm. a)", 11},
                                {"§ 28 odst. 3 písm. b)", 12},
                                {"§ 28 odst. 4", 2},
                                {"§ 28 odst. 5", 5},
                                {"§ 28 odst. 7", 20},
                                {"§ 28 odst. 7 písm. a) - zpevněný, neprašný povrch", 21},
                                {"§ 28 odst. 7 písm. b)", 22},
                                {"§ 28 odst. 8", 9},
                                {"§ 28 odst. 9", 0}};
// "odst. 8" carries 23 here, the code that the list from 387/2011 gives to "odst. 7". The refill
// and re-validation cases below lean on this pair.
const TRows kBuildingFrom456of2008 = {{"§ 28 odst. 1", 16},
                                      {"§ 28 odst. 2", 0},
                                      {"§ 28 odst. 3", 1},
                                      {"§ 28 odst. 3 písm. a)", 11},
                                      {"§ 28 odst. 3 písm. b)", 12},
                                      {"§ 28 odst. 4", 2},
                                      {"§ 28 odst. 5", 5},
                                      {"§ 28 odst. 7 písm. a) - nezpevněný/prašný povrch", 20},
                                      {"§ 28 odst. 7 písm. a) - zpevněný, neprašný povrch", 21},
                                      {"§ 28 odst. 7 písm. b)", 22},
                                      {"§ 28 odst. 8", 23},
                                      {"§ 28 odst. 9", 0}};
// "odst. 5" has its own code 17 here, because 5 stands for subsection 8 following subsection 2. In
// the newer lists "odst. 5" has the code 5.
const TRows kBuilding640 = {{"§ 28 odst. 1", 16},
                            {"§ 28 odst. 2", 0},
                            {"§ 28 odst. 3", 1},
                            {"§ 28 odst. 3 písm. a)", 11},
                            {"§ 28 odst. 3 písm. b)", 12},
                            {"§ 28 odst. 4", 2},
                            {"§ 28 odst. 5", 17},
                            {"§ 28 odst. 6", 3},
                            {"§ 28 odst. 7", 4},
                            {"§ 28 odst. 7 písm. a)", 14},
                            {"§ 28 odst. 7 písm. b)", 15},
                            {"§ 28 odst. 8 navazující na odst. 2", 5},
                            {"§ 28 odst. 8 navazující na odst. 6", 6},
                            {"§ 28 odst. 10", 7},
                            {"§ 28 odst. 11", 9}};
// The thirteen lines that 540/2002 and 452/2003 have in common. The cases add the different
// endings: 540/2002 splits "odst. 9" into two sentences with codes 7 and 8, 452/2003 has one line
// with 7.
const TRows kBuilding2002Start = {{"§ 28 odst. 1", 16},
                                  {"§ 28 odst. 2", 0},
                                  {"§ 28 odst. 3", 1},
                                  {"§ 28 odst. 3 písm. a)", 11},
                                  {"§ 28 odst. 3 písm. b)", 12},
                                  {"§ 28 odst. 3 písm. b) nad přípustnou zastavěnost", 13},
                                  {"§ 28 odst. 4", 2},
                                  {"§ 28 odst. 5", 3},
                                  {"§ 28 odst. 6", 4},
                                  {"§ 28 odst. 6 písm. a)", 14},
                                  {"§ 28 odst. 6 písm. b)", 15},
                                  {"§ 28 odst. 7 navazující na odst. 2", 5},
                                  {"§ 28 odst. 7 navazující na odst. 5", 6}};
// The whole list of 279/1997, 173/2000 and 325/2002. 127/1999, which lies between them, has one
// more line, added in its case.
const TRows kBuilding1997 = {{"§ 23 odst. 1", 0},
                             {"§ 23 odst. 2 první věta", 1},
                             {"§ 23 odst. 2 druhá věta", 11},
                             {"§ 23 odst. 2 třetí věta", 12},
                             {"§ 23 odst. 3", 2},
                             {"§ 23 odst. 4", 3},
                             {"§ 23 odst. 5", 4},
                             {"§ 23 odst. 6 navazující na odst. 1", 5},
                             {"§ 23 odst. 6 navazující na odst. 4", 6},
                             {"§ 23 odst. 8 první věta", 7},
                             {"§ 23 odst. 8 druhá věta", 8},
                             {"§ 23 odst. 9", 9}};
const TRows kBuilding1994 = {{"§ 23 odst. 1", 0},
                             {"§ 23 odst. 2", 1},
                             {"§ 23 odst. 3 navazující na odst. 1", 2},
                             {"§ 23 odst. 3 navazující na odst. 2", 3},
                             {"§ 23 odst. 4", 4},
                             {"§ 23 odst. 5", 5}};
// The list of 393/1991 and 110/1992. The case of 611/1992 is cut from it by position, so a row
// added or moved at the start would change that case too.
const TRows kBuilding1991 = {{"§ 15 odst. 1", 0}, {"§ 15 odst. 2", 1}, {"§ 15 odst. 3", 2}, {"§ 15 odst. 4", 3},
                             {"§ 15 odst. 5", 4}, {"§ 15 odst. 6", 5}, {"§ 15 odst. 9", 6}};
// The codes 2 and 3 are missing as the list has no lines for subsections 3 and 4. The list of
// 182/1988 has both and is otherwise the same.
const TRows kBuilding1990 = {{"§ 14 odst. 1", 0},
                             {"§ 14 odst. 1, zahrady netvořící funkční celek", 5},
                             {"§ 14 odst. 2", 1},
                             {"§ 14 odst. 5", 4}};

// A variant of a subsection gets the subsection's number with a digit added: 31 for the road in 3,
// 61 and 62 for the water works in 6. Subsection 6 has no plain line, so no code 6 exists.
const TRows kBuilding2013 = {
    {"§ 4 odst. 1", 1},
    {"§ 4 odst. 2", 2},
    {"§ 4 odst. 3", 3},
    {"§ 4 odst. 3 - veřejná komunikace se zpevněným povrchem", 31},
    {"§ 4 odst. 4", 4},
    {"§ 4 odst. 5", 5},
    {"§ 4 odst. 6 - pozemek zastavěný vodním dílem", 61},
    {"§ 4 odst. 6 - pozemek (nebo část) nezastavěný, ale vymezený k zastavění vodním dílem", 62}};
// The lines common to 2014 and 2015, from subsection 3 on. Subsection 4 is gone, and with it the
// code 4. The codes 31 and 62 stay with a new wording, so they must be compared with this table
// and not with the one above.
const TRows kBuilding2014End = {
    {"§ 4 odst. 3", 3},
    {"§ 4 odst. 3 - omezení ZC pro veřejnou komunikaci se zpevněným povrchem a dráhu", 31},
    {"§ 4 odst. 5", 5},
    {"§ 4 odst. 6 - pozemek zastavěný vodním dílem", 61},
    {"§ 4 odst. 6 - pro pozemek nezastavěný, ale určený k zastavění stavbou vodního díla", 62}};

// Appends the parts in the order given. That order is part of what is tested, since the first line
// is where a lost choice goes.
TRows Join(std::initializer_list<TRows> Parts) {
  TRows rows;
  for (const TRows &part : Parts)
    rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

// List is there for the failure message; what gets read is decided by Fill and Decree.
struct TRowsCase {
  const char *List;
  int Decree;
  TFill Fill;
  TRows Expected;
};

// Sets each decree in turn, fills the list and compares lines, codes and order at once. Both sides
// have ordinary spaces by then, so a misplaced no-break space does not show here; it has a test of
// its own.
TEST_F(ParagraphListsTest, EachDecreeHasItsLinesAndCodes) {
  // Returns a fill with the flag fixed. The inner lambda holds the flag by value because it
  // outlives this call inside the table of cases.
  const auto subsections = [](bool WithoutFirstThree) {
    return [WithoutFirstThree](TStringList &l) {
      FillBuildingLandSubsectionItems(l, WithoutFirstThree, CurrentSection());
    };
  };
  const TRows firstThree = {{"odst. 1", 0}, {"odst. 2", 1}, {"odst. 3", 2}};
  const TRows lettersAB = {{"odst. 4 písm. a)", 3}, {"odst. 4 písm. b)", 4}};
  const TRows letterC = {{"odst. 4 písm. c)", 5}};
  // The undivided subsection 4 takes the code 4 that "písm. b)" had, not the 3 of "písm. a)". A
  // choice of b) thus survives the change by its code.
  const TRows whole4 = {{"odst. 4", 4}};
  const TRows cases2014 = Join({{{"§ 4 odst. 1", 1}, {"§ 4 odst. 2", 2}}, kBuilding2014End});
  // From 345/2015 subsection 2 is split: the line with utilities keeps the code 2 and the one
  // without gets 21. That makes eight lines against the seven of 2014.
  const TRows cases2015 =
      Join({{{"§ 4 odst. 1", 1}, {"§ 4 odst. 2 se sítěmi", 2}, {"§ 4 odst. 2 bez sítí", 21}}, kBuilding2014End});
  // Takes the first row and then everything from the third, which leaves out "§ 15 odst. 2" with
  // its code 1. The other codes are not renumbered: 0, 2, 3, 4, 5, 6.
  const TRows from1991Without2 = Join({{kBuilding1991.front()}, TRows(kBuilding1991.begin() + 2, kBuilding1991.end())});
  const TRows building1988 = {{"§ 14 odst. 1", 0}, {"§ 14 odst. 1, zahrady netvořící funkční celek", 5},
                              {"§ 14 odst. 2", 1}, {"§ 14 odst. 3", 2},
                              {"§ 14 odst. 4", 3}, {"§ 14 odst. 5", 4}};

  const std::vector<TRowsCase> cases = {
      {"water", kDecree441of2013, FillWater, kWaterFrom2013},
      {"water", kDecree53of2016, FillWater, kWaterFrom2013},
      {"water", kDecree450of2012, FillWater, kWater450},
      {"water", kDecree387of2011, FillWater, kWaterBefore},
      {"water", kDecree182of1988, FillWater, kWaterBefore},
      {"water", kPrinciples1Jan2010, FillWater, kWaterBefore},

      {"subsections", kPrinciples14Feb2008, subsections(false), kSubsectionsRegime},
      {"subsections", kPrinciples1Jan2010, subsections(true), kSubsectionsRegime},
      {"subsections", kDecree182of1988, subsections(false), Join({firstThree, lettersAB})},
      {"subsections", kDecree540of2002, subsections(true), lettersAB},
      {"subsections", kDecree617of2006, subsections(false), Join({firstThree, lettersAB, letterC})},
      {"subsections", kDecree76of2007, subsections(true), Join({lettersAB, letterC})},
      {"subsections", kDecree3of2008, subsections(false), Join({firstThree, lettersAB})},
      {"subsections", kDecree460of2009, subsections(true), lettersAB},
      {"subsections", kDecree364of2010, subsections(false), Join({firstThree, whole4})},
      {"subsections", kDecree364of2010, subsections(true), whole4},
      {"subsections", kDecree345of2015, subsections(true), whole4},

      {"other land", kDecree441of2013, FillOtherLandParagraphItems, kOtherBefore2014},
      {"other land", kPrinciples30Jan2009, FillOtherLandParagraphItems, kOtherBefore2014},
      {"other land", kDecree199of2014, FillOtherLandParagraphItems, kOther2014},
      {"other land", kDecree345of2015, FillOtherLandParagraphItems, kOtherFrom2015},
      {"other land", kDecree53of2016, FillOtherLandParagraphItems, kOtherFrom2015},

      {"building land", kPrinciples14Feb2008, FillBuilding, kBuildingRegime},
      {"building land", kPrinciples1Jan2010, FillBuilding, kBuildingRegime},
      {"building land", kDecree387of2011, FillBuilding, kBuildingFrom2011},
      {"building land", kDecree450of2012, FillBuilding, kBuildingFrom2011},
      {"building land", kDecree53of2016, FillBuilding, kBuildingFrom2011},
      {"building land", kDecree364of2010, FillBuilding, kBuildingFrom456of2008},
      {"building land", kDecree460of2009, FillBuilding, kBuildingFrom456of2008},
      {"building land", kDecree456of2008, FillBuilding, kBuildingFrom456of2008},
      {"building land", kDecree3of2008, FillBuilding, kBuilding3of2008},
      {"building land", kDecree76of2007, FillBuilding, kBuilding2006},
      {"building land", kDecree617of2006, FillBuilding, kBuilding2006},
      {"building land", kDecree640of2004, FillBuilding, kBuilding640},
      {"building land", kDecree452of2003, FillBuilding,
       Join({kBuilding2002Start, {{"§ 28 odst. 9", 7}, {"§ 28 odst. 10", 9}}})},
      {"building land", kDecree540of2002, FillBuilding,
       Join({kBuilding2002Start,
             {{"§ 28 odst. 9 první věta", 7}, {"§ 28 odst. 9 druhá věta", 8}, {"§ 28 odst. 10", 9}}})},
      {"building land", kDecree325of2002, FillBuilding, kBuilding1997},
      {"building land", kDecree173of2000, FillBuilding, kBuilding1997},
      {"building land", kDecree127of1999, FillBuilding, Join({kBuilding1997, {{"§ 23 odst. 12", 10}}})},
      {"building land", kDecree279of1997, FillBuilding, kBuilding1997},
      {"building land", kDecree295of1995, FillBuilding, kBuilding1994},
      {"building land", kDecree178of1994, FillBuilding, kBuilding1994},
      {"building land", kDecree611of1992, FillBuilding, from1991Without2},
      {"building land", kDecree110of1992, FillBuilding, kBuilding1991},
      {"building land", kDecree393of1991, FillBuilding, kBuilding1991},
      {"building land", kDecree40of1991, FillBuilding, kBuilding1990},
      {"building land", kDecree316of1990, FillBuilding, kBuilding1990},
      {"building land", kDecree182of1988, FillBuilding, building1988},

      {"building land from 2013", kDecree441of2013, FillBuildingLand2013ParagraphItems, kBuilding2013},
      {"building land from 2013", kPrinciples1May2008, FillBuildingLand2013ParagraphItems, kBuilding2013},
      {"building land from 2013", kDecree199of2014, FillBuildingLand2013ParagraphItems, cases2014},
      {"building land from 2013", kDecree345of2015, FillBuildingLand2013ParagraphItems, cases2015},
      {"building land from 2013", kDecree53of2016, FillBuildingLand2013ParagraphItems, cases2015},
  };
  for (const TRowsCase &c : cases) {
    InForce(c.Decree);
    EXPECT_EQ(Readable(Filled(c.Fill)), Readable(c.Expected)) << c.List << " under " << c.Decree;
  }
}

// Callers may join several lists, so a fill must not clear its target. The expected count is the
// line already there, the single "odst. 4" of 364/2010 and the seven lines of the water list.
TEST_F(ParagraphListsTest, AFillAppendsToWhatTheListHolds) {
  InForce(kDecree364of2010);
  TStringList list;
  list.AddObject(QStringLiteral("ponechat"), 99);
  FillBuildingLandSubsectionItems(list, true, CurrentSection());
  FillWaterAreaParagraphItems(list, CurrentSection());
  ASSERT_EQ(list.Count(), 1 + 1 + 7);
  EXPECT_EQ(list.Strings(0), QStringLiteral("ponechat"));
  EXPECT_EQ(list.Strings(1), QStringLiteral("odst. 4"));
  EXPECT_EQ(list.Strings(2), QStringLiteral("odst. 1"));
}

// The stored texts have no-break spaces in the lists of the newer decrees
// throughout, after "§" in the older paragraph lists, and nowhere in the
// lines that begin with "odst." or "Čl. 32".
TEST_F(ParagraphListsTest, NoBreakSpacesStandWhereTheStoredTextsHaveThem) {
  for (int decree : kEveryDecree) {
    InForce(decree);
    for (const TList &l : Lists()) {
      const TStringList list = Filled(l.Fill);
      for (const TStringItem &item : list.Items()) {
        const QString &t = item.Text;
        SCOPED_TRACE(::testing::Message() << l.Name << " under " << decree << ": " << t.toStdString());
        ASSERT_FALSE(t.isEmpty());
        const int from = l.AllSpacesNoBreakFrom;
        // The upper bound keeps the principles out, as their ids start at kFirstRegimeId and would
        // otherwise pass as newer decrees. For the water list, 450/2012 gives false, 441/2013 true
        // and the principles of 2010 false again.
        const bool throughout = from == 1 || (from != 0 && decree >= from && decree < kFirstRegimeId);
        if (throughout) {
          EXPECT_FALSE(t.contains(u' '));
          // Demands at least one no-break space, since a line that had lost its spaces altogether
          // would satisfy the check above.
          EXPECT_TRUE(t.contains(kNbsp));
        } else if (t.startsWith(QStringLiteral("odst. ")) || t.startsWith(QStringLiteral("Čl. 32 "))) {
          EXPECT_FALSE(t.contains(kNbsp));
        } else {
          EXPECT_TRUE(t.startsWith(QStringLiteral("§\u00a0")));
          // The one no-break space is the one after "§", so the remaining spaces of the line have
          // to be ordinary.
          EXPECT_EQ(t.count(kNbsp), 1);
        }
      }
    }
  }
}

// The table of cases does not pair each list with each decree, and the check of spaces passes over
// a list without lines. This test closes that gap, also for decrees older than the paragraph the
// list is about.
TEST_F(ParagraphListsTest, EveryDecreeHasLinesInEveryList) {
  for (int decree : kEveryDecree) {
    InForce(decree);
    for (const TList &l : Lists())
      EXPECT_FALSE(Filled(l.Fill).IsEmpty()) << l.Name << " under " << decree;
  }
}

// ---------------------------------------------------------------- refills

// A combo that counts the change signals a refill must not send.
struct TWatchedCombo {
  // A QComboBox can be neither copied nor moved, so this struct cannot be either, and the pointer
  // to it held by the connection below stays valid.
  QComboBox Combo;
  int Changes = 0;
  TWatchedCombo() {
    QObject::connect(&Combo, &QComboBox::currentIndexChanged, [this] { ++Changes; });
  }
};

// From and Selected make the state before the refill, To the decree it runs under. Selected is
// searched for literally, so it must have its no-break spaces where the stored text has them.
struct TRefillCase {
  const char *Why;
  TRefill Refill;
  int From;
  const char *Selected; // nullptr: nothing selected
  int To;
  const char *ExpectedText;
  int ExpectedCode;
};

// Each case fills a combo under one decree, picks a line, changes the decree and refills. The code
// decides what is chosen afterwards: 23 is "§ 28 odst. 8" under 364/2010 and comes back as "§ 28
// odst. 7" under 387/2011. A code the new list lacks, such as 13 in 640/2004, gives way to the
// first line.
TEST_F(ParagraphListsTest, ARefillKeepsTheChoiceByItsCode) {
  const auto subsections = [](bool WithoutFirstThree) {
    return [WithoutFirstThree](QComboBox &c) { RefillBuildingLandSubsectionCombo(c, WithoutFirstThree); };
  };
  const std::vector<TRefillCase> cases = {
      {"the code now reads otherwise", RefillBuildingLandParagraphCombo, kDecree364of2010, "§\u00a028 odst. 8",
       kDecree387of2011, "§\u00a028 odst. 7", 23},
      {"the first line of a shared code", RefillBuildingLandParagraphCombo, kDecree364of2010, "§\u00a028 odst. 9",
       kDecree387of2011, "§\u00a028 odst. 2", 0},
      {"the first line of a shared code, same decree", RefillBuildingLandParagraphCombo, kDecree387of2011,
       "§\u00a028a odst. 2", kDecree387of2011, "§\u00a028 odst. 2", 0},
      {"a code that is gone", RefillBuildingLandParagraphCombo, kDecree452of2003,
       "§\u00a028 odst. 3 písm. b) nad přípustnou zastavěnost", kDecree640of2004, "§\u00a028 odst. 1", 16},
      {"nothing selected", RefillBuildingLandParagraphCombo, kDecree640of2004, nullptr, kDecree640of2004,
       "§\u00a028 odst. 1", 16},
      {"into a regime", RefillBuildingLandParagraphCombo, kDecree3of2008, "§\u00a028 odst. 4", kPrinciples1May2008,
       "Čl. 32 odst. 4", 2},
      {"out of a regime", RefillBuildingLandParagraphCombo, kPrinciples1May2008, "Čl. 32 odst. 6", kDecree182of1988,
       "§\u00a014 odst. 1, zahrady netvořící funkční celek", 5},
      {"the same text under another code", RefillOtherLandParagraphCombo, kDecree441of2013,
       "§\u00a09\u00a0odst.\u00a04", kDecree199of2014, "§\u00a09\u00a0odst.\u00a05", 4},
      {"a code renamed", RefillOtherLandParagraphCombo, kDecree199of2014, "§\u00a09\u00a0odst.\u00a04",
       kDecree345of2015, "§\u00a09\u00a0odst.\u00a04a", 3},
      {"a code gone back", RefillOtherLandParagraphCombo, kDecree345of2015, "§\u00a09\u00a0odst.\u00a04c",
       kDecree199of2014, "§\u00a09\u00a0odst.\u00a02", 21},
      {"water, a letter of 450/2012 only", RefillWaterAreaParagraphCombo, kDecree450of2012, "odst. 2 písm. b)",
       kDecree387of2011, "odst. 1", 0},
      {"water, into 441/2013", RefillWaterAreaParagraphCombo, kDecree450of2012, "odst. 7", kDecree441of2013,
       "§\u00a08\u00a0odst.\u00a06", 6},
      {"water, the code of another subsection now", RefillWaterAreaParagraphCombo, kDecree450of2012, "odst. 3",
       kDecree441of2013, "§\u00a08\u00a0odst.\u00a02", 2},
      {"from 2013, split subsection", RefillBuildingLand2013ParagraphCombo, kDecree199of2014, "§\u00a04 odst. 2",
       kDecree345of2015, "§\u00a04 odst. 2 se sítěmi", 2},
      {"from 2013, subsection 4 dropped", RefillBuildingLand2013ParagraphCombo, kDecree441of2013, "§\u00a04 odst. 4",
       kDecree199of2014, "§\u00a04 odst. 1", 1},
      {"subsections, 4 b) becomes 4", subsections(true), kDecree3of2008, "odst. 4 písm. b)", kDecree364of2010,
       "odst. 4", 4},
      {"subsections, the single line", subsections(true), kDecree3of2008, "odst. 4 písm. a)", kDecree364of2010,
       "odst. 4", 4},
      {"subsections, a regime's code", subsections(false), kPrinciples30Jan2009, "odst. 1", kDecree540of2002, "odst. 3",
       2},
      {"subsections, c) is gone", subsections(false), kDecree76of2007, "odst. 4 písm. c)", kDecree3of2008, "odst. 1",
       0},
  };
  for (const TRefillCase &c : cases) {
    SCOPED_TRACE(c.Why);
    TWatchedCombo w;
    InForce(c.From);
    // The first refill meets an empty combo and only sets the scene; the one after the change of
    // decree is the one tested.
    c.Refill(w.Combo);
    if (c.Selected) {
      const int index = w.Combo.findText(QString::fromUtf8(c.Selected));
      // findText() gives -1 for a text that is not there. Passed on, it would clear the selection
      // and quietly turn the case into one with nothing selected.
      ASSERT_GE(index, 0) << c.Selected;
      w.Combo.setCurrentIndex(index);
    } else {
      // The first refill has already selected the first line, so the selection must be cleared
      // explicitly to get this state.
      w.Combo.setCurrentIndex(-1);
    }
    // Filling and selecting above may have sent signals of their own. Counting restarts here so
    // that what is counted comes from the refill alone.
    w.Changes = 0;
    InForce(c.To);
    c.Refill(w.Combo);
    EXPECT_EQ(w.Combo.currentText(), QString::fromUtf8(c.ExpectedText));
    // Text and code are checked separately because either can stay while the other changes: "§ 9
    // odst. 4" has the code 4 under 441/2013 and 3 under 199/2014.
    EXPECT_EQ(ComboObject(w.Combo, w.Combo.currentIndex()), c.ExpectedCode);
    // Holds also where the refill moved the choice to another line: a handler of the combo would
    // otherwise take the refill for a choice by the user.
    EXPECT_EQ(w.Changes, 0);
  }
}

// With no earlier choice to keep, the first line is selected, not left at -1. Here it is the only
// line and its code is 4, so neither the code 0 nor an empty choice can be mistaken for it.
TEST_F(ParagraphListsTest, AnEmptyComboGetsTheListWithTheFirstLineSelected) {
  InForce(kDecree364of2010);
  QComboBox combo;
  RefillBuildingLandSubsectionCombo(combo, true);
  ASSERT_EQ(combo.count(), 1);
  EXPECT_EQ(combo.currentText(), QStringLiteral("odst. 4"));
  EXPECT_EQ(ComboObject(combo, 0), 4);
}

// Whatever the decrees before and after, a code the new list carries stays
// chosen on its first line, any other choice goes to the first line.
TEST_F(ParagraphListsTest, ARefillNeverLosesACodeTheNewListCarries) {
  // Tries each of the 33 decrees against each, itself included, for six lists, which makes 6534
  // pairs, and in each pair chooses every line once. The cases above show the rule on picked
  // examples; this finds combinations nobody listed.
  for (const TList &l : Lists())
    for (int from : kEveryDecree)
      for (int to : kEveryDecree) {
        InForce(from);
        QComboBox combo;
        l.Refill(combo);
        // Read once, under the old decree. Inside the loop the combo ends each turn with the lines
        // of the new one, whose number may differ.
        const int rows = combo.count();
        for (int row = 0; row < rows; ++row) {
          // Goes back to the old decree for each line, since the previous turn left the combo
          // refilled under the new one.
          InForce(from);
          l.Refill(combo);
          combo.setCurrentIndex(row);
          // The code has to be read before the refill, as the same row may then hold another code
          // or not exist.
          const int code = ComboObject(combo, row);
          InForce(to);
          l.Refill(combo);
          // IndexOfObject() finds the first line with the code, and a negative result for a
          // missing code becomes 0, the first line. From 364/2010 to 387/2011 the code 23 gives
          // index 10 and the shared code 0 gives index 1; from 452/2003 to 640/2004 the code 13
          // gives 0.
          const int expected = std::max(Filled(l.Fill).IndexOfObject(code), 0);
          ASSERT_EQ(combo.currentIndex(), expected) << l.Name << ": " << from << " -> " << to << " row " << row;
        }
      }
}

// ---------------------------------------------------------------- re-validation of stored choices

class ParagraphRevalidation : public ParagraphListsTest {
protected:
  // An item table holding Choices (ident, code, text), made the current table.
  void Item(std::initializer_list<std::tuple<int, int, const char *>> Choices) {
    // Each choice is written twice under the same ident, as a number and as a text. Re-validation
    // has to keep the two in step.
    TTableBuilder t = doc.Table(1016);
    for (const auto &[ident, code, text] : Choices)
      t.Int(ident, code).Text(ident, QString::fromUtf8(text));
    // The position is kept so that a test can open the same table again later. A second call of
    // Item() in one test writes another table and moves Position to it.
    Position = t.Write();
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
  }
  // Reads from the table now open, not from the one written. The fallbacks "?" and -99 are
  // expected by no case, so a value read back as one of them fails the comparison.
  std::pair<QString, int> Stored(int Ident) {
    return {dm.IOEngine.ReadText(Ident, QStringLiteral("?")), dm.IOEngine.ReadInteger(Ident, -99)};
  }

  // Declared before the builder, which takes its IOEngine: members are built in the order of
  // declaration and destroyed in reverse.
  TDataModuleCore dm{QStringLiteral("odstavce.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("odstavce.va")};
  int Position = -1;
};

// StoredText is what the item holds beforehand and may be out of date or meaningless. The outcome
// depends on StoredCode and the decree.
struct TRevalidateCase {
  const char *Why;
  std::function<void(int)> Revalidate;
  int Decree;
  int StoredCode;
  const char *StoredText;
  const char *ExpectedText;
  int ExpectedCode;
};

// The rule is that of the refills, applied to an item table instead of a combo: the code looks up
// the line and the text is rewritten from it. The stored "x" with the code 21 shows that the old
// text plays no part, and -1 stands for no choice and gets the first line.
TEST_F(ParagraphRevalidation, AStoredChoiceGetsTheWordingOfItsCodeOrTheFirstLine) {
  const std::vector<TRevalidateCase> cases = {
      // 13 was a line of 452/2003 only.
      {"a code gone", RevalidateBuildingLandParagraph, kDecree640of2004, 13,
       "§\u00a028 odst. 3 písm. b) nad přípustnou zastavěnost", "§\u00a028 odst. 1", 16},
      {"a code kept", RevalidateBuildingLandParagraph, kDecree387of2011, 23, "§\u00a028 odst. 8", "§\u00a028 odst. 7",
       23},
      {"a shared code", RevalidateBuildingLandParagraph, kDecree387of2011, 0, "§\u00a028 odst. 9", "§\u00a028 odst. 2",
       0},
      {"no choice", RevalidateBuildingLandParagraph, kPrinciples1Jan2010, -1, "", "Čl. 32 odst. 1", 16},
      {"other land renamed", RevalidateOtherLandParagraph, kDecree345of2015, 3, "§\u00a09\u00a0odst.\u00a04",
       "§\u00a09\u00a0odst.\u00a04a", 3},
      {"other land gone", RevalidateOtherLandParagraph, kDecree199of2014, 31, "§\u00a09\u00a0odst.\u00a04b",
       "§\u00a09\u00a0odst.\u00a02", 21},
      {"from 2013 kept", RevalidateBuildingLand2013Paragraph, kDecree345of2015, 21, "x", "§\u00a04 odst. 2 bez sítí",
       21},
      {"from 2013 gone", RevalidateBuildingLand2013Paragraph, kDecree199of2014, 4, "§\u00a04 odst. 4",
       "§\u00a04 odst. 1", 1},
  };
  for (const TRevalidateCase &c : cases) {
    SCOPED_TRACE(c.Why);
    InForce(c.Decree);
    // One ident serves all the cases, as the functions take it as a parameter. Which list a value
    // is checked against follows from the function called.
    Item({{kBuildingLandParagraphIdent, c.StoredCode, c.StoredText}});
    c.Revalidate(kBuildingLandParagraphIdent);
    EXPECT_EQ(Stored(kBuildingLandParagraphIdent), std::make_pair(QString::fromUtf8(c.ExpectedText), c.ExpectedCode));
  }
}

// One call handles two stored choices, each against its own list: the first against all
// subsections, the second against the list without the first three. The same stored code 0
// therefore stays "odst. 1" in one and is replaced in the other.
TEST_F(ParagraphRevalidation, SubsectionsAreCheckedAgainstTheirTwoLists) {
  InForce(kDecree364of2010);
  Item({{kParagraphIdent, 0, "odst. 1"}, {kMinimumPriceParagraphIdent, 0, "odst. 1"}});
  RevalidateBuildingLandSubsections();
  EXPECT_EQ(Stored(kParagraphIdent), std::make_pair(QStringLiteral("odst. 1"), 0));
  // The second choice has no first three: it goes to the single line.
  EXPECT_EQ(Stored(kMinimumPriceParagraphIdent), std::make_pair(QStringLiteral("odst. 4"), 4));

  // Under the principles both lists have the same three lines. The code 4 is there and only
  // changes its wording to "odst. 2 písm. b)". The code 0 is not, so the choice goes to the first
  // line: the text "odst. 1" looks unchanged, but its code becomes 2.
  InForce(kPrinciples14Feb2008);
  Item({{kParagraphIdent, 4, "odst. 4"}, {kMinimumPriceParagraphIdent, 0, "odst. 1"}});
  RevalidateBuildingLandSubsections();
  EXPECT_EQ(Stored(kParagraphIdent), std::make_pair(QStringLiteral("odst. 2 písm. b)"), 4));
  EXPECT_EQ(Stored(kMinimumPriceParagraphIdent), std::make_pair(QStringLiteral("odst. 1"), 2));
}

// Re-validation changes the open table and does not write it. A caller that opens another table
// without writing this one first loses the new choice.
TEST_F(ParagraphRevalidation, TheTableIsLeftForTheCallerToWrite) {
  InForce(kDecree640of2004);
  Item({{kBuildingLandParagraphIdent, 13, "stará"}});
  RevalidateBuildingLandParagraph(kBuildingLandParagraphIdent);
  // Proves that the open table did change. Without it the comparison after reopening would also
  // pass if nothing had been done at all.
  ASSERT_EQ(Stored(kBuildingLandParagraphIdent).second, 16);
  int id = 0, next = 0;
  // Opening the table at the same position again reads what was written, which replaces the
  // changed values in memory.
  dm.IOEngine.OpenTable(Position, id, next);
  EXPECT_EQ(Stored(kBuildingLandParagraphIdent), std::make_pair(QStringLiteral("stará"), 13));
}

// A missing value is not the same as no choice: a stored -1 quietly gets the first line, while an
// ident absent from the table throws. Code that builds an item must store the choice before it
// asks for re-validation.
TEST_F(ParagraphRevalidation, AChoiceThatWasNeverStoredIsAnError) {
  InForce(kDecree387of2011);
  Item({{kParagraphIdent, 2, "odst. 3"}});
  EXPECT_THROW(RevalidateBuildingLandParagraph(kBuildingLandParagraphIdent), EVAIOEngineError);
  // The second subsection is missing.
  EXPECT_THROW(RevalidateBuildingLandSubsections(), EVAIOEngineError);
}

} // namespace

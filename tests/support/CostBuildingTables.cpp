/*
 * Turns one set of test values into the rows of a building's item table.
 * WriteCostBuildingItemTable walks the layout of the kind, and WriteEntry picks the builder call
 * by the stored form of each entry. The lookup functions then find the value by the entry's ident.
 * The layout alone decides which rows appear and in what order, so values that a kind does not
 * store are simply not read. An entry that a lookup does not know ends in std::logic_error.
 */
#include "tests/support/CostBuildingTables.h"

#include "persistence/layout/uRozvrzeniPolozky.h"
#include "storage/helpers/unIdentifikatory.h"

#include <stdexcept>

namespace {

// The header becomes row 0 and the given rows follow from row 1; without rows the grid is the
// header alone.
TTestGrid WithHeader(std::vector<TTestCell> Header, const TTestGrid &Rows) {
  TTestGrid grid = {std::move(Header)};
  grid.insert(grid.end(), Rows.begin(), Rows.end());
  return grid;
}

// Throwing stops a test as soon as a layout holds an entry with no value here, instead of writing
// a table that lacks the row. As it never returns, the lookups need no return value after their
// default branch.
[[noreturn]] void NoValue(const TLayoutEntry &E) {
  throw std::logic_error("no test value for attribute " + std::to_string(E.Ident));
}

// Returns a reference into R, as the choice and grid lookups do, so R must outlive its use.
const TTestNumber &NumberOf(const TLayoutEntry &E, const TCostBuildingRows &R) {
  switch (E.Ident) {
  case kAverageFloorHeightIdent:
    return R.AverageHeight;
  case kAreaIdent:
    return R.AverageArea;
  case kK4Ident:
    return R.K4;
  case kK5Ident:
    return R.K5;
  case kKiIdent:
    return R.Ki;
  case kKpIdent:
    return R.Kp;
  case kKpAdjustmentIdent:
    return R.KpAdjustment;
  case kAgeIdent:
    return R.Age;
  case kFurtherLifeIdent:
    return R.FurtherLife;
  case kTotalLifeIdent:
    return R.TotalLife;
  case kCompletionDegreeIdent:
    return R.CompletionDegree;
  case kOwnershipShareIdent:
    return R.Share;
  // This ident is also known to CheckedOf. The stored form of the entry decides whether the number
  // or the check mark is meant.
  case kMoralWearIdent:
    return R.MoralWearValue;
  default:
    NoValue(E);
  }
}

bool CheckedOf(const TLayoutEntry &E, const TCostBuildingRows &R) {
  switch (E.Ident) {
  case kRecreationIdent:
    return R.Recreation;
  case kRadonIdent:
    return R.Radon;
  case kAnalyticMethodIdent:
    return R.Analytic;
  case kWithoutFoundationsIdent:
    return R.WithoutFoundations;
  case kUnfinishedIdent:
    return R.Unfinished;
  case kMoralWearIdent:
    return R.MoralWear;
  case kElementTableUnlockedIdent:
    return R.ElementsUnlocked;
  case kAnalyticTableUnlockedIdent:
    return R.AnalyticUnlocked;
  case kUnitInHouseIdent:
    return R.UnitInHouse;
  case kIndexesByReferenceIdent:
    return R.IndexesByReference;
  default:
    NoValue(E);
  }
}

const TTestChoice &ChoiceOf(const TLayoutEntry &E, const TCostBuildingRows &R) {
  switch (E.Ident) {
  case kBuildingTypeIdent:
    return R.Purpose;
  case kConstructionIdent:
    return R.Construction;
  case kRoofIdent:
    return R.Roof;
  case kAtticIdent:
    return R.Attic;
  case kRowHouseIdent:
    return R.RowHouse;
  case kCzCcIdent:
    return R.CzCc;
  default:
    NoValue(E);
  }
}

const TTestGrid &GridOf(const TLayoutEntry &E, const TCostBuildingRows &R) {
  switch (E.Ident) {
  case kEnclosedSpaceTableIdent:
    return R.EnclosedSpace;
  case kFloorsTableIdent:
    return R.Floors;
  case kElementTableIdent:
    return R.Elements;
  case kAnalyticTableIdent:
    return R.AnalyticRows;
  case kRoomTableIdent:
    return R.UnitRooms;
  case kTotalRoomTableIdent:
    return R.HouseRooms;
  default:
    NoValue(E);
  }
}

// A description and the id of its photos.
std::pair<const QString &, int> DescriptionOf(const TLayoutEntry &E, const TCostBuildingRows &R) {
  // The pair refers to the text inside R and does not copy it; the second part is the id under
  // which the photo count is written.
  switch (E.Ident) {
  case kItemDescriptionIdent:
    return {R.Description, kDescriptionAttachmentsIdent};
  case kK4DescriptionIdent:
    return {R.K4Description, kK4DescriptionAttachmentsIdent};
  case kBandDescriptionIdent:
    return {R.BandDescription, kBandDescriptionAttachmentsIdent};
  default:
    NoValue(E);
  }
}

// Adds the rows of one layout entry to the builder. One entry can give several rows, such as a
// text and its number under the same ident.
void WriteEntry(TTableBuilder &t, const TLayoutEntry &E, const TCostBuildingRows &R) {
  switch (E.Form) {
  case TStoredForm::Text:
    if (E.Ident != kItemNameIdent) // the item's own, written before
      NoValue(E);
    return;
  case TStoredForm::TextNumber:
    t.Number(E.Ident, NumberOf(E, R));
    return;
  case TStoredForm::TextIndex:
    t.Choice(E.Ident, ChoiceOf(E, R));
    return;
  case TStoredForm::TextIndexCodeValue:
    // The code goes in as a third row after text and index: the purpose code for the building
    // type, the construction code otherwise.
    t.CodeChoice(E.Ident, ChoiceOf(E, R), E.Ident == kBuildingTypeIdent ? R.PurposeCode : R.ConstructionCode);
    return;
  case TStoredForm::Checked:
    t.Bool(E.Ident, CheckedOf(E, R));
    return;
  case TStoredForm::RadioPair:
    t.Int(E.Ident, R.UnitKind);
    return;
  case TStoredForm::Index:
    // The ident singles out the Ki choice, and any other entry of this form takes the Kp choice. A
    // further entry of this form needs a branch of its own.
    t.Int(E.Ident, E.Ident == kKiChoiceIdent ? R.KiChoice : R.KpChoice);
    return;
  case TStoredForm::StringField:
    t.String(E.Ident, E.Ident == kKpJustificationIdent ? R.KpJustification : R.MoralWearJustification);
    return;
  case TStoredForm::Grid:
    // Must come before GridOf, which does not know this ident and would throw.
    if (E.Ident == kEquipmentTableIdent) // its dialog's, none here
      return;
    t.Grid(E.Ident, GridOf(E, R));
    return;
  case TStoredForm::Description: {
    const auto [text, photos] = DescriptionOf(E, R);
    // Also writes the photo count under the second id, which is why the Photos form adds nothing;
    // a row there would store the count twice.
    t.Description(E.Ident, photos, text);
    return;
  }
  case TStoredForm::Photos: // with its description
    return;
  case TStoredForm::Custom:
    if (E.Ident == kItemReferencesIdent)
      t.ValueComboRow(E.Ident, R.IndexSource.Text, R.IndexSource.Index, E.Row);
    else if (E.Ident == kMarketIndexIdent)
      t.ComparisonTable(E.Ident, R.MarketIndex);
    else if (E.Ident == kLocationIndexIdent)
      t.ComparisonTable(E.Ident, R.LocationIndex);
    else
      NoValue(E);
    return;
  // No value is kept for these forms. They are listed instead of caught by a default, so a
  // compiler can warn when a new form is not handled.
  case TStoredForm::TextCode:
  case TStoredForm::Radio:
  case TStoredForm::RichText:
  case TStoredForm::Measure:
    NoValue(E);
  }
}

} // namespace

TTestGrid EnclosedSpaceGrid(const TTestGrid &Rows) {
  return WithHeader(
      {{QStringLiteral("Popis")}, {QStringLiteral("Obestavěný prostor [m3]")}, {QStringLiteral("= [m3]")}}, Rows);
}

TTestGrid FloorsGrid(const TTestGrid &Rows) {
  return WithHeader({{QStringLiteral("Popis podlaží")},
                     {QStringLiteral("Zastavěná plocha podlaží [m2]")},
                     {QStringLiteral("Výška podlaží [m]")}},
                    Rows);
}

// The line breaks belong to the stored captions, so a comparison with a window's table depends on
// them.
TTestGrid RoomsGrid(const TTestGrid &Rows) {
  return WithHeader({{QStringLiteral("Místnost,\r\nprostor")},
                     {QStringLiteral("Koeficient pro zápočet\r\npodlahové plochy")},
                     {QStringLiteral("Podlahová plocha\r\n[m2]")},
                     {QStringLiteral("Podl. plocha\r\nzapočtená [m2]")}},
                    Rows);
}

// The caller writes the item name first, because WriteEntry skips it. A false result leaves the
// builder untouched.
bool WriteCostBuildingItemTable(TTableBuilder &t, int Kind, const TCostBuildingRows &R) {
  // Accepts 1000, 1001 and 1003 to 1006; 1002 lies inside the range but is not written here.
  if (Kind < 1000 || Kind > 1006 || Kind == 1002)
    return false;
  const TItemLayout *layout = ItemLayoutOfKind(Kind);
  if (!layout)
    return false;
  // The builder keeps the order of the calls, so the layout order becomes the order in the table.
  for (const TLayoutEntry &entry : layout->Entries)
    WriteEntry(t, entry, R);
  return true;
}

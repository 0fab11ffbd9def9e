#include "tests/support/CostBuildingTables.h"

#include "storage/helpers/unIdentifikatory.h"

namespace {

TTestGrid WithHeader(std::vector<TTestCell> Header, const TTestGrid &Rows) {
  TTestGrid grid = {std::move(Header)};
  grid.insert(grid.end(), Rows.begin(), Rows.end());
  return grid;
}

// The coefficients from K4 to the Kp box; the family house keeps Ki in a box
// with its list.
void WriteCoefficients(TTableBuilder &t, const TCostBuildingRows &R, bool KiList) {
  t.Number(kK4Ident, R.K4).Number(kK5Ident, R.K5).Number(kKiIdent, R.Ki);
  if (KiList)
    t.Int(kKiChoiceIdent, R.KiChoice);
  t.Number(kKpIdent, R.Kp).Number(kKpAdjustmentIdent, R.KpAdjustment);
  t.String(kKpJustificationIdent, R.KpJustification).Int(kKpChoiceIdent, R.KpChoice);
}

// The age frame to the obsolescence frame; the ancillary building keeps its
// degree of completion between the age and the share.
void WriteAgeAndFlags(TTableBuilder &t, const TCostBuildingRows &R, bool CompletionDegree) {
  t.Number(kAgeIdent, R.Age).Number(kFurtherLifeIdent, R.FurtherLife).Number(kTotalLifeIdent, R.TotalLife);
  if (CompletionDegree)
    t.Number(kCompletionDegreeIdent, R.CompletionDegree);
  t.Number(kOwnershipShareIdent, R.Share);
  t.Bool(kRadonIdent, R.Radon).Bool(kAnalyticMethodIdent, R.Analytic);
  t.Bool(kWithoutFoundationsIdent, R.WithoutFoundations).Bool(kUnfinishedIdent, R.Unfinished);
  t.Bool(kMoralWearIdent, R.MoralWear).Number(kMoralWearIdent, R.MoralWearValue);
  t.String(kMoralWearJustificationIdent, R.MoralWearJustification);
}

// The K4 and analytic frames and the descriptions of the item and of K4.
void WriteFramesAndDescriptions(TTableBuilder &t, const TCostBuildingRows &R) {
  t.Bool(kElementTableUnlockedIdent, R.ElementsUnlocked).Grid(kElementTableIdent, R.Elements);
  t.Bool(kAnalyticTableUnlockedIdent, R.AnalyticUnlocked).Grid(kAnalyticTableIdent, R.AnalyticRows);
  t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, R.Description);
  t.Description(kK4DescriptionIdent, kK4DescriptionAttachmentsIdent, R.K4Description);
}

// The indexes frame and the description of the quality bands, last of all.
void WriteIndexesAndBands(TTableBuilder &t, const TCostBuildingRows &R) {
  t.Bool(kIndexesByReferenceIdent, R.IndexesByReference);
  t.ValueComboRow(kItemReferencesIdent, R.IndexSource.Text, R.IndexSource.Index, 1);
  t.ComparisonTable(kMarketIndexIdent, R.MarketIndex).ComparisonTable(kLocationIndexIdent, R.LocationIndex);
  t.Description(kBandDescriptionIdent, kBandDescriptionAttachmentsIdent, R.BandDescription);
}

void WriteSmallBuildingChoices(TTableBuilder &t, const TCostBuildingRows &R) {
  t.Choice(kBuildingTypeIdent, R.Purpose).Choice(kConstructionIdent, R.Construction);
  t.Choice(kRoofIdent, R.Roof).Choice(kAtticIdent, R.Attic);
}

// The family house and the cottage: the house's own rows where FamilyHouse.
void WriteHouseItemTable(TTableBuilder &t, const TCostBuildingRows &R, bool FamilyHouse) {
  WriteSmallBuildingChoices(t, R);
  if (FamilyHouse)
    t.Choice(kRowHouseIdent, R.RowHouse).Choice(kCzCcIdent, R.CzCc).Bool(kRecreationIdent, R.Recreation);
  t.Grid(kEnclosedSpaceTableIdent, R.EnclosedSpace);
  WriteCoefficients(t, R, FamilyHouse);
  WriteAgeAndFlags(t, R, false);
  WriteFramesAndDescriptions(t, R);
  if (FamilyHouse) {
    t.Bool(kUnitInHouseIdent, R.UnitInHouse).Int(kTypeChoiceIdent, R.UnitKind);
    t.Grid(kRoomTableIdent, R.UnitRooms).Grid(kTotalRoomTableIdent, R.HouseRooms);
  }
  WriteIndexesAndBands(t, R);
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

TTestGrid RoomsGrid(const TTestGrid &Rows) {
  return WithHeader({{QStringLiteral("Místnost,\r\nprostor")},
                     {QStringLiteral("Koeficient pro zápočet\r\npodlahové plochy")},
                     {QStringLiteral("Podlahová plocha\r\n[m2]")},
                     {QStringLiteral("Podl. plocha\r\nzapočtená [m2]")}},
                    Rows);
}

void WriteBuildingItemTable(TTableBuilder &t, const TCostBuildingRows &R) {
  t.CodeChoice(kBuildingTypeIdent, R.Purpose, R.PurposeCode);
  t.CodeChoice(kConstructionIdent, R.Construction, R.ConstructionCode);
  t.Grid(kEnclosedSpaceTableIdent, R.EnclosedSpace).Grid(kFloorsTableIdent, R.Floors);
  t.Number(kAverageFloorHeightIdent, R.AverageHeight).Number(kAreaIdent, R.AverageArea);
  WriteCoefficients(t, R, false);
  WriteAgeAndFlags(t, R, false);
  WriteFramesAndDescriptions(t, R);
  WriteIndexesAndBands(t, R);
}

void WriteFamilyHouseItemTable(TTableBuilder &t, const TCostBuildingRows &R) { WriteHouseItemTable(t, R, true); }

void WriteCottageItemTable(TTableBuilder &t, const TCostBuildingRows &R) { WriteHouseItemTable(t, R, false); }

void WriteAncillaryBuildingItemTable(TTableBuilder &t, const TCostBuildingRows &R) {
  WriteSmallBuildingChoices(t, R);
  t.Grid(kEnclosedSpaceTableIdent, R.EnclosedSpace);
  WriteCoefficients(t, R, false);
  WriteAgeAndFlags(t, R, true);
  WriteFramesAndDescriptions(t, R);
  WriteIndexesAndBands(t, R);
}

bool WriteCostBuildingItemTable(TTableBuilder &t, int Kind, const TCostBuildingRows &R) {
  switch (Kind) {
  case 1000:
  case 1001:
    WriteBuildingItemTable(t, R);
    return true;
  case 1003:
    WriteFamilyHouseItemTable(t, R);
    return true;
  case 1004:
    WriteCottageItemTable(t, R);
    return true;
  case 1005:
  case 1006:
    WriteAncillaryBuildingItemTable(t, R);
    return true;
  default:
    return false;
  }
}

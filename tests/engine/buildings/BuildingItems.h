#pragma once
// The attributes the building writers read, one filler per item kind, for
// the tests of the writers and the benchmark of a whole report of them. Each
// row is in the form its window stores, except that the descriptions are
// empty values, which the report leaves out; the whole tables of the windows
// are those of tests/support/CostBuildingTables.h.

#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/CostBuildingTables.h"
#include "tests/support/DocumentBuilder.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// A building (or hall) of 1000 m3, one floor of 120 m2 and 3 m, ZC 2000
// Kč/m3, K1 1, K4 1 (no construction rows), K5 1.1, Ki 2, Kp 0.8, 30 years
// old with 10 more: K2 = 0.92 + 6.6 / 120 = 0.975, wear 75 %.
struct TBuilding {
  double Area = 120;
  double Height = 3;
  double Share = 1;
  const char *ShareText = "1";
  bool NoFoundation = false;
  double EquipmentCost = 0;
  double Age = 30;
  double FurtherLife = 10;
  double Space = 1000;
  // Blank: the window could not read the Ki file and nothing was typed.
  const char *KiText = "2";
  double Ki = 2;
  // Blank: the section had no Kp when the window set it.
  const char *KpText = "0,8";
  double Kp = 0.8;
};

// A building-like item (1000 building, 1001 hall).
inline void FillCostBuilding(TTableBuilder &t, const TBuilding &B) {
  t.CodeChoice(kConstructionIdent, {QStringLiteral("zděná"), 0}, 1);
  t.CodeChoice(kBuildingTypeIdent, {QStringLiteral("budova"), 0}, 2000);
  t.Grid(kFloorsTableIdent,
         FloorsGrid(
             {{{QStringLiteral("1. NP")}, {QStringLiteral("120"), B.Area}, {QString::number(B.Height), B.Height}}}));
  t.Number(kAreaIdent, {QString::number(B.Area), B.Area});
  t.Number(kAverageFloorHeightIdent, {QString::number(B.Height), B.Height});
  t.Grid(kEnclosedSpaceTableIdent,
         EnclosedSpaceGrid({{{QStringLiteral("Budova")}, {}, {QString::number(B.Space), B.Space}}}));
  t.Number(kK5Ident, {QStringLiteral("1,1"), 1.1}).Number(kKiIdent, {QString::fromUtf8(B.KiText), B.Ki});
  t.Number(kKpIdent, {QString::fromUtf8(B.KpText), B.Kp});
  t.Number(kOwnershipShareIdent, {QString::fromUtf8(B.ShareText), B.Share});
  t.Bool(kRadonIdent, false).Bool(kWithoutFoundationsIdent, B.NoFoundation).Bool(kAnalyticMethodIdent, false);
  t.Number(kAgeIdent, {QString::number(B.Age), B.Age});
  t.Number(kFurtherLifeIdent, {QString::number(B.FurtherLife), B.FurtherLife});
  t.Bool(kUnfinishedIdent, false).String(kItemDescriptionIdent, QByteArray());
  t.String(kK4DescriptionIdent, QByteArray());
  if (B.EquipmentCost > 0) {
    t.Int(kEquipmentTableIdent, 2, 0, -1).Text(kEquipmentTableIdent, QStringLiteral("Kotelna"), 1, 1);
    t.Double(kEquipmentTableIdent, B.EquipmentCost, 2, 1);
  }
}

// 100 m of a structure of kind 10 at 500 Kč/m, K5 1.1, Ki 2, Kp 0.8, 30
// years old with 10 more (wear 75 %).
struct TStructure {
  int Kind = 10;
  double Depth = 0;
  double Units = 100;
  const char *UnitsText = "100";
  double ZC = 500;
  bool NoFoundation = false;
  double EquipmentCost = 0;
  double Age = 30;
  double FurtherLife = 10;
  double Share = 1;
  const char *ShareText = "1";
};

// An engineering structure (kind 1002).
inline void FillCostStructure(TTableBuilder &t, const TStructure &S) {
  t.Text(kConstructionIdent, QStringLiteral("betonová"));
  t.Int(kKindChoiceIdent, S.Kind).Text(kKindChoiceIdent, QStringLiteral("Stoka"));
  t.Double(kStructureUnitCountIdent, S.Units).Text(kStructureUnitCountIdent, QString::fromUtf8(S.UnitsText));
  t.Double(kLayingDepthIdent, S.Depth);
  t.Text(kSkpIdent, QStringLiteral("46.21.41")).Text(kCzCcIdent, QStringLiteral("2223"));
  t.Double(kPriceIdent, S.ZC).Text(kUnitIdent, QStringLiteral("m"));
  t.Double(kK5Ident, 1.1).Double(kKiIdent, 2);
  t.Double(kKpIdent, 0.8).Text(kKpIdent, QStringLiteral("0,8"));
  t.Double(kOwnershipShareIdent, S.Share).Text(kOwnershipShareIdent, QString::fromUtf8(S.ShareText));
  t.Bool(kRadonIdent, false).Bool(kWithoutFoundationsIdent, S.NoFoundation);
  t.Double(kAgeIdent, S.Age).Double(kFurtherLifeIdent, S.FurtherLife);
  t.Text(kFurtherLifeIdent, QString::number(S.FurtherLife));
  t.Bool(kUnfinishedIdent, false).String(kItemDescriptionIdent, QByteArray());
  if (S.EquipmentCost > 0) {
    t.Int(kEquipmentTableIdent, 2, 0, -1).Text(kEquipmentTableIdent, QStringLiteral("Čerpadlo"), 1, 1);
    t.Double(kEquipmentTableIdent, S.EquipmentCost, 2, 1);
  }
}

// The attributes every cost-method item reads besides its own: K5 1.1, Ki 2,
// Kp 0.8, 30 years old with 10 more (wear 75 %), no construction rows (K4
// 1) and one enclosed-space row of Space m3.
struct TCostItemData {
  double Space = 500;
  double Share = 1;
  const char *ShareText = "1";
  bool Analytic = false;
  bool Radon = false;
  double Age = 30;
  double FurtherLife = 10;
  bool Unfinished = false;
};
inline void AddCostItemData(TTableBuilder &t, const TCostItemData &D) {
  t.Grid(kEnclosedSpaceTableIdent,
         EnclosedSpaceGrid({{{QStringLiteral("Stavba")}, {}, {QString::number(D.Space), D.Space}}}));
  t.Number(kK5Ident, {QStringLiteral("1,1"), 1.1}).Number(kKiIdent, {QStringLiteral("2"), 2});
  t.Number(kKpIdent, {QStringLiteral("0,8"), 0.8});
  t.Number(kOwnershipShareIdent, {QString::fromUtf8(D.ShareText), D.Share});
  t.Bool(kRadonIdent, D.Radon).Bool(kWithoutFoundationsIdent, false).Bool(kAnalyticMethodIdent, D.Analytic);
  t.Number(kAgeIdent, {QString::number(D.Age), D.Age});
  t.Number(kFurtherLifeIdent, {QString::number(D.FurtherLife), D.FurtherLife});
  t.Bool(kUnfinishedIdent, D.Unfinished).String(kItemDescriptionIdent, QByteArray());
  t.String(kK4DescriptionIdent, QByteArray());
}

// A masonry house with a pitched roof, type 0, no attic: ZC 2290 Kč/m3; the
// cost attributes of TCostItemData (500 m3, 75 % wear).
struct THouse {
  int Construction = 0;
  int Type = 0;
  int Attic = 0;
  TCostItemData Cost = {};
  // A unit of the house: its kind and the floor areas ZPP1 and ZPP2 (none
  // when negative).
  bool Unit = false;
  int UnitKind = 0;
  double UnitArea = -1;
  double HouseArea = -1;
};

inline void AddRooms(TTableBuilder &t, int Ident, double Area) {
  if (Area < 0)
    return;
  // A room counted whole: kind 1 of the decrees, kind 0 under a regime.
  t.Grid(Ident,
         RoomsGrid({{{QStringLiteral("Pokoje")},
                     {QStringLiteral("1,00 (místnost)"), IsPrinciplesRegimeInForce(CurrentSection()) ? 0.0 : 1.0},
                     {QString::number(Area), Area}}}));
}

// A family house (kind 1003).
inline void FillFamilyHouse(TTableBuilder &t, const THouse &H) {
  t.Choice(kConstructionIdent, {QStringLiteral("zděná"), H.Construction});
  t.Choice(kBuildingTypeIdent, {QStringLiteral("podsklepená"), H.Type});
  t.Choice(kRoofIdent, {QStringLiteral("šikmá"), 0}).Choice(kAtticIdent, {QStringLiteral("do 1/3"), H.Attic});
  t.Choice(kRowHouseIdent, {QStringLiteral("ne"), 0});
  AddCostItemData(t, H.Cost);
  t.Bool(kUnitInHouseIdent, H.Unit).Int(kTypeChoiceIdent, H.UnitKind);
  AddRooms(t, kRoomTableIdent, H.UnitArea);
  AddRooms(t, kTotalRoomTableIdent, H.HouseArea);
}

struct TSmall {
  int Construction = 0;
  int Type = 0;
  int Attic = 0;
  double Kv = 1.05; // entered, used by the outbuilding and the garage before 540/2002
  TCostItemData Cost = {.Space = 100};
};

// A cottage, outbuilding or garage (kinds 1004 to 1006).
inline void FillSmallBuilding(TTableBuilder &t, const TSmall &S) {
  t.Choice(kConstructionIdent, {QStringLiteral("zděná"), S.Construction});
  t.Choice(kBuildingTypeIdent, {QStringLiteral("podsklepená"), S.Type});
  t.Choice(kRoofIdent, {QStringLiteral("sedlová"), 0}).Choice(kAtticIdent, {QStringLiteral("do 1/3"), S.Attic});
  t.Number(kK4Ident, {QString::number(S.Kv), S.Kv});
  AddCostItemData(t, S.Cost);
}

struct TWell {
  int Kind = 0;
  double Depth = 0;
  double Diameter = 0;
  double HandPumps = 0;
  double ElectricPumps = 0;
  bool Serves = true;
  double K5 = 1;
  double Ki = 1;
  double Kp = 1;
  double Share = 1;
  bool Radon = false;
};

inline const char *WellKindText(int Kind) {
  switch (Kind) {
  case 0:
    return "kopaná";
  case 1:
    return "vrtaná";
  case 2:
    return "narážená";
  }
  return "jiná";
}

// A well (kind 1007).
inline void FillWell(TTableBuilder &t, const TWell &W) {
  t.Int(kTypeChoiceIdent, W.Kind).Text(kTypeChoiceIdent, QString::fromUtf8(WellKindText(W.Kind)));
  t.Double(kWellDepthIdent, W.Depth).Double(kWellDiameterIdent, W.Diameter);
  t.Double(kHandPumpsIdent, W.HandPumps).Double(kElectricPumpsIdent, W.ElectricPumps);
  t.Bool(kWellInServiceIdent, W.Serves);
  t.Double(kK5Ident, W.K5).Double(kKiIdent, W.Ki);
  t.Double(kKpIdent, W.Kp).Text(kKpIdent, FormatNumber(2, true, 2, W.Kp));
  t.Double(kOwnershipShareIdent, W.Share).Text(kOwnershipShareIdent, W.Share == 1 ? "1/1" : "1/2");
  t.Bool(kRadonIdent, W.Radon);
  t.Double(kAgeIdent, 0).Text(kFurtherLifeIdent, "100").Double(kFurtherLifeIdent, 100);
  t.Bool(kUnfinishedIdent, false).String(kItemDescriptionIdent, QByteArray());
}

struct TOutdoorWork {
  const char *Type = "12 Oplocení z drátěného pletiva";
  double Zc = 250;
  const char *Unit = "m";
  double Count = 50;
  const char *CountText = "50";
  double K5 = 1.05;
  double Ki = 2.2;
  double Kp = 0.9;
  double Age = 20;
  double FurtherLife = 60;
  bool Percentage = false;
  int Building = -1;
  double Percent = 0;
  double Share = 1;
  bool NoFoundation = false;
  bool Radon = false;
};

// Outdoor works (kind 1008).
inline void FillOutdoorWorks(TTableBuilder &t, const TOutdoorWork &W) {
  t.Text(kItemDescriptionIdent, QString());
  t.Text(kTypeChoiceIdent, QString::fromUtf8(W.Type)).Double(kPriceIdent, W.Zc);
  t.Text(kUnitIdent, QString::fromUtf8(W.Unit));
  t.Double(kUnitCountIdent, W.Count).Text(kUnitCountIdent, QString::fromUtf8(W.CountText));
  t.Text(kSkpIdent, QStringLiteral("46.21.7")).Text(kCzCcIdent, QStringLiteral("2420"));
  t.Double(kK5Ident, W.K5).Double(kKiIdent, W.Ki);
  t.Double(kKpIdent, W.Kp).Text(kKpIdent, QString::number(W.Kp));
  t.Double(kOwnershipShareIdent, W.Share).Text(kOwnershipShareIdent, QString::number(W.Share));
  t.Bool(kRadonIdent, W.Radon).Bool(kWithoutFoundationsIdent, W.NoFoundation).Bool(kUnfinishedIdent, false);
  t.Double(kAgeIdent, W.Age).Double(kFurtherLifeIdent, W.FurtherLife);
  t.Text(kFurtherLifeIdent, QString::number(W.FurtherLife));
  t.Bool(kSimplifiedValuationIdent, W.Percentage).Int(kItemReferencesIdent, W.Building);
  t.Double(kBuildingPricePercentIdent, W.Percent);
}

struct TCemeteryStructure {
  double ZC = 1200;
  double Units = 2;
  double Mounting = 300;
  double K5 = 1;
  double Ki = 1;
  double Kp = 1;
  double Age = 0;
  double FurtherLife = 100;
  bool NoFoundation = false;
  bool Radon = false;
};

// A cemetery structure (kind 1009).
inline void FillCemeteryStructure(TTableBuilder &t, const TCemeteryStructure &S) {
  t.Text(kCemeteryObjectIdent, QStringLiteral("rám 25/25 hrobový")).Text(kMaterialIdent, QStringLiteral("žula"));
  t.Double(kPriceIdent, S.ZC).Text(kUnitIdent, QStringLiteral("ks")).Double(kUnitCountIdent, S.Units);
  t.Double(kMountingPriceIdent, S.Mounting);
  t.Double(kK5Ident, S.K5).Double(kKiIdent, S.Ki);
  t.Double(kKpIdent, S.Kp).Text(kKpIdent, FormatNumber(2, true, 2, S.Kp));
  t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, "1/1");
  t.Bool(kRadonIdent, S.Radon).Bool(kWithoutFoundationsIdent, S.NoFoundation);
  t.Double(kAgeIdent, S.Age).Double(kFurtherLifeIdent, S.FurtherLife);
  t.Text(kFurtherLifeIdent, FormatNumber(0, true, 0, S.FurtherLife));
  t.Bool(kUnfinishedIdent, false).String(kItemDescriptionIdent, QByteArray());
}

struct TArtWork {
  const char *Name;
  double Price;
};

// A cultural monument (kind 1010) of Category whose building is the item
// BuildingId (-1 none), with rows of works of art.
inline void FillMonument(TTableBuilder &t, int BuildingId, int Category,
                         const std::vector<std::vector<TArtWork>> &Rows = {{{"Oltář", 50000}}}) {
  t.Int(kItemReferencesIdent, BuildingId, 0, 0);
  t.Int(kMonumentCategoryIdent, Category);
  t.Text(kMonumentCategoryIdent,
         Category == 0 ? QStringLiteral("národní kulturní památka") : QStringLiteral("kulturní památka"));
  t.Int(kWorksOfArtTableIdent, int(Rows.size()) + 1, 0, -1);
  for (size_t r = 0; r < Rows.size(); ++r)
    for (size_t i = 0; i < Rows[r].size(); ++i) {
      t.Text(kWorksOfArtTableIdent, QString::fromUtf8(Rows[r][i].Name), int(2 * i), int(r) + 1);
      t.Double(kWorksOfArtTableIdent, Rows[r][i].Price, int(2 * i) + 1, int(r) + 1);
    }
}

struct TFlat {
  int Location = 0; // 0 building, 1 hall, 2 family house
  int UnitKind = 0; // 0 flat, 1 non-residential space
  double Purpose = 2150;
  double K1 = 0.93;
  double K5 = 1.05;
  double Ki = 2.2;
  double Kp = 0.9;
  double Area = 50;
  double Age = 20;
  double FurtherLife = 60;
  const char *Share = "1/2";
  double ShareValue = 0.5;
  bool Radon = false;
  bool NoFoundation = false;
};

// A flat or non-residential unit (kind 1011).
inline void FillFlat(TTableBuilder &t, const TFlat &F) {
  const char *locations[] = {"v budově", "v hale", "v rodinném domě"};
  t.Int(kFlatLocationIdent, F.Location)
      .Text(kFlatLocationIdent, QString::fromUtf8(locations[qBound(0, F.Location, 2)]));
  t.Int(kTypeChoiceIdent, F.UnitKind).Text(kItemDescriptionIdent, QString()).Text(kK4DescriptionIdent, QString());
  t.Double(kBuildingTypeIdent, F.Purpose)
      .Int(kBuildingTypeIdent, 0)
      .Text(kBuildingTypeIdent, QStringLiteral("Bytový dům"));
  t.Double(kConstructionIdent, F.K1).Text(kConstructionIdent, QStringLiteral("zděná"));
  if (F.Location == 2)
    t.Int(kConstructionIdent, 0).Int(kRoofIdent, 0).Text(kRoofIdent, QStringLiteral("šikmá")).Int(kAtticIdent, 0);
  t.Double(kK5Ident, F.K5).Double(kKiIdent, F.Ki);
  t.Double(kKpIdent, F.Kp).Text(kKpIdent, QString::number(F.Kp));
  t.Double(kOwnershipShareIdent, F.ShareValue).Text(kOwnershipShareIdent, QString::fromUtf8(F.Share));
  t.Bool(kRadonIdent, F.Radon).Bool(kWithoutFoundationsIdent, F.NoFoundation).Bool(kAnalyticMethodIdent, false);
  t.Bool(kUnfinishedIdent, false);
  t.Double(kAgeIdent, F.Age).Double(kFurtherLifeIdent, F.FurtherLife);
  t.Text(kFurtherLifeIdent, QString::number(F.FurtherLife));
  // One room counted in full under every decree; the regimes have their own
  // coefficient ids.
  t.Int(kRoomTableIdent, 2, 0, -1);
  t.Text(kRoomTableIdent, QStringLiteral("Obytná plocha"), 0, 1);
  t.Double(kRoomTableIdent, IsPrinciplesRegimeInForce(CurrentSection()) ? 0 : 1, 1, 1)
      .Text(kRoomTableIdent, QStringLiteral("1,00"), 1, 1);
  t.Double(kRoomTableIdent, F.Area, 2, 1).Text(kRoomTableIdent, QString::number(F.Area), 2, 1);
}

struct TRemoval {
  double Material, Demolition, Clearing, Terrain;
  double Share = 1;
  const char *ShareText = "1/1";
  // Read by the state-property writer alone.
  bool NoFoundation = false;
  bool Radon = false;
};

// A building for demolition or removal (kind 1013).
inline void FillRemoval(TTableBuilder &t, const TRemoval &R) {
  t.Double(kMaterialIdent, R.Material)
      .Double(kDemolitionCostIdent, R.Demolition)
      .Double(kClearingCostIdent, R.Clearing)
      .Double(kAdjustmentIdent, R.Terrain)
      .Double(kOwnershipShareIdent, R.Share)
      .Text(kOwnershipShareIdent, QString::fromUtf8(R.ShareText));
  t.Bool(kUnfinishedIdent, false).Bool(kWithoutFoundationsIdent, R.NoFoundation).Bool(kRadonIdent, R.Radon);
}

// A garage by the price index (kind 1040) in Praha 1 (the base price row the
// program holds), Space m3, Age years, every characteristic at the band
// Band (-1: none stored), as its window stores them.
struct TComparisonGarage {
  int Region = 0;
  const char *RegionText = "Praha";
  int Location = 0;
  const char *LocationText = "PRAHA 1";
  double Space = 100;
  double Age = 10;
  bool Reconstructed = false;
  double YearsSinceReconstruction = 0;
  bool RaiseS = false;
  double Raise = 0;
  bool Accessory = false;
  // The table id of the main building, -1 for none.
  int MainBuilding = -1;
  const char *TotalAreaText = "20";
  double TotalArea = 20;
  const char *FirstFloorAreaText = "20";
  double FirstFloorArea = 20;
  int Band = 0;
  int Rows = 8;
};

// Rows rows of a comparison table at band Band.
inline void FillComparisonBands(TTableBuilder &t, int Ident, int Rows, int Band) {
  t.Int(Ident, Rows, 0, -1).Int(Ident, 2, 1, -1);
  if (Band < 0)
    return;
  for (int r = 0; r < Rows; ++r)
    t.Int(Ident, Band, 0, r).Text(Ident, QStringLiteral("I."), 0, r);
}

inline void FillComparisonGarage(TTableBuilder &t, const TComparisonGarage &G) {
  t.Text(kRegionIdent, QString::fromUtf8(G.RegionText)).Int(kRegionIdent, G.Region);
  t.Text(kRegionLocationIdent, QString::fromUtf8(G.LocationText)).Int(kRegionLocationIdent, G.Location);
  t.Grid(kEnclosedSpaceTableIdent,
         EnclosedSpaceGrid({{{QStringLiteral("Garáž")}, {}, {QString::number(G.Space), G.Space}}}));
  t.Number(kAgeIdent, {QString::number(G.Age), G.Age});
  t.Bool(kReconstructedIdent, G.Reconstructed)
      .Number(kReconstructedIdent, {QString::number(G.YearsSinceReconstruction), G.YearsSinceReconstruction});
  t.Bool(kCoefficientSIdent, G.RaiseS).Number(kCoefficientSIdent, {QString::number(G.Raise), G.Raise});
  t.Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
  t.Bool(kAccessoryIdent, G.Accessory);
  t.Int(kItemReferencesIdent, G.MainBuilding, 0, 0).Text(kItemReferencesIdent, QString(), 0, 0);
  for (int ident : {kMarketCharacteristicsIdent, kLocationCharacteristicsIdent, kConstructionCharacteristicsIdent})
    FillComparisonBands(t, ident, G.Rows, G.Band);
  t.Number(kTotalBuiltUpAreaIdent, {QString::fromUtf8(G.TotalAreaText), G.TotalArea});
  t.Number(kFirstFloorBuiltUpAreaIdent, {QString::fromUtf8(G.FirstFloorAreaText), G.FirstFloorArea});
  t.String(kItemDescriptionIdent, QByteArray()).String(kBandDescriptionIdent, QByteArray());
}

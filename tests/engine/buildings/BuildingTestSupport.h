#pragma once
// What the tests of the building writers share: a working file per test in
// an official valuation, items built by attribute id, and the report text
// compared with the RTF that the report writer makes of the expected lines.

#include "decree/uIdPredpisu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/report/ReportTestSupport.h"

#include <QDate>

#include <functional>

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
};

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

class BuildingReportTest : public ReportDocumentFixture {
protected:
  explicit BuildingReportTest(const QString &FilePrefix) : ReportDocumentFixture(FilePrefix) {}
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    ResetItemHeadingState();
    ResetUserTextState();
    DecimalSeparatorChoice = 1;
    CalcPrecision = 3;
    CalcDescriptionMode = 0;
    Document.DocumentType(dpUredni);
    Document.Decree(kDecree441of2013);
    Document.ValuationDate(DateToDayNumber(QDate(2015, 6, 30)));
    ReportRunning = true;
    PriceWithoutKp = false;
    PriceWithoutWear = false;
  }
  void TearDown() override {
    ReportRunning = false;
    SuppressReportText = false;
    PriceWithoutKp = false;
    PriceWithoutWear = false;
    StylTabulky = TStylTabulky();
    ResetItemHeadingState();
    ResetUserTextState();
    ReportDocumentFixture::TearDown();
  }

  // The report text of the items that Price writes under Decree (in a
  // cost-value section with CostValue), written as the first of a report.
  QByteArray ReportText(int Decree, bool CostValue, const std::function<void()> &Price) {
    ResetItemHeadingState();
    Document.Decree(Decree);
    CurrentCostValueMode = CostValue;
    Taken();
    Price();
    return Taken();
  }

  // A state-property document under the principles of 1 May 2008.
  void StatePropertyDocument() {
    Document.DocumentType(dpMajetekStatu);
    Document.Decree(kPrinciples1May2008);
  }

  // An item of Kind named Name with whatever Fill adds; it is the current table.
  int Item(int Kind, const QString &Name, const std::function<void(TTableBuilder &)> &Fill = {}) {
    TTableBuilder table = builder->Table(Kind);
    table.Text(kItemNameIdent, Name);
    if (Fill)
      Fill(table);
    return WriteItem(table);
  }

  // A building-like item of Kind (1000 building, 1001 hall).
  int CostBuilding(int Kind, const TBuilding &B, const QString &Name) {
    return Item(Kind, Name, [&](TTableBuilder &t) {
      t.Double(kConstructionIdent, 1).Text(kConstructionIdent, QStringLiteral("zděná"));
      t.Double(kBuildingTypeIdent, 2000).Int(kBuildingTypeIdent, 0).Text(kBuildingTypeIdent, QStringLiteral("budova"));
      t.Int(kFloorsTableIdent, 2, 0, -1);
      t.Text(kFloorsTableIdent, QStringLiteral("1. NP"), 0, 1);
      t.Text(kFloorsTableIdent, QStringLiteral("120"), 1, 1).Double(kFloorsTableIdent, B.Area, 1, 1);
      t.Double(kFloorsTableIdent, B.Height, 2, 1);
      t.Double(kAreaIdent, B.Area).Double(kAverageFloorHeightIdent, B.Height);
      t.Int(kEnclosedSpaceTableIdent, 2, 0, -1);
      t.Text(kEnclosedSpaceTableIdent, QStringLiteral("Budova"), 0, 1);
      t.Text(kEnclosedSpaceTableIdent, QString::number(B.Space), 2, 1).Double(kEnclosedSpaceTableIdent, B.Space, 2, 1);
      t.Double(kK5Ident, 1.1).Double(kKiIdent, 2);
      t.Double(kKpIdent, 0.8).Text(kKpIdent, QStringLiteral("0,8"));
      t.Double(kOwnershipShareIdent, B.Share).Text(kOwnershipShareIdent, QString::fromUtf8(B.ShareText));
      t.Bool(kRadonIdent, false).Bool(kWithoutFoundationsIdent, B.NoFoundation).Bool(kAnalyticMethodIdent, false);
      t.Double(kAgeIdent, B.Age).Double(kFurtherLifeIdent, B.FurtherLife);
      t.Text(kFurtherLifeIdent, QString::number(B.FurtherLife));
      t.Bool(kUnfinishedIdent, false).String(kItemDescriptionIdent, QByteArray());
      t.String(kK4DescriptionIdent, QByteArray());
      if (B.EquipmentCost > 0) {
        t.Int(kEquipmentTableIdent, 2, 0, -1).Text(kEquipmentTableIdent, QStringLiteral("Kotelna"), 1, 1);
        t.Double(kEquipmentTableIdent, B.EquipmentCost, 2, 1);
      }
    });
  }

  // An engineering structure (kind 1002).
  int CostStructure(const TStructure &S, const QString &Name) {
    return Item(1002, Name, [&](TTableBuilder &t) {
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
    });
  }
};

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
};
inline void AddCostItemData(TTableBuilder &t, const TCostItemData &D) {
  t.Int(kEnclosedSpaceTableIdent, 2, 0, -1);
  t.Text(kEnclosedSpaceTableIdent, QStringLiteral("Stavba"), 0, 1);
  t.Text(kEnclosedSpaceTableIdent, QString::number(D.Space), 2, 1).Double(kEnclosedSpaceTableIdent, D.Space, 2, 1);
  t.Double(kK5Ident, 1.1).Double(kKiIdent, 2);
  t.Double(kKpIdent, 0.8).Text(kKpIdent, QStringLiteral("0,8"));
  t.Double(kOwnershipShareIdent, D.Share).Text(kOwnershipShareIdent, QString::fromUtf8(D.ShareText));
  t.Bool(kRadonIdent, D.Radon).Bool(kWithoutFoundationsIdent, false).Bool(kAnalyticMethodIdent, D.Analytic);
  t.Double(kAgeIdent, D.Age).Double(kFurtherLifeIdent, D.FurtherLife);
  t.Text(kFurtherLifeIdent, QString::number(D.FurtherLife));
  t.Bool(kUnfinishedIdent, false).String(kItemDescriptionIdent, QByteArray());
  t.String(kK4DescriptionIdent, QByteArray());
}

// "~" stands for a no-break space.
inline QString T(const char *Utf8) { return TildeToNbsp(Utf8); }

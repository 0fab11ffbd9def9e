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

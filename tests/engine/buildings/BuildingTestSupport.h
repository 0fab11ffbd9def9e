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

  // An item of Kind named Name with whatever Fill adds; it is the current table.
  int Item(int Kind, const QString &Name, const std::function<void(TTableBuilder &)> &Fill = {}) {
    TTableBuilder table = builder->Table(Kind);
    table.Text(kItemNameIdent, Name);
    if (Fill)
      Fill(table);
    return WriteItem(table);
  }
};

// "~" stands for a no-break space.
inline QString T(const char *Utf8) { return TildeToNbsp(Utf8); }

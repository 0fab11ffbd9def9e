#pragma once
// What the tests of the building writers share: a working file per test in
// an official valuation, items built by attribute id, and the report text
// compared with the RTF that the report writer makes of the expected lines.

#include "decree/uIdPredpisu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/buildings/BuildingItems.h"
#include "tests/engine/report/ReportTestSupport.h"

#include <QDate>

#include <functional>

// The RTF of Text as a report line writes it, without what the line adds
// before and after it, to find within a longer line.
inline QByteArray RtfFragment(const char *Text) {
  const QByteArray marker = RenderMarkup({{"QQQ", ""}});
  const qsizetype at = marker.indexOf("QQQ");
  const QByteArray line = RenderMarkup({{Text, ""}});
  return line.mid(at, line.size() - (marker.size() - 3));
}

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
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = CostValue; });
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
    return Item(Kind, Name, [&](TTableBuilder &t) { FillCostBuilding(t, B); });
  }

  // An engineering structure (kind 1002).
  int CostStructure(const TStructure &S, const QString &Name) {
    return Item(1002, Name, [&](TTableBuilder &t) { FillCostStructure(t, S); });
  }
};

// "~" stands for a no-break space.
inline QString T(const char *Utf8) { return TildeToNbsp(Utf8); }

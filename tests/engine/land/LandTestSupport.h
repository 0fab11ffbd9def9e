// What the tests of the land units share: a working file per test in an
// official valuation whose decree a test chooses, the report written into a
// buffer while a report runs, and items built by attribute id.
#pragma once

#include "decree/uIdPredpisu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/land/SectionHanded.h"
#include "tests/engine/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using TLines = std::vector<TMarkupLine>;

class LandReportTest : public ReportDocumentFixture {
protected:
  explicit LandReportTest(const QString &FilePrefix) : ReportDocumentFixture(FilePrefix) {}
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    ResetItemHeadingState();
    ResetUserTextState();
    DecimalSeparatorChoice = 1;
    CurrencyFormatChoice = 0;
    CalcPrecision = 2;
    Document.DocumentType(dpUredni);
    Document.Decree(kDecree460of2009);
    ReportRunning = true;
    PriceWithoutKp = false;
  }
  void TearDown() override {
    ReportRunning = false;
    ResetItemHeadingState();
    ResetUserTextState();
    ReportDocumentFixture::TearDown();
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

  void ExpectPricedByTheSectionHanded(const std::function<double(int, const TDataOddilu &)> &Writer, int Position) {
    ::ExpectPricedByTheSectionHanded(Writer, Position, [this] { return Taken(); });
  }

  // Stores Count at (Col, -1) of Ident in the item at Position, as a damaged
  // document would hold it; returns the item's position afterwards.
  static int WithCount(int Position, int Ident, std::int32_t Count, int Col = 0) {
    TVAIOEngine &e = DM->IOEngine;
    int id = 0, next = 0;
    e.OpenTable(Position, id, next);
    e.WriteInteger(Ident, Count, Col, -1);
    e.WriteTable(Position);
    return Position;
  }
};

// "~" stands for a no-break space.
inline QString T(const char *Utf8) { return TildeToNbsp(Utf8); }

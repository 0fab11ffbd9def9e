// A working file with one section of an official valuation whose decree a
// test chooses, the building writers registered with the dispatch, and a
// report stream that collects what they write.
#pragma once

#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uVypocet.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TestProgramFolder.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>

class SectionWriterFixture : public ::testing::Test {
protected:
  static constexpr int kSection = 1;

  explicit SectionWriterFixture(const QString &FileName) : dm(FileName), doc(dm.IOEngine, FileName) {}
  void SetUp() override {
    WriteNeutralKpFiles();
    DecimalSeparatorChoice = 1;
    CalcPrecision = 2;
    ClearItemWriters();
    CreateProjectTable();
    Sections = {SectionEntry(QStringLiteral("Stavby"), kSection, dpUredni)};
    ActiveSectionId = kSection;
    stream.open(QIODevice::ReadWrite);
    Decree(kDecree53of2016);
    RegisterBuildingItemWriters();
    EasementCap = 0;
    ReportRunning = true;
    CurrentReportStream = &stream;
  }
  void TearDown() override { EndValuationTest(dm.IOEngine); }

  // The section under Decree; the calculation state starts afresh.
  void Decree(int DecreeId) {
    LoadSectionData(SectionData(dpUredni, DecreeId, false), kSection);
    ResetValuationState();
    ClearOutput();
  }
  TItem Item(int Kind, const QString &Name, const std::function<void(TTableBuilder &)> &More = {}) {
    return AddItem(doc, Kind, Name, kSection, More);
  }
  double Price(const TItem &Item) { return ComputeItemPrice(Item.Position, -1, true); }

  QByteArray Output() const { return stream.data(); }
  void ClearOutput() {
    stream.buffer().clear();
    stream.seek(0);
  }

  TDocumentState Document;
  TReportGlobalsGuard Globals;
  TDataModuleCore dm;
  TDocumentBuilder doc;
  QBuffer stream;
};

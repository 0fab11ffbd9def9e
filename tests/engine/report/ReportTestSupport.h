// What the report tests share: golden files, a report window without a
// widget, the report globals put back after a test, a working file per test,
// and the RTF that the report writer makes of expected markup lines.
#pragma once

#include "decree/uSluzbyOceneni.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVypocet.h"
#include "engine/report/uZapisovac.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

// Readable failures: RTF is ASCII with CR LF.
void PrintTo(const QByteArray &Bytes, std::ostream *Os);

using TColourSlots = std::array<int, 10>;

// The slots most report tests use; the emphasis slot (4) is 5, not 17, so
// that highlighted text shows apart from titles.
inline constexpr TColourSlots kReportColourSlots{17, 16, 17, 16, 5, 17, 3, 16, 16, 8};
// The same with the emphasis in slot 17 like the titles.
inline constexpr TColourSlots kTitleEmphasisSlots{17, 16, 17, 16, 17, 17, 3, 16, 16, 8};

// The expected bytes of the golden file Name; with VALMIRA_UPDATE_GOLDEN=1
// the file is rewritten from Actual first (review the diff before keeping it).
QByteArray ReadGolden(const char *Name, const QByteArray &Actual);

// UTF-8 text with "~" for a no-break space.
QString TildeToNbsp(const char *Utf8);

// One markup line as the report writer gets it.
struct TMarkupLine {
  TMarkupLine(const char *Utf8, QByteArray APrefix) : Text(TildeToNbsp(Utf8)), Prefix(std::move(APrefix)) {}
  TMarkupLine(QString AText, QByteArray APrefix) : Text(std::move(AText)), Prefix(std::move(APrefix)) {}
  QString Text;
  QByteArray Prefix;
};

// The RTF that WriteMarkupLine makes of Lines, written beside the report so
// that neither its stream nor its page-break state changes.
QByteArray RenderMarkup(const std::vector<TMarkupLine> &Lines);
QByteArray RenderMarkup(const QList<TMarkupLine> &Lines);
QByteArray RenderMarkup(std::initializer_list<TMarkupLine> Lines);

// Whether Text holds each run of consecutive lines, the runs in their order;
// the failure names the first run missing.
using TMarkupRuns = std::vector<std::vector<TMarkupLine>>;
::testing::AssertionResult HoldsRuns(const QByteArray &Text, const TMarkupRuns &Runs);

// The editor's document and page width, without a widget.
class TTestReportWindow : public IReportWindow {
public:
  explicit TTestReportWindow(int WidthTwips = 8800) : FWidth(WidthTwips) {}
  QTextDocument &Document() override { return FDocument; }
  int PageTextWidthTwips() const override { return FWidth; }

private:
  QTextDocument FDocument;
  int FWidth;
};

// The calculation state and the report writer's state, watched for every
// test of the engine (TestChecks.h).
#define VALMIRA_VALUATION_GLOBALS(X)                                                                                   \
  X(PricingStackCount)                                                                                                 \
  X(PricingDepth)                                                                                                      \
  X(CurrentReportItemName)                                                                                             \
  X(RecapTreeLines)                                                                                                    \
  X(SuppressReportText)                                                                                                \
  X(WriteNextItemHeading)                                                                                              \
  X(PriceWithoutKp)                                                                                                    \
  X(PriceWithoutWear)                                                                                                  \
  X(ExcludeEasements)                                                                                                  \
  X(PriceVariantRun)                                                                                                   \
  X(EasementCap)                                                                                                       \
  X(ReportRunning)                                                                                                     \
  X(CurrentBuildingAge)                                                                                                \
  X(CurrentReportStream)                                                                                               \
  X(PageBreakWritten)                                                                                                  \
  X(ReportColourIndexes)                                                                                               \
  X(ReportWindow)                                                                                                      \
  X(ReportPageFrame)                                                                                                   \
  X(ProjectTreeWindow)                                                                                                 \
  X(ReportEditorWindow)                                                                                                \
  X(BuildingComputations)

VALMIRA_GLOBALS_SNAPSHOT(TValuationGlobals, VALMIRA_VALUATION_GLOBALS);

// Puts the calculation and report writer's state a test may change back as
// it was (the document state is TDocumentState's).
class TReportGlobalsGuard {
public:
  TReportGlobalsGuard();
  ~TReportGlobalsGuard();
  TReportGlobalsGuard(const TReportGlobalsGuard &) = delete;
  TReportGlobalsGuard &operator=(const TReportGlobalsGuard &) = delete;

private:
  TValuationGlobals FValuation;
  TStylTabulky FTable;
};

// Points the report stream at a buffer of its own while it lives.
class TStreamCapture {
public:
  TStreamCapture();
  ~TStreamCapture();
  TStreamCapture(const TStreamCapture &) = delete;
  TStreamCapture &operator=(const TStreamCapture &) = delete;
  QByteArray Bytes() const { return FBuffer.data(); }

private:
  QBuffer FBuffer;
  QIODevice *FSaved;
};

// Markup lines converted one by one into FBuffer, which is the report stream;
// the globals of before the test come back after it.
class MarkupLineFixture : public ::testing::Test {
protected:
  void SetUp() override;

  // Everything written since the last call.
  QByteArray Taken();
  QByteArray Line(const QString &Text, const QByteArray &Prefix = {}, int Colour = -1);

  TDocumentState Document;
  TReportGlobalsGuard FGlobals;
  QBuffer FBuffer;
  qsizetype FTaken = 0;
};

// Reset globals and the report written into stream; the globals of before
// the test come back after it.
class ReportStreamFixture : public ::testing::Test {
protected:
  explicit ReportStreamFixture(const TColourSlots &Colours = kReportColourSlots) : FColours(Colours) {}
  void SetUp() override;

  void ClearStream();
  // What was written since the last call; the stream starts empty again.
  QByteArray Taken();

  TDocumentState Document;
  TReportGlobalsGuard globals;
  QBuffer stream;

private:
  TColourSlots FColours;
};

// The same with a working file of its own for every test.
class ReportDocumentFixture : public ReportStreamFixture {
protected:
  explicit ReportDocumentFixture(const QString &FilePrefix, const TColourSlots &Colours = kReportColourSlots);
  void SetUp() override;
  void TearDown() override;

  // Writes the item and makes it the current table; returns its position.
  int WriteItem(TTableBuilder &Table);
  void OpenItem(int Position);

  TDataModuleCore dm;
  std::unique_ptr<TDocumentBuilder> builder;
  int lastId = -1;

private:
  QString FFilePrefix;
};

// ---------------------------------------------------------------- sections

// An item as written: where it stands and its id.
struct TItem {
  int Position = -1;
  int Id = -1;
};

// Settings of a section; WholeCrowns rounds prices to whole crowns.
TDataOddilu SectionData(int DocumentType, int Decree, bool WholeCrowns, int Regime = 0);
TOddilPosudku SectionEntry(const QString &Name, int Id, int DocumentType = dpUredni);
// Stores Data as the settings of a section that is not loaded.
void StoreSectionData(TVAIOEngine &Engine, int SectionId, const TDataOddilu &Data);
// Makes Data the settings of the loaded section SectionId.
void LoadSectionData(const TDataOddilu &Data, int SectionId);

// An item of Kind with name, description and section, and what More adds.
TItem AddItem(TDocumentBuilder &Doc, int Kind, const QString &Name, int Section,
              const std::function<void(TTableBuilder &)> &More = {});

// After a test that priced items: no writers, no working file, the
// calculation and document globals back at their start values.
void EndValuationTest(TVAIOEngine &Engine);

// The price a test writer gives an item: its own (OwnPriceIdent) plus that of
// the item in its first reference slot, priced through the core.
double OwnPriceWithFirstReference(TVAIOEngine &Engine, int OwnPriceIdent);

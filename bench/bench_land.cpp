// Time of pricing a document of 500 parcels: 100 building plots of 5
// parcels each, with adjustments and itemised reasons, under 460/2009,
// through the price core (every top-level item, no report text) and as a
// whole report written into the report editor's document.

#include "bench/BenchDocument.h"
#include "decree/uIdPredpisu.h"
#include "engine/land/uStavebniPozemek.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uVypocet.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSection = 1;
constexpr int kPlots = 100;
constexpr int kParcelsPerPlot = 5;

// Builds a heading row and two reasons of four cells each, the last left empty. The adjustment
// stands in the third cell both as text and as a number.
TTestGrid Reasons(double First, double Second) {
  return {{{QStringLiteral("Číslo")}, {QStringLiteral("Důvod")}, {QStringLiteral("Úprava")}, {}},
          {{QStringLiteral("3.4")}, {QStringLiteral("svažitost pozemku")}, {QString::number(First), First}, {}},
          {{QStringLiteral("3.5")}, {QStringLiteral("hluk z dopravy")}, {QString::number(Second), Second}, {}}};
}

// Dm precedes Doc so that the engine exists before the builder that uses it and outlives it.
struct TFixture {
  TDataModuleCore Dm{QStringLiteral("BENCHLAND.va")};
  TBenchSection Section;
  std::unique_ptr<TDocumentBuilder> Doc;
  int Parcels = 0;

  TFixture() {
    Doc = std::make_unique<TDocumentBuilder>(Dm.IOEngine, QStringLiteral("BENCHLAND.va"));
    TDataOddilu settings;
    settings.Metodika = dpUredni;
    settings.Vyhlaska = kDecree460of2009;
    settings.CeleKC = false;
    NewBenchDocument({{kSection, QStringLiteral("Pozemky")}}, settings);

    for (int i = 0; i < kPlots; ++i) {
      TTableBuilder t = Doc->Table(kBuildingLandKind);
      t.Text(kItemNameIdent, QStringLiteral("%1. Stavební pozemek").arg(i + 1))
          .String(kItemDescriptionIdent, "")
          .Int(kItemSectionIdent, kSection);
      // Text and number are stored under the same ident, so a change to one has to be matched in
      // the other.
      t.Text(kParagraphIdent, QStringLiteral("§\u00a028 odst. 1")).Int(kParagraphIdent, 0);
      t.Int(kMinimumPriceParagraphIdent, -1);
      // The second coefficient is also written as text, with a decimal comma, while the first is
      // given as a number only.
      t.Double(kKiIdent, 2.1).Double(kKpIdent, 0.8).Text(kKpIdent, QStringLiteral("0,8"));
      t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1/1"));
      // The heading row takes row 0, so parcel p stands in grid row p + 1.
      TTestGrid grid{{{QStringLiteral("Pol.")}, {}, {}, {}, {}, {}, {}}};
      for (int p = 0; p < kParcelsPerPlot; ++p) {
        const double zc = 800 + 10 * p;
        // Runs from -5 for the first parcel of a plot to -25 for the fifth.
        const double second = -5.0 * (p + 1);
        // The plot index times 100 plus the parcel index keeps the numbers unique while a plot has
        // fewer than 100 parcels: plot 3, parcel 2 is 302.
        grid.push_back({{QString::number(100 * i + p)},
                        {QStringLiteral("zahrada u rodinného domu")},
                        {QString::number(zc), zc},
                        {QStringLiteral("+5"), 5},
                        {QString::number(second), second},
                        {},
                        {QString::number(350.5 + p), 350.5 + p}});
        // The two reasons add up to the adjustment in the parcel's own row: for p = 2 that is -15,
        // split into -13 and -2. The ident is offset by p + 1, the parcel's row in the grid, so
        // rows and reasons must be numbered alike.
        t.Grid(kAdjustmentSet2Ident + p + 1, Reasons(second + 2, -2));
        ++Parcels;
      }
      // Set after the loop, when the grid holds all the plot's parcels, and before the table is
      // written.
      t.Grid(kBuildingLandParcelTableIdent, grid);
      t.Write();
    }
    // Only the building-plot writers are registered, as the document holds no other kind of item.
    Section.Open(kSection, {RegisterBuildingPlotWriters});
  }
  // The file is destroyed while Dm, a member, is still alive.
  ~TFixture() { Dm.IOEngine.DestroyFile(); }
};

TFixture *gFixture = nullptr;

// Works on the section that the fixture's constructor opened, and reports 100 × 5 = 500 parcels.
void BM_PriceLandDocument(benchmark::State &state) { PriceEveryItem(state, "parcels", gFixture->Parcels); }
BENCHMARK(BM_PriceLandDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowLandReport(benchmark::State &state) {
  WriteWholeReport(state, gFixture->Section, "parcels", gFixture->Parcels);
}
// Fixed at three iterations to bound the run time, as a whole report is written each time.
BENCHMARK(BM_ShowLandReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv) { return RunFixtureBenchmarks(argc, argv, gFixture); }

// Time of one whole report of an official valuation under 441/2013 whose 100
// building plots in the municipal price map hold 500 parcels, through the
// real price-map writer, written into the report editor's document.

#include "bench/BenchDocument.h"
#include "bench/BenchReport.h"
#include "decree/uIdPredpisu.h"
#include "engine/land/uPozemky.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSection = 1;
constexpr int kPlots = 100;
// With 100 plots this gives the 500 parcels of the whole document.
constexpr int kParcelsPerPlot = 5;

// Owns the report window and the message list that the global pointers refer to, so no report may
// be written before it is built or after it is gone.
struct TFixture {
  TDataModuleCore Dm{QStringLiteral("BENCH.va")};
  std::unique_ptr<TDocumentBuilder> Doc;
  TBenchReportWindow Window;
  TBenchMessages Messages;
  int Parcels = 0;

  TFixture() {
    Doc = std::make_unique<TDocumentBuilder>(Dm.IOEngine, QStringLiteral("BENCH.va"));
    // The reset comes before the section list, the active id and the settings are assigned, so
    // that it cannot undo them.
    ResetDocumentGlobals();
    TOddilPosudku a;
    a.NazevOddilu = QStringLiteral("Pozemky");
    a.IDOddilu = kSection;
    Sections = {a};
    ActiveSectionId = kSection;
    TDataOddilu settings;
    settings.Metodika = dpUredni;
    settings.Vyhlaska = kDecree441of2013;
    settings.CeleKC = false;
    SetCurrentSection(settings);
    NewDocument();

    for (int i = 0; i < kPlots; ++i) {
      TTableBuilder t = Doc->Table(kPriceMapLandKind);
      t.Text(kItemNameIdent, QStringLiteral("Pozemek %1").arg(i + 1))
          .String(kItemDescriptionIdent, "")
          .Int(kItemSectionIdent, kSection);
      // One ident carries the share twice, as the text "1/1" and as the number 1.
      t.Text(kOwnershipShareIdent, QStringLiteral("1/1")).Double(kOwnershipShareIdent, 1);
      // An empty heading row of four cells comes first, so each grid ends with six rows: the
      // heading and five parcels.
      TTestGrid grid{{{}, {}, {}, {}}};
      for (int p = 0; p < kParcelsPerPlot; ++p) {
        // Prices run from 1200 to 1240 within each plot and repeat from plot to plot; the areas
        // also depend on i, from 100 up to 203 (i = 99, p = 4).
        const double price = 1200 + 10 * p;
        const double area = 100 + i + p;
        // Parcel numbers run from 300/1 to 399/5, so none occurs twice. Price and area are given
        // both as text and as value.
        grid.push_back({{QStringLiteral("%1/%2").arg(300 + i).arg(p + 1)},
                        {QStringLiteral("zahrada u rodinného domu")},
                        {QString::number(price), price},
                        {QString::number(area), area}});
        ++Parcels;
      }
      t.Grid(kPriceMapParcelTableIdent, grid);
      t.Write();
    }
    // The header is read back once all the plots are written, and before any report runs.
    ReadProjectHeader(kSection);

    // Clearing first leaves only the summary and land writers registered.
    ClearItemWriters();
    RegisterSummaryItemWriters();
    RegisterLandItemWriters();
    ReportWindow = &Window;
    OknoZpravy = &Messages;
  }
  // The globals point at members of this object, so they are cleared before those members are
  // destroyed. The file goes last, while Dm still lives.
  ~TFixture() {
    OknoZpravy = nullptr;
    ReportWindow = nullptr;
    Dm.IOEngine.DestroyFile();
  }
};

TFixture *gFixture = nullptr;

void BM_ShowPriceMapReport(benchmark::State &state) {
  for (auto _ : state) {
    // Without this the findings of the five passes could add up; cleared each time, the counter
    // below tells those of the last report alone.
    gFixture->Messages.OdstranZpravy();
    ShowReport();
  }
  // The counters are read after the loop, so they cost no measured time and show the state the
  // last pass left.
  state.counters["parcels"] = gFixture->Parcels;
  state.counters["characters"] = gFixture->Window.Document().characterCount();
  state.counters["findings"] = gFixture->Messages.PocetZprav();
}
BENCHMARK(BM_ShowPriceMapReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

// The fixture pointer is null until the runner fills it; the benchmark reads it without a check.
int main(int argc, char **argv) { return RunFixtureBenchmarks(argc, argv, gFixture); }

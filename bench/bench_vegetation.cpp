// Time of the orchards: a document of 500 fruit-tree rows (10 orchards of 50
// plantings each, with adjustments) under 441/2013, priced through the price
// core and as a whole report written into the report editor's document; and
// in the fruit-tree window of 100 rows one row's count edited and the item
// priced again (which stores the window and runs the writer).

#include "bench/BenchDocument.h"
#include "decree/uIdPredpisu.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "engine/vegetation/uZapisyVysadeb.h"
#include "items/framework/uTabulka.h"
#include "items/vegetation/uOknaVegetace.h"
#include "items/vegetation/uOvocne.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <exception>
#include <memory>

namespace {

// Measures pricing and report writing on a stored document, and a single-cell edit in a window
// that is filled directly. Row generates the same planting data for both: into a test grid that
// TFixture writes to the document, or into the live grid of the window. TFixture stores the
// orchards first and opens the section after them. main keeps the fixture alive and published
// through gFixture while the benchmarks run, and the two document benchmarks read it without a
// null check.
constexpr int kSection = 1;
constexpr int kOrchards = 10;
constexpr int kRowsPerOrchard = 50;
constexpr int kWindowRows = 100;

// Intensive raspberries aged 1 to 10 (a whole table the program holds) and
// garden apple trees aged 60, alternately.
void Row(TStringGridV *Grid, TTestGrid *Test, int R) {
  // Even rows are apple trees, odd rows raspberries. Row 4 gets age 60, adjustment -4 and count 3;
  // row 9 gets age 10, adjustment -2 and count 12.5.
  const bool apple = R % 2 == 0;
  const double age = apple ? 60 : 1 + R % 10;
  const double adjustment = -(R % 7);
  const double count = apple ? 3 : 12.5;
  const QString cells[] = {QString::number(R),
                           apple ? QStringLiteral("zahrádkářská") : QStringLiteral("intenzivní"),
                           apple ? QStringLiteral("jabloň") : QStringLiteral("maliník"),
                           apple ? QStringLiteral("vysokokmen") : QStringLiteral("všechny tvary"),
                           QString::number(age),
                           QString::number(adjustment),
                           QString::number(count),
                           apple ? QStringLiteral("ks") : QStringLiteral("m2")};
  // Runs parallel to cells: index c is the same column in both, so a column added to one needs its
  // entry in the other and a new loop bound.
  const double values[] = {0, apple ? 1.0 : 0.0, apple ? 0.0 : 10.0, 0, age, adjustment, count, 0};
  for (int c = 0; c < 8; ++c) {
    // Grid wins when it is given; otherwise Test must be non-null and already have row R. The test
    // grid is appended to, so filling one row twice would leave 16 cells in it.
    if (Grid) {
      Grid->SetCells(c, R, cells[c]);
      Grid->SetValues(c, R, values[c]);
    } else {
      (*Test)[size_t(R)].push_back({cells[c], values[c]});
    }
  }
}

// Dm is declared first and therefore destroyed last, after the builder that works on its engine.
// The destructor body runs before any member goes, so the file is destroyed while the engine still
// exists.
struct TFixture {
  TDataModuleCore Dm{QStringLiteral("BENCHSAD.va")};
  TBenchSection Section;
  std::unique_ptr<TDocumentBuilder> Doc;
  int Rows = 0;

  TFixture() {
    Doc = std::make_unique<TDocumentBuilder>(Dm.IOEngine, QStringLiteral("BENCHSAD.va"));
    TDataOddilu settings;
    settings.Metodika = dpUredni;
    settings.Vyhlaska = kDecree441of2013;
    settings.CeleKC = false;
    NewBenchDocument({{kSection, QStringLiteral("Porosty")}}, settings);
    for (int i = 0; i < kOrchards; ++i) {
      TTableBuilder t = Doc->Table(kFruitTreesKind);
      t.Text(kItemNameIdent, QStringLiteral("%1. Ovocné dřeviny").arg(i + 1))
          .String(kItemDescriptionIdent, "")
          .Int(kItemSectionIdent, kSection);
      t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1/1"));
      // One row more than the plantings, because row 0 is the header and Row counts from 1.
      TTestGrid grid(size_t(kRowsPerOrchard + 1));
      grid[0] = {{QStringLiteral("Pol.")}, {}, {}, {}, {}, {}, {}, {}};
      for (int r = 1; r <= kRowsPerOrchard; ++r) {
        Row(nullptr, &grid, r);
        ++Rows;
      }
      t.Grid(kOrchardTableIdent, grid);
      t.Write();
    }
    Section.Open(kSection, {RegisterPlantingWriters, RegisterPlantingWindows});
  }
  ~TFixture() { Dm.IOEngine.DestroyFile(); }
};

TFixture *gFixture = nullptr;

void BM_PriceOrchardDocument(benchmark::State &state) { PriceEveryItem(state, "rows", gFixture->Rows); }
BENCHMARK(BM_PriceOrchardDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowOrchardReport(benchmark::State &state) {
  WriteWholeReport(state, gFixture->Section, "rows", gFixture->Rows);
}
// The iteration count is fixed at 3 instead of being worked out from the running time.
BENCHMARK(BM_ShowOrchardReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_OrchardWindowCountEdit(benchmark::State &state) {
  TOvocne okno;
  okno.AfterConstruction();
  // The section whose settings are loaded is the window's: no section switch.
  LoadedSectionId = okno.VCastiPosudku();
  TStringGridV *grid = okno.Tabulka->sgTabulka;
  for (int r = 1; r <= kWindowRows; ++r)
    Row(grid, nullptr, r);
  okno.Tabulka->ZjistiCelkem();
  double count = 3;
  double price = 0;
  for (auto _ : state) {
    // The count runs from 4 up to 40, drops to 3 and climbs again, so every pass really changes
    // the cell. Row 50 is even, an apple row that starts at 3.
    count = count >= 40 ? 3 : count + 1;
    // Column 6 is the count. Text and number are set separately, as in Row, and both must change
    // before the totals are taken again.
    grid->SetCells(6, 50, QString::number(count));
    grid->SetValues(6, 50, count);
    okno.Tabulka->ZjistiCelkem();
    try {
      price = okno.CenaPolozky();
    } catch (const std::exception &e) {
      // SkipWithError records the failure but does not leave the loop, hence the break.
      state.SkipWithError(e.what());
      break;
    }
    benchmark::DoNotOptimize(price);
  }
  state.counters["rows"] = kWindowRows;
  state.counters["price"] = price;
}
BENCHMARK(BM_OrchardWindowCountEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return RunGuiBenchmarks<QApplication>(argc, argv, [] {
    // Lives inside the callback, so it is built after main has started and destroyed before
    // RunGuiBenchmarks gets control back.
    TFixture fixture;
    gFixture = &fixture;
    benchmark::RunSpecifiedBenchmarks();
    gFixture = nullptr;
  });
}

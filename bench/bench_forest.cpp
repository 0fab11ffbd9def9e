// Time of pricing a document of 500 forest-stand rows: 100 stands on forest
// land of 5 species rows each under 199/2014, through the price core (every
// top-level item, no report text) and as a whole report written into the
// report editor's document.

#include "bench/BenchDocument.h"
#include "decree/uIdPredpisu.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uVypocet.h"
#include "engine/vegetation/uVegetace.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"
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

using L = TLes1Rozvrzeni;

constexpr int kSection = 1;
constexpr int kStands = 100;
constexpr int kRowsPerStand = 5;

// A grid cell carries its text and its number side by side; this derives the text from the number
// so that the two agree, as in "0.9" and 0.9.
TTestCell Cell(double V) { return {QString::number(V), V}; }

// Dm comes first because Doc is built on its IOEngine and must be destroyed before it.
struct TFixture {
  TDataModuleCore Dm{QStringLiteral("BENCHFOREST.va")};
  TBenchSection Section;
  std::unique_ptr<TDocumentBuilder> Doc;
  int Rows = 0;

  TFixture() {
    Doc = std::make_unique<TDocumentBuilder>(Dm.IOEngine, QStringLiteral("BENCHFOREST.va"));
    TDataOddilu settings;
    settings.Metodika = dpUredni;
    settings.Vyhlaska = kDecree199of2014;
    settings.CeleKC = false;
    NewBenchDocument({{kSection, QStringLiteral("Porosty")}}, settings);

    for (int i = 0; i < kStands; ++i) {
      TTableBuilder t = Doc->Table(kForestStandKind);
      t.Text(kItemNameIdent, QStringLiteral("%1. Lesní porost").arg(i + 1))
          .String(kItemDescriptionIdent, "")
          .Int(kItemSectionIdent, kSection);
      // The share is stored twice under one ident, as the number 1 and as the text "1/1".
      t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1/1"));
      // The grid starts with one row of empty cells in the place of the heading, so species row r
      // lands in grid row r + 1.
      TTestGrid grid(1, std::vector<TTestCell>(L::kPocetSloupcu));
      // Spruce, whose tables the program holds: tabulated, derived and
      // over-age rotations, and deductions.
      constexpr double kAges[kRowsPerStand] = {30, 55, 50, 50, 130};
      // Read in step with kAges: row 0 is 30 years old with a rotation of 80, while row 4 at 130
      // years is past its rotation of 100.
      constexpr double kRotations[kRowsPerStand] = {80, 80, 90, 100, 100};
      for (int r = 0; r < kRowsPerStand; ++r) {
        // Cells with a name or row number hold text that is not to be computed with; the rest go
        // through Cell. For r = 3 the numbers are 50, 4, 0.9, 100, -15, 1300 and 100.
        grid.push_back({{QString::number(r + 1)},
                        {QStringLiteral("smrk"), 0},
                        {QStringLiteral("smrk ztepilý"), 0},
                        Cell(kAges[r]),
                        Cell(1 + r),
                        Cell(0.9),
                        Cell(kRotations[r]),
                        Cell(-5.0 * r),
                        Cell(1000 + 100 * r),
                        Cell(100)});
        // Ends at 100 × 5 = 500, the number both benchmarks report as their rows.
        ++Rows;
      }
      // The grid goes into the table once its species rows are complete, and before the table is
      // written.
      t.Grid(L::Porost.Ident, grid);
      t.Write();
    }
    Section.Open(kSection, {RegisterVegetationItemWriters});
  }
  // Runs while Dm is still alive, since members are destroyed after this body.
  ~TFixture() { Dm.IOEngine.DestroyFile(); }
};

TFixture *gFixture = nullptr;

// Needs no section argument: the fixture's constructor has already opened it.
void BM_PriceForestDocument(benchmark::State &state) { PriceEveryItem(state, "rows", gFixture->Rows); }
BENCHMARK(BM_PriceForestDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowForestReport(benchmark::State &state) {
  WriteWholeReport(state, gFixture->Section, "rows", gFixture->Rows);
}
// Three fixed iterations bound the time of the whole report; the pricing benchmark above leaves
// the count to the library.
BENCHMARK(BM_ShowForestReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv) { return RunFixtureBenchmarks(argc, argv, gFixture); }

// Time of one whole report of 500 building items of every kind the building
// writers price (1000 to 1011 and 1013), through the real writers in an
// official valuation under 3/2008, written into the report editor's document.

#include "bench/BenchDocument.h"
#include "bench/BenchReport.h"
#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBudovy.h"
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
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/buildings/BuildingItems.h"
#include "tests/support/DocumentBuilder.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The fixture creates the section with this id, files every item under it and opens it for the
// report, so all three uses must keep the same number.
constexpr int kSection = 1;
constexpr int kItems = 500;
// Items take these kinds in turn. 500 items are 38 full rounds of 13 and 6 more, so the first six
// kinds occur 39 times and the others 38. The building kind must stay ahead of the cultural
// monument, which needs the id of a building already written.
constexpr int kKinds[] = {kBuildingKind,
                          kHallKind,
                          kEngineeringStructureKind,
                          kFamilyHouseKind,
                          kCottageKind,
                          kOutbuildingKind,
                          kGarageKind,
                          kWellKind,
                          kOutdoorWorksKind,
                          kCemeteryStructureKind,
                          kCulturalMonumentKind,
                          kFlatKind,
                          kBuildingForRemovalKind};

// Dm is declared before Doc because the document builder works on its IOEngine: members are built
// in this order and destroyed in reverse, so the builder goes before the engine.
struct TFixture {
  TDataModuleCore Dm{QStringLiteral("BENCH.va")};
  TBenchSection Section;
  std::unique_ptr<TDocumentBuilder> Doc;
  TBenchMessages Messages;
  int Items = 0;

  TFixture() {
    Doc = std::make_unique<TDocumentBuilder>(Dm.IOEngine, QStringLiteral("BENCH.va"));
    TDataOddilu settings;
    settings.Metodika = dpUredni;
    settings.Vyhlaska = kDecree3of2008;
    settings.CeleKC = false;
    // The K5 of every item, so that no item is warned about it.
    settings.K5 = 1.1;
    NewBenchDocument({{kSection, QStringLiteral("Stavby")}}, settings);

    // Id of the latest plain building. Item 0 sets it, so the -1 is gone before the first monument
    // at i = 10.
    std::int32_t building = -1;
    for (int i = 0; i < kItems; ++i) {
      const int kind = kKinds[i % std::size(kKinds)];
      const QString name = QStringLiteral("Stavba %1").arg(i + 1);
      // Item calls this lambda before it returns, so capturing the loop's locals by reference is
      // sound.
      const std::int32_t id = Item(kind, name, [&](TTableBuilder &t) {
        switch (kind) {
        case kBuildingKind:
        case kHallKind:
          // The area grows with the index, so no two of these items are alike: item 0 has 120,
          // item 1 has 121 and item 13 has 133.
          FillCostBuilding(t, {.Area = 120.0 + i});
          break;
        case kEngineeringStructureKind:
          FillCostStructure(t, {});
          break;
        case kFamilyHouseKind:
          FillFamilyHouse(t, {});
          break;
        case kCottageKind:
        case kOutbuildingKind:
        case kGarageKind:
          FillSmallBuilding(t, {});
          break;
        case kWellKind:
          FillWell(t, {.Kind = 1, .Depth = 8, .Diameter = 20, .ElectricPumps = 1, .K5 = 1.1, .Ki = 1.5, .Kp = 0.9});
          break;
        case kOutdoorWorksKind:
          FillOutdoorWorks(t, {.K5 = 1.1});
          break;
        case kCemeteryStructureKind:
          FillCemeteryStructure(t, {.K5 = 1.1, .Ki = 2, .Kp = 0.8});
          break;
        case kCulturalMonumentKind:
          // Refers to the building of the same round: item 10 points to item 0, item 23 to item
          // 13.
          FillMonument(t, building, 1);
          break;
        case kFlatKind:
          FillFlat(t, {.K5 = 1.1});
          break;
        case kBuildingForRemovalKind:
          FillRemoval(t, {.Material = 100000, .Demolition = 20000, .Clearing = 5000, .Terrain = 3000});
          break;
        }
      });
      // The id is known only once Item has written the table, so it is kept here and not inside
      // the lambda.
      if (kind == kBuildingKind)
        building = id;
    }
    // Opened after the loop, when all the items are already in the document.
    Section.Open(kSection, {RegisterBuildingItemWriters}, &Messages);
  }
  // The destructor body runs before the members are destroyed, so the engine still exists here.
  ~TFixture() { Dm.IOEngine.DestroyFile(); }

  // Writes the fields common to all kinds, lets More add those of the kind, and only then writes
  // the table, so that nothing More sets is left out. Returns the id by which other items can
  // refer to this one.
  std::int32_t Item(int Kind, const QString &Name, const std::function<void(TTableBuilder &)> &More) {
    TTableBuilder t = Doc->Table(Kind);
    t.Text(kItemNameIdent, Name).String(kItemDescriptionIdent, "").Int(kItemSectionIdent, kSection);
    More(t);
    t.Write();
    ++Items;
    return t.Id();
  }
};

// Benchmark functions receive only the state, so they reach the document through this pointer; it
// must be set before the first of them runs.
TFixture *gFixture = nullptr;

void BM_ShowBuildingReport(benchmark::State &state) {
  WriteWholeReport(state, gFixture->Section, "items", gFixture->Items, &gFixture->Messages);
}
// The iteration count is fixed at 5, so the library does not repeat the long report in search of a
// count of its own.
BENCHMARK(BM_ShowBuildingReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv) { return RunFixtureBenchmarks(argc, argv, gFixture); }

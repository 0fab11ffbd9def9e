// Time of one whole report of 200 rental houses under 53/2016, each with the
// cost price of its own general item and 5 % of the price of its own land
// item, through the real writers, written into the report editor's document.

#include "bench/BenchDocument.h"
#include "bench/BenchReport.h"
#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "persistence/layout/uVynosoveRozvrzeni.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int kSection = 1;
// Each house brings three items, its building, its land and itself, so the document holds 600.
constexpr int kHouses = 200;

struct TFixture {
  TDataModuleCore Dm{QStringLiteral("BENCH.va")};
  TBenchSection Section;
  std::unique_ptr<TDocumentBuilder> Doc;
  TBenchMessages Messages;
  // Counted by Item as the tables are written, and reported as the number of items.
  int Items = 0;

  TFixture() {
    Doc = std::make_unique<TDocumentBuilder>(Dm.IOEngine, QStringLiteral("BENCH.va"));
    TDataOddilu settings;
    settings.Metodika = dpUredni;
    settings.Vyhlaska = kDecree53of2016;
    settings.CeleKC = false;
    NewBenchDocument({{kSection, QStringLiteral("Nájemní domy")}}, settings);
    for (int i = 0; i < kHouses; ++i) {
      // The building and the land are written before the house, because the house refers to them
      // by the ids returned here. The price text is left empty and only the value is set: 9 000
      // 000 for the first, 9 199 000 for the last.
      const std::int32_t cost = Item(kGeneralItemKind, QStringLiteral("Stavba %1").arg(i + 1), [&](TTableBuilder &t) {
        t.Number(kPriceIdent, {QString(), 9000000.0 + 1000 * i});
      });
      // Uses the same general kind as the building; only the name and the price tell them apart.
      // Prices run from 1 500 000 to 1 519 900.
      const std::int32_t land = Item(kGeneralItemKind, QStringLiteral("Pozemek %1").arg(i + 1), [&](TTableBuilder &t) {
        t.Number(kPriceIdent, {QString(), 1500000.0 + 100 * i});
      });
      // Ranges from 600 000 to 699 500, so each house has its own rent.
      const double rent = 600000.0 + 500 * i;
      Item(kRentalHouseKind, QStringLiteral("Nájemní dům %1").arg(i + 1), [&](TTableBuilder &t) {
        t.Int(kParagraphKindIdent, 0);
        // Row 0 refers to the building and row 1 to the land. The ids come from this pass of the
        // loop, so no two houses share an item.
        t.ValueComboRow(kItemReferencesIdent, QStringLiteral("Stavba"), cost, 0);
        t.ValueComboRow(kItemReferencesIdent, QStringLiteral("Pozemek"), land, 1);
        t.Bool(kSetOfBuildingsIdent, false).Bool(kShowCalculationIdent, true).Bool(kShowLandCalculationIdent, true);
        t.Number(kAnnualRentIdent, {QString::number(rent), rent});
        // One ident holds two entries, the number 0 and the integer kProcenta that selects how the
        // land rent is given.
        t.Number(kLandRentIdent, {QStringLiteral("0"), 0}).Int(kLandRentIdent, TNajemniRozvrzeni::kProcenta);
        // The text has the Czech decimal comma, while the value beside it is the number 5.5.
        t.Number(kCapitalisationRateIdent, {QStringLiteral("5,5"), 5.5});
        // The same index picks the text and the stored number, so they always agree; the houses go
        // through six classes in turn, and i = 199 gets class index 1.
        t.Choice(kDevelopmentClassIdent, {QString::fromUtf8(kDevelopmentClassTexts[i % 6]), i % 6});
        t.Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
      });
    }
    // Opened after all the items are written, with the building writers and the list that collects
    // the messages.
    Section.Open(kSection, {RegisterBuildingItemWriters}, &Messages);
  }
  ~TFixture() { Dm.IOEngine.DestroyFile(); }

  // Writes one item: the name, an empty description and the section first, then whatever More
  // adds, and only then the table itself. More has to run before Write, or its fields would miss
  // the stored table. It is called before Item returns, so the callers' lambdas may capture locals
  // by reference. The returned id is what other items use to refer to this one.
  std::int32_t Item(int Kind, const QString &Name, const std::function<void(TTableBuilder &)> &More) {
    TTableBuilder t = Doc->Table(Kind);
    t.Text(kItemNameIdent, Name).String(kItemDescriptionIdent, "").Int(kItemSectionIdent, kSection);
    More(t);
    t.Write();
    ++Items;
    return t.Id();
  }
};

TFixture *gFixture = nullptr;

void BM_ShowRentalHouseReport(benchmark::State &state) {
  // The count passed is that of all 600 items, not of the 200 houses, so a figure per item covers
  // the buildings and land too.
  WriteWholeReport(state, gFixture->Section, "items", gFixture->Items, &gFixture->Messages);
}
BENCHMARK(BM_ShowRentalHouseReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

// The runner receives the null pointer and must set it before the benchmark reads the fixture's
// section, count and messages.
int main(int argc, char **argv) { return RunFixtureBenchmarks(argc, argv, gFixture); }

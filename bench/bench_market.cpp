// The comparison with samples: one factor of one sample changed in a
// comparison of 15 samples, after which every sample's value and both means
// are computed again as the window does it; and a market valuation of 100
// such items (15 samples each) priced and written as a whole report.

#include "bench/BenchDocument.h"
#include "decree/uIdPredpisu.h"
#include "engine/market/uPorovnaniVzorku.h"
#include "engine/market/uTrzniPorovnani.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/market/MarketTestSupport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSection = 1;
constexpr int kItems = 100;
constexpr int kSamples = 15;

const std::vector<TMarketFactor> kFactors{
    {1, "Situace na trhu", 10},      {1, "Ostatní vlivy prodeje", 11}, {2, "Umístění v rámci mikroregionu", 20},
    {2, "Ostatní místní vlivy", 21}, {3, "Konstrukční provedení", 30}, {3, "Stavebně technický stav", 33}};

std::vector<TMarketSample> Samples() {
  std::vector<TMarketSample> samples;
  for (int k = 0; k < kSamples; ++k) {
    TMarketSample s;
    s.Name = QString::number(k + 1);
    s.Price = 2'500'000 + 50'000 * k;
    s.Adjustment = -(k % 6);
    s.Usable = 55 + k;
    s.Floor = 60 + k;
    s.Choice = k % 3 == 0 ? 2 : 0;
    s.WeightIndex = k % 5;
    s.Factors = {double(k % 3 - 1) * 5, 0, double(k % 4) * 5, -5, 0, double(k % 5 - 2) * 5};
    samples.push_back(s);
  }
  return samples;
}

class TNoWindow : public IMarketItemWindow {
public:
  int Position = -1;
  int PoziceVSouboru() const override { return Position; }
  void StoreItemWindow(bool) override {}
};

struct TFixture {
  TDataModuleCore Dm{QStringLiteral("BENCHMARKET.va")};
  TBenchSection Section;
  std::unique_ptr<TDocumentBuilder> Doc;
  TBenchMessages Messages;
  TNoWindow Item;

  TFixture() {
    Doc = std::make_unique<TDocumentBuilder>(Dm.IOEngine, QStringLiteral("BENCHMARKET.va"));
    TDataOddilu settings;
    settings.Metodika = dpTrzni;
    settings.Vyhlaska = kDecree441of2013;
    NewBenchDocument({{kSection, QStringLiteral("Byty")}}, settings);
    const std::vector<TMarketSample> samples = Samples();
    for (int i = 0; i < kItems; ++i) {
      TMarketSubject subject;
      subject.Usable = 60;
      subject.Floor = 66;
      subject.Step = 10000;
      // As the window stores it; the writer checks it against the samples.
      subject.Estimate = 2'600'000;
      const TMarketItem item = WriteMarketItem(*Doc, kMarketFlatKind, subject, kFactors, samples);
      // The item belongs to the section the report is written of.
      int id = 0, next = 0, at = item.Position;
      Dm.IOEngine.OpenTable(at, id, next);
      Dm.IOEngine.WriteInteger(kItemSectionIdent, kSection);
      Dm.IOEngine.WriteTable(at);
      // A table that grows moves.
      if (i == 0)
        Item.Position = at;
    }
    Section.Open(kSection, {RegisterMarketComparisonWriters}, &Messages);
  }
  ~TFixture() { Dm.IOEngine.DestroyFile(); }
};

TFixture *gFixture = nullptr;

void BM_OneFactorChangedInFifteenSamples(benchmark::State &state) {
  int id = 0, next = 0;
  DM->IOEngine.OpenTable(gFixture->Item.Position, id, next);
  TStoredMarketGrid factors(DM->IOEngine, kPriceFactorsTableIdent);
  TStoredMarketGrid prices(DM->IOEngine, kSamplePricesTableIdent);
  int change = 0;
  // Each iteration gives the sample another adjustment from -10 to +10 %.
  for (auto _ : state) {
    // Sample 8's adjustment of the building's state.
    factors.SetValues(2 + 2 * 7, 6, double(change++ % 21 - 10));
    const TMarketEstimate e =
        EstimateMarketItem(kMarketFlatKind, gFixture->Item, factors, prices, 10000, false, CurrentSection());
    benchmark::DoNotOptimize(e.Evaluation.WeightedMean);
  }
  state.counters["samples"] = kSamples;
}
BENCHMARK(BM_OneFactorChangedInFifteenSamples)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PriceMarketDocument(benchmark::State &state) { PriceEveryItem(state, "items", kItems); }
BENCHMARK(BM_PriceMarketDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowMarketReport(benchmark::State &state) { WriteWholeReport(state, gFixture->Section, "items", kItems); }
BENCHMARK(BM_ShowMarketReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv) { return RunFixtureBenchmarks(argc, argv, gFixture); }

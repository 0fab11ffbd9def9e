// Comparison items built by attribute id: the main table of a kind with its
// factor grid and sample list, and one table per sample; a market valuation
// whose report is written into a buffer as the land units' tests write theirs.
#pragma once

#include "persistence/layout/uTrzniRozvrzeni.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <optional>
#include <vector>

// One row of the factor grid: the group (1 to 5) and the factor.
struct TMarketFactor {
  // The grid shows this number as text but stores it less one, so group 1 is written as 0.
  int Group;
  const char *Name;
  int Id;
};

struct TMarketSample {
  QString Name;
  double Price = 0;
  double Adjustment = 0;
  double Usable = 0;
  double BuiltUp = 0;
  double Floor = 0;
  double Volume = 0;
  // The measure by which the sample is compared, stored as an index. The valued property is
  // written with 0.
  int Choice = 0;
  // Counted from 0, while the text written beside it is one higher.
  int WeightIndex = 0;
  // Needs a value for each factor row passed to WriteMarketItem. A shorter list makes at() throw
  // there.
  std::vector<double> Factors; // per factor row, in percent
  // An empty optional leaves the label out of the sample's table, which differs from storing an
  // empty text.
  std::optional<QString> Label = QStringLiteral("Nabídková cena");
  int Source = 1;
  // Plots: price per m2 and area.
  std::vector<std::pair<double, double>> Plots;
  double SaleDate = 0;
};

struct TMarketSubject {
  double Usable = 0;
  double BuiltUp = 0;
  double Floor = 0;
  double Volume = 0;
  std::vector<std::pair<double, double>> Plots;
  // The optional fields have a third state besides their values: unset, nothing is written, and
  // the code under test meets a missing cell.
  std::optional<double> Estimate;
  double Step = 10000;
  std::optional<bool> SeparateLand;
  std::optional<bool> Detailed;
};

// A plot table, the valued property's or a sample's frame: the
// characteristics, the four measures, the measure of comparison and the plots.
inline void WriteMarketFrame(TTableBuilder &t, double Usable, double BuiltUp, double Floor, double Volume, int Choice,
                             const std::vector<std::pair<double, double>> &Plots) {
  t.Choice(kOwnershipKindIdent, {QStringLiteral("fyzická osoba"), 0});
  t.Choice(kTypeChoiceIdent, {QStringLiteral("panelový dům"), 2});
  t.Choice(kConstructionIdent, {QStringLiteral("panelová"), 1});
  t.Choice(kFlatLayoutIdent, {QStringLiteral("3+1"), 6});
  t.Choice(kConditionIdent, {QStringLiteral("dobře udržovaný"), 3});
  t.Text(kConstructionNoteIdent, QString());
  // The identifiers and the values below are paired by position, so the order of both arrays must
  // stay the same.
  const int idents[] = {kUsableAreaTableIdent, kBuiltUpAreaTableIdent, kFloorAreaTableIdent, kEnclosedVolumeTableIdent};
  const double values[] = {Usable, BuiltUp, Floor, Volume};
  for (int m = 0; m < 4; ++m)
    t.Text(idents[m], QString::number(values[m]), -1, 0).Double(idents[m], values[m], -1, 0);
  t.Int(kMeasureChoiceIdent, Choice);
  // Without plots no table is written at all, not even its header.
  if (!Plots.empty()) {
    TTestGrid grid{{{QStringLiteral("Pol.")},
                    {QStringLiteral("Pozemek")},
                    {},
                    {QStringLiteral("Kč/m2")},
                    {QStringLiteral("Výměra")}}};
    int n = 0;
    for (const auto &[price, area] : Plots) {
      ++n;
      grid.push_back({{QString::number(n)},
                      {QStringLiteral("pozemek %1").arg(n)},
                      {},
                      {QString::number(price), price},
                      {QString::number(area), area}});
    }
    t.Grid(kPlotsTableIdent, grid);
  }
}

struct TMarketItem {
  int Position = -1;
  // Table ids in the order of the Samples argument, whatever order the grid columns have.
  std::vector<int> SampleIds;
};

// The samples' tables, then the item's table of Kind with a factor grid in
// which the sample columns stand in ColumnOrder (by default the list's).
inline TMarketItem WriteMarketItem(TDocumentBuilder &Doc, int Kind, const TMarketSubject &S,
                                   const std::vector<TMarketFactor> &Factors, const std::vector<TMarketSample> &Samples,
                                   std::vector<int> ColumnOrder = {}) {
  // The samples are written first because the item's table refers to them by table id, both in the
  // grid header and in the reference list.
  TMarketItem item;
  for (const TMarketSample &s : Samples) {
    // A sample's table has the kind number following that of its item.
    TTableBuilder t = Doc.Table(Kind + 1);
    t.Text(kItemNameIdent, s.Name);
    t.String(kItemDescriptionIdent, "");
    t.Number(kPriceIdent, {QString::number(s.Price), s.Price});
    t.Number(kAdjustmentIdent, {QString::number(s.Adjustment), s.Adjustment});
    t.Choice(kSampleWeightIdent, {QString::number(s.WeightIndex + 1), s.WeightIndex});
    if (s.Label)
      t.Text(kPriceLabelIdent, *s.Label);
    t.Text(kSampleSourceIdent, QStringLiteral("zdroj")).Int(kSampleSourceIdent, s.Source);
    if (s.SaleDate != 0)
      t.Double(kSaleDateIdent, s.SaleDate);
    WriteMarketFrame(t, s.Usable, s.BuiltUp, s.Floor, s.Volume, s.Choice, s.Plots);
    t.Write();
    item.SampleIds.push_back(t.Id());
  }
  if (ColumnOrder.empty())
    for (int k = 0; k < int(Samples.size()); ++k)
      ColumnOrder.push_back(k);

  TTableBuilder t = Doc.Table(Kind);
  t.Text(kItemNameIdent, QStringLiteral("1. Byt"));
  t.String(kItemDescriptionIdent, "");
  t.CodeChoice(kValueRoundingIdent, {QStringLiteral("zaokrouhlit"), 1}, S.Step);
  if (S.Estimate)
    t.Number(kPriceIdent, {QString::number(*S.Estimate), *S.Estimate});
  t.Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
  WriteMarketFrame(t, S.Usable, S.BuiltUp, S.Floor, S.Volume, 0, S.Plots);
  if (S.SeparateLand)
    t.Bool(kSeparateLandValueIdent, *S.SeparateLand);
  if (S.Detailed)
    t.Bool(kDetailedComparisonIdent, *S.Detailed);

  // Each sample takes two columns, its value and an empty one, after the group and the name. With
  // the order {1, 0}, column 2 belongs to the second sample and column 4 to the first.
  std::vector<TTestCell> header{{QStringLiteral("Skup.")}, {QStringLiteral("Cenotvorný faktor")}};
  for (const int k : ColumnOrder) {
    // The header cell carries the sample's table id as its number, which ties the column to the
    // sample when the columns are in another order than the list.
    header.push_back({Samples[size_t(k)].Name, double(item.SampleIds[size_t(k)])});
    header.push_back({});
  }
  TTestGrid grid{header};
  for (size_t r = 0; r < Factors.size(); ++r) {
    std::vector<TTestCell> row{{QString::number(Factors[r].Group), double(Factors[r].Group - 1)},
                               {QString::fromUtf8(Factors[r].Name), double(Factors[r].Id)}};
    for (const int k : ColumnOrder) {
      // The factor is looked up by sample and row, so a reordered column takes its values along
      // with its header.
      const double v = Samples[size_t(k)].Factors.at(r);
      row.push_back({QString::number(v), v});
      row.push_back({});
    }
    grid.push_back(row);
  }
  t.Grid(kPriceFactorsTableIdent, grid);
  // The stored values are stale on purpose: the report computes its own.
  std::vector<TTestCell> prices{{}, {QStringLiteral("Dílčí odhad")}};
  for (size_t i = 0; i < ColumnOrder.size(); ++i) {
    prices.push_back({QStringLiteral("1 Kč"), 1});
    prices.push_back({});
  }
  t.Grid(kSamplePricesTableIdent, {prices});
  // Row -1 of the references holds the count in column 0. The names and table ids follow in rows
  // from 0.
  t.Int(kItemReferencesIdent, int(Samples.size()), 0, -1).Int(kItemReferencesIdent, 1, 1, -1);
  // With no samples this cell is -1, otherwise 0, the first sample's row.
  t.Int(kItemReferencesIdent, Samples.empty() ? -1 : 0, 2, -1);
  // The references keep the order of the list even if ColumnOrder differs, so a test can tell
  // whether code matches samples by id or by position.
  for (size_t k = 0; k < Samples.size(); ++k)
    t.Text(kItemReferencesIdent, Samples[k].Name, 0, int(k)).Int(kItemReferencesIdent, item.SampleIds[k], 0, int(k));
  item.Position = t.Write();
  return item;
}

class MarketReportTest : public LandReportTest {
protected:
  MarketReportTest() : LandReportTest(QStringLiteral("MARKET")) {}
  void SetUp() override {
    LandReportTest::SetUp();
    Document.DocumentType(dpTrzni);
    // A global switch, so it is cleared before the test as well as after it; a test that sets it
    // cannot affect the next one.
    MarketValueWithoutPlots = false;
  }
  void TearDown() override {
    MarketValueWithoutPlots = false;
    LandReportTest::TearDown();
  }

  int Item(int Kind, const TMarketSubject &S, const std::vector<TMarketFactor> &Factors,
           const std::vector<TMarketSample> &Samples, std::vector<int> ColumnOrder = {}) {
    const TMarketItem item = WriteMarketItem(*builder, Kind, S, Factors, Samples, std::move(ColumnOrder));
    SampleIds = item.SampleIds;
    // The item is left open, since the samples and the item were written as separate tables and a
    // test may read its cells directly.
    OpenItem(item.Position);
    return item.Position;
  }

  // The message texts in the order they were raised, for comparing with a whole list at once.
  static QStringList Texts(const TScriptedUserInterface &Ui) {
    QStringList texts;
    for (const auto &m : Ui.Messages)
      texts << m.Text;
    return texts;
  }

  std::vector<int> SampleIds;
};

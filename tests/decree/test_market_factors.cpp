// Price factors of the market comparison and the evaluation of a market
// item's samples from their item tables: the default sets, the factor table,
// the sample values, the prices of the price strip, the two means and the
// deviation marks.

#include "decree/uCenotvorneFaktory.h"
#include "decree/uHodnotyVzorku.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/uCenotvorneFaktoryWidgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// The price strip groups thousands with the no-break space U+00A0, so an expected text typed with
// plain blanks would never compare equal.
const QString kNbsp(QChar(0x00a0));

// "100 000 Kč" as the price strip shows a price.
QString PriceText(const char *Digits) {
  // The replacement runs on the digits alone, before the unit is appended, so the blank in front
  // of the unit stays a plain one.
  return QString::fromUtf8(Digits).replace(u' ', kNbsp) + QString::fromUtf8(" Kč");
}

// ---------------------------------------------------------------- default sets

struct TExpectedFactor {
  int ID;
  int Skupina;
  const char *Faktor;
  double Mez;
};

// Compares a set entry by entry, in order. The size check is an ASSERT, which returns from this
// helper before an index can run past the end, while the calling test goes on. For the hints it is
// enough here that they are not empty; selected wordings are compared in
// HintsDifferBySetAndNotBySaleOrRent.
void ExpectFactors(const TCenotvorneFaktory &Actual, const std::vector<TExpectedFactor> &Expected) {
  ASSERT_EQ(Actual.size(), qsizetype(Expected.size()));
  for (std::size_t i = 0; i < Expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Actual[qsizetype(i)].ID, Expected[i].ID);
    EXPECT_EQ(Actual[qsizetype(i)].Skupina, Expected[i].Skupina);
    EXPECT_EQ(Actual[qsizetype(i)].Faktor, QString::fromUtf8(Expected[i].Faktor));
    EXPECT_EQ(Actual[qsizetype(i)].Mez, Expected[i].Mez);
    EXPECT_FALSE(Actual[qsizetype(i)].Popis.isEmpty());
  }
}

// Rent differs from sale in two places: the name of factor 11 and the limit of factor 32, which is
// 0.25 instead of 0.1. The tens digit of an ID equals its group, so 20 and 21 belong to group 2.
std::vector<TExpectedFactor> BuildingFactors(bool ForRent) {
  return {{10, 1, "Situace na trhu s nemovitostmi", 0.1},
          {11, 1, ForRent ? "Ostatní vlivy nájmu" : "Ostatní vlivy prodeje", 0.2},
          {20, 2, "Umístění v rámci mikroregionu", 0.4},
          {21, 2, "Ostatní místní vlivy", 0.2},
          {30, 3, "Konstrukční provedení", 0.1},
          {31, 3, "Dispoziční řešení", 0.1},
          {32, 3, "Provozní náklady, možnosti ekonom. využití", ForRent ? 0.25 : 0.1},
          {33, 3, "Stavebně technický stav", 0.1},
          {34, 3, "Vliv příslušenství", 0.1}};
}

// Has the same two differences between sale and rent as the building set, but six factors in group
// 2 and an additional factor 35. The order matters, because the hint test addresses entries by
// position: index 13 is factor 35.
std::vector<TExpectedFactor> FlatFactors(bool ForRent) {
  return {{10, 1, "Situace na trhu s nemovitostmi", 0.1},
          {11, 1, ForRent ? "Ostatní vlivy nájmu" : "Ostatní vlivy prodeje", 0.2},
          {20, 2, "Poloha v rámci obce", 0.4},
          {21, 2, "Poloha v rámci domu", 0.2},
          {22, 2, "Přímý vliv okolí", 0.2},
          {23, 2, "Možnost parkování", 0.2},
          {24, 2, "Dopravní dostupnost", 0.2},
          {25, 2, "Infrastruktura v okolí", 0.2},
          {30, 3, "Konstrukční provedení", 0.1},
          {31, 3, "Dispoziční řešení", 0.1},
          {32, 3, "Provozní náklady, možnosti ekonom. využití", ForRent ? 0.25 : 0.1},
          {33, 3, "Stavebně technický stav", 0.1},
          {34, 3, "Vliv příslušenství", 0.1},
          {35, 3, "Zátěže a závady", 0.1}};
}

TEST(PriceFactorSets, BuildingsForSaleAndRent) {
  for (const bool rent : {false, true}) {
    SCOPED_TRACE(rent);
    // The set starts with a stale entry to show that the builder replaces the content. If it
    // appended, there would be ten entries instead of nine and the size check would stop.
    TCenotvorneFaktory f{{1, 1, QStringLiteral("stale"), {}, 9}};
    BuildBuildingPriceFactors(rent, f);
    ExpectFactors(f, BuildingFactors(rent));
  }
}

TEST(PriceFactorSets, FlatsForSaleAndRent) {
  for (const bool rent : {false, true}) {
    SCOPED_TRACE(rent);
    TCenotvorneFaktory f;
    BuildFlatPriceFactors(rent, f);
    ExpectFactors(f, FlatFactors(rent));
  }
}

TEST(PriceFactorSets, BuildingLand) {
  TCenotvorneFaktory f;
  BuildBuildingLandPriceFactors(f);
  ExpectFactors(f, {{10, 1, "Situace na trhu s nemovitostmi", 0.1},
                    {11, 1, "Ostatní vlivy prodeje", 0.2},
                    {20, 2, "Poloha", 0.1},
                    {21, 2, "Vztah k územnímu plánu", 0.2},
                    {22, 2, "Velikost, tvar a konfigurace", 0.1},
                    {23, 2, "Dopravní dostupnost a zainvestovanost pozemku", 0.1},
                    {24, 2, "Vliv okolí", 0.1},
                    {25, 2, "Zátěže na pozemku", 0.1}});
}

TEST(PriceFactorSets, FarmLandWithTheWideLimitOfAChangeOfUse) {
  TCenotvorneFaktory f;
  BuildFarmLandPriceFactors(f);
  // Factor 24 has a limit of 2.0 where the other limits of this set lie between 0.1 and 0.25, so a
  // limit shared by the whole set would be noticed here.
  ExpectFactors(f, {{10, 1, "Situace na trhu s nemovitostmi", 0.1},
                    {11, 1, "Ostatní vlivy prodeje", 0.2},
                    {20, 2, "Lokalita", 0.1},
                    {21, 2, "Kvalita půdy", 0.1},
                    {22, 2, "Velikost a tvar pozemku", 0.1},
                    {23, 2, "Možnost čerpání dotací", 0.25},
                    {24, 2, "Možnost změny užívání", 2.0},
                    {25, 2, "Zátěže na pozemku", 0.25}});
}

TEST(PriceFactorSets, HintsDifferBySetAndNotBySaleOrRent) {
  TCenotvorneFaktory sale, rent, flat, land, farm;
  BuildBuildingPriceFactors(false, sale);
  BuildBuildingPriceFactors(true, rent);
  BuildFlatPriceFactors(false, flat);
  BuildBuildingLandPriceFactors(land);
  BuildFarmLandPriceFactors(farm);
  // The loop indexes the rent set by the size of the sale set, which relies on both having the
  // same number of factors. The failure message names the factor by its ID.
  for (qsizetype i = 0; i < sale.size(); ++i)
    EXPECT_EQ(sale[i].Popis, rent[i].Popis) << sale[i].ID;
  const QString market =
      QString::fromUtf8("Souvisí s časovým hlediskem, pokud se v místě radikálně změnil stav nabídky a poptávky.");
  for (const TCenotvorneFaktory *set : {&sale, &flat, &land, &farm})
    EXPECT_EQ(set->front().Popis, market);
  EXPECT_EQ(sale[1].Popis,
            QString::fromUtf8("Např. odkup i hypotékou, nesplacená anuita při družstevním vlastnictví, zatížení "
                              "zástavním právem, věcná břemena, spoluvlastnictví, prodej pouze podílu na nemovitosti "
                              "apod."));
  EXPECT_EQ(flat[1].Popis, QString::fromUtf8("Např. zatížení zástavním právem, věcná břemena, spoluvlastnictví, prodej "
                                             "pouze podílu na nemovitosti, převod hypotéky apod."));
  EXPECT_EQ(land[1].Popis, farm[1].Popis);
  EXPECT_EQ(land[1].Popis, QString::fromUtf8("Např. zatížení zástavním právem, věcná břemena, spoluvlastnictví, prodej "
                                             "pouze podílu na pozemku, převod hypotéky apod."));
  // Index 7 is factor 25, the last one in both land sets. They share the name of that factor but
  // not its hint.
  EXPECT_EQ(land[7].Popis,
            QString::fromUtf8("Např. ekologické, náletové dřeviny ale někdy i vzrostlé okrasné stromy, povodňové "
                              "pásmo, ochrana ze zákona (CHKO, památková rezervace, biokoridory), stavební uzávěry, "
                              "regulační limity, věcná břemena (pozor na kolizi s faktorem \"Ostatní vlivy prodeje\"), "
                              "stavby k odstranění apod."));
  // The last hint of farm land ends with the comma and the blank.
  EXPECT_EQ(farm[7].Popis,
            QString::fromUtf8("Např. ekologické, náletové dřeviny, povodňové pásmo, ochrana ze zákona (CHKO, rezervace "
                              "apod.), věcná břemena (pozor na kolizi s faktorem \"Ostatní vlivy prodeje\"), "));
  EXPECT_EQ(flat[13].Popis, QString::fromUtf8("Míněny jsou ostatní fyzické závady (pokud se vyskytují), právní závady "
                                              "jsou již zohledněny ve skupině č. 1."));
}

// ---------------------------------------------------------------- the factor table

// A factor table or price strip of n samples: columns 0 and 1, then a sample
// column with the sample's table id in row 0 and its companion per sample.
struct TGrid {
  // The grid starts with one row, the header. Model has to stay declared before Cells, because
  // members are built in the order of declaration and Cells is built on Model.
  explicit TGrid(int Columns) {
    Model.SetColCount(Columns);
    Model.SetRowCount(1);
  }
  TStringGridVModel Model;
  TMarketGridCells Cells{Model};
};

TEST(FillPriceFactorGrid, PutsTheFactorsAndZeroesEverySamplesAdjustments) {
  // Seven columns are the two fixed ones, the pairs 2 and 3 and 4 and 5 for two samples, and
  // column 6, which has no partner and so must not be taken for a sample.
  TGrid grid(7); // two samples and a column left over without a companion
  grid.Model.SetRowCount(12);
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 7; ++c) {
      // Filling all cells with a text and a number first makes it possible to tell a cell that was
      // set to zero or emptied from one that was not touched.
      grid.Model.SetCells(c, r, QStringLiteral("x"));
      grid.Model.SetValues(c, r, 7);
    }
  grid.Model.SetValues(2, 0, 41);
  grid.Model.SetValues(4, 0, 42);
  TCenotvorneFaktory factors;
  BuildBuildingLandPriceFactors(factors);
  FillPriceFactorGrid(grid.Cells, factors);

  // Eight factors and the header make nine rows, so the twelve rows from before must shrink.
  ASSERT_EQ(grid.Model.RowCount(), 9);
  EXPECT_EQ(grid.Model.ColCount(), 7);
  EXPECT_EQ(grid.Model.Cells(0, 1), QStringLiteral("1"));
  // The text of column 0 shows the group counted from 1, while its value holds the group counted
  // from 0. Group 1 is stored as 0 and group 2 as 1.
  EXPECT_EQ(grid.Model.Values(0, 1), 0);
  EXPECT_EQ(grid.Model.Cells(1, 1), QString::fromUtf8("Situace na trhu s nemovitostmi"));
  // The value of column 1 carries the factor's ID. Adjust in the fixture below finds its row by
  // it.
  EXPECT_EQ(grid.Model.Values(1, 1), 10);
  EXPECT_EQ(grid.Model.Cells(0, 8), QStringLiteral("2"));
  EXPECT_EQ(grid.Model.Values(0, 8), 1);
  EXPECT_EQ(grid.Model.Values(1, 8), 25);
  for (int r = 1; r < 9; ++r)
    for (int c : {2, 4}) {
      SCOPED_TRACE(testing::Message() << c << ' ' << r);
      EXPECT_EQ(grid.Model.Cells(c, r), QStringLiteral("0"));
      EXPECT_EQ(grid.Model.Values(c, r), 0);
      EXPECT_EQ(grid.Model.Cells(c + 1, r), QString());
      EXPECT_EQ(grid.Model.Values(c + 1, r), 0);
      EXPECT_EQ(grid.Model.Cells(6, r), QStringLiteral("x"));
    }
  // Row 0 keeps the header and the samples' ids.
  EXPECT_EQ(grid.Model.Cells(2, 0), QStringLiteral("x"));
  EXPECT_EQ(grid.Model.Values(2, 0), 41);
  EXPECT_EQ(grid.Model.Values(4, 0), 42);
}

TEST(FillPriceFactorGrid, AnEmptySetLeavesOnlyTheHeader) {
  TGrid grid(4);
  grid.Model.SetRowCount(5);
  FillPriceFactorGrid(grid.Cells, {});
  EXPECT_EQ(grid.Model.RowCount(), 1);
}

// The position of an item matches the value in column 0 of the factor table, so "1" stands at
// index 0. The default sets above use the first three groups.
TEST(FactorGroupItems, AreTheFiveGroups) { EXPECT_EQ(FactorGroupItems(), (QVector<QString>{"1", "2", "3", "4", "5"})); }

// ---------------------------------------------------------------- sample values

TEST(SampleValue, FormulaAndZeroRules) {
  // The expected numbers follow (Price * Adjustment - Land) / SampleMeasure * SubjectMeasure /
  // Coefficient, rounded to whole crowns. The first case gives 1 800 000 - 200 000 = 1 600 000,
  // then 16 000 per unit, 1 920 000 for 120 units and 2 400 000 after dividing by 0.8. A zero
  // divisor or a price used up by the land gives 0, not an infinite or negative value.
  struct TCase {
    const char *Name;
    double Price, Adjustment, Land, SampleMeasure, SubjectMeasure, Coefficient, Expected;
  };
  const TCase cases[] = {
      {"worked", 2'000'000, 0.9, 200'000, 100, 120, 0.8, 2'400'000},
      {"rounded to whole crowns", 1000, 1, 0, 3, 1, 1, 333},
      {"half rounds up", 1001, 1, 0, 2, 1, 1, 501},
      {"zero measure", 1000, 1, 0, 0, 100, 1, 0},
      {"measure within the tolerance", 1000, 1, 0, 5e-7, 100, 1, 0},
      {"zero coefficient", 1000, 1, 0, 10, 100, 0, 0},
      {"land above the price", 1000, 1, 2000, 10, 10, 1, 0},
      {"land equal to the price", 1000, 1, 1000, 10, 10, 1, 0},
      {"rounds to 0", 1, 1, 0, 10, 1, 1, 0},
      {"subject without measure", 1000, 1, 0, 10, 0, 1, 0},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(SampleValueRealEstate(c.Price, c.Adjustment, c.Land, c.SampleMeasure, c.SubjectMeasure, c.Coefficient),
              c.Expected);
    // The land and flat functions have no argument for a land value, so they can be held to the
    // same expectation just where the case takes nothing off.
    if (c.Land == 0) {
      EXPECT_EQ(SampleValueLand(c.Price, c.Adjustment, c.SampleMeasure, c.SubjectMeasure, c.Coefficient), c.Expected);
      EXPECT_EQ(SampleValueFlat(c.Price, c.Adjustment, c.SampleMeasure, c.SubjectMeasure, c.Coefficient), c.Expected);
    }
  }
}

// ---------------------------------------------------------------- evaluation

const char *Flag(std::optional<bool> Value) { return !Value ? "absent" : *Value ? "on" : "off"; }

// Stands in for the item window: it reports the position of the subject's table and counts the
// requests to store. OnStore lets a test change the table at the moment the evaluation asks for
// it, as a window with unsaved input would.
class TFakeWindow : public IMarketItemWindow {
public:
  int Position = 0;
  int Stores = 0;
  std::function<void()> OnStore;
  int PoziceVSouboru() const override { return Position; }
  void StoreItemWindow(bool Flush) override {
    // The evaluation has to ask for a store without a flush. The check sits here so that it covers
    // all tests that store.
    EXPECT_FALSE(Flush);
    ++Stores;
    if (OnStore)
      OnStore();
  }
};

// Text and number are kept apart because the text decides whether a row counts. A row with a
// number but an empty text must be left out.
struct TPlot {
  const char *PriceText; // empty: a row without a price
  double Price;
  double Area;
};

// The data of one item table; the valued property's or a sample's.
struct TItem {
  // The order is usable area, built-up area, floor area and enclosed volume. It has to match the
  // idents in Add and the numbers of Choice, where 2 means the floor area.
  double Measures[4] = {100, 0, 0, 0};
  // Without a value the ident is not written to the table at all, which is a different case from a
  // stored number out of range.
  std::optional<int> Choice = 0;
  double Price = 0;
  // A percentage that changes the sample's price before the comparison: -10 turns 100 000 into 90
  // 000.
  double Adjustment = 0;
  // An index, not the weight itself. In the tests below a sample with index 2 weighs three times
  // as much as one with index 0.
  int WeightIndex = 0;
  std::vector<TPlot> Plots;
};

// A test calls Sample for its samples first, then Subject, then Adjust if needed, and Compute
// last. Subject writes the list of samples collected so far and builds new grids, so a sample
// added later is missing from both, and adjustments or captions set earlier are lost.
class SampleEvaluation : public ::testing::Test {
protected:
  void SetUp() override { Document.DocumentType(dpTrzni); }
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  void Add(TTableBuilder &t, const TItem &item) {
    const int idents[] = {kUsableAreaTableIdent, kBuiltUpAreaTableIdent, kFloorAreaTableIdent,
                          kEnclosedVolumeTableIdent};
    for (int m = 0; m < 4; ++m)
      t.Double(idents[m], item.Measures[m], -1, 0);
    if (item.Choice)
      t.Int(kMeasureChoiceIdent, *item.Choice);
    t.Double(kPriceIdent, item.Price)
        .Double(kAdjustmentIdent, item.Adjustment)
        .Int(kSampleWeightIdent, item.WeightIndex);
    if (!item.Plots.empty()) {
      // The size of the table is stored at row -1: the rows, including the header, at column 0 and
      // the five columns at column 1.
      t.Int(kPlotsTableIdent, int(item.Plots.size()) + 1, 0, -1).Int(kPlotsTableIdent, 5, 1, -1);
      // The header row gets a price text, a price and an area like a real plot. An evaluation that
      // started at row 0 would add 999 * 999 = 998 001 and miss the expected values.
      t.Text(kPlotsTableIdent, QString::fromUtf8("Kč/m2"), 3, 0).Double(kPlotsTableIdent, 999, 3, 0);
      t.Double(kPlotsTableIdent, 999, 4, 0);
      for (std::size_t i = 0; i < item.Plots.size(); ++i) {
        const int r = int(i) + 1;
        t.Text(kPlotsTableIdent, QString::fromUtf8(item.Plots[i].PriceText), 3, r);
        t.Double(kPlotsTableIdent, item.Plots[i].Price, 3, r).Double(kPlotsTableIdent, item.Plots[i].Area, 4, r);
      }
    }
  }

  // A sample table of kind SampleKind with its own column in both grids.
  int Sample(const TItem &item, bool WithColumn = true) {
    TTableBuilder t = doc.Table(SampleKind);
    Add(t, item);
    t.Write();
    // Samples is what the subject will refer to and Columns what the grids will show. Keeping two
    // lists allows a sample that is referred to but has no column.
    Samples.push_back(t.Id());
    if (WithColumn)
      Columns.push_back(t.Id());
    return t.Id();
  }

  // Writes the valued property's table with the sample list, sets up the two
  // grids (one factor set, every adjustment 0) and points the window at it.
  void Subject(const TItem &item, std::optional<bool> SeparateLand = {}, std::optional<bool> Detailed = {}) {
    // The two flags are written when given and otherwise left out of the table, so that the tests
    // can tell a missing flag from one set to false.
    TTableBuilder t = doc.Table(ItemKind);
    Add(t, item);
    if (SeparateLand)
      t.Bool(kSeparateLandValueIdent, *SeparateLand);
    if (Detailed)
      t.Bool(kDetailedComparisonIdent, *Detailed);
    t.Int(kItemReferencesIdent, int(Samples.size()), 0, -1).Int(kItemReferencesIdent, 1, 1, -1);
    for (std::size_t i = 0; i < Samples.size(); ++i) {
      t.Text(kItemReferencesIdent, QStringLiteral("vzorek %1").arg(i + 1), 0, int(i));
      // The name and the table id of a sample share one cell of the list, one as its text and one
      // as its number.
      t.Int(kItemReferencesIdent, Samples[i], 0, int(i));
    }
    Window.Position = t.Write();
    SubjectId = t.Id();

    const int cols = 2 + 2 * int(Columns.size());
    // The grids are replaced on each call, so nothing of an earlier case in a loop remains in
    // them.
    Factors.emplace(cols);
    Prices.emplace(cols);
    TCenotvorneFaktory set;
    BuildBuildingPriceFactors(false, set);
    FillPriceFactorGrid(Factors->Cells, set);
    for (std::size_t k = 0; k < Columns.size(); ++k)
      for (TGrid *g : {&*Factors, &*Prices})
        g->Model.SetValues(2 + 2 * int(k), 0, Columns[k]);
  }

  // Sets sample k's adjustment of the factor row with id FactorId.
  void Adjust(int k, int FactorId, double Percent) {
    // Looks for the row by the factor ID that FillPriceFactorGrid put into column 1, starting
    // below the header. An unknown ID fails the test here, as the adjustment would otherwise be
    // lost unnoticed.
    for (int r = 1; r < Factors->Model.RowCount(); ++r)
      if (Factors->Model.Values(1, r) == FactorId) {
        Factors->Model.SetValues(2 + 2 * k, r, Percent);
        return;
      }
    FAIL() << "no factor " << FactorId;
  }

  // The item kind selects the function under test: 1082 is evaluated as land, 1084 and 1086 as
  // flats and the others, such as 1080 and 1088, as buildings. Land takes no Kind, so the argument
  // is dropped there.
  void Compute(std::uint8_t Kind = 0, bool StoreFirst = false) {
    if (ItemKind == 1082)
      ComputeLandSamplePrices(Window, Factors->Cells, Prices->Cells, Mean, WeightedMean, StoreFirst);
    else if (ItemKind == 1084 || ItemKind == 1086)
      ComputeFlatSamplePrices(Kind, Window, Factors->Cells, Prices->Cells, Mean, WeightedMean, StoreFirst);
    else
      ComputeBuildingSamplePrices(Kind, Window, Factors->Cells, Prices->Cells, Mean, WeightedMean, StoreFirst);
  }

  // Subject puts the sample's id into this same cell, and the evaluation replaces it with the
  // price. A price can therefore be read here only after Compute has handled the sample.
  double PriceValue(int k) const { return Prices->Model.Values(2 + 2 * k, 0); }
  QString Price(int k) const { return Prices->Model.Cells(2 + 2 * k, 0); }

  // A sample whose price comes out as Value (usable area 100 on both sides).
  static TItem Priced(double Value, int WeightIndex = 0) {
    // With the default measure of 100 on both sides and no adjustments, the price is divided and
    // multiplied by the same number and comes out unchanged.
    TItem s;
    s.Price = Value;
    s.WeightIndex = WeightIndex;
    return s;
  }

  TDocumentState Document;
  // The data module has to be declared before the document builder, which is given its engine.
  TDataModuleCore dm{QStringLiteral("market.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("market.va")};
  // In all the pairs used below the sample's kind is the item's kind plus one, and a test that
  // changes one has to change the other.
  int ItemKind = 1080;
  int SampleKind = 1081;
  std::vector<int> Samples;
  std::vector<int> Columns;
  int SubjectId = -1;
  TFakeWindow Window;
  std::optional<TGrid> Factors;
  std::optional<TGrid> Prices;
  // Starts at -1, which no test expects from a finished evaluation, so a mean that was not written
  // can be told from a mean of 0.
  double Mean = -1;
  double WeightedMean = -1;
};

TEST_F(SampleEvaluation, MeansOfTwoSamplesByTheirWeights) {
  Sample(Priced(100'000, 0));
  Sample(Priced(120'000, 2));
  Subject(TItem{});
  Compute();
  EXPECT_EQ(Mean, 110'000);
  // The weights are 1 and 3: (100 000 + 3 * 120 000) / 4 = 115 000.
  EXPECT_EQ(WeightedMean, 115'000);
  EXPECT_EQ(Price(0), PriceText("100 000"));
  EXPECT_EQ(PriceValue(0), 100'000);
  EXPECT_EQ(Price(1), PriceText("120 000"));
  EXPECT_EQ(Prices->Model.Cells(1, 0), QString::fromUtf8("Dílčí odhad tržní hodnoty dle vzorku"));
}

TEST_F(SampleEvaluation, APriceFarFromTheMeanGetsBothMarks) {
  Sample(Priced(100'000));
  Sample(Priced(100'000));
  Sample(Priced(130'000));
  Subject(TItem{});
  Compute();
  EXPECT_EQ(Mean, 110'000);
  EXPECT_EQ(Price(0), PriceText("100 000"));
  EXPECT_EQ(Price(1), PriceText("100 000"));
  // 130 000 lies 18.2 % from the mean of 110 000, above both the 10 % and the 15 % limit. The
  // other two samples lie 9.1 % from it and stay unmarked.
  EXPECT_EQ(Price(2), PriceText("130 000") + QStringLiteral(" (-) (!)"));
}

TEST_F(SampleEvaluation, DeviationsOfExactlyTenAndFifteenPercentAreNotAbove) {
  Sample(Priced(110'000));
  Sample(Priced(115'000));
  Sample(Priced(75'000));
  Subject(TItem{});
  Compute();
  // The percentages below hold for a mean of 100 000, so the test stops if it differs: 110 000 is
  // exactly 10 % away, 115 000 exactly 15 % and 75 000 is 25 % away.
  ASSERT_EQ(Mean, 100'000);
  EXPECT_EQ(Price(0), PriceText("110 000"));
  EXPECT_EQ(Price(1), PriceText("115 000") + QStringLiteral(" (-)"));
  EXPECT_EQ(Price(2), PriceText("75 000") + QStringLiteral(" (-) (!)"));
}

TEST_F(SampleEvaluation, FactorGroupsMultiplyAndPriceAdjustmentMakesThePriceReal) {
  TItem s = Priced(100'000);
  s.Adjustment = -10; // K_u 0.9
  Sample(s);
  Subject(TItem{});
  Adjust(0, 10, 10);  // group 1: 110 %
  // Within a group the adjustments are added, and only then are the groups multiplied: -20 and 5
  // make -15 %, a factor of 0.85. Multiplying them singly would give 0.8 * 1.05 = 0.84.
  Adjust(0, 20, -20); // group 2: 85 %
  Adjust(0, 21, 5);
  Adjust(0, 30, 4); // group 3: 104 %
  Compute();
  // 90 000 / (1.1 * 0.85 * 1.04) = 92 555.15...
  EXPECT_EQ(PriceValue(0), 92'555);
  EXPECT_EQ(Mean, 92'555);
}

TEST_F(SampleEvaluation, GroupsOutsideTheFiveDoNotCount) {
  Sample(Priced(100'000));
  Subject(TItem{});
  // A row of group value 5 and one of -1: neither enters the coefficient.
  for (int g : {5, -1}) {
    const int r = Factors->Model.RowCount();
    Factors->Model.SetRowCount(r + 1);
    Factors->Model.SetValues(0, r, g);
    // If either row counted, its -50 % would halve the coefficient and the price would rise to 200
    // 000.
    Factors->Model.SetValues(2, r, -50);
  }
  Compute();
  EXPECT_EQ(PriceValue(0), 100'000);
}

TEST_F(SampleEvaluation, AGroupBelowMinusHundredCannotBePricedAndIsLeftOutOfTheMeans) {
  Sample(Priced(100'000, 0));
  Sample(Priced(200'000, 4));
  Sample(Priced(120'000, 2));
  Subject(TItem{});
  Adjust(1, 20, -70);
  Adjust(1, 21, -50); // group 2 at -120 % counts as -100 %: coefficient 0
  Compute();
  EXPECT_EQ(PriceValue(1), 0);
  EXPECT_EQ(Price(1), PriceText("0") + QStringLiteral(" (nelze ocenit)"));
  EXPECT_EQ(Mean, 110'000);
  // The sample without a price takes its weight with it, which leaves (100 000 + 3 * 120 000) / 4.
  EXPECT_EQ(WeightedMean, 115'000);
  // Counting the 0 would lower the mean to 73 333, and this price would then be 36 % away and
  // carry marks.
  EXPECT_EQ(Price(0), PriceText("100 000"));
}

TEST_F(SampleEvaluation, OnlySamplesThatCannotBePricedGiveMeansOfZero) {
  TItem noMeasure = Priced(100'000);
  // A measure of 0 leaves no price per unit, so the sample cannot be valued. With no other sample
  // the means have nothing to divide by and must come out as 0.
  noMeasure.Measures[0] = 0;
  Sample(noMeasure);
  Subject(TItem{});
  Compute();
  EXPECT_EQ(Mean, 0);
  EXPECT_EQ(WeightedMean, 0);
  EXPECT_EQ(Price(0), PriceText("0") + QStringLiteral(" (nelze ocenit)"));
}

TEST_F(SampleEvaluation, NoSampleGivesMeansOfZeroAndTheCaption) {
  Subject(TItem{});
  Compute(1);
  EXPECT_EQ(Mean, 0);
  EXPECT_EQ(WeightedMean, 0);
  EXPECT_EQ(Prices->Model.Cells(1, 0), QString::fromUtf8("Dílčí odhad obv. nájemného dle vzorku"));
}

TEST_F(SampleEvaluation, AnotherKindLeavesTheCaption) {
  Sample(Priced(100'000));
  Subject(TItem{});
  // Has to follow Subject, which creates the price strip anew. Kinds 0 and 1 set captions of their
  // own, while kind 2 keeps this one.
  Prices->Model.SetCells(1, 0, QStringLiteral("vlastní"));
  Compute(2);
  EXPECT_EQ(Prices->Model.Cells(1, 0), QStringLiteral("vlastní"));
  EXPECT_EQ(Mean, 100'000);
}

TEST_F(SampleEvaluation, MissingSamplesAndSamplesWithoutAColumnAreSkipped) {
  Sample(Priced(100'000));
  // If this sample counted, the mean would be 240 000 instead of 110 000.
  Sample(Priced(500'000), false); // no column in the grids
  Samples.push_back(987'654);     // no table
  Sample(Priced(120'000, 2));
  Subject(TItem{});
  Compute();
  EXPECT_EQ(Mean, 110'000);
  EXPECT_EQ(WeightedMean, 115'000);
  // The last table opened is the last sample's.
  EXPECT_EQ(dm.IOEngine.TableID(), Samples.back());
}

TEST_F(SampleEvaluation, AColumnWhoseSampleWasSkippedIsStillMarked) {
  Sample(Priced(100'000));
  Sample(Priced(100'000));
  Subject(TItem{});
  // A third column whose sample is gone, with the price of an earlier run.
  for (TGrid *g : {&*Factors, &*Prices})
    g->Model.SetColCount(8);
  // 150 000 is 50 % above the mean of the two real samples, so the column earns both marks
  // although its price does not enter the mean.
  Prices->Model.SetValues(6, 0, 150'000);
  Prices->Model.SetCells(6, 0, PriceText("150 000"));
  Compute();
  EXPECT_EQ(Mean, 100'000);
  EXPECT_EQ(Prices->Model.Cells(6, 0), PriceText("150 000") + QStringLiteral(" (-) (!)"));
  // Evaluated again, the column keeps one set of marks.
  Compute();
  EXPECT_EQ(Prices->Model.Cells(6, 0), PriceText("150 000") + QStringLiteral(" (-) (!)"));
}

TEST_F(SampleEvaluation, BrokersOpinionCountsTheFactorsOnlyInADetailedComparison) {
  struct TCase {
    int DocumentType;
    std::optional<bool> Detailed;
    double Expected;
  };
  // An adjustment of -20 % gives a coefficient of 0.8 and a price of 125 000 where the factors
  // count, and 100 000 where they do not. For a broker's opinion a missing flag works like false;
  // the other document types ignore the flag.
  const TCase cases[] = {
      {dpMakler, std::nullopt, 100'000}, {dpMakler, false, 100'000}, {dpMakler, true, 125'000},
      {dpTrzni, std::nullopt, 125'000},  {dpUredni, false, 125'000},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.DocumentType << ' ' << Flag(c.Detailed));
    // Without clearing, the samples of earlier cases would stay in the new subject's list and in
    // the grids.
    Samples.clear();
    Columns.clear();
    Document.DocumentType(c.DocumentType);
    Sample(Priced(100'000));
    Subject(TItem{}, std::nullopt, c.Detailed);
    Adjust(0, 33, -20);
    Compute();
    EXPECT_EQ(PriceValue(0), c.Expected);
  }
}

// The usual-rent windows show their factors without a box to switch them
// off, so a broker's opinion must not drop them silently.
TEST_F(SampleEvaluation, UsualRentCountsTheFactorsAlsoInABrokersOpinion) {
  struct TCase {
    int ItemKind;
    std::uint8_t Kind;
    double Expected;
  };
  // The rent items 1088 and 1086 keep the factors in a broker's opinion without the detailed flag,
  // while the sale items 1080 and 1084 drop them.
  const TCase cases[] = {{1088, 1, 125'000}, {1086, 1, 125'000}, {1080, 0, 100'000}, {1084, 0, 100'000}};
  Document.DocumentType(dpMakler);
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.ItemKind);
    Samples.clear();
    Columns.clear();
    ItemKind = c.ItemKind;
    SampleKind = c.ItemKind + 1;
    Sample(Priced(100'000));
    Subject(TItem{});
    Adjust(0, 33, -20);
    Compute(c.Kind);
    EXPECT_EQ(PriceValue(0), c.Expected);
    TMarketEvaluation result;
    // Runs the same data through the entry that takes the item kind and returns a result
    // structure. It has to agree with the grid version on the price and also report the
    // coefficient used, 1.0 where the factors were dropped.
    ComputeMarketSamplePrices(c.ItemKind, Window, Factors->Cells, Prices->Cells, result, false, CurrentSection());
    ASSERT_EQ(result.Samples.size(), 1u);
    EXPECT_EQ(result.Samples[0].Value, c.Expected);
    EXPECT_DOUBLE_EQ(result.Samples[0].FactorCoefficient, c.Expected == 100'000 ? 1.0 : 0.8);
  }
}

TEST_F(SampleEvaluation, BuildingLandValueIsTakenOffOnlyWithTheSubjectsFlag) {
  TItem s = Priced(1'000'000);
  // 100.004 m2 rounds to 100 m2 at 1 234.4 Kč/m2: 123 440; the row without
  // a price text does not count.
  s.Plots = {{"1234,4", 1234.4, 100.004}, {"", 5000, 50}, {"100", 100, 10.005}};
  Sample(s);
  struct TCase {
    std::optional<bool> Flag;
    double Expected;
  };
  // A missing flag behaves like true: 1 000 000 - 123 440 - 1 001 = 875 559 in both cases. The
  // sample stays the same and each turn writes a new subject that refers to it, so the lists need
  // no clearing.
  for (const TCase &c :
       {TCase{std::nullopt, 1'000'000 - 123'440 - 1'001}, TCase{true, 875'559}, TCase{false, 1'000'000}}) {
    SCOPED_TRACE(Flag(c.Flag));
    TItem subject;
    subject.Plots = {{"1", 1, 1'000}}; // the subject's own land is not the sample's
    Subject(subject, c.Flag);
    Compute();
    EXPECT_EQ(PriceValue(0), c.Expected);
  }
}

TEST_F(SampleEvaluation, BuildingMeasureChosenByTheSample) {
  // The sample's choice picks the measure on both sides. Choice 0 gives 100 000 / 50 * 100 = 200
  // 000 and choice 3 gives 100 000 / 400 * 500 = 125 000. A choice outside 0 to 3 has no measure
  // and gives 0.
  struct TCase {
    int Choice;
    double Expected;
  };
  // Sample measures 50, 20, 40, 400; the subject's 100, 30, 60, 500.
  for (const TCase &c :
       {TCase{0, 200'000}, TCase{1, 150'000}, TCase{2, 150'000}, TCase{3, 125'000}, TCase{4, 0}, TCase{-1, 0}}) {
    SCOPED_TRACE(c.Choice);
    Samples.clear();
    Columns.clear();
    TItem s = Priced(100'000);
    s.Measures[0] = 50;
    s.Measures[1] = 20;
    s.Measures[2] = 40;
    s.Measures[3] = 400;
    s.Choice = c.Choice;
    Sample(s);
    TItem subject;
    subject.Measures[0] = 100;
    subject.Measures[1] = 30;
    subject.Measures[2] = 60;
    subject.Measures[3] = 500;
    subject.Choice = 3; // the subject's own choice does not count
    Subject(subject);
    Compute();
    EXPECT_EQ(PriceValue(0), c.Expected);
  }
}

TEST_F(SampleEvaluation, FlatMeasureIsTheUsableOrTheFloorArea) {
  ItemKind = 1084;
  SampleKind = 1085;
  struct TCase {
    int Choice;
    double Expected;
  };
  // Choices 1 and 3 are valid for buildings but must give 0 here. Taking the built-up area after
  // all would give 100 000 / 20 * 30 = 150 000.
  for (const TCase &c : {TCase{0, 200'000}, TCase{2, 150'000}, TCase{1, 0}, TCase{3, 0}}) {
    SCOPED_TRACE(c.Choice);
    Samples.clear();
    Columns.clear();
    TItem s = Priced(100'000);
    s.Measures[0] = 50;
    s.Measures[1] = 20; // built-up area and enclosed volume mean nothing for flats
    s.Measures[2] = 40;
    s.Measures[3] = 400;
    s.Choice = c.Choice;
    Sample(s);
    TItem subject;
    subject.Measures[0] = 100;
    subject.Measures[1] = 30;
    subject.Measures[2] = 60;
    subject.Measures[3] = 500;
    Subject(subject);
    Compute();
    EXPECT_EQ(PriceValue(0), c.Expected);
  }
}

TEST_F(SampleEvaluation, FlatCaptionsByKind) {
  ItemKind = 1086;
  SampleKind = 1087;
  Sample(Priced(100'000));
  Subject(TItem{});
  Compute(1);
  EXPECT_EQ(Prices->Model.Cells(1, 0), QString::fromUtf8("Dílčí odhad obv. nájemného dle vzorku"));
  // The item stays a rent item and the caption still changes, so it follows the Kind argument and
  // not the item kind.
  Compute(0);
  EXPECT_EQ(Prices->Model.Cells(1, 0), QString::fromUtf8("Dílčí odhad tržní hodnoty dle vzorku"));
}

TEST_F(SampleEvaluation, LandIsComparedByThePlotAreasWithoutAMeasureChoice) {
  ItemKind = 1082;
  SampleKind = 1083;
  TItem s = Priced(300'000);
  // Land tables carry no measure choice. Leaving it out proves that the evaluation does not ask
  // for it, since for a building that stops with an error.
  s.Choice.reset();
  s.Plots = {{"100", 100, 1'000.004}, {"", 100, 500}, {"50", 50, 499.996}};
  Sample(s);
  TItem subject;
  subject.Choice.reset();
  subject.Plots = {{"1", 1, 1'200}, {"1", 1, 1'800.001}};
  Subject(subject);
  Prices->Model.SetCells(1, 0, QStringLiteral("vlastní"));
  Compute(1); // land has one caption only
  // 300 000 / 1 500 m2 * 3 000 m2
  EXPECT_EQ(PriceValue(0), 600'000);
  EXPECT_EQ(Prices->Model.Cells(1, 0), QString::fromUtf8("Dílčí odhad tržní hodnoty dle vzorku"));
}

TEST_F(SampleEvaluation, StoreFirstStoresTheWindowBeforeReading) {
  Sample(Priced(100'000));
  Subject(TItem{});
  // Acts as a window with unsaved input: storing changes the subject's usable area from 100 to
  // 150. The evaluation sees 150 000 only if it reads the table after the store.
  Window.OnStore = [&] {
    int id = 0, next = 0;
    int position = Window.Position;
    dm.IOEngine.OpenTable(position, id, next);
    dm.IOEngine.WriteDouble(kUsableAreaTableIdent, 150, -1, 0);
    dm.IOEngine.WriteTable(position);
    Window.Position = position;
  };
  Compute(0, false);
  EXPECT_EQ(Window.Stores, 0);
  EXPECT_EQ(PriceValue(0), 100'000);
  // The second run still finds the sample's column, although the first has replaced the id in the
  // price strip with a price.
  Compute(0, true);
  EXPECT_EQ(Window.Stores, 1);
  EXPECT_EQ(PriceValue(0), 150'000);
}

TEST_F(SampleEvaluation, DifferentColumnCountsStopBeforeAnything) {
  Sample(Priced(100'000));
  Subject(TItem{});
  // One sample needs four columns, so six no longer match the factor table. StoreFirst is set
  // below to show that the check comes even before the store.
  Prices->Model.SetColCount(6);
  EXPECT_EQ(RaisedMessage([&] { Compute(0, true); }), QStringLiteral("Počty sloupců si neodpovídají !"));
  EXPECT_EQ(Window.Stores, 0);
  EXPECT_EQ(Prices->Model.Cells(1, 0), QString());
  EXPECT_EQ(Mean, -1);
}

TEST_F(SampleEvaluation, AMissingMeasureChoiceStopsAndKeepsWhatWasWritten) {
  Sample(Priced(100'000));
  TItem broken = Priced(120'000);
  broken.Choice.reset();
  Sample(broken);
  Subject(TItem{});
  EXPECT_EQ(RaisedMessage([&] { Compute(); }), QStringLiteral("Not found"));
  EXPECT_EQ(Price(0), PriceText("100 000"));
  // The text is still empty because the evaluation stopped at this sample. The first price stands
  // without marks and is not rolled back.
  EXPECT_EQ(Price(1), QString());
}

} // namespace

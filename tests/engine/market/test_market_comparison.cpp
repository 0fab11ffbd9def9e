// The comparison with samples: the estimate of an item as its window and its
// writer both see it, worked by hand for fifteen samples; the report lines of
// the writers; the checks of the stored estimate and of the samples' count;
// the samples tied to their factor columns by id, also after a copy.

#include "engine/market/uPorovnaniVzorku.h"
#include "engine/market/uTrzniPorovnani.h"
#include "engine/report/uRozcestnik.h"
#include "storage/document/uKopirovani.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "tests/engine/market/MarketTestSupport.h"
#include "tests/support/RaisedMessage.h"
#include "ui/rtf/uRtf.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Paragraph formats of the report lines, given as the second half of each expected pair below.
// Each starts with \pard, which drops the formatting of the paragraph before, so each names all
// its own tab stops. RTF measures the stops in twips.
const QByteArray kBody = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
const QByteArray kLabel = "\\pard\\qj\\tx2000\\f0 ";
const QByteArray kPlain = "\\pard\\qj\\f0 ";
const QByteArray kRule = "\\pard\\qj\\tqr\\tx8800\\f0 ";
// In RTF \tqr applies only to the \tx that follows it, so it is written before both stops to align
// each of them to the right.
const QByteArray kPriceLine = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kEstimate = "\\pard\\tqdec\\tx8100\\f0\\fs20\\par ";
const QByteArray kIndent = "\\pard\\li600 ";
const QByteArray kLandValue = "\\pard\\qj\\tx3000\\f0 ";

// The first member is the group. The last two factors share group 3, so their percentages are
// added before they become a multiplier, and four factors give three multipliers. Sample 3 below
// has 0 and -5 there, which gives 0.95, while 10 and 5 in sample 5 give 1.15.
const std::vector<TMarketFactor> kFactors{
    {1, "Situace na trhu", 10}, {2, "Umístění", 20}, {3, "Stav", 33}, {3, "Vybavení", 34}};

// Builds a sample from the values that decide its price and leaves the other fields at their
// defaults. Choice picks the measure compared: 0 the usable area, 2 the floor area. WeightIndex
// counts from zero, so the weight is one more: index 2 is printed as 3. Factors holds one
// percentage for each entry of kFactors, in the same order.
TMarketSample Flat(const char *Name, double Price, double Adjustment, double Usable, double Floor, int Choice,
                   int WeightIndex, std::vector<double> Factors) {
  TMarketSample s;
  s.Name = QString::fromUtf8(Name);
  s.Price = Price;
  s.Adjustment = Adjustment;
  s.Usable = Usable;
  s.Floor = Floor;
  s.Choice = Choice;
  s.WeightIndex = WeightIndex;
  s.Factors = std::move(Factors);
  return s;
}

// The valued flat: 60 m2 usable, 66 m2 floor area. Each sample's value is
// price x (100 + adjustment) / 100 / its measure x the flat's measure / K,
// K the product over the groups of (100 + the group's sum) / 100, rounded
// to whole crowns.
const std::vector<TMarketSample> kFifteen{
    // 3 000 000 x 0.95 / 62 x 60 / (1.05 x 0.95 = 0.9975) = 2 764 976.98
    Flat("1", 3'000'000, -5, 62, 68, 0, 2, {0, 5, -5, 0}),
    // 2 850 000 x 0.97 / 58 x 60 = 2 859 827.59; a realised price without a label
    [] {
      // Flat sets neither Label nor Source, so this sample is changed in a lambda called on the
      // spot, which lets the list stay const. The report then has to call its price "Realizovaná
      // cena" and not "Nabídková cena".
      TMarketSample s = Flat("2", 2'850'000, -3, 58, 63, 0, 1, {0, 0, 0, 0});
      s.Label.reset();
      s.Source = 0;
      return s;
    }(),
    // 3 200 000 x 0.92 / 65 x 60 / (1.05 x 1.10 x 0.95 = 1.09725) = 2 476 681.07
    Flat("3", 3'200'000, -8, 65, 70, 0, 0, {5, 10, 0, -5}),
    // by the floor area: 2 700 000 / 60 x 66 / 0.95 = 3 126 315.79
    Flat("4", 2'700'000, 0, 55, 60, 2, 4, {0, -5, 0, 0}),
    // 3 100 000 x 0.95 / 61 x 60 / 1.15 = 2 518 887.74
    Flat("5", 3'100'000, -5, 61, 66, 0, 2, {0, 0, 10, 5}),
    // 2 950 000 x 0.96 / 60 x 60 / 0.95 = 2 981 052.63
    Flat("6", 2'950'000, -4, 60, 65, 0, 3, {-5, 0, 0, 0}),
    // 3 400 000 x 0.90 / 70 x 60 / (1.15 x 1.05 = 1.2075) = 2 172 137.99
    Flat("7", 3'400'000, -10, 70, 75, 0, 0, {0, 15, 5, 0}),
    // 2 600 000 x 0.98 / 52 x 60 / (0.90 x 0.95 = 0.855) = 3 438 596.49
    Flat("8", 2'600'000, -2, 52, 57, 0, 1, {0, -10, -5, 0}),
    // by the floor area: 3 050 000 x 0.95 / 69 x 66 / 1.10 = 2 519 565.22
    Flat("9", 3'050'000, -5, 63, 69, 2, 2, {0, 0, 0, 10}),
    // 2 900 000 x 0.97 / 59 x 60 / 1.05 = 2 724 455.21
    Flat("10", 2'900'000, -3, 59, 64, 0, 4, {0, 5, 0, 0}),
    // 4 500 000 x 0.95 = 4 275 000, far above the others
    Flat("11", 4'500'000, -5, 60, 66, 0, 0, {0, 0, 0, 0}),
    // group 3 adds up to -150 %, which counts as -100 %: K = 0, no value
    Flat("12", 3'000'000, -5, 60, 66, 0, 1, {0, 0, -100, -50}),
    // 2 800 000 / 57 x 60 / 0.95 = 3 102 493.07
    Flat("13", 2'800'000, 0, 57, 62, 0, 2, {0, 0, -5, 0}),
    // 3 150 000 x 0.94 / 64 x 60 / 1.05 = 2 643 750.00
    Flat("14", 3'150'000, -6, 64, 70, 0, 3, {5, 0, 0, 0}),
    // 2 750 000 x 0.98 / 56 x 60 / (0.95 x 1.05 = 0.9975) = 2 894 736.84
    Flat("15", 2'750'000, -2, 56, 61, 0, 1, {0, -5, 0, 5}),
};

// What the evaluation must give for the sample of the same index in kFifteen. A Value of 0 stands
// for a sample that cannot be priced, and such a sample carries no marks.
struct TExpectedSample {
  double Kf;
  double Value;
  // The marks show the distance from the plain mean, not its direction: sample 8 lies 545 848
  // above it and still gets " (-)". Past 15 % " (!)" is added to the first mark and does not
  // replace it. Each mark begins with a space because the texts are compared whole.
  const char *Marks;
};

// The plain mean of the fourteen values is 40 498 477 / 14 = 2 892 748.36;
// marks at more than 10 % (289 274.8) and 15 % (433 912.2) from it.
const TExpectedSample kFifteenExpected[] = {
    {0.9975, 2'764'977, ""},   {1.0, 2'859'828, ""},  {1.09725, 2'476'681, " (-)"},    {0.95, 3'126'316, ""},
    {1.15, 2'518'888, " (-)"}, {0.95, 2'981'053, ""}, {1.2075, 2'172'138, " (-) (!)"}, {0.855, 3'438'596, " (-) (!)"},
    {1.10, 2'519'565, " (-)"}, {1.05, 2'724'455, ""}, {1.0, 4'275'000, " (-) (!)"},    {0.0, 0, ""},
    {0.95, 3'102'493, ""},     {1.05, 2'643'750, ""}, {0.9975, 2'894'737, ""},
};

// The writers are registered in a list that outlives a single test, so the fixture empties it on
// both sides: before registering, to start with the market writers alone, and after the test, to
// leave none behind.
class MarketComparisonTest : public MarketReportTest {
protected:
  void SetUp() override {
    MarketReportTest::SetUp();
    ClearItemWriters();
    RegisterMarketComparisonWriters();
  }
  // Undoes SetUp in reverse order: the writers go first, while the base fixture is still in place.
  void TearDown() override {
    ClearItemWriters();
    MarketReportTest::TearDown();
  }

  // A subject with the measures that the worked values use: 60 for samples compared by usable
  // area, 66 for those compared by floor area. An empty Estimate means that none was ever stored,
  // which is not the same as a stored 0.
  TMarketSubject FlatSubject(std::optional<double> Estimate) {
    TMarketSubject s;
    s.Usable = 60;
    s.Floor = 66;
    s.Estimate = Estimate;
    return s;
  }
};

} // namespace

// ---------------------------------------------------------------- the estimate

TEST_F(MarketComparisonTest, FifteenSamplesWorkedByHand) {
  // Item stores the valued item together with its samples and factor columns and returns its
  // position. The ids given to the samples' tables are then found in SampleIds, in the order of
  // the list.
  const int item = Item(kMarketFlatKind, FlatSubject(2'870'000), kFactors, kFifteen);
  const TMarketEstimate e = EstimateStoredMarketItem(item, kMarketFlatKind, CurrentSection());
  // An ASSERT, because the loop below indexes fifteen results and must not run on a shorter
  // vector.
  ASSERT_EQ(e.Evaluation.Samples.size(), 15u);
  for (size_t k = 0; k < 15; ++k) {
    SCOPED_TRACE(k + 1);
    const TMarketSampleResult &s = e.Evaluation.Samples[k];
    EXPECT_EQ(s.TableId, SampleIds[k]);
    // The samples' factor columns stand two apart and start at 2, so the first sample has column 2
    // and the fifteenth column 30.
    EXPECT_EQ(s.Column, 2 + 2 * int(k));
    // The coefficient is a product of binary fractions, and 1.05 x 0.95 need not come out as
    // exactly the literal 0.9975, hence the tolerance. The value below is already rounded to whole
    // crowns and can be compared exactly.
    EXPECT_NEAR(s.FactorCoefficient, kFifteenExpected[k].Kf, 1e-12);
    EXPECT_EQ(s.Value, kFifteenExpected[k].Value);
    EXPECT_EQ(s.Priced, kFifteenExpected[k].Value > 0);
    EXPECT_EQ(s.Marks, QString::fromUtf8(kFifteenExpected[k].Marks));
  }
  // Fourteen priced samples: the one that cannot be priced is in neither mean.
  EXPECT_EQ(e.Evaluation.PricedCount, 14);
  // Counting sample 12 as a zero would divide by fifteen and give about 2 699 898 instead, which
  // would also move the limits for the marks.
  EXPECT_EQ(e.Evaluation.Mean, 2'892'748);
  // 111 780 977 / 39 (its weight 2 left out) = 2 866 178.9
  EXPECT_EQ(e.Evaluation.WeightedMean, 2'866'179);
  // The weighted mean 2 866 179 is 2 870 000 by tens of thousands, which is the stored estimate,
  // so the two agree and the report test below expects no warning.
  EXPECT_EQ(e.Estimate, 2'870'000);
  EXPECT_EQ(e.LandValue, 0);
}

// The price returned, the messages raised and the text written all come from one call of the
// writer, so the test checks that they agree on the same fifteen samples.
TEST_F(MarketComparisonTest, FifteenSamplesReportLines) {
  const int item = Item(kMarketFlatKind, FlatSubject(2'870'000), kFactors, kFifteen);
  // Has to exist before the writer runs, since it collects the messages that Texts(ui) lists
  // afterwards.
  TScriptedUserInterface ui;
  // Taken returns the report text written so far and empties it. This first call throws away
  // anything left from before, so that the next one returns the text of this item alone.
  Taken();
  EXPECT_EQ(CenaPolozkyTrzni(item, kMarketFlatKind, CurrentSection()), 2'870'000);
  const QByteArray text = Taken();
  EXPECT_EQ(Texts(ui), QStringList());

  // Each inner list is a run of neighbouring lines, given as pairs of text and paragraph format;
  // other lines of the report may stand between the runs. The runs chosen cover the special cases:
  // a price without a label, a comparison by floor area, and sample 12, whose divisor is printed
  // as 0,00 with the value 0 and a note instead of a division.
  EXPECT_TRUE(HoldsRuns(
      text, {{{"{U\t}", kRule}, {"K{Df} = 1,00 x 1,05 x 0,95 = \t{B0,9975}\t", kPriceLine}},
             {{"H{Dv} = 3~000~000,00~Kč x 0,95 / 62,00~m2 x 60,00~m2 / 0,9975 = {B2~764~977,00~Kč}", kBody},
              {"Míra shody (váha)\t{B3}", kLabel}},
             {{"Realizovaná cena\t{B2~850~000,00~Kč}", kLabel}},
             {{"H{Dv} = 2~700~000,00~Kč x 1,00 / 60,00~m2 x 66,00~m2 / 0,95 = {B3~126~316,00~Kč}", kBody}},
             {{"H{Dv} = 3~000~000,00~Kč x 0,95 / 60,00~m2 x 60,00~m2 / 0,00 = {B0,00~Kč} (nelze ocenit)", kBody}},
             {{"{BZávěrečný odhad tržní hodnoty oceňovaného bytu}\r\n", kEstimate}},
             {{"Vzorek 1\t{M2~764~977,00~Kč}", {}}, {"Vzorek 2\t{M2~859~828,00~Kč}", {}}},
             {{"Vzorek 11\t{M4~275~000,00~Kč}", {}},
              {"Vzorek 12\t{M0,00~Kč} (nelze ocenit)", {}},
              {"Vzorek 13\t{M3~102~493,00~Kč}", {}}},
             {{"Vzorek 15\t{M2~894~737,00~Kč}", {}},
              {"", {}},
              {"Vážený průměr hodnot\t{M2~866~179,00~Kč}", {}},
              {"Odhad tržní hodnoty oceňovaného bytu\t{B2~870~000,00~Kč}", kEstimate}}}));
}

// An adjustment of -4.5 %: K_u is printed as the value is computed with it,
// so that the printed formula gives the printed value.
TEST_F(MarketComparisonTest, TheSamplePageShowsKuAsItIsComputed) {
  // The share is (100 - 4.5) / 100 = 0.955, and 3 000 000 x 0.955 = 2 865 000. Cut to two decimals
  // as 0,96 the printed formula would give 2 880 000, which would not match the value beside it.
  const int item =
      Item(kMarketFlatKind, FlatSubject(2'870'000), kFactors, {Flat("1", 3'000'000, -4.5, 60, 66, 0, 0, {0, 0, 0, 0})});
  TScriptedUserInterface ui;
  Taken();
  CenaPolozkyTrzni(item, kMarketFlatKind, CurrentSection());
  const QByteArray text = Taken();
  EXPECT_TRUE(
      HoldsRuns(text, {{{"K{Du} = {B0,955}\tkoeficient úpravy na reálnou cenu\r", {}}},
                       {{"H{Dv} = 3~000~000,00~Kč x 0,955 / 60,00~m2 x 60,00~m2 / 1,00 = {B2~865~000,00~Kč}", kBody}},
                       {{"Vzorek 1\t{M2~865~000,00~Kč}", {}}}}))
      << text.toStdString();
}

// ---------------------------------------------------------------- samples tied to their columns by id

namespace {

// Three samples each with adjustments of its own, so that a column read for
// the wrong sample shows in its value.
const std::vector<TMarketSample> kThree{
    Flat("A", 3'000'000, 0, 60, 66, 0, 0, {10, 0, 0, 0}),  // 3 000 000 / 1.10 = 2 727 273
    Flat("B", 3'000'000, 0, 60, 66, 0, 0, {0, -20, 0, 0}), // 3 000 000 / 0.80 = 3 750 000
    Flat("C", 3'000'000, 0, 60, 66, 0, 0, {0, 0, 0, 0}),   // 3 000 000
};
// The values of kThree in the order of the list. If B were read with A's column it would come out
// as 2 727 273 instead of 3 750 000, so one comparison of all three shows any swap.
const double kThreeValues[] = {2'727'273, 3'750'000, 3'000'000};

// Collects the values in the order of the item's list, whatever the order of the factor columns. A
// sample without a price is kept as 0, so the positions still match the list.
std::vector<double> Values(const TMarketEstimate &E) {
  std::vector<double> values;
  for (const TMarketSampleResult &s : E.Evaluation.Samples)
    values.push_back(s.Value);
  return values;
}

} // namespace

TEST_F(MarketComparisonTest, ColumnsInAnotherOrderThanTheListStayWithTheirSamples) {
  // The last argument gives the order of the factor columns as indexes into the samples: the first
  // column belongs to C, the second to A and the third to B.
  const int item = Item(kMarketFlatKind, FlatSubject(3'160'000), kFactors, kThree, {2, 0, 1});
  const TMarketEstimate e = EstimateStoredMarketItem(item, kMarketFlatKind, CurrentSection());
  EXPECT_EQ(Values(e), std::vector<double>(std::begin(kThreeValues), std::end(kThreeValues)));
  // A's column is the second, so it is 2 + 2 x 1 = 4, while C, last in the list, has the first
  // column, 2. Reading the columns by list position would give A the number 2.
  EXPECT_EQ(e.Evaluation.Samples[0].Column, 4);
  EXPECT_EQ(e.Evaluation.Samples[2].Column, 2);

  // The report's factor table of sample A is A's column, not the first one.
  Taken();
  CenaPolozkyTrzni(item, kMarketFlatKind, CurrentSection());
  const QByteArray text = Taken();
  EXPECT_TRUE(HoldsRuns(text, {{{"K{Df} = 1,10 x 1,00 x 1,00 = \t{B1,10}\t", kPriceLine}},
                               {{"K{Df} = 1,00 x 0,80 x 1,00 = \t{B0,80}\t", kPriceLine}},
                               {{"K{Df} = 1,00 x 1,00 x 1,00 = \t{B1,00}\t", kPriceLine}}}));
}

// A copy gives the samples' tables new ids; its factor columns must follow
// them, whatever order they stand in: within the document, through the
// clipboard and with the whole section.
TEST_F(MarketComparisonTest, ACopyKeepsEverySampleWithItsOwnColumn) {
  // Each way of copying is wrapped in a function that takes the position of the original item and
  // returns that of its copy, or -1 when no copy is found, so that the same checks can run on all
  // three.
  const struct {
    const char *What;
    std::function<int(int)> Copy; // the copy's position
  } cases[] = {
      {"within the document",
       [](int Item) {
         // Four tables are copied, the item and its three samples. The item comes first in the
         // list, and the objects of the list are positions in the document.
         TStringList copies;
         CopyItemTables(Item, -1, copies);
         EXPECT_EQ(copies.Count(), 4);
         return copies.Objects(0);
       }},
      {"through the clipboard",
       [](int Item) {
         QByteArray data;
         CopyItemToClipboard(Item, data);
         // The pasted list is searched by table tag, so the test does not depend on where in it
         // the item stands among its samples.
         TStringList pasted;
         int decree = 0;
         TVarovaniVlozeniSet flags;
         PasteItemFromClipboard(data, 7, pasted, decree, flags);
         EXPECT_EQ(pasted.Count(), 4);
         for (int i = 0; i < pasted.Count(); ++i)
           if (DM->IOEngine.ReadTableTag(pasted.Objects(i)) == kMarketFlatKind)
             return pasted.Objects(i);
         return -1;
       }},
      {"with the section",
       [](int Item) {
         // The copies are marked with section 8, and the scan below finds the copied item by that
         // mark. A table without the mark reads as -1 and cannot be taken for the copy.
         CopySectionItems(-1, 8);
         TVAIOEngine &e = DM->IOEngine;
         for (int at = e.FindFirstTable(); at >= 0; at = e.FindNextTable(at)) {
           int id = 0, next = 0;
           // TableTag and ReadInteger read the table that is open, so each one has to be opened
           // before it is asked.
           e.OpenTable(at, id, next);
           if (at != Item && e.TableTag() == kMarketFlatKind && e.ReadInteger(kItemSectionIdent, -1) == 8)
             return at;
         }
         return -1;
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    const int item = Item(kMarketFlatKind, FlatSubject(3'160'000), kFactors, kThree, {1, 2, 0});
    const int copy = c.Copy(item);
    // Both are ASSERTs, since the checks below mean nothing without a copy: at -1 there is no item
    // to read, and at the original's own position the values would be right without any copying.
    ASSERT_GE(copy, 0);
    ASSERT_NE(copy, item);
    const TMarketEstimate e = EstimateStoredMarketItem(copy, kMarketFlatKind, CurrentSection());
    EXPECT_EQ(Values(e), std::vector<double>(std::begin(kThreeValues), std::end(kThreeValues)));
    for (size_t k = 0; k < 3; ++k) {
      // The values alone would also be right if the copy still pointed to the original's samples.
      // Only new ids show that it has samples of its own.
      EXPECT_NE(e.Evaluation.Samples[k].TableId, SampleIds[k]);
      EXPECT_TRUE(e.Evaluation.Samples[k].Priced);
    }
    EXPECT_EQ(e.Estimate, 3'160'000);
  }
}

// ---------------------------------------------------------------- the stored estimate and the checks

TEST_F(MarketComparisonTest, TheStoredEstimateIsCheckedAgainstTheSamples) {
  // The weighted mean of the three is 9 477 273 / 3 = 3 159 091; by tens of
  // thousands 3 160 000.
  const QString prefix = T("Položka~\"1.~Byt\":~");
  // One row for each relation between the stored estimate and the computed one. A stored value is
  // the price returned even when it is stale, and the difference is only reported. The computed
  // value is used when nothing was stored.
  const struct {
    const char *What;
    std::optional<double> Stored;
    // The unit to which the weighted mean is rounded: 3 159 091 gives 3 160 000 with 10000 and 3
    // 159 000 with 1000. With -1 nothing is computed, so a value typed by hand is not compared
    // with the samples, and without a stored value the price is 0.
    double Step;
    double Price;
    QStringList Warnings;
  } cases[] = {
      {"as computed", 3'160'000, 10000, 3'160'000, {}},
      {"typed by hand", 3'333'333, -1, 3'333'333, {}},
      {"stale",
       3'100'000,
       10000,
       3'100'000,
       {prefix + T("uložený odhad hodnoty 3~100~000,00~Kč neodpovídá odhadu ze vzorků 3~160~000,00~Kč !")}},
      {"never stored",
       std::nullopt,
       1000,
       3'159'000,
       {prefix + T("odhad hodnoty nebyl uložen, použit odhad ze vzorků 3~159~000,00~Kč !")}},
      {"never stored, none to compute", std::nullopt, -1, 0, {prefix + T("odhad hodnoty je nulový !")}},
      {"typed as 0", 0, -1, 0, {prefix + T("odhad hodnoty je nulový !")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TMarketSubject subject = FlatSubject(c.Stored);
    subject.Step = c.Step;
    const int item = Item(kMarketFlatKind, subject, kFactors, kThree);
    // Made anew in each round, so that the messages of one case do not show up in the next.
    TScriptedUserInterface ui;
    EXPECT_EQ(CenaPolozkyTrzni(item, kMarketFlatKind, CurrentSection()), c.Price);
    EXPECT_EQ(Texts(ui), c.Warnings);
  }
}

TEST_F(MarketComparisonTest, TheSampleCountCountsPricedSamples) {
  const QString prefix = T("Položka~\"1.~Byt\":~");
  const QString tooFew = prefix + T("nedostatečný počet vzorků pro porovnání !");
  TMarketSample unpriceable = kThree[2];
  // The sample is compared by its usable area, so 0 there leaves nothing to divide by and the
  // sample gets no value, though it still has a price and a line in the list.
  unpriceable.Usable = 0;
  // Three priced samples are enough and two are not. The second row has three lines but only two
  // prices, which tells a count of prices from a count of lines. An empty list has a message of
  // its own and does not also raise the one about too few samples.
  const struct {
    const char *What;
    std::vector<TMarketSample> Samples;
    QStringList Warnings;
  } cases[] = {
      {"three priced", kThree, {}},
      {"three lines, one without a measure", {kThree[0], kThree[1], unpriceable}, {tooFew}},
      {"two", {kThree[0], kThree[1]}, {tooFew}},
      {"none", {}, {prefix + T("nejsou zadány žádné vzorky pro porovnání !")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    // A value typed by hand, so that no other check speaks.
    TMarketSubject subject = FlatSubject(3'000'000);
    subject.Step = -1;
    const int item = Item(kMarketFlatKind, subject, kFactors, c.Samples);
    TScriptedUserInterface ui;
    Taken();
    CenaPolozkyTrzni(item, kMarketFlatKind, CurrentSection());
    // The report text is not looked at in this test; taking it keeps it from piling up over the
    // cases.
    Taken();
    EXPECT_EQ(Texts(ui), c.Warnings);
  }
}

TEST_F(MarketComparisonTest, ASampleWhoseTableIsGoneIsNamedAndLeftOut) {
  TMarketSubject subject = FlatSubject(3'000'000);
  subject.Step = -1;
  const int item = Item(kMarketFlatKind, subject, kFactors, kThree);
  // Only B's own table is deleted, so the item still lists it and still has its factor column.
  // DeleteTable works with a position, which is why the id is looked up first.
  dm.IOEngine.DeleteTable(dm.IOEngine.FindTableByID(SampleIds[1]));
  TScriptedUserInterface ui;
  Taken();
  EXPECT_EQ(CenaPolozkyTrzni(item, kMarketFlatKind, CurrentSection()), 3'000'000);
  const QByteArray text = Taken();
  // Two samples remain to be priced.
  EXPECT_EQ(Texts(ui), (QStringList{T("Položka~\"1.~Byt\":~nedostatečný počet vzorků pro porovnání !"),
                                    T("Položka~\"1.~Byt\":~vzorek \"B\" chybí v souboru, do porovnání nevstupuje !")}));
  // (2 727 273 + 3 000 000) / 2
  EXPECT_TRUE(HoldsRuns(text, {{{"Vážený průměr hodnot\t{M2~863~637,00~Kč}", {}}}}));
  // The sample gets neither a page of its own nor a line in the final list of values.
  EXPECT_FALSE(text.contains("Vzorek B"));
}

// ---------------------------------------------------------------- the land of a building

namespace {

// A sample with land. A plot is given as its price per square metre and its area, so this one is
// worth 1000 x 400 = 400 000. No label, weight or choice of measure is set, and the defaults
// compare the house by its usable area.
TMarketSample HouseSample() {
  TMarketSample s;
  s.Name = QStringLiteral("Dům");
  s.Price = 5'000'000;
  s.Adjustment = -10;
  s.Usable = 150;
  s.Factors = {10, 0, 0, 0};
  s.Plots = {{1000, 400}};
  return s;
}

// The valued house, with a plot worth 1200 x 500 = 600 000. An empty SeparateLand behaves as
// switched on: the land is valued apart from the building unless the flag is stored as false.
TMarketSubject House(std::optional<bool> SeparateLand, double Estimate) {
  TMarketSubject s;
  s.Usable = 120;
  s.Plots = {{1200, 500}};
  s.SeparateLand = SeparateLand;
  s.Estimate = Estimate;
  return s;
}

} // namespace

TEST_F(MarketComparisonTest, TheLandOfABuildingIsTakenOffTheSamplesAndAddedToTheEstimate) {
  // (5 000 000 x 0.90 - 400 000) / 150 x 120 / 1.10 = 2 981 818.18, plus the
  // valued plots' 600 000 = 3 581 818, by tens of thousands 3 580 000.
  const int item = Item(kMarketRealEstateKind, House(std::nullopt, 3'580'000), kFactors, {HouseSample()});
  const TMarketEstimate e = EstimateStoredMarketItem(item, kMarketRealEstateKind, CurrentSection());
  // The land comes off after the adjustment: 4 500 000 - 400 000 = 4 100 000. Taken off the asking
  // price first it would leave 4 600 000 x 0.90 = 4 140 000 and a value of 3 010 909. The 600 000
  // of the valued plots is not part of this figure; it is added only to the estimate.
  EXPECT_EQ(e.Evaluation.Samples.at(0).Value, 2'981'818);
  EXPECT_EQ(e.LandValue, 600'000);
  EXPECT_EQ(e.Estimate, 3'580'000);
  Taken();
  EXPECT_EQ(CenaPolozkyTrzni(item, kMarketRealEstateKind, CurrentSection()), 3'580'000);
  const QByteArray text = Taken();
  EXPECT_TRUE(HoldsRuns(text, {{{"", kIndent}, {"H{Dv} = (C{Dvz} x K{Du} - H{Dpoz}) / V{Dvz} x V{Dnem} / K{Df},", {}}},
                               {{"Tržní hodnota pozemku\t{B600~000,00~Kč}", kLandValue}},
                               {{"Tržní hodnota pozemku\t{B400~000,00~Kč}", kLandValue}},
                               {{"H{Dv} = (5~000~000,00~Kč x 0,90 - 400~000,00~Kč) / 150,00~m2 x 120,00~m2 / 1,10 = "
                                 "{B2~981~818,00~Kč}",
                                 kBody}},
                               {{"Tržní hodnota pozemků\t{M600~000,00~Kč}", {}},
                                {"Odhad tržní hodnoty oceňované nemovitosti\t{B3~580~000,00~Kč}\r", kEstimate}}}));
}

TEST_F(MarketComparisonTest, WithoutTheSeparateLandTheSamplesKeepTheirLand) {
  // 5 000 000 x 0.90 / 150 x 120 / 1.10 = 3 272 727.27
  const int item = Item(kMarketRealEstateKind, House(false, 3'270'000), kFactors, {HouseSample()});
  const TMarketEstimate e = EstimateStoredMarketItem(item, kMarketRealEstateKind, CurrentSection());
  EXPECT_EQ(e.Evaluation.Samples.at(0).Value, 3'272'727);
  EXPECT_EQ(e.LandValue, 0);
  Taken();
  EXPECT_EQ(CenaPolozkyTrzni(item, kMarketRealEstateKind, CurrentSection()), 3'270'000);
  const QByteArray text = Taken();
  EXPECT_TRUE(
      HoldsRuns(text, {{{"", kIndent}, {"H{Dv} = C{Dvz} x K{Du} / V{Dvz} x V{Dnem} / K{Df},", {}}},
                       {{"H{Dv} = 5~000~000,00~Kč x 0,90 / 150,00~m2 x 120,00~m2 / 1,10 = {B3~272~727,00~Kč}", kBody}},
                       {{"Odhad tržní hodnoty oceňované nemovitosti\t{B3~270~000,00~Kč}\r", kEstimate}}}));
  // The report holds accented letters as RTF escapes, so the search text has to be written the
  // same way; plain Czech letters would never be found and the check would always pass. The last
  // letter matters too: it is the plural of the summary line, not the singular of a single plot's
  // line.
  EXPECT_FALSE(text.contains("Tr\\'9en\\'ed hodnota pozemk\\'f9")) << "no land line";
}

// ---------------------------------------------------------------- a broker's opinion

TEST_F(MarketComparisonTest, ABrokersOpinionCountsTheFactorsOfAMarketValueOnlyInDetail) {
  // Set before the loop, because CurrentSection passes the document type on to the writer with
  // each call.
  Document.DocumentType(dpMakler);
  // In a broker's opinion an empty Detailed leaves the factors out for a market value. The
  // formula, the worked line and the factor table have to change together, or the page would show
  // a coefficient that the value does not use.
  const struct {
    int Kind;
    std::optional<bool> Detailed;
    const char *Formula;
    const char *ValueLine;
    bool FactorTable;
  } cases[] = {
      {kMarketFlatKind, std::nullopt, "H{Dv} = C{Dvz} x K{Du} / V{Dvz} x V{Dbyt},",
       "H{Dv} = 3~000~000,00~Kč x 1,00 / 60,00~m2 x 60,00~m2 = {B3~000~000,00~Kč}", false},
      {kMarketFlatKind, true, "H{Dv} = C{Dvz} x K{Du} / V{Dvz} x V{Dbyt} / K{Df},",
       "H{Dv} = 3~000~000,00~Kč x 1,00 / 60,00~m2 x 60,00~m2 / 0,80 = {B3~750~000,00~Kč}", true},
      // The usual rent has no box to switch its factors off.
      {kUsualRentFlatKind, std::nullopt, "H{Dv} = N{Dvz} x K{Du} / V{Dvz} x V{Dbyt} / K{Df},",
       "H{Dv} = 3~000~000,00~Kč x 1,00 / 60,00~m2 x 60,00~m2 / 0,80 = {B3~750~000,00~Kč}", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Formula);
    // Several items are written within one test, so the heading state is reset to let each case
    // start from the same point.
    ResetItemHeadingState();
    TMarketSubject subject = FlatSubject(0);
    subject.Detailed = c.Detailed;
    subject.Step = -1;
    // Only B is used, because its -20 % makes the two ways of counting differ: 3 000 000 without
    // the factors, 3 750 000 with them.
    const int item = Item(c.Kind, subject, kFactors, {kThree[1]});
    Taken();
    CenaPolozkyTrzni(item, c.Kind, CurrentSection());
    const QByteArray text = Taken();
    EXPECT_TRUE(HoldsRuns(text, {{{"", kIndent}, {c.Formula, {}}}, {{c.ValueLine, kBody}}}));
    EXPECT_EQ(text.contains("Cenotvorn\\'e9 faktory"), c.FactorTable);
  }
}

// Whether the document is a broker's opinion is a setting of the item's
// section: the writer follows the section it is given, not the loaded one.
TEST_F(MarketComparisonTest, ABrokersOpinionIsTheSettingOfTheSectionGiven) {
  // The loaded and the given document type are opposite in both rows, so a writer that looked at
  // the loaded section would print the result of the other row.
  const struct {
    int Loaded;
    int Given;
    const char *ValueLine;
    bool FactorTable;
  } cases[] = {
      {dpTrzni, dpMakler, "H{Dv} = 3~000~000,00~Kč x 1,00 / 60,00~m2 x 60,00~m2 = {B3~000~000,00~Kč}", false},
      {dpMakler, dpTrzni, "H{Dv} = 3~000~000,00~Kč x 1,00 / 60,00~m2 x 60,00~m2 / 0,80 = {B3~750~000,00~Kč}", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.ValueLine);
    Document.DocumentType(c.Loaded);
    // Kept to compare at the end of the round: writing for another section must leave the loaded
    // one as it was.
    const TDataOddilu loaded = CurrentSection();
    ResetItemHeadingState();
    TMarketSubject subject = FlatSubject(0);
    subject.Step = -1;
    const int item = Item(kMarketFlatKind, subject, kFactors, {kThree[1]});
    Taken();
    MarketValueFlat(item, SectionData(c.Given, kDecree53of2016, true));
    const QByteArray text = Taken();
    EXPECT_TRUE(HoldsRuns(text, {{{c.ValueLine, kBody}}}));
    EXPECT_EQ(text.contains("Cenotvorn\\'e9 faktory"), c.FactorTable);
    EXPECT_EQ(CurrentSection(), loaded);
  }
}

// ---------------------------------------------------------------- dates and labels

TEST_F(MarketComparisonTest, SaleDates) {
  // 1 March 2014 is day 41699; a time of one second marks a date known to the month.
  const double second = 1.0 / 86400;
  // A date is a count of days with the time as its fraction, so one second is 1/86400. Only that
  // exact time hides the day; the whole day and two seconds past it below are both printed in
  // full.
  EXPECT_EQ(FormatSampleDate(41699 + second), QStringLiteral("březen 2014"));
  EXPECT_EQ(FormatSampleDate(41699), QStringLiteral("01.03.2014"));
  EXPECT_EQ(FormatSampleDate(41699 + 2 * second), QStringLiteral("01.03.2014"));

  // The market value shows the sale date; the usual rent never does.
  for (const int kind : {kMarketFlatKind, kUsualRentFlatKind}) {
    SCOPED_TRACE(kind);
    TMarketSample sample = kThree[2];
    // Both kinds get the same marked date, so the missing bracket in the usual rent comes from the
    // kind and not from a sample without a date.
    sample.SaleDate = 41699 + second;
    TMarketSubject subject = FlatSubject(0);
    subject.Step = -1;
    const int item = Item(kind, subject, kFactors, {sample});
    Taken();
    CenaPolozkyTrzni(item, kind, CurrentSection());
    const QByteArray text = Taken();
    const char *line = kind == kMarketFlatKind ? "Nabídková cena\t{B3~000~000,00~Kč} (datum prodeje březen 2014)"
                                               : "Nabídková cena\t{B3~000~000,00~Kč}";
    EXPECT_TRUE(HoldsRuns(text, {{{line, kLabel}, {"K{Du} = {B1,00}\tkoeficient úpravy na reálnou cenu\r", {}}}}));
  }
}

// ---------------------------------------------------------------- measures and means

TEST_F(MarketComparisonTest, AUsualRentComparedByEnclosedSpaceShowsCubicMetres) {
  // Choice 3 compares by volume. The usable areas are filled in as well and would give 30 000 /
  // 150 x 100 = 20 000, so a wrong choice of measure shows in the price and not only in the
  // printed unit.
  TMarketSample sample;
  sample.Name = QStringLiteral("Dům");
  sample.Price = 30'000;
  sample.Volume = 600;
  sample.Usable = 150;
  sample.Choice = 3;
  sample.Factors = {0, 0, 0, 0};
  TMarketSubject subject;
  subject.Usable = 100;
  subject.Volume = 500;
  subject.Estimate = 25'000;
  subject.Step = 1000;
  // 30 000 / 600 x 500 = 25 000
  const int item = Item(kUsualRentRealEstateKind, subject, kFactors, {sample});
  TScriptedUserInterface ui;
  Taken();
  EXPECT_EQ(CenaPolozkyTrzni(item, kUsualRentRealEstateKind, CurrentSection()), 25'000);
  const QByteArray text = Taken();
  EXPECT_TRUE(
      HoldsRuns(text, {{{"H{Dv} = 30~000,00~Kč x 1,00 / 600,00~m3 x 500,00~m3 / 1,00 = {B25~000,00~Kč}", kBody}},
                       {{"Odhad obvyklého nájemného\t{B25~000,00~Kč}", kEstimate}}}));
  // The usual rent warns about neither the measures nor the count of samples.
  EXPECT_EQ(Texts(ui), QStringList());
}

TEST_F(MarketComparisonTest, WeightsFiveAndOne) {
  // Index 4 weighs 5 and index 0 weighs 1, so the mean is (5 x 1 000 000 + 2 000 000) / 6. If the
  // index itself were the weight, the light sample would count for nothing and the result would be
  // 1 000 000.
  TMarketSample heavy = kThree[2];
  heavy.Price = 1'000'000;
  heavy.WeightIndex = 4;
  TMarketSample light = kThree[2];
  light.Name = QStringLiteral("D");
  light.Price = 2'000'000;
  // 7 000 000 / 6
  const TMarketEstimate e = EstimateStoredMarketItem(Item(kMarketFlatKind, FlatSubject(0), kFactors, {heavy, light}),
                                                     kMarketFlatKind, CurrentSection());
  EXPECT_EQ(e.Evaluation.WeightedMean, 1'166'667);
  EXPECT_EQ(e.Evaluation.Mean, 1'500'000);
}

TEST_F(MarketComparisonTest, NoSamplesAndNoMeasures) {
  // Nothing is filled in but an estimate of 0. With no prices and no weights to divide by, the
  // weighted mean has to be printed as 0.
  TMarketSubject subject;
  subject.Estimate = 0;
  const int item = Item(kMarketRealEstateKind, subject, kFactors, {});
  TScriptedUserInterface ui;
  Taken();
  EXPECT_EQ(CenaPolozkyTrzni(item, kMarketRealEstateKind, CurrentSection()), 0);
  const QByteArray text = Taken();
  EXPECT_TRUE(HoldsRuns(text, {{{"", kPageBreakParagraph},
                                {"{BZávěrečný odhad tržní hodnoty oceňované nemovitosti}\r\n", kEstimate},
                                {"", {}},
                                {"Vážený průměr hodnot\t{M0,00~Kč}", {}}}}));
  const QString prefix = T("Položka~\"1.~Byt\":~");
  // The order of the messages is part of the check: the missing measures first, then the samples,
  // then the zero estimate. The first text ends with a space, which the comparison includes.
  EXPECT_EQ(Texts(ui), (QStringList{prefix + QStringLiteral("nejsou vyplněny výměry oceňované stavby ! "),
                                    prefix + T("nejsou zadány žádné vzorky pro porovnání !"),
                                    prefix + T("odhad hodnoty je nulový !")}));
}

// ---------------------------------------------------------------- land, breakdowns and declarations

TEST_F(MarketComparisonTest, LandIsComparedByThePlotsAreas) {
  // The measure of land is the sum of its plots' areas: 600 + 400 = 1 000 for the sample and 500 +
  // 300 = 800 for the subject. The plots' unit prices are 0, so only the areas can have led to the
  // result.
  TMarketSample sample;
  sample.Name = QStringLiteral("Louka");
  sample.Price = 2'000'000;
  sample.Factors = {0, 0, 0, 0};
  sample.Plots = {{0, 600}, {0, 400}};
  TMarketSubject subject;
  subject.Plots = {{0, 500}, {0, 300}};
  subject.Estimate = 1'600'000;
  // 2 000 000 / 1 000 x 800
  const int item = Item(kMarketLandKind, subject, kFactors, {sample});
  Taken();
  EXPECT_EQ(CenaPolozkyTrzni(item, kMarketLandKind, CurrentSection()), 1'600'000);
  const QByteArray text = Taken();
  const QByteArray plots = "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
  EXPECT_TRUE(HoldsRuns(
      text, {{{"", kIndent}, {"H{Dv} = C{Dvz} x K{Du} / V{Dvz} x V{Dpoz} / K{Df},", {}}},
             {{"Celková výměra\t\t{M800}\t", plots}},
             {{"Celková výměra\t\t{M1~000}\t", plots}},
             {{"H{Dv} = 2~000~000,00~Kč x 1,00 / 1~000,00~m2 x 800,00~m2 / 1,00 = {B1~600~000,00~Kč}", kBody}},
             {{"Odhad tržní hodnoty oceňovaného pozemku\t{B1~600~000,00~Kč}", kEstimate}}}));
}

// A measure whose breakdown adds up to it is shown as a table, else alone.
TEST_F(MarketComparisonTest, MeasureBreakdowns) {
  const QByteArray header = "\\pard\\tx2400\\tqr\\tx8600\\tqr\\tx8800 ";
  const QByteArray total = "\\pard\\tqr\\tx8600\\tqr\\tx8800 ";
  // The rows below add up to 40 + 45.5 = 85.5. The first measure equals that sum and is shown with
  // its table; 90 does not, so its rows are left out.
  for (const double measure : {85.5, 90.0}) {
    SCOPED_TRACE(measure);
    TTableBuilder t = builder->Table(kMarketFlatSampleKind);
    // Cells are addressed by column and then row. The number of rows is kept at column 0, row -1,
    // and it counts row 0 too, so 3 stands for that row and the two rooms in rows 1 and 2.
    t.Int(kUsableAreaTableIdent, 3, 0, -1);
    t.Text(kUsableAreaTableIdent, QStringLiteral("Pokoj"), 0, 1)
        .Text(kUsableAreaTableIdent, QStringLiteral("8*5"), 1, 1)
        .Double(kUsableAreaTableIdent, 40, 2, 1);
    t.Text(kUsableAreaTableIdent, QStringLiteral("Obývák"), 0, 2)
        .Text(kUsableAreaTableIdent, QStringLiteral("45.5"), 1, 2)
        .Double(kUsableAreaTableIdent, 45.5, 2, 2);
    // The measure itself is stored under the same ident at column -1, row 0, apart from the rows
    // of its breakdown, which is why the two can disagree.
    t.Double(kUsableAreaTableIdent, measure, -1, 0);
    WriteItem(t);
    Taken();
    WriteMeasureBreakdown(kUsableAreaTableIdent, QStringLiteral("Místnost"), QStringLiteral("Užitná plocha"), T("~m2"),
                          CurrentSection());
    const QByteArray text = Taken();
    if (measure == 85.5) {
      EXPECT_TRUE(HoldsRuns(text, {{{"Místnost\tvýměry\tužitná plocha\t", header}, {"{U\t\t[m2]\t}", header}},
                                   {{"Obývák\t\t{B45,50}", {}}},
                                   {{"Užitná plocha celkem\t{B85,50~m2}\t", total}}}));
      // The expression of a row (its operator as the report writes it) beside its value.
      EXPECT_TRUE(text.contains("Pokoj\\tab 8")) << text.toStdString();
    } else {
      // The whole text is compared here, so a single row of the breakdown left in the output would
      // fail the test.
      EXPECT_EQ(text, RenderMarkup({{"Užitná plocha\t{B90,00~m2}", kLabel}}));
    }
  }
}

// A damaged row count of a breakdown stops at once instead of reading rows
// for hours.
TEST_F(MarketComparisonTest, ADamagedBreakdownCountIsRefused) {
  // The first count, 1 048 576, is far too large but harmless to calculate with; the second is the
  // largest 32-bit value, where adding even one would overflow. Both must be refused with the same
  // message.
  for (const std::int32_t count : {1 << 20, std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(count);
    TTableBuilder t = builder->Table(kMarketFlatSampleKind);
    t.Int(kUsableAreaTableIdent, count, 0, -1);
    // The measure is an ordinary one, so only the row count can be the reason for the refusal.
    t.Double(kUsableAreaTableIdent, 85.5, -1, 0);
    WriteItem(t);
    EXPECT_EQ(RaisedMessage([] {
                WriteMeasureBreakdown(kUsableAreaTableIdent, QStringLiteral("Místnost"),
                                      QStringLiteral("Užitná plocha"), T("~m2"), CurrentSection());
              }),
              QStringLiteral("Datový soubor je poškozen !"));
  }
}

TEST_F(MarketComparisonTest, PortalDeclarationsFollowTheIdentification) {
  SetPortalDeclarationSources(QStringLiteral("reality.example"), QStringLiteral("Portál D"));
  // The first source set above belongs to the placeholder ending in c, the second to the one
  // ending in d. An identification matches when it starts with the source and goes on with other
  // text, but not when a letter differs in case. A null Placeholder means that nothing is written.
  const struct {
    const char *Identification;
    const char *Placeholder;
  } cases[] = {
      {"reality.example/nabidka/1", "<%prohlaseniportalc%>"},
      {"Reality.example/nabidka/1", nullptr},
      {"Portál D, nabídka 7", "<%prohlaseniportald%>"},
      {"jiný zdroj", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Identification);
    Taken();
    WritePortalDeclarations(QString::fromUtf8(c.Identification));
    const QByteArray text = Taken();
    if (c.Placeholder)
      EXPECT_EQ(text, RenderMarkup({{c.Placeholder, {}}}));
    else
      EXPECT_TRUE(text.isEmpty());
  }
  SetPortalDeclarationSources(QString(), QString());
  Taken();
  WritePortalDeclarations(QStringLiteral("reality.example"));
  EXPECT_TRUE(Taken().isEmpty()) << "no portal set, none matches";

  // The declaration takes the document's font, sized by its scale for Times New Roman.
  DocumentFontName = QStringLiteral("Times New Roman");
  DocumentFontSize = 12;
  // RTF gives \fs in half-points, so \fs20 is 10 points. Both the font and the size differ from
  // the document's, so both have to be replaced.
  const QByteArray declaration = PreparePortalDeclaration("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Souhlas\\par}");
  // The result is read back as a document, so the test checks the font and size a reader gets and
  // not the exact RTF codes.
  QTextDocument read;
  ASSERT_TRUE(ReadRtf(declaration, read));
  const QTextFragment text = read.begin().begin().fragment();
  EXPECT_EQ(text.text(), QStringLiteral("Souhlas"));
  EXPECT_EQ(text.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
  EXPECT_EQ(text.charFormat().fontPointSize(), 12) << "10 points scaled for a 12-point document";

  // Wide table cells are fitted to the page's text width; narrow ones stay.
  EXPECT_EQ(PreparePortalDeclaration("{\\trowd\\cellx3000\\cellx9000 a\\cell b\\cell\\row}"),
            QByteArray("{\\trowd\\cellx3000\\cellx") +
                QByteArray::number(CmToTwips(21.0 - LeftMarginCm - RightMarginCm)) + " a\\cell b\\cell\\row}");
}

// The active sample's table gone when the window stores: a new table takes
// its place in the list and in the factor columns, so that its values are
// stored and the sample stays in the comparison.
TEST_F(MarketComparisonTest, AGoneSampleTableIsRecreatedForTheStore) {
  // The columns stand in reverse order, yet B is the second sample and also has the second column,
  // so its id is looked for at column 2 + 2 x 1 = 4 below.
  const int item = Item(kMarketFlatKind, FlatSubject(3'160'000), kFactors, kThree, {2, 1, 0});
  TVAIOEngine &e = dm.IOEngine;
  const int oldId = SampleIds[1];
  e.DeleteTable(e.FindTableByID(oldId));
  int newId = -1;
  // Returns the position of the new table and gives its id through the last argument. The old id
  // is still needed after the deletion, as the item's list and factor column refer to the sample
  // by it.
  const int position = RecreateSampleTable(item, oldId, kMarketFlatSampleKind, newId);
  ASSERT_GE(position, 0);
  EXPECT_NE(newId, oldId);
  EXPECT_EQ(e.ReadTableTag(position), kMarketFlatSampleKind);

  int id = 0, next = 0;
  e.OpenTable(item, id, next);
  TStringList list;
  ReadStringsFromTable(e, kItemReferencesIdent, list);
  EXPECT_EQ(list.Objects(0), SampleIds[0]);
  // The new id stands at the old place in the list, so the order of the samples and the
  // neighbouring entry stay as they were.
  EXPECT_EQ(list.Objects(1), newId);
  EXPECT_EQ(e.ReadDouble(kPriceFactorsTableIdent, 0, 4, 0), newId) << "B's column, the second";

  // What the window then stores into it.
  e.OpenTable(position, id, next);
  // Only what the pricing needs is written. B's -20 % is not among it, because it is kept in the
  // item's factor column; the expected 3 750 000 is reached only if that column now leads to the
  // new table.
  e.WriteText(kItemNameIdent, QStringLiteral("B"));
  e.WriteDouble(kPriceIdent, 3'000'000);
  for (const int ident : {kUsableAreaTableIdent, kFloorAreaTableIdent})
    e.WriteDouble(ident, 60, -1, 0);
  e.WriteInteger(kMeasureChoiceIdent, 0);
  // WriteTable needs a variable it can change, and position is const. The values go into the open
  // table first, and it has to be stored before the estimate reads the samples again.
  int at = position;
  e.WriteTable(at);
  const TMarketEstimate estimate = EstimateStoredMarketItem(item, kMarketFlatKind, CurrentSection());
  EXPECT_EQ(Values(estimate), std::vector<double>(std::begin(kThreeValues), std::end(kThreeValues)));
}

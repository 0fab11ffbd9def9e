// The upgrade of land, vegetation and market items and of item references
// from the layouts of older documents.

#include "decree/uIdPredpisu.h"
#include "persistence/uPoleBunek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uPrevodPozemku.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

// The captions contain a CR LF pair and are compared whole, so a change of the line break fails as
// much as a change of a word.
const QString kAdj = QStringLiteral("Úprava\r\n[%]");
const QString kNum = QStringLiteral("Pol.\r\nčíslo");
const QString kAreaCaption = QStringLiteral("Výměra pozemku\r\n[m2]");

// One recorded call of the base price rule, kept so that the tests can check which arguments the
// conversion derived from the old attributes.
struct TBasePriceCall {
  bool Isolated;
  bool ByPopulation;
  int Population;
  double GivenPrice;
  double Coefficient;
  int Decree; // of the section the rules were given
};

// The settings of a document's first section under Decree.
TDataOddilu Document(int Decree) {
  TDataOddilu section;
  // The decree is the one setting that is filled in; the other fields keep their defaults.
  section.Vyhlaska = Decree;
  return section;
}

// Price rules with plain answers, so that every value below is worked out by
// hand: the base price is the given price times the coefficient plus 1 per
// inhabitant, its formula names the call.
class LandUpgradeTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The service tables are global. They are copied before being changed, because the functions
    // set below capture this fixture and must not remain in place once it is gone.
    FSaved = SluzbyPrevoduPozemku;
    FSavedUpgrade = UpgradeServices;
    TSluzbyPrevoduPozemku &s = SluzbyPrevoduPozemku;
    s.BuildingPlotBasePriceByPopulation = [this](const TDataOddilu &section, bool isolated, bool byPopulation,
                                                 int population, double given, double coefficient, const QString &,
                                                 double &price, QString &text) {
      Calls.push_back({isolated, byPopulation, population, given, coefficient, section.Vyhlaska});
      // A price of 80 with coefficient 1.0 and 2000 inhabitants gives 2080. Because each input
      // changes the result, a swapped or lost argument shows in the price.
      price = given * coefficient + population;
      text = QStringLiteral("ZC %1").arg(price);
    };
    // Variant 0 counts every adjustment, variant 1 only the second pair;
    // the last column is variant 4's.
    s.GetBuildingPlotAdjustmentRules = [](int code, const TDataOddilu &, bool &d1, bool &s1, bool &d2, bool &s2) {
      // Flags for the first deduction and surcharge, then for the second pair. Variants other than
      // 0 and 1 count none of them.
      d1 = s1 = code == 0;
      d2 = s2 = code == 0 || code == 1;
    };
    s.GetBuildingPlotVariantFields = [](int code, const TDataOddilu &, bool &a1, bool &a2, bool &a3, bool &ki, bool &kp,
                                        bool &kpa) {
      // For variant 4 the first two adjustment columns are off and the third is on, so the
      // conversion has to choose the column by these flags.
      a1 = a2 = code != 4;
      a3 = code == 4;
      ki = kp = kpa = false;
    };
    // Index 2 gives 1.2 and index 3 gives 1.3. Dividing by 10.0 keeps the fraction, which an
    // integer division would lose.
    s.BasePriceLetterIndexCoefficient = [](int index, const TDataOddilu &) { return 1.0 + index / 10.0; };
    // The lists are deliberately short. A code that is not in them lets the pond tests see the
    // text "..." in place of a name.
    s.FillWaterAreaParagraphItems = [](TStringList &l, const TDataOddilu &) {
      l.AddObject(QStringLiteral("vodní plocha"), 0);
      l.AddObject(QStringLiteral("rybník"), 3);
    };
    s.FillBuildingLandParagraphItems = [](TStringList &l, const TDataOddilu &) {
      l.AddObject(QStringLiteral("odst. 1"), 0);
      l.AddObject(QStringLiteral("odst. 16"), 16);
    };
    s.FillBuildingLandSubsectionItems = [](TStringList &l, bool, const TDataOddilu &) {
      l.AddObject(QStringLiteral("první"), 1);
      l.AddObject(QStringLiteral("u zastavěné části"), 3);
      l.AddObject(QStringLiteral("ostatní"), 4);
    };
    UpgradeServices.JoinRtf = [this](const QByteArray &a, const QByteArray &b) {
      // Both texts are recorded and joined with a plain sign, so a test can check their order and
      // that the result was stored.
      Joins.push_back({a, b});
      return a + "+" + b;
    };
  }
  void TearDown() override {
    // Restores both service tables, so the next test does not call functions that refer to this
    // destroyed fixture.
    SluzbyPrevoduPozemku = FSaved;
    UpgradeServices = FSavedUpgrade;
    dm.IOEngine.DestroyFile();
  }

  TVAIOEngine &E() { return dm.IOEngine; }
  // The defaults of these readers are values the tests do not store, so an absent attribute can be
  // told from one that holds an empty text or zero.
  QString Text(int ident, int col = 0, int row = 0) { return E().ReadText(ident, QStringLiteral("<none>"), col, row); }
  double Number(int ident, int col = 0, int row = 0) { return E().ReadDouble(ident, -999, col, row); }
  int Int(int ident, int col = 0, int row = 0) { return E().ReadInteger(ident, -999, col, row); }
  // A cell may hold a text and a number independently, for instance "" beside -2, so both are
  // compared. The number -999 stands for a cell without one.
  void ExpectCell(int ident, int col, int row, const QString &text, double number) {
    EXPECT_EQ(Text(ident, col, row), text) << "text of (" << col << ", " << row << ") of " << ident;
    EXPECT_DOUBLE_EQ(Number(ident, col, row), number) << "number of (" << col << ", " << row << ") of " << ident;
  }
  // Building land as it was kept before the price grids, with what every
  // conversion of it requires; later entries of a test override these.
  TTableBuilder OldBuildingLand(int variant, double price) {
    return doc.Table(1016)
        .Int(kParagraphIdent, variant)
        .Double(kPriceIdent, price)
        .Bool(kOldPriceByPopulationIdent, false)
        .Bool(kNearBuiltUpAreaIdent, true)
        .Text(kAreaIdent, "1")
        .Double(kAreaIdent, 1);
  }
  // Opens the table at Position, as the upgrade walk does.
  void Open(int position) { OpenTableGetTag(position); }

  TDocumentState state;
  // Declared before doc, whose initializer uses this module's engine.
  TDataModuleCore dm{QStringLiteral("UPL.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("UPL.va")};
  std::vector<TBasePriceCall> Calls;
  std::vector<std::pair<QByteArray, QByteArray>> Joins;

private:
  TSluzbyPrevoduPozemku FSaved;
  TUpgradeServices FSavedUpgrade;
};

// ---------------------------------------------------------------------------
// Adjustment columns

struct TMergeCase {
  // One pair of deduction and surcharge with the netted result. Detail tells whether a grid of
  // reasons is expected for the row.
  const char *Name;
  QString DeductionText;
  double Deduction;
  QString SurchargeText;
  double Surcharge;
  bool WithB;
  QString Text;
  double Number;
  bool Detail;
};

// The new value is surcharge minus deduction: 10 against 5 gives -5, and 5 against 10 gives +5
// with its sign written out. Two zeros give "0.00" without a sign. Empty texts give an empty text
// although the number is still computed, 1 - 3 = -2.
TEST_F(LandUpgradeTest, MergeAdjustmentColumnsNetsEachRowAndKeepsItsReasons) {
  const std::vector<TMergeCase> cases = {
      {"deduction above surcharge", "10", 10, "5", 5, true, "-5.00", -5, true},
      {"surcharge above deduction", "5", 5, "10", 10, true, "+5.00", 5, true},
      {"texts with zeros", "0", 0, "0", 0, true, "0.00", 0, false},
      {"no texts", "", 3, "", 1, true, "", -2, false},
      {"surcharge column not read", "4", 4, "9", 9, false, "-4.00", -4, true},
  };
  for (const TMergeCase &c : cases) {
    // Names the case in each failure message, since the same checks run for all five.
    SCOPED_TRACE(c.Name);
    // Agricultural land: description, soil code, price, deductions, surcharges, area.
    const TTestGrid grid = {
        {{kNum}, {"Popis"}, {"BPEJ"}, {"Kčs/m2"}, {"Srážky"}, {"Přirážky"}, {kAreaCaption}},
        {{"1"},
         {"orná"},
         {"5.01"},
         {"3.50", 3.5},
         {c.DeductionText, c.Deduction},
         {c.SurchargeText, c.Surcharge},
         {"1200", 1200}},
    };
    const int pos = doc.Table(1017).Grid(kAgriculturalParcelTableIdent, grid).Write();
    Open(pos);
    // Columns 4 and 5 become one, and the last argument decides whether the surcharges are read.
    // With false a surcharge of 9 is ignored and a deduction of 4 gives -4.
    MergeAdjustmentColumns(kAgriculturalParcelTableIdent, 4, 5, c.WithB);

    const int g = kAgriculturalParcelTableIdent;
    // Seven columns become six, so the columns behind the surcharges move one to the left and
    // those before the deductions stay.
    EXPECT_EQ(Int(g, 1, -1), 6);
    EXPECT_EQ(Text(g, 4, 0), kAdj);
    ExpectCell(g, 4, 1, c.Text, c.Number);
    // The area moves into the surcharges' place.
    EXPECT_EQ(Text(g, 5, 0), kAreaCaption);
    ExpectCell(g, 5, 1, "1200", 1200);
    ExpectCell(g, 3, 1, "3.50", 3.5);

    // The reasons of row r are kept under kAdjustmentSet1Ident + r, so this is the grid of row 1.
    const int detail = kAdjustmentSet1Ident + 1;
    if (!c.Detail) {
      EXPECT_EQ(Int(detail, 0, -1), -999) << "no detail grid";
      // The table is deleted here too, because continue skips the deletion at the end of the loop.
      E().DeleteTable(pos);
      continue;
    }
    EXPECT_EQ(Int(detail, 0, -1), 3);
    EXPECT_EQ(Int(detail, 1, -1), 4);
    // Column -1 holds the row's own number, from 0 for the caption row.
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(Int(detail, -1, r), r);
    EXPECT_EQ(Text(detail, 0, 0), kNum);
    EXPECT_EQ(Text(detail, 1, 0), "Důvod úpravy ceny");
    EXPECT_EQ(Text(detail, 2, 0), kAdj);
    EXPECT_EQ(Text(detail, 3, 0), "Odůvodnění úpravy");
    ExpectCell(detail, 0, 1, "a.", 0);
    ExpectCell(detail, 1, 1, "srážky", 0);
    // The original text is kept and gets a minus sign in front, so "10" becomes "-10" and not
    // "-10.00". The formatted figure stands in the main grid.
    ExpectCell(detail, 2, 1, "-" + c.DeductionText, -c.Deduction);
    ExpectCell(detail, 3, 1, "", 0);
    ExpectCell(detail, 0, 2, "b.", 0);
    ExpectCell(detail, 1, 2, "přirážky", 0);
    // The row for surcharges exists in both cases. When the column was not read its value stays
    // empty, so the ignored surcharge does not come back as a reason.
    if (c.WithB)
      ExpectCell(detail, 2, 2, c.SurchargeText, c.Surcharge);
    else
      ExpectCell(detail, 2, 2, "", 0);
    E().DeleteTable(pos);
  }
}

TEST_F(LandUpgradeTest, NegateAdjustmentColumnTurnsDeductionsIntoAdjustments) {
  // A positive deduction, a negative one and one with a number but no text. Each takes another
  // path through the sign change and the formatting.
  const TTestGrid grid = {
      {{kNum}, {"Popis"}, {"x"}, {"y"}, {"Srážky"}, {kAreaCaption}},
      {{"1"}, {"les"}, {}, {}, {"15", 15}, {"10", 10}},
      {{"2"}, {"les"}, {}, {}, {"-3", -3}, {"20", 20}},
      {{"3"}, {"les"}, {}, {}, {"", 7}, {"30", 30}},
  };
  Open(doc.Table(1018).Grid(kStandTableIdent, grid).Write());
  NegateAdjustmentColumn(kStandTableIdent, 4);

  const int g = kStandTableIdent;
  EXPECT_EQ(Text(g, 4, 0), kAdj);
  // Nothing is merged here, the column is rewritten in place, so the area behind it keeps its
  // column.
  EXPECT_EQ(Int(g, 1, -1), 6) << "the column count stays";
  ExpectCell(g, 4, 1, "-15.00", -15);
  // A deduction of -3 turns into 3.00 without a plus sign, unlike the netted surcharge in the
  // merge above.
  ExpectCell(g, 4, 2, "3.00", 3);
  // The sign of the number is turned even where the text is empty, but such a row gets no grid of
  // reasons.
  ExpectCell(g, 4, 3, "", -7);

  const int first = kAdjustmentSet1Ident + 1;
  EXPECT_EQ(Int(first, 0, -1), 2);
  ExpectCell(first, 0, 1, "a.", 0);
  ExpectCell(first, 1, 1, "srážky", 0);
  ExpectCell(first, 2, 1, "-15", -15);
  EXPECT_EQ(Int(kAdjustmentSet1Ident + 3, 0, -1), -999) << "an empty text gets no reasons";
}

// ---------------------------------------------------------------------------
// Building land

TEST_F(LandUpgradeTest, BuildingLandOfTheEarliestDecreesBecomesAgriculturalLandOnlyForVariantsTwoAndThree) {
  // The condition has two parts. Variants 2 and 3 become agricultural land under the 1990 decree
  // 316, while variant 2 under the two other decrees stays building land.
  const struct {
    int Decree;
    int Variant;
    bool Agricultural;
  } cases[] = {{kDecree316of1990, 2, true},
               {kDecree316of1990, 3, true},
               {kDecree316of1990, 0, false},
               {kDecree393of1991, 2, false},
               {19900315, 2, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " variant " << c.Variant);
    const int pos = OldBuildingLand(c.Variant, 45.5)
                        .Text(kPriceIdent, "45.50")
                        .Text(kOldSoilCodeIdent, "")
                        .Int(kOldSoilCodeIdent, 7)
                        .Text(kAreaIdent, "830")
                        .Double(kAreaIdent, 830)
                        .Write();
    Open(pos);
    // Starts at the opposite of the expected answer, so the function has to write the output in
    // both directions.
    bool toAgricultural = !c.Agricultural;
    UpgradeBuildingLand(Document(c.Decree), toAgricultural);
    EXPECT_EQ(toAgricultural, c.Agricultural);
    if (c.Agricultural) {
      const int g = kAgriculturalParcelTableIdent;
      EXPECT_EQ(Int(g, 0, -1), 200);
      EXPECT_EQ(Int(g, 1, -1), 6);
      EXPECT_EQ(Text(g, 2, 0), "BPEJ");
      EXPECT_EQ(Text(g, 3, 0), "Kčs/m2");
      EXPECT_EQ(Text(g, 4, 0), kAdj);
      EXPECT_EQ(Text(g, 5, 0), kAreaCaption);
      // The old soil code has an empty text but the number 7. The empty text becomes "*" while the
      // number is carried over.
      ExpectCell(g, 2, 1, "*", 7);
      ExpectCell(g, 3, 1, "45.50", 45.5);
      ExpectCell(g, 4, 1, "0.00", 0);
      ExpectCell(g, 5, 1, "830", 830);
      // Just one of the two grids may be built; a leftover second grid would count the same land
      // twice.
      EXPECT_EQ(Int(kBuildingLandParcelTableIdent, 0, -1), -999);
    } else {
      EXPECT_EQ(Int(kBuildingLandParcelTableIdent, 1, -1), 8);
      EXPECT_EQ(Int(kAgriculturalParcelTableIdent, 0, -1), -999);
    }
    E().DeleteTable(pos);
  }
}

// Follows the path from the old single attributes through the price rule into the first row of a
// full grid, with the rule's formula kept as a note beside it.
TEST_F(LandUpgradeTest, BuildingLandPriceGridFromTheOldParameters) {
  const int pos = OldBuildingLand(0, 100)
                      .Double(kRentDeductionIdent, 10)
                      .Double(kOldLandDeduction2Ident, 20)
                      .Double(kOldLandSurcharge1Ident, 3)
                      .Double(kOldLandSurcharge2Ident, 5)
                      .Double(kOldPopulationIdent, 1500.9)
                      .Bool(kOldPriceByPopulationIdent, true)
                      .Int(kOldPriceLetterIdent, 2)
                      .Bool(kOldReducedPriceIdent, true)
                      .Bool(kNearBuiltUpAreaIdent, false)
                      .Text(kAreaIdent, "512")
                      .Double(kAreaIdent, 512)
                      .Write();
  Open(pos);
  // Gives the loaded section another decree than the document passed in. Without this difference
  // the test could not tell which of the two the conversion asks about.
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree3of2008; });
  BuildBuildingLandPrice(Document(kDecree540of2002));

  // Stops the test if the rule was not called exactly once, because the checks below index the
  // first call.
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].Decree, kDecree540of2002) << "the rules answer for the document's decree";
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree3of2008) << "and the loaded section is left alone";
  EXPECT_TRUE(Calls[0].Isolated);
  EXPECT_TRUE(Calls[0].ByPopulation);
  // The stored population 1500.9 is cut to whole inhabitants, not rounded.
  EXPECT_EQ(Calls[0].Population, 1500);
  // Price letter 2 gives 1 + 2 / 10 = 1.2 by the fixture's rule.
  EXPECT_DOUBLE_EQ(Calls[0].Coefficient, 1.2);

  const int g = kBuildingLandParcelTableIdent;
  EXPECT_EQ(Int(g, 0, -1), 200);
  EXPECT_EQ(Int(g, 1, -1), 8);
  // Four columns share one caption, so position is the only thing that tells the adjustments
  // apart.
  const QStringList captions = {kNum, "Popis", "ZC\r\n[Kč/m2]", kAdj, kAdj, kAdj, kAdj, kAreaCaption};
  for (int c = 0; c < 8; ++c)
    EXPECT_EQ(Text(g, c, 0), captions[c]) << c;
  // 100 x 1.2 + 1500; A = 3 - 10, B = 5 - 20.
  ExpectCell(g, 2, 1, QStringLiteral("1\u00A0620.00"), 1620);
  ExpectCell(g, 3, 1, "-7.00", -7);
  ExpectCell(g, 4, 1, "-15.00", -15);
  ExpectCell(g, 5, 1, "0.00", 0);
  ExpectCell(g, 6, 1, "0.00", 0);
  ExpectCell(g, 7, 1, "512", 512);
  // The grid has 200 rows, but the old item described one plot. The rows behind it are written
  // with empty cells and their row numbers.
  ExpectCell(g, 0, 2, "", 0);
  EXPECT_EQ(Int(g, -1, 199), 199);

  // The land window reads the formula back as its reasons column.
  TPolePoznamky notes(200);
  ReadCellColumn(E(), kRowNotesIdent, 0, notes);
  EXPECT_EQ(notes[1].Text, "ZC 1620");
  EXPECT_DOUBLE_EQ(notes[1].Hodnota, 1620);
  EXPECT_EQ(notes[0].Text, "");

  // The cell gets a text and an integer but no floating-point number, hence -999. The plot is not
  // near the built-up area, which selects item 4.
  ExpectCell(kMinimumPriceParagraphIdent, 0, 0, "ostatní", -999);
  EXPECT_EQ(Int(kMinimumPriceParagraphIdent), 4);
}

// The same attributes are read differently by decree. Under 173/2000 population, reduced price and
// letter are ignored. Under 338/2001 the population counts. Under 540/2002 the plot is isolated as
// well, and letter 3 gives the coefficient 1.3.
TEST_F(LandUpgradeTest, BaseUnitPriceArgumentsFollowTheDocumentsDecree) {
  const struct {
    int Decree;
    TBasePriceCall Expected;
  } cases[] = {
      {kDecree173of2000, {false, false, 0, 80, 1.0, kDecree173of2000}},
      {kDecree338of2001, {false, true, 2000, 80, 1.0, kDecree338of2001}},
      {kDecree540of2002, {true, true, 2000, 80, 1.3, kDecree540of2002}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    // The record belongs to the fixture and would otherwise grow from case to case, so the count
    // of one call would fail.
    Calls.clear();
    const int pos = OldBuildingLand(1, 80)
                        .Double(kOldPopulationIdent, 2000)
                        .Bool(kOldPriceByPopulationIdent, true)
                        .Int(kOldPriceLetterIdent, 3)
                        .Bool(kOldReducedPriceIdent, true)
                        .Write();
    Open(pos);
    BuildBuildingLandPrice(Document(c.Decree));
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].Isolated, c.Expected.Isolated);
    EXPECT_EQ(Calls[0].ByPopulation, c.Expected.ByPopulation);
    EXPECT_EQ(Calls[0].Population, c.Expected.Population);
    EXPECT_DOUBLE_EQ(Calls[0].GivenPrice, c.Expected.GivenPrice);
    EXPECT_DOUBLE_EQ(Calls[0].Coefficient, c.Expected.Coefficient);
    EXPECT_EQ(Calls[0].Decree, c.Decree);
    // The helper sets the near-built-up flag, so the subsection is item 3 here and not item 4 as
    // in the grid test.
    ExpectCell(kMinimumPriceParagraphIdent, 0, 0, "u zastavěné části", -999);
    E().DeleteTable(pos);
  }
}

// Shows where deductions of 10 and 20 land. With variant 0 under decree 316 they fill both
// columns. With the switch on, the first goes to the second column, the other is dropped and the
// variant is stored as 5. Variant 3 takes neither.
TEST_F(LandUpgradeTest, OldestBuildingLandWithTheFifthVariantSwitch) {
  const struct {
    int Decree;
    int Variant;
    bool Switch;
    int Stored;
    QString A;
    QString B;
  } cases[] = {
      {kDecree316of1990, 0, true, 5, "0.00", "-10.00"}, {kDecree316of1990, 0, false, 0, "-10.00", "-20.00"},
      {19880001, 0, false, 0, "-10.00", "0.00"},        {19880001, 1, false, 1, "0.00", "-10.00"},
      {kDecree316of1990, 3, false, 3, "0.00", "0.00"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " variant " << c.Variant);
    const int pos = OldBuildingLand(c.Variant, 50)
                        .Bool(kOldLandVariant5Ident, c.Switch)
                        .Double(kRentDeductionIdent, 10)
                        .Double(kOldLandDeduction2Ident, 20)
                        .Write();
    Open(pos);
    BuildBuildingLandPrice(Document(c.Decree));
    // The variant is rewritten along with the grid, so later steps see the fifth variant as 5 and
    // not as 0 with a separate switch.
    EXPECT_EQ(Int(kParagraphIdent), c.Stored);
    EXPECT_EQ(Text(kBuildingLandParcelTableIdent, 3, 1), c.A);
    EXPECT_EQ(Text(kBuildingLandParcelTableIdent, 4, 1), c.B);
    E().DeleteTable(pos);
  }
}

// The second pair gives 5 - 20 = -15. For variant 4 it must stand in column 5, and column 4, where
// the other variants put it, stays 0.00.
TEST_F(LandUpgradeTest, TheLastColumnVariantPutsTheSecondAdjustmentLast) {
  const int pos = OldBuildingLand(4, 50).Double(kOldLandDeduction2Ident, 20).Double(kOldLandSurcharge2Ident, 5).Write();
  Open(pos);
  // Rules that count only the second pair: A stays 0.
  SluzbyPrevoduPozemku.GetBuildingPlotAdjustmentRules = [](int, const TDataOddilu &, bool &d1, bool &s1, bool &d2,
                                                           bool &s2) {
    // The fixture's own rule counts nothing for variant 4, so it is replaced for this test.
    // TearDown puts the saved rules back.
    d1 = s1 = false;
    d2 = s2 = true;
  };
  BuildBuildingLandPrice(Document(kDecree3of2008));
  const int g = kBuildingLandParcelTableIdent;
  ExpectCell(g, 3, 1, "0.00", 0);
  ExpectCell(g, 4, 1, "0.00", 0);
  ExpectCell(g, 5, 1, "-15.00", -15);
}

// An exception from the price rule must leave the global section as it was, just as a successful
// conversion does.
TEST_F(LandUpgradeTest, AFailedBasePriceLeavesTheLoadedSectionAlone) {
  SluzbyPrevoduPozemku.BuildingPlotBasePriceByPopulation = [](const TDataOddilu &, bool, bool, int, double, double,
                                                              const QString &, double &, QString &) {
    throw Exception(QStringLiteral("selhalo"));
  };
  Open(OldBuildingLand(0, 50).Write());
  // Sets a decree that differs from the document's, so a section that was swapped and not restored
  // would be noticed.
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree3of2008; });
  EXPECT_THROW(BuildBuildingLandPrice(Document(kDecree540of2002)), Exception);
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree3of2008);
}

// Old items have to carry the attributes their conversion needs. A missing one raises an error
// instead of being replaced with a default, so no invented price gets into the document.
TEST_F(LandUpgradeTest, MissingRequiredAttributesStopTheConversion) {
  // No price, population switch, area or near-built-up flag.
  Open(doc.Table(1016).Int(kParagraphIdent, 0).Write());
  try {
    BuildBuildingLandPrice(Document(kDecree3of2008));
    FAIL() << "converted without the price";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), "Not found");
  }
  // Each call gets a freshly written and opened table, so the first failure cannot influence the
  // second.
  Open(doc.Table(1037).Write());
  EXPECT_THROW(BuildCoverAreaGrid(), EVAIOEngineError);
  Open(doc.Table(1037).Write());
  EXPECT_THROW(TakeAreaFromParcel(0), EVAIOEngineError);
}

// ---------------------------------------------------------------------------
// Other land and ponds

TEST_F(LandUpgradeTest, OtherLandTakesOverItsBuildingLandItem) {
  // The building-land item supplies price, adjustments, coefficients and attachments but no area.
  // That one has to come from the other land.
  TTableBuilder plot = doc.Table(1016)
                           .Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, "stavební")
                           .Text(kParagraphIdent, "odst. 2")
                           .Int(kParagraphIdent, 0)
                           .Text(kPriceIdent, "100")
                           .Double(kPriceIdent, 100)
                           .Double(kRentDeductionIdent, 4)
                           .Double(kOldLandSurcharge1Ident, 1)
                           .Double(kOldLandDeduction2Ident, 2)
                           .Text(kKiIdent, "1.10")
                           .Double(kKiIdent, 1.1)
                           .Int(kKiChoiceIdent, 3)
                           .Text(kKpIdent, "0.90")
                           .Double(kKpIdent, 0.9)
                           .Int(kKpChoiceIdent, 1)
                           .Text(kKpAdjustmentIdent, "5")
                           .Double(kKpAdjustmentIdent, 5)
                           .Bool(kOldPriceByPopulationIdent, false)
                           .Int(kOldPriceLetterIdent, 0)
                           .Int(kDescriptionAttachmentsIdent, 1, 0, 0)
                           .Text(kDescriptionAttachmentsIdent, "plan.pdf", 0, 1)
                           .Text(kDescriptionAttachmentsIdent, "Plán", 1, 1)
                           .Int(kDescriptionAttachmentsIdent, 7, 1, 1)
                           .Text(kDescriptionAttachmentsIdent, "x", 2, 1);
  // Written before the other land, which refers to it by id.
  plot.Write();
  QByteArray own;
  // Descriptions are stored compressed, so the test has to compress its own text before writing
  // it.
  CompressText("vlastní", own);
  const int pos = doc.Table(1019)
                      .Int(kOldReference1Ident, plot.Id())
                      .Int(kParagraphIdent, 1)
                      .String(kItemDescriptionIdent, own)
                      .Int(kDescriptionAttachmentsIdent, 1, 0, 0)
                      .Text(kDescriptionAttachmentsIdent, "foto.jpg", 0, 1)
                      .Text(kAreaIdent, "640")
                      .Double(kAreaIdent, 640)
                      .Int(kOldSubsectionIdent, 2)
                      .Write();
  Open(pos);
  // The position is passed in because the function opens the building-land item on the way and has
  // to return to this table afterwards.
  MergeOtherLandPrice(Document(kDecree3of2008), pos);

  EXPECT_EQ(E().TableTag(), 1019) << "the other land is current again";
  EXPECT_EQ(E().FindTableByID(plot.Id()), -1) << "the building-land item is gone";

  // The order of the join matters: the other land's own text comes first and the building land's
  // text is appended.
  ASSERT_EQ(Joins.size(), 1u);
  EXPECT_EQ(Joins[0].first, "vlastní");
  EXPECT_TRUE(Joins[0].second.startsWith("{\\rtf1")) << "the building land's description, decompressed";
  QByteArray joined;
  DecompressText(E().ReadString(kItemDescriptionIdent, {}), joined);
  EXPECT_EQ(joined, Joins[0].first + "+" + Joins[0].second);

  // One attachment of each item gives a count of 2. Rows start at 1, so the plot's first
  // attachment moves from row 1 to row 2 with its texts and its integer.
  EXPECT_EQ(Int(kDescriptionAttachmentsIdent, 0, 0), 2);
  EXPECT_EQ(Text(kDescriptionAttachmentsIdent, 0, 1), "foto.jpg");
  EXPECT_EQ(Text(kDescriptionAttachmentsIdent, 0, 2), "plan.pdf");
  EXPECT_EQ(Text(kDescriptionAttachmentsIdent, 1, 2), "Plán");
  EXPECT_EQ(Int(kDescriptionAttachmentsIdent, 1, 2), 7);
  EXPECT_EQ(Text(kDescriptionAttachmentsIdent, 2, 2), "x");

  // The plot's paragraph gets an attribute of its own, because the other land keeps its own
  // variant under kParagraphIdent, as the last check shows.
  EXPECT_EQ(Text(kBuildingLandParagraphIdent), "odst. 2");
  EXPECT_EQ(Int(kBuildingLandParagraphIdent), 0);
  // Own variant 1 (below 2): the building land's variant 0 counts all four.
  const int g = kBuildingLandParcelTableIdent;
  ExpectCell(g, 2, 1, "100.00", 100);
  // The first pair gives 1 - 4 = -3. The second has no surcharge stored, which reads as 0, so 0 -
  // 2 = -2.
  ExpectCell(g, 3, 1, "-3.00", -3);
  ExpectCell(g, 4, 1, "-2.00", -2);
  ExpectCell(g, 7, 1, "640", 640);
  // The agricultural grid is created beside the building-land grid, here with a caption for an
  // average price instead of the soil code.
  EXPECT_EQ(Int(kAgriculturalParcelTableIdent, 1, -1), 6);
  EXPECT_EQ(Text(kAgriculturalParcelTableIdent, 2, 0), "prům. ZC\r\n[Kč/m2]");

  // The reference is cut, since the item it named has been deleted.
  EXPECT_EQ(Int(kOldReference1Ident), -1);
  ExpectCell(kKiIdent, 0, 0, "1.10", 1.1);
  ExpectCell(kKpIdent, 0, 0, "0.90", 0.9);
  EXPECT_EQ(Int(kKiChoiceIdent), 3);
  EXPECT_EQ(Int(kKpChoiceIdent), 1);
  ExpectCell(kKpAdjustmentIdent, 0, 0, "5", 5);
  // Subsection 2 stored; after 76/2007 it counts one lower.
  EXPECT_EQ(Int(kMinimumPriceParagraphIdent), 4);
  EXPECT_EQ(Int(kParagraphIdent), 1);
}

// The reference 12345 leads to no table. The item then has to use its own price and adjustments
// and put them into the agricultural grid.
TEST_F(LandUpgradeTest, OtherLandWithoutABuildingLandItemPricesItself) {
  const int pos = doc.Table(1019)
                      .Int(kOldReference1Ident, 12345)
                      .Int(kParagraphIdent, 3)
                      .Text(kPriceIdent, "75")
                      .Double(kPriceIdent, 75)
                      .Double(kOtherLandAdjustment1Ident, 10)
                      .Double(kOtherLandAdjustment2Ident, 4)
                      .Text(kAreaIdent, "300")
                      .Double(kAreaIdent, 300)
                      .Bool(kFlatLocationIdent, false)
                      .Write();
  Open(pos);
  MergeOtherLandPrice(Document(kDecree173of2000), pos);

  ASSERT_EQ(Joins.size(), 1u) << "the description passes the join with an empty second text";
  EXPECT_TRUE(Joins[0].second.isEmpty());
  // The item's own price of 75 is taken as it stands, so the base price rule is not asked.
  EXPECT_TRUE(Calls.empty());
  const int g = kAgriculturalParcelTableIdent;
  ExpectCell(g, 2, 1, "75", 75);
  // The two own adjustments are netted into one column: 10 - 4 = +6.
  ExpectCell(g, 3, 1, "+6.00", 6);
  ExpectCell(g, 4, 1, "0.00", 0);
  ExpectCell(g, 5, 1, "300", 300);
  // Without a building-land item the coefficient gets the neutral value 1 and the choice -1, which
  // stands for nothing chosen.
  ExpectCell(kKiIdent, 0, 0, "1.00", 1);
  EXPECT_EQ(Int(kKiChoiceIdent), -1);
  ExpectCell(kKpAdjustmentIdent, 0, 0, "0", 0);
  // Not near the flat location: subsection 1, and the variant above 2 moves by it.
  EXPECT_EQ(Int(kParagraphIdent), 4);
  EXPECT_EQ(Int(kMinimumPriceParagraphIdent), 4);
}

// The other land's own attachments come first; a damaged count of them is
// refused before the building land's are written behind it.
TEST_F(LandUpgradeTest, ADamagedCountOfTheOtherLandsAttachmentsIsRefused) {
  // One count is merely too large, the other is the highest 32-bit value, where adding the plot's
  // single attachment would overflow a signed integer.
  for (const std::int32_t count : {1 << 20, std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(count);
    TTableBuilder plot = doc.Table(1016)
                             .Text(kPriceIdent, "100")
                             .Double(kPriceIdent, 100)
                             .Bool(kOldPriceByPopulationIdent, false)
                             .Int(kDescriptionAttachmentsIdent, 1, 0, 0)
                             .Text(kDescriptionAttachmentsIdent, "plan.pdf", 0, 1);
    plot.Write();
    const int pos = doc.Table(1019)
                        .Int(kOldReference1Ident, plot.Id())
                        .Int(kParagraphIdent, 1)
                        .Int(kDescriptionAttachmentsIdent, count, 0, 0)
                        .Text(kAreaIdent, "640")
                        .Double(kAreaIdent, 640)
                        .Write();
    Open(pos);
    try {
      MergeOtherLandPrice(Document(kDecree3of2008), pos);
      // ADD_FAILURE records the failure without leaving the test, so the second count is still
      // tried.
      ADD_FAILURE() << "converted";
    } catch (const Exception &e) {
      // The message is compared so that a missing attribute, which raises an exception too, cannot
      // pass for the refused count.
      EXPECT_EQ(e.Message(), DamagedFileMessage());
    }
  }
}

// One old code splits into a water-area paragraph and a building-land paragraph. Code 5 gives 3
// and 16, code 3 gives 1 and 12. Where the fixture's lists lack the code, the text is "...", but
// the number is stored all the same.
TEST_F(LandUpgradeTest, PondParagraphsByTheOldCode) {
  const struct {
    int Code;
    int Paragraph;
    QString ParagraphText;
    int Sub;
    QString SubText;
  } cases[] = {
      {5, 3, "rybník", 16, "odst. 16"},
      {-1, -1, "...", 0, "odst. 1"},
      {0, 0, "vodní plocha", 0, "odst. 1"},
      {3, 1, "...", 12, "..."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Code);
    const int pos = doc.Table(1022)
                        .Int(kParagraphIdent, c.Code)
                        .Double(kPriceIdent, 10)
                        .Bool(kOldPriceByPopulationIdent, false)
                        .Int(kOldPriceLetterIdent, 0)
                        .Text(kLandAreaIdent, "90")
                        .Double(kLandAreaIdent, 90)
                        .Write();
    Open(pos);
    BuildPondLandPrice(Document(kDecree540of2002));
    EXPECT_EQ(Int(kParagraphIdent), c.Paragraph);
    EXPECT_EQ(Text(kParagraphIdent), c.ParagraphText);
    EXPECT_EQ(Int(kBuildingLandParagraphIdent), c.Sub);
    EXPECT_EQ(Text(kBuildingLandParagraphIdent), c.SubText);
    const int g = kBuildingLandParcelTableIdent;
    // A pond's grid has one adjustment column fewer than that of building land, so its area stands
    // in column 6 and not in column 7.
    EXPECT_EQ(Int(g, 1, -1), 7);
    EXPECT_EQ(Text(g, 5, 0), kAdj);
    EXPECT_EQ(Text(g, 6, 0), kAreaCaption);
    // Letter 0 gives the coefficient 1.0 and no population is stored, so 10 x 1.0 + 0 leaves the
    // given price unchanged.
    ExpectCell(g, 2, 1, "10.00", 10);
    ExpectCell(g, 6, 1, "90", 90);
    E().DeleteTable(pos);
  }
}

// Code 8 takes the price from the item and fills the agricultural grid. The population switch is
// not stored here and its absence raises nothing, unlike in the conversions that ask the price
// rule.
TEST_F(LandUpgradeTest, PondPricedOutsideTheBuildingLandBasePrice) {
  const int pos = doc.Table(1022)
                      .Int(kParagraphIdent, 8)
                      .Text(kPriceIdent, "33")
                      .Double(kPriceIdent, 33)
                      .Double(kOldLandSurcharge1Ident, 0)
                      .Double(kRentDeductionIdent, 12)
                      .Write();
  Open(pos);
  BuildPondLandPrice(Document(kDecree3of2008));
  EXPECT_TRUE(Calls.empty());
  const int g = kAgriculturalParcelTableIdent;
  ExpectCell(g, 2, 1, "33", 33);
  ExpectCell(g, 3, 1, "0.00", 0);
  // The adjustment of -12 stands in the second of the two columns and the first stays 0.00.
  ExpectCell(g, 4, 1, "-12.00", -12);
  // No area is stored, which gives a formatted zero and not an empty cell.
  ExpectCell(g, 5, 1, "0.00", 0);
}

// Runs the merge twice over the same parameter table, first under a decree that ignores it and
// then under one that takes it over and deletes it.
TEST_F(LandUpgradeTest, PondParametersFromTheirOwnTable) {
  // Before 540/2002 nothing is looked for, even a table that exists.
  const int params = doc.Table(1016).Text(kPriceIdent, "99").Double(kPriceIdent, 99).Write();
  const int paramsId = ReadItemId(params);
  int pos = doc.Table(1022).Int(kOldReference2Ident, paramsId).Write();
  Open(pos);
  MergePondParameters(Document(kDecree325of2002), pos);
  // Without parameters the pond gets fixed defaults: a price of 200 and 1000 inhabitants, with
  // pricing by population switched off.
  ExpectCell(kPriceIdent, 0, 0, "200.00", 200);
  ExpectCell(kOldPopulationIdent, 0, 0, "1000", 1000);
  ExpectCell(kOldPriceLetterIdent, 0, 0, "4.0", 0);
  EXPECT_EQ(Int(kOldPriceLetterIdent), 0);
  ExpectCell(kLandAreaIdent, 0, 0, "0.00", 0);
  EXPECT_FALSE(E().ReadBoolean(kOldPriceByPopulationIdent, true));
  // The reference becomes -10 on both paths, and so does not tell whether a parameter table was
  // found.
  EXPECT_EQ(Int(kOldReference2Ident), -10);
  EXPECT_EQ(E().FindTableByID(paramsId), params);

  // The parameter table is completed in place, so it must be opened again first: the merge above
  // left the pond as the current table.
  OpenTableGetTag(params);
  E().WriteBoolean(kOldPriceByPopulationIdent, true);
  E().WriteText(kOldPriceLetterIdent, "D");
  E().WriteInteger(kOldPriceLetterIdent, 1);
  E().WriteText(kAreaIdent, "77");
  E().WriteDouble(kAreaIdent, 77);
  // WriteTable takes the position by reference and may change it, so a copy is passed and the
  // original stays usable.
  int written = params;
  E().WriteTable(written);
  pos = doc.Table(1022).Int(kOldReference2Ident, paramsId).Write();
  Open(pos);
  MergePondParameters(Document(kDecree540of2002), pos);
  EXPECT_EQ(E().TableTag(), 1022);
  ExpectCell(kPriceIdent, 0, 0, "99", 99);
  EXPECT_TRUE(E().ReadBoolean(kOldPriceByPopulationIdent, false));
  // A found table without a population gives an empty text and 0. The default of 1000 belongs to
  // the case where no table is read.
  ExpectCell(kOldPopulationIdent, 0, 0, "", 0);
  EXPECT_EQ(Text(kOldPriceLetterIdent), "D");
  EXPECT_EQ(Int(kOldPriceLetterIdent), 1);
  ExpectCell(kLandAreaIdent, 0, 0, "77", 77);
  EXPECT_EQ(Int(kOldReference2Ident), -10);
  // The values now live in the pond, so their old table is removed. Under the earlier decree it
  // stayed.
  EXPECT_EQ(E().FindTableByID(paramsId), -1);
}

// ---------------------------------------------------------------------------
// Vegetation and agricultural land

TEST_F(LandUpgradeTest, HopGardenSurchargesBecomeTheAreaColumn) {
  // The area stands in the last of six columns. It has to move one to the right before the
  // surcharges can take its place.
  const TTestGrid grid = {
      {{kNum}, {"a"}, {"b"}, {"c"}, {"d"}, {"Plocha"}},
      {{"1"}, {}, {}, {}, {}, {"250", 250}},
      {{"2"}, {}, {}, {}, {}, {"", 0}},
  };
  Open(doc.Table(1027).Grid(kHopGardenTableIdent, grid).Write());
  AddHopGardenAreaColumn();
  const int g = kHopGardenTableIdent;
  EXPECT_EQ(Int(g, 1, -1), 7);
  EXPECT_EQ(Text(g, 5, 0), "Přirážky\r\n[%]");
  EXPECT_EQ(Text(g, 6, 0), "Plocha\r\nchmelnice [m2]");
  // The filled area cell moves with text and number, and its row gets a surcharge of 0.00. In row
  // 2 the area is empty, so the surcharge stays empty too.
  ExpectCell(g, 6, 1, "250", 250);
  ExpectCell(g, 5, 1, "0.00", 0);
  ExpectCell(g, 6, 2, "", 0);
  ExpectCell(g, 5, 2, "", 0);
}

// The new column goes in at index 5 and pushes deductions and price to 6 and 7. Moving has to
// start from the right, or a cell would be overwritten before it was copied.
TEST_F(LandUpgradeTest, OrnamentalPlantsGetASurchargeColumn) {
  const TTestGrid wide = {
      {{kNum}, {"a"}, {"b"}, {"c"}, {"d"}, {"Srážky"}, {"Cena"}},
      {{"1"}, {}, {}, {}, {}, {"5", 5}, {"800", 800}},
      {{"2"}, {}, {}, {}, {}, {"", 0}, {"", 0}},
  };
  Open(doc.Table(1028).Grid(kPlantTableIdent, wide).Write());
  AddOrnamentalSurchargeColumn();
  const int g = kPlantTableIdent;
  EXPECT_EQ(Int(g, 1, -1), 8);
  ExpectCell(g, 5, 0, "Přirážky\r\n[%]", 0);
  EXPECT_EQ(Text(g, 6, 0), "Srážky");
  ExpectCell(g, 6, 1, "5", 5);
  ExpectCell(g, 7, 1, "800", 800);
  ExpectCell(g, 5, 1, "0.00", 0);
  // A row without values gets no zero surcharge, so unused rows stay blank.
  ExpectCell(g, 5, 2, "", 0);

  // The place of the new column is fixed and does not follow the grid's width: with three columns
  // the caption still goes to index 5 and the count rises to four.
  const TTestGrid narrow = {{{kNum}, {"a"}, {"b"}}, {{"1"}, {}, {}}};
  Open(doc.Table(1028).Grid(kPlantTableIdent, narrow).Write());
  AddOrnamentalSurchargeColumn();
  EXPECT_EQ(Int(g, 1, -1), 4);
  EXPECT_EQ(Text(g, 5, 0), "Přirážky\r\n[%]");
  ExpectCell(g, 5, 1, "", 0);
}

// The species column is inserted at index 2, so age and density move one to the right with their
// captions.
TEST_F(LandUpgradeTest, ForestStandsGetAnUnchosenSpecies) {
  const TTestGrid grid = {
      {{kNum}, {"Popis"}, {"Věk"}, {"Zakmenění"}},
      {{"1"}, {"smrk"}, {"40", 40}, {"0.8", 0.8}},
  };
  Open(doc.Table(1023).Grid(kStandTableIdent, grid).Write());
  AddSpeciesColumn(kStandTableIdent);
  const int g = kStandTableIdent;
  EXPECT_EQ(Int(g, 1, -1), 5);
  ExpectCell(g, 2, 0, "Dřevina", 0);
  // An empty text with -1 marks a species that has not been chosen; 0 could be taken for an entry
  // of a list.
  ExpectCell(g, 2, 1, "", -1);
  ExpectCell(g, 3, 1, "40", 40);
  ExpectCell(g, 4, 1, "0.8", 0.8);
  EXPECT_EQ(Text(g, 3, 0), "Věk");
}

// The column with the land type is replaced by base price and coefficient, so four columns become
// five. The number behind the type counts without its fraction: 2.0 and 2.7 both give 0.06, while
// 3.0 gives 0.09.
TEST_F(LandUpgradeTest, AgriculturalLandByCoefficientsGetsBasePriceAndCoefficient) {
  const TTestGrid grid = {
      {{kNum}, {"Popis"}, {"Druh"}, {kAreaCaption}},  {{"1"}, {"a"}, {"orná půda", 2.0}, {"100", 100}},
      {{"2"}, {"b"}, {"louka", 2.7}, {"200", 200}},   {{"3"}, {"c"}, {"sad", 3.0}, {"300", 300}},
      {{"4"}, {"d"}, {"POZEMEK", 2.0}, {"400", 400}}, {{"5"}, {"e"}, {"  pozemek  ", 2.0}, {"500", 500}},
      {{"6"}, {"f"}, {"", 2.0}, {"600", 600}},
  };
  Open(doc.Table(1044).Grid(kAgriculturalParcelTableIdent, grid).Write());
  AddBasePriceColumns(123.4);
  const int g = kAgriculturalParcelTableIdent;
  EXPECT_EQ(Int(g, 1, -1), 5);
  ExpectCell(g, 2, 0, "ZC\r\n[Kč/m2]", 0);
  ExpectCell(g, 3, 0, "koeficient", 0);
  EXPECT_EQ(Text(g, 4, 0), kAreaCaption);
  const struct {
    int Row;
    QString Price;
    double PriceNumber;
    QString Coefficient;
    double CoefficientNumber;
  } rows[] = {
      {1, "123.40", 123.4, "0.06", 0.06},
      {2, "123.40", 123.4, "0.06", 0.06},
      {3, "123.40", 123.4, "0.09", 0.09},
      {4, "", 0, "", 0},
      {5, "", 0, "", 0},
      {6, "", 0, "", 0},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Row);
    ExpectCell(g, 2, r.Row, r.Price, r.PriceNumber);
    ExpectCell(g, 3, r.Row, r.Coefficient, r.CoefficientNumber);
    // The areas differ from row to row, so a cell moved into the wrong row would be noticed.
    ExpectCell(g, 4, r.Row, QString::number(r.Row * 100), r.Row * 100);
  }
}

// The area is taken from parcels of kind 1016 and 1019. For kind 1017, or an id without a table,
// it becomes 0.00 and the conversion goes on.
TEST_F(LandUpgradeTest, FruitStandTakesTheAreaOfItsParcel) {
  const struct {
    int ParcelKind;
    QString Area;
    double AreaNumber;
  } cases[] = {{1016, "480", 480}, {1019, "480", 480}, {1017, "0.00", 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.ParcelKind);
    TTableBuilder parcel = doc.Table(c.ParcelKind).Text(kAreaIdent, "480").Double(kAreaIdent, 480);
    parcel.Write();
    const int pos = doc.Table(1037).Int(kOldParcelReferenceIdent, parcel.Id()).Write();
    Open(pos);
    TakeAreaFromParcel(pos);
    // Reading the parcel changes the current table, so the function has to come back to the fruit
    // stand before it writes.
    EXPECT_EQ(E().TableTag(), 1037);
    ExpectCell(kAreaIdent, 0, 0, c.Area, c.AreaNumber);
    // The ownership share is set to the whole, 1/1, in each of these cases.
    ExpectCell(kOwnershipShareIdent, 0, 0, "1/1", 1);
  }
  const int lone = doc.Table(1037).Int(kOldParcelReferenceIdent, 99999).Write();
  Open(lone);
  TakeAreaFromParcel(lone);
  ExpectCell(kAreaIdent, 0, 0, "0.00", 0);
}

// The single old area becomes the first row of a grid, once as the covered area and once as the
// result column.
TEST_F(LandUpgradeTest, SimplifiedFruitStandGetsItsCoverAreaGrid) {
  Open(doc.Table(1037).Text(kAreaIdent, "12.5").Double(kAreaIdent, 12.5).Write());
  BuildCoverAreaGrid();
  const int g = kVegetationTableIdent;
  EXPECT_EQ(Int(g, 0, -1), 200);
  EXPECT_EQ(Int(g, 1, -1), 4);
  EXPECT_EQ(Text(g, 0, 0), kNum);
  EXPECT_EQ(Text(g, 1, 0), "Popis");
  EXPECT_EQ(Text(g, 2, 0), "Pokryvná plocha\r\n[m2]");
  EXPECT_EQ(Text(g, 3, 0), "= [m2]");
  ExpectCell(g, 2, 1, "12.5", 12.5);
  // The entered text "12.5" is copied as it was in column 2, while the result column is formatted
  // with two decimals.
  ExpectCell(g, 3, 1, "12.50", 12.5);
}

// ---------------------------------------------------------------------------
// Comparison and market items

TEST_F(LandUpgradeTest, RecreationComparisonGetsItsFifthRow) {
  // Expected group for each construction code: 0 to 4, 1 to 2, 2 to 1 and 3 to 3. The codes 4 and
  // 7 both give 0.
  const struct {
    int Construction;
    int Group;
  } cases[] = {{0, 4}, {1, 2}, {2, 1}, {3, 3}, {4, 0}, {7, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Construction);
    TTableBuilder t = doc.Table(1035).Int(kConstructionIdent, c.Construction);
    // Each row gets its own text, integer and number in two tables, so the checks can tell from
    // the content which old row ended up where.
    for (int r = 0; r < 10; ++r) {
      t.Text(kConstructionCharacteristicsIdent, QStringLiteral("řádek %1").arg(r), 0, r)
          .Int(kConstructionCharacteristicsIdent, 10 + r, 0, r)
          .Text(kCriterionAdjustmentsIdent, QString::number(r), 0, r)
          .Double(kCriterionAdjustmentsIdent, r, 0, r);
    }
    t.Int(kConstructionCharacteristicsIdent, 10, 0, -1);
    const int pos = t.Write();
    Open(pos);
    // The fifth row is index 4. The rows from there on move down by one in both tables, which have
    // to stay aligned because they describe the same criteria.
    InsertRecreationComparisonRow();
    const int g = kConstructionCharacteristicsIdent;
    EXPECT_EQ(Text(g, 0, 4), "I. I");
    EXPECT_EQ(Int(g, 0, 4), c.Group);
    ExpectCell(kCriterionAdjustmentsIdent, 0, 4, "", 0);
    EXPECT_EQ(Text(g, 0, 3), "řádek 3");
    for (int r = 5; r <= 10; ++r) {
      EXPECT_EQ(Text(g, 0, r), QStringLiteral("řádek %1").arg(r - 1));
      // New row 5 must hold the integer of old row 4, which is 14.
      EXPECT_EQ(Int(g, 0, r), 10 + r - 1);
      ExpectCell(kCriterionAdjustmentsIdent, 0, r, QString::number(r - 1), r - 1);
    }
    EXPECT_EQ(Int(g, 0, -1), 10) << "the row count is not changed";
    E().DeleteTable(pos);
  }
}

// The head row goes in at index 0, so both existing rows move down and, unlike in the recreation
// comparison, the row count rises from 2 to 3.
TEST_F(LandUpgradeTest, ComparisonTablesGetAHeadRow) {
  TTableBuilder t = doc.Table(1040).Int(kConstructionCharacteristicsIdent, 2, 0, -1);
  t.Text(kConstructionCharacteristicsIdent, "II. a", 0, 0)
      .Int(kConstructionCharacteristicsIdent, 1, 0, 0)
      .Text(kConstructionCharacteristicsIdent, "1.5", 1, 0)
      .Double(kConstructionCharacteristicsIdent, 1.5, 1, 0)
      .Text(kConstructionCharacteristicsIdent, "II. b", 0, 1)
      .Text(kConstructionCharacteristicsIdent, "2.5", 1, 1)
      .Double(kConstructionCharacteristicsIdent, 2.5, 1, 1);
  Open(t.Write());
  InsertComparisonHeadRow();
  const int g = kConstructionCharacteristicsIdent;
  EXPECT_EQ(Int(g, 0, -1), 3);
  EXPECT_EQ(Text(g, 0, 0), "I.");
  // The head row has group 0 and an empty value, so it adds no figure to the comparison.
  EXPECT_EQ(Int(g, 0, 0), 0);
  ExpectCell(g, 1, 0, "", 0);
  EXPECT_EQ(Text(g, 0, 1), "II. a");
  EXPECT_EQ(Int(g, 0, 1), 1);
  ExpectCell(g, 1, 1, "1.5", 1.5);
  EXPECT_EQ(Text(g, 0, 2), "II. b");
  EXPECT_EQ(Int(g, 0, 2), 0) << "a missing group reads 0";
  ExpectCell(g, 1, 2, "2.5", 2.5);
}

// The old item had one unit price and one plot area. They become two rows of a grid with 200 rows.
TEST_F(LandUpgradeTest, MarketComparisonGetsItsPlotsGrid) {
  Open(doc.Table(1080)
           .Text(kOldLandUnitPriceIdent, "850")
           .Double(kOldLandUnitPriceIdent, 850)
           .Text(kOldBuildingPlotAreaIdent, "600")
           .Double(kOldBuildingPlotAreaIdent, 600)
           .Write());
  BuildMarketLandGrid();
  const int g = kPlotsTableIdent;
  EXPECT_EQ(Int(g, 0, -1), 200);
  EXPECT_EQ(Int(g, 1, -1), 5);
  EXPECT_EQ(Text(g, 0, 0), kNum);
  EXPECT_EQ(Text(g, 1, 0), "Pozemek");
  EXPECT_EQ(Text(g, 2, 0), "");
  EXPECT_EQ(Text(g, 3, 0), "Kč/m2");
  EXPECT_EQ(Text(g, 4, 0), kAreaCaption);
  ExpectCell(g, 0, 1, "1", 0);
  EXPECT_EQ(Text(g, 1, 1), "stavební pozemek");
  ExpectCell(g, 3, 1, "850", 850);
  ExpectCell(g, 4, 1, "600", 600);
  ExpectCell(g, 0, 2, "2", 0);
  EXPECT_EQ(Text(g, 1, 2), "pozemek ve funkčním celku (včetně stavebního pozemku)");
  // The second row repeats the unit price but gets area 0, so the same plot is not counted twice
  // when prices are multiplied by areas.
  ExpectCell(g, 3, 2, "850", 850);
  ExpectCell(g, 4, 2, "0", 0);
  ExpectCell(g, 4, 199, "", 0);
  // Row numbers are written for the unused rows as well, here checked in the middle of the grid.
  EXPECT_EQ(Int(g, -1, 150), 150);
}

// The old price is rounded to whole crowns first and the value of each plot is added: 1000001 +
// 1235 + 0 + 500 = 1001736.
TEST_F(LandUpgradeTest, MarketPriceAddsThePlots) {
  const struct {
    const char *Name;
    std::vector<std::pair<double, double>> Plots;
    QString Text;
    double Total;
  } cases[] = {
      {"only rounding", {{0, 0}, {0, 0}}, QStringLiteral("1\u00A0000\u00A0001"), 1000001},
      // 1000000.6 rounds to 1000001; 12.345 x 100.004 -> 12.35 x 100 = 1235.
      {"two plots", {{12.345, 100.004}, {0, 0}, {10, 50}}, QStringLiteral("1\u00A0001\u00A0736"), 1001736},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TTestGrid grid = {{{kNum}, {"Pozemek"}, {}, {"Kč/m2"}, {"m2"}}};
    // The text "x" stands in for the cell's wording, so the sum must use the numbers and not parse
    // the texts.
    for (const auto &[price, area] : c.Plots)
      grid.push_back({{}, {}, {}, {"x", price}, {"x", area}});
    const int pos = doc.Table(1080)
                        .Text(kPriceIdent, "1000000.6")
                        .Double(kPriceIdent, 1000000.6)
                        .Grid(kPlotsTableIdent, grid)
                        .Write();
    Open(pos);
    AddLandToMarketPrice();
    ExpectCell(kPriceIdent, 0, 0, c.Text, c.Total);
    E().DeleteTable(pos);
  }
}

// The attribute held a yes or no and now holds a value. No means that the attribute disappears;
// yes means that it takes over text and number of the age.
TEST_F(LandUpgradeTest, ReconstructionFlagTakesTheAgeAsItsValue) {
  Open(doc.Table(1042).Bool(kReconstructedIdent, false).Text(kAgeIdent, "12").Double(kAgeIdent, 12).Write());
  ConvertFlagToValue();
  // Text and number are both gone, so an item that was not reconstructed cannot be taken for one
  // with a value of 0.
  EXPECT_EQ(Text(kReconstructedIdent), "<none>");
  EXPECT_DOUBLE_EQ(Number(kReconstructedIdent), -999);

  Open(doc.Table(1042).Bool(kReconstructedIdent, true).Text(kAgeIdent, "12").Double(kAgeIdent, 12).Write());
  ConvertFlagToValue();
  ExpectCell(kReconstructedIdent, 0, 0, "12", 12);
  // The flag stays readable beside the new value, so the conversion adds to the attribute without
  // clearing it.
  EXPECT_TRUE(E().ReadBoolean(kReconstructedIdent, false));
}

// ---------------------------------------------------------------------------
// References

TEST_F(LandUpgradeTest, ReferenceSlotsBecomeAReferenceList) {
  // Three pairs are passed in each round and the count decides how many are written. A round with
  // count 1 must not let the second pair into the list.
  for (int count = 1; count <= 3; ++count) {
    SCOPED_TRACE(count);
    const int pos = doc.Table(1022).Write();
    Open(pos);
    WriteReferenceSlots(kItemReferencesIdent, count, "první", 11, "druhá", 22, "třetí", 33);
    TStringList list;
    // The integer stored beside these lists is 0, unlike the -1 that member lists of groups carry.
    EXPECT_EQ(ReadStringsFromTable(E(), kItemReferencesIdent, list), 0);
    TStringList expected;
    expected.AddObject("první", 11);
    if (count >= 2)
      expected.AddObject("druhá", 22);
    if (count >= 3)
      expected.AddObject("třetí", 33);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(Int(kItemReferencesIdent, 1, -1), 1);
    E().DeleteTable(pos);
  }
}

// The old layout kept the count and the members under separate attributes. The new list is built
// to the stored count, with empty texts.
TEST_F(LandUpgradeTest, GroupMembersMoveToTheReferenceList) {
  Open(doc.Table(1102)
           .Int(kOldGroupMemberCountIdent, 3)
           .Int(kOldGroupMembersIdent, 7, 0, 0)
           .Int(kOldGroupMembersIdent, 9, 0, 1)
           .Write());
  MoveGroupMembers();
  TStringList list;
  EXPECT_EQ(ReadStringsFromTable(E(), kItemReferencesIdent, list), -1);
  TStringList expected;
  expected.AddObject("", 7);
  expected.AddObject("", 9);
  // The count says 3 but two members are stored. The missing one is written as -1 and not left
  // out, so the list keeps its stored length.
  expected.AddObject("", -1);
  EXPECT_EQ(list, expected);
}

} // namespace

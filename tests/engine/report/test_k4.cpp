// The equipment coefficient K4, the construction shares derived from costs,
// the size coefficients K1 to K3 and the checks of an equipment coefficient.

#include "decree/uIdPredpisu.h"
#include "decree/uPrepocetPodilu.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// One row of the construction table.
struct TRow {
  // The sign selects the kind of row. A positive number is a construction of the decree, 0 is a
  // further part of the construction above it, and a negative number is a surplus construction
  // such as "Krb".
  double Number;
  const char *Name;
  // A fraction of the whole, so 0.05 means 5 %, whereas Part below is in percent. A part row
  // leaves it at 0 and takes the share of its construction.
  double Share;
  // The cases below use 0 for below standard, 1 for standard, 2 for above standard, 3 for missing
  // and 4 for priced by cost.
  std::optional<int> Class; // absent: not stored
  double Part = 100;
  // Matters for rows of class 4 and for surplus rows without a share, where it is divided by the
  // price of the whole item.
  double Cost = 0;
  const char *Description = "";
  QByteArray RowText = {};
};

using TAttributes = std::function<void(TTableBuilder &)>;

// A building (1000) whose divisor is 500 m3 x 2000 x K1 1 x K2 0.98 x K3 1
// x K5 1 x Ki 1 = 980 000.
void Building(TTableBuilder &t) {
  // The size coefficients follow from these inputs: K2 = 0.92 + 6.6 / 110 = 0.98 and K3 = 2.1 / 3
  // + 0.3 = 1. Changing the area or the height moves the divisor and with it every expected value
  // that is based on a cost.
  t.Double(kBuildingTypeIdent, 2000)
      .Double(kConstructionIdent, 1)
      .Double(kAreaIdent, 110)
      .Double(kAverageFloorHeightIdent, 3)
      .Double(kK5Ident, 1)
      .Double(kKiIdent, 1);
  // Index 0, -1 holds the number of rows including the header, so 2 means one real row. The volume
  // sits in column 2 of row 1, because the column comes before the row in these calls.
  t.Int(kEnclosedSpaceTableIdent, 2, 0, -1)
      .Double(kEnclosedSpaceTableIdent, 500, 2, 1)
      .Text(kEnclosedSpaceTableIdent, QStringLiteral("500"), 2, 1);
}

// Fixture for computations that read the current item and many global settings. SetUp fixes those
// settings, MakeItem stores an item and makes it current, and StartText connects the stream when a
// test wants to look at the written text. A test that skips StartText checks numbers or messages
// only.
class K4Test : public ReportDocumentFixture {
protected:
  K4Test() : ReportDocumentFixture(QStringLiteral("k4_")) {}
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    // Nothing is written before StartText.
    CurrentReportStream = nullptr;
    // Both states outlive a single test. Leftovers would make the first computation here behave
    // like a later one, which writes a reference instead of the full explanation.
    ResetItemHeadingState();
    ResetUserTextState();
    Document.DocumentType(dpUredni);
    Document.Decree(kDecree441of2013);
    // With 3 the tests expect K4 rounded to 5 decimals, with 5 they expect 7. The expected values
    // below depend on this setting.
    CalcPrecision = 3;
    ChangeCurrentSection([&](TDataOddilu &s) { s.KompletniK4 = false; });
    // Warnings appear only while this is true, so the tests of messages switch it on themselves.
    ReportRunning = false;
    PricingDepth = 1;
    CurrentReportItemName.clear();
    OknoZpravy = nullptr;
  }
  // These are globals that the next test would inherit, so they go back to neutral values before
  // the base fixture closes down.
  void TearDown() override {
    ReportRunning = false;
    PricingDepth = 0;
    CurrentReportItemName.clear();
    StylTabulky = TStylTabulky();
    ResetItemHeadingState();
    ReportDocumentFixture::TearDown();
  }

  // Lays the rows out by column: 0 name and number, 1 share, 2 description, 3 part in percent, 4
  // class, 5 cost, 7 row text. Row 0 is the header, so the first element of the vector becomes row
  // 1, and the row numbers passed to the share functions count from there.
  static void AddRows(TTableBuilder &t, const std::vector<TRow> &rows) {
    // The sizes are kept at row index -1: rows at column 0, columns at column 1. Two constructions
    // give 3 rows because the header counts too.
    t.Int(kElementTableIdent, int(rows.size()) + 1, 0, -1).Int(kElementTableIdent, 8, 1, -1);
    t.Text(kElementTableIdent, QStringLiteral("Konstrukce a vybavení"), 0, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const TRow &row = rows[i];
      const int r = int(i) + 1;
      // One cell carries two values, the name as text and the construction number as a double.
      t.Text(kElementTableIdent, QString::fromUtf8(row.Name), 0, r).Double(kElementTableIdent, row.Number, 0, r);
      t.Double(kElementTableIdent, row.Share, 1, r);
      t.Text(kElementTableIdent, QString::fromUtf8(row.Description), 2, r);
      t.Double(kElementTableIdent, row.Part, 3, r);
      // An unset class leaves the cell unstored instead of writing 0, since 0 would mean below
      // standard and lower K4.
      if (row.Class)
        t.Double(kElementTableIdent, *row.Class, 4, r);
      t.Double(kElementTableIdent, row.Cost, 5, r);
      if (!row.RowText.isEmpty())
        t.String(kElementTableIdent, row.RowText, 7, r);
    }
  }

  // Writes an item and makes it the current table; returns its position.
  int MakeItem(int kind, const std::vector<TRow> &rows, const TAttributes &more = {},
               const QString &name = QStringLiteral("Budova A")) {
    TTableBuilder t = builder->Table(kind);
    // The empty description has to be stored, because the K4 computation throws when it is absent;
    // MissingUserTextIsAnError relies on exactly that.
    t.Text(kItemNameIdent, name).String(kK4DescriptionIdent, QByteArray());
    AddRows(t, rows);
    // Runs after the common fields and the rows, so a test can add attributes or replace what was
    // stored above.
    if (more)
      more(t);
    return WriteItem(t);
  }

  // Empties the stream and connects it, so whatever was computed earlier in the test stays out of
  // the compared text. It does not reset the memory of explanations already given.
  void StartText() {
    ClearStream();
    CurrentReportStream = &stream;
  }
  QString Text() const { return FromCp1250(stream.data()); }
};

// ---------------------------------------------------------------- K4 values

struct TK4Case {
  const char *Name;
  int Decree;
  std::vector<TRow> Rows;
  // Given unrounded where that is easier to follow; the test rounds it to 5 decimals before
  // comparing.
  double K4;
  // The default is a garage, which stores no measures here. Rows priced by cost need a divisor, so
  // those cases switch to kind 1000 with Building.
  int Kind = 1006;
  TAttributes More = {};
};

// Expected values follow K4 = 1 + 0.54 x n, where n adds up the rows. A standard row adds 0, below
// standard subtracts its share, above standard adds it, and a missing one subtracts the share
// times the decree's 1.85 or 1.852. Part scales the share first: 0.1 at 50 % above standard gives
// n = 0.05 and K4 = 1.027.
TEST_F(K4Test, CoefficientFromTheConstructionTable) {
  const TK4Case cases[] = {
      {"all standard", kDecree441of2013, {{1, "1. Základy", 0.05, 1}, {2, "2. Zdivo", 0.2, 1}}, 1.0},
      // -0.05 x 1.852 = -0.0926; 1 - 0.54 x 0.0926 = 0.949996.
      {"missing under 441/2013", kDecree441of2013, {{1, "1. Základy", 0.05, 3}, {2, "2. Zdivo", 0.2, 1}}, 0.95},
      // -0.05 x 1.85 = -0.0925; 1 - 0.04995.
      {"missing under 178/1994", kDecree178of1994, {{1, "1. Základy", 0.05, 3}}, 0.95005},
      {"missing under 295/1995 uses 1.852", kDecree295of1995, {{1, "1. Základy", 0.05, 3}}, 0.95},
      {"below standard", kDecree441of2013, {{1, "1. Základy", 0.1, 0}}, 0.946},
      {"above standard, half the share", kDecree441of2013, {{1, "1. Základy", 0.1, 2, 50}}, 1.027},
      // The part row takes S 0.2 of its construction: 0.2 x 50 % above standard.
      {"part row", kDecree441of2013, {{3, "3. Stropy", 0.2, 1, 50}, {0, "", 0.0, 2, 50}}, 1.054},
      {"unclassified row counts nothing", kDecree441of2013, {{1, "1. Základy", 0.1, {}}}, 1.0},
      {"unknown class counts nothing", kDecree441of2013, {{1, "1. Základy", 0.1, 7}}, 1.0},
      // Surplus with its own share: 0.03 x 1.852 = 0.05556; 1 + 0.0300024.
      {"surplus by share", kDecree441of2013, {{-1, "Krb", 0.03, {}}}, 1.03},
      {"surplus without share is skipped", kDecree441of2013, {{-1, "Krb", 0.0, {}}}, 1.0},
      // n sums each row rounded to 5 decimals: -0.03704 + 0.0926 = 0.05556.
      {"rows add up",
       kDecree441of2013,
       {{1, "1. Základy", 0.02, 3}, {2, "2. Zdivo", 0.05, 3}, {-1, "Krb", 0.05, {}}},
       1 + 0.54 * (-0.03704 - 0.0926 + 0.0926)},
      // Priced by cost: 98 000 / 980 000 = 0.1; exactly twice 0.05 x 980 000,
      // so it is accepted: (0.1 - 0.05) x 1.852 = 0.0926.
      {"by cost at exactly twice", kDecree441of2013, {{1, "1. Základy", 0.05, 4, 100, 98000}}, 1.05, 1000, Building},
      {"by cost below twice counts as above standard",
       kDecree441of2013,
       {{1, "1. Základy", 0.05, 4, 100, 97999}},
       1.027,
       1000,
       Building},
      {"by cost before 450/2012 counts as above standard",
       kDecree338of2001,
       {{1, "1. Základy", 0.05, 4, 100, 98000}},
       1.027,
       1000,
       Building},
      // Surplus by cost: 19 600 / 980 000 = 0.02; 0.02 x 1.852 = 0.03704.
      {"surplus by cost", kDecree441of2013, {{-1, "Krb", 0.0, {}, 100, 19600}}, 1.02, 1000, Building},
  };
  for (const TK4Case &c : cases) {
    // The decree is set before the item is built and computed, because it decides the multiplier
    // and whether pricing by cost is allowed.
    Document.Decree(c.Decree);
    const int item = MakeItem(c.Kind, c.Rows, c.More);
    EXPECT_DOUBLE_EQ(Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item), RoundToDecimals(5, c.K4))
        << c.Name;
  }
}

TEST_F(K4Test, PrecisionDecidesTheRounding) {
  // At the default precision of 3 the same row would give 0.95, which hides the last digits.
  CalcPrecision = 5;
  const int item = MakeItem(1006, {{1, "1. Základy", 0.05, 3}});
  // 1 - 0.54 x 0.0926 = 0.949996 at 7 decimals.
  EXPECT_DOUBLE_EQ(Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item), 0.949996);
}

TEST_F(K4Test, MissingUserTextIsAnError) {
  // Built by hand instead of with MakeItem, which would store the empty description and so prevent
  // the exception.
  TTableBuilder t = builder->Table(1006);
  t.Text(kItemNameIdent, QStringLiteral("Garáž"));
  AddRows(t, {{1, "1. Základy", 0.05, 1}});
  const int position = t.Write();
  OpenItem(position);
  EXPECT_THROW(Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), position), Exception);
}

// ---------------------------------------------------------------- shares from costs

struct TShareCase {
  const char *Name;
  int Kind;
  int Decree;
  TAttributes More;
  TRow Row;
  // Passed as the last argument: true lets a row without a cost keep its decree share, false
  // divides the zero cost.
  bool Keep;
  double Share;
  // Price of the whole item by which the cost is divided. It is 0 where no division takes place,
  // and the formula text is then empty as well.
  double Divisor;
  const char *FormulaName;
  const char *FormulaText;
};

// The divisor is 100 x 1375 x 1.1 x 2 = 302 500, so a cost of 30 250 gives the share 0.1.
void Garage(TTableBuilder &t) {
  // Garage of construction 0, type 0: ZC 1375 per m3, no attic.
  t.Int(kConstructionIdent, 0)
      .Double(kConstructionIdent, 0)
      .Int(kBuildingTypeIdent, 0)
      .Int(kRoofIdent, 0)
      .Int(kAtticIdent, 0)
      .Double(kK5Ident, 1.1)
      .Double(kKiIdent, 2);
  t.Int(kEnclosedSpaceTableIdent, 2, 0, -1).Double(kEnclosedSpaceTableIdent, 100, 2, 1);
}

// The divisor is 40 x 8020 x 1.05 = 336 840, so a cost of 33 684 gives the share 0.1.
void Flat(TTableBuilder &t) {
  // A flat in a building, purpose 1950: ZC 8020 per m2; kSharedMeasureIdent gives 40 m2.
  t.Int(kConstructionIdent, 0)
      .Double(kConstructionIdent, 1.05)
      .Int(kBuildingTypeIdent, 0)
      .Double(kBuildingTypeIdent, 1950)
      .Int(kFlatLocationIdent, 0)
      .Int(kTypeChoiceIdent, 0);
  // The area of 40.004 shows that the measure is rounded to 2 decimals first; unrounded, the
  // divisor would be about 336 873.68.
  t.Double(kK5Ident, 1).Double(kKiIdent, 1).Double(kSharedMeasureIdent, 40.004);
  // A size of 1 is the header alone, so the floor area summed from the rooms is 0.
  t.Int(kRoomTableIdent, 1, 0, -1);
}

TEST_F(K4Test, ShareFromCostByItemKind) {
  const TShareCase cases[] = {
      {"building",
       1000,
       kDecree441of2013,
       Building,
       {1, "1. Základy", 0.05, 4, 100, 49000},
       true,
       0.05,
       980000,
       "CK / (OP x ZC x K{D1} x K{D2} x K{D3} x K{D5} x K{Di})",
       "{B49\u00a0000.00\u00a0Kč} / (500.00\u00a0m3 x 2\u00a0000.00\u00a0Kč/m3 x 1.00 x 0.98 x 1.00 x 1.00 x 1.00)"},
      // Before 295/1995 Ki is not used (and need not be stored).
      {"building before 295/1995 without Ki",
       1000,
       kDecree178of1994,
       [](TTableBuilder &t) {
         // Ki is left out on purpose: reading it under this decree would meet a missing value. The
         // height of 2.5 gives K3 1.3, so the divisor is 500 x 2000 x 0.98 x 1.3 = 1 274 000 and
         // the share 49 000 / 1 274 000 = 0.03846.
         t.Double(kBuildingTypeIdent, 2000)
             .Double(kConstructionIdent, 1)
             .Double(kAreaIdent, 110)
             .Double(kAverageFloorHeightIdent, 2.5)
             .Double(kK5Ident, 1);
         t.Int(kEnclosedSpaceTableIdent, 2, 0, -1).Double(kEnclosedSpaceTableIdent, 500, 2, 1);
       },
       {1, "1. Základy", 0.05, 4, 100, 49000},
       true,
       0.03846,
       1274000,
       "CK / (OP x ZC x K{D1} x K{D2} x K{D3} x K{D5} x K{Di})",
       "{B49\u00a0000.00\u00a0Kč} / (500.00\u00a0m3 x 2\u00a0000.00\u00a0Kč/m3 x 1.00 x 0.98 x 1.30 x 1.00 x 1.00)"},
      {"garage",
       1006,
       kDecree441of2013,
       Garage,
       {-1, "Krb", 0.0, {}, 100, 30250},
       true,
       0.1,
       302500,
       "CK / (OP x ZCK x K{D5} x K{Di})",
       "{B30\u00a0250.00\u00a0Kč} / (100.00\u00a0m3 x 1\u00a0375.00\u00a0Kč/m3 x 1.10 x 2.00)"},
      // The construction is not measured by the floor area: kSharedMeasureIdent instead.
      {"flat measured by the entered area",
       1011,
       kDecree441of2013,
       Flat,
       {8, "8. Schodiště", 0.05, 4, 100, 33684},
       true,
       0.1,
       336840,
       "CK / (PP x ZC x K{D1} x K{D5} x K{Di})",
       "{B33\u00a0684.00\u00a0Kč} / (40.00\u00a0m2 x 8\u00a0020.00\u00a0Kč/m2 x 1.05 x 1.00 x 1.00)"},
      // Construction 7 is measured by the (empty) room table: divisor 0.
      {"flat measured by the floor area",
       1011,
       kDecree441of2013,
       Flat,
       {7, "7. Podlahy", 0.05, 4, 100, 33684},
       true,
       0,
       0,
       "",
       ""},
      {"garage without a measure keeps its formula name",
       1006,
       kDecree441of2013,
       [](TTableBuilder &t) {
         Garage(t);
         // Overwrites the size stored by Garage, so it has to come after that call. With only the
         // header counted, the volume written in row 1 is left out and the measure is 0.
         t.Int(kEnclosedSpaceTableIdent, 1, 0, -1);
       },
       {-1, "Krb", 0.0, {}, 100, 30250},
       true,
       0,
       0,
       "CK / (OP x ZCK x K{D5} x K{Di})",
       ""},
      {"row with no cost keeps the decree share",
       1000,
       kDecree441of2013,
       Building,
       {1, "1. Základy", 0.05, 2},
       true,
       0.05,
       0,
       "",
       ""},
      {"without keeping it the zero cost is divided",
       1000,
       kDecree441of2013,
       Building,
       {1, "1. Základy", 0.05, 2},
       false,
       0,
       980000,
       "CK / (OP x ZC x K{D1} x K{D2} x K{D3} x K{D5} x K{Di})",
       "{B0.00\u00a0Kč} / (500.00\u00a0m3 x 2\u00a0000.00\u00a0Kč/m3 x 1.00 x 0.98 x 1.00 x 1.00 x 1.00)"},
      {"engineering structure", 1002, kDecree441of2013, {}, {1, "1. Základy", 0.05, 4, 100, 1000}, true, 0, 0, "", ""},
  };
  for (const TShareCase &c : cases) {
    Document.Decree(c.Decree);
    // The row under test is always row 2. The first row has a different share, 0.3, so reading the
    // wrong row would show in the result.
    const int item = MakeItem(c.Kind, {{1, "1. Základy", 0.3, 1}, c.Row}, c.More);
    // The stale texts and the divisor of -1 prove that the outputs are overwritten even when no
    // share can be computed.
    QString name = QStringLiteral("stale"), text = QStringLiteral("stale");
    double divisor = -1;
    const double share =
        Valuation::ComputeConstructionShareFromCost(CurrentSection(), item, 2, name, text, divisor, c.Keep);
    EXPECT_DOUBLE_EQ(share, c.Share) << c.Name;
    // The divisor is a product of several doubles, so a small tolerance absorbs the rounding
    // error; the share is already rounded and is compared as a double.
    EXPECT_NEAR(divisor, c.Divisor, 1e-6) << c.Name;
    EXPECT_EQ(name, QString::fromUtf8(c.FormulaName)) << c.Name;
    EXPECT_EQ(text, QString::fromUtf8(c.FormulaText)) << c.Name;
  }
}

// A part row has number 0 and says nothing about its measure, so the computation has to look up to
// the construction above it. Both part rows must use the entered 40 m2; the empty room table would
// give a divisor of 0 and a share of 0.
TEST_F(K4Test, PartRowOfAFlatIsMeasuredByItsConstruction) {
  // Row 3 belongs to construction 8 of row 2 (not measured by floor area),
  // row 5 to construction 26, whose kSharedMeasureIdent flag is set.
  const int item = MakeItem(1011,
                            {{1, "1. Základy", 0.3, 1},
                             {8, "8. Schodiště", 0.05, 1},
                             {0, "", 0.0, 4, 100, 33684},
                             {26, "26. Výtah", 0.05, 1},
                             {0, "", 0.0, 4, 100, 33684}},
                            [](TTableBuilder &t) {
                              Flat(t);
                              // Construction 26 is among the codes measured by floor area under
                              // 441/2013, so without this flag row 5 would fall back to the empty
                              // room table. Construction 8 is not among them and needs no flag.
                              t.Int(kSharedMeasureIdent, 1, 0, 0);
                            });
  // Each part row costs 33 684, and 33 684 / 336 840 = 0.1.
  for (int row : {3, 5}) {
    QString name, text;
    double divisor = 0;
    EXPECT_DOUBLE_EQ(
        Valuation::ComputeConstructionShareFromCost(CurrentSection(), item, row, name, text, divisor, true), 0.1)
        << row;
  }
}

TEST_F(K4Test, SeamForwardsToTheEngine) {
  const int item = MakeItem(1000, {{1, "1. Základy", 0.05, 3}, {2, "2. Zdivo", 0.05, 1, 100, 49000}}, Building);
  // The free functions called below go through the installed implementation, so the engine has to
  // be in place before the first call.
  TBuildingComputationsGuard guard(&EngineBuildingComputations());
  EXPECT_DOUBLE_EQ(ComputeEquipmentCoefficientK4(CurrentSection(), item), 0.95);
  QString text, text2;
  double divisor = 0;
  // The free function orders its arguments differently from the engine's: the flag comes before
  // the texts, and the divisor stands between the formula and its numbers.
  EXPECT_DOUBLE_EQ(ComputeConstructionShareFromCost(CurrentSection(), item, 2, true, text, divisor, text2), 0.05);
  EXPECT_EQ(text, QStringLiteral("CK / (OP x ZC x K{D1} x K{D2} x K{D3} x K{D5} x K{Di})"));
  EXPECT_TRUE(text2.startsWith(QStringLiteral("{B49\u00a0000.00"))) << text2.toStdString();
  EXPECT_DOUBLE_EQ(divisor, 980000);
  // Flag is KeepDecreeShare.
  EXPECT_DOUBLE_EQ(ComputeConstructionShareFromCost(CurrentSection(), item, 1, true, text, divisor, text2), 0.05);
  // Row 1 has no cost, so once the decree share is not kept the result is 0 / 980 000 = 0.
  EXPECT_DOUBLE_EQ(ComputeConstructionShareFromCost(CurrentSection(), item, 1, false, text, divisor, text2), 0);
}

TEST_F(K4Test, InstallerMakesTheEngineTheInstalledOne) {
  // Starting from a null pointer makes the check meaningful, since only the installer can then
  // have set the engine.
  TBuildingComputationsGuard restore(nullptr);
  InstallBuildingComputations();
  EXPECT_EQ(BuildingComputations, &EngineBuildingComputations());
}

// ---------------------------------------------------------------- K1 to K3

TEST_F(K4Test, SizeCoefficients) {
  // For buildings K2 = 0.92 + 6.6 / area and K3 = 2.1 / height + 0.3; halls use 2.8 instead of
  // 2.1. A hall of height 10 would get 0.58 and is raised to 0.6. The two rows under 178/1994
  // agree with 2.5 / height + 0.3, without that lower limit for the hall. A stored 0 gives the
  // coefficient 0 instead of a division by zero.
  const struct {
    const char *Name;
    int Kind;
    int Decree;
    // Construction is the entered K1. It is expected back for buildings, halls and flats, while
    // the family house gets 1 although 0.9 is stored.
    double Height, Area, Construction;
    double K1, K2, K3;
  } cases[] = {
      {"building", 1000, kDecree441of2013, 3, 110, 1.1, 1.1, 0.98, 1.0},
      {"building under 178/1994", 1000, kDecree178of1994, 2.5, 110, 1, 1, 0.98, 1.3},
      {"building without height or area", 1000, kDecree441of2013, 0, 0, 1, 1, 0, 0},
      // ZP is rounded to 2 decimals before the division.
      {"building area rounded first", 1000, kDecree441of2013, 7, 65.996, 1, 1, 1.02, 0.6},
      {"low hall kept at 0.6", 1001, kDecree441of2013, 10, 33, 1, 1, 1.12, 0.6},
      {"hall", 1001, kDecree441of2013, 4, 33, 1, 1, 1.12, 1.0},
      {"hall without height", 1001, kDecree441of2013, 0, 33, 1, 1, 1.12, 0},
      {"hall under 178/1994 not kept at 0.6", 1001, kDecree178of1994, 10, 33, 1, 1, 1.12, 0.55},
      {"flat", 1011, kDecree441of2013, 3, 110, 0.9, 0.9, 1, 1},
      {"family house", 1003, kDecree441of2013, 3, 110, 0.9, 1, 1, 1},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const int item = MakeItem(c.Kind, {}, [&](TTableBuilder &t) {
      // All three inputs are stored for every kind, so a result of 1 means that the kind ignores
      // them and not that they were absent.
      t.Double(kAverageFloorHeightIdent, c.Height)
          .Double(kAreaIdent, c.Area)
          .Double(kConstructionIdent, c.Construction);
    });
    EXPECT_DOUBLE_EQ(GetConstructionCoefficientK1(item), c.K1) << c.Name;
    EXPECT_DOUBLE_EQ(GetAreaCoefficientK2(item), c.K2) << c.Name;
    EXPECT_DOUBLE_EQ(GetHeightCoefficientK3(CurrentSection(), item), c.K3) << c.Name;
  }
}

TEST_F(K4Test, SizeCoefficientsOfOtherKindsNeedNoMeasures) {
  const int item = MakeItem(1006, {});
  EXPECT_EQ(GetConstructionCoefficientK1(item), 1);
  EXPECT_EQ(GetAreaCoefficientK2(item), 1);
  EXPECT_EQ(GetHeightCoefficientK3(CurrentSection(), item), 1);
  // A height that was never stored is an error for a building, unlike a stored 0, for which
  // SizeCoefficients expects 0.
  const int building = MakeItem(1000, {});
  EXPECT_THROW(GetHeightCoefficientK3(CurrentSection(), building), Exception);
}

// Checks which construction numbers are measured by floor area for a decree and a flat location.
// The same set decides between floor area and entered area in the flat cases above: 7 is in it, 8
// is not.
TEST_F(K4Test, MeasureRuleCodes) {
  auto set = [](std::initializer_list<int> codes) {
    TConstructionCodes s;
    for (int c : codes)
      s.set(std::size_t(c));
    return s;
  };
  // Compared with the set for buildings, this one has 10, 12, 16, 17 and 24 in place of 9, 11 and
  // 18.
  const TConstructionCodes house = set({7, 10, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
  const TConstructionCodes building = set({7, 9, 11, 13, 14, 15, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30});
  // The set for buildings without 18, 19 and 20. The cases expect it even for location 2, which
  // under 617/2006 selects the house set, and also for the principles of 14 February 2008.
  const TConstructionCodes old = set({7, 9, 11, 13, 14, 15, 21, 22, 23, 25, 26, 27, 28, 29, 30});
  const struct {
    int Decree, Location;
    TConstructionCodes Codes;
  } cases[] = {
      {kDecree617of2006, 2, house},    {kDecree441of2013, 0, building}, {kDecree441of2013, 1, building},
      {kDecree441of2013, 5, building}, {kDecree338of2001, 2, old},      {kPrinciples14Feb2008, 2, old},
      {kPrinciples14Feb2008, 0, old},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_EQ(GetMeasureRuleCodes(CurrentSection(), c.Location), c.Codes) << c.Decree << " " << c.Location;
  }
}

// ---------------------------------------------------------------- report text

TEST_F(K4Test, AllStandardAtFirstUse) {
  // Standard rows add nothing to n, so K4 is exactly 1, yet the text still has to be written in
  // full because this is the first use.
  const int item = MakeItem(1006, {{1, "1. Základy", 0.05, 1}, {2, "2. Zdivo", 0.2, 1}});
  StartText();
  EXPECT_DOUBLE_EQ(Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item), 1.0);
  EXPECT_EQ(stream.data(), ReadGolden("k4_all_standard.rtf", stream.data()));
}

TEST_F(K4Test, TableAfterFirstUseRefersToTheExplanation) {
  // The computation runs three times: silently, then with text, then for another item. Only the
  // second may write the explanation, and the third has to refer back to it.
  const int first = MakeItem(1006, {{1, "1. Základy", 0.05, 1}}, {}, QStringLiteral("Garáž"));
  Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), first);
  // Without text nothing was explained, so nothing is referred to.
  StartText();
  Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), first);
  // An assertion that stops the test, because the comparison below is pointless unless the
  // explanation was really written here.
  ASSERT_TRUE(Text().contains(QStringLiteral("se vypo")));

  // Mixes the kinds of row in one table. Row 5 costs 156 800 / 980 000 = 0.16, exactly twice its
  // share of 0.08, so its cost is accepted. "Sauna" has neither share nor cost and adds nothing.
  // The braces in one description are special characters in RTF and must come out escaped.
  const int item = MakeItem(1000,
                            {{1, "1. Základy", 0.05, 3, 100, 0, "pasy z prostého betonu"},
                             {2, "2. Zdivo", 0.2, 1, 100, 0, "cihelné"},
                             {3, "3. Stropy", 0.1, 0, 60},
                             {0, "", 0.0, 2, 40, 0, "dřevěné {trámové}"},
                             {4, "4. Krov", 0.08, 4, 100, 156800},
                             {-1, "Krb", 0.0, {}, 100, 19600, "kachlový"},
                             {-2, "Sauna", 0.0, {}}},
                            Building, QStringLiteral("Dům"));
  // Clears the text of the first item, so the golden file holds only the second one.
  StartText();
  // n = -0.0926 - 0.06 + 0.04 + (0.16 - 0.08) x 1.852 + 0.02 x 1.852 = 0.0726.
  EXPECT_DOUBLE_EQ(Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item), 1.0392);
  EXPECT_EQ(stream.data(), ReadGolden("k4_table_refer.rtf", stream.data()));
}

TEST_F(K4Test, RealTableWithStandardRows) {
  // Switches the output from tabulated lines to real RTF tables.
  ReportStyle.Tabulky = true;
  ChangeCurrentSection([&](TDataOddilu &s) { s.KompletniK4 = true; });
  const int item = MakeItem(1006, {{1, "1. Základy", 0.05, 1}, {2, "2. Zdivo", 0.2, 0}});
  StartText();
  EXPECT_DOUBLE_EQ(Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item),
                   RoundToDecimals(5, 1 - 0.54 * 0.2));
  EXPECT_EQ(stream.data(), ReadGolden("k4_real_table.rtf", stream.data()));
  // The flag must be off again after the last row, otherwise text that follows would still be
  // treated as part of a table row.
  EXPECT_FALSE(StylTabulky.RadekTabulky);
}

TEST_F(K4Test, ExplanationByDecree) {
  const struct {
    int Decree;
    bool Further;       // "Dále platí"
    // The fragments are matched against raw RTF, where letters outside ASCII appear as hexadecimal
    // escapes of code page 1250, so \'ed is "í".
    const char *Expect; // ASCII fragment of the decree's wording
    const char *Coefficient;
  } cases[] = {
      {kDecree178of1994, false, "", "1.85\\tab"},
      {kDecree279of1997, true, "zlomkem 1/K", "1.852\\tab"},
      {kDecree76of2007, true, "se jej\\'ed objemov\\'fd pod\\'edl n\\'e1sob\\'ed koeficientem 1.852", "1.852\\tab"},
      {kDecree450of2012, true, "je-li ve stavb", "1.852\\tab"},
      // 441/2013 speaks of shares of the cost, not of the volume.
      {kDecree441of2013, true, "a)\\tab cenov\\'fd pod\\'edl p\\'f8eb\\'fdvaj\\'edc\\'ed konstrukce", "1.852\\tab"},
      {kDecree53of2016, true, "sou\\'e8et cenov\\'fdch pod\\'edl\\'f9 konstrukc\\'ed", "1.852\\tab"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    // The explanation is written only at first use, so without the reset the second and later
    // decrees would get just a reference.
    ResetItemHeadingState();
    const int item = MakeItem(1006, {{1, "1. Základy", 0.05, 3}});
    StartText();
    Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item);
    const QByteArray rtf = stream.data();
    EXPECT_EQ(rtf.contains("D\\'e1le plat\\'ed"), c.Further) << c.Decree;
    EXPECT_TRUE(rtf.contains(c.Expect)) << c.Decree;
    // The missing row multiplies by the decree's coefficient.
    EXPECT_TRUE(rtf.contains(QByteArray("x ") + c.Coefficient)) << c.Decree << rtf.constData();
    EXPECT_EQ(rtf.contains("zlomkem"), c.Decree == kDecree279of1997) << c.Decree;
    // Relies on the identifiers of these decrees growing with time, so that "less than 441/2013"
    // selects the older ones, which speak of shares of the volume.
    EXPECT_EQ(rtf.contains("objemov"), c.Decree < kDecree441of2013) << c.Decree;
  }
}

TEST_F(K4Test, TotalLineSpacesBeforeTheSum) {
  // A positive sum gets one space more than a negative one, which fills the place of the minus
  // sign and keeps the digits aligned.
  for (const auto &[cls, spaces] : {std::pair{0, " -0.1"}, std::pair{2, "  0.1"}}) {
    ResetItemHeadingState();
    const int item = MakeItem(1006, {{1, "1. Základy", 0.1, cls}});
    StartText();
    Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item);
    // Accepts the tabs with or without a space between them, since only the spaces in front of the
    // number are being tested.
    EXPECT_TRUE(stream.data().contains(QByteArray("\\tab\\tab\\tab ") + spaces) ||
                stream.data().contains(QByteArray("\\tab \\tab \\tab ") + spaces))
        << stream.data().constData();
  }
}

TEST_F(K4Test, DescriptionsOnlyWhenARowHasOne) {
  // WriteConstructionDescriptions takes no item and reads the current table, so the call to
  // MakeItem is needed although its result is not used.
  MakeItem(1006, {{1, "1. Základy", 0.05, 1}, {-1, "Krb", 0.0, {}}});
  StartText();
  WriteConstructionDescriptions(CurrentSection());
  EXPECT_TRUE(stream.data().isEmpty());

  // One row with a description is enough for the section to be written. The last one contains a
  // backslash and braces, which would damage the RTF if they were not escaped.
  MakeItem(1006, {{1, "1. Základy", 0.05, 1, 100, 0, "beton"},
                  {0, "", 0.0, 1, 100, 0, ""},
                  {-1, "Krb", 0.0, {}},
                  {-2, "Sauna", 0.0, {}, 100, 0, "s\\u{x}"}});
  StartText();
  WriteConstructionDescriptions(CurrentSection());
  EXPECT_EQ(stream.data(), ReadGolden("k4_descriptions.rtf", stream.data()));
}

TEST_F(K4Test, NothingIsWrittenWithoutAStream) {
  const int item = MakeItem(1000, {{1, "1. Základy", 0.05, 3, 100, 0, "beton"}}, Building);
  CurrentReportStream = nullptr;
  Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item);
  EXPECT_TRUE(stream.data().isEmpty());
  // The explanation was not used up by the silent run.
  EXPECT_TRUE(ComputationRegistry[2].isEmpty());
}

// Compares two written runs that start from the same state, the second one preceded by a
// suppressed run. If the suppressed run marked the explanation or a user text as already used, the
// later text would be shorter and the bytes would differ.
TEST_F(K4Test, ASilentRunLeavesTheNextWrittenOneAsItWouldBe) {
  const int item = MakeItem(1000,
                            {{1, "1. Základy", 0.05, 2, 100, 0, "beton"},
                             {2, "2. Zdivo", 0.21, 0, 100, 0, "cihla"},
                             {-1, "Krb", 0.02, 3, 100, 0, "kachlový"}},
                            Building);
  StartText();
  const double written = Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item);
  const QByteArray alone = stream.data();
  ASSERT_TRUE(alone.contains("cihla")) << alone.constData();

  // Undoes what the first written run recorded. StartText clears only the stream, so this state
  // has to be reset separately.
  ComputationRegistry = {};
  ResetUserTextState();
  StartText();
  // Here the stream stays connected and the flag alone silences the output, unlike in the test
  // above, where there is no stream.
  SuppressReportText = true;
  EXPECT_EQ(Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item), written);
  SuppressReportText = false;
  EXPECT_TRUE(stream.data().isEmpty());
  EXPECT_EQ(Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item), written);
  EXPECT_EQ(stream.data(), alone);
}

// ---------------------------------------------------------------- warnings

TEST_F(K4Test, WarningsOfTheTable) {
  const struct {
    const char *Name;
    int Decree;
    std::vector<TRow> Rows;
    // The expected messages in order; an empty list means that the case must stay silent.
    std::vector<std::pair<TTypZpravy, const char *>> Messages;
  } cases[] = {
      {"cost not allowed",
       kDecree338of2001,
       {{1, "1. Základy", 0.05, 4, 100, 98000}},
       {{tzInformace, "aktuální vyhláška nedovoluje použití nákladů na pořízení, proto je konstrukce "
                      "\"1. Základy\" oceněna jako nadstandardní !"}}},
      {"cost not twice",
       kDecree441of2013,
       {{1, "1. Základy", 0.05, 4, 100, 97999}},
       {{tzVarovani, "konstrukce \"1. Základy\" nesplňuje podmínku dvojnásobku nákladů na pořízení konstr. "
                     "standardního provedení, proto je oceněna jako nadstandardní !"}}},
      {"cost exactly twice", kDecree441of2013, {{1, "1. Základy", 0.05, 4, 100, 98000}}, {}},
      {"surplus before 295/1995, once",
       kDecree178of1994,
       {{-1, "Krb", 0.02, {}}, {-2, "Sauna", 0.01, {}}},
       {{tzVarovani, "ve znění této vyhlášky ještě nebyla přebývající konstrukce výslovně specifikována !"}}},
      {"surplus from 295/1995", kDecree295of1995, {{-1, "Krb", 0.02, {}}}, {}},
  };
  // Without this the table would be computed with no messages at all.
  ReportRunning = true;
  for (const auto &c : cases) {
    // A new recorder for each case, so the messages of one case are not counted in the next.
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    const int item = MakeItem(1000, c.Rows, Building, QStringLiteral("Dům"));
    Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item);
    // Stops the test on a mismatch, because the loop below indexes the recorded messages by the
    // expected count. Two surplus rows under 178/1994 must give a single message.
    ASSERT_EQ(ui.Messages.size(), qsizetype(c.Messages.size())) << c.Name;
    for (std::size_t i = 0; i < c.Messages.size(); ++i) {
      EXPECT_EQ(ui.Messages[qsizetype(i)].Typ, c.Messages[i].first) << c.Name;
      EXPECT_EQ(ui.Messages[qsizetype(i)].Text,
                QStringLiteral("Položka\u00a0\"Dům\":\u00a0") + QString::fromUtf8(c.Messages[i].second))
          << c.Name;
      // The message must carry the identifier of the item just written, so that it can be traced
      // to that item.
      EXPECT_EQ(ui.Messages[qsizetype(i)].IdPolozky, lastId) << c.Name;
    }
  }
}

TEST_F(K4Test, NoWarningsOutsideAReport) {
  TScriptedUserInterface ui;
  // Both calls would warn during a report: this decree does not allow pricing by cost, and 2 lies
  // outside the range for K4.
  Document.Decree(kDecree338of2001);
  const int item = MakeItem(1000, {{1, "1. Základy", 0.05, 4, 100, 98000}}, Building);
  Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item);
  WarnEquipmentCoefficientRange(item, 2);
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(K4Test, RangeOfK4) {
  const QString text = QStringLiteral("výše koeficientu K4 je omezena rozpětím od 0.8 do 1.2, které lze překročit "
                                      "jen výjimečně na základě průkazného zdůvodnění...");
  ReportRunning = true;
  const int item = MakeItem(1006, {}, {}, QStringLiteral("Kůlna"));
  // The limits themselves are allowed, and a tiny deviation is tolerated: 0.7999999 passes while
  // 0.7999 is reported.
  for (const auto &[k4, warned] : {std::pair{0.8, false}, std::pair{1.2, false}, std::pair{0.7999999, false},
                                   std::pair{0.7999, true}, std::pair{1.2001, true}, std::pair{1.0, false}}) {
    TScriptedUserInterface ui;
    WarnEquipmentCoefficientRange(item, k4);
    ASSERT_EQ(ui.Messages.size(), warned ? 1 : 0) << k4;
    if (warned) {
      EXPECT_EQ(ui.Messages[0].Typ, tzInformace);
      EXPECT_EQ(ui.Messages[0].Text, QStringLiteral("Položka\u00a0\"Kůlna\":\u00a0") + text);
    }
  }
}

TEST_F(K4Test, EnteredCoefficientLine) {
  // The wording and the severity depend on the decree: 295/1995 expects an error, 279/1997 only an
  // information that adds the possible exception. The limits 0.9 and 1.1 belong to the allowed
  // range.
  const QString oldRange = QStringLiteral("výše koeficientu vybavení je omezena rozpětím od 0.9 do 1.1 !");
  const QString newRange = QStringLiteral("výše koeficientu K4 je omezena rozpětím od 0.9 do 1.1 !, které lze "
                                          "překročit jen výjimečně na základě průkazného zdůvodnění...");
  const struct {
    int Decree;
    double K;
    const char *Line; // ASCII part of the RTF line
    std::optional<TTypZpravy> Kind;
    QString Text;
  } cases[] = {
      {kDecree295of1995, 0.85, "K\\sub v\\nosupersub  = ", tzChyba, oldRange},
      {kDecree295of1995, 1.1, "K\\sub v\\nosupersub  = ", {}, {}},
      {kDecree279of1997, 1.15, "K\\sub 4\\nosupersub  = ", tzInformace, newRange},
      {kDecree441of2013, 0.9, "K\\sub 4\\nosupersub  = ", {}, {}},
  };
  ReportRunning = true;
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const int item = MakeItem(1005, {}, {}, QStringLiteral("Kůlna"));
    TScriptedUserInterface ui;
    StartText();
    // The entered value is returned unchanged even when it is out of range; the check only reports
    // it.
    EXPECT_EQ(WriteEquipmentCoefficientLine(CurrentSection(), item, QByteArray(), c.K), c.K);
    ASSERT_EQ(ui.Messages.size(), c.Kind ? 1 : 0) << c.Decree << " " << c.K;
    if (c.Kind) {
      EXPECT_EQ(ui.Messages[0].Typ, *c.Kind);
      EXPECT_EQ(ui.Messages[0].Text, QStringLiteral("Položka\u00a0\"Kůlna\":\u00a0") + c.Text);
    }
    // The line is expected in every case, including the one with the error message. The
    // coefficient is labelled K with index v under 295/1995 and K with index 4 under the later
    // decrees.
    EXPECT_TRUE(stream.data().contains(c.Line)) << stream.data().constData();
  }
}

TEST_F(K4Test, EnteredCoefficientGolden) {
  const int item = MakeItem(1005, {});
  StartText();
  WriteEquipmentCoefficientLine(CurrentSection(), item, QByteArray(), 1.05);
  EXPECT_EQ(stream.data(), ReadGolden("k4_entered_line.rtf", stream.data()));
}

// ---------------------------------------------------------------- share re-application

TEST_F(K4Test, ReappliedSharesGiveTheComputedK4) {
  // The pointer is global and the installer replaces it, so the guard is created first.
  TBuildingComputationsGuard restore(BuildingComputations);
  InstallBuildingComputations();
  const int item = MakeItem(1000, {{1, "1. Základy", 0.5, 3}, {2, "2. Zdivo", 0.1, 1}}, [](TTableBuilder &t) {
    Building(t);
    // Has to follow Building, because it replaces the type 2000 stored there. With the element
    // table not unlocked, the typed shares are expected to give way to those of the decree.
    t.Double(kBuildingTypeIdent, 1950).Bool(kAnalyticTableUnlockedIdent, true).Bool(kElementTableUnlockedIdent, false);
  });
  ASSERT_TRUE(ReapplyElementSharesForItemKind(1000, item));

  TVAIOEngine &e = dm.IOEngine;
  // Element 1 of type J has the share 0.054 under 441/2013 (not the 0.5 typed).
  EXPECT_DOUBLE_EQ(e.ReadDouble(kElementTableIdent, 0, 1, 1), 0.054);
  // -0.054 x 1.852 = -0.100008 -> -0.10001; 1 - 0.54 x 0.10001 = 0.9459946.
  EXPECT_DOUBLE_EQ(e.ReadDouble(kK4Ident, 0), 0.94599);
  // The fresh computation reads the share just written back. With the typed 0.5 still in place it
  // would give about 0.5, so equality shows that the stored share and the stored K4 belong
  // together.
  EXPECT_DOUBLE_EQ(e.ReadDouble(kK4Ident, 0), Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), item));
}

} // namespace

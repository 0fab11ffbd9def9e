// The coefficient lines K5, Ki and Kp, their checks and warnings, the bounded
// Kp adjustment and the completion degree of an unfinished building.

#include "decree/uIdPredpisu.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uZapisovac.h"
#include "storage/engine/ZLibval.h"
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
#include <vector>

namespace {

// "~" stands for a no-break space in the texts of this file.
QString T(const char *Utf8) { return TildeToNbsp(Utf8); }

// RTF paragraph prefixes: \pard drops the formatting of the previous paragraph and \qj justifies.
// RenderMarkup gets them as the second member of a line, and an empty string there means that no
// prefix is expected in front of that line.
const QByteArray kStd = "\\pard\\qj\\f0 ";
// As kStd with \keepn, which keeps a paragraph on the same page as the next one; expected for the
// completion heading, so that it is not left alone at the foot of a page.
const QByteArray kStdKeep = "\\pard\\keepn\\qj\\f0 ";
// Two right-aligned tab stops, 200 twips apart, for the closing line with the price of the
// unfinished building.
const QByteArray kPriceLine = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// One row of the analytic table as the completion reads it: number, name,
// share text and value, part of the share, completion degree.
struct TCompletionRow {
  // 0 marks a further part of the construction in the row above, not a new construction; such a
  // row has no name and no share of its own.
  double Number;
  const char *Name;
  // The share as the report prints it. It may carry a note after the number, so it can't be
  // derived from Share.
  const char *ShareText;
  // A fraction of the whole building, while Part and Degree are percentages. A row adds Share x
  // Part x Degree: 0.2 with 60 and 100 gives 12 %.
  double Share;
  double Part;
  double Degree;
};

// The paragraph an unfinished building is priced by, as the report cites it.
QString CompletionCitation() {
  // Reads the current section, so it has to be called after the decree is set. The paragraph
  // number comes from the same lookup under 1012 that the tests check against "-"; without that
  // check, a missing paragraph could appear on both sides of a comparison and go unnoticed.
  return T("Výpočet ceny rozestavěné stavby podle {G") + GetLegalReferencePrefix(CurrentSection()) +
         GetParagraphNumber(CurrentSection(), 1012) +
         T("}. Cena stavby se sníží podle stupně rozestavěnosti o~podíly chybějících a~nedokončených konstrukcí.");
}

// Runs each test on an official valuation under 441/2013 with the report switched on. The
// functions tested take much of their input from globals and from the item opened last, so the
// fixture sets the globals before each test and puts them back afterwards; a test that needs
// another decree or document type changes it itself.
class CoefficientsTest : public ReportDocumentFixture {
protected:
  CoefficientsTest() : ReportDocumentFixture(QStringLiteral("coef")) {}
  void SetUp() override {
    // The base fixture is set up first and torn down last, so the settings made here lie on top of
    // its own.
    ReportDocumentFixture::SetUp();
    ResetItemHeadingState();
    ResetUserTextState();
    // The expected lines are written with a decimal comma, so the separator is fixed here.
    DecimalSeparatorChoice = 1;
    // The type matters for Kp: the cost value of a section switches Kp off in an official
    // valuation, but not in one of type dpMajetekStatu.
    Document.DocumentType(dpUredni);
    Document.Decree(kDecree441of2013);
    Document.ValuationDate(DateToDayNumber(QDate(2015, 6, 30)));
    ReportRunning = true;
    PriceWithoutKp = false;
  }
  void TearDown() override {
    ReportRunning = false;
    // Reset here as well as in the test that sets it, because an exception out of that test would
    // skip its own reset and silence the reports of the tests after it.
    SuppressReportText = false;
    PriceWithoutKp = false;
    // The table state is global too; a test that stops in the middle of a table must not leave the
    // next one inside a table row.
    StylTabulky = TStylTabulky();
    ResetItemHeadingState();
    ResetUserTextState();
    ReportDocumentFixture::TearDown();
  }

  // An item of Kind with its name and whatever Fill adds.
  int Item(int Kind, const std::function<void(TTableBuilder &)> &Fill = {}) {
    // Returns the id of the written item. Many tests ignore it and rely on the new item being the
    // current one, which the writers read without being given an id. Once a second item is
    // written, OpenItem has to choose between them.
    TTableBuilder table = builder->Table(Kind);
    // The warnings quote this name, so their expected texts contain "Stavba".
    table.Text(kItemNameIdent, QStringLiteral("Stavba"));
    // The default Fill is an empty std::function, and calling that would throw
    // std::bad_function_call.
    if (Fill)
      Fill(table);
    return WriteItem(table);
  }
  // Writes an item flagged as unfinished, with both sources of the completion degree: the analytic
  // table from Rows and the item's own Degree. Which one counts depends on the kind and the
  // decree, so tests can fill in both with different values and see from the price which was used.
  int UnfinishedItem(int Kind, const std::vector<TCompletionRow> &Rows, double Degree = 0) {
    return Item(Kind, [&](TTableBuilder &table) {
      table.Bool(kUnfinishedIdent, true).Double(kCompletionDegreeIdent, Degree);
      // The row count is stored at row -1 and includes row 0, which is left unwritten: four
      // completion rows give 5, and they occupy rows 1 to 4.
      table.Int(kAnalyticTableIdent, int(Rows.size()) + 1, 0, -1);
      for (int i = 0; i < int(Rows.size()); ++i) {
        const TCompletionRow &r = Rows[size_t(i)];
        const int row = i + 1;
        // A cell holds a number and a text side by side under the same column and row. Column 0
        // has the number and name, column 1 the share as value and as text.
        table.Double(kAnalyticTableIdent, r.Number, 0, row).Text(kAnalyticTableIdent, T(r.Name), 0, row);
        table.Double(kAnalyticTableIdent, r.Share, 1, row).Text(kAnalyticTableIdent, T(r.ShareText), 1, row);
        // Part goes to column 2 and the degree to column 6; the columns between them are not
        // filled.
        table.Double(kAnalyticTableIdent, r.Part, 2, row).Double(kAnalyticTableIdent, r.Degree, 6, row);
      }
    });
  }
  // What the user-text writer makes of Text in this report.
  static QByteArray UserText(const QByteArray &Text) {
    // Collects the output apart from the report stream of the test. The writer still registers an
    // embedded text in the global list, so a test that compares such texts has to reset that state
    // first.
    const TStreamCapture capture;
    WriteUserRichText(Text, false);
    return capture.Bytes();
  }
};

// ---------------------------------------------------------------- K5

TEST_F(CoefficientsTest, PositionCoefficientCheckAgainstTheSection) {
  // The section's K5 decides what an item may use. A section at 1.2 or 1.25 accepts 1.2 to 1.25,
  // one at 1.1 or 1.15 accepts 1.1 to 1.15, and one at 1.0 or 0.8 only its own value. Comparisons
  // leave a small tolerance: 1.2500005 still passes as 1.25, 1.2500015 does not, and a section at
  // 1.1999995 counts as 1.2.
  const struct {
    double Section, K5;
    bool Valid;
  } cases[] = {
      {1.2, 1.3, false},      {1.2, 1.22, true},       {1.2, 1.2, true},   {1.2, 1.25, true},       {1.2, 1.19, false},
      {1.2, 1.2500005, true}, {1.2, 1.2500015, false}, {1.25, 1.2, true},  {1.1999995, 1.22, true}, {1.1, 1.15, true},
      {1.1, 1.16, false},     {1.1, 1.1, true},        {1.1, 1.05, false}, {1.15, 1.12, true},      {1.0, 1.05, false},
      {1.0, 1.0, true},       {1.0, 1.0000004, true},  {0.8, 0.8, true},   {0.8, 1.0, false},
  };
  for (const auto &c : cases) {
    // A new interface for each case, so messages of an earlier case can't be counted again.
    TScriptedUserInterface ui;
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = c.Section; });
    const int item = Item(1000);
    CheckPositionCoefficientK5(CurrentSection(), item, c.K5);
    if (c.Valid) {
      EXPECT_TRUE(ui.Messages.isEmpty()) << c.Section << " " << c.K5;
    } else {
      // ASSERT rather than EXPECT, because the next lines read Messages[0], which does not exist
      // if no warning came.
      ASSERT_EQ(ui.Messages.size(), 1) << c.Section << " " << c.K5;
      EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"Stavba\":~neplatná hodnota polohového koeficientu K5 !"));
      EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
      EXPECT_EQ(ui.Messages[0].IdPolozky, lastId);
    }
  }
}

// A territory whose lexicon does not say whether the municipality is a town
// leaves the class of "other towns" and "other municipalities" open: each
// of their K5 fits, any other value does not; a known population narrows
// the municipalities to its own class.
TEST_F(CoefficientsTest, PositionCoefficientOfAPlaceWhoseClassIsOpen) {
  const struct {
    int Decree;
    // Area 0 stands for no territory, Population 0 for an unknown number of inhabitants.
    int Area, Population;
    double Section, K5;
    bool Valid;
  } cases[] = {
      // 3/2008 annex 14: other towns 1,00, other municipalities 0,85.
      {kDecree450of2012, 640000, 0, 1.0, 0.85, true},
      {kDecree3of2008, 640000, 0, 1.0, 0.85, true},
      {kDecree387of2011, 640000, 0, 0.85, 1.0, true},
      {kDecree450of2012, 640000, 0, 1.0, 0.9, false},
      {kDecree450of2012, 640000, 0, 1.0, 1.05, false},
      // 441/2013 annex 20: 1,00, 0,90 from 1001 inhabitants, 0,80 up to 1000.
      {kDecree53of2016, 640000, 0, 1.0, 0.9, true},
      {kDecree441of2013, 640000, 0, 1.0, 0.8, true},
      {kDecree53of2016, 640000, 0, 1.0, 0.85, false},
      // Known population: before 441/2013 it parts no classes; from it on the
      // town's class and that of the population.
      {kDecree450of2012, 640000, 420, 1.0, 0.85, true},
      {kDecree450of2012, 640000, 420, 0.85, 1.0, true},
      {kDecree53of2016, 640000, 420, 0.8, 1.0, true},
      {kDecree53of2016, 640000, 420, 1.0, 0.8, true},
      {kDecree53of2016, 640000, 420, 0.8, 0.9, false},
      {kDecree53of2016, 640000, 1200, 0.9, 1.0, true},
      {kDecree53of2016, 640000, 1200, 0.9, 0.8, false},
      // No territory: the section's K5.
      {kDecree450of2012, 0, 0, 1.0, 0.85, false},
      {kDecree450of2012, 0, 420, 0.85, 0.85, true},
      // A class of its own (district towns) is never open.
      {kDecree450of2012, 640000, 0, 1.05, 1.0, false},
  };
  // Example under 53/2016 with K5 0.9: for 420 inhabitants the open values are 1.00 and 0.80, so
  // 0.9 is refused; for 1200 they are 1.00 and 0.90, so 0.9 would fit and 0.8 is refused.
  for (const auto &c : cases) {
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.KodKU = c.Area;
      s.PocetObyvatel = c.Population;
      s.K5 = c.Section;
    });
    CheckPositionCoefficientK5(CurrentSection(), Item(1000), c.K5);
    // Only the number of messages is checked; their text and item id are covered by the test
    // against the section.
    EXPECT_EQ(ui.Messages.size(), c.Valid ? 0 : 1) << c.Decree << " " << c.Section << " " << c.K5;
  }
}

// From 441/2013 on, K5 of a linear structure is raised. From 1.2 up, the base becomes 1.25 and is
// multiplied by 1.1; from 1.1 up to that, it becomes 1.15, also times 1.1; the lower values tried,
// 1.0 down to 0.9, keep their own base and are multiplied by 1.15. So 1.3 and 1.2 both give 1.375.
// At 0.85, for other structures and under the older regulations, K5 stays as it is.
TEST_F(CoefficientsTest, PositionCoefficientLine) {
  const struct {
    int Decree;
    bool Linear;
    double K5, Expected;
    const char *Line;
  } cases[] = {
      {kDecree441of2013, true, 1.3, 1.375, "K{D5} = 1,25 x 1,1{H *)} = {B1,375}\tkoeficient polohový"},
      {kDecree441of2013, true, 1.2, 1.375, "K{D5} = 1,25 x 1,1{H *)} = {B1,375}\tkoeficient polohový"},
      {kDecree441of2013, true, 1.1999995, 1.375, "K{D5} = 1,25 x 1,1{H *)} = {B1,375}\tkoeficient polohový"},
      {kDecree441of2013, true, 1.15, 1.265, "K{D5} = 1,15 x 1,1{H *)} = {B1,265}\tkoeficient polohový"},
      {kDecree441of2013, true, 1.1, 1.265, "K{D5} = 1,15 x 1,1{H *)} = {B1,265}\tkoeficient polohový"},
      {kDecree441of2013, true, 1.0, 1.15, "K{D5} = 1,00 x 1,15{H *)} = {B1,15}\tkoeficient polohový"},
      {kDecree441of2013, true, 0.9, 1.035, "K{D5} = 0,90 x 1,15{H *)} = {B1,035}\tkoeficient polohový"},
      {kDecree53of2016, true, 0.95, 1.093, "K{D5} = 0,95 x 1,15{H *)} = {B1,093}\tkoeficient polohový"},
      {kDecree441of2013, true, 0.85, 0.85, "K{D5} = {B0,85}\tkoeficient polohový"},
      {kDecree441of2013, false, 1.3, 1.3, "K{D5} = {B1,30}\tkoeficient polohový"},
      {kDecree450of2012, true, 1.3, 1.3, "K{D5} = {B1,30}\tkoeficient polohový"},
      {kPrinciples1Jan2010, true, 1.3, 1.3, "K{D5} = {B1,30}\tkoeficient polohový"},
  };
  for (const auto &c : cases) {
    ClearStream();
    Document.Decree(c.Decree);
    // Written for every case, because the linear flag is read from the current item and not passed
    // to the writer.
    Item(1002, [&](TTableBuilder &table) { table.Bool(kLinearStructureIdent, c.Linear); });
    // The returned value is rounded as printed: 0.95 x 1.15 = 1.0925 comes back as 1.093.
    EXPECT_DOUBLE_EQ(WritePositionCoefficientK5(CurrentSection(), c.K5), c.Expected) << c.Decree << " " << c.K5;
    std::vector<TMarkupLine> lines = {{c.Line, ""}};
    // The footnote belongs to the asterisk in the line, so it is expected just where K5 was
    // raised. In the other cases both values are the same literal, which makes the exact
    // comparison reliable.
    if (c.Expected != c.K5)
      lines.insert(lines.end(), {{"", ""}, {"{H*)} liniová inženýrská stavba v zastavěném území obce", ""}, {"", ""}});
    EXPECT_EQ(stream.data(), RenderMarkup(lines)) << c.Decree << " " << c.K5;
  }
}

// With five decimal places 0.97 x 1.15 stays 1.1155; the three places seen in the test above would
// make it 1.116.
TEST_F(CoefficientsTest, RaisedPositionCoefficientFollowsThePrecision) {
  CalcPrecision = 5;
  Item(1002, [](TTableBuilder &table) { table.Bool(kLinearStructureIdent, true); });
  EXPECT_DOUBLE_EQ(WritePositionCoefficientK5(CurrentSection(), 0.97), 1.1155);
  // Only the beginning is compared, as the footnote follows the line.
  EXPECT_TRUE(
      stream.data().startsWith(RenderMarkup({{"K{D5} = 0,97 x 1,15{H *)} = {B1,1155}\tkoeficient polohový", ""}})));
}

// ---------------------------------------------------------------- Ki

TEST_F(CoefficientsTest, PriceChangeCoefficientLine) {
  // Ki is returned as given, while the text shows two to five decimals: 2.123456 is printed as
  // 2,12346 and 2.1 as 2,10. Under 178/1994 and 295/1995 there is no Ki: the result is 1, whatever
  // was passed, and nothing is written, which a null Line stands for.
  const struct {
    int Decree;
    double Ki, Expected;
    const char *Line;
  } cases[] = {
      {kDecree441of2013, 2.345, 2.345, "K{Di} = {B2,345}\tkoeficient změny cen"},
      {kDecree441of2013, 2.1, 2.1, "K{Di} = {B2,10}\tkoeficient změny cen"},
      {kDecree441of2013, 2.123456, 2.123456, "K{Di} = {B2,12346}\tkoeficient změny cen"},
      {kDecree279of1997, 1.5, 1.5, "K{Di} = {B1,50}\tkoeficient změny cen"},
      {kPrinciples14Feb2008, 1.5, 1.5, "K{Di} = {B1,50}\tkoeficient změny cen"},
      {kDecree295of1995, 2.5, 1, nullptr},
      {kDecree178of1994, 2.5, 1, nullptr},
  };
  for (const auto &c : cases) {
    ClearStream();
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(WritePriceChangeCoefficientKi(CurrentSection(), c.Ki), c.Expected) << c.Decree;
    EXPECT_EQ(stream.data(), c.Line ? RenderMarkup({{c.Line, ""}}) : QByteArray()) << c.Decree;
  }
}

TEST_F(CoefficientsTest, WarningsAboutCoefficientsLeftAtOne) {
  // A warning needs a stored value of 1. An item without the value gives none, and 1.0000001
  // already counts as set, so the tolerance is tighter than that of the K5 check. A cost value in
  // the section silences the Kp warning, as Kp is not used there, but not the one about Ki.
  const struct {
    int Ident;
    bool Present;
    double Value;
    bool CostValue, Warned;
  } cases[] = {
      {kKiIdent, true, 1, false, true},     {kKiIdent, true, 1.0000001, false, false},
      {kKiIdent, false, 0, false, false},   {kKiIdent, true, 2.1, false, false},
      {kKiIdent, true, 1, true, true},      {kKpIdent, true, 1, false, true},
      {kKpIdent, true, 0.95, false, false}, {kKpIdent, false, 0, false, false},
      {kKpIdent, true, 1, true, false},
  };
  for (const auto &c : cases) {
    TScriptedUserInterface ui;
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = c.CostValue; });
    const int item = Item(1000, [&](TTableBuilder &table) {
      // Leaving the value out is a different case from storing 0 or 1, so Present decides whether
      // it is written at all.
      if (c.Present)
        table.Double(c.Ident, c.Value);
    });
    if (c.Ident == kKiIdent)
      WarnPriceChangeCoefficientUnset(item);
    else
      WarnSaleabilityCoefficientUnset(CurrentSection(), item);
    if (!c.Warned) {
      EXPECT_TRUE(ui.Messages.isEmpty()) << c.Ident << " " << c.Value;
      continue;
    }
    ASSERT_EQ(ui.Messages.size(), 1) << c.Ident << " " << c.Value;
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
    EXPECT_EQ(ui.Messages[0].IdPolozky, lastId);
    EXPECT_EQ(ui.Messages[0].Text, c.Ident == kKiIdent
                                       ? T("Položka~\"Stavba\":~koeficient změny cen Ki není nastaven !")
                                       : T("Položka~\"Stavba\":~koeficient prodejnosti Kp není nastaven !"));
  }
}

// ---------------------------------------------------------------- Kp

TEST_F(CoefficientsTest, SaleabilityAdjustmentRangeByDecree) {
  // The adjustment is given in percent and comes back as a factor within the limits of the decree.
  const struct {
    int Decree;
    double Low, High;
  } cases[] = {
      {kDecree279of1997, 0.9, 1.1},     {kDecree338of2001, 0.9, 1.1},       {kDecree540of2002, 0.85, 1.15},
      {kDecree452of2003, 0.85, 1.15},   {kDecree640of2004, 0.8, 1.2},       {kDecree617of2006, 0.75, 1.25},
      {kDecree460of2009, 0.75, 1.25},   {kDecree364of2010, 0.7, 1.3},       {kDecree441of2013, 0.7, 1.3},
      {kDecree53of2016, 0.7, 1.3},      {kPrinciples14Feb2008, 0.75, 1.25}, {kPrinciples1May2008, 0.75, 1.25},
      {kPrinciples30Jan2009, 0.7, 1.3}, {kPrinciples1Jan2010, 0.7, 1.3},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    // -90 and 90 lie outside all the ranges and therefore return the limits themselves.
    EXPECT_DOUBLE_EQ(ClampSaleabilityAdjustment(CurrentSection(), -90), c.Low) << c.Decree;
    EXPECT_DOUBLE_EQ(ClampSaleabilityAdjustment(CurrentSection(), 90), c.High) << c.Decree;
    // 5 % fits even the narrowest range, 0.9 to 1.1, so it comes through unchanged as 1.05.
    EXPECT_DOUBLE_EQ(ClampSaleabilityAdjustment(CurrentSection(), 5), 1.05) << c.Decree;
    // The limits themselves are allowed: for 1.3 this passes about 30 and expects 1.3 back.
    EXPECT_DOUBLE_EQ(ClampSaleabilityAdjustment(CurrentSection(), (c.High - 1) * 100), c.High) << c.Decree;
    EXPECT_DOUBLE_EQ(ClampSaleabilityAdjustment(CurrentSection(), (c.Low - 1) * 100), c.Low) << c.Decree;
  }
}

TEST_F(CoefficientsTest, SaleabilityCoefficientLine) {
  const struct {
    int Decree;
    // Kp as the user typed it, next to its value in Kp. The text is shown only when it is a
    // product; otherwise the line prints the formatted number, 0,80 for "0,8".
    const char *KpText;
    // Expected is Kp times the limited adjustment: 0.8 with 40 % gives 0.8 x 1.3 = 1.04 under
    // 441/2013, but 0.8 x 1.2 = 0.96 under 640/2004. The order of rounding shows in 0.8123456 with
    // 10 %: rounded first to 0.81235 it gives 0.89359, while the unrounded value would give
    // 0.89358.
    double Kp, Adjustment, Expected;
    const char *Line;
  } cases[] = {
      {kDecree441of2013, "0,8", 0.8, 40, 1.04, "K{Dp} = 0,80 x 1,30 = {B1,04}\tkoeficient prodejnosti"},
      {kDecree364of2010, "0,8", 0.8, 40, 1.04, "K{Dp} = 0,80 x 1,30 = {B1,04}\tkoeficient prodejnosti"},
      {kDecree640of2004, "0,8", 0.8, 40, 0.96, "K{Dp} = 0,80 x 1,20 = {B0,96}\tkoeficient prodejnosti"},
      {kDecree441of2013, "0,8", 0.8, -10, 0.72, "K{Dp} = 0,80 x 0,90 = {B0,72}\tkoeficient prodejnosti"},
      {kDecree441of2013, "0,8", 0.8, 0, 0.8, "K{Dp} = {B0,80}\tkoeficient prodejnosti"},
      {kDecree441of2013, "0,93", 0.93, 0, 0.93, "K{Dp} = {B0,93}\tkoeficient prodejnosti"},
      // Kp typed as a product shows its factors.
      {kDecree441of2013, "0,8 x 1,1", 0.88, 0, 0.88, "K{Dp} = 0,8 x 1,1 = {B0,88}\tkoeficient prodejnosti"},
      {kDecree441of2013, "0,8*1,1", 0.88, 0, 0.88, "K{Dp} = 0,8*1,1 = {B0,88}\tkoeficient prodejnosti"},
      // Before 338/2001 the adjustment is not applied.
      {kDecree173of2000, "0,8", 0.8, 40, 0.8, "K{Dp} = {B0,80}\tkoeficient prodejnosti"},
      // Kp is rounded before it is adjusted.
      {kDecree441of2013, "0,8123456", 0.8123456, 10, 0.89359,
       "K{Dp} = 0,81235 x 1,10 = {B0,89359}\tkoeficient prodejnosti"},
      // No Kp before 295/1995.
      {kDecree295of1995, "0,8", 0.8, 10, 1, "K{Dp} = {B1,00}\tvlivu koeficientu~K{Dp} se neuvažuje\r"},
  };
  for (const auto &c : cases) {
    ClearStream();
    Document.Decree(c.Decree);
    // The justification is empty, so the coefficient line is the whole output.
    EXPECT_DOUBLE_EQ(WriteSaleabilityCoefficientKp(CurrentSection(), T(c.KpText), QByteArray(), c.Kp, c.Adjustment),
                     c.Expected)
        << c.Decree << " " << c.KpText;
    EXPECT_EQ(stream.data(), RenderMarkup({{c.Line, ""}})) << c.Decree << " " << c.KpText;
  }
}

// Two separate settings switch Kp off, the global PriceWithoutKp and the cost value of the
// section. Both give 1 and the same line, and the adjustment of 10 % is dropped along with Kp.
TEST_F(CoefficientsTest, SaleabilityCoefficientWithoutKp) {
  const QByteArray notConsidered = RenderMarkup({{"K{Dp} = {B1,00}\tvlivu koeficientu~K{Dp} se neuvažuje\r", ""}});
  PriceWithoutKp = true;
  EXPECT_DOUBLE_EQ(WriteSaleabilityCoefficientKp(CurrentSection(), T("0,8"), "Zdůvodnění", 0.8, 10), 1);
  // The justification is left out with Kp.
  EXPECT_EQ(stream.data(), notConsidered);

  // Cleared first, so that the next result can come only from the cost value.
  PriceWithoutKp = false;
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  ClearStream();
  EXPECT_DOUBLE_EQ(WriteSaleabilityCoefficientKp(CurrentSection(), T("0,8"), QByteArray(), 0.8, 10), 1);
  EXPECT_EQ(stream.data(), notConsidered);

  // Cost value counts only in official valuations.
  Document.DocumentType(dpMajetekStatu);
  ClearStream();
  // The section still has its cost value, but the document type has changed, so Kp is applied
  // again: 0.8 x 1.10 = 0.88.
  EXPECT_DOUBLE_EQ(WriteSaleabilityCoefficientKp(CurrentSection(), T("0,8"), QByteArray(), 0.8, 10), 0.88);
}

TEST_F(CoefficientsTest, SaleabilityJustificationFollowsTheLine) {
  // The writer takes the justification as bytes in code page 1250, not as a QString.
  const QByteArray plain = ToCp1250(T("Nemovitost je dobře prodejná."));
  EXPECT_DOUBLE_EQ(WriteSaleabilityCoefficientKp(CurrentSection(), T("0,8"), plain, 0.8, 0), 0.8);
  EXPECT_EQ(stream.data(), RenderMarkup({{"K{Dp} = {B0,80}\tkoeficient prodejnosti", ""}}) + UserText(plain));

  // A packed RTF justification is unpacked and loses its last paragraph mark.
  ClearStream();
  // Empties the list of embedded texts, so that the RTF below becomes number 0 and the count of 1
  // is its own.
  ResetUserTextState();
  const QByteArray rtf = "{\\rtf1\\ansi Kp zd\\'f9vodn\\'ecn.\\par\r\n}";
  QByteArray packed;
  CompressText(rtf, packed);
  EXPECT_DOUBLE_EQ(WriteSaleabilityCoefficientKp(CurrentSection(), T("0,8"), packed, 0.8, 40), 1.04);
  // EmbeddedTexts[0] is read next, so the test stops here if nothing was embedded.
  ASSERT_EQ(EmbeddedTextCount, 1);
  // Copied before the reset below, after which slot 0 is filled again by the expected text.
  const QByteArray embedded = EmbeddedTexts[0];
  const QByteArray written = stream.data();
  // The expected text has to start from the same empty list as the written one, or it would be
  // registered under another number.
  ResetUserTextState();
  const QByteArray expected = RenderMarkup({{"K{Dp} = 0,80 x 1,30 = {B1,04}\tkoeficient prodejnosti", ""}}) +
                              UserText("{\\rtf1\\ansi Kp zd\\'f9vodn\\'ecn.\r\n}");
  EXPECT_EQ(written, expected);
  // Slot 0 now holds the text embedded by UserText, whose source has no last \par. Equality shows
  // that the packed justification was unpacked and trimmed to the same bytes; the line break in
  // front of the closing brace stays.
  EXPECT_EQ(embedded, EmbeddedTexts[0]);
  EXPECT_FALSE(embedded.contains("\\par\r\n}"));
}

// ---------------------------------------------------------------- completion degree

TEST_F(CoefficientsTest, FinishedBuildingKeepsItsPrice) {
  // A flag set to false wins over the stored degree of 50, and the price is returned without
  // rounding.
  Item(1000, [](TTableBuilder &table) { table.Bool(kUnfinishedIdent, false).Double(kCompletionDegreeIdent, 50); });
  EXPECT_DOUBLE_EQ(ApplyCompletionDegree(CurrentSection(), 1000, 1234.567), 1234.567);
  EXPECT_TRUE(stream.data().isEmpty());
}

TEST_F(CoefficientsTest, CompletionNeedsTheUnfinishedFlag) {
  // A missing flag is not the same as false: an item written without it raises an exception
  // instead of counting as finished.
  Item(1000);
  EXPECT_THROW(ApplyCompletionDegree(CurrentSection(), 1000, 1000), Exception);
}

TEST_F(CoefficientsTest, CompletionDegreeOfTheItem) {
  // Kind 1002 does not use the table, so the degree stored with the item applies: 62.5 % of 1 000
  // 000 is 625 000.
  UnfinishedItem(1002, {}, 62.5);
  EXPECT_DOUBLE_EQ(ApplyCompletionDegree(CurrentSection(), 1002, 1000000), 625000);
  const QString citation = CompletionCitation();
  EXPECT_EQ(stream.data(), RenderMarkup({
                               {"", ""},
                               {"{BVýpočet rozestavěné stavby}", kStdKeep},
                               {"", ""},
                               {citation, kStd},
                               {"", ""},
                               {"Stupeň dokončení stavby\t{B62,50~%}", "\\pard\\qj\\tx3000\\f0 "},
                               {"", ""},
                               {"Cena rozestavěné stavby\t1~000~000,00~Kč x 62,50~% = {B625~000,00~Kč}", kPriceLine},
                               {"", kStd},
                           }));
  // The citation names the paragraph of unfinished buildings.
  EXPECT_NE(GetParagraphNumber(CurrentSection(), 1012), QStringLiteral("-"));
}

// The word changes with 617/2006 among the decrees, while the principles tried here, even those of
// 2010, keep "nedokončené". It must be the same in the heading and in the price line.
TEST_F(CoefficientsTest, CompletionWordByDecree) {
  const struct {
    int Decree;
    const char *Word;
  } cases[] = {
      {kDecree640of2004, "nedokončené"},     {kDecree617of2006, "rozestavěné"},    {kDecree441of2013, "rozestavěné"},
      {kPrinciples14Feb2008, "nedokončené"}, {kPrinciples1Jan2010, "nedokončené"},
  };
  for (const auto &c : cases) {
    ClearStream();
    Document.Decree(c.Decree);
    UnfinishedItem(1002, {}, 50);
    ApplyCompletionDegree(CurrentSection(), 1002, 1000);
    // Searched for within the output, because the citation between the heading and the price line
    // differs by regulation.
    EXPECT_TRUE(stream.data().contains(RenderMarkup({{T("{BVýpočet ") + T(c.Word) + T(" stavby}"), kStdKeep}})))
        << c.Decree;
    EXPECT_TRUE(stream.data().contains(
        RenderMarkup({{T("Cena ") + T(c.Word) + T(" stavby\t1~000,00~Kč x 50,00~% = {B500,00~Kč}"), kPriceLine}})))
        << c.Decree;
  }
}

// Covers the layouts of a table row: a plain one, a construction split into parts of 60 and 40 %
// with different degrees, and a share text with a note too long for its column. The rows
// contribute 5, 12, 4 and 0 %.
const std::vector<TCompletionRow> kCompletionRows = {
    {1, "1. Základy", "0,05", 0.05, 100, 100},
    {2, "2. Svislé konstrukce", "0,2", 0.2, 60, 100},
    {0, "", "", 0, 40, 50},
    {3, "3. Střecha", "0,1 (upraveno dle skutečnosti)", 0.1, 100, 0},
};

TEST_F(CoefficientsTest, CompletionTableInTabLayout) {
  // The item's degree of 80 is there to be ignored; if it were used, the price would be 800 000.
  UnfinishedItem(1000, kCompletionRows, 80);
  // 5 + 12 + 4 + 0 = 21 %; the degree typed for the item does not count.
  EXPECT_DOUBLE_EQ(ApplyCompletionDegree(CurrentSection(), 1000, 1000000), 210000);
  // Prefix of the data rows. A split construction puts its share on a line of its own and each
  // part below it as "x 60,00 %"; a share text with a note also moves the degree and the result to
  // the next line.
  const QByteArray row = "\\pard\\qj\\tx600\\tx3600\\tqr\\tx7200\\tqdec\\tx7800\\tqr\\tx8800\\f0 ";
  const QString citation = CompletionCitation();
  EXPECT_EQ(stream.data(), RenderMarkup({
                               {"", ""},
                               {"{BVýpočet rozestavěné stavby}", kStdKeep},
                               {"", ""},
                               {citation, kStd},
                               {"", ""},
                               // The share of the cost, as 441/2013 words it.
                               {"Pol.\tnázev konstrukce,\tcenový\tstupeň\tdokončeno\t",
                                "\\pard\\qj\\tx600\\tx3600\\tqr\\tx7200\\tx7600\\tqr\\tx8800\\f0 "},
                               {"{Učíslo\tvybavení\tpodíl upravený\tdok. [%]\t[%]\t}", ""},
                               {"1.\tZáklady\t0,05\t100\t5,00\t", row},
                               {"2.\tSvislé konstrukce\t0,2", ""},
                               {"\t\tx 60,00~%\t100\t12,00\t", row},
                               {"\t\tx 40,00~%\t50\t4,00\t", row},
                               {"3.\tStřecha\t0,1 (upraveno dle skutečnosti)", ""},
                               {"\t\t\t0\t0,00\t", row},
                               {"{U\t}", "\\pard\\qj\\tqr\\tx8800\\f0 "},
                               {"Dokončeno celkem\t{B21,00~%}\t", "\\pard\\qj\\tqdec\\tx7800\\tqr\\tx8800\\f0 "},
                               {"", kStd},
                               {"Cena rozestavěné stavby\t1~000~000,00~Kč x 21,00~% = {B210~000,00~Kč}", kPriceLine},
                               {"", kStd},
                           }));
  // The table has to be closed properly, as the price line and the text after it are written with
  // the same global state.
  EXPECT_FALSE(StylTabulky.RadekTabulky);
  EXPECT_EQ(StylTabulky.TypRadku, trNormalniRadek);
}

TEST_F(CoefficientsTest, CompletionTableAsRealTable) {
  // Switches from tab stops to real RTF tables. Only the layout may change, so the price must
  // equal that of the test above.
  ReportStyle.Tabulky = true;
  UnfinishedItem(1000, kCompletionRows);
  EXPECT_DOUBLE_EQ(ApplyCompletionDegree(CurrentSection(), 1000, 1000000), 210000);
  EXPECT_EQ(stream.data(), ReadGolden("coef_completion_real_table.rtf", stream.data()));
  EXPECT_FALSE(StylTabulky.RadekTabulky);
}

TEST_F(CoefficientsTest, CompletionDegreeValues) {
  const struct {
    // Printed when a case fails; the table is chosen by kind and decree, as the names say.
    const char *Name;
    int Kind, Decree;
    // Filled in even where the item's own degree applies, so that the two sources give different
    // prices: 0.5 x 50 % = 25 % makes 250 out of 1000, the item's 80 % makes 800.
    std::vector<TCompletionRow> Rows;
    // Expected is rounded to two decimals, the table's degree is not: 0.33333 x 50 % = 16.6665 %
    // of 1000 gives 166.665, so 166.67. Shares adding up to 114 % (54 + 60) are cut to 100 %, and
    // if every row is complete the result is 100 %, although the shares 0.05 and 0.3 add up to
    // only 35 %.
    double ItemDegree, Price, Expected;
    // The line with the resulting degree. Its wording also tells which source was used: "Dokončeno
    // celkem" closes the table, "Stupeň dokončení stavby" introduces the item's own degree.
    const char *Total;
  } cases[] = {
      {"all complete: 100 % whatever the shares",
       1000,
       kDecree441of2013,
       {{1, "1. A", "0,05", 0.05, 100, 100}, {2, "2. B", "0,3", 0.3, 100, 100}},
       0,
       1000000,
       1000000,
       "Dokončeno celkem\t{B100,00~%}\t"},
      {"more than 100 % counts as 100 %",
       1004,
       kDecree441of2013,
       {{1, "1. A", "0,6", 0.6, 100, 90}, {2, "2. B", "0,6", 0.6, 100, 100}},
       0,
       1000,
       1000,
       "Dokončeno celkem\t{B100,00~%}\t"},
      {"not rounded",
       1001,
       kDecree441of2013,
       {{1, "1. A", "0,33333", 0.33333, 100, 50}},
       0,
       1000,
       166.67,
       "Dokončeno celkem\t{B16,6665~%}\t"},
      {"outbuilding from 173/2000 on: table",
       1005,
       kDecree540of2002,
       {{1, "1. A", "0,5", 0.5, 100, 50}},
       80,
       1000,
       250,
       "Dokončeno celkem\t{B25,00~%}\t"},
      {"outbuilding before: its own degree",
       1005,
       kDecree173of2000,
       {{1, "1. A", "0,5", 0.5, 100, 50}},
       80,
       1000,
       800,
       "Stupeň dokončení stavby\t{B80,00~%}"},
      {"garage from 173/2000 on: table",
       1006,
       kDecree441of2013,
       {{1, "1. A", "0,5", 0.5, 100, 50}},
       80,
       1000,
       250,
       "Dokončeno celkem\t{B25,00~%}\t"},
      {"flat after 295/1995: table",
       1011,
       kDecree279of1997,
       {{1, "1. A", "0,5", 0.5, 100, 50}},
       80,
       1000,
       250,
       "Dokončeno celkem\t{B25,00~%}\t"},
      {"flat before: its own degree",
       1011,
       kDecree295of1995,
       {{1, "1. A", "0,5", 0.5, 100, 50}},
       80,
       1000,
       800,
       "Stupeň dokončení stavby\t{B80,00~%}"},
      {"family house: table",
       1003,
       kDecree178of1994,
       {{1, "1. A", "0,5", 0.5, 100, 50}},
       80,
       1000,
       250,
       "Dokončeno celkem\t{B25,00~%}\t"},
      {"own degree rounded to P + 2",
       1002,
       kDecree441of2013,
       {},
       33.3333333,
       333.33,
       111.11,
       "Stupeň dokončení stavby\t{B33,33333~%}"},
  };
  for (const auto &c : cases) {
    ClearStream();
    Document.Decree(c.Decree);
    UnfinishedItem(c.Kind, c.Rows, c.ItemDegree);
    EXPECT_DOUBLE_EQ(ApplyCompletionDegree(CurrentSection(), c.Kind, c.Price), c.Expected) << c.Name;
    // Both wordings have their own tab stops, so the expected prefix follows from how the line
    // begins.
    const bool table = QByteArray(c.Total).startsWith("Dokon");
    const QByteArray prefix = table ? "\\pard\\qj\\tqdec\\tx7800\\tqr\\tx8800\\f0 " : "\\pard\\qj\\tx3000\\f0 ";
    EXPECT_TRUE(stream.data().contains(RenderMarkup({{c.Total, prefix}}))) << c.Name << "\n"
                                                                           << stream.data().constData();
  }
}

// ---------------------------------------------------------------- without text

TEST_F(CoefficientsTest, NoTextWithoutStreamOrWhileSuppressed) {
  // Runs each operation three times, with a stream, without one and with the text suppressed, and
  // expects the same result each time. Prices must not depend on whether the report is being
  // written.
  TScriptedUserInterface ui;
  ReportStyle.Tabulky = true;
  // With the section at 1.2, the value 1.3 used below is out of range, so the K5 check has
  // something to warn about.
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.2; });
  const int unfinished = UnfinishedItem(1000, kCompletionRows);
  // One item that triggers everything except the table: it is linear, has Ki and Kp left at 1, and
  // is unfinished with its own degree of 40 %.
  const int linear = Item(1002, [](TTableBuilder &table) {
    table.Bool(kLinearStructureIdent, true)
        .Double(kKiIdent, 1)
        .Double(kKpIdent, 1)
        .Bool(kUnfinishedIdent, true)
        .Double(kCompletionDegreeIdent, 40);
  });
  const struct {
    const char *Name;
    // True for the operations that only warn, false for those that write text; none of them does
    // both.
    bool Warns;
    std::function<double()> Operation;
  } operations[] = {
      {"K5 check", true,
       [&] {
         // Two items exist, and an earlier operation may have left the other one open, so each
         // operation that reads the item opens its own first.
         OpenItem(linear);
         CheckPositionCoefficientK5(CurrentSection(), linear, 1.3);
         return 0.0;
       }},
      {"K5", false,
       [&] {
         OpenItem(linear);
         return WritePositionCoefficientK5(CurrentSection(), 1.3);
       }},
      {"Ki", false, [&] { return WritePriceChangeCoefficientKi(CurrentSection(), 2.5); }},
      {"Ki unset", true,
       [&] {
         OpenItem(linear);
         WarnPriceChangeCoefficientUnset(linear);
         return 0.0;
       }},
      {"Kp", false, [&] { return WriteSaleabilityCoefficientKp(CurrentSection(), T("0,8"), "Zdůvodnění", 0.8, 40); }},
      {"Kp unset", true,
       [&] {
         OpenItem(linear);
         WarnSaleabilityCoefficientUnset(CurrentSection(), linear);
         return 0.0;
       }},
      {"completion table", false,
       [&] {
         OpenItem(unfinished);
         return ApplyCompletionDegree(CurrentSection(), 1000, 1000000);
       }},
      {"completion degree", false,
       [&] {
         OpenItem(linear);
         return ApplyCompletionDegree(CurrentSection(), 1002, 1000000);
       }},
  };
  for (const auto &[name, warns, operation] : operations) {
    CurrentReportStream = &stream;
    ClearStream();
    ui.Messages.clear();
    // The result with text is the reference for the other two runs.
    const double withText = operation();
    // Both checks use the same flag: a warning operation leaves the stream empty and a writing one
    // raises no message.
    EXPECT_EQ(stream.data().isEmpty(), warns) << name;
    EXPECT_EQ(!ui.Messages.isEmpty(), warns) << name;

    // A null stream must be tolerated, and the value is still calculated. Messages are not
    // examined in this run.
    CurrentReportStream = nullptr;
    EXPECT_DOUBLE_EQ(operation(), withText) << name;

    CurrentReportStream = &stream;
    SuppressReportText = true;
    // The run without a stream may have added messages, so they are dropped before the suppressed
    // run is judged.
    ui.Messages.clear();
    ClearStream();
    EXPECT_DOUBLE_EQ(operation(), withText) << name;
    // Switched back before the remaining checks, so that the next operation starts with text
    // enabled.
    SuppressReportText = false;
    EXPECT_TRUE(stream.data().isEmpty()) << name;
    // Suppression covers the warnings as well as the text, even for the operations that warned in
    // the first run.
    EXPECT_TRUE(ui.Messages.isEmpty()) << name;
    EXPECT_FALSE(StylTabulky.RadekTabulky) << name;
  }
  // The Kp operation has a plain justification, which is written straight into the report; unlike
  // RTF it leaves nothing in the list of embedded texts.
  EXPECT_EQ(EmbeddedTextCount, 0);
}

} // namespace

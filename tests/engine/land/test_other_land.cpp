// Other land (kinds 1019 and 1048) and water-area land (1049) by every
// route: the own price from a building-land price, the municipality's base
// price times the paragraph's coefficient, the average agricultural price,
// the state-property procedures and the municipalities of a surface-mining
// area.

#include "decree/uIdPredpisu.h"
#include "engine/land/uJinyPozemek.h"
#include "engine/land/uPozemky.h"
#include "engine/land/uPoznamkyPozemku.h"
#include "engine/land/uStavPozemku.h"
#include "engine/report/uRozcestnik.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unPomucky.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// RTF paragraph settings, passed as the second member of an expected markup line. \pard drops the
// settings of the paragraph before, so each string has to give its alignment and tab stops in
// full. They are matched byte for byte: one tab stop moved in a writer makes the expectations
// built on these constants fail.
constexpr char kBody[] = "\\pard\\qj\\f0 ";
constexpr char kIntro[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
constexpr char kResult[] = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// A parcel of the own-price grid of kind 1019.
struct TOwnParcel {
  // Number is converted as UTF-8. Reduction and the two adjustments are signed percentages, so -20
  // means a factor of 0.80. The adjustments come last and default to 0, which lets a row be
  // written with just number, ZC, reduction and area.
  const char *Number;
  double Zc;
  double Reduction;
  double Area;
  double Adjust1 = 0;
  double Adjust2 = 0;
};
// A parcel of the agricultural grid.
struct TAverageParcel {
  // Surcharge and Reduction are percentages with opposite signs in use: 20 means a factor of 1.20
  // and -10 a factor of 0.90. Unlike TOwnParcel there are no defaults, and the rows below state
  // all five values even where they are 0.
  const char *Number;
  double Zc;
  double Surcharge;
  double Reduction;
  double Area;
};

class OtherLandTest : public LandReportTest {
protected:
  // The section set up here is what most expected prices rest on: a base price of 1000 without
  // adjustments and 10000 inhabitants. Changing either number shifts the worked values throughout
  // the tests.
  OtherLandTest() : LandReportTest(QStringLiteral("otherland")) {}
  void SetUp() override {
    LandReportTest::SetUp();
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = QStringLiteral("Benešov");
      s.ZCVyjmenovane = 1000;
      s.PouzitUpravy = false;
      s.UpravyZCStavebnich.clear();
      s.PocetObyvatel = 10000;
    });
    // The last-plot values outlive an item and a test, so they are cleared both before and after
    // each test. Without that, a test could read the area or the price left by an earlier one.
    ResetLastPlot();
    // Registers the writers that ItemPriceByKind dispatches to by item kind. TearDown clears them
    // again, so a test that prices through the dispatch depends on this call, while one that calls
    // a writer directly does not.
    RegisterLandItemWriters();
  }
  void TearDown() override {
    ResetLastPlot();
    ClearItemWriters();
    LandReportTest::TearDown();
  }

  // Gives a cell both its text and its value from one number. QString::number writes a decimal
  // point and at most six significant digits, so a longer number would have a text that differs
  // from its value.
  static TTestCell Num(double V) { return {QString::number(V), V}; }

  // The grid opens with a row of eight empty cells at index 0, so the parcels start at index 1.
  // The order of the cells is the column order of the stored table: number, description, ZC, two
  // adjustments, a column left at 0, reduction, area. A column added to the table has to be added
  // to the empty row as well.
  static TTestGrid OwnGrid(std::initializer_list<TOwnParcel> Rows) {
    TTestGrid g{std::vector<TTestCell>(8)};
    for (const TOwnParcel &p : Rows)
      g.push_back({{QString::fromUtf8(p.Number)},
                   {QStringLiteral("ostatní plocha")},
                   Num(p.Zc),
                   Num(p.Adjust1),
                   Num(p.Adjust2),
                   Num(0),
                   Num(p.Reduction),
                   Num(p.Area)});
    return g;
  }
  // Has the same layout idea as OwnGrid but six columns: number, description, ZC, surcharge,
  // reduction, area. The description is fixed, which is why the expected rows of the agricultural
  // table all name the same one.
  static TTestGrid AverageGrid(std::initializer_list<TAverageParcel> Rows) {
    TTestGrid g{std::vector<TTestCell>(6)};
    for (const TAverageParcel &p : Rows)
      g.push_back({{QString::fromUtf8(p.Number)},
                   {QStringLiteral("louka")},
                   Num(p.Zc),
                   Num(p.Surcharge),
                   Num(p.Reduction),
                   Num(p.Area)});
    return g;
  }
  // Parcels of kinds 1048 and 1049: number, description, area, adjustment.
  static TTestGrid AreaGrid(std::initializer_list<std::pair<double, double>> AreaAndAdjustment) {
    TTestGrid g{std::vector<TTestCell>(4)};
    // The parcels are numbered from 101 in the order given, because the counter is raised before
    // it is used. The expected rows refer to these numbers, so reordering the pairs changes which
    // number goes with which price.
    int n = 100;
    for (const auto &[area, adjustment] : AreaAndAdjustment)
      g.push_back({{QString::number(++n)}, {QStringLiteral("vodní plocha")}, Num(area), Num(adjustment)});
    return g;
  }

  // The ownership share is stored as a text and as a number under the same identifier. Only 1 and
  // 0.5 have a text that agrees with the number; the callers here use the default of 1, so the
  // expected prices are for the whole parcel.
  static void Share(TTableBuilder &t, double Share = 1) {
    t.Text(kOwnershipShareIdent, Share == 1 ? QStringLiteral("1/1") : QStringLiteral("1/2"))
        .Double(kOwnershipShareIdent, Share);
    t.String(kItemDescriptionIdent, QByteArray());
  }

  // Kind 1019 by the subsection Code with the building-land paragraph BuildingCode.
  int OtherLand(int Code, const TTestGrid &Own, const TTestGrid &Average = {}, int BuildingCode = 0,
                int MinimumCode = 3) {
    // Code is zero-based while the paragraph text counts from one: code 3 is shown as subsection
    // 4. Ki and Kp are 1 and so leave a building-land price unchanged, which lets the expected
    // values follow from ZC, k and the reduction alone.
    return Item(kOtherLandKind, QStringLiteral("Jiný pozemek"), [&](TTableBuilder &t) {
      t.Text(kParagraphIdent, T("odst.~") + QString::number(Code + 1)).Int(kParagraphIdent, Code);
      t.Text(kBuildingLandParagraphIdent, T("§~28 odst.~1")).Int(kBuildingLandParagraphIdent, BuildingCode);
      t.Text(kMinimumPriceParagraphIdent, T("odst.~4")).Int(kMinimumPriceParagraphIdent, MinimumCode);
      t.Text(kKiIdent, QStringLiteral("1")).Double(kKiIdent, 1);
      t.Text(kKpIdent, QStringLiteral("1")).Double(kKpIdent, 1);
      // A grid is left out only when the caller passes {}. OwnGrid and AverageGrid return at least
      // their empty first row, so a grid without parcels would still be stored.
      if (!Own.empty())
        t.Grid(kBuildingLandParcelTableIdent, Own);
      if (!Average.empty())
        t.Grid(kAgriculturalParcelTableIdent, Average);
      Share(t);
    });
  }

  // Kind 1048 or 1049 by the paragraph Code named Caption.
  int IndexLand(int Kind, int Code, const char *Caption, const TTestGrid &Parcels, const TTestGrid &Average = {},
                const std::function<void(TTableBuilder &)> &More = {}) {
    // Caption is only the text shown for the paragraph; the price is decided by Code, so several
    // tests use one caption for different codes. More is called last on the same builder and can
    // add fields that just one kind of item needs.
    return Item(Kind, QStringLiteral("Pozemek"), [&](TTableBuilder &t) {
      t.Text(kParagraphIdent, T(Caption)).Int(kParagraphIdent, Code);
      if (!Parcels.empty())
        t.Grid(kBuildingLandParcelTableIdent, Parcels);
      if (!Average.empty())
        t.Grid(kAgriculturalParcelTableIdent, Average);
      Share(t);
      if (More)
        More(t);
    });
  }

  bool Contains(const QByteArray &Text, std::initializer_list<TMarkupLine> Lines) {
    // The lines are rendered together and searched for as one piece, so several lines in one call
    // must follow each other directly in the report. Lines from different places need separate
    // calls. A match does not say how often the text occurs; where that matters, the tests use
    // count().
    return Text.contains(RenderMarkup(Lines));
  }
};

// ---------------------------------------------------------------- kind 1019

TEST_F(OtherLandTest, CoefficientsAndMinimumPricesByDecree) {
  // The coefficient depends on the decree as well as on the code, and it does not move in one
  // direction: code 4 goes from 0.03 through 0.05 and 0.07 back to 0.06. Code 2 has 0 here because
  // it is priced from the agricultural table with a factor of its own, see
  // AverageAgriculturalPriceByDecree.
  const struct {
    int Decree;
    int Code;
    double K;
  } coefficients[] = {
      {kDecree325of2002, 3, 0.05}, {kDecree540of2002, 3, 0.05}, {kDecree640of2004, 3, 0.07}, {kDecree3of2008, 3, 0.09},
      {kDecree325of2002, 4, 0.03}, {kDecree640of2004, 4, 0.05}, {kDecree617of2006, 4, 0.07}, {kDecree76of2007, 4, 0.07},
      {kDecree3of2008, 4, 0.06},   {kDecree3of2008, 0, 0.30},   {kDecree3of2008, 1, 0.40},   {kDecree3of2008, 2, 0},
      {kDecree3of2008, 5, 0.05},   {kDecree3of2008, 6, 1.00},   {kDecree3of2008, 7, 0},
  };
  for (const auto &c : coefficients) {
    // The decree is set on the document first and CurrentSection() is read afterwards, in each
    // pass, so that the function is handed the section with the new decree.
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(OtherLandCoefficient(c.Code, CurrentSection()), c.K) << c.Decree << " " << c.Code;
  }
  // Most rows give a fixed amount. For codes 0 and 1 under 540/2002 the expected value equals ZC
  // times a share that goes with MinimumCode: 1000 x 0.05 = 50 for 3 and 999 x 0.03 = 29.97 for 4.
  // The odd ZC of 999 makes the dependence visible.
  const struct {
    int Decree;
    int Code;
    int MinimumCode;
    double Zc;
    double Minimum;
  } minimums[] = {
      {kDecree460of2009, 1, 3, 1000, 20}, {kDecree460of2009, 2, 3, 1000, 10}, {kDecree3of2008, 0, 3, 1000, 10},
      {kDecree640of2004, 0, 3, 1000, 7},  {kDecree540of2002, 0, 3, 1000, 50}, {kDecree540of2002, 1, 4, 999, 29.97},
      {kDecree540of2002, 3, 3, 1000, 7},
  };
  for (const auto &m : minimums) {
    Document.Decree(m.Decree);
    EXPECT_DOUBLE_EQ(OtherLandMinimumPrice(m.Code, m.MinimumCode, m.Zc, CurrentSection()), m.Minimum)
        << m.Decree << " " << m.Code;
  }
}

// Subsections 0 and 1 take the building-land price of the plot's paragraph
// times k; the reduced-value subsections take ZC x k x the reduction. Each
// through the dispatch, without a message.
TEST_F(OtherLandTest, OwnPriceWorkedValues) {
  // The items carry Ki 1.1 and Kp 0.9, but only code 0 uses them. Code 3 starts from the bare ZC:
  // 400 x 0.07 = 28. For codes 4 and 6 under 460/2009 the line shows a factor of 1.00 and not the
  // stored 0.9; the 0.90 that ends the code 4 line is the reduction of -10 %, so 1000 x 1.00 x
  // 0.06 x 0.90 = 54.
  const struct {
    const char *What;
    int Decree;
    int Code;
    double Zc;
    double Reduction;
    double UnitPrice;
    const char *Line;
  } cases[] = {
      {"building land 1000 x Ki 1.1 x Kp 0.9 = 990, x 0.30", kDecree3of2008, 0, 1000, 0, 297,
       "ZCU{Djp} = 990,00~Kč/m2 x 0,30 = {B297,00~Kč/m2}"},
      {"code 3 under 640/2004: k 0.07", kDecree640of2004, 3, 400, 0, 28,
       "ZCU = 400,00~Kč/m2 x 0,07 x 1,00 = {B28,00~Kč/m2}"},
      {"code 3 under 3/2008: k 0.09", kDecree3of2008, 3, 400, 0, 36,
       "ZCU = 400,00~Kč/m2 x 0,09 x 1,00 = {B36,00~Kč/m2}"},
      {"100 x 0.09 = 9 is raised to 10", kDecree3of2008, 3, 100, 0, 10,
       "ZCU = 100,00~Kč/m2 x 0,09 x 1,00 = {B10,00{H *)}~Kč/m2}"},
      {"-70 % is held at -50 %", kDecree3of2008, 3, 1000, -70, 45,
       "ZCU = 1~000,00~Kč/m2 x 0,09 x 0,50 = {B45,00~Kč/m2}"},
      {"code 4 from 460/2009 with its Kp", kDecree460of2009, 4, 1000, -10, 54,
       "ZCU = 1~000,00~Kč/m2 x 1,00 x 0,06 x 0,90 = {B54,00~Kč/m2}"},
      {"code 6 from 460/2009: no k in the line", kDecree460of2009, 6, 100, -20, 80,
       "ZCU = 100,00~Kč/m2 x 1,00 x 0,80 = {B80,00~Kč/m2}"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    // Created anew in each pass, so that the messages checked at the end belong to this case
    // alone.
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    const int item = Item(kOtherLandKind, QStringLiteral("Jiný pozemek"), [&](TTableBuilder &t) {
      t.Text(kParagraphIdent, T("odst.~4")).Int(kParagraphIdent, c.Code);
      t.Text(kBuildingLandParagraphIdent, T("§~28 odst.~1")).Int(kBuildingLandParagraphIdent, 0);
      t.Text(kMinimumPriceParagraphIdent, T("odst.~4")).Int(kMinimumPriceParagraphIdent, 3);
      t.Text(kKiIdent, QStringLiteral("1,1")).Double(kKiIdent, 1.1);
      t.Text(kKpIdent, QStringLiteral("0,9")).Double(kKpIdent, 0.9);
      t.Grid(kBuildingLandParcelTableIdent, OwnGrid({{"1", c.Zc, c.Reduction, 100}}));
      Share(t);
    });
    // Drops the text collected so far, so that the second Taken() returns only what pricing this
    // item has written.
    Taken();
    EXPECT_DOUBLE_EQ(ItemPriceByKind(item, kOtherLandKind, CurrentSection()), c.UnitPrice * 100);
    const QByteArray text = Taken();
    EXPECT_TRUE(Contains(text, {{c.Line, ""}})) << text.toStdString();
    // The streamed operand is evaluated only when the assertion fails, that is when there is at
    // least one message. That is why front() can stand here although the list is expected to be
    // empty.
    EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text.toStdString();
    EXPECT_TRUE(ui.Shown.empty());
  }
}

TEST_F(OtherLandTest, ReducedValueLinesName) {
  Document.Decree(kDecree3of2008);
  // The unit price before the reduction is 1000 x 0.09 = 90. The first parcel's -70 % is held at
  // -50 %, giving 45 x 10 = 450; the second gets 90 x 0.80 x 10 = 720. The table row and the K{DU}
  // line must show the limited -50 and not the stored -70, so that the reader can recalculate the
  // price.
  const int item = OtherLand(3, OwnGrid({{"1", 1000, -70, 10}, {"2", 1000, -20, 10}}));
  Taken();
  EXPECT_DOUBLE_EQ(PriceOtherLandByDecree(item, CurrentSection()), 450 + 720);
  const QByteArray text = Taken();
  EXPECT_TRUE(Contains(text, {{"Výpočet ceny jiného pozemku podle {G§~32 odst.~4}. Vlastní cena se zjistí podle "
                               "{G§~28 odst.~1} a násobí se koeficientem 0,09.\r",
                               kIntro}}))
      << text.toStdString();
  EXPECT_TRUE(Contains(text, {{"1\tostatní plocha\t{M1~000,00}\t\t\t\t{M-50}\t\t{M10}\t\t", ""}}));
  EXPECT_TRUE(Contains(text, {{"K{DU} = {B0,50}\tkoeficient úprav (úprava -50~%)", kIntro}, {"", ""}}));
  EXPECT_TRUE(Contains(text, {{"Cena pozemků celkem\t{B1~170,00~Kč}", kResult}, {"", kBody}}));
}

TEST_F(OtherLandTest, Code4From460WritesItsKpAndTheIntroNamesIt) {
  Document.Decree(kDecree460of2009);
  // 1000 x 1.00 x 0.06 = 60 per m2, times 10 m2. The coefficient Kp is 1.00 and does not change
  // the price, so only the text can show that it takes part: once in the intro and once in its own
  // K{Dp} line.
  const int item = OtherLand(4, OwnGrid({{"1", 1000, 0, 10}}));
  Taken();
  EXPECT_DOUBLE_EQ(PriceOtherLandByDecree(item, CurrentSection()), 600);
  const QByteArray text = Taken();
  EXPECT_TRUE(Contains(text, {{"Výpočet ceny jiného pozemku podle {G§~32 odst.~5}. Vlastní cena se zjistí podle "
                               "{G§~28 odst.~1} a násobí se koeficientem Kp a koeficientem 0,06.\r",
                               kIntro}}))
      << text.toStdString();
  EXPECT_TRUE(Contains(text, {{"K{Dp} = {B1,00}\tkoeficient prodejnosti", ""}})) << text.toStdString();
}

// Before 3/2008 and from 76/2007 on the intro says the share in percent.
TEST_F(OtherLandTest, OlderIntroGivesTheShareInPercent) {
  Document.Decree(kDecree640of2004);
  // 1000 x 0.07 x 10 = 700. The calculation is the same as under the later decrees; what differs
  // is the wording, with 7,00 % in place of a coefficient, and the section number, 31 instead of
  // 32.
  const int item = OtherLand(3, OwnGrid({{"1", 1000, 0, 10}}));
  Taken();
  EXPECT_DOUBLE_EQ(PriceOtherLandByDecree(item, CurrentSection()), 700);
  const QByteArray text = Taken();
  EXPECT_TRUE(Contains(text, {{"Výpočet ceny jiného pozemku podle {G§~31 odst.~4}. Vlastní cena činí 7,00 % z ceny "
                               "zjištěné podle {G§~28 odst.~1}.\r",
                               kIntro}}));
}

// The plot left for the vegetation: its area and its price at the
// building-land unit price, both 0 when the parcels' ZC differ.
TEST_F(OtherLandTest, RecordedPlotOfTheOwnPrice) {
  Document.Decree(kDecree3of2008);
  // 10 + 5.5 = 15.5 m2 at 1000 gives 15500, without the coefficient 0.30 that the item's own price
  // is multiplied by. The return value is ignored because only the recorded plot is of interest.
  const int even = OtherLand(0, OwnGrid({{"1", 1000, 0, 10}, {"2", 1000, 0, 5.5}}));
  PriceOtherLandByDecree(even, CurrentSection());
  EXPECT_DOUBLE_EQ(LastPlotArea, 15.5);
  EXPECT_DOUBLE_EQ(LastPlotBuildingLandPrice, 15500);
  // Priced after the even item on purpose: the recorded values are then 15.5 and 15500, so the
  // zeros prove that the writer overwrites them and does not just leave them alone.
  const int uneven = OtherLand(0, OwnGrid({{"1", 1000, 0, 10}, {"2", 900, 0, 5}}));
  PriceOtherLandByDecree(uneven, CurrentSection());
  EXPECT_DOUBLE_EQ(LastPlotArea, 0);
  EXPECT_DOUBLE_EQ(LastPlotBuildingLandPrice, 0);
}

// Inconsistent rules of a building-land paragraph are an error about the
// item in the messages window; no dialog stops the report run.
TEST_F(OtherLandTest, BothFormsOfTheSecondAdjustmentAreAnErrorNotADialog) {
  TScriptedUserInterface ui;
  const int item = OtherLand(0, OwnGrid({{"1", 1000, 0, 10}}));
  WarnBothSecondAdjustmentForms(item);
  EXPECT_TRUE(ui.Shown.empty());
  // Has to be an ASSERT: the lines below read element 0, which must not happen when the list is
  // empty.
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
  EXPECT_EQ(ui.Messages[0].IdPolozky, lastId);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("SYSTEM ERROR 1000")));
}

TEST_F(OtherLandTest, AverageAgriculturalPriceByDecree) {
  // The factors are ZC, surcharge, k and reduction. For 540/2002 that is 10 x 1.20 x 0.30 x 0.50 =
  // 1.80 per m2, with the -80 % held at -50 %. The 325/2002 row has the same surcharge and
  // reduction, yet its price is 10 x 100 and its adjustment columns stay empty, which shows that
  // they are ignored there.
  const struct {
    const char *What;
    int Decree;
    int Code;
    TAverageParcel Parcel;
    double Price;
    const char *Row;
  } cases[] = {
      {"0.50 x 0.25 is raised to 1.00",
       kDecree3of2008,
       2,
       {"1", 0.5, 0, 0, 100},
       100,
       "1\tlouka\t{M0,50}\t{M0}\t\t{M0}\t\t{M100}\t{B100,00}\t{H *)}"},
      {"540/2002: k 0.30, surcharge and reduction",
       kDecree540of2002,
       2,
       {"1", 10, 20, -80, 100},
       180,
       "1\tlouka\t{M10,00}\t{M+20}\t\t{M-50}\t\t{M100}\t{B180,00}\t"},
      {"617/2006: k 0.25",
       kDecree617of2006,
       2,
       {"1", 10, 0, 0, 100},
       250,
       "1\tlouka\t{M10,00}\t{M0}\t\t{M0}\t\t{M100}\t{B250,00}\t"},
      {"any code up to 325/2002: k 1, no adjustments",
       kDecree325of2002,
       3,
       {"1", 10, 20, -80, 100},
       1000,
       "1\tlouka\t{M10,00}\t\t\t\t\t{M100}\t{B1~000,00}\t"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    Document.Decree(c.Decree);
    const int item = OtherLand(c.Code, {}, AverageGrid({c.Parcel}));
    Taken();
    EXPECT_DOUBLE_EQ(ItemPriceByKind(item, kOtherLandKind, CurrentSection()), c.Price);
    const QByteArray text = Taken();
    EXPECT_TRUE(Contains(text, {{c.Row, ""}})) << text.toStdString();
  }
  Document.Decree(kDecree3of2008);
  // Both parcels come to 0.125 per m2 and are raised to 1.00, giving 100 + 50. Two raised parcels
  // are needed to show that the note about the minimum is written once for the table and not once
  // for each parcel.
  const int item = OtherLand(2, {}, AverageGrid({{"1", 0.5, 0, 0, 100}, {"2", 0.5, 0, 0, 50}}));
  Taken();
  EXPECT_DOUBLE_EQ(PriceOtherLandByDecree(item, CurrentSection()), 150);
  const QByteArray text = Taken();
  EXPECT_EQ(text.count(RenderMarkup({{"{H*)} byla použita minimální stanovená cena 1,00~Kč/m2\r", ""}})), 1)
      << text.toStdString();
  EXPECT_TRUE(Contains(text, {{"Celkem\t{B150,00}\t", kResult}}));
}

// ---------------------------------------------------------------- kind 1019, state property

TEST_F(OtherLandTest, StatePropertyWorkedValues) {
  StatePropertyDocument();
  // Codes 3 and 4 have a share of 9 % and 6 %, the others listed here have 0 %, so their price
  // comes entirely from the minimum of 10. A positive reduction counts as 0: with +10 % the line
  // shows a factor of 1.00. The share is printed in percent, unlike the lines of the decree route.
  const struct {
    const char *What;
    int Code;
    double Zc;
    double Reduction;
    double UnitPrice;
    const char *Line;
  } cases[] = {
      {"code 3: 1000 x 0.09 x 0.80", 3, 1000, -20, 72, "ZCU = 1~000,00~Kč/m2 x 9~% x 0,80 = {B72,00~Kč/m2}"},
      {"code 4: +10 % is held at 0, 6 is raised to 10", 4, 100, 10, 10,
       "ZCU = 100,00~Kč/m2 x 6~% x 1,00 = {B10,00{H *)}~Kč/m2}"},
      {"a code with coefficient 0", 0, 1000, 0, 10, "ZCU = 1~000,00~Kč/m2 x 0~% x 1,00 = {B10,00{H *)}~Kč/m2}"},
      {"another code with coefficient 0", 5, 5000, -10, 10, "ZCU = 5~000,00~Kč/m2 x 0~% x 0,90 = {B10,00{H *)}~Kč/m2}"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TScriptedUserInterface ui;
    // Two parcels with the same ZC and reduction, 100 and 50 m2, so the total is one unit price
    // times 150. The expected line therefore fits both.
    const int item = OtherLand(c.Code, OwnGrid({{"1", c.Zc, c.Reduction, 100}, {"2", c.Zc, c.Reduction, 50}}));
    Taken();
    EXPECT_DOUBLE_EQ(CenaPolozkyMajetekStatu(item, kOtherLandKind, CurrentSection()), c.UnitPrice * 150);
    const QByteArray text = Taken();
    EXPECT_TRUE(Contains(text, {{c.Line, ""}})) << text.toStdString();
    // The note must be there exactly when the price was raised. This relies on no case reaching 10
    // without being raised; such a case would need a column of its own.
    EXPECT_EQ(Contains(text, {{"{H*)} byla použita minimální stanovená cena 10,00~Kč/m2", ""}}), c.UnitPrice == 10);
    EXPECT_TRUE(ui.Messages.empty());
  }
  const int item = OtherLand(3, OwnGrid({{"1", 1000, -20, 100}}));
  Taken();
  CenaPolozkyMajetekStatu(item, kOtherLandKind, CurrentSection());
  const QByteArray text = Taken();
  EXPECT_TRUE(Contains(text, {{"pol.\tpopis\tZC\t\t\t\túprava\t\tvýměra pozemku",
                               "\\pard\\tx600\\tqr\\tx5000\\tqr\\tx5200\\tqr\\tx6000\\tqr\\tx6200\\tqr\\tx7000\\tqr"
                               "\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 "}}))
      << text.toStdString();
  // This route does without the ZCU{Djp} and K{DU} lines that the decree route writes, so they
  // must not slip in through code the two have in common.
  EXPECT_FALSE(text.contains("ZCU{Djp}"));
  EXPECT_FALSE(text.contains("K{DU}"));
}

TEST_F(OtherLandTest, StatePropertyAveragePrice) {
  StatePropertyDocument();
  // 100 x 0.30 = 30 per m2 gives 3000; 2 x 0.30 = 0.60 is raised to 1.00 and gives 100. The block
  // checked below also fixes the order: rows, an empty line, the total, and only then the note
  // about the minimum.
  const int item = OtherLand(2, {}, AverageGrid({{"1", 100, 0, 0, 100}, {"2", 2, 0, 0, 100}}));
  Taken();
  EXPECT_DOUBLE_EQ(CenaPolozkyMajetekStatu(item, kOtherLandKind, CurrentSection()), 3000 + 100);
  const QByteArray text = Taken();
  EXPECT_TRUE(Contains(text, {{"1\tlouka\t{M100,00}\t{M0}\t\t{M0}\t\t{M100}\t{B3~000,00}\t", ""},
                              {"2\tlouka\t{M2,00}\t{M0}\t\t{M0}\t\t{M100}\t{B100,00}\t{H *)}", ""},
                              {"", ""},
                              {"Celkem\t{B3~100,00}\t", kResult},
                              {"", kBody},
                              {"{H*)} byla použita minimální stanovená cena 1,00~Kč/m2\r", ""}}))
      << text.toStdString();
  EXPECT_TRUE(text.contains("koeficientem 0,30. Tuto cenu"));
}

// ---------------------------------------------------------------- kind 1048

TEST_F(OtherLandTest, IndexKindFromBasePriceByPopulationAndCode) {
  // With a base price of 1000, code 22 has the factor 0.60 up to and including 5000 inhabitants,
  // 0.50 up to and including 250000 and 0.40 above that. The rows sit on both sides of each limit.
  // Codes 21 and 5 give 0.70 and 0.04.
  const struct {
    int Decree;
    int Code;
    int Population;
    double Zcu;
  } cases[] = {
      {kDecree441of2013, 22, 5000, 600},   {kDecree441of2013, 22, 5001, 500}, {kDecree441of2013, 22, 250000, 500},
      {kDecree441of2013, 22, 250001, 400}, {kDecree441of2013, 21, 1000, 700}, {kDecree441of2013, 5, 1000, 40},
  };
  for (const auto &c : cases) {
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = c.Population; });
    const int item = IndexLand(kOtherLandByIndexKind, c.Code, "§~9 odst.~2 písm.~b)", AreaGrid({{10, 0}}));
    EXPECT_DOUBLE_EQ(ItemPriceByKind(item, kOtherLandByIndexKind, CurrentSection()), c.Zcu * 10)
        << c.Code << " " << c.Population;
    EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text.toStdString();
  }
  Document.Decree(kDecree441of2013);
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 40; });
  {
    TScriptedUserInterface ui;
    const int low = IndexLand(kOtherLandByIndexKind, 21, "§~9 odst.~2 písm.~a)", AreaGrid({{10, 0}}));
    EXPECT_DOUBLE_EQ(PriceOtherLandByLocationIndex(low, CurrentSection()), 300);
    // 40 x 0,70 = 28 is raised to 30 once, above the table; no parcel is raised again.
    EXPECT_EQ(Taken().count(RenderMarkup({{"{H*)} byla použita minimální stanovená cena 30,00~Kč/m2\r", ""}})), 1);
    EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text.toStdString();
  }
  // A minimum of 0 raises nothing. Code 21 has 30 under 441/2013 and 0 under 199/2014, while code
  // 22 keeps 30 under both, so the two codes cannot share one rule.
  for (const auto &[decree, code, minimum] :
       std::initializer_list<std::tuple<int, int, double>>{{kDecree441of2013, 5, 10},
                                                           {kDecree441of2013, 21, 30},
                                                           {kDecree441of2013, 22, 30},
                                                           {kDecree199of2014, 5, 10},
                                                           {kDecree199of2014, 21, 0},
                                                           {kDecree199of2014, 22, 30},
                                                           {kDecree199of2014, 4, 0}}) {
    Document.Decree(decree);
    EXPECT_DOUBLE_EQ(OtherLandIndexMinimumPrice(code, CurrentSection()), minimum) << decree << " " << code;
  }
}

// Code 5: ZCU 1000 x 0.04 = 40; a parcel adjusted by -80 % gets 8.00, raised
// to 10.00 with its mark, and the note follows the table.
TEST_F(OtherLandTest, IndexKindParcelAdjustmentRaisedToTheMinimum) {
  Document.Decree(kDecree441of2013);
  // The pairs are area first, then adjustment. The -80 % is not held at -50 % as for kind 1019: 40
  // x 0.20 = 8 is raised to 10, times 100 m2 gives 1000, and the row shows -80. The second parcel
  // gets 40 x 10 = 400 without the mark.
  const int item = IndexLand(kOtherLandByIndexKind, 5, "§~9 odst.~5", AreaGrid({{100, -80}, {10, 0}}));
  Taken();
  EXPECT_DOUBLE_EQ(PriceOtherLandByLocationIndex(item, CurrentSection()), 1000 + 400);
  const QByteArray text = Taken();
  EXPECT_TRUE(Contains(text, {{"Výpočet ceny jiného pozemku podle {G§~9 odst.~5}. Základní cena se násobí "
                               "koeficientem podle vzorce",
                               kBody},
                              {"", "\\pard\\li600 "},
                              {"ZCU = ZC x 0,04,", ""}}))
      << text.toStdString();
  EXPECT_TRUE(Contains(text, {{"ZCU = 1~000,00~Kč/m2 x 0,04 = {B40,00~Kč/m2}", ""}}));
  EXPECT_TRUE(Contains(text, {{"101\tvodní plocha\t-80\t\t{M100}\t{B1~000,00}\t{H *)}", ""},
                              {"102\tvodní plocha\t0\t\t{M10}\t{B400,00}\t", ""}}))
      << text.toStdString();
  EXPECT_EQ(text.count(RenderMarkup({{"{H*)} byla použita minimální stanovená cena 10,00~Kč/m2\r", ""}})), 1);
}

TEST_F(OtherLandTest, IndexKindAverageAgriculturalPrice) {
  Document.Decree(kDecree441of2013);
  TScriptedUserInterface ui;
  // The cadastral area's own values: no warning.
  ChangeCurrentSection([&](TDataOddilu &s) {
    // These repeat the ZC of 20 and the surcharge of 10 of the parcel built below. Keep the two
    // places equal, because the test ends by expecting no message.
    s.PrumZCZem = 20;
    s.PrirazkaZem = 10;
  });
  const int item = IndexLand(kOtherLandByIndexKind, 4, "§~9 odst.~4", {}, AverageGrid({{"1", 20, 10, -10, 100}}));
  Taken();
  // 20 x 1.10 x 0.25 x 0.90 = 4.95 per m2.
  EXPECT_DOUBLE_EQ(ItemPriceByKind(item, kOtherLandByIndexKind, CurrentSection()), 495);
  const QByteArray text = Taken();
  EXPECT_TRUE(Contains(text, {{"Výpočet ceny jiného pozemku podle {G§~9 odst.~4}. Průměrná základní cena "
                               "zemědělských pozemků v daném katastrálním území se po úpravách násobí koeficientem "
                               "0,25. Tuto cenu lze na základě věcného zdůvodnění snížit až o 50 %.\r",
                               kBody}}))
      << text.toStdString();
  EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text.toStdString();
}

// ---------------------------------------------------------------- surface mining

class SurfaceMiningTest : public OtherLandTest {
protected:
  // The base SetUp has to run first, since it prepares the document changed here. The section
  // stored as number 1 gets the same municipality and base price of 1000 that the base SetUp put
  // into the loaded one, so stored and loaded settings agree at the start.
  void SetUp() override {
    OtherLandTest::SetUp();
    Document.Decree(kDecree199of2014);
    Document.NamedSections(
        {{1, QStringLiteral("Benešov")}, {2, QStringLiteral("Vlašim")}, {3, QStringLiteral("Louňovice")}});
    TTableBuilder project = builder->Table(kProjectTableTag);
    project.Int(kItemNameIdent, 0);
    project.Write();
    Section(1, 529299, 1000);
  }
  // Section Id in municipality Zuj with the base price Price.
  void Section(int Id, int Zuj, double Price, int Decree = kDecree199of2014, const QString &Adjustments = {}) {
    TDataOddilu d = SectionData(dpUredni, Decree, false);
    d.ZUJ = Zuj;
    d.NazevObce = Id == 1   ? QStringLiteral("Benešov")
                  : Id == 2 ? QStringLiteral("Vlašim")
                            : QStringLiteral("Louňovice");
    d.NazevVyjmenovane = d.NazevObce;
    d.ZCVyjmenovane = Price;
    d.PouzitUpravy = !Adjustments.isEmpty();
    d.UpravyZCStavebnich = Adjustments;
    StoreSectionData(dm.IOEngine, Id, d);
  }
  // An item of section 1, the loaded one.
  int MiningItem(std::initializer_list<std::pair<int, int>> Entries) {
    return IndexLand(kOtherLandByIndexKind, 22, "§~9 odst.~3", AreaGrid({{10, 0}}), {}, [&](TTableBuilder &t) {
      t.Int(kItemSectionIdent, 1);
      // Row -1 of the table holds its size: the number of entries in column 0 and the two columns
      // in column 1. The entries follow from row 0, each with its section and the municipality
      // code remembered for it. The size must match the rows written below.
      t.Int(kMiningMunicipalitiesIdent, int(Entries.size()), 0, -1).Int(kMiningMunicipalitiesIdent, 2, 1, -1);
      int k = 0;
      for (const auto &[section, zuj] : Entries) {
        t.Int(kMiningMunicipalitiesIdent, section, 0, k).Int(kMiningMunicipalitiesIdent, zuj, 1, k);
        ++k;
      }
    });
  }
  // To be called after an item that looks into other sections. It checks that the price, name and
  // adjustments of section 1 are current again and that the report text is not left suppressed,
  // since the next item is priced with this same state.
  void ExpectOwnSettings() {
    EXPECT_EQ(CurrentSection().ZCVyjmenovane, 1000);
    EXPECT_EQ(CurrentSection().NazevVyjmenovane, QStringLiteral("Benešov"));
    EXPECT_FALSE(CurrentSection().PouzitUpravy);
    EXPECT_TRUE(CurrentSection().UpravyZCStavebnich.isEmpty());
    EXPECT_FALSE(SuppressReportText);
  }
};

TEST_F(SurfaceMiningTest, HalfTheHighestOrTheLowest) {
  const char *half = "Pro výpočet ceny pozemku se použije polovina nejvyšší základní ceny obce, na jejíž území "
                     "vymezený prostor pro povrchovou těžbu zasahuje.";
  const char *lowest = "Pro výpočet ceny pozemku se použije nejnižší základní cena obce, na jejíž území vymezený "
                       "prostor pro povrchovou těžbu zasahuje.";
  // The result is the greater of half the highest and the lowest base price, with 1000 as the
  // item's own. For 400 the half wins, 500 against 400; for 600 the lowest wins, 600 against 500.
  // At 500 the two are equal and the text must name the lowest. For 3000 the highest is the other
  // municipality's: 1500 against 1000.
  const struct {
    double Other;
    double Zc;
    const char *Choice;
    const char *Listed;
  } cases[] = {
      {400, 500, half, "Vlašim\t400,00"},
      {600, 600, lowest, "Vlašim\t600,00"},
      {500, 500, lowest, "Vlašim\t500,00"},
      {3000, 1500, half, "Vlašim\t3~000,00"},
  };
  for (const auto &c : cases) {
    TScriptedUserInterface ui;
    Section(2, 529303, c.Other);
    // The item's own section is entered with municipality code 0 although section 1 is stored with
    // another one. No message is expected, so the own entry is not held to its code as the others
    // are.
    const int item = MiningItem({{1, 0}, {2, 529303}});
    Taken();
    EXPECT_DOUBLE_EQ(SurfaceMiningAreaBasePrice(item, CurrentSection()), c.Zc) << c.Other;
    const QByteArray text = Taken();
    EXPECT_TRUE(Contains(text, {{c.Choice, ""}, {"", ""}, {"", ""}})) << text.toStdString();
    EXPECT_TRUE(Contains(text, {{c.Listed, ""}})) << text.toStdString();
    ExpectOwnSettings();
    EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text.toStdString();
    // The item's table is current again.
    EXPECT_EQ(dm.IOEngine.ReadInteger(kParagraphIdent, -1), 22);
  }
  Section(2, 529303, 400);
  const int item = MiningItem({{1, 0}, {2, 529303}});
  Taken();
  SurfaceMiningAreaBasePrice(item, CurrentSection());
  EXPECT_TRUE(Contains(Taken(), {{"ZC = 1~000,00~Kč/m2 / 2 = {B500,00~Kč/m2}", ""}}));
}

// The item's own entry counts with the section handed to the writer, the
// others with their base prices under its decree, whatever section is loaded.
TEST_F(SurfaceMiningTest, TheSectionHandedCountsNotTheLoadedOne) {
  Section(2, 529303, 400);
  ExpectPricedByTheSectionHanded(SurfaceMiningAreaBasePrice, MiningItem({{1, 0}, {2, 529303}}));
}

// A single entry leaves nothing to compare, so the item's own 1000 is returned and not the 400 of
// the municipality listed.
TEST_F(SurfaceMiningTest, OneEntryGivesTheOrdinaryBasePrice) {
  Section(2, 529303, 400);
  const int item = MiningItem({{2, 529303}});
  EXPECT_DOUBLE_EQ(SurfaceMiningAreaBasePrice(item, CurrentSection()), 1000);
}

// An entry of another decree, of a changed municipality or of a section that
// is gone is left out, and the item is warned about each kind of fault.
TEST_F(SurfaceMiningTest, InvalidAndVanishedEntriesAreLeftOutWithAWarning) {
  // Each row spoils one thing about the second entry: the decree of its section, the code
  // remembered for it, or the section number itself. The price of 1000 shows that the entry was
  // dropped, because a valid entry of 400 would give half the highest, 500.
  const struct {
    const char *What;
    int Decree;
    int StoredZuj;
    int Section;
    const char *Warning;
  } cases[] = {
      {"another decree", kDecree345of2015, 529303, 2, "obsahuje neplatnou položku"},
      {"another municipality", kDecree199of2014, 500011, 2, "obsahuje neplatnou položku"},
      {"a section that is gone", kDecree199of2014, 529303, 7, "oddíl, který již v posudku není"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TScriptedUserInterface ui;
    Section(2, 529303, 400, c.Decree);
    const int item = MiningItem({{1, 0}, {c.Section, c.StoredZuj}});
    EXPECT_DOUBLE_EQ(SurfaceMiningAreaBasePrice(item, CurrentSection()), 1000);
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
    EXPECT_TRUE(ui.Messages[0].Text.contains(QString::fromUtf8(c.Warning))) << ui.Messages[0].Text.toStdString();
    ExpectOwnSettings();
  }
}

// A second entry that fails (its stored base-price adjustments are damaged)
// ends the item; the section's own settings are back, so that the items
// priced after it keep their own base price.
TEST_F(SurfaceMiningTest, AFailingEntryLeavesTheSectionsOwnBasePrice) {
  Section(2, 529303, 400);
  Section(3, 529311, 300, kDecree199of2014, QStringLiteral("not a packed table"));
  // The damaged entry stands last, after a foreign one that can be read, so the calculation is
  // interrupted when it has already been through another section.
  const int item = MiningItem({{1, 0}, {2, 529303}, {3, 529311}});
  EXPECT_ANY_THROW(SurfaceMiningAreaBasePrice(item, CurrentSection()));
  ExpectOwnSettings();
  // Shows the restored state on a real item: 1000 x 0.07 x 10 m2 = 700. Had the 300 or the 400 of
  // the other sections stayed in place, the price would be 210 or 280.
  const int water = IndexLand(kWaterAreaLandKind, 4, "§~8 odst.~4", AreaGrid({{10, 0}}));
  EXPECT_DOUBLE_EQ(ItemPriceByKind(water, kWaterAreaLandKind, CurrentSection()), 700);
}

// ---------------------------------------------------------------- kind 1049

TEST_F(OtherLandTest, WaterAreaLandWorkedValues) {
  // 333.33 x 0.07 = 23.3331, which is printed as 23,33 but multiplied unrounded: 100 m2 give
  // 2333.31 and not 2333. From 345/2015 the coefficients of codes 31 and 32 rise by 0.02 while
  // code 4 falls from 0.07 to 0.06, so 150 x 0.06 = 9 ends at the minimum of 10.
  const struct {
    const char *What;
    int Decree;
    int Code;
    double Zc;
    double Area;
    double Price;
    const char *Line;
  } cases[] = {
      {"ZCU is not rounded before the area", kDecree441of2013, 4, 333.33, 100, 2333.31,
       "ZCU = 333,33~Kč/m2 x 0,07 = {B23,33~Kč/m2}"},
      {"31 before 345/2015", kDecree441of2013, 31, 1000, 10, 600, "ZCU = 1~000,00~Kč/m2 x 0,06 = {B60,00~Kč/m2}"},
      {"31 from 345/2015", kDecree345of2015, 31, 1000, 10, 800, "ZCU = 1~000,00~Kč/m2 x 0,08 = {B80,00~Kč/m2}"},
      {"32 before 345/2015", kDecree441of2013, 32, 1000, 10, 500, "ZCU = 1~000,00~Kč/m2 x 0,05 = {B50,00~Kč/m2}"},
      {"32 from 345/2015", kDecree345of2015, 32, 1000, 10, 700, "ZCU = 1~000,00~Kč/m2 x 0,07 = {B70,00~Kč/m2}"},
      {"4 from 345/2015: 9 is raised to 10", kDecree345of2015, 4, 150, 10, 100,
       "ZCU = 150,00~Kč/m2 x 0,06 = {B10,00{H *)}~Kč/m2}"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = c.Zc; });
    const int item = IndexLand(kWaterAreaLandKind, c.Code, "§~8 odst.~3 písm.~a)", AreaGrid({{c.Area, 0}}));
    Taken();
    EXPECT_DOUBLE_EQ(ItemPriceByKind(item, kWaterAreaLandKind, CurrentSection()), c.Price);
    const QByteArray text = Taken();
    EXPECT_TRUE(Contains(text, {{c.Line, ""}})) << text.toStdString();
    // The total of 100 marks the one raised case, 10 x 10 m2. A new case that comes to 100 without
    // being raised would make this comparison fail.
    EXPECT_EQ(Contains(text, {{"{H*)} byla použita minimální stanovená cena 10,00~Kč/m2\r", ""}}), c.Price == 100);
    EXPECT_TRUE(ui.Messages.empty());
  }
}

TEST_F(OtherLandTest, WaterAreaLandExplanationAndAveragePrice) {
  Document.Decree(kDecree441of2013);
  const int item = IndexLand(kWaterAreaLandKind, 4, "§~8 odst.~4", AreaGrid({{10, 0}}));
  Taken();
  PriceWaterAreaLand(item, CurrentSection());
  EXPECT_TRUE(Contains(Taken(), {{"Výpočet ceny vodní plochy podle {G§~8 odst.~4}. Základní cena se násobí "
                                  "koeficientem podle vzorce",
                                  kBody},
                                 {"", "\\pard\\li600 "},
                                 {"ZCU = ZC x 0,07", ""},
                                 {"kde", "\\pard\\qj\\fi-600\\li600\\tx600 "}}));
  const int average =
      IndexLand(kWaterAreaLandKind, 6, "§~8 odst.~6", {}, AverageGrid({{"1", 2, 0, 0, 100}, {"2", 20, 0, 0, 10}}));
  Taken();
  EXPECT_DOUBLE_EQ(ItemPriceByKind(average, kWaterAreaLandKind, CurrentSection()), 100 + 50);
  const QByteArray text = Taken();
  EXPECT_TRUE(Contains(text, {{"Výpočet ceny pozemku vodní plochy podle {G§~8 odst.~6}. Průměrná základní cena "
                               "zemědělských pozemků v daném katastrálním území se po úpravách násobí koeficientem "
                               "0,25. Tuto cenu lze na základě věcného zdůvodnění snížit až o 50 %.\r",
                               kBody}}))
      << text.toStdString();
}

// Each route prices by the settings of the section it is handed, whatever
// section is loaded: under settings unlike the item's own loaded instead, the
// price and the report text stay the same, and the loaded settings stay as
// they were. Handing the writer those unlike settings does change the price
// or the text, so every case can tell the two apart.
TEST_F(OtherLandTest, TheSectionHandedToTheWriterDecidesNotTheLoadedOne) {
  using TWriter = double (*)(int, const TDataOddilu &);
  // Make is a function and not a finished item, because the item may be built only after the loop
  // has set the document type and the decree of its case. The first row is the only parcel here
  // with both adjustments set, so that their columns are used too.
  const struct {
    const char *What;
    int DocumentType;
    int Decree;
    TWriter Writer;
    std::function<int()> Make;
  } cases[] = {
      {"own price from a building-land price", dpUredni, kDecree3of2008, PriceOtherLandByDecree,
       [&] {
         return OtherLand(0, OwnGrid({{"1", 1000, 0, 100, 10, -5}}));
       }},
      {"own price of code 4 with its Kp", dpUredni, kDecree460of2009, PriceOtherLandByDecree,
       [&] {
         return OtherLand(4, OwnGrid({{"1", 1000, -10, 100}}));
       }},
      {"average agricultural price", dpUredni, kDecree540of2002, PriceOtherLandByDecree,
       [&] {
         return OtherLand(2, {}, AverageGrid({{"1", 10, 20, -80, 100}, {"2", 2, 0, 0, 10}}));
       }},
      {"state property", dpMajetekStatu, kPrinciples1May2008, PriceOtherLandStateProperty,
       [&] {
         return OtherLand(3, OwnGrid({{"1", 1000, -20, 100}}));
       }},
      {"index kind by population", dpUredni, kDecree441of2013, PriceOtherLandByLocationIndex,
       [&] {
         return IndexLand(kOtherLandByIndexKind, 22, "§~9 odst.~2 písm.~b)", AreaGrid({{10, 0}}));
       }},
      {"index kind by the listed base price", dpUredni, kDecree441of2013, PriceOtherLandByLocationIndex,
       [&] {
         return IndexLand(kOtherLandByIndexKind, 5, "§~9 odst.~5", AreaGrid({{100, -80}, {10, 0}}));
       }},
      {"water area", dpUredni, kDecree199of2014, PriceWaterAreaLand,
       [&] {
         return IndexLand(kWaterAreaLandKind, 4, "§~8 odst.~4", AreaGrid({{10, 0}}));
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TScriptedUserInterface ui;
    // Type and decree are set before c.Make() runs in the call below; building the item earlier
    // would create it under the settings of the previous case.
    Document.DocumentType(c.DocumentType);
    Document.Decree(c.Decree);
    ExpectPricedByTheSectionHanded(c.Writer, c.Make());
  }
}

TEST_F(OtherLandTest, AnItemWithoutParagraphStopsWithAMessage) {
  for (const int kind : {kOtherLandKind, kOtherLandByIndexKind, kWaterAreaLandKind}) {
    // The item has just a share and a description. Each kind must refuse it with an Exception and
    // not return a price, since without a paragraph no coefficient can be chosen.
    const int item = Item(kind, QStringLiteral("Pozemek"), [&](TTableBuilder &t) { Share(t); });
    EXPECT_THROW(ItemPriceByKind(item, kind, CurrentSection()), Exception) << kind;
  }
}

} // namespace

// The simplified valuation of the vegetation of a building plot: the share
// of the plot price by decree period, the unit price of 441/2013, the cover
// limit of 1 500 m2, and the plots that leave nothing to take a share of.

#include "engine/land/uStavPozemku.h"
#include "engine/report/uRozcestnik.h"
#include "engine/vegetation/uPorostZjednodusene.h"
#include "engine/vegetation/uZapisyVysadeb.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const QByteArray kPriceLine = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// What the plot's writer publishes while it prices the plot.
struct TFakePlot {
  // Price, Area and UnitPrice need not agree with each other, so a test can make a share of the
  // price and a price by area come out differently.
  double Price = 0;
  double Area = 0;
  double UnitPrice = 0;
  // Other land by its own price: the plot at the building-land unit price.
  double BuildingLandPrice = 0;
};
// Shared by the tests because PriceFakePlot is a free function with no access to the fixture;
// SetUp clears it so that no figures carry over.
TFakePlot FakePlot;

// Ignores the item position, so every plot item gets the same figures. The parcel is recorded
// before the plot is finished, and the building-land price is added to a running total, not
// assigned.
double PriceFakePlot(int) {
  RecordPlotParcel(FakePlot.UnitPrice, FakePlot.Area);
  LastPlotBuildingLandPrice += FakePlot.BuildingLandPrice;
  FinishRecordedPlot();
  return FakePlot.Price;
}

class PlantsSimplifiedTest : public LandReportTest {
protected:
  PlantsSimplifiedTest() : LandReportTest(QStringLiteral("PLOT")) {}
  void SetUp() override {
    LandReportTest::SetUp();
    // Clearing comes first, since it would otherwise drop the writers registered just below.
    ClearItemWriters();
    RegisterPlantingWriters();
    for (TItemWriter w : {TItemWriter::PriceBuildingPlotByDecree, TItemWriter::PriceLandByPriceIndex,
                          TItemWriter::PriceOtherLandByDecree})
      RegisterItemWriter(w, PriceFakePlot);
    FakePlot = {};
    // The plot is priced under its section's settings.
    CreateProjectTable();
    // The section entry has the same id as the items and the stored settings, which ties a plot to
    // the decree set by UseDecree.
    Sections = {SectionEntry(QStringLiteral("Pozemky"), kSection, dpUredni)};
    ActiveSectionId = kSection;
  }
  // The decree of the document and of the plots' section.
  void UseDecree(int Decree) {
    // The decree goes to three places: the document, the loaded section that CurrentSection()
    // returns, and the stored section data. A test calls this before it prices anything, so that
    // all three agree.
    Document.Decree(Decree);
    LoadSectionData(SectionData(dpUredni, Decree, false), kSection);
    StoreSectionData(DM->IOEngine, kSection, SectionData(dpUredni, Decree, false));
  }
  static constexpr int kSection = 1;
  void TearDown() override {
    // The writers are registered through free functions, not held by the fixture, so they are
    // removed here before the base class tears down.
    ClearItemWriters();
    LandReportTest::TearDown();
  }

  // The plot item's table id.
  int Plot(int Kind, int Variant = 1) {
    // Returns the id, which the vegetation item stores as its reference, whereas Vegetation
    // returns the position that the pricing function takes.
    return AddItem(*builder, Kind, QStringLiteral("Pozemek"), kSection,
                   [&](TTableBuilder &t) {
                     t.Int(kParagraphIdent, Variant);
                     t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1"));
                   })
        .Id;
  }
  // Covers: the covered areas, each typed as it stands.
  int Vegetation(int Type, int PlotId, const std::vector<double> &Covers, double Share = 1) {
    // Share is written both as a number and as text; the text is 1/2 for anything other than 1, so
    // 0.5 is the one other value for which the two agree.
    return AddItem(
               *builder, kPlantsSimplifiedKind, QStringLiteral("Porost"), kSection,
               [&](TTableBuilder &t) {
                 t.Text(kTypeChoiceIdent, QStringLiteral("Okrasné rostliny do 1 500 m2")).Int(kTypeChoiceIdent, Type);
                 t.Int(kItemReferencesIdent, PlotId);
                 // The first grid row is the heading, so covers {150, 50} make three rows, of
                 // which two carry areas that total 200 m2.
                 TTestGrid grid{{{QStringLiteral("Pol.")}, {}, {}, {}}};
                 int n = 0;
                 for (const double c : Covers)
                   grid.push_back(
                       {{QString::number(++n)}, {QStringLiteral("zahrada")}, {QString::number(c), c}, {QString(), c}});
                 t.Grid(kVegetationTableIdent, grid);
                 t.Double(kOwnershipShareIdent, Share)
                     .Text(kOwnershipShareIdent, Share == 1 ? QStringLiteral("1/1") : QStringLiteral("1/2"));
               })
        .Position;
  }
};

} // namespace

TEST(SimplifiedVegetation, PercentByKindAndDecreePeriod) {
  TDocumentState document;
  const struct {
    int Decree, Type;
    double Percent;
    const char *Subsection;
  } cases[] = {
      {kDecree540of2002, 0, 1.5, "odst. 2"}, {kDecree540of2002, 1, 5, "odst. 3"},
      {kDecree540of2002, 2, 4, "odst. 4"},   {kDecree3of2008, 0, 3.5, "odst. 3"},
      {kDecree3of2008, 1, 7.5, "odst. 4"},   {kDecree3of2008, 2, 5.5, "odst. 5"},
      {kDecree441of2013, 0, 4.5, "odst. 3"}, {kDecree441of2013, 1, 8.5, "odst. 4"},
      {kDecree441of2013, 2, 6.5, "odst. 5"}, {kDecree441of2013, 3, 0, ""},
  };
  for (const auto &c : cases) {
    document.Decree(c.Decree);
    // Declared anew for each case, so the empty subsection expected for type 3 cannot be hidden or
    // faked by the text of the case before.
    QString subsection;
    EXPECT_DOUBLE_EQ(SimplifiedVegetationPercent(c.Type, subsection, CurrentSection()), c.Percent)
        << c.Decree << " " << c.Type;
    EXPECT_EQ(subsection, QString::fromUtf8(c.Subsection));
  }
}

// 0.05 x 1 000 000 x 200 / 1 000 = 10 000.
TEST_F(PlantsSimplifiedTest, OrnamentalPlantsBefore2008TakeTheirShareOfThePlotPrice) {
  UseDecree(kDecree540of2002);
  FakePlot = {1000000, 1000, 1000};
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(PricePlantsSimplified(Vegetation(1, Plot(kBuildingLandKind), {150, 50}), CurrentSection()), 10000);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{T("Výchozí cena\t1~000~000,00~Kč x (200,00~m2 / 1~000~m2) x 0,05 = {B10~000,00~Kč}"), kPriceLine}})))
      << text.toStdString();
  EXPECT_TRUE(ui.Messages.isEmpty());
}

// Other land by its own price: the share is taken of the plot at the
// building-land unit price, not of its own lower price; 0.05 x 1 000 000 x
// 200 / 1 000 = 10 000.
TEST_F(PlantsSimplifiedTest, OnOtherLandTheShareIsOfThePlotAtTheBuildingLandPrice) {
  UseDecree(kDecree540of2002);
  // The plot's own price of 70 000 would give 0.05 x 70 000 x 200 / 1 000 = 700, so a result of 10
  // 000 shows which price was used.
  FakePlot = {70000, 1000, 1000, 1000000};
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(PricePlantsSimplified(Vegetation(1, Plot(kOtherLandKind, 0), {150, 50}), CurrentSection()), 10000);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{T("Výchozí cena\t1~000~000,00~Kč x (200,00~m2 / 1~000~m2) x 0,05 = {B10~000,00~Kč}"), kPriceLine}})))
      << text.toStdString();
  // Only the note that the building-land price is used.
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("nelze zjednodušené ocenění použít")))
      << ui.Messages[0].Text.toStdString();
}

TEST_F(PlantsSimplifiedTest, FruitTreesFrom2008NameTheCoefficient) {
  UseDecree(kDecree3of2008);
  // 0.035 x 100 000 x 100 / 1 000 = 350.
  FakePlot = {100000, 1000, 100};
  EXPECT_DOUBLE_EQ(PricePlantsSimplified(Vegetation(0, Plot(kBuildingLandKind), {100}), CurrentSection()), 350);
  const QByteArray text = Taken();
  // Matches the raw RTF, so the coefficient must appear in bold and in colour as well as with the
  // right value.
  EXPECT_TRUE(text.contains("koeficientu \\b\\cf5 0,035\\b0\\cf0 .")) << text.toStdString();
}

// 1 200 x 500 x 0.065 = 39 000, halved by the share.
TEST_F(PlantsSimplifiedTest, From2013TheUnitPriceOfAPlotByIndex) {
  UseDecree(kDecree441of2013);
  // 5 000 x 1 200 is also the plot price, so a share of that price would give the same 39 000; the
  // report line checked below is what proves the unit price was used.
  FakePlot = {6000000, 5000, 1200};
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(
      PricePlantsSimplified(Vegetation(2, Plot(kBuildingLandByIndexKind, 1), {500}, 0.5), CurrentSection()), 19500);
  const QByteArray text = Taken();
  // The line shows the amount before the ownership share, hence 39 000 here against the 19 500
  // returned.
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("Výchozí cena\t1~200,00~Kč/m2 x 500,00~m2 x 0,065 = {B39~000,00~Kč}"), kPriceLine}})))
      << text.toStdString();
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(PlantsSimplifiedTest, ACoverOf1500IsAllowedAndAboveItWarns) {
  UseDecree(kDecree441of2013);
  // 1 000 x 1 500 x 0.085 = 127 500, while a share of the plot price would give 6 000 000 x 1 500
  // / 5 000 x 0.085 = 153 000.
  FakePlot = {6000000, 5000, 1000};
  const struct {
    double Cover, Price;
    bool Warned;
  } cases[] = {{1500, 127500, false}, {1500.01, 0, true}};
  for (const auto &c : cases) {
    TScriptedUserInterface ui;
    // The cover is split over two rows, 1 000 and 500 or 500.01, so neither row passes the limit
    // alone and the sum has to be what is compared.
    EXPECT_DOUBLE_EQ(PricePlantsSimplified(Vegetation(1, Plot(kBuildingLandByIndexKind, 1), {1000, c.Cover - 1000}),
                                           CurrentSection()),
                     c.Price)
        << c.Cover;
    // Takes this case's report text away so that it does not run into the next case.
    Taken();
    // Asserts rather than expects, because Messages[0] is read next and must exist.
    ASSERT_EQ(ui.Messages.size(), c.Warned ? 1 : 0) << c.Cover;
    if (c.Warned) {
      EXPECT_TRUE(ui.Messages[0].Text.endsWith(QStringLiteral("celková pokryvná plocha je větší než 1 500 m2, proto "
                                                              "nelze zjednodušené ocenění použít !")))
          << ui.Messages[0].Text.toStdString();
    }
  }
}

// Each of them priced the vegetation at 0 without a word.
TEST_F(PlantsSimplifiedTest, NoPlotADeletedPlotOrAPlotWithoutAreaAreWarnedAbout) {
  UseDecree(kDecree540of2002);
  // One plot serves all the cases; adding 1 000 to its id gives a reference that no item in this
  // small table has.
  const int plot = Plot(kBuildingLandKind);
  const struct {
    int PlotId;
    double Area;
    const char *Message;
  } cases[] = {
      {-1, 1000, "není zvolen pozemek s porostem, cena porostu je nulová !"},
      {plot + 1000, 1000, "zvolený pozemek s porostem již v posudku není, cena porostu je nulová !"},
      {plot, 0, "výměra pozemku s porostem je nulová, cena porostu je nulová !"},
  };
  for (const auto &c : cases) {
    // The area is the divisor in the share of the plot price, so the last case, with 0, has to end
    // in a message and a zero price, not a division.
    FakePlot = {1000000, c.Area, 1000};
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(PricePlantsSimplified(Vegetation(1, c.PlotId, {200}), CurrentSection()), 0) << c.Message;
    Taken();
    ASSERT_EQ(ui.Messages.size(), 1) << c.Message;
    EXPECT_TRUE(ui.Messages[0].Text.endsWith(QString::fromUtf8(c.Message))) << ui.Messages[0].Text.toStdString();
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
  }
}

TEST_F(PlantsSimplifiedTest, APlotByIndexOfAnotherVariantHasNoPrice) {
  UseDecree(kDecree441of2013);
  // The same figures as in the unit price test above, but the plot is of variant 0 instead of 1.
  FakePlot = {6000000, 5000, 1200};
  TScriptedUserInterface ui;
  // From 441/2013 the unit price counts, so the variant's warning is what tells.
  PricePlantsSimplified(Vegetation(2, Plot(kBuildingLandByIndexKind, 0), {500}), CurrentSection());
  Taken();
  ASSERT_FALSE(ui.Messages.isEmpty());
  EXPECT_TRUE(
      ui.Messages[0].Text.contains(QStringLiteral("zjednodušené ocenění lze použít pouze pro stavební pozemky")))
      << ui.Messages[0].Text.toStdString();
}

// A damaged row count of the covers stops the price at once instead of
// reading rows for hours.
TEST_F(PlantsSimplifiedTest, ADamagedRowCountStopsThePrice) {
  UseDecree(kDecree540of2002);
  FakePlot = {1000000, 1000, 1000};
  TScriptedUserInterface ui;
  // The grid really holds three rows. The first count is about a million, the second the largest a
  // 32-bit integer can hold, where even adding one would overflow.
  for (std::int32_t count : {1 << 20, std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(count);
    const int position = WithCount(Vegetation(1, Plot(kBuildingLandKind), {150, 50}), kVegetationTableIdent, count);
    try {
      PricePlantsSimplified(position, CurrentSection());
      // Reached only if the pricing returns normally, which means the damaged count went
      // unnoticed.
      ADD_FAILURE() << "priced";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Datový soubor je poškozen !"));
    }
  }
}

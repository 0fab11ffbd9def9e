// A building plot outside the price map priced by the price-comparison
// index, the road-land index or the location coefficient of its paragraph:
// the reduction of a large functional unit, the minimum prices with the
// land use stored in the item, the limits of road plots, and the recorded
// plot.

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaObceATrhuPozemku.h"
#include "decree/uPasmaPolohyPozemku.h"
#include "decree/uPolohaOceneni.h"
#include "decree/uSloupcePasem.h"
#include "engine/land/uPozemekIndexem.h"
#include "engine/land/uPozemky.h"
#include "engine/land/uStavPozemku.h"
#include "engine/report/uIndexPorovnani.h"
#include "engine/report/uRozcestnik.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

constexpr char kBody[] = "\\pard\\qj\\f0 ";
constexpr char kFormula[] = "\\pard\\li600 ";
constexpr char kLegend[] = "\\pard\\qj\\fi-600\\li600\\tx600 ";
constexpr char kIndexLine[] = "\\pard\\qj\\tx3000\\f0 ";

class LandIndexTest : public LandReportTest {
protected:
  LandIndexTest() : LandReportTest(QStringLiteral("landindex")) {}
  void SetUp() override {
    LandReportTest::SetUp();
    Document.Decree(kDecree441of2013);
    Document.ValuationDate(DateToDayNumber(QDate(2014, 3, 1)));
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = QStringLiteral("Benešov");
      s.ZCVyjmenovane = 1000;
      s.PouzitUpravy = false;
    });
    CalcDescriptionMode = 2;
    MinimumPriceLandUse = 0;
    ResetLastPlot();
  }
  void TearDown() override {
    MinimumPriceLandUse = 0;
    ResetLastPlot();
    LandReportTest::TearDown();
  }

  static TTestGrid Parcels(std::initializer_list<double> Areas) {
    TTestGrid g{{{QStringLiteral("č.")}, {QStringLiteral("popis")}, {QStringLiteral("výměra")}}};
    int n = 1;
    for (double a : Areas)
      g.push_back({{QString::number(100 + n++)}, {QStringLiteral("zahrada")}, {QString::number(a), a}});
    return g;
  }

  // A plot of kind 1047 by the paragraph Code; Fill adds bands or a land use.
  int Plot(int Code, const char *Paragraph, double Vp, const TTestGrid &Rows,
           const std::function<void(TTableBuilder &)> &Fill = {}) {
    return Item(1047, QStringLiteral("Pozemek"), [&](TTableBuilder &t) {
      t.Text(kParagraphIdent, T(Paragraph)).Int(kParagraphIdent, Code);
      t.Double(kFunctionalUnitAreaIdent, Vp).Grid(kBuildingLandParcelTableIdent, Rows);
      t.String(kItemDescriptionIdent, QByteArray());
      t.Text(kOwnershipShareIdent, QStringLiteral("1/1")).Double(kOwnershipShareIdent, 1);
      if (Fill)
        Fill(t);
    });
  }

  static std::function<void(TTableBuilder &)> Bands(int Ident, std::vector<int> Bands,
                                                    std::vector<std::pair<int, double>> Entered = {}) {
    return [=](TTableBuilder &t) {
      int row = 0;
      for (int b : Bands)
        t.Int(Ident, b, 0, row++);
      for (const auto &[r, v] : Entered)
        t.Double(Ident, v, 1, r);
    };
  }
};

// Location plot before 199/2014 with a functional unit of 2000 m2:
// ZCU = 1000 x 0.8 = 800, x R 0.9 = 720 per m2; no index is computed.
TEST_F(LandIndexTest, LocationPlotWithReductionGolden) {
  const int plot = Plot(5, "§~4 odst.~5", 2000, Parcels({600, 900.5}));
  Taken();
  EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(plot, CurrentSection()), 432000 + 648360);
  EXPECT_EQ(LastPlotUnitPrice, 720);
  EXPECT_EQ(LastPlotArea, 1500.5);
  EXPECT_FALSE(LastPlotUnitPricesDiffer);
  const QByteArray text = Taken();
  EXPECT_EQ(text, ReadGolden("land_index_location_441_2013.rtf", text));
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"Výpočet ceny stavebního pozemku neoceněného v cenové mapě stavebních pozemků podle {G§~4 odst.~5}. "
        "Základní cena se násobí koeficientem podle vzorce",
        kBody},
       {"", kFormula},
       {"ZCU = ZC x 0,80,", ""},
       {"kde", kLegend},
       {"ZCU\tzákladní cena upravená stavebního pozemku,", ""},
       {"ZC\tzákladní cena stavebního pozemku.", ""},
       {"", kBody},
       {"Je-li součet výměr všech pozemků ve funkčním celku se stavbou oceňovanou podle §~13, 14, 35 a 36, "
        "popřípadě s jejich příslušenstvím, větší než 1000 m{H2}, vynásobí se základní cena upravená pozemku "
        "redukčním koeficientem vypočteným podle vzorce",
        kBody},
       {"", kFormula},
       {"R = (200 + 0,8 x {E vp) / {E vp,", ""},
       {"kde", kLegend},
       {"R\tredukční koeficient,", ""},
       {"vp\tvýměra pozemků ve funkčním celku.", ""},
       {"", kBody}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"R = (200 + 0,8 x 2~000,00~m2) / 2~000,00~m2 = {B0,90}\tredukční koeficient", ""},
                    {"", ""},
                    {"ZCU = 1~000,00~Kč/m2 x 0,80 x 0,90 = {B720,00~Kč/m2}", ""},
                    {"", ""},
                    {"Pol.\tpopis\tvýměra\tcena\t", "\\pard\\tx600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 "},
                    {"{Učíslo\t\tpozemku [m2]\tpozemku [Kč]\t}", ""},
                    {"101\tzahrada\t{M600}\t{B432~000,00}\t", ""},
                    {"102\tzahrada\t{M900,5}\t{B648~360,00}\t", ""}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"{U\t}", "\\pard\\qj\\tqr\\tx8800\\f0 "},
                    {"Celkem\t{M1~500,5}\t{B1~080~360,00}\t", "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
}

// 1000 m2 itself is not reduced: no legend and no R line.
TEST_F(LandIndexTest, FunctionalUnitOf1000IsNotReduced) {
  const int plot = Plot(5, "§~4 odst.~5", 1000, Parcels({100}));
  Taken();
  EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(plot, CurrentSection()), 80000);
  const QByteArray text = Taken();
  EXPECT_FALSE(text.contains("R = (200"));
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZCU = 1~000,00~Kč/m2 x 0,80 = {B800,00~Kč/m2}", ""}})));
}

// The coefficient of each location paragraph and its minimum: a cheap
// municipality's plot is raised to the minimum with the mark and the note.
TEST_F(LandIndexTest, LocationCoefficientsAndMinimum) {
  const struct {
    int Code;
    double Zc;
    double Zcu;
    const char *Line;
    const char *Note;
  } cases[] = {
      {5, 1000, 800, "ZCU = 1~000,00~Kč/m2 x 0,80 = {B800,00~Kč/m2}", nullptr},
      {61, 1000, 850, "ZCU = 1~000,00~Kč/m2 x 0,85 = {B850,00~Kč/m2}", nullptr},
      {62, 1000, 600, "ZCU = 1~000,00~Kč/m2 x 0,60 = {B600,00~Kč/m2}", nullptr},
      {5, 30, 30, "ZCU = 30,00~Kč/m2 x 0,80 = {B30,00{H *)}~Kč/m2}",
       "{H*)} byla použita minimální stanovená cena 30,00~Kč/m2\r"},
      {61, 20, 20, "ZCU = 20,00~Kč/m2 x 0,85 = {B20,00{H *)}~Kč/m2}",
       "{H*)} byla použita minimální stanovená cena 20,00~Kč/m2\r"},
      {62, 10, 10, "ZCU = 10,00~Kč/m2 x 0,60 = {B10,00{H *)}~Kč/m2}",
       "{H*)} byla použita minimální stanovená cena 10,00~Kč/m2\r"},
  };
  for (const auto &c : cases) {
    ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = c.Zc; });
    const int plot = Plot(c.Code, "§~4 odst.~6", 0, Parcels({10}));
    Taken();
    EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(plot, CurrentSection()), c.Zcu * 10) << c.Code << " " << c.Zc;
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{c.Line, ""}}))) << c.Code << " " << c.Zc;
    if (c.Note) {
      EXPECT_TRUE(text.contains(RenderMarkup({{c.Line, ""}, {"", ""}, {c.Note, ""}}))) << c.Code;
    } else {
      EXPECT_FALSE(text.contains("{H*)}")) << c.Code;
    }
  }
}

// Road plots before 199/2014: the product of the four factors, halved for
// paragraph 4; paragraph 31 held between 0.4 and 1.2 of ZC.
TEST_F(LandIndexTest, RoadPlotsBefore199) {
  const struct {
    int Code;
    std::vector<int> Bands;
    double Zcu;
    const char *Formula;
    const char *Line;
    const char *Note;
  } cases[] = {
      // 0.8 x 1 x 1 x 1.
      {3,
       {0, 0, 0, 0},
       800,
       "ZCU = ZC x P{D1} x P{D2} x P{D3} x P{D4},",
       "ZCU = 1~000,00~Kč/m2 x 0,80 = {B800,00~Kč/m2}",
       nullptr},
      {4,
       {0, 0, 0, 0},
       400,
       "ZCU = ZC x P{D1} x P{D2} x P{D3} x P{D4} x 0,5,",
       "ZCU = 1~000,00~Kč/m2 x 0,80 x 0,5 = {B400,00~Kč/m2}",
       nullptr},
      // 0.5 x 0.7 x 1 x 0.85 = 0.298: 298 is raised to ZC x 0.4.
      {31,
       {2, 2, 0, 1},
       400,
       "ZCU = ZC x P{D1} x P{D2} x P{D3} x P{D4},",
       "ZCU = 1~000,00~Kč/m2 x 0,298 = {B400,00{H *)}~Kč/m2}",
       "{H*)} byla použita minimální stanovená cena 400,00~Kč/m2\r"},
      // Paragraph 3 has no such limit.
      {3,
       {2, 2, 0, 1},
       298,
       "ZCU = ZC x P{D1} x P{D2} x P{D3} x P{D4},",
       "ZCU = 1~000,00~Kč/m2 x 0,298 = {B298,00~Kč/m2}",
       nullptr},
  };
  for (const auto &c : cases) {
    ResetItemHeadingState();
    const int plot = Plot(c.Code, "§~4 odst.~3", 0, Parcels({10}), Bands(kRoadLandIndexIdent, c.Bands));
    Taken();
    EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(plot, CurrentSection()), c.Zcu * 10) << c.Code;
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{"", kFormula}, {c.Formula, ""}, {"kde", kLegend}}))) << c.Code;
    EXPECT_TRUE(text.contains(RenderMarkup({{c.Line, ""}}))) << c.Code;
    if (c.Note) {
      EXPECT_TRUE(text.contains(RenderMarkup({{c.Line, ""}, {"", ""}, {c.Note, ""}}))) << c.Code;
    } else {
      EXPECT_FALSE(text.contains("{H*)}")) << c.Code;
    }
  }
}

// Paragraph 31 under 199/2014 is held between 0.15 and 0.75 of ZC; from
// 345/2015 it is not.
TEST_F(LandIndexTest, RoadPlotLimitsFrom199) {
  // I = 1.15 x (1 - 0.3) = 0.805; I = 0.6 x (1 - 0.55 - 0.2 - 0.05) = 0.12.
  const auto high = Bands(kRoadLandIndexIdent, {0, 0, 0, 0, 1}, {{4, 1.15}});
  const auto low = Bands(kRoadLandIndexIdent, {3, 3, 1, 0, 0});
  const struct {
    int Decree;
    const std::function<void(TTableBuilder &)> *Fill;
    double Zcu;
    const char *Line;
  } cases[] = {
      {kDecree199of2014, &high, 750, "ZCU = 1~000,00~Kč/m2 x 0,805 = {B750,00{H *)}~Kč/m2}"},
      {kDecree199of2014, &low, 150, "ZCU = 1~000,00~Kč/m2 x 0,12 = {B150,00{H *)}~Kč/m2}"},
      {kDecree345of2015, &high, 805, "ZCU = 1~000,00~Kč/m2 x 0,805 = {B805,00~Kč/m2}"},
      {kDecree345of2015, &low, 120, "ZCU = 1~000,00~Kč/m2 x 0,12 = {B120,00~Kč/m2}"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const int plot = Plot(31, "§~4 odst.~3", 0, Parcels({10}), *c.Fill);
    Taken();
    EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(plot, CurrentSection()), c.Zcu * 10) << c.Decree << " " << c.Zcu;
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{c.Line, ""}}))) << c.Decree << " " << c.Zcu;
  }
}

// The land use of the price assessment 1/2016 stored with the item decides,
// whatever the window chose last; an item stored without one takes the
// window's choice.
TEST_F(LandIndexTest, LandUseMinimumIsStoredWithTheItem) {
  Document.Decree(kDecree345of2015);
  // I = 0.6 x (1 - 0.3) = 0.42; ZC 100 gives 42 per m2.
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 100; });
  const auto road = [](int LandUse) {
    return [=](TTableBuilder &t) {
      Bands(kRoadLandIndexIdent, {0, 0, 0, 0, 0})(t);
      if (LandUse >= 0)
        t.Int(kMinimumPriceLandUseIdent, LandUse);
    };
  };
  const struct {
    int Stored;
    int Window;
    double Zcu;
    const char *Line;
  } cases[] = {
      {2, 0, 100, "ZCU = 100,00~Kč/m2 x 0,42 = {B100,00{H *)}~Kč/m2}"},
      {2, 3, 100, "ZCU = 100,00~Kč/m2 x 0,42 = {B100,00{H *)}~Kč/m2}"},
      {0, 2, 42, "ZCU = 100,00~Kč/m2 x 0,42 = {B42,00~Kč/m2}"},
      {3, 0, 50, "ZCU = 100,00~Kč/m2 x 0,42 = {B50,00{H *)}~Kč/m2}"},
      {-1, 1, 75, "ZCU = 100,00~Kč/m2 x 0,42 = {B75,00{H *)}~Kč/m2}"},
      {-1, 0, 42, "ZCU = 100,00~Kč/m2 x 0,42 = {B42,00~Kč/m2}"},
  };
  for (const auto &c : cases) {
    MinimumPriceLandUse = c.Window;
    const int plot = Plot(3, "§~4 odst.~3", 0, Parcels({10}), road(c.Stored));
    Taken();
    EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(plot, CurrentSection()), c.Zcu * 10) << c.Stored << " " << c.Window;
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{c.Line, ""}}))) << c.Stored << " " << c.Window;
    if (c.Zcu != 42) {
      EXPECT_TRUE(text.contains(RenderMarkup({{QStringLiteral("{H*)} byla použita minimální stanovená cena ") +
                                                   FormatMoney(2, c.Zcu) + T("~Kč/m2 podle výměru MF č.1/2016\r"),
                                               ""}})))
          << c.Stored << " " << c.Window;
    }
  }
}

// A plot of 20 per m2 is raised to 30 by the decree; with the flood-defence
// land use it becomes 60 and only the note of the price assessment stays.
TEST_F(LandIndexTest, PriceAssessmentMinimumReplacesTheDecreeMinimum) {
  Document.Decree(kDecree345of2015);
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 100; });
  // I = 0.6 x (1 - 0.4 - 0.2 - 0.05 - 0.15) = 0.12: 12 per m2.
  const auto road = [](int LandUse) {
    return [=](TTableBuilder &t) {
      Bands(kRoadLandIndexIdent, {1, 3, 1, 1, 0}, {{3, -0.15}})(t);
      t.Int(kMinimumPriceLandUseIdent, LandUse);
    };
  };
  const int plain = Plot(3, "§~4 odst.~3", 0, Parcels({10}), road(0));
  Taken();
  EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(plain, CurrentSection()), 300);
  QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZCU = 100,00~Kč/m2 x 0,12 = {B30,00{H *)}~Kč/m2}", ""},
                                          {"", ""},
                                          {"{H*)} byla použita minimální stanovená cena 30,00~Kč/m2\r", ""}})));
  const int defended = Plot(3, "§~4 odst.~3", 0, Parcels({10}), road(4));
  Taken();
  EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(defended, CurrentSection()), 600);
  text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"ZCU = 100,00~Kč/m2 x 0,12 = {B60,00{H *)}~Kč/m2}", ""},
                    {"", ""},
                    {"{H*)} byla použita minimální stanovená cena 60,00~Kč/m2 podle výměru MF č.1/2016\r", ""}})));
  EXPECT_FALSE(text.contains("30,00"));
}

// Paragraph 2 multiplies by 0.8 before 345/2015; from it paragraph 2 does not
// and paragraph 21 does. The program lacks the band values of the location
// tables of land of 441/2013 as first published, so there the index stops
// the pricing after the explanation; from 199/2014 it prices.
TEST_F(LandIndexTest, IndexPlotsAndTheFactorOfParagraph2) {
  const struct {
    int Decree;
    int Code;
    const char *Formula;
    const char *Market;
  } cases[] = {
      {kDecree441of2013, 1, "ZCU = ZC x I,", "I{DT}\tindex trhu se určí podle vzorce I{DT} = P{D5} x (1 + {E P{Di}),"},
      {kDecree441of2013, 2, "ZCU = ZC x I x 0,8,",
       "I{DT}\tindex trhu se určí podle vzorce I{DT} = P{D5} x (1 + {E P{Di}),"},
      {kDecree199of2014, 2, "ZCU = ZC x I x 0,8,",
       "I{DT}\tindex trhu se určí podle vzorce I{DT} = P{D6} x (1 + {E P{Di}),"},
      {kDecree345of2015, 2, "ZCU = ZC x I,", "I{DT}\tindex trhu se určí podle vzorce I{DT} = P{D6} x (1 + {E P{Di}),"},
      {kDecree345of2015, 21, "ZCU = ZC x I x 0,8,",
       "I{DT}\tindex trhu se určí podle vzorce I{DT} = P{D6} x (1 + {E P{Di}),"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const int plot = Plot(c.Code, "§~4 odst.~2", 0, Parcels({10}));
    Taken();
    if (c.Decree == kDecree441of2013) {
      EXPECT_THROW(PriceLandByPriceIndex(plot, CurrentSection()), EMissingBandValues) << c.Decree << " " << c.Code;
    } else {
      EXPECT_NO_THROW(PriceLandByPriceIndex(plot, CurrentSection())) << c.Decree << " " << c.Code;
    }
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup(
        {{"Výpočet ceny stavebního pozemku neoceněného v cenové mapě stavebních pozemků podle {G§~4 odst.~2}. "
          "Základní cena se násobí indexem cenového porovnání podle vzorce",
          kBody},
         {"", kFormula},
         {c.Formula, ""},
         {"kde", kLegend},
         {"ZCU\tzákladní cena upravená stavebního pozemku,", ""},
         {"ZC\tzákladní cena stavebního pozemku,", ""},
         {"I\tindex cenového porovnání zjištěný podle vzorce I = I{DT} x I{DO} x I{DP},", ""},
         {"", ""},
         {c.Market, ""}})))
        << c.Decree << " " << c.Code;
    EXPECT_TRUE(text.contains(RenderMarkup({{"{BVýpočet indexu cenového porovnání}", ""}, {"", ""}})));
  }
}

// The plot of a family house in Benešov valued on 1.6.2016 (53/2016, which
// keeps the location bands of 345/2015): the base price is the listed one
// of 53/2016, the location index is built from the decree's bands.
//   IT = 1,00 x (1 + 0) = 1 (flood zone IV, the other bands 0),
//   IO = 1 + 0 = 1,
//   IP = 1,00 (kind 1) x (1 + 0,04 + 0,02 + 0 - 0,01 + 0,01 - 0,07 + (-0,05 entered) + 0 + 0 + 0) = 0,94,
//   I = 1 x 1 x 0,94 = 0,94; ZC 1 950 Kč/m2 (annex 2 table 1, Benešov);
//   ZCU = 1 950 x 0,94 = 1 833 Kč/m2; 800 m2 x 1 833 = 1 466 400 Kč.
TEST_F(LandIndexTest, FamilyHousePlotOf2016PricesByTheDecreesBands) {
  Document.Decree(kDecree53of2016);
  Document.ValuationDate(DateToDayNumber(QDate(2016, 6, 1)));
  ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = 16000; });
  const TVyjmenovanaCena benesov = ZjistiVyjmenovanouCenu(QString(), 529303, QStringLiteral("BENEŠOV"));
  ASSERT_TRUE(benesov.Nalezena);
  EXPECT_EQ(benesov.Cena, 1950);
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = benesov.Cena; });

  TPolePorovnavaci market, limiting, location;
  BuildMarketIndexBands(market, CurrentSection());
  BuildLandLimitingInfluenceBands(limiting, CurrentSection());
  ASSERT_NO_THROW(BuildLandLocationIndexBands(1, location, CurrentSection()));
  // The first band of each row whose value is the one wanted.
  const auto band = [](const TPolePorovnavaci &Table, int Row, double Value) {
    const TTabPorovnavaciRadek &r = Table.TabPorovnavaci.at(std::size_t(Row));
    for (int b = 0; b < BandCount(r); ++b)
      if (r.Hodnoty[std::size_t(b)] == Value)
        return b;
    ADD_FAILURE() << "row " << Row << " has no band of " << Value;
    return 0;
  };
  const int plot = Plot(1, "§~4 odst.~1", 0, Parcels({800}), [&](TTableBuilder &t) {
    const double trh[] = {0, 0, 0, 0, 0, 1};
    for (int r = 0; r < 6; ++r)
      t.Int(kMarketIndexIdent, band(market, r, trh[r]), 0, r);
    for (int r = 0; r < int(limiting.TabPorovnavaci.size()); ++r)
      t.Int(kLimitingInfluencesIndexIdent, band(limiting, r, 0), 0, r);
    t.Int(kLocationIndexIdent, 1, -1, -1);
    // Kind 1; bands I, II, I, II, VII, I, II, I (entered), II, II.
    const int poloha[] = {1, 0, 1, 0, 1, 6, 0, 1, 0, 1, 1};
    for (int r = 0; r < 11; ++r)
      t.Int(kLocationIndexIdent, poloha[r], 0, r);
    t.Double(kLocationIndexIdent, -0.05, 1, 8);
  });
  Taken();
  EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(plot, CurrentSection()), 1466400);
  EXPECT_EQ(LastPlotUnitPrice, 1833);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"I = 1,00 x 1,00 x 0,94 = {B0,94}\tindex cenového porovnání", kIndexLine}})))
      << text.toStdString();
}

// The second plot of a paragraph refers to the first one's explanation; its
// index lines, ZCU and table are still written.
TEST_F(LandIndexTest, SecondPlotRefersToTheExplanation) {
  CalcDescriptionMode = 0;
  const int first = Plot(5, "§~4 odst.~5", 0, Parcels({10}));
  const int second = Plot(5, "§~4 odst.~5", 0, Parcels({20}));
  Taken();
  PriceLandByPriceIndex(first, CurrentSection());
  EXPECT_TRUE(Taken().contains(RenderMarkup({{"ZCU = ZC x 0,80,", ""}})));
  EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(second, CurrentSection()), 16000);
  const QByteArray text = Taken();
  EXPECT_FALSE(text.contains(RenderMarkup({{"ZCU = ZC x 0,80,", ""}})));
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"Postup výpočtu ceny stavebního pozemku je uveden v ocenění položky \"Pozemek\".",
                                   "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "},
                                  {"", kBody}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZCU = 1~000,00~Kč/m2 x 0,80 = {B800,00~Kč/m2}", ""}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"101\tzahrada\t{M20}\t{B16~000,00}\t", ""}})));
}

// No paragraph: no heading, no formula, a price of 0 without a warning; no
// parcels: a total of 0. A municipality without a base price is warned about.
TEST_F(LandIndexTest, NoParagraphNoParcelsAndNoBasePrice) {
  const int none = Plot(-1, "", 0, Parcels({10}));
  Taken();
  EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(none, CurrentSection()), 0);
  QByteArray text = Taken();
  EXPECT_FALSE(text.contains("ZCU"));
  EXPECT_FALSE(text.contains("neocen"));
  EXPECT_TRUE(text.contains(RenderMarkup({{"101\tzahrada\t{M10}\t{B0,00}\t", ""}})));
  EXPECT_EQ(LastPlotArea, 10);
  EXPECT_EQ(LastPlotUnitPrice, 0);

  const int empty = Plot(5, "§~4 odst.~5", 0, Parcels({}));
  Taken();
  EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(empty, CurrentSection()), 0);
  EXPECT_TRUE(Taken().contains(
      RenderMarkup({{"Celkem\t{M0}\t{B0,00}\t", "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));

  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 0; });
  TScriptedUserInterface ui;
  const int unpriced = Plot(5, "§~4 odst.~5", 0, Parcels({10}));
  Taken();
  EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(unpriced, CurrentSection()), 300);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
  EXPECT_TRUE(ui.Messages[0].Text.endsWith(
      QStringLiteral("chybná základní cena stavebního pozemku - je nutná její ruční oprava ve vlastnostech "
                     "projektu !!!")))
      << ui.Messages[0].Text.toStdString();
}

// A half share halves the total; the dispatch prices kind 1047 by this writer.
TEST_F(LandIndexTest, ShareAndDispatch) {
  RegisterLandItemWriters();
  const int plot = Item(1047, QStringLiteral("Pozemek"), [](TTableBuilder &t) {
    t.Text(kParagraphIdent, T("§~4 odst.~5")).Int(kParagraphIdent, 5);
    t.Grid(kBuildingLandParcelTableIdent, Parcels({100})).String(kItemDescriptionIdent, QByteArray());
    t.Text(kOwnershipShareIdent, QStringLiteral("1/2")).Double(kOwnershipShareIdent, 0.5);
  });
  Taken();
  EXPECT_DOUBLE_EQ(ItemPriceByKind(plot, 1047, CurrentSection()), 40000);
  EXPECT_EQ(LandMinimumPricePerM2(1047, 62), 10);
  EXPECT_EQ(LandMinimumPricePerM2(1047, 32), 0);
  EXPECT_EQ(LandMinimumPricePerM2(1048, 62), 20);
}

// Other land and water-area land priced as a building plot by the paragraph
// of 4282: the heading names both paragraphs, the kind's coefficient follows
// the factors, its own minimum applies, and no reduction.
TEST_F(LandIndexTest, OtherAndWaterAreaLandBefore199) {
  const struct {
    int Kind;
    int Code;
    const char *OwnParagraph;
    double Zc;
    double Zcu;
    const char *Heading;
    const char *Formula;
    const char *Line;
  } cases[] = {
      {1049, 5, "§~4 odst.~5", 1000, 160,
       "Výpočet ceny pozemku vodní plochy podle {G§~4 odst.~6}. Vlastní cena se zjistí podle {G§~4 odst.~5} a "
       "násobí se koeficientem 0,20. Základní cena se násobí koeficientem podle vzorce",
       "ZCU = ZC x 0,80 x 0,20,", "ZCU = 1~000,00~Kč/m2 x 0,80 x 0,20 = {B160,00~Kč/m2}"},
      // 50 x 0.8 x 0.2 = 8 is raised to the 10 of water-area land.
      {1049, 5, "§~4 odst.~5", 50, 10,
       "Výpočet ceny pozemku vodní plochy podle {G§~4 odst.~6}. Vlastní cena se zjistí podle {G§~4 odst.~5} a "
       "násobí se koeficientem 0,20. Základní cena se násobí koeficientem podle vzorce",
       "ZCU = ZC x 0,80 x 0,20,", "ZCU = 50,00~Kč/m2 x 0,80 x 0,20 = {B10,00{H *)}~Kč/m2}"},
      {1048, 3, "§~4 odst.~3", 1000, 240,
       "Výpočet ceny jiného pozemku podle {G§~4 odst.~6}. Vlastní cena se zjistí podle {G§~4 odst.~3} a násobí se "
       "koeficientem 0,30. Základní cena se násobí koeficienty podle vzorce",
       "ZCU = ZC x P{D1} x P{D2} x P{D3} x P{D4} x 0,30,", "ZCU = 1~000,00~Kč/m2 x 0,80 x 0,30 = {B240,00~Kč/m2}"},
      // 60 x 0.8 x 0.3 = 14.4 is raised to the 20 of other land.
      {1048, 3, "§~4 odst.~3", 60, 20,
       "Výpočet ceny jiného pozemku podle {G§~4 odst.~6}. Vlastní cena se zjistí podle {G§~4 odst.~3} a násobí se "
       "koeficientem 0,30. Základní cena se násobí koeficienty podle vzorce",
       "ZCU = ZC x P{D1} x P{D2} x P{D3} x P{D4} x 0,30,", "ZCU = 60,00~Kč/m2 x 0,80 x 0,30 = {B20,00{H *)}~Kč/m2}"},
  };
  for (const auto &c : cases) {
    ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = c.Zc; });
    const int plot = Item(c.Kind, QStringLiteral("Pozemek"), [&](TTableBuilder &t) {
      t.Text(kParagraphIdent, T("§~4 odst.~6")).Int(kParagraphIdent, 0);
      t.Text(kBuildingLandParagraphIdent, T(c.OwnParagraph)).Int(kBuildingLandParagraphIdent, c.Code);
      t.Double(kFunctionalUnitAreaIdent, 2000).Grid(kBuildingLandParcelTableIdent, Parcels({10}));
      t.String(kItemDescriptionIdent, QByteArray());
      t.Text(kOwnershipShareIdent, QStringLiteral("1/1")).Double(kOwnershipShareIdent, 1);
      Bands(kRoadLandIndexIdent, {0, 0, 0, 0})(t);
    });
    Taken();
    EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(plot, CurrentSection()), c.Zcu * 10) << c.Kind << " " << c.Zc;
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{c.Heading, kBody}, {"", kFormula}, {c.Formula, ""}})))
        << c.Kind << " " << c.Zc;
    EXPECT_TRUE(text.contains(RenderMarkup({{c.Line, ""}}))) << c.Kind << " " << c.Zc;
    EXPECT_FALSE(text.contains("R = (200")) << c.Kind;
  }
}

} // namespace

namespace {

// Water-area land has no way of use: the way of use that a building-plot
// window chose last (motorway, 100 Kč/m2) does not raise its price, only its
// own minimum of 10 Kč/m2 does (50 x 0,85 x 0,20 = 8,50).
TEST_F(LandIndexTest, ABuildingPlotsWayOfUseDoesNotSetOtherKindsMinimum) {
  MinimumPriceLandUse = 2;
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 50; });
  const int plot = Item(1049, QStringLiteral("Vodní plocha"), [&](TTableBuilder &t) {
    t.Text(kParagraphIdent, T("§~8 odst.~2")).Int(kParagraphIdent, 2);
    t.Text(kBuildingLandParagraphIdent, T("§~4 odst.~6")).Int(kBuildingLandParagraphIdent, 61);
    t.Grid(kBuildingLandParcelTableIdent, Parcels({10}));
    t.String(kItemDescriptionIdent, QByteArray());
    t.Text(kOwnershipShareIdent, QStringLiteral("1/1")).Double(kOwnershipShareIdent, 1);
  });
  Taken();
  EXPECT_DOUBLE_EQ(PriceLandByPriceIndex(plot, CurrentSection()), 100);
  EXPECT_TRUE(Taken().contains(RenderMarkup({{"ZCU = 50,00~Kč/m2 x 0,85 x 0,20 = {B10,00{H *)}~Kč/m2}", ""}})));
}

} // namespace

// The route, the band tables of the indexes, the base price and the limits
// follow the section handed to the writer, whatever section is loaded.
TEST_F(LandIndexTest, TheSectionHandedToTheWriterDecidesNotTheLoadedOne) {
  const struct {
    const char *What;
    int Decree;
    int Code;
    const char *Paragraph;
    double Vp;
  } cases[] = {
      {"a location plot with its reduction", kDecree441of2013, 5, "§~4 odst.~6", 2000},
      {"a road plot before 199/2014", kDecree441of2013, 3, "§~4 odst.~4", 0},
      {"an index plot of 345/2015", kDecree345of2015, 2, "§~4 odst.~2", 0},
      {"an index plot of 199/2014", kDecree199of2014, 2, "§~4 odst.~2", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = 16000; });
    ExpectPricedByTheSectionHanded(PriceLandByPriceIndex, Plot(c.Code, c.Paragraph, c.Vp, Parcels({10, 20})));
  }
}

// Large reservoirs and other water areas: the unbuilt part at the fixed
// unit prices of the old decrees, the land at a share of the building-land
// price, from 3/2008 the land by the water-area paragraph or from the
// average agricultural price, and the state-property procedures; missing
// references are reported against the reservoir.

#include "decree/uIdPredpisu.h"
#include "engine/land/uPozemky.h"
#include "engine/land/uStavPozemku.h"
#include "engine/land/uStavebniPozemek.h"
#include "engine/land/uVelkaNadrz.h"
#include "engine/report/uRozcestnik.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

struct TParcel {
  double Zc;
  double Area;
  double Adjust1 = 0;
  double Adjust2 = 0;
};

struct TReservoir {
  int Code = 2;
  const char *Caption = "odst.~3";
  int BuildingCode = 0;
  std::vector<TParcel> Parcels = {};
  std::vector<TParcel> Average = {}; // Zc, Area, surcharge, reduction
  double UnitPrice = 0;
  double Area = 0;
  int Structure = -1;
  int BuiltUp = -1;
  bool Coefficients = true; // Ki and Kp stored
  double Ki = 1;
  double Kp = 1;
};

class LargeReservoirTest : public LandReportTest {
protected:
  LargeReservoirTest() : LandReportTest(QStringLiteral("reservoir")) {}
  void SetUp() override {
    LandReportTest::SetUp();
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = QStringLiteral("Benešov");
      s.ZCVyjmenovane = 40;
      s.PouzitUpravy = false;
      s.UpravyZCStavebnich.clear();
      s.PocetObyvatel = 10000;
    });
    WaterWorkLandCoefficient = {};
    RegisterLandItemWriters();
  }
  void TearDown() override {
    ClearItemWriters();
    LandReportTest::TearDown();
  }

  static TTestCell Num(double V) { return {QString::number(V), V}; }

  int Reservoir(const TReservoir &R) {
    return Item(kLargeReservoirKind, QStringLiteral("Nádrž Vír"), [&](TTableBuilder &t) {
      t.Text(kParagraphIdent, T(R.Caption)).Int(kParagraphIdent, R.Code);
      t.Text(kBuildingLandParagraphIdent, T("§~28 odst.~1")).Int(kBuildingLandParagraphIdent, R.BuildingCode);
      if (R.Coefficients) {
        t.Text(kKiIdent, QString::number(R.Ki)).Double(kKiIdent, R.Ki);
        t.Text(kKpIdent, QString::number(R.Kp)).Double(kKpIdent, R.Kp);
      }
      t.Number(kLandUnitPriceIdent, {QString::number(R.UnitPrice), R.UnitPrice});
      t.Number(kAreaIdent, {QString::number(R.Area), R.Area});
      t.Bool(kMarshIdent, false);
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("stavba"), R.Structure, 0);
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("zastavěná"), R.BuiltUp, 1);
      if (!R.Parcels.empty()) {
        TTestGrid g{std::vector<TTestCell>(7)};
        int n = 0;
        for (const TParcel &p : R.Parcels)
          g.push_back({{QString::number(++n)},
                       {QStringLiteral("vodní plocha")},
                       Num(p.Zc),
                       Num(p.Adjust1),
                       Num(p.Adjust2),
                       Num(0),
                       Num(p.Area)});
        t.Grid(kBuildingLandParcelTableIdent, g);
      }
      if (!R.Average.empty()) {
        TTestGrid g{std::vector<TTestCell>(6)};
        int n = 0;
        for (const TParcel &p : R.Average)
          g.push_back({{QString::number(++n)},
                       {QStringLiteral("louka")},
                       Num(p.Zc),
                       Num(p.Adjust1),
                       Num(p.Adjust2),
                       Num(p.Area)});
        t.Grid(kAgriculturalParcelTableIdent, g);
      }
      t.Text(kOwnershipShareIdent, QStringLiteral("1/1")).Double(kOwnershipShareIdent, 1);
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  double Price(int Position) {
    Taken();
    if (CurrentSection().Metodika == dpMajetekStatu)
      return CenaPolozkyMajetekStatu(Position, kLargeReservoirKind, CurrentSection());
    return ItemPriceByKind(Position, kLargeReservoirKind, CurrentSection());
  }
};

TEST_F(LargeReservoirTest, LandByWaterAreaParagraph) {
  const struct {
    const char *What;
    int Decree;
    int Code;
    TParcel Parcel;
    double Price;
    const char *Line;
  } cases[] = {
      {"code 2 under 3/2008: 40 x 0.2 = 8 is raised to 10",
       kDecree3of2008,
       2,
       {40, 100},
       1000,
       "ZCU = 40,00~Kč/m2 x 0,20 = {B10,00{H *)}~Kč/m2}\r"},
      {"code 3 before 460/2009: k 0.12",
       kDecree3of2008,
       3,
       {40, 1000, 0, 0},
       10 * 1000,
       "ZCU = 40,00~Kč/m2 x 0,12 = {B10,00{H *)}~Kč/m2}\r"},
      {"code 5 before 456/2008 has no minimum",
       kDecree3of2008,
       5,
       {40, 100},
       2.8 * 100,
       "ZCU = 40,00~Kč/m2 x 0,07 = {B2,80~Kč/m2}\r"},
      {"code 0 before 456/2008: k 1, no minimum, no line", kDecree3of2008, 0, {40, 100}, 4000, nullptr},
      {"code 7 before 450/2012 is k 0, raised to the minimum",
       kDecree460of2009,
       7,
       {40, 100},
       1000,
       "ZCU = 40,00~Kč/m2 x 0,00 = {B10,00{H *)}~Kč/m2}\r"},
      {"code 5 from 460/2009 with Kp",
       kDecree460of2009,
       5,
       {400, 100},
       28 * 100,
       "ZCU = 400,00~Kč/m2 x 0,07 x 1,00 = {B28,00~Kč/m2}\r"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = c.Parcel.Zc; });
    const int item = Reservoir({.Code = c.Code, .Parcels = {c.Parcel}});
    EXPECT_DOUBLE_EQ(Price(item), c.Price);
    const QByteArray text = Taken();
    if (c.Line)
      EXPECT_TRUE(text.contains(RenderMarkup({{T(c.Line), ""}}))) << text.toStdString();
    else
      EXPECT_FALSE(text.contains("koeficientem")) << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromUtf8("Výpočet ceny velké vodní nádrže}").toUtf8()));
    EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text.toStdString();
    EXPECT_TRUE(ui.Shown.empty());
  }
}

// From 3/2008 the paragraph decides the land's price: an item without one
// stops with a message instead of pricing its land by no coefficient. The
// older decrees read no paragraph.
TEST_F(LargeReservoirTest, WithoutParagraphStopsWithAMessage) {
  for (const int decree : {kDecree3of2008, kDecree441of2013}) {
    SCOPED_TRACE(decree);
    Document.Decree(decree);
    ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 400; });
    const int item = Reservoir({.Code = -1, .Parcels = {{400, 100}}});
    try {
      Price(item);
      ADD_FAILURE() << "priced without a paragraph";
    } catch (const Exception &e) {
      EXPECT_TRUE(e.Message().contains(QStringLiteral("pozemku vodní plochy není zvolen odstavec")))
          << e.Message().toStdString();
    }
  }
  Document.Decree(kDecree617of2006);
  TScriptedUserInterface ui;
  const int older = Reservoir({.Code = -1, .Parcels = {{400, 100}}});
  EXPECT_NO_THROW(Price(older));
}

// An item without Ki and Kp (an older document's) is priced with 1 for
// each, not with nothing.
TEST_F(LargeReservoirTest, MissingKiAndKpCountAsOne) {
  const struct {
    const char *What;
    int Decree;
    int Code;
    double Price;
  } cases[] = {
      {"code 0 under 3/2008: k 1, by Ki and Kp of the building land", kDecree3of2008, 0, 400 * 100},
      {"code 0 from 450/2012: Ki and Kp of its own", kDecree441of2013, 0, 400 * 100},
      {"617/2006: 4 % of the building-land price", kDecree617of2006, 2, 16 * 100},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 400; });
    const int item = Reservoir({.Code = c.Code, .Parcels = {{400, 100}}, .Coefficients = false});
    EXPECT_DOUBLE_EQ(Price(item), c.Price);
  }
}

TEST_F(LargeReservoirTest, WaterAreaCoefficientsAndMinimums) {
  const struct {
    int Decree;
    int Code;
    double K;
    double Minimum;
  } cases[] = {
      {kDecree3of2008, 3, 0.12, 10},   {kDecree460of2009, 3, 0.06, 10}, {kDecree460of2009, 4, 0.05, 10},
      {kDecree3of2008, 4, 0.1, 10},    {kDecree3of2008, 0, 1, 0},       {kDecree3of2008, 5, 0.07, 0},
      {kDecree456of2008, 5, 0.07, 10}, {kDecree456of2008, 0, 1, 0},     {kDecree460of2009, 8, 0, 10},
      {kDecree441of2013, 8, 0.6, 10},  {kDecree441of2013, 7, 0.2, 10},  {kDecree441of2013, 0, 1, 20},
      {kDecree441of2013, 9, 1, 10},    {kDecree460of2009, 9, 0, 10},    {kDecree441of2013, 2, 0.2, 10},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " code " << c.Code);
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(WaterAreaLandCoefficient(c.Code, CurrentSection()), c.K);
    EXPECT_DOUBLE_EQ(WaterAreaMinimumUnitPrice(c.Code, CurrentSection()), c.Minimum);
  }
}

// From 450/2012 codes 0 to 2 show both adjustments whatever the building-land
// paragraph; the building-land price with its adjustments, Ki and Kp is
// multiplied by the adjustments and Ki once more, and by a Kp of 1.00.
TEST_F(LargeReservoirTest, AdjustedParcelFrom450of2012) {
  Document.Decree(kDecree441of2013);
  TScriptedUserInterface ui;
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 1000; });
  const int item = Reservoir({.Code = 2, .Parcels = {{1000, 10, 10, -20}}});
  // 1000 x 1.1 x 0.8 = 880; 880 x 0.2 x 1.1 x 0.8 = 154.88 per m2.
  EXPECT_DOUBLE_EQ(Price(item), 1548.8);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("K{DU1} = {B1,10}\tkoeficient úprav (úprava +10~%)"), ""}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("ZCU = 880,00~Kč/m2 x 1,10 x 0,80 x 1,00 x 1,00 x 0,20 = {B154,88~Kč/m2}\r"), ""}})))
      << text.toStdString();
  EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text.toStdString();
}

// Ki 1.5 and Kp 0.8 entered, ZC 1000 with +10 % and -20 %, 10 m2, by each
// water-area paragraph from 450/2012: the Kp entered counts for codes 0
// and 1 only, through the building-land price.
TEST_F(LargeReservoirTest, KiAndKpEnteredFrom450of2012ByEachCode) {
  const struct {
    int Code;
    double Price;
    const char *Line;
  } cases[] = {
      // 1000 x 1.1 x 0.8 x 1.5 x 0.8 = 1056; x 1.1 x 0.8 x 1.5 x 1.00 = 1393.92.
      {0, 13939.2, "ZCU = 1~056,00~Kč/m2 x 1,10 x 0,80 x 1,50 x 1,00 = {B1~393,92~Kč/m2}\r"},
      {1, 13939.2, "ZCU = 1~056,00~Kč/m2 x 1,10 x 0,80 x 1,50 x 1,00 = {B1~393,92~Kč/m2}\r"},
      // 1000 x 1.1 x 0.8 x 1.5 = 1320; x 0.2 x 1.1 x 0.8 x 1.5 = 348.48.
      {2, 3484.8, "ZCU = 1~320,00~Kč/m2 x 1,10 x 0,80 x 1,50 x 1,00 x 0,20 = {B348,48~Kč/m2}\r"},
      // 1320 x 1.5 x 1.00 x 0.06 = 118.80.
      {3, 1188, "ZCU = 1~320,00~Kč/m2 x 1,50 x 1,00 x 0,06 = {B118,80~Kč/m2}\r"},
      {4, 990, "ZCU = 1~320,00~Kč/m2 x 1,50 x 1,00 x 0,05 = {B99,00~Kč/m2}\r"},
      // 1320 x 0.07 x 1.00 = 92.40.
      {5, 924, "ZCU = 1~320,00~Kč/m2 x 0,07 x 1,00 = {B92,40~Kč/m2}\r"},
      {7, 3484.8, "ZCU = 1~320,00~Kč/m2 x 1,10 x 0,80 x 1,50 x 1,00 x 0,20 = {B348,48~Kč/m2}\r"},
      // 1320 x 0.6 x 1.1 x 0.8 x 1.5 = 1045.44.
      {8, 10454.4, "ZCU = 1~320,00~Kč/m2 x 1,10 x 0,80 x 1,50 x 1,00 x 0,60 = {B1~045,44~Kč/m2}\r"},
      // Any other paragraph: the building-land price alone.
      {9, 13200, nullptr},
  };
  Document.Decree(kDecree441of2013);
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 1000; });
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Code);
    TScriptedUserInterface ui;
    const int item = Reservoir({.Code = c.Code, .Parcels = {{1000, 10, 10, -20}}, .Ki = 1.5, .Kp = 0.8});
    EXPECT_NEAR(Price(item), c.Price, 1e-6);
    const QByteArray text = Taken();
    if (c.Line) {
      EXPECT_TRUE(text.contains(RenderMarkup({{T(c.Line), ""}}))) << text.toStdString();
    }
    EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text.toStdString();
  }
}

// From 3/2008 by the average agricultural price: the reduction is held at
// -50 %, the unit price is at least 1.00 Kč/m2.
TEST_F(LargeReservoirTest, AgriculturalAverage) {
  Document.Decree(kDecree3of2008);
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.PrumZCZem = 20;
    s.PrirazkaZem = 10;
  });
  TScriptedUserInterface ui;
  const int item = Reservoir({.Code = 6, .Caption = "odst.~7", .Average = {{20, 100, 10, -60}}});
  // 20 x 1.1 x 0.25 x 0.5 = 2.75 per m2.
  EXPECT_DOUBLE_EQ(Price(item), 275);
  EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text.toStdString();
  ChangeCurrentSection([&](TDataOddilu &s) { s.PrumZCZem = 2; });
  const int cheap = Reservoir({.Code = 6, .Caption = "odst.~7", .Average = {{2, 100, 10, -60}}});
  EXPECT_DOUBLE_EQ(Price(cheap), 100);
  EXPECT_TRUE(Taken().contains("\\super  *)"));
}

// The old decrees: the unbuilt part at a fixed unit price, plus the
// structure and the built-up part, each a warning naming the reservoir when
// it is not referenced or its item is gone.
TEST_F(LargeReservoirTest, UnbuiltPartOfTheOldDecreesAndMissingReferences) {
  Document.Decree(kDecree127of1999);
  TScriptedUserInterface ui;
  const int item = Reservoir({.UnitPrice = 3, .Area = 10000, .Structure = 987654});
  EXPECT_DOUBLE_EQ(Price(item), 7000);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("C{Dnp} = 10~000,00~m2 x 0,70~Kč/m2 = {B7~000,00~Kč}\r"), ""}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("0,00~Kč + 0,00~Kč + 7~000,00~Kč = {B7~000,00~Kč}\r"), ""}})));
  const int id = dm.IOEngine.ReadTableID(item);
  ASSERT_EQ(ui.Messages.size(), 2u);
  for (const auto &m : ui.Messages) {
    EXPECT_EQ(m.IdPolozky, id);
    EXPECT_EQ(m.Typ, tzVarovani);
  }
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("neexistuje"))) << ui.Messages[0].Text.toStdString();
}

// 540/2002 to 3/2008: the land at 3 %, from 617/2006 at 4 %, of the
// building-land price; a referenced built-up part is not priced.
TEST_F(LargeReservoirTest, LandShareOfBuildingPrice) {
  const struct {
    int Decree;
    double Price;
  } cases[] = {{kDecree540of2002, 1000 * 0.03 * 100}, {kDecree617of2006, 1000 * 0.04 * 100}};
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 1000; });
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.Decree(c.Decree);
    TScriptedUserInterface ui;
    const int item = Reservoir({.Parcels = {{1000, 100}}, .UnitPrice = 5, .Area = 100});
    EXPECT_DOUBLE_EQ(Price(item), c.Price);
    const QByteArray text = Taken();
    EXPECT_FALSE(text.contains(QString::fromUtf8("zastavěné části").toUtf8())) << text.toStdString();
    // Only the structure is missing.
    EXPECT_EQ(ui.Messages.size(), 1u);
  }
}

// The state-property procedures: 7 % of the land price, at least 10 Kč/m2
// from the principles of 30 January 2009; the unbuilt part at its price.
TEST_F(LargeReservoirTest, StateProperty) {
  const struct {
    int Regime;
    double UnitPrice;
    double Price;
    const char *Sum;
  } cases[] = {
      {kPrinciples14Feb2008, 0, 700, "0,00~Kč + 700,00~Kč = {B700,00~Kč}\r"},
      {kPrinciples30Jan2009, 0, 1000, "0,00~Kč + 1~000,00~Kč = {B1~000,00~Kč}\r"},
      {kPrinciples30Jan2009, 0.5, 6000, "0,00~Kč + 1~000,00~Kč + 5~000,00~Kč = {B6~000,00~Kč}\r"},
  };
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 100; });
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Regime);
    Document.DocumentType(dpMajetekStatu);
    Document.Decree(c.Regime);
    TScriptedUserInterface ui;
    const int item = Reservoir({.Parcels = {{100, 100}}, .UnitPrice = c.UnitPrice, .Area = 10000});
    EXPECT_DOUBLE_EQ(Price(item), c.Price);
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{T(c.Sum), ""}}))) << text.toStdString();
  }
}

} // namespace

// The routes, coefficients, minimums and texts follow the section handed to
// the writer, whatever section is loaded.
TEST_F(LargeReservoirTest, TheSectionHandedToTheWriterDecidesNotTheLoadedOne) {
  using TWriter = double (*)(int, const TDataOddilu &);
  const struct {
    const char *What;
    int DocumentType;
    int Decree;
    TWriter Writer;
    TReservoir Reservoir;
  } cases[] = {
      {"code 3 under 3/2008",
       dpUredni,
       kDecree3of2008,
       PriceLargeReservoirByDecree,
       {.Code = 3, .Parcels = {{40, 1000}}}},
      {"code 5 from 460/2009 with Kp",
       dpUredni,
       kDecree460of2009,
       PriceLargeReservoirByDecree,
       {.Code = 5, .Parcels = {{400, 100}}}},
      {"the building-land table of 540/2002",
       dpUredni,
       kDecree540of2002,
       PriceLargeReservoirByDecree,
       {.Parcels = {{400, 100}}, .UnitPrice = 0.5, .Area = 1000}},
      {"the principles of 30 January 2009",
       dpMajetekStatu,
       kPrinciples30Jan2009,
       PriceLargeReservoirStateProperty,
       {.Parcels = {{100, 100}}, .UnitPrice = 0.5, .Area = 10000}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TScriptedUserInterface ui;
    Document.DocumentType(c.DocumentType);
    Document.Decree(c.Decree);
    ExpectPricedByTheSectionHanded(c.Writer, Reservoir(c.Reservoir));
  }
}

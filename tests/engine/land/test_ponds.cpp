// Ponds: the base price of the structure from the dam, the outlet and
// spillway and the drains; the land by its unit price or by a building plot
// under the water-work coefficient; the coefficients Kr derived and checked
// against the stored ones; the annual flow; the fish pond and the small
// reservoir in each decree period and under the state-property procedures.

#include "engine/land/uRybnik.h"
#include "engine/land/uStavebniPozemek.h"
#include "engine/report/uRozcestnik.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <optional>
#include <vector>

namespace {

const QByteArray kPriceLine = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kStandard = "\\pard\\qj\\f0 ";

QString Number(double V) { return QString::number(V, 'g', 12); }

struct TDrain {
  int Kind = 0; // 0 earthen, 1 piped
  double Width = 0;
  double Length = 0;
};

struct TAdj {
  const char *Reason;
  double Value;
};

struct TPond {
  int DamType = 0;
  const char *DamText = "údolního typu";
  double Length = 70, Width = 4, Depth = 4.5, Elevation = 0.5;
  bool Outlet = true;
  bool Spillway = false;
  double SpillwayWidth = 0;
  std::vector<TDrain> Drains = {{0, 2.3, 50}};
  double Kr[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  double Ki = 1.2;
  double Age = 10;
  std::vector<TAdj> Kr1Adjustments = {};
  double Area = 1000;
  double LandPrice = 0;
  bool Near = false;
  int Reference = -1;
  int Kind = 0;
  double CadastralArea = 10, Silting = 0.5, Flow = 100, Catchment = 0, Altitude = 0;
  double Share = 1;
  const char *ShareText = "1/1";
};

class PondTest : public LandReportTest {
protected:
  PondTest() : LandReportTest(QStringLiteral("POND")) {}
  void SetUp() override {
    LandReportTest::SetUp();
    Document.Decree(kDecree441of2013);
    WaterWorkLandCoefficient = {};
    ClearItemWriters();
    RegisterPondWriters();
  }
  void TearDown() override {
    WaterWorkLandCoefficient = {};
    ClearItemWriters();
    LandReportTest::TearDown();
  }

  int Pond(const TPond &P, int Kind = kFishPondKind) {
    return Item(Kind, QStringLiteral("1. Rybník Nový"), [&](TTableBuilder &t) {
      t.String(kItemDescriptionIdent, "");
      t.Choice(kDamTypeIdent, {QString::fromUtf8(P.DamText), P.DamType});
      t.Number(kDamCrownLengthIdent, {Number(P.Length), P.Length});
      t.Number(kDamCrownWidthIdent, {Number(P.Width), P.Width});
      t.Number(kOutletWaterDepthIdent, {Number(P.Depth), P.Depth});
      t.Number(kDamElevationIdent, {Number(P.Elevation), P.Elevation});
      t.Bool(kOutletIdent, P.Outlet);
      t.Bool(kSpillwayIdent, P.Spillway).Number(kSpillwayIdent, {Number(P.SpillwayWidth), P.SpillwayWidth});
      TTestGrid drains{{{QStringLiteral("Pol.")}, {QStringLiteral("Stoka")}, {QStringLiteral("Šířka")}, {}}};
      int n = 0;
      for (const TDrain &d : P.Drains)
        drains.push_back(
            {{QString::number(++n)},
             {d.Kind == 0 ? QStringLiteral("zemní stoka") : QStringLiteral("zatrubněná stoka"), double(d.Kind)},
             {Number(d.Width), d.Width},
             {Number(d.Length), d.Length}});
      t.Grid(kDrainsTableIdent, drains);
      for (int i = 0; i < 9; ++i)
        t.Number(kKr1Ident + i, {Number(P.Kr[i]), P.Kr[i]});
      t.Number(kKiIdent, {Number(P.Ki), P.Ki});
      t.Number(kAgeIdent, {Number(P.Age), P.Age});
      if (!P.Kr1Adjustments.empty()) {
        TTestGrid grid{{{QStringLiteral("Číslo")}, {QStringLiteral("Důvod")}, {QStringLiteral("Úprava")}, {}}};
        for (const TAdj &a : P.Kr1Adjustments)
          grid.push_back({{QStringLiteral("1")}, {QString::fromUtf8(a.Reason)}, {Number(a.Value), a.Value}, {}});
        t.Grid(kAdjustmentSet1Ident, grid);
      }
      t.Number(kAreaIdent, {Number(P.Area), P.Area});
      t.Number(kLandUnitPriceIdent, {Number(P.LandPrice), P.LandPrice});
      t.Bool(kNearBuiltUpAreaIdent, P.Near);
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("plot"), P.Reference, 0);
      t.CodeChoice(
          kFishPondKindIdent,
          {P.Kind == 0 ? QStringLiteral("rybník nuceně průtočný") : QStringLiteral("rybník s regulovaným průtokem"),
           P.Kind},
          P.Kind);
      t.Number(kPondCadastralAreaIdent, {Number(P.CadastralArea), P.CadastralArea});
      t.Number(kSiltingCoefficientIdent, {Number(P.Silting), P.Silting});
      t.Number(kAnnualFlowIdent, {Number(P.Flow), P.Flow});
      t.Number(kCatchmentAreaIdent, {Number(P.Catchment), P.Catchment});
      t.Number(kCatchmentAltitudeIdent, {Number(P.Altitude), P.Altitude});
      t.Number(kOwnershipShareIdent, {QString::fromUtf8(P.ShareText), P.Share});
    });
  }

  double Price(int Position, int Kind = kFishPondKind) {
    if (CurrentSection().Metodika != dpMajetekStatu)
      return ItemPriceByKind(Position, Kind, CurrentSection());
    return CenaPolozkyMajetekStatu(Position, Kind, CurrentSection());
  }

  // The messages about the item at Position whose text holds Text.
  static int MessagesAbout(const TScriptedUserInterface &Ui, int Id, const QString &Text) {
    int n = 0;
    for (const auto &m : Ui.Messages)
      if (m.IdPolozky == Id && m.Text.contains(Text))
        ++n;
    return n;
  }
  int IdOf(int Position) { return dm.IOEngine.ReadTableID(Position); }

  // Only the dam, or only the pond objects, or only the drains, with every
  // coefficient and Ki 1: the price is that part.
  TPond Part(TPond P) {
    P.Ki = 1;
    return P;
  }
};

} // namespace

// The fish pond of decree 441/2013: dam, outlet and drain, all coefficients
// 1 and Ki 1.2.
TEST_F(PondTest, FishPondUnder441of2013) {
  TScriptedUserInterface ui;
  const int item = Pond({});
  EXPECT_DOUBLE_EQ(Price(item), 3020400.00);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{T("Základní cena stavby CS\t2~352~000,00~Kč + 135~000,00~Kč + 30~000,00~Kč = {B2~517~000,00~Kč}"), kPriceLine},
       {"", kStandard}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{T("Cena stavby CS{DChR}\t2~517~000,00~Kč x 1,00 x 1,00 x 1,00 x 1,00 x 1,00 x 1,00 x 1,00 x 1,00 x 1,20 = "
          "\r\t{B3~020~400,00~Kč}"),
        kPriceLine}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup({{"CS{DChR} = CS x K{DR1} x K{DR2} x K{DR3} x K{DR4} x K{DR5} x K{DR6} x "
                                           "K{DR7} x K{DR8} x K{Di}",
                                           {}}})));
  EXPECT_FALSE(text.contains("pozemku CP")) << "from 3/2008 the land is no part of the pond";
  EXPECT_FALSE(text.contains("K{Dp}"));
  // The stored coefficients of 1 stand against the prescribed ones and are
  // reported, each naming the pond.
  EXPECT_GE(MessagesAbout(ui, IdOf(item), QStringLiteral("Rybník")), 1);
}

// The dam: the crown width capped at 6 m, the elevation at 2 m, the unit
// price kept within 500 and 1200 Kč/m3; a dam of no known type costs nothing.
TEST_F(PondTest, DamCases) {
  const struct {
    int Type;
    double Length, Width, Depth, Elevation;
    double Price;
    const char *Shown;
  } cases[] = {
      {0, 100, 8, 2, 3, 2352000.00, "S = 0,6 x 100,00~m x 4,00~m x (6,00~m + 2 x 4,00~m) = {B3~360,00~m3}"},
      {0, 100, 8, 2, 3, 2352000.00, "{H*)} byla použita maximální šířka hráze\r"},
      {0, 100, 8, 2, 3, 2352000.00, "{H*)} bylo použito maximální převýšení hráze 2~m nad normální hladinu\r"},
      {1, 10, 2, 1.5, 0, 28125.00, "{H*)} minimální hodnota je stanovena na 500,00~Kč/m3\r"},
      {2, 10, 2, 8, 2, 1056000.00, "{H*)} maximální hodnota je stanovena na 1~200,00~Kč/m3\r"},
      {7, 10, 2, 2, 0, 0.00, "Objem hráze vlastní~(S) se stanoví podle vztahu"},
  };
  for (const auto &c : cases) {
    ResetItemHeadingState();
    TScriptedUserInterface ui;
    TPond pond = Part({.DamType = c.Type,
                       .DamText = c.Type == 7 ? "vlastní" : "údolního typu",
                       .Length = c.Length,
                       .Width = c.Width,
                       .Depth = c.Depth,
                       .Elevation = c.Elevation,
                       .Outlet = false,
                       .Drains = {}});
    const int item = Pond(pond);
    EXPECT_DOUBLE_EQ(Price(item), c.Price) << c.Shown;
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{T(c.Shown), {}}}).trimmed())) << c.Shown << "\n" << text.toStdString();
    EXPECT_EQ(MessagesAbout(ui, IdOf(item), QStringLiteral("typ hráze není zvolen")), c.Type == 7 ? 1 : 0);
  }
}

// The outlet by the water depth, the spillway by its clear width, and the
// sum of the pond objects, which shows its terms only when it has two.
TEST_F(PondTest, OutletAndSpillway) {
  const struct {
    bool Outlet;
    double Depth;
    bool Spillway;
    double SpillwayWidth;
    double Price;
    const char *Shown;
  } cases[] = {
      {true, 2, false, 0, 60000, "Cena požeráku C{Dpo}\t{B60~000,00~Kč}"},
      {true, 4.5, false, 0, 135000, "Cena požeráku C{Dpo}\t60~000,00~Kč + 2,50~m x 30~000,00~Kč/m = {B135~000,00~Kč}"},
      {true, 6, false, 0, 210000,
       "Cena požeráku C{Dpo}\t60~000,00~Kč + 3,00~m x 30~000,00~Kč/m + 1,00~m x 60~000,00~Kč/m = "
       "{B210~000,00~Kč}"},
      {true, 2, true, 0.5, 60000, "Cena rybničních objektů C{DO}\t{B60~000,00~Kč}"},
      {false, 2, true, 1.6, 80000, "Cena přelivu C{Dbp}\t{B80~000,00~Kč}"},
      {false, 2, true, 2.6, 120000, "Cena přelivu C{Dbp}\t80~000,00~Kč + 40~000,00~Kč/m x 1,00~m = {B120~000,00~Kč}"},
      {true, 2, true, 1.6, 140000, "Cena rybničních objektů C{DO}\t60~000,00~Kč + 80~000,00~Kč = {B140~000,00~Kč}"},
      {false, 2, false, 0, 0, "Cena rybničních objektů C{DO}\t{B0,00~Kč}"},
  };
  for (const auto &c : cases) {
    ResetItemHeadingState();
    // A dam of no type costs nothing.
    const int item = Pond(Part({.DamType = -1,
                                .Depth = c.Depth,
                                .Outlet = c.Outlet,
                                .Spillway = c.Spillway,
                                .SpillwayWidth = c.SpillwayWidth,
                                .Drains = {}}));
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(Price(item), c.Price) << c.Shown;
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{T(c.Shown), kPriceLine}}).trimmed())) << c.Shown << "\n"
                                                                                   << text.toStdString();
  }
}

// Earthen drains by every started metre of width, piped ones by the
// diameter; a row without length is no drain.
TEST_F(PondTest, Drains) {
  const struct {
    std::vector<TDrain> Drains;
    double Price;
    const char *Total;
  } cases[] = {
      {{{0, 2.3, 50}}, 30000, "30~000,00"},
      {{{1, 400, 20}}, 40000, "40~000,00"},
      {{{0, 2.3, 50}, {1, 400, 20}, {0, 5, 0}}, 70000, "70~000,00"},
      {{{0, 5, 0}}, 0, "0,00"},
  };
  for (const auto &c : cases) {
    ResetItemHeadingState();
    const int item = Pond(Part({.DamType = -1, .Outlet = false, .Drains = c.Drains}));
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(Price(item), c.Price);
    const QByteArray text = Taken();
    EXPECT_EQ(text.contains("Pol.\\tab stoka"), c.Price != 0);
    EXPECT_TRUE(text.contains(
        RenderMarkup({{T("Cena rybničních stok C{DS}\t{B") + T(c.Total) + T("~Kč}"), kPriceLine}, {"", kStandard}})))
        << text.toStdString();
  }
  ResetItemHeadingState();
  const int drainsItem = Pond(Part({.DamType = -1, .Outlet = false, .Drains = {{0, 2.3, 50}, {1, 400, 20}}}));
  TScriptedUserInterface ui;
  Price(drainsItem);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("1\tzemní stoka{H *)}\t2,30~m\t50,00\t50,00 x 3,00 x 200\t{B30~000,00}\t"), {}}}).trimmed()))
      << text.toStdString();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("2\tzatrubněná stoka{H **)}\t400~mm\t20\t20,00 x 5 x 400\t{B40~000,00}\t"), {}}}).trimmed()))
      << text.toStdString();
}

TEST(PondAnnualFlowTest, RunoffByAltitude) {
  const TValueGuard<int> precision(CalcPrecision, 2);
  const struct {
    double Altitude, Runoff;
  } cases[] = {{150, 50}, {200, 50}, {250, 55}, {300, 60}, {450, 135}, {600, 220}, {650, 250}, {750, 310}, {760, 316}};
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(PondAnnualFlow(true, 2, c.Altitude, CurrentSection()), 2 * c.Runoff) << c.Altitude;
}

TEST(PondAnnualFlowTest, WaterSupplyByRatio) {
  const struct {
    int Kind;
    double Z, Ov, K;
  } cases[] = {{0, 60, 1, 0.3}, {1, 60, 1, 1.4}, {0, 1, 1, 0.6},  {0, 4, 1, 1.0}, {0, 10, 1, 1.1},
               {0, 20, 1, 0.9}, {1, 10, 1, 1.3}, {0, 10, 0, 0.6}, {5, 10, 1, 0}};
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(PondWaterSupplyByRatio(c.Kind, c.Z, c.Ov), c.K) << c.Kind << " " << c.Z << " " << c.Ov;
}

// Kr1 by the age: 2 % a year down to the minimum of the decree, surcharges
// only for ponds older than 25 years, bounded by 0 and 1. A stored value
// equal to the prescribed one raises no error; the price takes the stored
// value in any case.
TEST_F(PondTest, Kr1ByAgeAndAdjustments) {
  const struct {
    int Decree;
    double Age;
    std::vector<TAdj> Adjustments;
    double Kr1;
    bool SurchargeWarning;
  } cases[] = {
      {kDecree441of2013, 10, {}, 0.80, false},
      {kDecree441of2013, 10, {{"oprava hráze", 0.05}}, 0.80, true},
      {kDecree441of2013, 30, {{"oprava hráze", 0.05}}, 0.45, false},
      {kDecree441of2013, 50, {}, 0.2, false},
      {kDecree173of2000, 50, {}, 0.12, false},
      {kDecree441of2013, 30, {{"rozpad hráze", -0.6}}, 0, false},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    ResetItemHeadingState();
    TPond pond{.Age = c.Age, .Kr1Adjustments = c.Adjustments};
    pond.Kr[0] = c.Kr1;
    const int item = Pond(pond);
    TScriptedUserInterface ui;
    Price(item);
    EXPECT_EQ(MessagesAbout(ui, IdOf(item), QStringLiteral("koef. Kr1 neodpovídá")), 0) << c.Age;
    EXPECT_EQ(MessagesAbout(ui, IdOf(item), QStringLiteral("přirážky v koeficientu Kr1")), c.SurchargeWarning ? 1 : 0)
        << c.Age;
    Taken();
  }
}

// A stored coefficient unlike the prescribed one prices as stored; the
// error names the pond and the coefficient by its number in the decree.
TEST_F(PondTest, MismatchedCoefficientPricesAsStoredAndNamesTheItem) {
  TPond pond{.DamType = -1, .Outlet = false, .Drains = {{0, 1, 100}}, .Ki = 1, .Age = 10, .Kind = 1};
  // Kr1 by the age; Kr2 0.55 is no row of the decree.
  pond.Kr[0] = 0.8;
  pond.Kr[1] = 0.55;
  const int item = Pond(pond);
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(Price(item), 20000 * 0.8 * 0.55);
  EXPECT_EQ(MessagesAbout(ui, IdOf(item),
                          QStringLiteral("ručně zadaná hodnota koef. Kr2 neodpovídá hodnotě dle "
                                         "cenového předpisu !")),
            1);
  bool named = false;
  for (const auto &m : ui.Messages)
    if (m.Text.contains(QStringLiteral("koef. Kr2")))
      named = m.Text.contains(QStringLiteral("Rybník")) && m.Typ == tzChyba;
  EXPECT_TRUE(named);
  EXPECT_EQ(MessagesAbout(ui, IdOf(item), QStringLiteral("koef. Kr1 ")), 0);
}

// Land without a unit price is the referenced building plot's, priced with
// the water-work coefficient of the decree; the coefficient is off again
// after the plot, also when its pricing fails; a missing plot is warned
// about and prices the land at 0.
TEST_F(PondTest, LandByReferencedBuildingPlot) {
  Document.Decree(kDecree617of2006);
  std::optional<TWaterWorkLandCoefficient> seen;
  bool fail = false;
  RegisterItemWriter(TItemWriter::PriceBuildingPlotByDecree, [&](int) -> double {
    seen = WaterWorkLandCoefficient;
    if (fail)
      throw Exception(QStringLiteral("pozemek selhal"));
    return 1000;
  });
  // The plot belongs to the section loaded, so that pricing it switches none.
  const TValueGuard<int> section(LoadedSectionId, 1);
  Item(kBuildingLandKind, QStringLiteral("2. Pozemek"), [](TTableBuilder &t) {
    t.String(kItemDescriptionIdent, "");
    t.Int(kItemSectionIdent, 1);
  });
  const int plotId = lastId;
  TPond pond = Part({.DamType = -1, .Outlet = false, .Drains = {}, .Near = true, .Reference = plotId});
  int item = Pond(pond);
  {
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(Price(item), 1000);
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(seen->Active);
    EXPECT_DOUBLE_EQ(seen->Value, 0.07);
    EXPECT_FALSE(WaterWorkLandCoefficient.Active);
    EXPECT_DOUBLE_EQ(WaterWorkLandCoefficient.Value, 0);
  }
  fail = true;
  seen.reset();
  {
    TScriptedUserInterface ui;
    EXPECT_THROW(Price(item), Exception);
    EXPECT_TRUE(seen.has_value());
    EXPECT_FALSE(WaterWorkLandCoefficient.Active);
  }
  Taken();
  // Not near the built-up part, and the plot gone.
  pond.Near = false;
  pond.Reference = plotId + 100;
  item = Pond(pond);
  {
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(Price(item), 0);
    EXPECT_EQ(MessagesAbout(ui, IdOf(item), QStringLiteral("neexistuje")), 1);
  }
  // An entered unit price needs no plot.
  pond.LandPrice = 50;
  pond.Reference = -1;
  item = Pond(pond);
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(Price(item), 50000);
  EXPECT_TRUE(Taken().contains(
      RenderMarkup({{T("Cena pozemku CP\t1~000~m2 x 50,00~Kč/m2 = {B50~000,00~Kč}"), kPriceLine}, {"", kStandard}})));
  EXPECT_TRUE(ui.Messages.isEmpty() || MessagesAbout(ui, IdOf(item), QStringLiteral("pozemek")) == 0);
}

// Before 127/1999 the land costs 2 Kč/m2 whatever was entered; before
// 3/2008 the pond's price is its land plus its structure; 178/1994 wears
// it linearly over 200 years.
TEST_F(PondTest, LandAndWearOfTheOldDecrees) {
  Document.Decree(kDecree178of1994);
  TPond pond = Part({.DamType = -1, .Outlet = false, .Drains = {{0, 1, 100}}, .Age = 50, .LandPrice = 99});
  pond.Kr[0] = 0.12; // 1 - 0.02 x 50 = 0 is raised to the minimum
  const int item = Pond(pond);
  TScriptedUserInterface ui;
  // CP 2000; CS 20000 x 0.12 = 2400; CR 4400 less 25 %.
  EXPECT_DOUBLE_EQ(Price(item), 3300);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("Cena rybníku CR\t2~000,00~Kč + 2~400,00~Kč = {B4~400,00~Kč}"), kPriceLine}, {"", kStandard}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup({{"CS = CSR x K{DR1} x K{DR2} x K{DR3} x K{DR4} x K{DR5} x K{DR6} x K{DR7} x "
                                           "K{DR8} x K{DR9}",
                                           {}}})));
}

// The state-property procedures always price the land, name the parts CS
// and CSR and number the coefficients as the later decrees do.
TEST_F(PondTest, FishPondStateProperty) {
  StatePropertyDocument();
  TPond pond = Part({.DamType = -1, .Outlet = false, .Drains = {{0, 1, 100}}, .LandPrice = 10});
  pond.Kr[2] = 0.5; // no part of the price here
  const int item = Pond(pond);
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(Price(item), 10000 + 20000);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("CenaStavby CSR\t0,00~Kč + 0,00~Kč + 20~000,00~Kč = {B20~000,00~Kč}"), kPriceLine}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup({{"{BKoeficienty K{DR5} - K{DR8}}", {}}}).trimmed()));
  EXPECT_TRUE(text.contains(RenderMarkup({{"{BKoeficient zásobení vodou K{DR3}}", kStandard}}).trimmed()));
}

// The small reservoir: Kr1 and Kr2 only from 338/2001; Kr3 by the dam
// cubature before it.
TEST_F(PondTest, SmallReservoirByDecreePeriod) {
  const struct {
    int Decree;
    double Kr3;
    double Price;
    const char *Line;
  } cases[] = {
      {kDecree441of2013, 0.5, 20000 * 0.8, "Cena stavby\t20~000,00~Kč x 0,80 x 1,00 x 1,00 = {B16~000,00~Kč}"},
      {kDecree460of2009, 0.5, 20000 * 0.8, "CS{DOR}\t20~000,00~Kč x 0,80 x 1,00 x 1,00 x 1,00 = {B16~000,00~Kč}"},
      {kDecree173of2000, 0.5, 3000 + 20000 * 0.8 * 0.5,
       "CS\t20~000,00~Kč x 0,80 x 1,00 x 0,50 x 1,00 x 1,00 = {B8~000,00~Kč}"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    ResetItemHeadingState();
    TPond pond = Part({.DamType = -1, .Outlet = false, .Drains = {{0, 1, 100}}, .LandPrice = 10});
    pond.Kr[0] = 0.8;
    pond.Kr[2] = c.Kr3;
    const int item = Pond(pond, kSmallReservoirKind);
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(Price(item, kSmallReservoirKind), c.Price) << c.Line;
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{T(c.Line), kPriceLine}}).trimmed())) << c.Line << "\n"
                                                                                  << text.toStdString();
  }
}

// The number of the water-supply coefficient and the span of the
// coefficient table by the decree in force.
TEST_F(PondTest, CoefficientNumberingByDecree) {
  const struct {
    int Decree;
    const char *Supply;
    const char *Table;
  } cases[] = {
      {kDecree338of2001, "{BKoeficient zásobení vodou K{DR4}}", "{BKoeficienty K{DR6} - K{DR9}}"},
      {kDecree540of2002, "{BKoeficient zásobení vodou K{DR3}}", "{BKoeficienty K{DR5} - K{DR8}}"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    ResetItemHeadingState();
    const int item = Pond(Part({.DamType = -1, .Outlet = false, .Drains = {}}));
    TScriptedUserInterface ui;
    Price(item);
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{T(c.Supply), kStandard}}).trimmed())) << c.Supply;
    EXPECT_TRUE(text.contains(RenderMarkup({{T(c.Table), {}}}).trimmed())) << c.Table;
    EXPECT_FALSE(text.contains("kubatury")) << "no dam cubature from 338/2001";
  }
}

// The small reservoir for state property: always its land, Ki and Kp.
TEST_F(PondTest, SmallReservoirStateProperty) {
  StatePropertyDocument();
  TPond pond = Part({.DamType = -1, .Outlet = false, .Drains = {{0, 1, 100}}, .LandPrice = 10});
  pond.Ki = 1.5;
  pond.Kr[0] = 0.8;
  pond.Kr[2] = 0.5; // no part of the price here
  const int item = Pond(pond, kSmallReservoirKind);
  TScriptedUserInterface ui;
  // CP 10 000; CS 20 000 x 0.8 x 1 x 1.5 x 1 = 24 000.
  EXPECT_DOUBLE_EQ(Price(item, kSmallReservoirKind), 34000);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("Cena stavby CS\t20~000,00~Kč x 0,80 x 1,00 x 1,50 x 1,00 = {B24~000,00~Kč}"), kPriceLine}})
          .trimmed()))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup({{"CS = CSR x K{DR1} x K{DR2} x K{Di} x K{Dp}", {}}}).trimmed()));
}

// The parts, coefficients and texts follow the section handed to the writer,
// whatever section is loaded.
TEST_F(PondTest, TheSectionHandedToTheWriterDecidesNotTheLoadedOne) {
  using TWriter = double (*)(int, const TDataOddilu &);
  const struct {
    const char *What;
    int DocumentType;
    int Decree;
    TWriter Writer;
    int Kind;
  } cases[] = {
      {"fish pond, 441/2013", dpUredni, kDecree441of2013, PricePondByDecree, kFishPondKind},
      {"fish pond, 178/1994", dpUredni, kDecree178of1994, PricePondByDecree, kFishPondKind},
      {"fish pond, state property", dpMajetekStatu, kPrinciples1May2008, PricePondStateProperty, kFishPondKind},
      {"small reservoir, 173/2000", dpUredni, kDecree173of2000, PriceSmallReservoirByDecree, kSmallReservoirKind},
      {"small reservoir, state property", dpMajetekStatu, kPrinciples1May2008, PriceSmallReservoirStateProperty,
       kSmallReservoirKind},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TScriptedUserInterface ui;
    Document.DocumentType(c.DocumentType);
    Document.Decree(c.Decree);
    TPond pond = Part({.DamType = -1, .Outlet = false, .Drains = {{0, 1, 100}}, .Age = 30, .LandPrice = 10});
    pond.Kr[0] = 0.8;
    ExpectPricedByTheSectionHanded(c.Writer, Pond(pond, c.Kind));
  }
}

// The guideline value of the acquisition tax: an urbanised and an other plot
// with their reduction and minimum, a building with and without its location
// surcharge, a unit by its parts, and a building plot in the price map.

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaKomunikaci.h"
#include "decree/uPasmaSmernychHodnot.h"
#include "decree/uSloupcePasem.h"
#include "decree/uSmerneHodnoty.h"
#include "engine/land/uCenovaMapa.h"
#include "engine/land/uPozemky.h"
#include "engine/land/uSmernaHodnotaPozemku.h"
#include "engine/land/uSmernaHodnotaStavby.h"
#include "engine/land/uStavPozemku.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/land/SectionHanded.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

QString T(const char *Utf8) { return TildeToNbsp(Utf8); }

constexpr char kBody[] = "\\pard\\qj\\f0 ";
constexpr char kFormula[] = "\\pard\\li600 ";
constexpr char kLegend[] = "\\pard\\qj\\fi-600\\li600\\tx600 ";

// The plot coefficients whose values the program lacks count 1 in band I:
// the tests then know P from the first characteristic alone.
void TestPlotBands(int Kind, bool Unbuilt, TPolePorovnavaci &Table) {
  try {
    BuildGuidelineLocationIndexBands(Kind, Unbuilt, Table);
  } catch (const EMissingBandValues &) {
  }
  for (TTabPorovnavaciRadek &r : Table.TabPorovnavaci)
    if (r.Hodnoty[0] == 0)
      r.Hodnoty[0] = 1;
}

// The band of each row whose factor is 1, the first band where none is
// (the first row keeps Kind).
std::vector<int> NeutralBands(const TPolePorovnavaci &Table, int FirstBand) {
  std::vector<int> bands;
  for (size_t i = 0; i < Table.TabPorovnavaci.size(); ++i) {
    int band = -1;
    for (int b = 0; b < kPocetPasem && band < 0; ++b)
      if (Table.TabPorovnavaci[i].Hodnoty[size_t(b)] == 1)
        band = b;
    bands.push_back(i == 0 && FirstBand >= 0 ? FirstBand : std::max(band, 0));
  }
  return bands;
}

void StoreBands(TTableBuilder &T, int Ident, const std::vector<int> &Bands) {
  for (int i = 0; i < int(Bands.size()); ++i)
    T.Int(Ident, Bands[size_t(i)], 0, i);
}

class GuidelineTest : public ReportDocumentFixture {
protected:
  GuidelineTest() : ReportDocumentFixture(QStringLiteral("guideline")) {}
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    ResetItemHeadingState();
    ResetUserTextState();
    DecimalSeparatorChoice = 1;
    CalcPrecision = 2;
    CalcDescriptionMode = 0;
    Document.DocumentType(dpSmernaHodnota);
    Document.Decree(kDecree441of2013);
    Document.ValuationDate(DateToDayNumber(QDate(2015, 6, 30)));
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = QStringLiteral("Benešov");
      s.ZCVyjmenovane = 2000;
      s.PouzitUpravy = false;
    });
    ReportRunning = true;
    ResetLastPlot();
  }
  void TearDown() override {
    ReportRunning = false;
    ResetLastPlot();
    ResetItemHeadingState();
    ResetUserTextState();
    ReportDocumentFixture::TearDown();
  }

  int Item(int Kind, const QString &Name, const std::function<void(TTableBuilder &)> &Fill) {
    TTableBuilder table = builder->Table(Kind);
    table.Text(kItemNameIdent, Name).String(kItemDescriptionIdent, QByteArray());
    table.Text(kOwnershipShareIdent, QStringLiteral("1/1")).Double(kOwnershipShareIdent, 1);
    Fill(table);
    return WriteItem(table);
  }

  // The data of a plot whose main building is of MainKind (P = its factor).
  static void PlotData(TTableBuilder &t, int MainKind, double Vp) {
    TPolePorovnavaci table;
    TestPlotBands(MainKind, false, table);
    t.Double(kFunctionalUnitAreaIdent, Vp).Bool(kUnbuiltPlotIdent, false);
    t.Int(kPlotCoefficientsIdent, MainKind, -1, -1);
    StoreBands(t, kPlotCoefficientsIdent, NeutralBands(table, MainKind));
  }

  int Plot(int Kind, int MainKind, double Vp, const TTestGrid &Parcels, int Variant = 0) {
    return Item(Kind, QStringLiteral("Pozemek"), [&](TTableBuilder &t) {
      PlotData(t, MainKind, Vp);
      t.Grid(kBuildingLandParcelTableIdent, Parcels);
      if (Kind == 1066)
        t.Text(kParagraphIdent, Variant == 0 ? T("odst.~a)") : T("odst.~b)")).Int(kParagraphIdent, Variant);
    });
  }

  static TTestGrid Parcels(std::initializer_list<double> Areas) {
    TTestGrid g{{{QStringLiteral("č.")}, {QStringLiteral("popis")}, {QStringLiteral("výměra")}}};
    int n = 1;
    for (double a : Areas)
      g.push_back({{QString::number(100 + n++)}, {QStringLiteral("zahrada")}, {QString::number(a), a}});
    return g;
  }

  void BuildingData(TTableBuilder &t, bool Separate, double Age, double FirstFloor) {
    TPolePorovnavaci table;
    BuildGuidelineBuildingTypeBands(0, table);
    t.Bool(kSeparateThingIdent, Separate);
    t.Text(kRegionIdent, QStringLiteral("Praha")).Int(kRegionIdent, 0);
    t.Text(kRegionLocationIdent, QStringLiteral("Praha 1")).Int(kRegionLocationIdent, 0);
    t.Int(kKindChoiceIdent, 0);
    t.Int(kBuildingParametersIdent, 0, -1, -1);
    StoreBands(t, kBuildingParametersIdent, NeutralBands(table, -1));
    t.Double(kAgeIdent, Age);
    t.Grid(kBuiltUpAreaTableIdent, {{{}, {}, {}, {}},
                                    {{QStringLiteral("1. NP"), 0}, {}, {}, {QString::number(FirstFloor), FirstFloor}},
                                    {{QStringLiteral("2. NP"), 1}, {}, {}, {QStringLiteral("80"), 80}}});
  }
};

// ZC 2000 x P 1.03 = 2060 per m2; 500 and 300 m2 of a plot with a family house.
TEST_F(GuidelineTest, UrbanisedPlotPricesItsParcels) {
  const int plot = Plot(1065, 0, 800, Parcels({500, 300}));
  Taken();
  EXPECT_DOUBLE_EQ(GuidelineValueUrbanisedPlot(plot, TestPlotBands, CurrentSection()), 1648000);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"UZC = 2~000,00~Kč/m2 x 1,03 = {B2~060,00~Kč/m2}\tupravená ZC urbanizovaného pozemku",
                     "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"Dílčí směrná hodnota pozemku DSHP\t{B1~648~000,00~Kč}", "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"Vyjmenovaná obec\t{BBenešov}", "\\pard\\qj\\tx2000\\f0 "}})));
  EXPECT_FALSE(text.contains("redukční koeficient\\par"));
}

// The minimum price of an other plot comes before the reduction:
// 20 x 1.03 x 0.75 = 15.45 is raised to 20.00, then R = 0.9 of 2000 m2.
TEST_F(GuidelineTest, OtherPlotMinimumThenReduction) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCVyjmenovane = 20; });
  const int plot = Plot(1066, 0, 2000, Parcels({100}), 0);
  Taken();
  EXPECT_DOUBLE_EQ(GuidelineValueUrbanisedPlot(plot, TestPlotBands, CurrentSection()), 1800);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"R = (200 + 0,8 x 2~000,00~m2) / 2~000,00~m2 = {B0,90}\tredukční koeficient", ""}})));
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"UZC = 20,00~Kč/m2 x 1,03 x 0,90 x 0,75 = {B18,00{H *)}~Kč/m2}\tupravená ZC urbanizovaného pozemku",
        "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"{H*)} byla použita minimální stanovená cena 20,00~Kč/m2\r", ""}})));
}

struct TPlotCase {
  const char *What;
  int Kind;
  int MainKind;
  double Vp;
  int Variant;
  double Price;
};

TEST_F(GuidelineTest, PlotVariantsAndReduction) {
  const TPlotCase cases[] = {
      {"vp 1000: no reduction", 1065, 0, 1000, 0, 2060 * 100},
      {"vp 2000: R 0.9", 1065, 0, 2000, 0, 1854 * 100},
      {"other plot, variant b: x 0.25", 1066, 0, 0, 1, 515 * 100},
      {"plot without a building: P1 0.85", 1065, 5, 0, 0, 1700 * 100},
  };
  for (const TPlotCase &c : cases) {
    const int plot = Plot(c.Kind, c.MainKind, c.Vp, Parcels({100}), c.Variant);
    EXPECT_DOUBLE_EQ(GuidelineValueUrbanisedPlot(plot, TestPlotBands, CurrentSection()), c.Price) << c.What;
  }
  const int plot = Plot(1065, 5, 0, Parcels({100}));
  Taken();
  GuidelineValueUrbanisedPlot(plot, TestPlotBands, CurrentSection());
  EXPECT_TRUE(Taken().contains(
      RenderMarkup({{"Směrná hodnota pozemku SHP\t{B170~000,00~Kč}", "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
}

// A letter that the paragraph lacks, or none, used to price the plot at 0
// without a word; the pricing stops naming the stored letter and its code.
TEST_F(GuidelineTest, AnOtherPlotsLetterThatTheParagraphLacksStopsThePricing) {
  const struct {
    int Code;
    const char *Text, *Message;
  } cases[] = {
      {7, "odst. c)",
       "Odstavec „odst. c)“ (kód 7) uložený u položky jiného pozemku předpis nezná, cenu nelze zjistit !"},
      {2, "", "Odstavec „“ (kód 2) uložený u položky jiného pozemku předpis nezná, cenu nelze zjistit !"},
      {-1, "", "U položky jiného pozemku není zvolen odstavec, podle kterého se oceňuje !"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Code);
    const int plot = Item(1066, QStringLiteral("Pozemek"), [&](TTableBuilder &t) {
      PlotData(t, 0, 0);
      t.Grid(kBuildingLandParcelTableIdent, Parcels({100}));
      t.Text(kParagraphIdent, QString::fromUtf8(c.Text)).Int(kParagraphIdent, c.Code);
    });
    Taken();
    try {
      GuidelineValueUrbanisedPlot(plot, TestPlotBands, CurrentSection());
      ADD_FAILURE() << "priced";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
    }
    // Nothing of the item went into the report.
    EXPECT_TRUE(Taken().isEmpty());
  }
}

// An unbuilt plot with a zoning decision: P1 of its family house is
// 1.03 x 0.9 = 0.927, and its value is the whole SHP.
TEST_F(GuidelineTest, UnbuiltPlotWithZoningDecision) {
  const int plot = Item(1065, QStringLiteral("Pozemek"), [&](TTableBuilder &t) {
    PlotData(t, 0, 0);
    t.Bool(kUnbuiltPlotIdent, true);
    t.Grid(kBuildingLandParcelTableIdent, Parcels({100}));
  });
  Taken();
  EXPECT_DOUBLE_EQ(GuidelineValueUrbanisedPlot(plot, TestPlotBands, CurrentSection()), 1854 * 100);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"Směrná hodnota pozemku SHP\t{B185~400,00~Kč}", "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"UZC = 2~000,00~Kč/m2 x 0,927 = {B1~854,00~Kč/m2}\tupravená ZC urbanizovaného pozemku",
                     "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
}

// The decree's plot coefficients are not all in the program: the plot is
// not priced, and the message names what is missing.
TEST_F(GuidelineTest, PlotWithoutTheDecreeCoefficientsStops) {
  const int plot = Plot(1065, 0, 0, Parcels({100}));
  EXPECT_THROW(GuidelineValueUrbanisedPlot(plot, CurrentSection()), EMissingBandValues);
}

// ZC 41 201 x I 1 x s 0.65 (70 years) = 26 780.65 per m2 of 180 m2 built up.
TEST_F(GuidelineTest, BuildingThatIsNotASeparateThing) {
  const int b = Item(1067, QStringLiteral("Dům"), [&](TTableBuilder &t) { BuildingData(t, false, 70, 100); });
  Taken();
  EXPECT_DOUBLE_EQ(GuidelineValueBuilding(b, TestPlotBands, CurrentSection()), RoundToDecimals(2, 26780.65 * 180));
  const QByteArray text = Taken();
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"s = 1 - 0,005 x 70 = 0,65\tkoeficient stáří stavby", "\\pard\\qj\\tx3000\\f0 "}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"ZC = {B41~201,00~Kč/m2}\tzákladní cena podle přílohy č.~6", "\\pard\\qj\\tx3000\\f0 "}})));
  EXPECT_FALSE(text.contains("pp samostatn"));
}

// pp = JSHP x 0.4 x zp1: from the building's own price map, and from the
// building it takes the plot data from (JSHP = UZC 2060); age 90 gives s 0.6.
TEST_F(GuidelineTest, BuildingLocationSurcharge) {
  const double dshs = RoundToDecimals(2, RoundToDecimals(2, 41201 * 0.6) * 180);
  const int own = Item(1067, QStringLiteral("Dům"), [&](TTableBuilder &t) {
    BuildingData(t, true, 90, 100);
    t.Bool(kPriceMapIdent, true).Double(kPriceMapPriceIdent, 1500);
  });
  Taken();
  EXPECT_DOUBLE_EQ(GuidelineValueBuilding(own, TestPlotBands, CurrentSection()), dshs + 60000);
  EXPECT_TRUE(
      Taken().contains(RenderMarkup({{"Polohová přirážka pp\t1~500,00~Kč/m2 x 0,4 x 100,00~m2 = {B60~000,00~Kč}",
                                      "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));

  // The holder of the plot data is a building that carries them itself.
  Item(1067, QStringLiteral("Dům 1"), [&](TTableBuilder &t) {
    BuildingData(t, true, 90, 100);
    PlotData(t, 0, 0);
    t.Bool(kPriceMapIdent, false);
  });
  const int holderId = lastId;
  const int referring = Item(1067, QStringLiteral("Dům 2"), [&](TTableBuilder &t) {
    BuildingData(t, true, 90, 100);
    t.Bool(kIndexesByReferenceIdent, true).Int(kItemReferencesIdent, holderId, 0, 1);
  });
  Taken();
  EXPECT_DOUBLE_EQ(GuidelineValueBuilding(referring, TestPlotBands, CurrentSection()),
                   dshs + RoundToDecimals(2, 0.4 * 2060 * 100));
  const QByteArray text = Taken();
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"JSHP = {B2~060,00~Kč/m2}\tJSHP položky \"Dům 1\"", "\\pard\\qj\\tx3000\\f0 "}})));
  // The holder's own plot is not written into the building that refers to it.
  EXPECT_FALSE(text.contains("upravená ZC urbanizovaného pozemku"));

  // A plot item holds no building flags: the engine does not find them.
  Plot(1065, 0, 0, Parcels({100}));
  const int plotId = lastId;
  const int toPlot = Item(1067, QStringLiteral("Dům 3"), [&](TTableBuilder &t) {
    BuildingData(t, true, 90, 100);
    t.Bool(kIndexesByReferenceIdent, true).Int(kItemReferencesIdent, plotId, 0, 1);
  });
  EXPECT_THROW(GuidelineValueBuilding(toPlot, TestPlotBands, CurrentSection()), EVAIOEngineError);
}

// A takes its plot data from B and B from A: the cycle is told once, for the
// building priced, and pp is 0. The location of both buildings (Praha 1) is
// not that of the section (Benešov), which is told first.
TEST_F(GuidelineTest, BuildingsReferringToEachOtherHaveNoSurcharge) {
  const double dshs = RoundToDecimals(2, RoundToDecimals(2, 41201 * 0.6) * 180);
  int a = Item(1067, QStringLiteral("A"), [&](TTableBuilder &t) {
    BuildingData(t, true, 90, 100);
    t.Bool(kIndexesByReferenceIdent, true);
  });
  const int aId = lastId;
  Item(1067, QStringLiteral("B"), [&](TTableBuilder &t) {
    BuildingData(t, true, 90, 100);
    t.Bool(kIndexesByReferenceIdent, true).Int(kItemReferencesIdent, aId, 0, 1);
  });
  const int bId = lastId;
  {
    TVAIOEngine &e = DM->IOEngine;
    int id = 0, next = 0;
    e.OpenTable(a, id, next);
    e.WriteInteger(kItemReferencesIdent, bId, 0, 1);
    e.WriteTable(a);
  }
  TScriptedUserInterface ui;
  Taken();
  EXPECT_DOUBLE_EQ(GuidelineValueBuilding(a, TestPlotBands, CurrentSection()), dshs);
  EXPECT_TRUE(Taken().contains(RenderMarkup({{"pp = {R0,00~Kč}\tpp nelze stanovit", "\\pard\\qj\\tx1200\\f0 "}})));
  ASSERT_EQ(ui.Messages.size(), 2);
  EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"A\":~poloha stavby neodpovídá zvolenému katastrálnímu území !"));
  EXPECT_EQ(ui.Messages[1].Text,
            T("Položka~\"A\":~cyklická závislost mezi položkami s odkazy na pozemek pod stavbou !"));
}

class GuidelineUnitTest : public GuidelineTest {
protected:
  // Reference: the id of the item holding the plot data, none when negative.
  int Unit(const TTestGrid &Floors, double Age, bool PriceMap = false, int Reference = -1) {
    return Item(1068, QStringLiteral("Byt"), [&](TTableBuilder &t) {
      t.Text(kRegionIdent, QStringLiteral("Praha")).Int(kRegionIdent, 0);
      t.Text(kRegionLocationIdent, QStringLiteral("Praha 1")).Int(kRegionLocationIdent, 0);
      // The non-residential table has no neutral kind of space: the garage
      // table takes band I (0.80), the cellar table band II (0.60).
      const std::pair<int, int> tables[] = {
          {kFlatParametersIdent, -1}, {kGarageSpaceParametersIdent, 0}, {kCellarParametersIdent, 1}};
      for (const auto &[ident, kindOfSpace] : tables) {
        TPolePorovnavaci table;
        BuildGuidelineUnitTypeBands(ident == kFlatParametersIdent ? 0 : 1, table);
        StoreBands(t, ident, NeutralBands(table, kindOfSpace));
      }
      t.Double(kAgeIdent, Age);
      t.Grid(kFloorAreaTableIdent, Floors);
      t.Bool(kPriceMapIdent, PriceMap).Double(kPriceMapPriceIdent, 1500);
      if (Reference >= 0)
        t.Bool(kIndexesByReferenceIdent, true).Int(kItemReferencesIdent, Reference, 0, 1);
    });
  }
  static std::vector<TTestCell> Row(int Kind, double Area) {
    return {{QString(), double(Kind)}, {QStringLiteral("m")}, {}, {QString::number(Area), Area}};
  }
};

// 62 845 x 1 x 0.6 = 37 707 per m2 of a 50 m2 flat; no recapitulation.
TEST_F(GuidelineUnitTest, FlatAlone) {
  const int unit = Unit({{{}, {}, {}, {}}, Row(0, 50)}, 90);
  Taken();
  EXPECT_DOUBLE_EQ(GuidelineValueUnit(unit, TestPlotBands, CurrentSection()), 37707 * 50);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"Dílčí směrná hodnota bytu DSH{DB}\t50,00~m2 x 37~707,00~Kč/m2 = "
                                           "{B1~885~350,00~Kč}",
                                           "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
  EXPECT_FALSE(text.contains("Rekapitulace"));
}

// Flat, garage (21 220 of the first garage row: the section names no
// municipality), cellar and the plot share from the unit's own price map;
// the recapitulation lists them all. The non-residential indexes carry the
// kind of space and band I of the further equipment (0.90):
// I{DG} = 0.8 x 0.9 = 0.72, I{DSK} = 0.6 x 0.9 = 0.54.
TEST_F(GuidelineUnitTest, AllPartsWithTheirRecapitulation) {
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.NazevVyjmenovane.clear();
    s.PocetObyvatel = 0;
  });
  const int unit =
      Unit({{{}, {}, {}, {}}, Row(0, 50), Row(3, 20), Row(1, 5), Row(4, 10), {{QString(), 2}, {}, {}, {}}}, 90, true);
  Taken();
  const double flat = 37707 * 50, garage = 9167.04 * 20, cellar = 20361.78 * 5, plot = 15000;
  EXPECT_DOUBLE_EQ(GuidelineValueUnit(unit, TestPlotBands, CurrentSection()),
                   RoundToDecimals(2, flat + garage + cellar + plot));
  const QByteArray text = Taken();
  EXPECT_EQ(text, ReadGolden("guideline_unit.rtf", text));
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZC{DG} = {B21~220,00~Kč/m2}\tzákladní cena nebytového prostoru garáže "
                                           "podle přílohy č.~8",
                                           "\\pard\\qj\\tx3000\\f0 "}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"UZC = 21~220,00~Kč/m2 x 0,72 x 0,60 = {B9~167,04~Kč/m2}\tupravená ZC "
                                           "podlahové plochy garáže",
                                           "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"UZC = 62~845,00~Kč/m2 x 0,54 x 0,60 = {B20~361,78~Kč/m2}\tupravená ZC "
                                           "podlahové plochy sklepu",
                                           "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"{BRekapitulace dílčích směrných hodnot}", ""}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"Podíl směrné hodnoty pozemku PSHP{DkJ}\t10,00~m2 x 1~500,00~Kč/m2 = {B15~000,00~Kč}",
                     "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
  EXPECT_FALSE(text.contains("komory DSH{DK}"));
}

// A place whose unit value the program lacks stops the unit's price with the
// table and decree named, for each space priced by that value.
TEST_F(GuidelineUnitTest, APlaceWithoutItsUnitValueStopsThePrice) {
  for (const int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    int unit = Unit({{{}, {}, {}, {}}, Row(kind, 20)}, 10);
    TVAIOEngine &e = DM->IOEngine;
    int id = 0, next = 0;
    e.OpenTable(unit, id, next);
    e.WriteText(kRegionIdent, QStringLiteral("Středočeský kraj"));
    e.WriteInteger(kRegionIdent, 1);
    e.WriteTable(unit);
    Taken();
    const QString message = [&] {
      try {
        GuidelineValueUnit(unit, TestPlotBands, CurrentSection());
      } catch (const EMissingDecreeValues &e) {
        return e.Message();
      }
      return QString();
    }();
    EXPECT_TRUE(message.contains(QStringLiteral("419/2013")) && message.contains(QStringLiteral("nejsou v programu")))
        << message.toStdString();
  }
}

// The plot share of a unit whose reference leads nowhere: the red line, the
// warning about the unit, and the unit is priced without the share.
TEST_F(GuidelineUnitTest, PlotShareWithoutItsPlot) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.NazevVyjmenovane = QString(); });
  const int unit = Unit({{{}, {}, {}, {}}, Row(0, 50), Row(4, 10)}, 90, false, 987654);
  TScriptedUserInterface ui;
  Taken();
  EXPECT_DOUBLE_EQ(GuidelineValueUnit(unit, TestPlotBands, CurrentSection()), 37707 * 50);
  EXPECT_TRUE(Taken().contains(
      RenderMarkup({{"PSHP{DkJ} = {R0,00~Kč}\tPSHP{DkJ} nelze stanovit", "\\pard\\qj\\tx1200\\f0 "}, {"", kBody}})));
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"Byt\":~odkaz na položku s pozemkem nenalezen !"));
}

// ---------------------------------------------------------------- price map

constexpr char kPriceMapHeader[] = "\\pard\\tx600\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr char kPriceMapTotal[] = "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

class PriceMapTest : public GuidelineTest {
protected:
  int MapPlot(const TTestGrid &Rows) {
    TTestGrid g{{{}, {}, {}, {}}};
    g.insert(g.end(), Rows.begin(), Rows.end());
    return Item(1033, QStringLiteral("Pozemek"), [&](TTableBuilder &t) { t.Grid(kPriceMapParcelTableIdent, g); });
  }
  static std::vector<TTestCell> Parcel(const char *Zc, double ZcValue, double Area) {
    return {{QStringLiteral("12/1")},
            {QStringLiteral("zahrada")},
            {QString::fromLatin1(Zc), ZcValue},
            {QString::number(Area), Area}};
  }
};

// The rows that count: an empty base price is left out, also of the recorded
// area; 0 x 0 is not written; 0 x 120 is written at price 0.
TEST_F(PriceMapTest, ParcelsAndTheRecordedPlot) {
  Document.DocumentType(dpUredni);
  const int plot = MapPlot(
      {Parcel("1500", 1500, 100), Parcel("1800", 1800, 50), Parcel("", 0, 70), Parcel("0", 0, 0), Parcel("0", 0, 120)});
  Taken();
  EXPECT_DOUBLE_EQ(PriceBuildingPlotByPriceMap(plot, CurrentSection()), 150000 + 90000);
  EXPECT_EQ(LastPlotUnitPrice, 1500);
  EXPECT_TRUE(LastPlotUnitPricesDiffer);
  EXPECT_EQ(LastPlotArea, 0);
  const QByteArray text = Taken();
  EXPECT_EQ(text, ReadGolden("price_map_official.rtf", text));
  EXPECT_TRUE(text.contains(RenderMarkup({{"Výpočet ceny stavebního pozemku podle {G§~2}.", "\\pard\\qj\\f0 "},
                                          {"", ""},
                                          {"Pol.\tpopis\tZC\tvýměra\tcena\t", kPriceMapHeader},
                                          {"{Učíslo\t\t[Kč/m2]\tpozemku [m2]\tpozemku [Kč]\t}", ""}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"12/1\tzahrada\t{M1~500,00}\t{M100}\t{B150~000,00}\t", ""},
                                          {"12/1\tzahrada\t{M1~800,00}\t{M50}\t{B90~000,00}\t", ""},
                                          {"12/1\tzahrada\t{M0,00}\t{M120}\t{B0,00}\t", ""}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"{U\t}", "\\pard\\qj\\tqr\\tx8800\\f0 "}, {"Celkem\t{M270}\t{B240~000,00}\t", kPriceMapTotal}})));
  EXPECT_FALSE(text.contains("{M70}"));
}

TEST_F(PriceMapTest, OneUnitPriceKeepsTheArea) {
  const int plot = MapPlot({Parcel("1500", 1500, 100), Parcel("1500", 1500, 50)});
  Taken();
  EXPECT_DOUBLE_EQ(PriceBuildingPlotByPriceMap(plot, CurrentSection()), 225000);
  EXPECT_EQ(LastPlotArea, 150);
  const QByteArray text = Taken();
  EXPECT_EQ(text, ReadGolden("price_map_guideline.rtf", text));
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"Určení dílčí směrné hodnoty urbanizovaného pozemku oceněného v cenové mapě stavebních pozemků obce podle "
        "{G§~3,~4~a~5}.",
        "\\pard\\qj\\f0 "}})));
}

// No parcels: the headings and a total of 0. A half share halves the total.
TEST_F(PriceMapTest, NoParcelsAndAHalfShare) {
  const int empty = MapPlot({});
  Taken();
  EXPECT_DOUBLE_EQ(PriceBuildingPlotByPriceMap(empty, CurrentSection()), 0);
  EXPECT_TRUE(Taken().contains(RenderMarkup({{"Celkem\t{M0}\t{B0,00}\t", kPriceMapTotal}})));
  const int half = Item(1033, QStringLiteral("Pozemek"), [&](TTableBuilder &t) {
    t.Grid(kPriceMapParcelTableIdent, {{{}, {}, {}, {}}, Parcel("1500", 1500, 100)});
    t.Text(kOwnershipShareIdent, QStringLiteral("1/2")).Double(kOwnershipShareIdent, 0.5);
  });
  EXPECT_DOUBLE_EQ(PriceBuildingPlotByPriceMap(half, CurrentSection()), 75000);
  EXPECT_EQ(LastPlotArea, 100);
}

TEST_F(PriceMapTest, StatePropertyLeavesTheRecordedPlot) {
  Document.DocumentType(dpMajetekStatu);
  LastPlotArea = 7;
  const int plot = MapPlot({Parcel("1500", 1500, 100)});
  Taken();
  EXPECT_DOUBLE_EQ(PriceBuildingPlotByPriceMapStateProperty(plot, CurrentSection()), 150000);
  EXPECT_EQ(LastPlotArea, 7);
  const QByteArray text = Taken();
  EXPECT_EQ(text, ReadGolden("price_map_state_property.rtf", text));
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"Výpočet ceny stavebního pozemku podle {G§~2}.\r", "\\pard\\tx1200\\tx4000\\f0 "},
                                  {"pol.\tpopis\tZC\tvýměra pozemku\tcena pozemku", kPriceMapHeader},
                                  {"{Učíslo\t\t[Kč/m2]\t[m2]\t[Kč]\t}", ""},
                                  {"12/1\tzahrada\t{M1~500,00}\t{M100}\t{B150~000,00}", ""},
                                  {"\rCelkem\t{M100}\t{B150~000,00}", kPriceMapTotal},
                                  {"", "\\pard\\tx1200\\tx4000\\f0 "}})));
}

// ---------------------------------------------------------------- golden markup

// An urbanised plot of a family house in a functional unit of 2 000 m2: the
// whole explanation with the reduction, the listed municipality, the band
// table, R, UZC and the parcels.
TEST_F(GuidelineTest, UrbanisedPlotGolden) {
  const int plot = Plot(1065, 0, 2000, Parcels({1200, 800}));
  Taken();
  EXPECT_DOUBLE_EQ(GuidelineValueUrbanisedPlot(plot, TestPlotBands, CurrentSection()), 1854 * 2000);
  const QByteArray text = Taken();
  EXPECT_EQ(text, ReadGolden("guideline_urbanised_plot.rtf", text));
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"Směrná hodnota urbanizovaného pozemku se podle {G§~3} určí podle vzorce", kBody},
                                  {"", kFormula},
                                  {"SHP = DSHP + {E DSHS{Di},", ""},
                                  {"kde", kLegend},
                                  {"SHP\tsměrná hodnota urbanizovaného pozemku,", ""},
                                  {"DSHP\tdílčí směrná hodnota urbanizovaného pozemku,", ""},
                                  {"DSHS{Di}\tdílčí směrná hodnota stavby, je-li součástí pozemku.", ""},
                                  {"", kBody}})));
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"Je-li součet výměr všech nabývaných urbanizovaných pozemků ve funkčním celku se stavbou větší než 1~000~m2, "
        "vynásobí se upravená základní cena pozemku redukčním koeficientem vypočteným podle vzorce",
        kBody},
       {"", kFormula},
       {"R = (200 + 0,8 x {E vp) / {E vp,", ""},
       {"kde", kLegend},
       {"R\tredukční koeficient,", ""},
       {"vp\tvýměra urbanizovaných pozemků ve funkčním celku.", ""},
       {"", kBody}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"JSHP = UZC", ""},
                    {"", ""},
                    {"UZC = ZC x P{D1} x P{D2} x P{D3} x P{D4} x P{D5} x P{D6} x P{D7} x P{D8} x P{D9},", ""},
                    {"kde", kLegend}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"Pol.\tpopis\tvýměra\tcena\t", "\\pard\\tx600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 "},
                    {"{Učíslo\t\tpozemku [m2]\tpozemku [Kč]\t}", ""},
                    {"101\tzahrada\t{M1~200}\t{B2~224~800,00}\t", ""},
                    {"102\tzahrada\t{M800}\t{B1~483~200,00}\t", ""}})));
}

// An other plot of variant a): its own first sentence and the coefficient in
// the formula.
TEST_F(GuidelineTest, OtherPlotGolden) {
  const int plot = Plot(1066, 0, 0, Parcels({100}), 0);
  Taken();
  EXPECT_DOUBLE_EQ(GuidelineValueUrbanisedPlot(plot, TestPlotBands, CurrentSection()), 1545 * 100);
  const QByteArray text = Taken();
  EXPECT_EQ(text, ReadGolden("guideline_other_plot.rtf", text));
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"UZC = ZC x P{D1} x P{D2} x P{D3} x P{D4} x P{D5} x P{D6} x P{D7} x P{D8} x P{D9} x 0,75,", ""}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"UZC = 2~000,00~Kč/m2 x 1,03 x 0,75 = {B1~545,00~Kč/m2}\tupravená ZC urbanizovaného pozemku",
                     "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
}

// A separate building with the plot in its own price map: the whole
// explanation, the index, the age, the built-up areas and the surcharge.
TEST_F(GuidelineTest, BuildingGolden) {
  const int b = Item(1067, QStringLiteral("Dům"), [&](TTableBuilder &t) {
    BuildingData(t, true, 40, 100);
    t.Bool(kPriceMapIdent, true).Double(kPriceMapPriceIdent, 1500);
  });
  Taken();
  // s = 0.8: UZC 32 960.80 x 180 m2 + pp 60 000.
  EXPECT_DOUBLE_EQ(GuidelineValueBuilding(b, TestPlotBands, CurrentSection()), 5932944 + 60000);
  const QByteArray text = Taken();
  EXPECT_EQ(text, ReadGolden("guideline_building.rtf", text));
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"Směrná hodnota stavby se podle {G§~13} určí podle vzorce", kBody},
                                  {"", kFormula},
                                  {"SHS = DSHS + pp,", ""},
                                  {"kde", kLegend},
                                  {"SHS\tsměrná hodnota stavby,", kLegend},
                                  {"DSHS\tdílčí směrná hodnota stavby,", ""},
                                  {"pp\tpolohová přirážka pro stavby, které jsou samostatnou nemovitou věcí.", ""},
                                  {"", kBody}})));
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"", ""},
                                  {"JSHP = {B1~500,00~Kč/m2}\tcenová mapa obce", "\\pard\\qj\\tx3000\\f0 "},
                                  {"", kBody},
                                  {"zp{D1} = {B100,00~m2}\tzastavěná plocha 1. NP", "\\pard\\qj\\tx3000\\f0 "}})));
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"Směrná hodnota stavby SHS\t5~932~944,00~Kč + 60~000,00~Kč = {B5~992~944,00~Kč}",
                                   "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
}

TEST(LandWriters, GuidelineAndPriceMapWritersAreRegistered) {
  ClearItemWriters();
  RegisterLandItemWriters();
  RegisterLandItemWriters();
  const QStringList missing = MissingItemWriters();
  for (const char *w : {"PriceBuildingPlotByPriceMap", "PriceBuildingPlotByPriceMapStateProperty",
                        "GuidelineValueUrbanisedPlot", "GuidelineValueBuilding", "GuidelineValueUnit"})
    EXPECT_FALSE(missing.contains(QString::fromLatin1(w))) << w;
  ClearItemWriters();
}

} // namespace

// The building's location is checked against the listed municipality of
// the section handed, not of the loaded one.
TEST_F(GuidelineTest, TheLocationOfABuildingIsCheckedAgainstTheSectionHanded) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.NazevVyjmenovane = QStringLiteral("Praha 1"); });
  const int building = Item(1067, QStringLiteral("Dům"), [&](TTableBuilder &t) {
    BuildingData(t, true, 90, 100);
    t.Bool(kPriceMapIdent, true).Double(kPriceMapPriceIdent, 1500);
  });
  const TDataOddilu own = CurrentSection();
  TDataOddilu elsewhere = own;
  elsewhere.NazevVyjmenovane = QStringLiteral("Benešov");
  TScriptedUserInterface ui;
  GuidelineValueBuilding(building, TestPlotBands, own);
  EXPECT_TRUE(ui.Messages.isEmpty());
  SetCurrentSection(elsewhere);
  GuidelineValueBuilding(building, TestPlotBands, own);
  EXPECT_TRUE(ui.Messages.isEmpty());
  SetCurrentSection(own);
  GuidelineValueBuilding(building, TestPlotBands, elsewhere);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"Dům\":~poloha stavby neodpovídá zvolenému katastrálnímu území !"));
}

// A house in Kuřim (district Brno-venkov, which the decree names; no
// population in the location files) placed in its region by the size of
// the municipality is not reported; one placed in another region is. The
// lines' numbers stay those of Praha 1, whose values the program carries:
// the check reads the texts.
TEST_F(GuidelineTest, ARegionAndSizeBandAreNotReportedWithoutThePopulation) {
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.NazevVyjmenovane = QStringLiteral("Brno - venkov");
    s.PouzitUpravy = true;
    s.PocetObyvatel = 0;
  });
  const struct {
    const char *Region;
    bool Warned;
  } cases[] = {{"Jihomoravský kraj", false}, {"Středočeský kraj", true}};
  for (const auto &c : cases) {
    const int building = Item(1067, QStringLiteral("Dům"), [&](TTableBuilder &t) {
      BuildingData(t, true, 90, 100);
      t.Text(kRegionIdent, QString::fromUtf8(c.Region));
      t.Text(kRegionLocationIdent, QStringLiteral("2 001 a více obyvatel"));
      t.Bool(kPriceMapIdent, true).Double(kPriceMapPriceIdent, 1500);
    });
    TScriptedUserInterface ui;
    GuidelineValueBuilding(building, TestPlotBands, CurrentSection());
    ASSERT_EQ(ui.Messages.size(), c.Warned ? 1 : 0) << c.Region;
    if (c.Warned) {
      EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"Dům\":~poloha stavby neodpovídá zvolenému katastrálnímu území !"));
    }
  }
}

// The guideline values follow the section handed to the writer (its listed
// base price, decree and document type), whatever section is loaded.
TEST_F(GuidelineTest, TheSectionHandedToTheWriterDecidesNotTheLoadedOne) {
  using TWriter = std::function<double(int, const TDataOddilu &)>;
  const TWriter plot = [](int Position, const TDataOddilu &Section) {
    return GuidelineValueUrbanisedPlot(Position, TestPlotBands, Section);
  };
  const TWriter building = [](int Position, const TDataOddilu &Section) {
    return GuidelineValueBuilding(Position, TestPlotBands, Section);
  };
  const struct {
    const char *What;
    TWriter Writer;
    std::function<int()> Make;
  } cases[] = {
      {"an urbanised plot", plot,
       [&] {
         return Plot(1065, 0, 800, Parcels({500, 300}));
       }},
      {"an other plot with its reduction", plot, [&] { return Plot(1066, 0, 2000, Parcels({100}), 0); }},
      {"a building on a plot of the price map", building,
       [&] {
         return Item(1067, QStringLiteral("Dům"), [&](TTableBuilder &t) {
           BuildingData(t, true, 90, 100);
           t.Bool(kPriceMapIdent, true).Double(kPriceMapPriceIdent, 1500);
         });
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    ExpectPricedByTheSectionHanded(c.Writer, c.Make(), [this] { return Taken(); });
  }
}

// The building plot priced parcel by parcel: the table of each parcel with
// its adjustments, reasons and the note of a derived base price, the columns
// each decree period shows, the deduction floor of paragraphs 20 to 22, the
// water-work coefficient, the heading under a state-property procedure, the
// state-property writer, and both writers reached through the dispatch.

#include "decree/uPredpisy.h"
#include "engine/land/uStavPozemku.h"
#include "engine/land/uStavebniPozemek.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uZlomek.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QRegularExpression>

#include <vector>

namespace {

const QByteArray kColumns = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kParagraph = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
const QByteArray kStandard = "\\pard\\qj\\f0 ";
const QByteArray kTable = "\\pard\\tx600\\tqr\\tx5000\\tqr\\tx5200\\tqr\\tx6000\\tqr\\tx6200\\tqr\\tx7000\\tqr\\tx7200"
                          "\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

constexpr int kSecondBase = kAdjustmentSet2Ident;
constexpr int kThirdBase = kAdjustmentSet3Ident;

struct TAdj {
  const char *Number;
  const char *Reason;
  double Value;
};

struct TParcel {
  const char *Number = "1";
  const char *Description = "";
  const char *ZCText = nullptr; // the number's text when null
  double ZC = 0;
  double P1 = 0, P2 = 0, P3 = 0;
  double Area = 0;
  std::vector<TAdj> Reasons2 = {}; // itemised second adjustment (column 4)
  std::vector<TAdj> Reasons3 = {}; // itemised second adjustment (column 5)
  const char *BasePriceNote = nullptr;
};

struct TPlot {
  int Code = 0;
  const char *Caption = "§~28~odst.~1";
  std::vector<TParcel> Parcels;
  double Ki = 2.1;
  double Kp = 0.8;
  const char *KpText = "0,8";
  double Share = 1;
  const char *ShareText = "1/1";
  double EnteredMinimum = 0;
};

QString Number(double V) { return QString::number(V, 'g', 12); }

TTestGrid AdjustmentGrid(const std::vector<TAdj> &Rows) {
  TTestGrid grid{{{QStringLiteral("Číslo")}, {QStringLiteral("Důvod")}, {QStringLiteral("Úprava")}, {}}};
  for (const TAdj &a : Rows)
    grid.push_back({{QString::fromUtf8(a.Number)}, {QString::fromUtf8(a.Reason)}, {Number(a.Value), a.Value}, {}});
  return grid;
}

class BuildingPlotTest : public LandReportTest {
protected:
  BuildingPlotTest() : LandReportTest(QStringLiteral("PLOT")) {}
  void SetUp() override {
    LandReportTest::SetUp();
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.KodKU = 600016;
      s.PocetObyvatel = 12000;
      s.ZCStavebnich = 0;
    });
    WaterWorkLandCoefficient = {};
    ClearItemWriters();
    RegisterBuildingPlotWriters();
  }
  void TearDown() override {
    WaterWorkLandCoefficient = {};
    ClearItemWriters();
    LandReportTest::TearDown();
  }

  int Plot(const TPlot &P) {
    return Item(1016, QStringLiteral("1. Stavební pozemek"), [&](TTableBuilder &t) {
      t.String(kItemDescriptionIdent, "");
      t.Text(kParagraphIdent, T(P.Caption)).Int(kParagraphIdent, P.Code);
      t.Int(kMinimumPriceParagraphIdent, -1).Double(kMinimumPriceIdent, P.EnteredMinimum);
      t.Double(kKiIdent, P.Ki).Text(kKiIdent, Number(P.Ki));
      t.Double(kKpIdent, P.Kp).Text(kKpIdent, QString::fromUtf8(P.KpText));
      t.Double(kOwnershipShareIdent, P.Share).Text(kOwnershipShareIdent, QString::fromUtf8(P.ShareText));
      TTestGrid grid{{{QStringLiteral("Pol.")},
                      {QStringLiteral("Popis")},
                      {QStringLiteral("ZC")},
                      {QStringLiteral("Úprava")},
                      {QStringLiteral("Úprava")},
                      {QStringLiteral("Úprava")},
                      {QStringLiteral("Výměra")}}};
      for (const TParcel &p : P.Parcels)
        grid.push_back({{QString::fromUtf8(p.Number)},
                        {QString::fromUtf8(p.Description)},
                        {p.ZCText ? QString::fromUtf8(p.ZCText) : Number(p.ZC), p.ZC},
                        {Number(p.P1), p.P1},
                        {Number(p.P2), p.P2},
                        {Number(p.P3), p.P3},
                        {Number(p.Area), p.Area}});
      t.Grid(kBuildingLandParcelTableIdent, grid);
      // The builder gives row r the id r.
      for (size_t r = 0; r < P.Parcels.size(); ++r) {
        const TParcel &p = P.Parcels[r];
        const int id = int(r) + 1;
        if (!p.Reasons2.empty())
          t.Grid(kSecondBase + id, AdjustmentGrid(p.Reasons2));
        if (!p.Reasons3.empty())
          t.Grid(kThirdBase + id, AdjustmentGrid(p.Reasons3));
        if (p.BasePriceNote)
          t.Text(kRowNotesIdent, T(p.BasePriceNote), 0, id).Double(kRowNotesIdent, p.ZC, 0, id);
      }
    });
  }

  // The price through the dispatch of the document type, text written.
  double Price(int Position) {
    if (CurrentSection().Metodika != dpMajetekStatu)
      return ItemPriceByKind(Position, 1016, CurrentSection());
    return HasStatePropertyRegime(CurrentSection()) ? CenaPolozkyMajetekStatuNova(Position, 1016, CurrentSection())
                                                    : CenaPolozkyMajetekStatu(Position, 1016, CurrentSection());
  }
};

const TPlot kTwoParcels{
    .Code = 0,
    .Parcels = {{.Number = "101",
                 .Description = "zahrada u domu",
                 .ZC = 1000,
                 .P1 = 10,
                 .P2 = -20,
                 .Area = 500,
                 .Reasons2 = {{"3.4", "svažitost pozemku", -15}, {"3.5", "hluk z dopravy", -5}},
                 .BasePriceNote = "{Ha)} ZC podle počtu obyvatel obce"},
                {.Number = "102", .Description = "ostatní plocha – manipulační", .ZC = 500, .Area = 120.456},
                {.Number = "103", .Description = "cesta bez ceny", .ZCText = "", .Area = 80}}};

} // namespace

// ---------------------------------------------------------------- official valuation

// Two parcels and a row without a base price: each parcel its table, its ZCU
// and its price; the total adds the rounded parcel prices; the second
// parcel follows two empty lines.
TEST_F(BuildingPlotTest, TwoParcelsUnder460of2009) {
  const int item = Plot(kTwoParcels);
  // ZCU = 1000 x 1.10 x 0.80 x 2.1 x 0.8 = 1478.40; 500 x 2.1 x 0.8 = 840.00
  EXPECT_DOUBLE_EQ(Price(item), 739200.00 + 101186.40);
  const QByteArray text = Taken();
  EXPECT_EQ(text, ReadGolden("plot_460_2009.rtf", text));

  EXPECT_TRUE(
      text.contains(RenderMarkup({{"Výpočet ceny stavebního pozemku podle {G§~28~odst.~1}.\r", kParagraph},
                                  {"Pol.\tpopis\tZC\t\túprava\t\túprava\t\tvýměra\t", kTable},
                                  {"{Učíslo\t\t[Kč/m2]\t\t[%]\t\t[%]\t\tpozemku [m2]\t}", {}},
                                  {"101\tzahrada u domu\t{M1~000,00}\t\t{M+10}\t\t{M-20}\t {H1)}\t{M500}\t", {}},
                                  {"", kStandard}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup({{"{Ha)} ZC podle počtu obyvatel obce\r", kColumns}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"Cena pozemku\t1~478,40~Kč/m2 x 500~m2 = {B739~200,00~Kč}", kColumns},
                                          {"", kStandard},
                                          {"", {}},
                                          {"Pol.\tpopis\tZC\t\túprava\t\túprava\t\tvýměra\t", kTable}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"Cena pozemku\t840,00~Kč/m2 x 120,46~m2 = {B101~186,40~Kč}", kColumns},
                                          {"", kStandard},
                                          {"Cena pozemků celkem\t{B840~386,40~Kč}", kColumns},
                                          {"", kStandard}})));
  EXPECT_FALSE(text.contains("103")) << "a row without a base price is no parcel";
  EXPECT_EQ(text.count("Pol.\\tab popis"), 2);
}

// A parcel number longer than the four characters the layout gives its
// column stays whole on its line: the first tab stop, or in a report of
// real tables the first cell, reaches as far as the number needs.
TEST_F(BuildingPlotTest, ALongParcelNumberStaysWholeInItsColumn) {
  const TStylOceneni styl = ReportStyle;
  // The number's width and the gaps of a cell on both sides.
  const int potreba = ReportTextWidth(QStringLiteral("1234/5")) * 15 + 2 * 70;
  const auto prvni = [](const QByteArray &Text, const char *Start, const char *Word) {
    const qsizetype row = Text.lastIndexOf(Start, Text.indexOf("1234/5"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\\\%1(\\d+)").arg(QLatin1String(Word)))
                                          .match(QString::fromLatin1(Text), row);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  };
  const TPlot plot{.Code = 0, .Parcels = {{.Number = "1234/5", .Description = "zahrada", .ZC = 1000, .Area = 100}}};
  for (const bool tabulky : {false, true}) {
    SCOPED_TRACE(tabulky);
    ReportStyle.Tabulky = tabulky;
    Price(Plot(plot));
    const QByteArray text = Taken();
    const int okraj = tabulky ? prvni(text, "\\trowd", "cellx") : prvni(text, "\\pard", "tx");
    EXPECT_GE(okraj, potreba) << text.toStdString();
    // The column after it keeps room of its own.
    EXPECT_LT(okraj, 2000);
  }
  ReportStyle = styl;
}

TEST_F(BuildingPlotTest, OneParcelHasNoTotalAndTheShareComesLast) {
  TPlot plot{.Code = 0, .Parcels = {{.ZC = 1000, .Area = 100}}, .Share = 0.5, .ShareText = "1/2"};
  EXPECT_DOUBLE_EQ(Price(Plot(plot)), 84000.00);
  const QByteArray text = Taken();
  EXPECT_FALSE(text.contains("celkem"));
  EXPECT_TRUE(
      text.endsWith(RenderMarkup({{"Cena pozemku\t1~680,00~Kč/m2 x 100~m2 = {B168~000,00~Kč}", kColumns},
                                  {"", kStandard},
                                  {"Cena vlastnického podílu\t168~000,00~Kč x 1~/ 2 = {B84~000,00~Kč}", kColumns},
                                  {"", kStandard}})))
      << text.toStdString();
}

TEST_F(BuildingPlotTest, NoParcelWritesTheHeadingAndPricesNothing) {
  const int item = Plot({.Code = 0, .Parcels = {{.Description = "bez ceny", .ZCText = "", .Area = 10}}});
  EXPECT_DOUBLE_EQ(Price(item), 0);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.endsWith(
      RenderMarkup({{"Výpočet ceny stavebního pozemku podle {G§~28~odst.~1}.\r", kParagraph}, {"", kStandard}})))
      << text.toStdString();
  EXPECT_FALSE(text.contains("Pol."));
}

// What each decree period shows of the base price and the adjustments.
TEST_F(BuildingPlotTest, ColumnsAndHeadingByDecreePeriod) {
  const struct {
    int Decree;
    int Code;
    const char *Caption;
    const char *Heading;
    const char *Header1;
    const char *Header2;
    const char *Row;
    double Expected;
    const char *Golden;
  } cases[] = {
      // 393/1991 to 178/1994: "§ 15 odst. 3" (code 2) shows ZC and the one adjustment of column 5.
      {kDecree393of1991, 2, "§~15~odst.~3", "Výpočet ceny pozemku podle {G§~15~odst.~3}.\r",
       "Pol.\tpopis\tZC\t\t\t\túprava\t\tvýměra\t", "{Učíslo\t\t[Kčs/m2]\t\t\t\t[%]\t\tpozemku [m2]\t}",
       "1\tzahrada\t{M300,00}\t\t\t\t{M-50}\t \t{M100}\t", 15000.00, "plot_393_1991.rtf"},
      // before 393/1991: "§ 14 odst. 3" (code 2) shows no ZC, yet ZC is priced.
      {kDecree182of1988, 2, "§~14~odst.~3", "Výpočet ceny pozemku podle {G§~14~odst.~3}.\r",
       "Pol.\tpopis\t\t\t\t\t\t\tvýměra\t", "{Učíslo\t\t\t\t\t\t\t\tpozemku [m2]\t}",
       "1\tzahrada\t\t\t\t\t\t\t{M100}\t", 200.00, "plot_182_1988.rtf"},
      // 178/1994 on: paragraph 23 with both adjustment columns.
      {kDecree178of1994, 0, "§~23~odst.~1", "Výpočet ceny stavebního pozemku podle {G§~23~odst.~1}.\r",
       "Pol.\tpopis\tZC\t\túprava\t\túprava\t\tvýměra\t", "{Učíslo\t\t[Kč/m2]\t\t[%]\t\t[%]\t\tpozemku [m2]\t}",
       "1\tzahrada\t{M300,00}\t\t{M+10}\t\t{M-50}\t \t{M100}\t", 16500.00, "plot_178_1994.rtf"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const int item = Plot({.Code = c.Code,
                           .Caption = c.Caption,
                           .Parcels = {{.Number = "1",
                                        .Description = "zahrada",
                                        .ZC = 300,
                                        .P1 = 10,
                                        .P2 = -50,
                                        .P3 = -50,
                                        .Area = 100,
                                        .BasePriceNote = "{Ha)} ZC odvozena"}}});
    const double price = Price(item);
    EXPECT_DOUBLE_EQ(price, c.Expected) << c.Golden;
    const QByteArray text = Taken();
    EXPECT_EQ(text, ReadGolden(c.Golden, text)) << c.Golden;
    EXPECT_TRUE(text.contains(RenderMarkup(
        {{T(c.Heading), kParagraph}, {T(c.Header1), kTable}, {T(c.Header2), {}}, {T(c.Row), {}}, {"", kStandard}})))
        << c.Golden << "\n"
        << text.toStdString();
    EXPECT_EQ(text.contains("ZC odvozena"), c.Decree != kDecree182of1988) << c.Golden;
  }
}

// From 456/2008 the deductions of items 3.4 and 3.5 of paragraphs 20 to 22
// stop at their maximum: until 387/2011 the one the reason names, later the
// one of the territory; paragraph 16 knows no second adjustment at all.
TEST_F(BuildingPlotTest, DeductionFloorOfParagraph21) {
  const struct {
    int Decree;
    int Code;
    double P3;
    std::vector<TAdj> Reasons;
    bool Capped;
    const char *Cell;
  } cases[] = {
      {kDecree456of2008, 21, -60, {{"3.4", "sesuvné území, srážka nejvýše 45 %", -60}}, true, "{M-45}\t{H a)} {H1)}\t"},
      {kDecree456of2008, 20, -60, {{"3.5", "hluk, srážka nejvýše 55 %", -60}}, true, "{M-55}\t{H a)} {H1)}\t"},
      {kDecree456of2008, 21, -40, {{"3.4", "sesuvné území, srážka nejvýše 45 %", -40}}, false, "{M-40}\t {H1)}\t"},
      {kDecree387of2011, 21, -60, {{"3.4", "pozemek v zastavěném území obce", -60}}, true, "{M-45}\t{H a)} {H1)}\t"},
      {kDecree387of2011, 21, -70, {{"3.4", "pozemek v nezastavěném území", -70}}, true, "{M-65}\t{H a)} {H1)}\t"},
      // the first item 3.4 or 3.5 of the reasons sets the floor
      {kDecree387of2011,
       21,
       -60,
       {{"3.1", "jiná úprava", -10}, {"3.4", "v zastavěném území", -50}},
       true,
       "{M-45}\t{H a)} {H1)}\t"},
      // reasons that do not add up give no footnote and no floor
      {kDecree387of2011, 21, -60, {{"3.4", "v zastavěném území", -50}}, false, "{M-60}\t \t"},
      {kDecree3of2008, 21, -60, {{"3.4", "srážka nejvýše 45 %", -60}}, false, "{M-60}\t {H1)}\t"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const int item = Plot({.Code = c.Code,
                           .Caption = "§~28~odst.~7~písm.~a)",
                           .Parcels = {{.Number = "7", .ZC = 1000, .P3 = c.P3, .Area = 10, .Reasons3 = c.Reasons}}});
    Price(item);
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(
        RenderMarkup({{QStringLiteral("7\t\t{M1\u00a0000,00}\t\t\t\t") + T(c.Cell) + QStringLiteral("{M10}\t"), {}}})))
        << c.Decree << " " << c.Code << " " << c.P3 << "\n"
        << text.toStdString();
    EXPECT_EQ(text.contains(RenderMarkup({{"", kStandard}, {"{Ha)} byla uplatněna maximální výše srážek\r", {}}})),
              c.Capped)
        << c.Decree << " " << c.P3;
    if (c.Capped) {
      // K2 = 0.55 for the floor of -45 %
      EXPECT_EQ(text.contains("0,55"), c.Cell[3] == '4') << text.toStdString();
    }
  }
  // Paragraph 16 has no second adjustment to limit.
  Document.Decree(kDecree387of2011);
  Price(Plot(
      {.Code = 16,
       .Parcels = {
           {.Number = "7", .ZC = 1000, .P3 = -60, .Area = 10, .Reasons3 = {{"3.4", "v zastavěném území", -60}}}}}));
  const QByteArray text = Taken();
  EXPECT_FALSE(text.contains("srážek"));
  EXPECT_FALSE(text.contains("-60"));
}

TEST_F(BuildingPlotTest, WaterWorkCoefficient) {
  const struct {
    double Value;
    bool CapAt7;
    double Expected;
    const char *Lines;
  } cases[] = {
      {0.02, true, 70.00, "ZCU = 500,00~Kč/m2 x 0,02 = {B7,00{H *)}~Kč/m2}\r"},
      {0.02, false, 100.00, "ZCU = 500,00~Kč/m2 x 0,02 = {B10,00~Kč/m2}\r"},
      {0, true, 5000.00, nullptr},
  };
  for (const auto &c : cases) {
    WaterWorkLandCoefficient = {.Active = true, .Value = c.Value, .CapAt7 = c.CapAt7};
    const int item = Plot({.Code = 0, .Parcels = {{.ZC = 500, .Area = 10}}, .Ki = 2, .Kp = 0.5, .KpText = "0,5"});
    EXPECT_DOUBLE_EQ(Price(item), c.Expected) << c.Value << c.CapAt7;
    const QByteArray text = Taken();
    if (!c.Lines) {
      EXPECT_FALSE(text.contains("dále se")) << text.toStdString();
      continue;
    }
    TLines lines{{"dále se cena ZCU násobí koeficientem 0,02", {}}, {c.Lines, {}}};
    if (c.CapAt7)
      lines.push_back({"{H*)} byla použita maximální stanovená cena\r", {}});
    EXPECT_TRUE(text.contains(RenderMarkup(lines))) << text.toStdString();
  }
  // Off, the minimum price of the decree counts again: 5 x 2 x 0.5 = 5 is raised to 20.
  WaterWorkLandCoefficient = {};
  EXPECT_DOUBLE_EQ(Price(Plot({.Code = 0, .Parcels = {{.ZC = 5, .Area = 10}}, .Ki = 2, .Kp = 0.5})), 200.00);
}

// In a section under a state-property procedure the official writer cites
// the article with the paragraph put into it.
TEST_F(BuildingPlotTest, HeadingUnderAStatePropertyProcedure) {
  Document.DocumentType(dpMajetekStatu);
  Document.Decree(kDecree460of2009);
  Document.Regime(kProcedures1Apr2010);
  const int item = Plot({.Code = 0, .Parcels = {{.ZC = 1000, .Area = 100}}});
  EXPECT_DOUBLE_EQ(Price(item), 168000.00);
  const QByteArray text = Taken();
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"Výpočet ceny stavebního pozemku podle {GČl.~17 (§~28~odst.~1)}.\r", kParagraph}})))
      << text.toStdString();
}

TEST_F(BuildingPlotTest, ABasePriceThatDoesNotFitTheTerritoryIsWarnedAbout) {
  TScriptedUserInterface ui;
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCStavebnich = 1000; });
  Price(Plot({.Code = 0, .Parcels = {{.ZC = 1000, .Area = 10}, {.ZC = 990, .Area = 10}}}));
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("je chybná hodnota pro ZC")));
}

TEST_F(BuildingPlotTest, UnsetKiAndKpAreWarnedAboutForEachParcel) {
  TScriptedUserInterface ui;
  Price(Plot({.Code = 0, .Parcels = {{.ZC = 1000, .Area = 10}, {.ZC = 1000, .Area = 20}}, .Ki = 1, .Kp = 1}));
  EXPECT_EQ(ui.Messages.size(), 4);
  ui.Messages.clear();
  // Paragraph 16 (the price map) uses neither.
  Price(Plot({.Code = 16, .Parcels = {{.ZC = 1000, .Area = 10}}, .Ki = 1, .Kp = 1}));
  EXPECT_TRUE(ui.Messages.isEmpty());
}

// ---------------------------------------------------------------- state property

TEST_F(BuildingPlotTest, StatePropertyUnderThePrinciples) {
  StatePropertyDocument();
  const int item = Plot({.Code = 0,
                         .Caption = "Čl.~32~odst.~1",
                         .Parcels = {{.Number = "12",
                                      .Description = "zahrada",
                                      .ZC = 250.5,
                                      .P1 = 5,
                                      .P2 = -10,
                                      .Area = 300,
                                      .Reasons2 = {{"2.1", "tvar pozemku", -10}},
                                      .BasePriceNote = "{Ha)} ZC podle cenové mapy"},
                                     {.Number = "13", .Description = "dvůr", .ZC = 400, .Area = 50}},
                         .Ki = 2,
                         .Kp = 0.5,
                         .KpText = "0,5"});
  // 250.50 x 1.05 x 0.90 x 2 x 0.5 = 236.72 (rounded); 400 x 2 x 0.5 = 400
  const double price = Price(item);
  const QByteArray text = Taken();
  EXPECT_EQ(text, ReadGolden("plot_state_property.rtf", text));
  EXPECT_TRUE(text.contains(RenderMarkup({{"Výpočet ceny stavebního pozemku podle {GČl.~32~odst.~1}.\r", kParagraph},
                                          {"pol.\tpopis\tZC\t\túprava\t\túprava\t\tvýměra pozemku", kTable},
                                          {"{Učíslo\t\t[Kč/m2]\t\t[%]\t\t[%]\t\t[m2]\t}", {}},
                                          {"12\tzahrada\t{M250,50}\t\t{M+5}\t\t{M-10}\t{H 1)}\t{M300}\t", {}},
                                          {"", {}}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup({{"", {}}, {"{Ha)} ZC podle cenové mapy\r", kColumns}})));
  EXPECT_NEAR(price, RoundToDecimals(2, 236.72 * 300) + 20000.00, 0.005);
}

// ---------------------------------------------------------------- dispatch

TEST_F(BuildingPlotTest, BothWritersAreRegistered) {
  const QStringList missing = MissingItemWriters();
  EXPECT_FALSE(missing.contains(QStringLiteral("PriceBuildingPlotByDecree")));
  EXPECT_FALSE(missing.contains(QStringLiteral("PriceBuildingPlotStateProperty")));
  RegisterBuildingPlotWriters(); // again without harm
  EXPECT_EQ(MissingItemWriters(), missing);
}

// What the official writer leaves for the vegetation on the plot: the area
// of evenly priced parcels, none when their base prices differ.
TEST_F(BuildingPlotTest, TheRecordedPlotAreaNeedsEvenBasePrices) {
  const struct {
    double ZC1, ZC2;
    double Area;
  } cases[] = {
      {500, 500, 100.46 + 20.13},
      {500, 600, 0},
      // a first parcel without a base price does not make them differ
      {0, 500, 100.46 + 20.13},
      {500, 0, 0},
  };
  for (const auto &c : cases) {
    LastPlotArea = -1;
    Price(Plot({.Code = 0, .Parcels = {{.ZC = c.ZC1, .Area = 100.46}, {.Number = "2", .ZC = c.ZC2, .Area = 20.13}}}));
    Taken();
    EXPECT_DOUBLE_EQ(LastPlotArea, c.Area) << c.ZC1 << " " << c.ZC2;
  }
  // The state-property writer leaves it alone.
  LastPlotArea = 7;
  PriceBuildingPlotStateProperty(Plot({.Code = 0, .Parcels = {{.ZC = 500, .Area = 10}}}), CurrentSection());
  Taken();
  EXPECT_EQ(LastPlotArea, 7);
}

// The columns, coefficients, minimum and citations follow the section handed
// to the writer, whatever section is loaded.
TEST_F(BuildingPlotTest, TheSectionHandedToTheWriterDecidesNotTheLoadedOne) {
  using TWriter = double (*)(int, const TDataOddilu &);
  const struct {
    const char *What;
    int DocumentType;
    int Decree;
    int Regime;
    TWriter Writer;
  } cases[] = {
      {"460/2009", dpUredni, kDecree460of2009, 0, PriceBuildingPlotByDecree},
      {"540/2002", dpUredni, kDecree540of2002, 0, PriceBuildingPlotByDecree},
      {"a state-property procedure", dpMajetekStatu, kDecree460of2009, kProcedures1Apr2010,
       PriceBuildingPlotStateProperty},
      {"the principles", dpMajetekStatu, kPrinciples1May2008, 0, PriceBuildingPlotStateProperty},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TScriptedUserInterface ui;
    Document.DocumentType(c.DocumentType);
    Document.Decree(c.Decree);
    Document.Regime(c.Regime);
    ExpectPricedByTheSectionHanded(c.Writer, Plot(kTwoParcels));
  }
}

// The wear section: linear, analytic, expert and pond wear, the cap and its
// footnote, the advice to use the analytic method, the material-value floor
// and the texts written at first use and as references afterwards.

#include "decree/uIdPredpisu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZapisovac.h"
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

const QByteArray kStd = "\\pard\\qj\\f0 ";
const QByteArray kStdKeep = "\\pard\\keepn\\qj\\f0 ";
const QByteArray kLegend = "\\pard\\qj\\fi-600\\li600\\tx600 ";
const QByteArray kLegendKeep = "\\pard\\keepn\\qj\\fi-600\\li600\\tx600 ";
const QByteArray kColumns = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
const QByteArray kResult = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kAfterResult = "\\pard\\tx1200\\tx4000\\f0 ";

const std::vector<TMarkupLine> kHead = {{"", ""}, {"{BVýpočet opotřebení}", kStdKeep}, {"", ""}};

std::vector<TMarkupLine> operator+(std::vector<TMarkupLine> A, const std::vector<TMarkupLine> &B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

const std::vector<TMarkupLine> kLinearExplanation = {
    {"Výše opotřebení v procentech se zjistí lineární metodou podle vzorce", kStd},
    {"", "\\pard\\li600 "},
    {"B / C x 100,", ""},
    {"kde", kLegendKeep},
    {"B\tskutečné stáří stavby,", kLegend},
    {"C\tcelková předpokládaná životnost stavby.", ""},
};

// One row of the analytic table: number, name, share text and value, part
// of the share, age, total life text and value.
struct TAnalyticRow {
  double Number;
  const char *Name;
  const char *ShareText;
  double Share;
  double Part;
  double Age;
  const char *LifeText;
  double Life;
};

class WearTest : public ReportDocumentFixture {
protected:
  WearTest() : ReportDocumentFixture(QStringLiteral("wear")) {}
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    ResetItemHeadingState();
    DecimalSeparatorChoice = 1;
    Document.DocumentType(dpUredni);
    Document.Decree(kDecree441of2013);
    Document.ValuationDate(DateToDayNumber(QDate(2015, 6, 30)));
    ReportRunning = true;
    PriceWithoutWear = false;
    CurrentReportItemName.clear();
    CurrentBuildingAge = -1;
  }
  void TearDown() override {
    ReportRunning = false;
    SuppressReportText = false;
    PriceWithoutWear = false;
    StylTabulky = TStylTabulky();
    ResetItemHeadingState();
    ReportDocumentFixture::TearDown();
  }

  int Write(TTableBuilder &Table) { return WriteItem(Table); }
  // A building with age (or year) and further life; a text with "%" makes
  // the further life an expert estimate.
  int LinearItem(double Age, double FurtherLife, const char *FurtherLifeText, bool OffersAnalytic = false) {
    TTableBuilder table = builder->Table(1000);
    table.Text(kItemNameIdent, QStringLiteral("Dům")).Double(kAgeIdent, Age).Double(kFurtherLifeIdent, FurtherLife);
    table.Text(kFurtherLifeIdent, T(FurtherLifeText));
    if (OffersAnalytic)
      table.Int(kAnalyticMethodIdent, 0);
    return Write(table);
  }
  int AnalyticItem(const std::vector<TAnalyticRow> &Rows, double Age = 30) {
    TTableBuilder table = builder->Table(1000);
    table.Text(kItemNameIdent, QStringLiteral("Dům")).Double(kAgeIdent, Age).Int(kAnalyticMethodIdent, 1);
    table.Int(kAnalyticTableIdent, int(Rows.size()) + 1, 0, -1);
    for (int i = 0; i < int(Rows.size()); ++i) {
      const TAnalyticRow &r = Rows[size_t(i)];
      const int row = i + 1;
      table.Double(kAnalyticTableIdent, r.Number, 0, row).Text(kAnalyticTableIdent, T(r.Name), 0, row);
      table.Double(kAnalyticTableIdent, r.Share, 1, row).Text(kAnalyticTableIdent, T(r.ShareText), 1, row);
      table.Double(kAnalyticTableIdent, r.Part, 2, row);
      table.Double(kAnalyticTableIdent, r.Age, 3, row);
      table.Double(kAnalyticTableIdent, r.Life, 5, row).Text(kAnalyticTableIdent, T(r.LifeText), 5, row);
    }
    return Write(table);
  }
};

// ---------------------------------------------------------------- linear wear

TEST_F(WearTest, LinearWearWithExplanationAtFirstUse) {
  const int item = LinearItem(30, 10, "10");
  EXPECT_DOUBLE_EQ(WriteLinearWear(CurrentSection(), item, true, 1000000, 85), 250000);
  EXPECT_EQ(stream.data(), RenderMarkup(kHead + kLinearExplanation +
                                        std::vector<TMarkupLine>{
                                            {"", kColumns},
                                            {"Stáří stavby\t{B30}~let", "\\pard\\qj\\tx1200\\f0 "},
                                            {"Životnost\t{B40}~let", ""},
                                            {"Opotřebení\t30 / 40 x 100~% = {B75,00~%}\r", ""},
                                            {"Cena stavby po odpočtu opotřebení\t1~000~000,00~Kč x (100~% - 75,00~%) = "
                                             "{B250~000,00~Kč}",
                                             kResult},
                                            {"", kAfterResult},
                                        }));
  EXPECT_EQ(CurrentBuildingAge, 30);
}

TEST_F(WearTest, LinearWearRefersToTheFirstItemAfterwards) {
  CurrentReportItemName = QStringLiteral("Rodinný dům");
  const int item = LinearItem(30, 10, "10");
  WriteLinearWear(CurrentSection(), item, false, 1000, 85);
  const std::vector<TMarkupLine> values = {
      {"Stáří stavby\t{B30}~let", "\\pard\\qj\\tx1200\\f0 "},
      {"Životnost\t{B40}~let", ""},
      {"Opotřebení\t30 / 40 x 100~% = {B75,00~%}\r", ""},
  };
  ClearStream();
  WriteLinearWear(CurrentSection(), item, false, 1000, 85);
  EXPECT_EQ(
      stream.data(),
      RenderMarkup(kHead +
                   std::vector<TMarkupLine>{
                       {"Postup výpočtu lineárního opotřebení je uveden v ocenění položky \"Rodinný dům\".", kColumns},
                       {"", kStd},
                   } +
                   values));

  // Only at first use: later uses have neither explanation nor reference.
  CalcDescriptionMode = 1;
  ClearStream();
  WriteLinearWear(CurrentSection(), item, false, 1000, 85);
  EXPECT_EQ(stream.data(), RenderMarkup(kHead + values));
  // At every use: the explanation in full.
  CalcDescriptionMode = 2;
  ClearStream();
  WriteLinearWear(CurrentSection(), item, false, 1000, 85);
  EXPECT_EQ(stream.data(),
            RenderMarkup(kHead + kLinearExplanation + std::vector<TMarkupLine>{{"", kColumns}} + values));
}

TEST_F(WearTest, LinearWearAboveTheMaximumIsCutWithFootnote) {
  const int item = LinearItem(40, 5, "5");
  ResetItemHeadingState();
  CalcDescriptionMode = 1;
  ComputationRegistry[0] = QStringLiteral("jiná položka");
  // 40 / 45 = 88.889 %, cut to 85 %.
  EXPECT_DOUBLE_EQ(WriteLinearWear(CurrentSection(), item, true, 200000, 85), 30000);
  EXPECT_EQ(stream.data(),
            RenderMarkup(kHead + std::vector<TMarkupLine>{
                                     {"Stáří stavby\t{B40}~let", "\\pard\\qj\\tx1200\\f0 "},
                                     {"Životnost\t{B45}~let", ""},
                                     {"Opotřebení\t40 / 45 x 100~% = {B85,00{H *)}~%}\r", ""},
                                     {"{H*)} byla použita maximální stanovená hodnota\r", ""},
                                     {"Cena stavby po odpočtu opotřebení\t200~000,00~Kč x (100~% - 85,00~%) "
                                      "= {B30~000,00~Kč}",
                                      kResult},
                                     {"", kAfterResult},
                                 }));
}

TEST_F(WearTest, LinearWearValues) {
  const struct {
    double Age, FurtherLife;
    int Precision;
    double MaxWear, Price, Expected;
    const char *WearLine;
  } cases[] = {
      {30, 10, 3, 85, 1000000, 250000, "30 / 40 x 100~% = {B75,00~%}"},
      {40, 5, 3, 85, 200000, 30000, "40 / 45 x 100~% = {B85,00{H *)}~%}"},
      {40, 5, 5, 90, 200000, 22222.22, "40 / 45 x 100~% = {B88,88889~%}"},
      // A year of construction: 2015 - 1995 = 20 years.
      {1995, 20, 3, 85, 100000, 50000, "20 / 40 x 100~% = {B50,00~%}"},
      // A negative further life counts as none: 100 %, cut to the maximum.
      {30, -5, 3, 80, 100000, 20000, "30 / 30 x 100~% = {B80,00{H *)}~%}"},
      // Age and life of 0: no wear.
      {0, 0, 3, 85, 100000, 100000, "0 / 0 x 100~% = {B0,00~%}"},
      // The further life counts in whole years.
      {30, 9.6, 3, 85, 100000, 25000, "30 / 40 x 100~% = {B75,00~%}"},
      // Exactly at the maximum: no mark.
      {34, 6, 3, 85, 100000, 15000, "34 / 40 x 100~% = {B85,00~%}"},
  };
  CalcDescriptionMode = 1;
  for (const auto &c : cases) {
    ResetItemHeadingState();
    ComputationRegistry[0] = QStringLiteral("x");
    ClearStream();
    CalcPrecision = c.Precision;
    const int item = LinearItem(c.Age, c.FurtherLife, "");
    EXPECT_DOUBLE_EQ(WriteLinearWear(CurrentSection(), item, false, c.Price, c.MaxWear), c.Expected)
        << c.Age << " " << c.FurtherLife;
    const QByteArray line = RenderMarkup({{T("Opotřebení\t") + T(c.WearLine) + QLatin1Char('\r'), ""}});
    EXPECT_TRUE(stream.data().contains(line)) << c.WearLine << "\n" << stream.data().constData();
  }
}

TEST_F(WearTest, AdviceToUseTheAnalyticMethod) {
  const struct {
    int Decree;
    double Age, FurtherLife;
    bool OffersAnalytic, Advised;
  } cases[] = {
      {kDecree441of2013, 40, 5, true, true},   // 88.889 % from 127/1999 on
      {kDecree441of2013, 40, 5, false, false}, // the kind has no analytic method
      {kDecree441of2013, 33, 7, true, false},  // 82.5 %: only above 85 % from 127/1999 on
      {kDecree279of1997, 33, 7, true, true},   // above 80 % before 127/1999
      {kDecree178of1994, 40, 5, true, true},     {kDecree279of1997, 32, 8, true, false}, // exactly 80 %
      {kDecree393of1991, 40, 5, true, false},                                            // never before 178/1994
      {kPrinciples30Jan2009, 40, 5, true, true}, // a regime counts as later than 127/1999
  };
  for (const auto &c : cases) {
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    const int item = LinearItem(c.Age, c.FurtherLife, "", c.OffersAnalytic);
    WriteLinearWear(CurrentSection(), item, true, 1000, 85);
    if (c.Advised) {
      ASSERT_EQ(ui.Messages.size(), 1) << c.Decree << " " << c.Age;
      EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
      EXPECT_EQ(ui.Messages[0].IdPolozky, lastId);
      EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"Dům\":~z důvodu vysoké míry opotřebení by pro jeho určení měla "
                                       "být použita analytická metoda !"));
    } else {
      EXPECT_TRUE(ui.Messages.isEmpty()) << c.Decree << " " << c.Age;
    }
  }
}

TEST_F(WearTest, ExpertEstimateInTheFurtherLifeIsNotCut) {
  TScriptedUserInterface ui;
  const int item = LinearItem(1990, 0.35, "35 %");
  EXPECT_DOUBLE_EQ(WriteLinearWear(CurrentSection(), item, true, 100000, 30), 65000);
  EXPECT_EQ(stream.data(),
            RenderMarkup(
                kHead +
                std::vector<TMarkupLine>{
                    {"Stáří stavby\t{B25}~let (stavba z roku 1990)", "\\pard\\qj\\tx3000\\f0 "},
                    {"Odborný odhad opotřebení\t{B35,00}~%\r", ""},
                    {"Cena stavby po odpočtu opotřebení\t100~000,00~Kč x (100~% - 35,00~%) = {B65~000,00~Kč}", kResult},
                    {"", kAfterResult},
                }));
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Typ, tzVarovani);
  EXPECT_EQ(ui.Messages[0].Text,
            T("Položka~\"Dům\":~odborný odhad opotřebení je vyšší než je maximální stanovená hodnota (30~%) !"));
  EXPECT_EQ(CurrentBuildingAge, 25);
}

TEST_F(WearTest, ExpertEstimateLimits) {
  TScriptedUserInterface ui;
  // Above 100 % counts as 100 %; the estimate is rounded to P decimals first.
  int item = LinearItem(10, 1.2, "120%");
  EXPECT_DOUBLE_EQ(WriteLinearWear(CurrentSection(), item, false, 5000, 90), 0);
  ui.Messages.clear();
  item = LinearItem(10, 0.3000004, "30 %");
  EXPECT_DOUBLE_EQ(WriteLinearWear(CurrentSection(), item, false, 5000, 30), 3500);
  // Rounded to 30 %, the maximum itself: no warning.
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(WearTest, WarnExpertWearAboveMaximumUsesTheTolerance) {
  TScriptedUserInterface ui;
  const int item = LinearItem(10, 10, "10");
  WarnExpertWearAboveMaximum(item, 85.0000005, 85);
  EXPECT_TRUE(ui.Messages.isEmpty());
  WarnExpertWearAboveMaximum(item, 85.5, 85);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.endsWith(T("(85~%) !")));
}

TEST_F(WearTest, LinearWearNeedsAgeAndFurtherLife) {
  TTableBuilder table = builder->Table(1000);
  table.Text(kItemNameIdent, QStringLiteral("Dům")).Double(kAgeIdent, 30);
  const int item = Write(table);
  EXPECT_THROW(WriteLinearWear(CurrentSection(), item, true, 1000, 85), Exception);
}

// ---------------------------------------------------------------- material value floor

TEST_F(WearTest, MaterialValueFloorOnlyBeforeDecree540of2002) {
  const struct {
    int Decree;
    double Expected;
    bool Corrected;
  } cases[] = {
      {kDecree325of2002, 40000, true},
      {kDecree178of1994, 40000, true},
      {kDecree540of2002, 30000, false},
      {kDecree441of2013, 30000, false},
  };
  for (const auto &c : cases) {
    ClearStream();
    Document.Decree(c.Decree);
    const int item = LinearItem(40, 5, "5");
    EXPECT_DOUBLE_EQ(ApplyMaterialValueFloor(CurrentSection(), item, 200000, 85, 40000), c.Expected) << c.Decree;
    const QByteArray correction =
        RenderMarkup({{"", kAfterResult},
                      {"Cena stavby po odpočtu potřebení nesmí klesnout pod hodnotu materiálu, po korekci je tedy cena "
                       "stavby rovna {B40~000,00~Kč}.\r",
                       ""}});
    EXPECT_EQ(stream.data().endsWith(correction), c.Corrected) << c.Decree;
  }
  // A floor below the price leaves it.
  Document.Decree(kDecree325of2002);
  const int item = LinearItem(40, 5, "5");
  EXPECT_DOUBLE_EQ(ApplyMaterialValueFloor(CurrentSection(), item, 200000, 85, 1000), 30000);
}

// ---------------------------------------------------------------- analytic wear

const std::vector<TAnalyticRow> kAnalyticRows = {
    {1, "1. Základy", "0,05", 0.05, 100, 30, "100", 100},
    // A construction in two parts of different ages (2005: 10 years).
    {2, "2. Svislé konstrukce", "0,2", 0.2, 60, 30, "100", 100},
    {0, "", "", 0, 40, 2005, "100", 100},
    // A share text too long to stand beside the values; the life is an estimate.
    {3, "3. Střecha", "0,1 (upraveno dle skutečnosti)", 0.1, 100, 30, "20 %", 0.2},
    {4, "4. Vnitřní vybavení", "0", 0, 100, 30, "50", 50},
    // The same name again prints empty columns.
    {5, "4. Vnitřní vybavení", "0,1", 0.1, 100, 30, "60", 60},
};

TEST_F(WearTest, AnalyticWearTableInTabLayout) {
  AnalyticItem(kAnalyticRows);
  // 1.5 + 3.6 + 0.8 + 2 + 0 + 5 = 12.9 %
  EXPECT_DOUBLE_EQ(WriteAnalyticWear(CurrentSection(), true, 1000000), 871000);
  const QByteArray header = "\\pard\\qj\\tx600\\tx3600\\tqr\\tx6600\\tqr\\tx7200\\tx7600\\tqr\\tx8800\\f0 ";
  const QByteArray row = "\\pard\\qj\\tx600\\tx3600\\tqr\\tx6600\\tqr\\tx7200\\tqdec\\tx7800\\tqr\\tx8800\\f0 ";
  EXPECT_EQ(
      stream.data(),
      RenderMarkup(
          kHead +
          std::vector<TMarkupLine>{
              {"Výše opotřebení jednotlivých konstrukcí a vybavení v procentech se zjistí analytickou "
               "metodou podle vzorce",
               kStd},
              {"", "\\pard\\li600 "},
              {"B", "\\pard\\keepn\\li600 "},
              {"— x 100 x A,", ""},
              {"C", "\\pard\\li600 "},
              {"kde", kLegendKeep},
              // 441/2013 (annex 21 point 6) speaks of shares of the cost.
              {"A\tcenové podíly konstrukcí a vybavení upravené podle skutečně zjištěného stavu "
               "v~návaznosti na výpočet koeficientu vybavení K{D4},",
               kLegend},
              {"B\tskutečné stáří jednotlivých konstrukcí a vybavení,", ""},
              {"C\tpředpokládaná celková životnost příslušné konstrukce a vybavení.", ""},
              {"", kStd},
              {"Pol.\tnázev konstrukce,\tA\tB\tC\topotřebení\t", header},
              {"{Učíslo\tvybavení\t\t\t\t[%]\t}", ""},
              {"1.\tZáklady\t0,05\t30\t100\t1,50\t", row},
              {"2.\tSvislé konstrukce\t0,2", ""},
              {"\t\tx 60~%\t30\t100\t3,60\t", row},
              {"\t\tx 40~%\t10\t100\t0,80\t", row},
              {"3.\tStřecha\t0,1 (upraveno dle skutečnosti)", ""},
              {"\t\t\t30\t20~%\t2,00\t", row},
              {"4.\tVnitřní vybavení\t0\t-\t-\t0,00\t", row},
              {"\t\t0,1\t30\t60\t5,00\t", row},
              {"{U\t}", "\\pard\\qj\\tqr\\tx8800\\f0 "},
              {"Opotřebení celkem\t{B12,90~%}\t", "\\pard\\qj\\tqdec\\tx7800\\tqr\\tx8800\\f0 "},
              {"", kStd},
              {"Cena stavby po odpočtu opotřebení\t1~000~000,00~Kč x (100~% - 12,90~%) = {B871~000,00~Kč}", kResult},
              {"", kStd},
          }));
  EXPECT_EQ(CurrentBuildingAge, 30);
  EXPECT_FALSE(StylTabulky.RadekTabulky);
  EXPECT_EQ(StylTabulky.TypRadku, trNormalniRadek);
}

TEST_F(WearTest, AnalyticWearAsRealTable) {
  ReportStyle.Tabulky = true;
  CalcDescriptionMode = 1;
  ComputationRegistry[1] = QStringLiteral("jiná položka");
  AnalyticItem(kAnalyticRows);
  EXPECT_DOUBLE_EQ(WriteAnalyticWear(CurrentSection(), false, 1000000), 871000);
  // In real tables a long share text stays on the row of its values.
  EXPECT_TRUE(stream.data().contains("0,1 (upraveno dle skute\\'e8nosti)"));
  EXPECT_EQ(stream.data(), ReadGolden("wear_analytic_real_table.rtf", stream.data()));
  EXPECT_FALSE(StylTabulky.RadekTabulky);
}

TEST_F(WearTest, AnalyticWearRefersToTheFirstItemAfterwards) {
  AnalyticItem(kAnalyticRows);
  WriteAnalyticWear(CurrentSection(), false, 1000);
  ClearStream();
  WriteAnalyticWear(CurrentSection(), false, 1000);
  EXPECT_TRUE(stream.data().startsWith(
      RenderMarkup(kHead +
                   std::vector<TMarkupLine>{
                       {"Postup výpočtu opotřebení analytickou metodou je uveden v ocenění položky \"Dům\".", kColumns},
                       {"", kStd},
                       {"Pol.\tnázev konstrukce,\tA\tB\tC\topotřebení\t",
                        "\\pard\\qj\\tx600\\tx3600\\tqr\\tx6600\\tqr\\tx7200\\tx7600\\tqr\\tx8800\\f0 "}})))
      << stream.data().constData();
}

TEST_F(WearTest, AnalyticWearValues) {
  const struct {
    const char *Name;
    std::vector<TAnalyticRow> Rows;
    int Precision;
    double Price, Expected;
    const char *Total;
  } cases[] = {
      {"above 100 % counts as 100 %",
       {{1, "1. A", "0,6", 0.6, 100, 60, "50", 50}, {2, "2. B", "0,4", 0.4, 100, 80, "100", 100}},
       3,
       500000,
       0,
       "{B100,00~%}"},
      {"no life: no wear", {{1, "1. A", "1", 1, 100, 60, "0", 0}}, 3, 1000, 1000, "{B0,00~%}"},
      {"estimate above 100 % counts as 100 %",
       {{1, "1. A", "0,5", 0.5, 100, 60, "150%", 1.5}},
       3,
       1000,
       500,
       "{B50,00~%}"},
      {"rounded to P + 2", {{1, "1. A", "0,3", 0.3, 100, 10, "30", 30}}, 3, 1000, 900, "{B10,00~%}"},
      {"rounded to P + 2", {{1, "1. A", "0,1", 0.1, 100, 10, "30", 30}}, 4, 1000, 966.67, "{B3,333333~%}"},
      {"empty table", {}, 3, 1000, 1000, "{B0,00~%}"},
  };
  CalcDescriptionMode = 1;
  ComputationRegistry[1] = QStringLiteral("x");
  for (const auto &c : cases) {
    ClearStream();
    CalcPrecision = c.Precision;
    AnalyticItem(c.Rows);
    EXPECT_DOUBLE_EQ(WriteAnalyticWear(CurrentSection(), true, c.Price), c.Expected) << c.Name;
    const QByteArray total = RenderMarkup(
        {{T("Opotřebení celkem\t") + T(c.Total) + T("\t"), "\\pard\\qj\\tqdec\\tx7800\\tqr\\tx8800\\f0 "}});
    EXPECT_TRUE(stream.data().contains(total)) << c.Name << "\n" << stream.data().constData();
  }
}

TEST_F(WearTest, AnalyticWearWithoutResultLine) {
  CalcDescriptionMode = 1;
  ComputationRegistry[1] = QStringLiteral("x");
  AnalyticItem({{1, "1. A", "1", 1, 100, 10, "100", 100}});
  EXPECT_DOUBLE_EQ(WriteAnalyticWear(CurrentSection(), false, 1000), 900);
  EXPECT_FALSE(stream.data().contains("Cena stavby po"));
}

// ---------------------------------------------------------------- expert estimate and ponds

TEST_F(WearTest, ExpertWearEstimateOfItsOwnAttribute) {
  TTableBuilder table = builder->Table(1002);
  table.Text(kItemNameIdent, QStringLiteral("Oplocení")).Double(kExpertWearIdent, 37.5);
  Write(table);
  EXPECT_DOUBLE_EQ(WriteExpertWearEstimate(CurrentSection(), 80000), 50000);
  EXPECT_EQ(stream.data(),
            RenderMarkup(
                kHead +
                std::vector<TMarkupLine>{
                    {"Odborný odhad opotřebení\t{B37,50}~%", kStd},
                    {"", ""},
                    {"Cena stavby po odpočtu opotřebení\t80~000,00~Kč x (100~% - 37,50~%) = {B50~000,00~Kč}", kResult},
                    {"", kAfterResult},
                }));

  TTableBuilder over = builder->Table(1002);
  over.Text(kItemNameIdent, QStringLiteral("Oplocení")).Double(kExpertWearIdent, 130);
  Write(over);
  EXPECT_DOUBLE_EQ(WriteExpertWearEstimate(CurrentSection(), 80000), 0);
  TTableBuilder none = builder->Table(1002);
  none.Text(kItemNameIdent, QStringLiteral("Oplocení"));
  Write(none);
  EXPECT_DOUBLE_EQ(WriteExpertWearEstimate(CurrentSection(), 80000), 80000);
}

TEST_F(WearTest, PondWearLinear) {
  LinearItem(0, 0, "");
  EXPECT_DOUBLE_EQ(WriteLinearWearForPonds(CurrentSection(), false, 100000, 39.6, 20.4, 90), 33333);
  EXPECT_EQ(stream.data(), RenderMarkup(kHead + kLinearExplanation +
                                        std::vector<TMarkupLine>{
                                            {"", kStd},
                                            {"Stáří stavby\t{B40}~let", kColumns},
                                            {"Životnost\t{B60}~let", ""},
                                            {"Opotřebení\t40 / 60 x 100~% = {B66,667~%}\r", ""},
                                            {"Cena stavby po odpočtu opotřebení\t100~000,00~Kč x (100~% - 66,67~%) = "
                                             "{B33~333,00~Kč}",
                                             kResult},
                                            {"", kAfterResult},
                                        }));
  EXPECT_EQ(CurrentBuildingAge, 40);

  // Cut to the maximum with the footnote; never the advice.
  TScriptedUserInterface ui;
  LinearItem(0, 0, "", true);
  ClearStream();
  EXPECT_DOUBLE_EQ(WriteLinearWearForPonds(CurrentSection(), false, 100000, 95, 5, 90), 10000);
  EXPECT_TRUE(stream.data().contains(RenderMarkup({{"{H*)} byla použita maximální stanovená hodnota\r", ""}})));
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(WearTest, PondWearEstimate) {
  LinearItem(0, 0, "");
  CurrentBuildingAge = 7;
  EXPECT_DOUBLE_EQ(WriteLinearWearForPonds(CurrentSection(), true, 100000, 12.5, 0.955, 90), 4500);
  EXPECT_EQ(stream.data(),
            RenderMarkup(
                kHead +
                std::vector<TMarkupLine>{
                    {"Stáří stavby\t\t13~let", ""},
                    {"Odborný odhad opotřebení\t95,50~%\r", ""},
                    {"Cena stavby po odpočtu opotřebení\t100~000,00~Kč x (100~% - 95,50~%) = {B4~500,00~Kč}", kResult},
                    {"", kAfterResult},
                }));
  // The estimate leaves the age as it was.
  EXPECT_EQ(CurrentBuildingAge, 7);
}

// ---------------------------------------------------------------- without wear, without text

TEST_F(WearTest, PriceWithoutWearWritesOnlyTheNote) {
  const int linear = LinearItem(40, 5, "5");
  PriceWithoutWear = true;
  Document.Decree(kDecree325of2002); // the material floor would apply
  const std::vector<std::function<double()>> operations = {
      [&] { return WriteLinearWear(CurrentSection(), linear, true, 1234.5, 85); },
      [&] { return ApplyMaterialValueFloor(CurrentSection(), linear, 1234.5, 85, 5000); },
      [&] { return WriteLinearWearForPonds(CurrentSection(), false, 1234.5, 40, 5, 90); },
      [&] { return WriteLinearWearForPonds(CurrentSection(), true, 1234.5, 40, 0.5, 90); },
      [&] { return WriteExpertWearEstimate(CurrentSection(), 1234.5); },
      [&] { return WriteAnalyticWear(CurrentSection(), true, 1234.5); },
  };
  for (size_t i = 0; i < operations.size(); ++i) {
    ClearStream();
    EXPECT_DOUBLE_EQ(operations[i](), 1234.5) << i;
    EXPECT_EQ(stream.data(), RenderMarkup({{"Cena stavby je zjištěna bez vlivu opotřebení.\r", ""}})) << i;
  }
}

TEST_F(WearTest, PriceWithoutWearStillTellsTheAge) {
  PriceWithoutWear = true;
  LinearItem(1990, 10, "10");
  WriteLinearWear(CurrentSection(), -1, true, 1000, 85);
  EXPECT_EQ(CurrentBuildingAge, 25);
  AnalyticItem({}, 40);
  WriteAnalyticWear(CurrentSection(), true, 1000);
  EXPECT_EQ(CurrentBuildingAge, 40);
}

TEST_F(WearTest, NoTextWithoutStreamOrWhileSuppressed) {
  TScriptedUserInterface ui;
  const int linear = LinearItem(40, 5, "5", true);
  const int estimate = LinearItem(40, 0.95, "95 %", true);
  TTableBuilder expert = builder->Table(1002);
  expert.Text(kItemNameIdent, QStringLiteral("Oplocení")).Double(kExpertWearIdent, 37.5);
  const int expertItem = expert.Write();
  ReportStyle.Tabulky = true;
  const int analytic = AnalyticItem(kAnalyticRows);
  Document.Decree(kDecree325of2002);
  const struct {
    const char *Name;
    bool Warns;
    std::function<double()> Operation;
  } operations[] = {
      {"linear", true,
       [&] {
         OpenItem(linear);
         return WriteLinearWear(CurrentSection(), linear, true, 200000, 85);
       }},
      {"estimate", true,
       [&] {
         OpenItem(estimate);
         return WriteLinearWear(CurrentSection(), estimate, true, 200000, 85);
       }},
      {"floor", true,
       [&] {
         OpenItem(linear);
         return ApplyMaterialValueFloor(CurrentSection(), linear, 200000, 85, 40000);
       }},
      {"expert", false,
       [&] {
         OpenItem(expertItem);
         return WriteExpertWearEstimate(CurrentSection(), 80000);
       }},
      {"pond", false, [&] { return WriteLinearWearForPonds(CurrentSection(), false, 100000, 95, 5, 90); }},
      {"pond estimate", false,
       [&] { return WriteLinearWearForPonds(CurrentSection(), true, 100000, 12.5, 0.955, 90); }},
      {"analytic", false,
       [&] {
         OpenItem(analytic);
         return WriteAnalyticWear(CurrentSection(), true, 1000000);
       }},
  };
  for (const auto &[name, warns, operation] : operations) {
    ResetItemHeadingState();
    CurrentReportStream = &stream;
    ClearStream();
    ui.Messages.clear();
    const double withText = operation();
    EXPECT_FALSE(stream.data().isEmpty()) << name;
    EXPECT_EQ(!ui.Messages.isEmpty(), warns) << name;

    CurrentReportStream = nullptr;
    ClearStream();
    EXPECT_DOUBLE_EQ(operation(), withText) << name;

    CurrentReportStream = &stream;
    SuppressReportText = true;
    ui.Messages.clear();
    EXPECT_DOUBLE_EQ(operation(), withText) << name;
    SuppressReportText = false;
    EXPECT_TRUE(stream.data().isEmpty()) << name;
    // Warnings keep to report runs with text.
    EXPECT_TRUE(ui.Messages.isEmpty()) << name;
    EXPECT_FALSE(StylTabulky.RadekTabulky) << name;
  }
}

} // namespace

// The cottage, the outbuilding and the garage by the cost method of the
// decree in force: the worked prices by kind and decree, their price tables
// and attic, the entered equipment coefficient of the older decrees, the
// choice of the wear method, the warning about a missing basic price, the
// report text per period and the dispatch.

#include "decree/uPredpisy.h"
#include "engine/buildings/uBudovy.h"
#include "engine/buildings/uMaleStavby.h"
#include "engine/buildings/uZasadyMaleStavby.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uZakladniCena.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

using TWriter = double (*)(int, const TDataOddilu &);

class SmallBuildingsTest : public BuildingReportTest {
protected:
  SmallBuildingsTest() : BuildingReportTest(QStringLiteral("ms")) {}
  void SetUp() override {
    BuildingReportTest::SetUp();
    // The section's K5 that the items' 1.1 matches, so that only the
    // warnings under test are given.
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.1; });
  }

  int Small(int Kind, const TSmall &S = {}, const QString &Name = QStringLiteral("Stavba")) {
    return Item(Kind, Name, [&](TTableBuilder &t) { FillSmallBuilding(t, S); });
  }
};

TEST_F(SmallBuildingsTest, PriceTables) {
  const struct {
    int Kind, Construction, Type;
    double ZC;
  } cases[] = {
      {1004, 0, 0, 1750}, {1004, 0, 1, 1750}, {1004, 0, 2, 1650}, {1004, 2, 3, 1310}, {1004, 4, 5, 930},
      {1004, 5, 0, 0},    {1004, -1, 0, 0},   {1004, 0, -1, 0},   {1005, 0, 0, 1250}, {1005, 1, 2, 1015},
      {1005, 3, 0, 970},  {1005, 4, 2, 780},  {1006, 1, 0, 1375}, {1006, 3, 2, 990},  {1006, 4, 0, 0},
  };
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(SmallBuildingBasePrice(c.Kind, c.Construction, c.Type), c.ZC)
        << c.Kind << " " << c.Construction << " " << c.Type;
  const double attic[] = {1, 1.05, 1.09, 1.12, 1};
  for (int a = 0; a <= 4; ++a)
    EXPECT_DOUBLE_EQ(SmallBuildingAtticCoefficient(a), attic[a]) << a;
}

TEST_F(SmallBuildingsTest, WorkedPricesByDecree) {
  const struct {
    const char *Name;
    TWriter Writer;
    int Kind;
    int Decree;
    TSmall S;
    double Price;
  } cases[] = {
      // Period B: ZC x K4 1 x K5 1.1 x Ki 2 x Kp 0.8 = ZC x 1.76; x 100 m3 x 25 %.
      {"cottage 540/2002", PriceCottageByDecree, 1004, kDecree540of2002, {}, 77000},
      // The second column is the higher one in row 2: 1310.
      {"cottage row 2 type 3", PriceCottageByDecree, 1004, kDecree540of2002, {.Construction = 2, .Type = 3}, 57640},
      // Attic 2: 1750 x 1.09 = 1907.5.
      {"cottage attic", PriceCottageByDecree, 1004, kDecree540of2002, {.Attic = 2}, 83930},
      {"cottage attic 4", PriceCottageByDecree, 1004, kDecree540of2002, {.Attic = 4}, 77000},
      // The cottage takes K4 from the construction table under any decree;
      // period A: 1750 x 1 x 1.1 = 1925.
      {"cottage 295/1995", PriceCottageByDecree, 1004, kDecree295of1995, {}, 48125},
      // Outbuilding under 178/1994: ZCU = 1250 x Kv 1.05 = 1312.5, no K5.
      {"outbuilding 178/1994", PriceOutbuildingByDecree, 1005, kDecree178of1994, {}, 32812.5},
      // Under 295/1995: 1250 x 1.05 x 1.1 = 1443.75.
      {"outbuilding 295/1995", PriceOutbuildingByDecree, 1005, kDecree295of1995, {}, 36093.75},
      // Before 540/2002 the entered Kv in period B: 1250 x 1.05 x 1.76 = 2310.
      {"outbuilding 338/2001", PriceOutbuildingByDecree, 1005, kDecree338of2001, {}, 57750},
      {"outbuilding 540/2002", PriceOutbuildingByDecree, 1005, kDecree540of2002, {}, 55000},
      // Garage: 1375 x 1.15 x 1.1 x 2 x 0.8 = 2783 under 338/2001; K4 1 under 540/2002.
      {"garage 338/2001", PriceGarageByDecree, 1006, kDecree338of2001, {.Kv = 1.15}, 69575},
      {"garage 540/2002", PriceGarageByDecree, 1006, kDecree540of2002, {.Kv = 1.15}, 60500},
      // Period A of the garage: 1375 x 1.05 x 1.1 = 1588.125.
      {"garage 295/1995", PriceGarageByDecree, 1006, kDecree295of1995, {}, 39703.13},
      {"garage row 4", PriceGarageByDecree, 1006, kDecree540of2002, {.Construction = 4}, 0},
      {"garage share 1/4",
       PriceGarageByDecree,
       1006,
       kDecree540of2002,
       {.Cost = {.Space = 100, .Share = 0.25, .ShareText = "1/4"}},
       15125},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(c.Writer(Small(c.Kind, c.S), CurrentSection()), c.Price);
  }
}

// Period C in a cost-value section: ZC x 1.1 x 2.
TEST_F(SmallBuildingsTest, Decree441CostValue) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  EXPECT_DOUBLE_EQ(PriceCottageByDecree(Small(1004), CurrentSection()), 96250);
  EXPECT_DOUBLE_EQ(PriceOutbuildingByDecree(Small(1005), CurrentSection()), 68750);
  EXPECT_DOUBLE_EQ(PriceGarageByDecree(Small(1006), CurrentSection()), 75625);
}

// The outbuilding and the garage take the analytic wear only after 173/2000;
// the cottage whenever it is asked for. With no construction elements the
// analytic method finds no wear, so the price tells which method ran.
TEST_F(SmallBuildingsTest, AnalyticWearByKindAndDecree) {
  const struct {
    const char *Name;
    TWriter Writer;
    int Kind;
    int Decree;
    bool Linear;
  } cases[] = {
      {"outbuilding 173/2000", PriceOutbuildingByDecree, 1005, kDecree173of2000, true},
      {"garage 173/2000", PriceGarageByDecree, 1006, kDecree173of2000, true},
      {"outbuilding 338/2001", PriceOutbuildingByDecree, 1005, kDecree338of2001, false},
      {"cottage 173/2000", PriceCottageByDecree, 1004, kDecree173of2000, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    Document.Decree(c.Decree);
    const double linear = c.Writer(Small(c.Kind), CurrentSection());
    const double asked = c.Writer(Small(c.Kind, {.Cost = {.Space = 100, .Analytic = true}}), CurrentSection());
    if (c.Linear)
      EXPECT_DOUBLE_EQ(asked, linear);
    else
      EXPECT_NE(asked, linear);
  }
}

// The entered Kv is checked against its own range (0.9 to 1.1) and not
// against the K4 range; from 540/2002 the K4 of the table is used.
TEST_F(SmallBuildingsTest, EnteredEquipmentCoefficientWarnings) {
  Document.Decree(kDecree338of2001);
  {
    TScriptedUserInterface ui;
    PriceGarageByDecree(Small(1006, {.Kv = 1.15}), CurrentSection());
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_TRUE(ui.Messages[0].Text.contains(T("od 0,9 do 1,1"))) << ui.Messages[0].Text.toStdString();
  }
  Document.Decree(kDecree540of2002);
  TScriptedUserInterface ui;
  PriceGarageByDecree(Small(1006, {.Kv = 1.15}), CurrentSection());
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(SmallBuildingsTest, MissingBasePriceIsToldNamingTheItem) {
  Document.Decree(kDecree540of2002);
  const struct {
    TWriter Writer;
    int Kind;
    TSmall S;
  } cases[] = {
      {PriceGarageByDecree, 1006, {.Construction = 4}},
      {PriceCottageByDecree, 1004, {.Construction = 9}},
      {PriceOutbuildingByDecree, 1005, {.Type = -1}},
  };
  for (const auto &c : cases) {
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(c.Writer(Small(c.Kind, c.S, QStringLiteral("Kůlna")), CurrentSection()), 0) << c.Kind;
    ASSERT_EQ(ui.Messages.size(), 1) << c.Kind;
    EXPECT_EQ(ui.Messages[0].Text,
              T("Položka~\"Kůlna\":~pro zvolený typ stavby a konstrukci není základní cena stanovena, cena je 0 !"));
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
    EXPECT_EQ(ui.Messages[0].IdPolozky, lastId);
  }
}

TEST_F(SmallBuildingsTest, ThroughTheDispatch) {
  RegisterBuildingItemWriters();
  Document.Decree(kDecree540of2002);
  EXPECT_DOUBLE_EQ(ItemPriceByKind(Small(1004), 1004, CurrentSection()), 77000);
  EXPECT_DOUBLE_EQ(ItemPriceByKind(Small(1005), 1005, CurrentSection()), 55000);
  EXPECT_DOUBLE_EQ(ItemPriceByKind(Small(1006), 1006, CurrentSection()), 60500);
}

// The lines of a small building's characteristics and basic price with the
// attic of index 1 (1.05).
struct TSmallLines {
  const char *Word;
  bool RoofEndsParagraph; // else an empty line follows the roof line
  bool BoldAttic;
  const char *ZC;
  const char *RaisedZC;
  int Annex;
};

void AddSmallBuildingLines(TMarkupRuns &Runs, const TSmallLines &L, std::vector<TMarkupLine> Codes) {
  const QString m3 = UnitSuffix(6, CurrentSection());
  Runs.push_back(
      {{QStringLiteral("{BCharakteristika ") + QString::fromUtf8(L.Word) + QLatin1Char('}'), "\\pard\\qj\\f0 "},
       {"", {}}});
  std::vector<TMarkupLine> type = std::move(Codes);
  type.push_back({"Stavba\t{Bpodsklepená}", "\\pard\\tx1200\\tx4000\\f0 "});
  type.push_back({"Konstrukce\t{Bzděná}", {}});
  type.push_back({L.RoofEndsParagraph ? "Střecha\t{Bsedlová}\r" : "Střecha\t{Bsedlová}", {}});
  if (!L.RoofEndsParagraph)
    type.push_back({"", {}});
  Runs.push_back(type);
  Runs.push_back({{T("ZC = {B") + T(L.ZC) + m3 + T("}\tzákladní cena podle přílohy č.~") +
                       GetAnnexNumber(CurrentSection(), L.Annex) + T("\r"),
                   {}},
                  {L.BoldAttic ? "Podkroví\t{Bdo 1/3}\r" : "Podkroví\tdo 1/3\r", {}},
                  {T("ZC = ") + T(L.ZC) + m3 + T(" x 1,05{H *)} = {B") + T(L.RaisedZC) + m3 + T("}\r"), {}},
                  {"{H*)} koeficient vyjadřující náklady na účelové využití podkroví\r", {}}});
}

// The report text of each writer per period: the formula paragraph, the
// characteristics, the attic and ZCU of the first item (attic 1, K4 1, the
// entered Kv 1.05, K5 1.1, Ki 2, Kp 0.8), then against its golden file; the
// second item of a report refers to the first for the formula paragraph.
TEST_F(SmallBuildingsTest, ReportTextByPeriod) {
  const QByteArray body = "\\pard\\qj\\f0 ";
  const QByteArray columns = "\\pard\\tx1200\\tx4000\\f0 ";
  const QString m3 = UnitSuffix(6, CurrentSection());
  const TSmallLines cottage{"chaty", false, true, "1~750,00", "1~837,50", 6};
  const TSmallLines outbuilding{"vedlejší stavby", true, false, "1~250,00", "1~312,50", 8};
  const TSmallLines garage{"garáže", true, false, "1~375,00", "1~443,75", 7};
  const TMarkupLine cottageSkp{"SKP\t{B46.21.11.4}", columns}, smallSkp{"SKP\t{B46.21.19.9}", columns};
  const struct {
    const char *Golden;
    TWriter Writer;
    int Kind;
    int Decree;
    bool CostValue;
    const TSmallLines &Lines;
    std::vector<TMarkupLine> Codes;
    const char *Heading; // %P the legal reference
    const char *Formula;
    const char *ZCU; // from the raised ZC on, %U the unit
  } cases[] = {
      {"cottage_295_1995.rtf",
       PriceCottageByDecree,
       1004,
       kDecree295of1995,
       false,
       cottage,
       {},
       "Výpočet ceny chaty podle {G%P}. Základní cena se násobí koeficienty K{D4} a K{D5} podle vzorce",
       "ZCU = ZC x K{D4} x K{D5},",
       "1~837,50%U x 1,00 x 1,10 = {B2~021,25%U}"},
      {"cottage_3_2008.rtf",
       PriceCottageByDecree,
       1004,
       kDecree3of2008,
       false,
       cottage,
       {{"CZ-CC\t{B111}", columns}, cottageSkp},
       "Výpočet ceny chaty podle {G%P}. Základní cena se násobí koeficienty K{D4}, K{D5}, K{Di} a K{Dp} podle vzorce",
       "ZCU = ZC x K{D4} x K{D5} x K{Di} x K{Dp},",
       "1~837,50%U x 1,00 x 1,10 x 2,00 x 0,80 = {B3~234,00%U}"},
      {"cottage_441_2013_cost_value.rtf",
       PriceCottageByDecree,
       1004,
       kDecree441of2013,
       true,
       cottage,
       {{"CZ-CC\t{B111}", columns}, cottageSkp},
       "Základní cena upravená chaty se podle {G%P} určí podle vzorce",
       "ZCU = ZC x K{D4} x K{D5} x K{Di},",
       "1~837,50%U x 1,00 x 1,10 x 2,00 = {B4~042,50%U}"},
      {"outbuilding_178_1994.rtf",
       PriceOutbuildingByDecree,
       1005,
       kDecree178of1994,
       false,
       outbuilding,
       {},
       "Výpočet ceny vedlejší stavby podle {G%P}. Základní cena se násobí koeficientem K{Dv} podle vzorce",
       "ZCU = ZC x K{Dv},",
       "1~312,50%U x 1,05 = {B1~378,125%U}"},
      {"outbuilding_295_1995.rtf",
       PriceOutbuildingByDecree,
       1005,
       kDecree295of1995,
       false,
       outbuilding,
       {},
       "Výpočet ceny vedlejší stavby podle {G%P}. Základní cena se násobí koeficienty K{Dv} a K{D5} podle vzorce",
       "ZCU = ZC x K{Dv} x K{D5},",
       "1~312,50%U x 1,05 x 1,10 = {B1~515,938%U}"},
      {"outbuilding_338_2001.rtf",
       PriceOutbuildingByDecree,
       1005,
       kDecree338of2001,
       false,
       outbuilding,
       {smallSkp},
       "Výpočet ceny vedlejší stavby podle {G%P}. Základní cena se násobí koeficienty K{D4}, K{D5}, K{Di} a K{Dp} "
       "podle vzorce",
       "ZCU = ZC x K{D4} x K{D5} x K{Di} x K{Dp},",
       "1~312,50%U x 1,05 x 1,10 x 2,00 x 0,80 = {B2~425,50%U}"},
      {"garage_295_1995.rtf",
       PriceGarageByDecree,
       1006,
       kDecree295of1995,
       false,
       garage,
       {},
       "Výpočet ceny garáže podle {G%P}. Základní cena se násobí koeficienty K{Dv} a K{D5} podle vzorce",
       "ZCU = ZC x K{Dv} x K{D5},",
       "1~443,75%U x 1,05 x 1,10 = {B1~667,531%U}"},
      {"garage_3_2008.rtf",
       PriceGarageByDecree,
       1006,
       kDecree3of2008,
       false,
       garage,
       {{"CZ-CC\t{B1274}", columns}, smallSkp},
       "Výpočet ceny garáže podle {G%P}. Základní cena se násobí koeficienty K{D4}, K{D5}, K{Di} a K{Dp} podle vzorce",
       "ZCU = ZC x K{D4} x K{D5} x K{Di} x K{Dp},",
       "1~443,75%U x 1,00 x 1,10 x 2,00 x 0,80 = {B2~541,00%U}"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Golden);
    TMarkupRuns expected;
    const QByteArray text = ReportText(c.Decree, c.CostValue, [&] {
      const QString reference =
          IsDecreeLaterThan(CurrentSection(), kDecree295of1995)
              ? GetLegalReferencePrefix(CurrentSection()) + GetParagraphNumber(CurrentSection(), c.Kind)
              : T("§~") + GetParagraphNumber(CurrentSection(), c.Kind);
      expected.push_back(
          {{T(c.Heading).replace(QLatin1String("%P"), reference), body}, {"", "\\pard\\li600 "}, {c.Formula, {}}});
      AddSmallBuildingLines(expected, c.Lines, c.Codes);
      expected.push_back({{T("ZCU = ") + T(c.ZCU).replace(QLatin1String("%U"), m3) + T("\r"), {}}});
      c.Writer(Small(c.Kind, {.Attic = 1}, QStringLiteral("Stavba A")), CurrentSection());
      c.Writer(Small(c.Kind, {}, QStringLiteral("Stavba B")), CurrentSection());
    });
    EXPECT_TRUE(HoldsRuns(text, expected));
    EXPECT_EQ(text, ReadGolden(c.Golden, text));
  }
}

// ---------------------------------------------------------------- state property

// One procedure: Ki and Kp always, K4 from the construction table (the
// entered Kv is not used), the analytic wear whenever it is asked for, radon.
TEST_F(SmallBuildingsTest, StatePropertyWorkedPrices) {
  StatePropertyDocument();
  const struct {
    const char *Name;
    TWriter Writer;
    int Kind;
    TSmall S;
    double Price;
  } cases[] = {
      {"cottage", PriceCottageStateProperty, 1004, {}, 77000},
      {"cottage attic", PriceCottageStateProperty, 1004, {.Attic = 2}, 83930},
      {"outbuilding", PriceOutbuildingStateProperty, 1005, {}, 55000},
      {"garage", PriceGarageStateProperty, 1006, {.Kv = 1.15}, 60500},
      {"garage radon", PriceGarageStateProperty, 1006, {.Cost = {.Space = 100, .Radon = true}}, 56265},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_DOUBLE_EQ(c.Writer(Small(c.Kind, c.S), CurrentSection()), c.Price);
  }
  const double linear = PriceOutbuildingStateProperty(Small(1005), CurrentSection());
  EXPECT_NE(PriceOutbuildingStateProperty(Small(1005, {.Cost = {.Space = 100, .Analytic = true}}), CurrentSection()),
            linear);
}

TEST_F(SmallBuildingsTest, StatePropertyThroughTheDispatch) {
  RegisterBuildingItemWriters();
  StatePropertyDocument();
  EXPECT_DOUBLE_EQ(CenaPolozkyMajetekStatu(Small(1004), 1004, CurrentSection()), 77000);
  EXPECT_DOUBLE_EQ(CenaPolozkyMajetekStatu(Small(1005), 1005, CurrentSection()), 55000);
  EXPECT_DOUBLE_EQ(CenaPolozkyMajetekStatu(Small(1006), 1006, CurrentSection()), 60500);
}

// Each writer's formula with Ki and Kp, its SKP code without CZ-CC, the basic
// price with the fixed annex number and ZCU (K4 from the construction table),
// then against the golden file.
TEST_F(SmallBuildingsTest, StatePropertyReportText) {
  StatePropertyDocument();
  const QByteArray columns = "\\pard\\tx1200\\tx4000\\f0 ";
  const QString m3 = UnitSuffix(6, CurrentSection());
  const auto item = [&](const char *Heading, int Kind, const char *Word, const char *Skp, const char *ZC,
                        const char *Annex, const char *ZCU) {
    return TMarkupRuns{
        {{T(Heading).replace(QLatin1String("%P"),
                             GetLegalReferencePrefix(CurrentSection()) + GetParagraphNumber(CurrentSection(), Kind)),
          "\\pard\\qj\\f0 "},
         {"", "\\pard\\li600 "},
         {"ZCU = ZC x K{D4} x K{D5} x K{Di} x K{Dp},", {}}},
        {{"K{Di}\tkoeficient změny cen,", {}}, {"K{Dp}\tkoeficient prodejnosti.", {}}},
        {{QStringLiteral("{BCharakteristika ") + T(Word) + QLatin1Char('}'), "\\pard\\qj\\f0 "}, {"", {}}},
        {{T(Skp), columns}, {"Stavba\t{Bpodsklepená}", columns}},
        {{T("ZC = {B") + T(ZC) + m3 + T("}\tzákladní cena podle přílohy č.~") + T(Annex) + T("\r"), {}}},
        {{T("ZCU = ") + T(ZCU).replace(QLatin1String("%U"), m3) + T("\r"), {}}}};
  };
  TMarkupRuns expected;
  for (const TMarkupRuns &runs :
       {item("Výpočet ceny chaty podle {G%P}. Základní cena se násobí koeficienty K{D4}, K{D5}, K{Di} a K{Dp} podle "
             "vzorce",
             1004, "chaty", "SKP\t{B46.21.11.4}", "1~750,00", "7",
             "1~837,50%U x 1,00 x 1,10 x 2,00 x 0,80 = {B3~234,00%U}"),
        item("Výpočet ceny vedlejší stavby podle {G%P}. Základní cena se násobí koeficienty K{D4}, K{D5}, K{Di} a "
             "K{Dp} podle vzorce",
             1005, "vedlejší stavby", "SKP\t{B46.21.19.9}", "1~250,00", "8",
             "1~312,50%U x 1,00 x 1,10 x 2,00 x 0,80 = {B2~310,00%U}"),
        item("Výpočet ceny garáže podle {G%P}. Základní cena se násobí koeficienty K{D4}, K{D5}, K{Di} a K{Dp} podle "
             "vzorce",
             1006, "garáže", "SKP\t{B46.21.19.9}", "1~375,00", "9",
             "1~375,00%U x 1,00 x 1,10 x 2,00 x 0,80 = {B2~420,00%U}")})
    expected.insert(expected.end(), runs.begin(), runs.end());
  const QByteArray text = ReportText(kPrinciples1May2008, false, [&] {
    PriceCottageStateProperty(Small(1004, {.Attic = 1}, QStringLiteral("Chata")), CurrentSection());
    PriceOutbuildingStateProperty(Small(1005, {.Attic = 1}, QStringLiteral("Kůlna")), CurrentSection());
    PriceGarageStateProperty(Small(1006, {}, QStringLiteral("Garáž")), CurrentSection());
  });
  EXPECT_TRUE(HoldsRuns(text, expected));
  EXPECT_FALSE(text.contains("CZ-CC"));
  EXPECT_EQ(text, ReadGolden("small_buildings_state_property.rtf", text));
}

} // namespace

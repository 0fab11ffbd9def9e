// The state-property twins of the building, the hall and the engineering
// structure: one procedure whatever the decree of the section, with Ki and
// Kp, fixed annexes and no steps after the wear but radon.

#include "engine/buildings/uBudovy.h"
#include "engine/buildings/uZasadyBudovy.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/buildings/BuildingTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Prices a building, a hall and an engineering structure as state property and compares the
// amounts and the printed report with worked values. The fixture marks the document as state
// property; a test then picks a decree, builds an item and passes the result to a pricing function
// together with the current section. The same three functions are reached directly from a table of
// cases, through the dispatcher, and in sequence to fill one report text. The decrees vary from
// case to case while the formula is expected to stay the same.
class StatePropertyTest : public BuildingReportTest {
public:
  // The cases of a table build their items through the fixture.
  using BuildingReportTest::CostBuilding;
  using BuildingReportTest::CostStructure;

protected:
  StatePropertyTest() : BuildingReportTest(QStringLiteral("zas")) {}
  // The base set-up runs first, so the state-property type is applied on top of whatever it
  // prepares and is in place before a test body starts.
  void SetUp() override {
    BuildingReportTest::SetUp();
    Document.DocumentType(dpMajetekStatu);
  }
};

TEST_F(StatePropertyTest, WorkedPrices) {
  // Price is a deferred call, not a number: the item must be built and priced only after the loop
  // has set the decree of its case. The lambdas capture nothing and get the fixture as a
  // parameter.
  const struct {
    const char *Name;
    int Decree;
    std::function<double(StatePropertyTest &)> Price;
    double Expected;
  } cases[] = {
      // K3 = 0.30 + 2.1 / 3 = 1 under any decree; ZCU = 2000 x 0.975 x 1.1 x
      // 2 x 0.8 = 3432 Kč/m3; x 1000 m3 x 25 %.
      {"building", kDecree540of2002,
       [](StatePropertyTest &t) { return PriceBuildingStateProperty(t.CostBuilding(1000, {}, "B"), CurrentSection()); },
       858000},
      {"building principles 2008", kPrinciples14Feb2008,
       [](StatePropertyTest &t) { return PriceBuildingStateProperty(t.CostBuilding(1000, {}, "B"), CurrentSection()); },
       858000},
      // No technological equipment, whatever the decree.
      {"building equipment", kDecree441of2013,
       [](StatePropertyTest &t) {
         return PriceBuildingStateProperty(t.CostBuilding(1000, {.EquipmentCost = 100000}, "B"), CurrentSection());
       },
       858000},
      // The wear maximum 85 % (39 years and 1 more).
      {"building wear", kDecree279of1997,
       [](StatePropertyTest &t) {
         // 39 / (39 + 1) would be 97.5 % wear; the cap leaves 15 % instead of the usual 25 %: 3432
         // x 1000 x 0.15 = 514 800. The halls below reach the same amount by another route,
         // through K3.
         return PriceBuildingStateProperty(t.CostBuilding(1000, {.Age = 39, .FurtherLife = 1}, "B"), CurrentSection());
       },
       514800},
      // K3 = 0.6 with its footnote at 10 m and at 0 m.
      {"hall 10 m", kDecree540of2002,
       [](StatePropertyTest &t) {
         // 2.8 / 10 + 0.30 = 0.58 is raised to the minimum 0.60, so ZCU = 2000 x 0.975 x 0.6 x 1.1
         // x 2 x 0.8 = 2059.20; x 1000 x 25 % = 514 800.
         return PriceHallStateProperty(t.CostBuilding(1001, {.Height = 10}, "H"), CurrentSection());
       },
       514800},
      {"hall 0 m principles 2010", kPrinciples1Jan2010,
       [](StatePropertyTest &t) {
         // A zero height cannot be divided by, yet the hall must still get a price: K3 is expected
         // at its minimum 0.60, as at 10 m.
         return PriceHallStateProperty(t.CostBuilding(1001, {.Height = 0}, "H"), CurrentSection());
       },
       514800},
      // ZCU = 500 x 1.1 x 2 x 0.8 = 880 Kč/m; x 100 m x 25 %.
      {"structure", kDecree441of2013,
       [](StatePropertyTest &t) {
         return PriceEngineeringStructureStateProperty(t.CostStructure({}, "S"), CurrentSection());
       },
       22000},
      // The no-foundation coefficient under any decree.
      {"structure no foundation", kDecree617of2006,
       [](StatePropertyTest &t) {
         // The missing foundation multiplies the price by 0.9: 22 000 x 0.9 = 19 800.
         return PriceEngineeringStructureStateProperty(t.CostStructure({.NoFoundation = true}, "S"), CurrentSection());
       },
       19800},
      {"structure equipment", kDecree364of2010,
       [](StatePropertyTest &t) {
         // The equipment cost adds nothing here either; the price equals that of the plain
         // structure.
         return PriceEngineeringStructureStateProperty(t.CostStructure({.EquipmentCost = 100000}, "S"),
                                                       CurrentSection());
       },
       22000},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    // Must precede the Price call, which builds the item and prices it under the decree set here.
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(c.Price(*this), c.Expected);
  }
}

// The older state-property dispatcher reaches the three writers.
TEST_F(StatePropertyTest, ThroughTheDispatch) {
  // Registration comes before the first dispatch. The numbers 1000, 1001 and 1002 passed below
  // select the building, the hall and the structure, and the expected prices are those of the
  // table above.
  RegisterBuildingItemWriters();
  Document.Decree(kDecree540of2002);
  EXPECT_DOUBLE_EQ(CenaPolozkyMajetekStatu(CostBuilding(1000, {}, QStringLiteral("B")), 1000, CurrentSection()),
                   858000);
  EXPECT_DOUBLE_EQ(
      CenaPolozkyMajetekStatu(CostBuilding(1001, {.Height = 10}, QStringLiteral("H")), 1001, CurrentSection()), 514800);
  EXPECT_DOUBLE_EQ(CenaPolozkyMajetekStatu(CostStructure({}, QStringLiteral("S")), 1002, CurrentSection()), 22000);
}

// The one procedure's formula paragraphs with Ki and Kp (the building citing
// "Čl."), the fixed annex numbers, the hall's K3 minimum and the ZCU of
// each, then against the golden file.
TEST_F(StatePropertyTest, ReportText) {
  const QByteArray body = "\\pard\\qj\\f0 ";
  const QString m3 = UnitSuffix(6, CurrentSection());
  const QString perM = UnitSuffix(0, CurrentSection()) + QStringLiteral("/m");
  TMarkupRuns expected;
  // The expected runs are filled inside the callback, so that the legal prefix and paragraph
  // numbers are read while the report is being made; the variable lives outside because it is
  // compared afterwards.
  const QByteArray text = ReportText(kDecree441of2013, false, [&] {
    const QString prefix = GetLegalReferencePrefix(CurrentSection());
    expected = {{{T("Výpočet ceny budovy podle {GČl.~") + GetParagraphNumber(CurrentSection(), 1000) +
                      T("}. Základní cena budovy se násobí koeficienty K{D1} až K{D5}, K{Di} a K{Dp} podle vzorce"),
                  body},
                 {"", "\\pard\\li600 "},
                 {"ZCU = ZC x K{D1} x K{D2} x K{D3} x K{D4} x K{D5} x K{Di} x K{Dp},", {}}},
                {{T("ZC = {B2~000,00") + m3 + T("}\tzákladní cena podle přílohy č.~2\r"), {}}},
                {{"K{D1} = {B1,00}\t\tkoef. přepočtu ZC podle druhu konstrukce z přílohy č.~4\r", {}}},
                {{"K{D2} = 0,92 + 6,60 / 120,00 = {B0,975}\tkoef. přepočtu ZC podle prům. ZP podlaží", {}},
                 {"K{D3} = 2,10 / 3,00 + 0,30 = {B1,00}\tkoef. přepočtu ZC podle prům. výšky podlaží", {}}},
                {{T("ZCU = 2~000,00") + m3 + T(" x 1,00 x 0,975 x 1,00 x 1,00 x 1,10 x 2,00 x 0,80 =~{B3~432,00") + m3 +
                      T("}\r"),
                  {}}},
                {{T("Výpočet ceny haly podle {G") + prefix + GetParagraphNumber(CurrentSection(), 1001) +
                      T("}. Základní cena haly se násobí koeficienty K{D1} až K{D5}, K{Di} a K{Dp} podle vzorce"),
                  body}},
                {{T("ZC = {B2~000,00") + m3 + T("}\tzákladní cena podle přílohy č.~3\r"), {}}},
                {{"K{D3} = 2,80 / 10,00 + 0,30 = {B0,60{H *)}}\tkoef. přepočtu ZC podle prům. výšky podlaží", {}},
                 {"\r{H*)} minimální hodnota koeficientu K{D3} je stanovena na 0,60", {}}},
                {{T("ZCU = 2~000,00") + m3 + T(" x 1,00 x 0,975 x 0,60 x 1,00 x 1,10 x 2,00 x 0,80 = {B2~059,20") + m3 +
                      T("}\r"),
                  {}}},
                {{T("Výpočet ceny inženýrské stavby podle {G") + prefix + GetParagraphNumber(CurrentSection(), 1002) +
                      T("}. Základní cena se násobí koeficienty K{D5}, K{Di} a K{Dp} podle vzorce"),
                  body},
                 {"", "\\pard\\li600 "},
                 {"ZCU = ZC x K{D5} x K{Di} x K{Dp},", {}}},
                {{T("ZCU = 665,50") + perM + T(" x 1,10 x 2,00 x 0,80 = {B1~171,28") + perM + T("}\r"), {}}},
                {{"P{Dmj} = {B100,00~m}\tpočet měrných jednotek", "\\pard\\fi-1200\\li1200\\tx1200\\tx4000 "}}};
    // The items are priced in the order of the expected runs. Only the text matters here, so the
    // returned prices are dropped.
    PriceBuildingStateProperty(CostBuilding(1000, {}, QStringLiteral("Budova A")), CurrentSection());
    PriceHallStateProperty(CostBuilding(1001, {.Height = 10}, QStringLiteral("Hala A")), CurrentSection());
    // This kind and depth give a base price of 665.50 per metre, not the 500 of the table: 665.50
    // x 1.1 x 2 x 0.8 = 1171.28.
    PriceEngineeringStructureStateProperty(CostStructure({.Kind = 50, .Depth = 3.01}, QStringLiteral("Kanalizace")),
                                           CurrentSection());
  });
  EXPECT_TRUE(HoldsRuns(text, expected));
  // Checked over the whole text, so none of the three items may print this label.
  EXPECT_FALSE(text.contains("CZ-CC"));
  EXPECT_EQ(text, ReadGolden("state_property.rtf", text));
}

} // namespace

// An engineering or special structure by the cost method of the decree in
// force: priced per measure unit, the pipeline depth rule, its own decree
// conditions of the closing steps, warnings and report text.

#include "engine/buildings/uBudovy.h"
#include "engine/buildings/uInzenyrskaStavba.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVzorce.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

class EngineeringStructureTest : public BuildingReportTest {
protected:
  EngineeringStructureTest() : BuildingReportTest(QStringLiteral("ist")) {}

  int Structure(const TStructure &S = {}, const QString &Name = QStringLiteral("Kanalizace")) {
    return CostStructure(S, Name);
  }
};

TEST_F(EngineeringStructureTest, StartedHalfMetresBelowTwo) {
  const struct {
    double Depth;
    int Steps;
  } cases[] = {{0, 0},    {1.5, 0}, {2.0, 0},  {2.004, 0}, {2.01, 1}, {2.5, 1},
               {2.51, 2}, {3.0, 2}, {3.01, 3}, {4.1, 5},   {4.5, 5}};
  for (const auto &c : cases)
    EXPECT_EQ(StartedHalfMetresBelowTwo(c.Depth), c.Steps) << c.Depth;
}

TEST_F(EngineeringStructureTest, WorkedPricesByDecree) {
  const struct {
    const char *Name;
    int Decree;
    TStructure S;
    double Price;
  } cases[] = {
      // Period B: ZCU = 500 x 1.1 x 2 x 0.8 = 880 Kč/m; x 100 m x 25 %.
      {"540/2002", kDecree540of2002, {}, 22000},
      // Period A: ZCU = 500 x 1.1 = 550 Kč/m.
      {"295/1995", kDecree295of1995, {}, 13750},
      // Pipelines (kinds 43 to 61): 10 % for every started half metre below 2 m.
      {"pipeline 2.00 m", kDecree540of2002, {.Kind = 43, .Depth = 2}, 22000},
      {"pipeline 2.01 m", kDecree540of2002, {.Kind = 50, .Depth = 2.01}, 24200},
      {"pipeline 3.00 m", kDecree540of2002, {.Kind = 61, .Depth = 3}, 26620},
      // ZC' = R(3, 1.331 x 500) = 665.5; ZCU = 1171.28 Kč/m.
      {"pipeline 3.01 m", kDecree540of2002, {.Kind = 50, .Depth = 3.01}, 29282},
      {"kind 42 is no pipeline", kDecree540of2002, {.Kind = 42, .Depth = 3}, 22000},
      {"kind 62 is no pipeline", kDecree540of2002, {.Kind = 62, .Depth = 3}, 22000},
      // The measure units entered as an expression: 36 m.
      {"units 12 x 3", kDecree540of2002, {.Units = 36, .UnitsText = "12 x 3"}, 7920},
      // No fixed foundation: x 0.9 before 617/2006 only.
      {"no foundation 540/2002", kDecree540of2002, {.NoFoundation = true}, 19800},
      {"no foundation 617/2006", kDecree617of2006, {.NoFoundation = true}, 22000},
      // The wear maximum is 85 % under every decree (39 years and 1 more).
      {"wear 279/1997", kDecree279of1997, {.Age = 39, .FurtherLife = 1}, 13200},
      // From 364/2010 the equipment is added times Kp: 100 000 x 0.8.
      {"equipment 364/2010", kDecree364of2010, {.EquipmentCost = 100000}, 102000},
      {"equipment 76/2007", kDecree76of2007, {.EquipmentCost = 100000}, 22000},
      {"share 1/2", kDecree540of2002, {.Share = 0.5, .ShareText = "1/2"}, 11000},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(PriceEngineeringStructureByDecree(Structure(c.S), CurrentSection()), c.Price);
  }
}

// Period C in a cost-value section: ZCU = 500 x 1.1 x 2 = 1100 Kč/m.
TEST_F(EngineeringStructureTest, Decree441CostValue) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  EXPECT_DOUBLE_EQ(PriceEngineeringStructureByDecree(Structure(), CurrentSection()), 27500);
}

// No analytic-wear choice is read: the structure needs none.
TEST_F(EngineeringStructureTest, ThroughTheDispatch) {
  RegisterBuildingItemWriters();
  Document.Decree(kDecree540of2002);
  EXPECT_DOUBLE_EQ(ItemPriceByKind(Structure(), 1002, CurrentSection()), 22000);
}

// A structure with no basic price costs nothing: the user is told.
TEST_F(EngineeringStructureTest, WarnsAboutNoBasePrice) {
  Document.Decree(kDecree540of2002);
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(PriceEngineeringStructureByDecree(Structure({.ZC = 0}), CurrentSection()), 0);
  bool warned = false;
  for (const auto &message : ui.Messages)
    warned = warned || (message.Typ == tzChyba &&
                        message.Text == T("Položka~\"Kanalizace\":~základní cena stavby není zadána, cena stavby je "
                                          "nulová !"));
  EXPECT_TRUE(warned);
}

// The report text of each period: its formula paragraph, the basic price
// (raised for a pipeline 3.01 m deep), ZCU, the measure units and the price
// before wear of the first structure, then against its golden file.
TEST_F(EngineeringStructureTest, ReportTextByPeriod) {
  const QByteArray body = "\\pard\\qj\\f0 ";
  const QByteArray legend = "\\pard\\qj\\fi-600\\li600\\tx600 ";
  const QByteArray units = "\\pard\\fi-1200\\li1200\\tx1200\\tx4000 ";
  const QByteArray price = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
  const auto kc = [] { return UnitSuffix(0, CurrentSection()); };
  const auto perM = [] { return UnitSuffix(0, CurrentSection()) + QStringLiteral("/m"); };
  const auto characteristics = [&] {
    return std::vector<TMarkupLine>{{"{BCharakteristika inženýrské stavby}", body}, {"", {}}};
  };
  const auto kind = [] {
    return std::vector<TMarkupLine>{{"Druh stavby\t{BStoka}", "\\pard\\qj\\fi-1200\\li1200\\tx1200 "},
                                    {"Konstrukce\t{Bbetonová}", {}},
                                    {"", "\\pard\\tx1200\\tx4000\\f0 "}};
  };
  const auto plainBase = [&] {
    return std::vector<TMarkupLine>{
        {T("ZC = {B500,00") + perM() + T("}\tzákladní cena podle přílohy č.~") + GetAnnexNumber(CurrentSection(), 9),
         {}},
        {"", {}}};
  };
  const auto hundredUnits = [&] {
    return std::vector<TMarkupLine>{{"P{Dmj} = {B100,00~m}\tpočet měrných jednotek", units}, {"", {}}};
  };
  const struct {
    const char *Golden;
    int Decree;
    bool CostValue;
    TStructure S;
    std::function<TMarkupRuns()> Expected; // called once the section's decree is set
  } cases[] = {
      {"structure_295_1995.rtf",
       kDecree295of1995,
       false,
       {},
       [&] {
         return TMarkupRuns{
             {{T("Výpočet ceny inženýrské stavby podle {G§~") + GetParagraphNumber(CurrentSection(), 1002) +
                   T("}. Základní cena se násobí koeficientem K{D5} podle vzorce\r"),
               body},
              {"", "\\pard\\li600 "},
              {"ZCU = ZC x K{D5},", {}},
              {"kde", legend}},
             characteristics(),
             kind(),
             plainBase(),
             {{T("ZCU = 500,00") + perM() + T(" x 1,10 = {B550,00") + perM() + T("}\r"), {}}},
             hundredUnits(),
             {{T("Výchozí cena stavby\t550,00") + perM() + T(" x 100,00~m = {B55~000,00") + kc() + T("}"), price}}};
       }},
      {"structure_540_2002_pipeline.rtf",
       kDecree540of2002,
       false,
       {.Kind = 50, .Depth = 3.01, .Units = 36, .UnitsText = "12 x 3"},
       [&] {
         return TMarkupRuns{
             {{T("Výpočet ceny inženýrské stavby podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                   GetParagraphNumber(CurrentSection(), 1002) +
                   T("}. Základní cena se násobí koeficienty K{D5}, K{Di} a K{Dp} podle vzorce"),
               body},
              {"", "\\pard\\li600 "},
              {"ZCU = ZC x K{D5} x K{Di} x K{Dp},", {}},
              {"kde", legend}},
             characteristics(),
             kind(),
             // 1.1 to the third for three started half metres below 2 m.
             {{T("ZC = 500,00") + perM() + T(" x 1,1{H 3} {H*)} = {B665,50") + perM() +
                   T("}\tzákladní cena podle přílohy č.~") + GetAnnexNumber(CurrentSection(), 9),
               {}}},
             {{T("ZCU = 665,50") + perM() + T(" x 1,10 x 2,00 x 0,80 = {B1~171,28") + perM() + T("}\r"), {}}},
             {{T("P{Dmj} = ") + InsertNoBreakSpacesAroundOperators(QStringLiteral("12 x 3")) +
                   T(" = {B36,00~m}\tpočet měrných jednotek"),
               units},
              {"", {}}},
             {{T("Výchozí cena stavby\t1~171,28") + perM() + T(" x 36,00~m = {B42~166,08") + kc() + T("}"), price}}};
       }},
      {"structure_441_2013_cost_value.rtf",
       kDecree441of2013,
       true,
       {},
       [&] {
         return TMarkupRuns{
             {{T("Základní cena upravená inženýrské stavby se podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                   GetParagraphNumber(CurrentSection(), 1002) + T("} určí podle vzorce"),
               body},
              {"", "\\pard\\li600 "},
              {"ZCU = ZC x K{D5} x K{Di},", {}},
              {"kde", legend}},
             characteristics(),
             kind(),
             plainBase(),
             {{T("ZCU = 500,00") + perM() + T(" x 1,10 x 2,00 = {B1~100,00") + perM() + T("}\r"), {}}},
             hundredUnits(),
             {{T("Výchozí cena stavby\t1~100,00") + perM() + T(" x 100,00~m = {B110~000,00") + kc() + T("}"), price}}};
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Golden);
    TMarkupRuns expected;
    const QByteArray text = ReportText(c.Decree, c.CostValue, [&] {
      expected = c.Expected();
      PriceEngineeringStructureByDecree(Structure(c.S), CurrentSection());
      PriceEngineeringStructureByDecree(Structure(c.S, QStringLiteral("Vodovod")), CurrentSection());
    });
    EXPECT_TRUE(HoldsRuns(text, expected));
    EXPECT_EQ(text, ReadGolden(c.Golden, text));
  }
}

} // namespace

// A building by the cost method of the decree in force: the worked prices of
// every decree period and of its decree conditions, the report text per
// period, and the dispatch.

#include "decree/uDataPredpisu.h"
#include "engine/buildings/uBudova.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/DataFile.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/TestProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

class BuildingTest : public BuildingReportTest {
protected:
  BuildingTest() : BuildingReportTest(QStringLiteral("bud")) {}

  int Building(const TBuilding &B = {}, const QString &Name = QStringLiteral("Budova A")) {
    return CostBuilding(1000, B, Name);
  }
};

TEST_F(BuildingTest, WorkedPricesByDecree) {
  const struct {
    const char *Name;
    int Decree;
    TBuilding B;
    double Price;
  } cases[] = {
      // Period B: 2000 x 1 x 0.975 x 1 x 1 x 1.1 x 2 x 0.8 = 3432 Kč/m3; x 1000 m3 x 25 %.
      {"540/2002", kDecree540of2002, {}, 858000},
      {"share 1/2", kDecree540of2002, {.Share = 0.5, .ShareText = "1/2"}, 429000},
      // Period A: no Ki, no Kp; 2145 Kč/m3, the wear maximum 80 % does not bite.
      {"295/1995", kDecree295of1995, {}, 536250},
      // 178/1994 is not later than itself: K3 = 0.30 + 2.5 / 3 = 1.13333;
      // ZCU = R(3, 1950 x 1.13333 x 1.1) = 2430.993.
      {"178/1994 K3 with 2.5", kDecree178of1994, {}, 607748.25},
      // No fixed foundation: x 0.9 before 452/2003 and after 640/2004, not between.
      {"no foundation 325/2002", kDecree325of2002, {.NoFoundation = true}, 772200},
      {"no foundation 452/2003", kDecree452of2003, {.NoFoundation = true}, 858000},
      {"no foundation 640/2004", kDecree640of2004, {.NoFoundation = true}, 858000},
      {"no foundation 617/2006", kDecree617of2006, {.NoFoundation = true}, 772200},
      // From 364/2010 the equipment is added times Kp: 100 000 x 0.8.
      {"equipment 364/2010", kDecree364of2010, {.EquipmentCost = 100000}, 938000},
      {"equipment before 364/2010", kDecree76of2007, {.EquipmentCost = 100000}, 858000},
      // Average built-up area 0: K2 = 0, price 0.
      {"area 0", kDecree540of2002, {.Area = 0}, 0},
      {"height 0", kDecree540of2002, {.Height = 0}, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    Document.Decree(c.Decree);
    const int position = Building(c.B);
    EXPECT_DOUBLE_EQ(PriceBuildingByDecree(position, CurrentSection()), c.Price);
  }
}

// Period C in a cost-value section: Ki without Kp, no pp. Equipment with Kp 1.
TEST_F(BuildingTest, Decree441CostValue) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  // 2000 x 0.975 x 1.1 x 2 = 4290 Kč/m3; x 1000 x 25 % = 1 072 500; + 100 000.
  EXPECT_DOUBLE_EQ(PriceBuildingByDecree(Building(), CurrentSection()), 1072500);
  EXPECT_DOUBLE_EQ(PriceBuildingByDecree(Building({.EquipmentCost = 100000}), CurrentSection()), 1172500);
}

// The wear maximum: 80 % before 127/1999, 85 % from it on (39 years and 1
// more would be 97.5 %).
TEST_F(BuildingTest, WearMaximumByDecree) {
  const struct {
    int Decree;
    double Price;
  } cases[] = {{kDecree279of1997, 686400}, {kDecree127of1999, 514800}};
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(PriceBuildingByDecree(Building({.Age = 39, .FurtherLife = 1}), CurrentSection()), c.Price)
        << c.Decree;
  }
}

// Under 441/2013 outside a cost-value section pp needs the market and
// location indexes, which the program cannot compute yet: the price stops
// with a message naming the decree and its tables.
TEST_F(BuildingTest, Decree441StopsWithoutTheIndexes) {
  const int position = Building();
  try {
    PriceBuildingByDecree(position, CurrentSection());
    FAIL() << "priced without the indexes";
  } catch (const Exception &e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("441/2013"))) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains(QStringLiteral("příloh"))) << e.Message().toStdString();
  }
}

TEST_F(BuildingTest, MissingRequiredAttributeRaises) {
  const int position = Item(1000, QStringLiteral("Prázdná"));
  EXPECT_THROW(PriceBuildingByDecree(position, CurrentSection()), Exception);
}

// The Ki files are not shipped: a Ki typed in the window prices without one,
// a blank Ki stops the price with the line that names the file.
TEST_F(BuildingTest, ABlankKiStopsThePriceWithTheMissingFile) {
  Document.Decree(kDecree540of2002);
  QFile::remove(ProgramFolder() + QStringLiteral("data.048"));
  EXPECT_DOUBLE_EQ(PriceBuildingByDecree(Building({.KiText = "1,5", .Ki = 1.5}), CurrentSection()), 643500);
  const int blank = Building({.KiText = "", .Ki = 0});
  const QString missing =
      QStringLiteral("Chybí soubor data.048 (koeficienty změny cen Ki) – patří do složky programu ") +
      QDir::toNativeSeparators(ProgramFolder());
  EXPECT_EQ(RaisedMessage([&] { PriceBuildingByDecree(blank, CurrentSection()); }), missing);
  // With the file back the item still lacks its Ki.
  TDataFile().String(QStringLiteral("Ki")).Int32(0).Save(QStringLiteral("data.048"));
  EXPECT_EQ(RaisedMessage([&] { PriceBuildingByDecree(blank, CurrentSection()); }),
            QStringLiteral("Koeficient změny cen Ki není zadán !"));
}

// Without the section's Kp file a window leaves Kp blank: the price stops
// with the line that names the file; a typed Kp prices as it stands.
TEST_F(BuildingTest, ABlankKpStopsThePriceWithWhyTheSectionHasNone) {
  Document.Decree(kDecree540of2002);
  QFile::remove(ProgramFolder() + QStringLiteral("data.047"));
  LoadSaleabilityCoefficientsOfSection(0);
  EXPECT_DOUBLE_EQ(PriceBuildingByDecree(Building({.KpText = "0,4", .Kp = 0.4}), CurrentSection()), 429000);
  const int blank = Building({.KpText = "", .Kp = 0});
  EXPECT_EQ(RaisedMessage([&] { PriceBuildingByDecree(blank, CurrentSection()); }),
            QStringLiteral("Chybí soubor data.047 (koeficienty prodejnosti Kp) – patří do složky programu ") +
                QDir::toNativeSeparators(ProgramFolder()));
  WriteNeutralKpFiles();
  LoadSaleabilityCoefficientsOfSection(0);
  EXPECT_EQ(RaisedMessage([&] { PriceBuildingByDecree(blank, CurrentSection()); }),
            QStringLiteral("Koeficient prodejnosti Kp není zadán !"));
}

TEST_F(BuildingTest, ThroughTheDispatch) {
  RegisterBuildingItemWriters();
  Document.Decree(kDecree540of2002);
  EXPECT_DOUBLE_EQ(ItemPriceByKind(Building(), 1000, CurrentSection()), 858000);
}

// The report text of each period: its formula paragraph, the coefficients,
// ZCU and the price before wear of the first building (ZC 2000, ZP 120 m2,
// h 3 m, K5 1.1, Ki 2, Kp 0.8, 1000 m3), then against its golden file; the
// second building of a report refers to the first for the formula paragraph.
TEST_F(BuildingTest, ReportTextByPeriod) {
  const QByteArray legend = "\\pard\\qj\\fi-600\\li600\\tx600 ";
  const QByteArray body = "\\pard\\qj\\f0 ";
  const QByteArray price = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
  const auto coefficients = [] {
    return std::vector<TMarkupLine>{
        {"K{D2} = 0,92 + 6,60 / 120,00 = {B0,975}\tkoef. přepočtu ZC podle průměrné ZP podlaží", {}},
        {"K{D3} = 2,10 / 3,00 + 0,30 = {B1,00}\tkoef. přepočtu ZC podle průměrné výšky podlaží", {}},
        {"", "\\pard\\qj\\f0 "}};
  };
  const QString m3 = UnitSuffix(6, CurrentSection());
  const struct {
    const char *Golden;
    int Decree;
    bool CostValue;
    std::function<TMarkupRuns()> Expected; // called once the section's decree is set
  } cases[] = {
      {"building_295_1995.rtf", kDecree295of1995, false,
       [&] {
         return TMarkupRuns{
             {{T("Výpočet ceny budovy podle {G§~") + GetParagraphNumber(CurrentSection(), 1000) +
                   T("}. Základní cena budovy se násobí koeficienty K{D1} až K{D5} podle vzorce"),
               body},
              {"", "\\pard\\li600 "},
              {"ZCU = ZC x K{D1} x K{D2} x K{D3} x K{D4} x K{D5},", {}},
              {"kde", legend}},
             {{"K{D5}\tkoeficient polohový.", {}}, {"", body}},
             {{"{BCharakteristika budovy}", body}, {"", {}}},
             coefficients(),
             {{T("ZCU = 2~000,00") + m3 + T(" x 1,00 x 0,975 x 1,00 x 1,00 x 1,10 =~{B2~145,00") + m3 + T("}\r"), {}}},
             {{T("Výchozí cena stavby\t2~145,00") + m3 + T(" x 1~000,00") + UnitSuffix(3, CurrentSection()) +
                   T(" = {B2~145~000,00") + UnitSuffix(0, CurrentSection()) + T("}"),
               price}}};
       }},
      {"building_540_2002.rtf", kDecree540of2002, false,
       [&] {
         return TMarkupRuns{
             {{T("Výpočet ceny budovy podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                   GetParagraphNumber(CurrentSection(), 1000) +
                   T("}. Základní cena budovy se násobí koeficienty K{D1} až K{D5}, K{Di} a K{Dp} podle vzorce"),
               body},
              {"", "\\pard\\li600 "},
              {"ZCU = ZC x K{D1} x K{D2} x K{D3} x K{D4} x K{D5} x K{Di} x K{Dp},", {}}},
             {{"K{Di}\tkoeficient změny cen,", {}}, {"K{Dp}\tkoeficient prodejnosti.", {}}, {"", body}},
             coefficients(),
             {{T("ZCU = 2~000,00") + m3 + T(" x 1,00 x 0,975 x 1,00 x 1,00 x 1,10 x 2,00 x 0,80 =~{B3~432,00") + m3 +
                   T("}\r"),
               {}}},
             {{T("Výchozí cena stavby\t3~432,00") + m3 + T(" x 1~000,00") + UnitSuffix(3, CurrentSection()) +
                   T(" = {B3~432~000,00") + UnitSuffix(0, CurrentSection()) + T("}"),
               price}}};
       }},
      {"building_441_2013_cost_value.rtf", kDecree441of2013, true,
       [&] {
         return TMarkupRuns{
             {{T("Základní cena upravená budovy se podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                   GetParagraphNumber(CurrentSection(), 1000) + T("} určí podle vzorce"),
               body},
              {"", "\\pard\\li600 "},
              {"ZCU = ZC x K{D1} x K{D2} x K{D3} x K{D4} x K{D5} x K{Di},", {}},
              {"kde", legend},
              {"ZCU\tzákladní cena upravená,", legend},
              {"ZC\tzákladní cena,", {}}},
             {{"K{Di}\tkoeficient změny cen.", {}}, {"", body}},
             coefficients(),
             {{T("ZCU = 2~000,00") + m3 + T(" x 1,00 x 0,975 x 1,00 x 1,00 x 1,10 x 2,00 = {B4~290,00") + m3 + T("}\r"),
               {}}},
             {{T("Výchozí cena stavby\t4~290,00") + m3 + T(" x 1~000,00") + UnitSuffix(3, CurrentSection()) +
                   T(" = {B4~290~000,00") + UnitSuffix(0, CurrentSection()) + T("}"),
               price}}};
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Golden);
    TMarkupRuns expected;
    const QByteArray text = ReportText(c.Decree, c.CostValue, [&] {
      expected = c.Expected();
      PriceBuildingByDecree(Building(), CurrentSection());
      PriceBuildingByDecree(Building({}, QStringLiteral("Budova B")), CurrentSection());
    });
    EXPECT_TRUE(HoldsRuns(text, expected));
    EXPECT_EQ(text, ReadGolden(c.Golden, text));
  }
}

} // namespace

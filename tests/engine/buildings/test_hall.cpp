// A hall by the cost method of the decree in force: what differs from a
// building (K3 with its minimum, the hall's wording and code lists, the
// minimum enclosed space) in worked prices, warnings and report text.

#include "engine/buildings/uBudova.h"
#include "engine/buildings/uBudovy.h"
#include "engine/buildings/uHala.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

class HallTest : public BuildingReportTest {
protected:
  HallTest() : BuildingReportTest(QStringLiteral("hal")) {}

  int Hall(const TBuilding &B = {}, const QString &Name = QStringLiteral("Hala A")) {
    return CostBuilding(1001, B, Name);
  }
};

TEST_F(HallTest, WorkedPricesByDecree) {
  const struct {
    const char *Name;
    int Decree;
    TBuilding B;
    double Price;
  } cases[] = {
      // K3 = 0.30 + 2.8 / 3 = 1.23333; ZCU = R(3, 2000 x 0.975 x 1.23333 x 1.1
      // x 2 x 0.8) = 4232.789 Kč/m3; x 1000 m3 x 25 %.
      {"540/2002", kDecree540of2002, {}, 1058197.25},
      // 0.30 + 2.8 / 7 = 0.70, no minimum: 2402.4 Kč/m3.
      {"height 7", kDecree540of2002, {.Height = 7}, 600600},
      // 0.30 + 2.8 / 10 = 0.58 is raised to 0.6: 2059.2 Kč/m3.
      {"height 10", kDecree540of2002, {.Height = 10}, 514800},
      // Height 0 after 178/1994: K3 = 0.6, still a price.
      {"height 0", kDecree540of2002, {.Height = 0}, 514800},
      // Up to 178/1994: K3 = 0.30 + 2.5 / h with no minimum (period A).
      {"178/1994", kDecree178of1994, {}, 607748.25},
      {"178/1994 height 0", kDecree178of1994, {.Height = 0}, 0},
      // 295/1995 is later than 178/1994: 2.8 and the minimum, no Ki, no Kp.
      {"295/1995 height 10", kDecree295of1995, {.Height = 10}, 321750},
      // Below the minimum enclosed space the hall is priced all the same.
      {"399.99 m3", kDecree540of2002, {.Height = 10, .Space = 399.99}, 205914.85},
      {"share 1/2", kDecree540of2002, {.Height = 10, .Share = 0.5, .ShareText = "1/2"}, 257400},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(PriceHallByDecree(Hall(c.B), CurrentSection()), c.Price);
  }
}

TEST_F(HallTest, MinimumEnclosedSpaceWarning) {
  const struct {
    double Space;
    bool Warned;
  } cases[] = {{400, false}, {399.99, true}, {1000, false}};
  for (const auto &c : cases) {
    TScriptedUserInterface ui;
    Document.Decree(kDecree540of2002);
    PriceHallByDecree(Hall({.Space = c.Space}), CurrentSection());
    QStringList texts;
    for (const auto &message : ui.Messages)
      if (message.Typ == tzVarovani)
        texts << message.Text;
    if (!c.Warned) {
      EXPECT_TRUE(texts.isEmpty()) << c.Space;
      continue;
    }
    ASSERT_EQ(texts.size(), 1) << c.Space;
    EXPECT_EQ(texts[0], T("Položka~\"Hala~A\":~není splněna podmínka minimální velikosti obestavěného prostoru (viz "
                          "§~2~odst.~a)) !"));
  }
}

TEST_F(HallTest, ThroughTheDispatch) {
  RegisterBuildingItemWriters();
  Document.Decree(kDecree540of2002);
  EXPECT_DOUBLE_EQ(ItemPriceByKind(Hall({.Height = 10}), 1001, CurrentSection()), 514800);
}

// The report text of each period: the hall's wording, its K2 and K3 lines
// (the minimum 0.6 with its footnote), ZCU and the price before wear of the
// first hall, then against its golden file; halls refer to the first hall
// for the formula paragraph, not to a building.
TEST_F(HallTest, ReportTextByPeriod) {
  const QByteArray body = "\\pard\\qj\\f0 ";
  const QByteArray price = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
  const QString m3 = UnitSuffix(6, CurrentSection());
  const auto k2 = [] {
    return TMarkupLine("K{D2} = 0,92 + 6,60 / 120,00 = {B0,975}\tkoef. přepočtu ZC podle prům. ZP podlaží", {});
  };
  // The halls' base prices are an annex of their own: 3 beside the
  // buildings' 2 up to 450/2012, 9 beside 8 from 441/2013 on.
  const auto zc = [&](const char *Annex) {
    return std::vector<TMarkupLine>{
        {T("ZC = {B2~000,00") + m3 + T("}\tzákladní cena podle přílohy č.~") + QString::fromLatin1(Annex), {}}};
  };
  const struct {
    const char *Golden;
    int Decree;
    bool CostValue;
    double Height;
    std::function<TMarkupRuns()> Expected; // called once the section's decree is set
  } cases[] = {
      {"hall_178_1994.rtf", kDecree178of1994, false, 3,
       [&] {
         return TMarkupRuns{
             {{T("Výpočet ceny haly podle {G§~") + GetParagraphNumber(CurrentSection(), 1001) +
                   T("}. Základní cena haly se násobí koeficienty K{D1} až K{D5} podle vzorce"),
               body}},
             {{"{BCharakteristika haly}", body}},
             zc("3"),
             {k2(), {"K{D3} = 2,50 / 3,00 + 0,30 = {B1,13333}\tkoef. přepočtu ZC podle průměrné výšky podlaží", {}}},
             {{T("ZCU = 2~000,00") + m3 + T(" x 1,00 x 0,975 x 1,13333 x 1,00 x 1,10 =~{B2~430,993") + m3 + T("}\r"),
               {}}},
             {{T("Výchozí cena stavby\t2~430,993") + m3 + T(" x 1~000,00") + UnitSuffix(3, CurrentSection()) +
                   T(" = {B2~430~993,00") + UnitSuffix(0, CurrentSection()) + T("}"),
               price}}};
       }},
      {"hall_540_2002_minimum.rtf", kDecree540of2002, false, 10,
       [&] {
         return TMarkupRuns{
             {{T("Výpočet ceny haly podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                   GetParagraphNumber(CurrentSection(), 1001) +
                   T("}. Základní cena haly se násobí koeficienty K{D1} až K{D5}, K{Di} a K{Dp} podle vzorce"),
               body}},
             {{"{BCharakteristika haly}", body}},
             zc("3"),
             {{"K{D2} = 0,92 + 6,60 / 120,00 = {B0,975}\tkoef. přepočtu ZC podle prům. ZP podlaží", {}},
              {"K{D3} = 2,80 / 10,00 + 0,30 = {B0,60{H *)}}\tkoef. přepočtu ZC podle prům. výšky podlaží", {}},
              {"\r{H*)} minimální hodnota koeficientu K{D3} je stanovena na 0,60", {}}},
             {{T("ZCU = 2~000,00") + m3 + T(" x 1,00 x 0,975 x 0,60 x 1,00 x 1,10 x 2,00 x 0,80 =~{B2~059,20") + m3 +
                   T("}\r"),
               {}}},
             {{T("Výchozí cena stavby\t2~059,20") + m3 + T(" x 1~000,00") + UnitSuffix(3, CurrentSection()) +
                   T(" = {B2~059~200,00") + UnitSuffix(0, CurrentSection()) + T("}"),
               price}}};
       }},
      {"hall_441_2013_cost_value.rtf", kDecree441of2013, true, 3,
       [&] {
         return TMarkupRuns{
             {{T("Základní cena upravená haly se podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                   GetParagraphNumber(CurrentSection(), 1001) + T("} určí podle vzorce"),
               body}},
             {{"{BCharakteristika haly}", body}},
             zc("9"),
             {k2(), {"K{D3} = 2,80 / 3,00 + 0,30 = {B1,23333}\tkoef. přepočtu ZC podle prům. výšky podlaží", {}}},
             {{T("ZCU = 2~000,00") + m3 + T(" x 1,00 x 0,975 x 1,23333 x 1,00 x 1,10 x 2,00 = {B5~290,986") + m3 +
                   T("}\r"),
               {}}},
             {{T("Výchozí cena stavby\t5~290,986") + m3 + T(" x 1~000,00") + UnitSuffix(3, CurrentSection()) +
                   T(" = {B5~290~986,00") + UnitSuffix(0, CurrentSection()) + T("}"),
               price}}};
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Golden);
    TMarkupRuns expected;
    const QByteArray text = ReportText(c.Decree, c.CostValue, [&] {
      expected = c.Expected();
      PriceHallByDecree(Hall({.Height = c.Height}), CurrentSection());
      PriceHallByDecree(Hall({.Height = c.Height}, QStringLiteral("Hala B")), CurrentSection());
    });
    EXPECT_TRUE(HoldsRuns(text, expected));
    EXPECT_EQ(text, ReadGolden(c.Golden, text));
  }
}

// The formula paragraph is explained once for the halls and once for the
// buildings of a report: a building before it does not stand for the hall.
TEST_F(HallTest, FormulaParagraphKeyedByKind) {
  const QByteArray text = ReportText(kDecree540of2002, false, [&] {
    PriceBuildingByDecree(CostBuilding(1000, {}, QStringLiteral("Budova A")), CurrentSection());
    PriceHallByDecree(Hall(), CurrentSection());
  });
  EXPECT_TRUE(text.contains("V\\'fdpo\\'e8et ceny haly podle"));
  EXPECT_FALSE(text.contains("Postup zji"));
}

} // namespace

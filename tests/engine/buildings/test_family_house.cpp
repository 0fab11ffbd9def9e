// A family house by the cost method of the decree in force: the worked
// prices of every decree period, a unit of the house priced as its share of
// the floor area, the warnings about what would otherwise price at 0
// unnoticed, the report text per period and the dispatch.

#include "decree/uPredpisy.h"
#include "engine/buildings/uBudovy.h"
#include "engine/buildings/uRodinnyDum.h"
#include "engine/buildings/uZasadyMaleStavby.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

class FamilyHouseTest : public BuildingReportTest {
protected:
  FamilyHouseTest() : BuildingReportTest(QStringLiteral("rd")) {}
  void SetUp() override {
    BuildingReportTest::SetUp();
    // The section's K5 that the items' 1.1 matches, so that only the
    // warnings under test are given.
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.1; });
  }

  int House(const THouse &H = {}, const QString &Name = QStringLiteral("Rodinný dům")) {
    return Item(1003, Name, [&](TTableBuilder &t) { FillFamilyHouse(t, H); });
  }
};

TEST_F(FamilyHouseTest, WorkedPricesByDecree) {
  const struct {
    const char *Name;
    int Decree;
    THouse H;
    double Price;
  } cases[] = {
      // Period B: 2290 x 1 x 1.1 x 2 x 0.8 = 4030.4 Kč/m3; x 500 m3 x 25 %.
      {"540/2002", kDecree540of2002, {}, 503800},
      {"share 1/2", kDecree540of2002, {.Cost = {.Share = 0.5, .ShareText = "1/2"}}, 251900},
      // Period A: 2290 x 1 x 1.1 = 2519 Kč/m3.
      {"295/1995", kDecree295of1995, {}, 314875},
      // The family-house block's attic: 2290 x 1.05 = 2404.5 Kč/m3.
      {"attic", kDecree540of2002, {.Attic = 1}, 528990},
      // A unit of 80 m2 in 200 m2: 0.4 of the house after its share.
      {"unit", kDecree540of2002, {.Unit = true, .UnitArea = 80, .HouseArea = 200}, 201520},
      {"unit of a half share",
       kDecree540of2002,
       {.Cost = {.Share = 0.5, .ShareText = "1/2"}, .Unit = true, .UnitArea = 80, .HouseArea = 200},
       100760},
      // The whole-house area below the unit's counts as the unit's: ratio 1.
      {"house area too small", kDecree540of2002, {.Unit = true, .UnitArea = 80, .HouseArea = 60}, 503800},
      // No floor area at all: 0.
      {"unit without areas", kDecree540of2002, {.Unit = true}, 0},
      {"unit without its area", kDecree540of2002, {.Unit = true, .HouseArea = 200}, 0},
      // From 617/2006 a unit cannot be priced: the whole house.
      {"unit 617/2006", kDecree617of2006, {.Unit = true, .UnitArea = 80, .HouseArea = 200}, 503800},
      // Unknown construction or unset type: no basic price.
      {"unknown construction", kDecree540of2002, {.Construction = 7}, 0},
      {"unset type", kDecree540of2002, {.Type = -1}, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(PriceFamilyHouseByDecree(House(c.H), CurrentSection()), c.Price);
  }
}

// Period C in a cost-value section: Ki without Kp; 2290 x 1.1 x 2 = 5038.
TEST_F(FamilyHouseTest, Decree441CostValue) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  EXPECT_DOUBLE_EQ(PriceFamilyHouseByDecree(House(), CurrentSection()), 629750);
}

TEST_F(FamilyHouseTest, UnitWord) {
  QString word = QStringLiteral("x");
  GetFlatOrNonResidentialWord(0, word);
  EXPECT_EQ(word, QStringLiteral("bytu"));
  GetFlatOrNonResidentialWord(1, word);
  EXPECT_EQ(word, QStringLiteral("nebytového prostoru"));
  GetFlatOrNonResidentialWord(2, word);
  EXPECT_EQ(word, QStringLiteral("nebytového prostoru"));
}

// What would be priced at 0 or with a changed ratio is told in the messages
// window, naming the item.
TEST_F(FamilyHouseTest, WarningsNameTheItem) {
  const struct {
    const char *Name;
    THouse H;
    const char *Message;
  } cases[] = {
      {"unknown construction",
       {.Construction = 7},
       "Položka~\"Rodinný~dům\":~pro zvolený typ stavby a konstrukci není základní cena stanovena, cena je 0 !"},
      {"unset type",
       {.Type = -1},
       "Položka~\"Rodinný~dům\":~pro zvolený typ stavby a konstrukci není základní cena stanovena, cena je 0 !"},
      {"house area too small",
       {.Unit = true, .UnitArea = 80, .HouseArea = 60},
       "Položka~\"Rodinný~dům\":~zadaná podlahová plocha celková je menší než podlahová plocha jednotky !"},
      {"unit without areas",
       {.Unit = true},
       "Položka~\"Rodinný~dům\":~podlahová plocha jednotky není zadána, cena jednotky je 0 !"},
      {"unit without its area",
       {.Unit = true, .HouseArea = 200},
       "Položka~\"Rodinný~dům\":~podlahová plocha jednotky není zadána, cena jednotky je 0 !"},
  };
  Document.Decree(kDecree540of2002);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TScriptedUserInterface ui;
    const int position = House(c.H);
    PriceFamilyHouseByDecree(position, CurrentSection());
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0].Text, T(c.Message));
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
    EXPECT_EQ(ui.Messages[0].IdPolozky, lastId);
  }
  TScriptedUserInterface ui;
  PriceFamilyHouseByDecree(House(), CurrentSection());
  EXPECT_TRUE(ui.Messages.isEmpty());
}

// A completed house up to 1 100 m3 falls under § 35 odst. 1 of 441/2013
// (the comparison method) in each of its wordings up to 53/2016: priced by
// § 13 it is told so in the messages, once a run; a larger or unfinished
// house, an earlier decree or a cost-value section are not.
TEST_F(FamilyHouseTest, AHouseTheComparisonMethodPricesIsToldSo) {
  const auto told = [](double Space) {
    return T("Položka~\"Rodinný~dům\":~") + QStringLiteral("dokončená stavba s obestavěným prostorem ") +
           FormatNumber(2, false, 2, Space) +
           QStringLiteral(" m3 (do 1 100 m3 včetně) se jako rodinný dům, rekreační chalupa nebo rekreační domek "
                          "oceňuje podle §\u00a035 odst. 1 porovnávacím způsobem; nákladovým způsobem podle "
                          "§\u00a013 jen patří-li k původní zemědělské usedlosti nebo v případech §\u00a035 "
                          "odst. 4 !");
  };
  const struct {
    const char *Name;
    int Decree;
    double Space;
    bool Unfinished, CostValue, Told;
  } cases[] = {
      {"441/2013", kDecree441of2013, 500, false, false, true},
      {"199/2014", kDecree199of2014, 800, false, false, true},
      {"53/2016 at the limit", kDecree53of2016, 1100, false, false, true},
      {"above the limit", kDecree53of2016, 1100.01, false, false, false},
      {"unfinished", kDecree53of2016, 500, true, false, false},
      {"cost value", kDecree53of2016, 500, false, true, false},
      {"3/2008", kDecree3of2008, 500, false, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = c.CostValue; });
    TScriptedUserInterface ui;
    if (OknoZpravy)
      OknoZpravy->PridejZpravu(-1, QStringLiteral("běh"), tzTitulek);
    const int position = House({.Cost = {.Space = c.Space, .Unfinished = c.Unfinished}});
    // Outside a cost-value section 441/2013 stops here on the indexes the
    // fixture lacks: the message is told all the same.
    for (int run = 0; run < 2; ++run)
      try {
        PriceFamilyHouseByDecree(position, CurrentSection());
      } catch (const Exception &) {
      }
    QList<TScriptedUserInterface::TMessage> comparison;
    for (const auto &m : ui.Messages)
      if (m.Text.contains(QStringLiteral("porovnávacím")))
        comparison << m;
    ASSERT_EQ(comparison.size(), c.Told ? 1 : 0);
    if (c.Told) {
      EXPECT_EQ(comparison[0].Text, told(c.Space));
      EXPECT_EQ(comparison[0].Typ, tzVarovani);
      EXPECT_EQ(comparison[0].IdPolozky, lastId);
    }
  }
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = false; });
}

TEST_F(FamilyHouseTest, MissingUnitFlagRaises) {
  Document.Decree(kDecree540of2002);
  const int position = Item(1003, QStringLiteral("Prázdný"));
  EXPECT_THROW(PriceFamilyHouseByDecree(position, CurrentSection()), Exception);
}

TEST_F(FamilyHouseTest, ThroughTheDispatch) {
  RegisterBuildingItemWriters();
  Document.Decree(kDecree540of2002);
  EXPECT_DOUBLE_EQ(ItemPriceByKind(House(), 1003, CurrentSection()), 503800);
}

// The report text of each period: its formula paragraph, ZCU and the price
// before wear of the first house (ZC 2290, K4 1, K5 1.1, Ki 2, Kp 0.8,
// 500 m3), the unit's share of 80 m2 in 200 m2 under 540/2002 and its
// rejection from 617/2006, then against its golden file; the second house
// refers to the first for the formula paragraph.
TEST_F(FamilyHouseTest, ReportTextByPeriod) {
  const QByteArray body = "\\pard\\qj\\f0 ";
  const QByteArray price = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
  const QString m3 = UnitSuffix(6, CurrentSection());
  const QString kc = UnitSuffix(0, CurrentSection());
  const auto heading = [&] { return std::vector<TMarkupLine>{{"{BCharakteristika stavby}", body}, {"", {}}}; };
  const auto zcu = [&](const char *Factors, const char *ZCU, const char *Start) {
    return TMarkupRuns{{{T("ZCU = 2~290,00") + m3 + T(Factors) + T(" = {B") + T(ZCU) + m3 + T("}\r"), {}}},
                       {{T("Výchozí cena stavby\t") + T(ZCU) + m3 + T(" x 500,00") + UnitSuffix(3, CurrentSection()) +
                             T(" = {B") + T(Start) + kc + T("}"),
                         price}}};
  };
  const auto join = [](std::initializer_list<TMarkupRuns> Parts) {
    TMarkupRuns all;
    for (const TMarkupRuns &p : Parts)
      all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const struct {
    const char *Golden;
    int Decree;
    bool CostValue;
    THouse Second;
    std::function<TMarkupRuns()> Expected; // called once the section's decree is set
  } cases[] = {
      {"family_house_295_1995.rtf",
       kDecree295of1995,
       false,
       {.Attic = 2},
       [&] {
         return join({{{{T("Výpočet ceny stavby podle {G§~") + GetParagraphNumber(CurrentSection(), 1003) +
                             T("}. Základní cena se násobí koeficienty K{D4} a K{D5} podle vzorce"),
                         body},
                        {"", "\\pard\\li600 "},
                        {"ZCU = ZC x K{D4} x K{D5},", {}}},
                       {{"K{D5}\tkoeficient polohový.", {}}, {"", body}},
                       heading()},
                      zcu(" x 1,00 x 1,10", "2~519,00", "1~259~500,00")});
       }},
      {"family_house_540_2002_unit.rtf",
       kDecree540of2002,
       false,
       {.Unit = true, .UnitKind = 1, .UnitArea = 80, .HouseArea = 200},
       [&] {
         return join(
             {{{{T("Výpočet ceny stavby podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                     GetParagraphNumber(CurrentSection(), 1003) +
                     T("}. Základní cena se násobí koeficienty K{D4}, K{D5}, K{Di} a K{Dp} podle vzorce"),
                 body},
                {"", "\\pard\\li600 "},
                {"ZCU = ZC x K{D4} x K{D5} x K{Di} x K{Dp},", {}}},
               {{"K{Dp}\tkoeficient prodejnosti.", {}}, {"", body}},
               heading()},
              zcu(" x 1,00 x 1,10 x 2,00 x 0,80", "4~030,40", "2~015~200,00"),
              {{{T("Výpočet ceny nebytového prostoru podle {G§~") + GetParagraphNumber(CurrentSection(), 1011) +
                     T("}. Cena nebytového prostoru se stanoví jako podíl z rodinného domu o hodnotě {B503~800,00") +
                     kc +
                     T("}. Velikost podílu se rovná poměru započítané podlahové plochy nebytového prostoru ZPP{D1} k "
                       "započítaným podlahovým plochám všech bytů a nebytových prostorů (bez společných částí) "
                       "ZPP{D2}.\r"),
                 "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "}},
               {{T("Cena nebytového prostoru\t503~800,00") + kc + T(" x 80,00 / 200,00 = {B201~520,00") + kc + T("}"),
                 price},
                {"", body}}}});
       }},
      {"family_house_617_2006_unit.rtf",
       kDecree617of2006,
       false,
       {.Unit = true, .UnitArea = 80, .HouseArea = 200},
       [&] {
         return TMarkupRuns{{{T("{RVe znění aktuálního oceňovacího předpisu nelze byt v rodinném domě podle ") +
                                  GetLegalReferencePrefix(CurrentSection()) +
                                  GetParagraphNumber(CurrentSection(), 1003) + T(" ocenit !}\r"),
                              {}}}};
       }},
      {"family_house_441_2013_cost_value.rtf",
       kDecree441of2013,
       true,
       {},
       [&] {
         return join({{{{T("Základní cena upravená stavby se podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                             GetParagraphNumber(CurrentSection(), 1003) + T("} určí podle vzorce"),
                         body},
                        {"", "\\pard\\li600 "},
                        {"ZCU = ZC x K{D4} x K{D5} x K{Di},", {}}},
                       {{"K{D4}\tkoeficient vybavení stavby,", {}},
                        {"K{D5}\tkoeficient polohový,", {}},
                        {"K{Di}\tkoeficient změny cen.", {}},
                        {"", body}},
                       heading()},
                      zcu(" x 1,00 x 1,10 x 2,00", "5~038,00", "2~519~000,00")});
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Golden);
    TMarkupRuns expected;
    const QByteArray text = ReportText(c.Decree, c.CostValue, [&] {
      expected = c.Expected();
      PriceFamilyHouseByDecree(House(), CurrentSection());
      PriceFamilyHouseByDecree(House(c.Second, QStringLiteral("Rodinný dům B")), CurrentSection());
    });
    EXPECT_TRUE(HoldsRuns(text, expected));
    EXPECT_EQ(text, ReadGolden(c.Golden, text));
  }
}

// ---------------------------------------------------------------- state property

// One procedure: Ki and Kp always, no moral wear or pp, radon always, and
// the unit priced as its share whatever the procedure.
TEST_F(FamilyHouseTest, StatePropertyWorkedPrices) {
  StatePropertyDocument();
  const struct {
    const char *Name;
    THouse H;
    double Price;
  } cases[] = {
      {"house", {}, 503800},
      {"radon", {.Cost = {.Radon = true}}, 468534},
      {"unit", {.Unit = true, .UnitArea = 80, .HouseArea = 200}, 201520},
      {"house area too small", {.Unit = true, .UnitArea = 80, .HouseArea = 60}, 503800},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_DOUBLE_EQ(PriceFamilyHouseStateProperty(House(c.H), CurrentSection()), c.Price);
  }
}

TEST_F(FamilyHouseTest, StatePropertyThroughTheDispatch) {
  RegisterBuildingItemWriters();
  StatePropertyDocument();
  EXPECT_DOUBLE_EQ(
      CenaPolozkyMajetekStatu(House({.Unit = true, .UnitArea = 80, .HouseArea = 200}), 1003, CurrentSection()), 201520);
}

// The one procedure's formula with Ki and Kp, ZCU, and the unit's share
// text, then against the golden file.
TEST_F(FamilyHouseTest, StatePropertyReportText) {
  StatePropertyDocument();
  const QString kc = UnitSuffix(0, CurrentSection());
  TMarkupRuns expected;
  const QByteArray text = ReportText(kPrinciples1May2008, false, [&] {
    expected = {
        {{T("Výpočet ceny stavby podle {G") + GetLegalReferencePrefix(CurrentSection()) +
              GetParagraphNumber(CurrentSection(), 1003) +
              T("}. Základní cena se násobí koeficienty K{D4}, K{D5}, K{Di} a K{Dp} podle vzorce"),
          "\\pard\\qj\\f0 "},
         {"", "\\pard\\li600 "},
         {"ZCU = ZC x K{D4} x K{D5} x K{Di} x K{Dp},", {}}},
        {{"K{Di}\tkoeficient změny cen,", {}}, {"K{Dp}\tkoeficient prodejnosti.", {}}},
        {{T("ZCU = 2~290,00") + UnitSuffix(6, CurrentSection()) + T(" x 1,00 x 1,10 x 2,00 x 0,80 = {B4~030,40") +
              UnitSuffix(6, CurrentSection()) + T("}\r"),
          {}}},
        {{T("Výpočet ceny nebytového prostoru podle {G") + GetLegalReferencePrefix(CurrentSection()) +
              GetParagraphNumber(CurrentSection(), 1011) + T("}. "),
          {}},
         {T("Cena nebytového prostoru se stanoví jako podíl z rodinného domu o hodnotě {B503~800,00") + kc +
              T("}. Velikost podílu se rovná poměru započítané podlahové plochy nebytového prostoru ZPP{D1} k "
                "započítaným podlahovým plochám všech bytů a nebytových prostorů (bez společných částí) ZPP{D2}.\r"),
          "\\pard\\tx1200\\tx4000\\f0 "}},
        {{"Výpočet ceny nebytového prostoru", {}},
         {T("503~800,00") + kc + T(" x 80,00 / 200,00 = {B201~520,00") + kc + T("}\r"), {}}}};
    PriceFamilyHouseStateProperty(House(), CurrentSection());
    PriceFamilyHouseStateProperty(
        House({.Unit = true, .UnitKind = 1, .UnitArea = 80, .HouseArea = 200}, QStringLiteral("Rodinný dům B")),
        CurrentSection());
  });
  EXPECT_TRUE(HoldsRuns(text, expected));
  EXPECT_EQ(text, ReadGolden("family_house_state_property.rtf", text));
}

} // namespace

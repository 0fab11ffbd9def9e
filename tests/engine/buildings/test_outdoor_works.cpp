// Outdoor works: the worked prices by decree period, the share of a
// building's price, the type predicates by decree period, the number of
// units typed as an expression, and the report text against golden files.

#include "engine/buildings/uVenkovniUpravy.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int kTestPriceIdent = 9001;

class OutdoorWorksTest : public BuildingReportTest {
protected:
  OutdoorWorksTest() : BuildingReportTest(QStringLiteral("vu")) {}

  int Work(const char *Name, const TOutdoorWork &W) {
    return Item(1008, T(Name), [&](TTableBuilder &t) { FillOutdoorWorks(t, W); });
  }
};

TEST_F(OutdoorWorksTest, WorkedPrices) {
  struct TCase {
    const char *Name;
    int Decree;
    double Price;
  } cases[] = {
      // ZC x Pmj = 12500; wear 25 % = 9375 (no coefficient before 178/1994)
      {"393/1991", kDecree393of1991, 9375},
      // ZCU = 250 x 1.05 = 262.5; x 50 = 13125; 75 % = 9843.75
      {"178/1994", kDecree178of1994, 9843.75},
      // ZCU = 250 x 1.05 x 2.2 x 0.9 = 519.75; x 50 = 25987.50; 75 % = 19490.63 (19490.625)
      {"3/2008", kDecree3of2008, 19490.63},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(PriceOutdoorWorksByDecree(Work("Plot", TOutdoorWork())), c.Price);
  }
  // 441/2013 cost value: ZCU = 250 x 1.05 x 2.2 = 577.5; x 50 = 28875; 75 % = 21656.25
  Document.Decree(kDecree441of2013);
  CurrentCostValueMode = true;
  EXPECT_DOUBLE_EQ(PriceOutdoorWorksByDecree(Work("Plot", TOutdoorWork())), 21656.25);
  CurrentCostValueMode = false;
}

// 5 % of a building priced 2 000 000 Kč under 3/2008 is 100 000 Kč; the
// ownership share of the outdoor work does not apply. A type of code 15
// ignores the option.
TEST_F(OutdoorWorksTest, ShareOfTheBuildingPrice) {
  Document.Decree(kDecree3of2008);
  // The items stand in the loaded section: no section switch.
  LoadedSectionId = 0;
  RegisterItemWriter(TItemWriter::PriceBuildingByDecree,
                     [](int) { return DM->IOEngine.ReadDouble(kTestPriceIdent, 0); });
  const int building = Item(1000, T("Dům"), [](TTableBuilder &t) { t.Double(kTestPriceIdent, 2000000); });
  const int buildingId = DM->IOEngine.ReadTableID(building);
  TOutdoorWork w;
  w.Percentage = true;
  w.Building = buildingId;
  w.Percent = 5;
  w.Share = 0.5;
  const int position = Work("Plot", w);
  Taken();
  EXPECT_DOUBLE_EQ(PriceOutdoorWorksByDecree(position), 100000);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(std::vector<TMarkupLine>{
      {T("Cena stavby se stanoví jako {B5,00~%} z ceny {B2~000~000,00}~Kč stavby ve funkčním celku."), ""},
      {T("0,05 x 2~000~000,00~Kč = {B100~000,00~Kč}\r"), ""}})))
      << text.toStdString();
  w.Type = "15 Studna";
  // 19490.63 / 2 = 9745.31 (9745.315)
  EXPECT_DOUBLE_EQ(PriceOutdoorWorksByDecree(Work("Studna", w)), 9745.32);
  ClearItemWriters();
}

// Without the building the share is 0, and the messages window says why.
TEST_F(OutdoorWorksTest, ShareWithoutBuildingWarns) {
  TScriptedUserInterface ui;
  Document.Decree(kDecree3of2008);
  TOutdoorWork w;
  w.Percentage = true;
  w.Percent = 5;
  EXPECT_EQ(PriceOutdoorWorksByDecree(Work("Plot", w)), 0);
  ASSERT_FALSE(ui.Messages.isEmpty());
  EXPECT_TRUE(ui.Messages.last().Text.contains(T("není určena stavba")));
}

TEST_F(OutdoorWorksTest, TypePredicatesByDecree) {
  struct TCase {
    int Decree;
    const char *Type;
    bool Share;
    bool InComparison;
  } cases[] = {
      {kDecree640of2004, "12 Oplocení", false, true},     {kDecree617of2006, "12 Oplocení", true, true},
      {kDecree617of2006, "2.5 Přípojka", false, false},   {kDecree617of2006, "15 Studna", false, true},
      {kDecree456of2008, "3.2 Plot", false, false},       {kDecree364of2010, "3.2 Plot", true, true},
      {kDecree456of2008, "150 Cokoliv", false, false},    {kDecree364of2010, "34 Bazén", true, false},
      {kDecree456of2008, "2.5 Přípojka", false, true},    {kDecree338of2001, "12 Oplocení", false, false},
      {kPrinciples1May2008, "12 Oplocení", false, false}, {kDecree540of2002, "34 Bazén", false, true},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::to_string(c.Decree) + " " + c.Type);
    Document.Decree(c.Decree);
    EXPECT_EQ(CanValueOutdoorWorkAsBuildingShare(T(c.Type)), c.Share);
    EXPECT_EQ(IsOutdoorWorkInComparisonPrice(T(c.Type)), c.InComparison);
  }
}

// Twelve and a half times four is shown with its expression, 50 and the unit.
TEST_F(OutdoorWorksTest, UnitCountTypedAsExpression) {
  Document.Decree(kDecree3of2008);
  TOutdoorWork w;
  w.CountText = "12,5*4";
  Taken();
  PriceOutdoorWorksByDecree(Work("Plot", w));
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(std::vector<TMarkupLine>{
      {T("P{Dmj} = 12,5~x 4 = {B50,00~m}\tpočet měrných jednotek"), "\\pard\\fi-1200\\li1200\\tx1200\\tx4000 "}})))
      << text.toStdString();
}

// The report text of one work per decree period: the formula paragraph, the
// characteristic with the codes in force, ZC, ZCU, the measure units and the
// price before wear (ZC 250 Kč/m, K5 1.05, Ki 2.2, Kp 0.9, 50 m), then the
// whole text against its golden file.
TEST_F(OutdoorWorksTest, ReportGolden) {
  const QByteArray body = "\\pard\\qj\\f0 ";
  const QByteArray columns = "\\pard\\tx1200\\tx4000\\f0 ";
  // Heading, the codes, ZCU (none before 178/1994) and the price before wear.
  const auto lines = [&](std::vector<TMarkupLine> Heading, std::vector<TMarkupLine> Codes, const char *ZCU,
                         const char *Start) {
    const QString perM = UnitSuffix(0) + QStringLiteral("/m");
    const char *zcu = ZCU ? std::strstr(ZCU, "{B") + 2 : "250,00";
    std::vector<TMarkupLine> characteristic{{"{BCharakteristika venkovní úpravy}", body}, {"", {}}};
    characteristic.insert(characteristic.end(), Codes.begin(), Codes.end());
    characteristic.push_back(
        {"Typ úpravy\t{B12 Oplocení z drátěného pletiva}", "\\pard\\qj\\fi-1200\\li1200\\tx1200 "});
    characteristic.push_back({"", columns});
    characteristic.push_back({T("ZC = {B250,00") + perM + T("}"), {}});
    characteristic.push_back({"", {}});
    TMarkupRuns runs{std::move(Heading), characteristic};
    if (ZCU)
      runs.push_back({{T("ZCU = 250,00") + perM + T(ZCU) + perM + T("}\r"), {}}});
    runs.push_back(
        {{"P{Dmj} = {B50,00~m}\tpočet měrných jednotek", "\\pard\\fi-1200\\li1200\\tx1200\\tx4000 "}, {"", body}});
    runs.push_back(
        {{T("Výchozí cena stavby\t") + T(zcu) + perM + T(" x 50,00~m = {B") + T(Start) + UnitSuffix(0) + T("}"),
          "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}});
    return runs;
  };
  const auto par = [] { return GetParagraphNumber(1008); };
  struct TCase {
    int Decree;
    bool CostValue;
    const char *Golden;
    std::function<TMarkupRuns()> Expected; // called once the section's decree is set
  } cases[] = {
      {kDecree393of1991, false, "outdoor_393_1991.rtf",
       [&] {
         return lines({{T("Výpočet ceny venkovní úpravy podle {G§~") + par() + T("}."), {}}}, {}, nullptr, "12~500,00");
       }},
      {kDecree178of1994, false, "outdoor_178_1994.rtf",
       [&] {
         return lines({{T("Výpočet ceny venkovní úpravy podle {G§~") + par() +
                            T("}. Základní cena ZC se násobí koeficientem K{D5} podle vzorce"),
                        body},
                       {"", "\\pard\\li600 "},
                       {"ZCU = ZC x K{D5},", {}}},
                      {}, " x 1,05 = {B262,50", "13~125,00");
       }},
      {kDecree3of2008, false, "outdoor_3_2008.rtf",
       [&] {
         return lines({{T("Výpočet ceny venkovní úpravy podle {G") + GetLegalReferencePrefix() + par() +
                            T(" odst. 1}. Základní cena ZC se násobí koeficienty K{D5}, K{Di} a K{Dp} podle vzorce"),
                        body},
                       {"", "\\pard\\li600 "},
                       {"ZCU = ZC x K{D5} x K{Di} x K{Dp},", {}}},
                      {{"CZ-CC\t{B2420}", columns}, {"SKP\t{B46.21.7}", columns}}, " x 1,05 x 2,20 x 0,90 = {B519,75",
                      "25~987,50");
       }},
      {kDecree441of2013, true, "outdoor_441_2013_cost_value.rtf", [&] {
         return lines({{T("Základní cena upravená venkovní úpravy se podle {G") + GetLegalReferencePrefix() + par() +
                            T("} určí podle vzorce"),
                        body},
                       {"", "\\pard\\li600 "},
                       {"ZCU = ZC x K{D5} x K{Di},", {}}},
                      {{"CZ-CC\t{B2420}", columns}, {"SKP\t{B46.21.7}", columns}}, " x 1,05 x 2,20 = {B577,50",
                      "28~875,00");
       }}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Golden);
    Document.Decree(c.Decree);
    CurrentCostValueMode = c.CostValue;
    ResetItemHeadingState();
    const int position = Work("Oplocení", TOutdoorWork());
    Taken();
    PriceOutdoorWorksByDecree(position);
    const QByteArray text = Taken();
    EXPECT_TRUE(HoldsRuns(text, c.Expected()));
    EXPECT_EQ(text, ReadGolden(c.Golden, text));
    CurrentCostValueMode = false;
  }
}

// ---------------------------------------------------------------- state property

// A state-property document of the older procedures: no procedure is set.
class OutdoorWorksStatePropertyTest : public OutdoorWorksTest {
protected:
  void SetUp() override {
    OutdoorWorksTest::SetUp();
    Document.DocumentType(dpMajetekStatu).Decree(kPrinciples14Feb2008).Regime(0);
  }
};

// The cost method always (never a share of a building), K5, Ki and Kp, the
// foundation and radon steps whatever the decree.
TEST_F(OutdoorWorksStatePropertyTest, WorkedPrices) {
  TOutdoorWork share;
  share.Percentage = true;
  share.Percent = 5;
  TOutdoorWork noFoundation;
  noFoundation.NoFoundation = true;
  TOutdoorWork halfNoFoundation = noFoundation;
  halfNoFoundation.Share = 0.5;
  TOutdoorWork radon;
  radon.Radon = true;
  struct TCase {
    const char *Name;
    int Decree;
    TOutdoorWork Work;
    double Price;
  } cases[] = {
      // ZCU = 250 x 1.05 x 2.2 x 0.9 = 519.75; x 50 = 25987.50; 75 % = 19490.63 (19490.625)
      {"principles", kPrinciples14Feb2008, TOutdoorWork(), 19490.63},
      // K5 where the official valuation has none; Ki and Kp count only after 295/1995:
      // 250 x 1.05 x 50 = 13125; 75 %
      {"393/1991", kDecree393of1991, TOutdoorWork(), 9843.75},
      {"the percentage option is ignored", kDecree3of2008, share, 19490.63},
      // 25987.50 x 0.9 = 23388.75; 75 % = 17541.56 (17541.5625), also after 617/2006
      {"no foundation", kDecree3of2008, noFoundation, 17541.56},
      {"no foundation, half a share", kPrinciples1Jan2010, halfNoFoundation, 8770.78},
      // 19490.63 x 0.93 = 18126.29 (18126.2859)
      {"radon", kPrinciples14Feb2008, radon, 18126.29},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(PriceOutdoorWorksStateProperty(Work("Plot", c.Work)), c.Price);
  }
}

TEST_F(OutdoorWorksStatePropertyTest, ReportText) {
  const int position = Work("Oplocení", TOutdoorWork());
  Taken();
  PriceOutdoorWorksStateProperty(position);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(
      std::vector<TMarkupLine>{{T("Výpočet ceny venkovní úpravy podle {GČl.~") + GetParagraphNumber(1008) +
                                    T("}. Základní cena ZC se násobí koeficienty K{D5}, K{Di} a K{Dp} podle vzorce"),
                                "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "},
                               {"", "\\pard\\li600 "},
                               {"ZCU = ZC x K{D5} x K{Di} x K{Dp},", ""},
                               {"kde", "\\pard\\qj\\fi-600\\li600\\tx600 "},
                               {"ZCU\tzákladní cena upravená,", ""},
                               {"ZC\tzákladní cena,", ""},
                               {"K{D5}\tkoeficient polohový,", ""},
                               {"K{Di}\tkoeficient změny cen,", ""},
                               {"K{Dp}\tkoeficient prodejnosti.", ""},
                               {"", "\\pard\\tx1200\\tx4000\\f0 "},
                               {"{BCharakteristika venkovní úpravy}", "\\pard\\tx1200\\tx4000\\f0 "},
                               {"", ""},
                               {"SKP\t{B46.21.7}", "\\pard\\tx1200\\tx4000\\f0 "}})));
  EXPECT_FALSE(text.contains("CZ-CC"));
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZCU = 250,00~Kč/m x 1,05 x 2,20 x 0,90 = {B519,75~Kč/m}\r", ""}})));
  EXPECT_EQ(text, ReadGolden("outdoor_state_property.rtf", text));
}

} // namespace

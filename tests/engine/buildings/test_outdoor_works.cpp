// Outdoor works: the worked prices by decree period, the share of a
// building's price, the type predicates by decree period, the number of
// units typed as an expression, and the report text against golden files.

#include "engine/buildings/uVenkovniUpravy.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>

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
    EXPECT_DOUBLE_EQ(PriceOutdoorWorksByDecree(Work("Plot", TOutdoorWork()), CurrentSection()), c.Price);
  }
  // 441/2013 cost value: ZCU = 250 x 1.05 x 2.2 = 577.5; x 50 = 28875; 75 % = 21656.25
  Document.Decree(kDecree441of2013);
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  EXPECT_DOUBLE_EQ(PriceOutdoorWorksByDecree(Work("Plot", TOutdoorWork()), CurrentSection()), 21656.25);
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = false; });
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
  EXPECT_DOUBLE_EQ(PriceOutdoorWorksByDecree(position, CurrentSection()), 100000);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(std::vector<TMarkupLine>{
      {T("Cena stavby se stanoví jako {B5,00~%} z ceny {B2~000~000,00}~Kč stavby ve funkčním celku."), ""},
      {T("0,05 x 2~000~000,00~Kč = {B100~000,00~Kč}\r"), ""}})))
      << text.toStdString();
  w.Type = "15 Studna";
  // 19490.63 / 2 = 9745.31 (9745.315)
  EXPECT_DOUBLE_EQ(PriceOutdoorWorksByDecree(Work("Studna", w), CurrentSection()), 9745.32);
  ClearItemWriters();
}

// A fence takes the Ki of the building by which the location of its land was
// set (441/2013 annex 41, 3/2008 annex 38): under 53/2016 a family house's
// 2,137 (345/2015 annex 41, CZ-CC 111). The fence's own 1,00 (its code has no
// Ki of its own) stays where the item does not follow the building: a typed
// Ki, a document made before, another type of work or a decree before 3/2008.
TEST_F(OutdoorWorksTest, AFenceTakesTheKiOfItsMainBuilding) {
  Document.Decree(kDecree53of2016);
  // ZC 240 Kč per m2 of 13.1 (441/2013 annex 17), K5 1,00, 30 m2.
  TOutdoorWork fence;
  fence.Type = "13.1 Plot ze strojového pletiva na ocelové sloupky do betonových patek, nátěr";
  fence.Zc = 240;
  fence.Unit = "m2";
  fence.K5 = 1;
  fence.Count = 30;
  fence.CountText = "30";
  fence.Ki = 1;
  Item(1005, T("Kůlna"), [](TTableBuilder &t) { t.Double(kKiIdent, 2.5); });
  const int garage = Item(1006, T("Garáž"), [](TTableBuilder &t) { t.Double(kKiIdent, 2.118); });
  const int garageId = DM->IOEngine.ReadTableID(garage);
  Item(1003, T("Rodinný dům"), [](TTableBuilder &t) { t.Double(kKiIdent, 2.137); });
  const auto price = [&](const TOutdoorWork &W, std::optional<bool> FromBuilding, double &Ki) {
    const int position = Item(1008, T("Plot"), [&](TTableBuilder &t) {
      FillOutdoorWorks(t, W);
      if (FromBuilding)
        t.Bool(kFenceKiFromBuildingIdent, *FromBuilding);
    });
    Taken();
    const double result = PriceOutdoorWorksByDecree(position, CurrentSection());
    const QByteArray text = Taken();
    Ki = -1;
    for (double k : {1.0, 2.118, 2.137, 2.5})
      if (text.contains(RtfFragment(qPrintable(T("K{Di} = {B") + FormatNumber(5, true, 2, k) + u'}'))))
        Ki = k;
    return result;
  };
  // The warning of a Ki left at 1; the section's place is not chosen, which
  // the index of 441/2013 warns about too.
  const auto kiUnset = [](const TScriptedUserInterface &Ui) {
    return std::count_if(Ui.Messages.begin(), Ui.Messages.end(),
                         [](const auto &m) { return m.Text.contains(T("koeficient změny cen Ki není nastaven")); });
  };
  double ki = 0;
  TOutdoorWork typed = fence;
  typed.Ki = 2.137;
  const double expected = price(typed, false, ki);
  // ZCU = 240 x 1,00 x 2,137 = 512,88 Kč/m2; x 30 m2 = 15 386,40 Kč before wear.
  EXPECT_EQ(ki, 2.137);
  {
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(price(fence, true, ki), expected);
    EXPECT_EQ(ki, 2.137);
    EXPECT_EQ(kiUnset(ui), 0);
  }
  // The building of the functional unit is the main one, whatever its place.
  TOutdoorWork unit = fence;
  unit.Building = garageId;
  price(unit, true, ki);
  EXPECT_EQ(ki, 2.118);
  {
    TScriptedUserInterface ui;
    price(fence, false, ki);
    EXPECT_EQ(ki, 1.0);
    EXPECT_EQ(kiUnset(ui), 1);
  }
  price(fence, std::nullopt, ki);
  EXPECT_EQ(ki, 1.0);
  TOutdoorWork paving = fence;
  paving.Type = "12.1 Schody z kamene";
  {
    TScriptedUserInterface ui;
    price(paving, true, ki);
    EXPECT_EQ(ki, 1.0);
  }
  Document.Decree(kDecree540of2002);
  {
    TScriptedUserInterface ui;
    price(fence, true, ki);
    EXPECT_EQ(ki, 1.0);
  }
}

// The buildings a fence may take its Ki from: those by which a location is
// set first (a house, building, hall or cottage), then engineering
// structures, garages and flats; never an outbuilding, a well or another
// section's item; the functional unit's building before all.
TEST_F(OutdoorWorksTest, TheBuildingsAFenceMayTakeItsKiFrom) {
  const auto item = [&](int Kind, const char *Name, int Section, double Ki) {
    const int position = Item(Kind, T(Name), [&](TTableBuilder &t) {
      t.Int(kItemSectionIdent, Section);
      if (Ki > 0)
        t.Double(kKiIdent, Ki);
    });
    return DM->IOEngine.ReadTableID(position);
  };
  const int garage = item(1006, "Garáž", 1, 2.118);
  item(1005, "Kůlna", 1, 2.5);
  item(1007, "Studna", 1, 3.5);
  item(1003, "Dům jinde", 2, 2.0);
  item(1002, "Jímka", 1, 0);
  const int house = item(1003, "Rodinný dům", 1, 2.137);
  item(1004, "Chata", 1, 2.2);
  const auto names = [](const QVector<TKiStavby> &Buildings) {
    QStringList list;
    for (const TKiStavby &b : Buildings)
      list << b.Nazev;
    return list;
  };
  const QVector<TKiStavby> buildings = FenceKiBuildings(1, -1);
  EXPECT_EQ(names(buildings), (QStringList{T("Rodinný dům"), T("Chata"), T("Garáž")}));
  ASSERT_EQ(buildings.size(), 3);
  EXPECT_EQ(buildings[0].Id, house);
  EXPECT_EQ(buildings[0].Ki, 2.137);
  EXPECT_EQ(names(FenceKiBuildings(1, garage)), (QStringList{T("Garáž"), T("Rodinný dům"), T("Chata")}));
  // Fences and gates, from 3/2008 on and under the principles of 2008 on.
  const struct {
    int Decree;
    const char *Type;
    bool Fence;
  } cases[] = {
      {kDecree3of2008, "13.1 Plot", true},      {kDecree53of2016, "14.2 Vrátka", true},
      {kDecree53of2016, "12.1 Schody", false},  {kDecree76of2007, "13.1 Plot", false},
      {kPrinciples1May2008, "13.1 Plot", true},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_EQ(IsFenceTakingBuildingKi(T(c.Type), CurrentSection()), c.Fence) << c.Decree << " " << c.Type;
  }
}

// Without the building the share is 0, and the messages window says why.
TEST_F(OutdoorWorksTest, ShareWithoutBuildingWarns) {
  TScriptedUserInterface ui;
  Document.Decree(kDecree3of2008);
  TOutdoorWork w;
  w.Percentage = true;
  w.Percent = 5;
  EXPECT_EQ(PriceOutdoorWorksByDecree(Work("Plot", w), CurrentSection()), 0);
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
    EXPECT_EQ(CanValueOutdoorWorkAsBuildingShare(T(c.Type), CurrentSection()), c.Share);
    EXPECT_EQ(IsOutdoorWorkInComparisonPrice(T(c.Type), CurrentSection()), c.InComparison);
  }
}

// Twelve and a half times four is shown with its expression, 50 and the unit.
TEST_F(OutdoorWorksTest, UnitCountTypedAsExpression) {
  Document.Decree(kDecree3of2008);
  TOutdoorWork w;
  w.CountText = "12,5*4";
  Taken();
  PriceOutdoorWorksByDecree(Work("Plot", w), CurrentSection());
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
    const QString perM = UnitSuffix(0, CurrentSection()) + QStringLiteral("/m");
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
    runs.push_back({{T("Výchozí cena stavby\t") + T(zcu) + perM + T(" x 50,00~m = {B") + T(Start) +
                         UnitSuffix(0, CurrentSection()) + T("}"),
                     "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}});
    return runs;
  };
  const auto par = [] { return GetParagraphNumber(CurrentSection(), 1008); };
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
         return lines({{T("Výpočet ceny venkovní úpravy podle {G") + GetLegalReferencePrefix(CurrentSection()) + par() +
                            T(" odst. 1}. Základní cena ZC se násobí koeficienty K{D5}, K{Di} a K{Dp} podle vzorce"),
                        body},
                       {"", "\\pard\\li600 "},
                       {"ZCU = ZC x K{D5} x K{Di} x K{Dp},", {}}},
                      {{"CZ-CC\t{B2420}", columns}, {"SKP\t{B46.21.7}", columns}}, " x 1,05 x 2,20 x 0,90 = {B519,75",
                      "25~987,50");
       }},
      {kDecree441of2013, true, "outdoor_441_2013_cost_value.rtf", [&] {
         return lines({{T("Základní cena upravená venkovní úpravy se podle {G") +
                            GetLegalReferencePrefix(CurrentSection()) + par() + T("} určí podle vzorce"),
                        body},
                       {"", "\\pard\\li600 "},
                       {"ZCU = ZC x K{D5} x K{Di},", {}}},
                      {{"CZ-CC\t{B2420}", columns}, {"SKP\t{B46.21.7}", columns}}, " x 1,05 x 2,20 = {B577,50",
                      "28~875,00");
       }}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Golden);
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = c.CostValue; });
    ResetItemHeadingState();
    const int position = Work("Oplocení", TOutdoorWork());
    Taken();
    PriceOutdoorWorksByDecree(position, CurrentSection());
    const QByteArray text = Taken();
    EXPECT_TRUE(HoldsRuns(text, c.Expected()));
    EXPECT_EQ(text, ReadGolden(c.Golden, text));
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = false; });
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
    EXPECT_DOUBLE_EQ(PriceOutdoorWorksStateProperty(Work("Plot", c.Work), CurrentSection()), c.Price);
  }
}

TEST_F(OutdoorWorksStatePropertyTest, ReportText) {
  const int position = Work("Oplocení", TOutdoorWork());
  Taken();
  PriceOutdoorWorksStateProperty(position, CurrentSection());
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(std::vector<TMarkupLine>{
      {T("Výpočet ceny venkovní úpravy podle {GČl.~") + GetParagraphNumber(CurrentSection(), 1008) +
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

// The rental house by the income method of every decree, the combination of
// its cost and income prices, the income method of state property and the
// building right. The cost, land and structure items are general items whose
// price is their 4142 (column 1 without wear).

#include "engine/buildings/uNajemniStavba.h"
#include "engine/buildings/uPravoStavby.h"
#include "engine/buildings/uVynosovaMetoda.h"
#include "engine/report/uNadpisPolozky.h"
#include "persistence/layout/uVynosoveRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/buildings/SectionWriterFixture.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using L = TNajemniRozvrzeni;

// Whether the report holds the line Utf8 ("~" a no-break space) as the writer escapes it.
bool Has(const QByteArray &Report, const char *Utf8) {
  // The text is rendered between two QQQ marks and cut out again, which keeps the writer's escapes
  // but drops whatever RenderMarkup puts around a line. The search is for a substring, so a match
  // inside a longer line counts as well.
  const QByteArray line = RenderMarkup({{QStringLiteral("QQQ") + TildeToNbsp(Utf8) + QStringLiteral("QQQ"), ""}});
  const qsizetype from = line.indexOf("QQQ") + 3;
  return Report.contains(line.mid(from, line.lastIndexOf("QQQ") - from));
}

// Keeps the order of the messages. Tests search this list when other messages may have come along
// with the expected one.
QStringList Texts(const TScriptedUserInterface &Ui) {
  QStringList texts;
  for (const auto &m : Ui.Messages)
    texts << m.Text;
  return texts;
}

// The defaults give round numbers under a decree that takes 60 % of the rent: CV = 60 000 / 6 % =
// 1 000 000 against CN = 1 200 000, so R = 200 000. Tests override fields with designated
// initialisers, which must follow the declaration order; moving a field here can stop them
// compiling.
struct TRental {
  double Rent = 100000;
  double Rate = 6;
  std::optional<double> CostPrice = 1200000; // none: no cost reference
  // The base of the maintenance percentage and of the 4 % limit on depreciation, while CostPrice
  // is the one combined with CV.
  double CostWithoutWear = 0;
  // 0 to 5 are the classes A to F; another number is stored as it is, to test an invalid class.
  int Class = 0;
  bool Set = false;
  int Paragraph = 0;
  double LandRent = 0;
  // 0 takes LandRent as an amount, 1 takes 5 % of the price of the land item.
  int LandUnit = 0;
  std::optional<double> LandPrice = std::nullopt;
  double Tax = 0, Insurance = 0, Depreciation = 0, Life = 25, Maintenance = 0.5, Management = 0;
  // An item of another kind than the general one is created without a price, for the cost items
  // that the method does not accept.
  int CostKind = kGeneralItemKind;
  bool ShowCost = true;
  // Two flats of 50 000 a year each.
  bool RentTable = false;
};

// Prices rental houses whose cost and land items are general items. The writer registered here for
// that kind reads the price straight from the item's table, so CN and the land price are exactly
// the numbers a test enters.
class RentalHouseTest : public SectionWriterFixture {
protected:
  RentalHouseTest() : SectionWriterFixture(QStringLiteral("najemni.dat")) {}
  void SetUp() override {
    SectionWriterFixture::SetUp();
    // The heading state outlives a pricing: an explanation already written is not written again.
    // Without the reset, the text found in one test would depend on the tests run before it.
    ResetItemHeadingState();
    RegisterItemWriter(TItemWriter::PriceGeneralItem, [](int Position) {
      int kind = 0, id = 0;
      // Opens the item's table in the shared engine, from which the reads below take their values;
      // kind and id are only there to receive the results.
      OpenItemTable(Position, kind, id);
      TVAIOEngine &e = DM->IOEngine;
      return PriceWithoutWear ? e.ReadDouble(kPriceIdent, 0, 1, 0) : e.ReadDouble(kPriceIdent, 0);
    });
  }
  void TearDown() override {
    ResetItemHeadingState();
    SectionWriterFixture::TearDown();
  }

  // Returns the Id and not the position, because the reference rows of the items hold Ids.
  int General(double Price, double WithoutWear) {
    return Item(kGeneralItemKind, QStringLiteral("Stavba"),
                [&](TTableBuilder &t) { t.Double(kPriceIdent, Price).Double(kPriceIdent, WithoutWear, 1, 0); })
        .Id;
  }

  TItem Rental(const TRental &r) {
    // The referenced items are created before the house, since their Ids go into its table; -1
    // means that there is no reference.
    int cost = -1;
    if (r.CostPrice) {
      if (r.CostKind == kGeneralItemKind)
        cost = General(*r.CostPrice, r.CostWithoutWear);
      else
        cost = Item(r.CostKind, QStringLiteral("Byt")).Id;
    }
    // Land has no wear, so both columns hold the same price and the result does not depend on
    // PriceWithoutWear.
    const int land = r.LandPrice ? General(*r.LandPrice, *r.LandPrice) : -1;
    return Item(kRentalHouseKind, QStringLiteral("Dům"), [&](TTableBuilder &t) {
      t.Int(kParagraphKindIdent, r.Paragraph);
      // The row tells the role of a reference: 0 is the cost item and 1 the land.
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("Stavba"), cost, 0);
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("Pozemek"), land, 1);
      t.Bool(kSetOfBuildingsIdent, r.Set).Bool(kShowCalculationIdent, r.ShowCost).Bool(kShowLandCalculationIdent, true);
      if (r.RentTable) {
        // A heading row, then one row for each flat: 50 units at 1000 make 50 000 a year, and the
        // two flats together the default rent of 100 000.
        TTestGrid grid{{{QStringLiteral("Popis")}, {}, {}, {}, {}}};
        for (const char *flat : {"Byt 1", "Byt 2"})
          grid.push_back({{QString::fromUtf8(flat)},
                          {QStringLiteral("1. NP")},
                          {QStringLiteral("50")},
                          {QString(), 1000},
                          {QString(), 50000}});
        t.Grid(kRentedSpacesTableIdent, grid);
      }
      t.Number(kAnnualRentIdent, {QString::number(r.Rent), r.Rent});
      t.Number(kPropertyTaxIdent, {QString(), r.Tax}).Number(kInsuranceIdent, {QString(), r.Insurance});
      t.Number(kDepreciationIdent, {QString(), r.Depreciation});
      // The amount and the choice of its unit share one identifier, as a number and as an integer.
      t.Number(kLandRentIdent, {QString(), r.LandRent}).Int(kLandRentIdent, r.LandUnit);
      t.Number(kCapitalisationRateIdent, {QString::number(r.Rate), r.Rate});
      t.Number(kEconomicLifeIdent, {QString(), r.Life}).Number(kMaintenanceIdent, {QString(), r.Maintenance});
      t.Number(kManagementIdent, {QString(), r.Management});
      // Only the index of the text is clamped, to stay inside the table of texts; the class itself
      // is stored unclamped, so that 7 reaches the writer.
      t.Choice(kDevelopmentClassIdent, {QString::fromUtf8(kDevelopmentClassTexts[std::clamp(r.Class, 0, 5)]), r.Class});
      t.Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
    });
  }
};

// C = CV + k R (to 3/2008), C = CV x m + k R after it; CV = 60 000 / 6 % = 1 000 000.
TEST_F(RentalHouseTest, CombinationOfTheWorkedCasesByDecreePeriod) {
  // R is the difference between CV and CN. With CN = 1 200 000 and k = 0.50 the price is 1 000 000
  // + 0.50 x 200 000 = 1 100 000; with CN = 800 000 and k = -0.05 it is 1 000 000 - 10 000 = 990
  // 000.
  const struct {
    const char *Name;
    int Decree;
    double CN;
    int Class;
    bool Set;
    int Paragraph;
    double Expected;
    // The closing comma matters: Has looks for a substring, and a bare "CV" would also be found in
    // "CV + 0,50 R,".
    const char *Formula;
  } cases[] = {
      {"F1 A, CV below CN", kDecree3of2008, 1200000, 0, false, 0, 1100000, "CV + 0,50 R,"},
      {"F1 A, CV above CN", kDecree3of2008, 800000, 0, false, 0, 1000000, "CV,"},
      {"F1 B, CV above CN", kDecree617of2006, 800000, 1, false, 0, 990000, "CV - 0,05 R,"},
      {"F1 D, set", kDecree76of2007, 1200000, 3, true, 0, 1010000, "CV + 0,05 R,"},
      {"F2 A, CV above CN", kDecree460of2009, 800000, 0, false, 0, 1100000, "CV x 1,10,"},
      {"F2 B, CV above CN, set", kDecree456of2008, 800000, 1, true, 0, 990000, "CV - 0,05 R,"},
      {"F3 F, CV above CN, set", kDecree364of2010, 800000, 5, true, 0, 850000, "CV x 0,85,"},
      {"F3 F, CV above CN", kDecree387of2011, 800000, 5, false, 0, 1000000, "CV,"},
      {"F3 F, the set of buildings and land", kDecree387of2011, 800000, 5, false, kRentalHouseAndLandKind, 850000,
       "CV x 0,85,"},
      {"F3 F from 450/2012: the set is cleared", kDecree450of2012, 800000, 5, true, 0, 1000000, "CV,"},
      {"F3 C, CV below CN", kDecree53of2016, 1200000, 2, false, 0, 1040000, "CV + 0,20 R,"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    Decree(c.Decree);
    // Makes each case the first item of a report again, so that its formula is written out in
    // full.
    ResetItemHeadingState();
    const TItem item =
        Rental({.CostPrice = c.CN, .CostWithoutWear = c.CN, .Class = c.Class, .Set = c.Set, .Paragraph = c.Paragraph});
    // The tolerance used throughout is half of a hundredth of a crown, so prices must agree when
    // rounded to two places.
    EXPECT_NEAR(Price(item), c.Expected, 0.005);
    EXPECT_TRUE(Has(Output(), c.Formula)) << Output().toStdString();
  }
}

TEST_F(RentalHouseTest, TheNegativeCombinationIsFlooredInEveryPeriodAndWarnedInTheFirst) {
  // Has to exist before the pricing, whose messages it collects.
  TScriptedUserInterface ui;
  // F2, class F, a set, CN far above CV: k = -0.05 and R = 29 000 000.
  Decree(kDecree456of2008);
  // 1 000 000 - 0.05 x 29 000 000 = -450 000, which is raised to 0.
  EXPECT_EQ(Price(Rental({.CostPrice = 30000000, .Class = 5, .Set = true})), 0);
  // F1, class F, CV above a cost item of negative price: k = -0.15, R = 11 000 000.
  Decree(kDecree3of2008);
  ResetItemHeadingState();
  // 1 000 000 - 0.15 x 11 000 000 = -650 000, again raised to 0, this time with the warning looked
  // for below.
  EXPECT_EQ(Price(Rental({.CostPrice = -10000000, .Class = 5})), 0);
  EXPECT_TRUE(Texts(ui).contains(
      TildeToNbsp("Položka~\"Dům\":~Cena zjištěná kombinací způsobů vychází záporná, použije se 0 Kč !")))
      << Texts(ui).join('\n').toStdString();
}

// Two pricings share one list of messages: the first gives the warnings about the missing cost
// item and the class, the second the one about the rate.
TEST_F(RentalHouseTest, OddInputsAreWarnedAboutNamingTheItem) {
  TScriptedUserInterface ui;
  Decree(kDecree3of2008);
  // No cost reference: CN = 0; a class outside A to F: the price is CV.
  EXPECT_NEAR(Price(Rental({.CostPrice = std::nullopt, .Class = 7})), 1000000, 0.005);
  // A capitalisation rate of 0: CV = 0, so C = 0.5 x CN.
  ResetItemHeadingState();
  // The rate is a divisor, so 0 has to be caught before CV is computed. With CV = 0, R is the
  // whole CN: 0 + 0.5 x 1 200 000 = 600 000.
  EXPECT_NEAR(Price(Rental({.Rate = 0})), 600000, 0.005);
  const QStringList texts = Texts(ui);
  for (const char *expected :
       {"Položka~\"Dům\":~Položka pro zjištění nákladové ceny nájemní stavby není zadána nebo již neexistuje, "
        "nákladová cena činí 0 Kč !",
        "Položka~\"Dům\":~Zatřídění nemovitosti do skupiny podle analýzy rozvoje není platné, cena se zjistí bez "
        "kombinace způsobů !",
        "Položka~\"Dům\":~Míra kapitalizace je nulová, cena zjištěná výnosovým způsobem činí 0 Kč !"})
    EXPECT_TRUE(texts.contains(TildeToNbsp(expected))) << expected << "\n" << texts.join('\n').toStdString();
}

// CV equals CN here, so R is 0 and the combination leaves the price at CV. Without the floor, CV
// would be 40 000 / 5 % = 800 000.
TEST_F(RentalHouseTest, PeriodEFloorsTheReducedRentAtHalfTheRent) {
  Decree(kDecree53of2016);
  // 0.6 x 100 000 - 20 000 = 40 000 < 50 000; CV = 50 000 / 5 % = 1 000 000 = CN.
  EXPECT_NEAR(Price(Rental({.Rate = 5, .CostPrice = 1000000, .LandRent = 20000})), 1000000, 0.005);
  // The report still shows the full deduction in the formula; the note checked next explains why N
  // is higher than its result.
  EXPECT_TRUE(Has(Output(), "N = 100~000,00~Kč x 60~% - 20~000,00~Kč = "));
  EXPECT_TRUE(Has(Output(), "celková výše odpočtu nesmí být vyšší než 50~% z ročního nájemného"));
}

// Has turns each "~" into a no-break space, so an ordinary space between 5 and % in the report
// makes both checks fail.
TEST_F(RentalHouseTest, TheLandRentFromTheLandPriceKeepsFiveAndPercentTogether) {
  Decree(kDecree3of2008);
  // c = 5 % of 200 000 = 10 000; N = 60 000 - 10 000 = 50 000, CV = 1 000 000.
  Price(Rental({.Rate = 5, .CostPrice = 1000000, .LandUnit = 1, .LandPrice = 200000}));
  EXPECT_TRUE(Has(Output(), "5~% z ceny pozemku\t200~000,00~Kč x 5~% = ")) << Output().toStdString();
  EXPECT_TRUE(Has(Output(), "\tc)~5~% z ceny pozemku, nebylo-li nájemné z pozemku sjednáno"))
      << Output().toStdString();
}

// N is 80 % of the rent less the land rent, but at least 30 % of the rent. For 30 000 it is 50
// 000, and 50 000 / 8 % = 625 000. For 60 000 only 20 000 would remain, so 30 000 is used: 30 000
// / 8 % = 375 000.
TEST_F(RentalHouseTest, PeriodCHasNoCostPartAndReducesByTwentyPerCent) {
  const struct {
    double LandRent;
    double Expected;
    const char *Line;
  } cases[] = {
      {0, 1000000, "N = 100~000,00~Kč x 0,8 = "},
      {30000, 625000, "N = 100~000,00~Kč x 80~% - 30~000,00~Kč = "},
      {60000, 375000, "N = 100~000,00~Kč x 80~% - 60~000,00~Kč = "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.LandRent);
    Decree(kDecree338of2001);
    ResetItemHeadingState();
    EXPECT_NEAR(Price(Rental({.Rate = 8, .LandRent = c.LandRent})), c.Expected, 0.005);
    EXPECT_TRUE(Has(Output(), c.Line)) << Output().toStdString();
    // The house does refer to a cost item of 1 200 000; under this decree it affects neither the
    // price nor the report, and the income part becomes part A.
    EXPECT_FALSE(Has(Output(), "Zjištění ceny nákladovým způsobem"));
    EXPECT_TRUE(Has(Output(), "A. Zjištění ceny výnosovým způsobem"));
    // The note about the 70 % limit must appear when the limit was applied and be absent in the
    // other cases, so the comparison checks both directions.
    EXPECT_EQ(Has(Output(), "celková výše odpočtu nesmí být vyšší než 70~% z ročního nájemného"), c.LandRent == 60000);
    EXPECT_TRUE(Has(Output(), "N\troční nájemné snížené o 20~% a případně o roční nájemné zaplacené z pozemku,"));
    EXPECT_TRUE(Has(Output(), "Cena výnovová CV\t"));
  }
}

// The entered life of 45 years counts as 30. The deductions are 20 000 + 5 000 + 3 000 + 7 500 +
// 10 000 + 21 019.26 = 66 519.26, so N = 133 480.74 and N / 7 % = 1 906 867.71. They stay below 60
// % of the rent, so no limit applies.
TEST_F(RentalHouseTest, PeriodDDepreciatesOverTheClampedLife) {
  Decree(kDecree540of2002);
  // o = 0.03 x 1 000 000 / (1.03^30 - 1) = 21 019.26; U = 0.5 % x 1 500 000.
  const TRental house{.Rent = 200000,
                      .Rate = 7,
                      .CostPrice = 1000000,
                      .CostWithoutWear = 1500000,
                      .LandRent = 20000,
                      .Tax = 5000,
                      .Insurance = 3000,
                      .Life = 45,
                      .Maintenance = 0.5,
                      .Management = 10000};
  EXPECT_NEAR(Price(Rental(house)), 1906867.71, 0.005);
  EXPECT_TRUE(Has(Output(), "Vypočtené odpisy\t(1~000~000,00~Kč x 0,03) / ((1 + 0,03)"));
  EXPECT_TRUE(Has(Output(), "21~019,26"));
  EXPECT_TRUE(Has(Output(), "Náklady na údržbu\t0,005 x 1~500~000,00~Kč = "));

  // A life of 0 counts as 1 year: o = CN, and N is held at 40 % of the rent.
  for (const int decree : {kDecree540of2002, kDecree452of2003}) {
    Decree(decree);
    ResetItemHeadingState();
    TRental floor = house;
    // Taken literally, a life of 0 would make the divisor 1.03^0 - 1 = 0. As 1 year it gives o = 1
    // 000 000, far above the rent, which brings in the limit.
    floor.Life = 0;
    // 40 % of 200 000 is 80 000. The decimal point keeps the division from being done in whole
    // numbers.
    EXPECT_NEAR(Price(Rental(floor)), 80000.0 / 7 * 100, 0.005);
    // Both decrees give the same price but word the limit differently: one caps the costs at 60 %,
    // the other holds the rent at 40 %.
    EXPECT_TRUE(Has(Output(), decree == kDecree540of2002
                                  ? "celková výše nákladů snižujících nájemné nesmí být vyšší než 60~% z "
                                    "ročního nájemného"
                                  : "roční nájemné upravené podle odst.~4 nesmí být nižší než 40~% z ročního "
                                    "nájemného"));
  }
}

// The price is the mean of the two methods: (1 000 000 + 800 000) / 2 = 900 000. Without the cut,
// N would be 50 000 and the mean about 816 667.
TEST_F(RentalHouseTest, PeriodsAAndBAverageAndCapTheDepreciation) {
  // 295/1995: D = 50 000 is cut to 4 % of CNw = 40 000; N = 100 000 - 40 000 = 60 000, CV = 1 000 000.
  Decree(kDecree295of1995);
  EXPECT_NEAR(Price(Rental({.CostPrice = 800000, .CostWithoutWear = 1000000, .Depreciation = 50000})), 900000, 0.005);
  EXPECT_TRUE(Has(Output(), "pro odpisy byla použita maximální stanovená hodnota 4~% nákladové ceny"));
  EXPECT_TRUE(Has(Output(), "N = 100~000,00~Kč - 0,00~Kč - 0,00~Kč - 40~000,00~Kč - 0,00~Kč = "));
  EXPECT_TRUE(Has(Output(), "ceny zjištěné výnosovým způsobem."));
  // The wording with the coefficient K is expected under 173/2000 below, not under 295/1995.
  EXPECT_FALSE(Has(Output(), "nákladovým způsobem (koeficient K"));

  // 173/2000 with a flat as the cost item: no cost price, the price is CV / 2
  // with CV = 100 000 / 6 % = 1 666 666.67.
  TScriptedUserInterface ui;
  Decree(kDecree173of2000);
  ResetItemHeadingState();
  // With CN = 0 the mean is half of CV; 1 666 666.67 / 2 = 833 333.335 is rounded up.
  EXPECT_NEAR(Price(Rental({.CostKind = kFlatKind})), 833333.34, 0.005);
  EXPECT_TRUE(Has(Output(), "B. Zjištění ceny kombinací nákladového a výnosového způsobu"));
  EXPECT_FALSE(Has(Output(), "Zjištění ceny nákladovým způsobem"));
  EXPECT_TRUE(Has(Output(), "nákladovým způsobem (koeficient K"));
  // An assertion that stops the test, because the next line reads the first message.
  ASSERT_FALSE(ui.Messages.isEmpty());
  EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
}

// Only the codes 1950 and 2150 count, so the hall with 1230 gives false. The group has no code of
// its own and is recognised through the house that its first row refers to by Id.
TEST_F(RentalHouseTest, ResidentialCostItemsAreFoundThroughSectionsAndGroups) {
  Decree(kDecree53of2016);
  const TItem house =
      Item(kBuildingKind, QStringLiteral("Bytový dům"), [](TTableBuilder &t) { t.Double(kBuildingTypeIdent, 1950); });
  const TItem hall =
      Item(kBuildingKind, QStringLiteral("Hala"), [](TTableBuilder &t) { t.Double(kBuildingTypeIdent, 1230); });
  const TItem group = Item(kGroupKind, QStringLiteral("Skupina"), [&](TTableBuilder &t) {
    t.Int(kItemReferencesIdent, 1, 0, -1).Int(kItemReferencesIdent, 1, 1, -1);
    t.Text(kItemReferencesIdent, QStringLiteral("Bytový dům"), 0, 0).Int(kItemReferencesIdent, house.Id, 0, 0);
  });
  const TItem other = Rental({});
  EXPECT_TRUE(ContainsBuildingCode1950Or2150(house.Position, -1, other.Position));
  EXPECT_FALSE(ContainsBuildingCode1950Or2150(hall.Position, -1, other.Position));
  EXPECT_TRUE(ContainsBuildingCode1950Or2150(group.Position, -1, other.Position));
  // A position of -1, meaning no item, gives false.
  EXPECT_FALSE(ContainsBuildingCode1950Or2150(-1, -1, other.Position));
  // After the searches, the position of the rental house still leads to a table of its own kind.
  EXPECT_EQ(OpenTableGetTag(other.Position), kRentalHouseKind);
}

// The two flats add up to 100 000. For a rent of 90 000 the table would contradict the entered
// amount, so it is left out.
TEST_F(RentalHouseTest, TheRentTableIsWrittenOnlyWhenItExplainsTheRent) {
  Decree(kDecree53of2016);
  for (const double rent : {100000.0, 90000.0}) {
    SCOPED_TRACE(rent);
    // Otherwise the flats written in the first round would still be found in the second.
    ClearOutput();
    ResetItemHeadingState();
    Price(Rental({.Rent = rent, .RentTable = true}));
    EXPECT_EQ(Has(Output(), "Byt 2"), rent == 100000.0);
  }
}

// The heading state is deliberately not reset between the two pricings: clearing the output
// removes the text but not the memory that the explanation was given.
TEST_F(RentalHouseTest, TheExplanationIsWrittenOnceAndHiddenComputationsLeaveTheirPrices) {
  Decree(kDecree53of2016);
  Price(Rental({}));
  // Proves that both texts are written at first; without this, their absence below would show
  // nothing.
  ASSERT_TRUE(Has(Output(), "Cena zjištěná výnosovým způsobem se vypočte podle vzorce"));
  ASSERT_TRUE(Has(Output(), "Výpočet nákladové ceny stavby"));
  ClearOutput();
  // CV = 1 000 000 above CN = 900 000, class A: C = 1.15 x CV.
  EXPECT_NEAR(Price(Rental({.CostPrice = 900000, .ShowCost = false})), 1150000, 0.005);
  EXPECT_FALSE(Has(Output(), "Cena zjištěná výnosovým způsobem se vypočte podle vzorce"));
  EXPECT_FALSE(Has(Output(), "Výpočet nákladové ceny stavby"));
  // Hiding the computation removes its steps, but the resulting CN remains because the combination
  // uses it.
  EXPECT_TRUE(Has(Output(), "Cena zjištěná nákladovým způsobem CN\t"));
}

// ---------------------------------------------------------------- state property

class IncomeStatePropertyTest : public RentalHouseTest {
protected:
  // For a flat the deduction is an amount, stored as depreciation; for the other kinds it is a
  // percentage under its own identifier. Without a value nothing is stored, and the writer falls
  // back on its default.
  TItem Income(int Kind, double Rent, double Rate, std::optional<double> Deduction) {
    return Item(Kind, QStringLiteral("Byt"), [&](TTableBuilder &t) {
      t.Number(kAnnualRentIdent, {QString::number(Rent), Rent});
      t.Number(kCapitalisationRateIdent, {QString::number(Rate), Rate});
      if (Deduction)
        t.Number(Kind == kFlatIncomeKind ? kDepreciationIdent : kRentDeductionIdent, {QString(), *Deduction});
      t.Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
    });
  }
};

// The price is N / 5 %: 60 000 gives 1 200 000 and 75 000 gives 1 500 000. A negative N counts as
// 0, both for the flat without rent, whose deduction is shown uncut, and for the factor 1 - 1.50 =
// -0.50.
TEST_F(IncomeStatePropertyTest, WorkedCases) {
  const struct {
    const char *Name;
    int Kind;
    double Rent;
    std::optional<double> Deduction;
    double Expected;
    const char *Line;
  } cases[] = {
      {"flat, deduction cut to 40 %", kFlatIncomeKind, 100000, 50000, 1200000,
       "Srážka nájemného\t{B40~000,00{H *)}~Kč}"},
      {"flat without rent", kFlatIncomeKind, 0, 1000, 0, "N = 0,00~Kč - 1~000,00~Kč = {B0,00~Kč}"},
      {"rental house, 25 % by default", kRentalHouseKind, 100000, std::nullopt, 1500000,
       "N = 100~000,00~Kč x 0,75 = {B75~000,00~Kč}"},
      {"building, a deduction above 100 %", kBuildingIncomeKind, 100000, 150, 0,
       "N = 100~000,00~Kč x -0,50 = {B0,00~Kč}"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    ClearOutput();
    ResetItemHeadingState();
    const TItem item = Income(c.Kind, c.Rent, 5, c.Deduction);
    // The state property writers are called directly, chosen by the kind, instead of going through
    // Price as the decree tests do.
    const double price = c.Kind == kFlatIncomeKind ? PriceFlatByIncomeStateProperty(item.Position, CurrentSection())
                         : c.Kind == kRentalHouseKind
                             ? PriceRentalHouseStateProperty(item.Position, CurrentSection())
                             : PriceBuildingByIncomeStateProperty(item.Position, CurrentSection());
    EXPECT_NEAR(price, c.Expected, 0.005);
    EXPECT_TRUE(Has(Output(), c.Line)) << Output().toStdString();
  }
}

// The formula must use the amount after the cut, and the footnote must explain the mark beside it.
// The braces are markup that Has renders before searching.
TEST_F(IncomeStatePropertyTest, FlatDeductionAboveFortyPerCentLeavesSixtyThousand) {
  const TItem item = Income(kFlatIncomeKind, 100000, 5, 50000);
  EXPECT_NEAR(PriceFlatByIncomeStateProperty(item.Position, CurrentSection()), 1200000, 0.005);
  EXPECT_TRUE(Has(Output(), "N = 100~000,00~Kč - 40~000,00~Kč = {B60~000,00~Kč}"));
  EXPECT_TRUE(Has(Output(), "{H*)} byla použita maximální stanovená hodnota 40~% z ročního nájemného"));
}

// ---------------------------------------------------------------- building right

class BuildingRightTest : public RentalHouseTest {
protected:
  // Creates the land and the structure in every case, so that WithStructure alone decides whether
  // the structure counts. The price of each is the same with and without wear.
  TItem Right(bool WithStructure, int Unit, double Years, double Land, double Structure,
              std::optional<double> Agreed = std::nullopt) {
    const int land = General(Land, Land);
    const int structure = General(Structure, Structure);
    return Item(kBuildingRightKind, QStringLiteral("Právo"), [&](TTableBuilder &t) {
      t.Number(kRightYearsLeftIdent, {QString::number(Years), Years});
      // The flag and the agreed amount share one identifier; without an agreement the flag is off
      // and the amount is 0.
      t.Bool(kCompensationIdent, Agreed.has_value()).Number(kCompensationIdent, {QString(), Agreed.value_or(0)});
      t.Bool(kBuildingRightWithStructureIdent, WithStructure);
      t.Number(kUsualLandRentIdent, {QString(), 0}).Int(kUsualLandRentIdent, Unit);
      // The rows are the other way round than for the rental house: the land is 0 and the
      // structure 1.
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("Pozemek"), land, 0);
      t.ValueComboRow(kItemReferencesIdent, QStringLiteral("Stavba"), structure, 1);
      t.Bool(kShowLandCalculationIdent, true).Bool(kShowCalculationIdent, false);
      t.Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
    });
  }
};

// Without the structure, 50 000 a year x 3 = 150 000. With it, ru is 200 000 and N is 1 500 000;
// over 10 years at 8 % these are worth 1 342 016.28 + 694 790.23 = 2 036 806.51 today. With 0
// years only N remains, and an agreed compensation takes its place.
TEST_F(BuildingRightTest, WorkedCases) {
  const struct {
    const char *Name;
    bool WithStructure;
    int Unit;
    double Years;
    std::optional<double> Agreed;
    double Expected;
    const char *Line;
  } cases[] = {
      {"without, 5 % of the land, 3 years", false, 1, 3, std::nullopt, 150000, "ru = 1~000~000,00~Kč x 5~% = "},
      {"without, 7 years cut to 5", false, 1, 7, std::nullopt, 250000, "byla použita nejvyšší stanovená hodnota 5 let"},
      {"with, 10 years", true, 0, 10, std::nullopt, 2036806.51, "Náhrada při zániku práva N\t3~000~000,00~Kč / 2 = "},
      {"with, 0 years", true, 0, 0, std::nullopt, 1500000,
       "Roční užitek ru\t(1~000~000,00~Kč + 3~000~000,00~Kč) x 5~% = "},
      {"with, an agreed compensation", true, 0, 0, 700000, 700000, "Náhrada při zániku práva N\t"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    ClearOutput();
    ResetItemHeadingState();
    const TItem item = Right(c.WithStructure, c.Unit, c.Years, 1000000, 3000000, c.Agreed);
    EXPECT_NEAR(Price(item), c.Expected, 0.005);
    EXPECT_TRUE(Has(Output(), c.Line)) << Output().toStdString();
  }
}

// Unit 2 is neither an entered rent nor 5 % of the land, so there is no yearly benefit to count
// with: the price is 0 and the warning names the item.
TEST_F(BuildingRightTest, AnUnknownBenefitChoiceIsWarnedAbout) {
  TScriptedUserInterface ui;
  EXPECT_EQ(Price(Right(false, 2, 3, 1000000, 0)), 0);
  EXPECT_TRUE(Texts(ui).contains(TildeToNbsp(
      "Položka~\"Právo\":~Způsob určení ročního užitku práva stavby není platný, cena práva stavby činí 0 Kč !")))
      << Texts(ui).join('\n').toStdString();
}

} // namespace

// The building for demolition or removal: the material value alone before
// decree 178/1994, from it on less the costs and never below zero, then the
// ownership share.

#include "decree/uIdPredpisu.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVzorce.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/buildings/BuildingItems.h"
#include "tests/engine/buildings/SectionWriterFixture.h"
#include "tests/support/ScriptedUserInterface.h"

#include <functional>
#include <vector>

namespace {

using TLines = std::vector<TMarkupLine>;

// RTF start of a new paragraph: \pard drops the formatting of the one before, \qj justifies and
// \f0 selects font 0. The expected openings of the official reports begin with it; the
// state-property report has its own tab stops instead.
const QByteArray kJustified = "\\pard\\qj\\f0 ";

// Prices go through ComputeItemPrice of the base fixture, so these tests cover the registration of
// the writer as well as its arithmetic.
class RemovalTest : public SectionWriterFixture {
protected:
  RemovalTest() : SectionWriterFixture(QStringLiteral("REMOVAL.va")) {}

  // Each call adds one more item to the section, and Price takes the position of the returned one,
  // so earlier items of a loop do not disturb the result. The name Kůlna is part of the warning
  // text expected below.
  TItem Removal(const TRemoval &R) {
    return Item(kBuildingForRemovalKind, QStringLiteral("Kůlna"), [&](TTableBuilder &t) { FillRemoval(t, R); });
  }
  // The lines are rendered as one run, so they must stand in the output in this order with nothing
  // between them. Text before or after the run goes unnoticed here; the golden files cover that.
  bool Wrote(const TLines &Lines) const { return Output().contains(RenderMarkup(Lines)); }
};

} // namespace

TEST_F(RemovalTest, PricesByDecreePeriod) {
  // Amounts are rounded to two decimals before the subtraction. Under 53/2016 the sum is 1000.01 -
  // 100.00 - 0.10 - 0.20 = 899.71, while rounding only the result 899.701 would give 899.70. The
  // share is applied to the difference and rounded again: 390000 x 0.5 = 195000, and 100000 / 3
  // gives 33333.33.
  const struct {
    int Decree;
    TRemoval Item;
    double Expected;
  } cases[] = {
      // Costs above the material value give 0, not a negative price.
      {kDecree3of2008, {100000, 60000, 30000, 20000}, 0},
      {kDecree3of2008, {500000, 60000, 30000, 20000}, 390000},
      {kDecree178of1994, {500000, 60000, 30000, 20000}, 390000},
      {kDecree53of2016, {1000.005, 100.004, 0.1, 0.2}, 899.71},
      // Before 178/1994 only the material counts, whatever the costs.
      {kDecree393of1991, {100000, 60000, 30000, 20000}, 100000},
      {kDecree589of1990, {12345.675, 0, 0, 0}, 12345.68},
      // The ownership share is the last step.
      {kDecree441of2013, {500000, 60000, 30000, 20000, 0.5, "1/2"}, 195000},
      {kDecree393of1991, {100000, 60000, 30000, 20000, 1.0 / 3, "1/3"}, 33333.33},
  };
  for (const auto &c : cases) {
    // The decree has to be set before the item is priced, because it decides whether the costs
    // count. The call also resets the calculation state, so no case inherits anything from the one
    // before.
    Decree(c.Decree);
    EXPECT_DOUBLE_EQ(Price(Removal(c.Item)), c.Expected) << c.Decree << " " << c.Item.Material;
  }
}

TEST_F(RemovalTest, BeforeDecree178of1994TheCostsNeedNotBeStored) {
  Decree(kDecree393of1991);
  // Only the material and the share are stored. The price of 8000 shows that the missing cost
  // attributes are not required under this decree; the next test prices the same item under
  // 441/2013.
  const TItem item = Item(kBuildingForRemovalKind, QStringLiteral("Kůlna"), [](TTableBuilder &t) {
    t.Double(kMaterialIdent, 8000).Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1/1"));
  });
  EXPECT_DOUBLE_EQ(Price(item), 8000);
}

TEST_F(RemovalTest, AMissingAmountEndsThePricing) {
  Decree(kDecree441of2013);
  const TItem item = Item(kBuildingForRemovalKind, QStringLiteral("Kůlna"), [](TTableBuilder &t) {
    t.Double(kMaterialIdent, 8000).Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1/1"));
  });
  // From 178/1994 on the costs enter the price, and a cost that is not stored raises an exception
  // instead of counting as 0.
  EXPECT_THROW(Price(item), Exception);
}

TEST_F(RemovalTest, AnInvalidShareIsWarnedAbout) {
  TScriptedUserInterface ui;
  Decree(kDecree441of2013);
  // A share of 0 does not raise: the pricing runs to its end, returns 0 and leaves exactly one
  // message that names the item and the share.
  EXPECT_DOUBLE_EQ(Price(Removal({500000, 0, 0, 0, 0, "0"})), 0);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Text, TildeToNbsp("Položka~\"Kůlna\":~neplatná hodnota vlastnického podílu (0) !"));
}

// The report text of each decree period, line by line and against the golden files.
TEST_F(RemovalTest, ReportTextByDecreePeriod) {
  const struct {
    int Decree;
    TRemoval Item;
    const char *Golden;
    std::function<TLines()> Expected; // called once the section's decree is set
  } cases[] = {
      {kDecree393of1991,
       {100000, 60000, 30000, 20000},
       "removal_393_1991.rtf",
       [] {
         // Under 393/1991 the amount is in Kčs and the costs are not printed, although the item
         // stores them. With a whole share no share line follows.
         return TLines{{QStringLiteral("Výpočet ceny stavby určené k demolici podle {G§\u00a0") +
                            GetParagraphNumber(CurrentSection(), kBuildingForRemovalKind) +
                            QStringLiteral("}. Cena stavby se rovná ceně materiálu, který lze získat její demolicí.\r"),
                        kJustified},
                       {"Cena materiálu\t{B100~000,00~Kčs}", "\\pard\\qj\\tx3000\\f0 "},
                       {"", {}},
                       {"", {}}};
       }},
      {kDecree441of2013,
       {100000, 60000, 30000, 20000, 0.5, "1/2"},
       "removal_441_2013.rtf",
       [] {
         // The costs total 110000 against a material value of 100000, so the printed result is
         // 0,00 rather than -10000, and the share line then multiplies that 0 by 1/2.
         return TLines{
             {QStringLiteral("Výpočet ceny stavby určené k odstranění podle {G§\u00a0") +
                  GetParagraphNumber(CurrentSection(), kBuildingForRemovalKind) +
                  QStringLiteral("}. Cena se zjistí jako cena materiálu z jejího odstranění a sníží se o náklady na "
                                 "zbourání, odklizení materiálu a o náklady na úpravu terénu.\r"),
              kJustified},
             {"Cena materiálu\t{B100~000,00~Kč}", "\\pard\\qj\\tx3000\\f0 "},
             {"", {}},
             {"Náklady na zbourání\t{B60~000,00~Kč}", {}},
             {"Náklady na odklizení materiálu\t{B30~000,00~Kč}", {}},
             {"Náklady na úpravu terénu\t{B20~000,00~Kč}\r", {}},
             {"Výpočet ceny\t100~000,00~Kč - 60~000,00~Kč - 30~000,00~Kč - 20~000,00~Kč = {B0,00~Kč}\r", {}},
             {QStringLiteral("Cena vlastnického podílu\t0,00\u00a0Kč x ") + InsertNoBreakSpacesAroundOperators("1/2") +
                  QStringLiteral(" = {B0,00\u00a0Kč}"),
              "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}};
       }},
  };
  for (const auto &c : cases) {
    // Setting the decree also empties the stream, so each golden file holds the text of a single
    // item.
    Decree(c.Decree);
    Price(Removal(c.Item));
    EXPECT_TRUE(Wrote(c.Expected())) << c.Golden;
    EXPECT_EQ(Output(), ReadGolden(c.Golden, Output())) << c.Golden;
  }
}

// ---------------------------------------------------------------- state property

namespace {

// SetUp of the base fixture still leaves an official section behind. Each test here must therefore
// call StatePropertyDecree before pricing; a call of Decree would turn the section back into an
// official one.
class RemovalStatePropertyTest : public RemovalTest {
protected:
  // A state-property section of the older procedures (no procedure set).
  void StatePropertyDecree(int DecreeId) {
    LoadSectionData(SectionData(dpMajetekStatu, DecreeId, false), kSection);
    ResetValuationState();
    ClearOutput();
  }
};

} // namespace

// The costs always count; the foundation and radon steps come before the
// share. Priced through the dispatch of the state-property document.
TEST_F(RemovalStatePropertyTest, Prices) {
  // Without foundations the difference is multiplied by 0.9 (390000 x 0.9 = 351000), with radon by
  // 0.93 (390000 x 0.93 = 362700). The 393/1991 case differs from the official valuation, where
  // the material alone would give 500000.
  const struct {
    const char *What;
    int Decree;
    TRemoval Item;
    double Expected;
  } cases[] = {
      {"costs above the material", kPrinciples14Feb2008, {100000, 60000, 30000, 20000}, 0},
      {"material less the costs", kPrinciples14Feb2008, {500000, 60000, 30000, 20000}, 390000},
      {"the costs count under 393/1991 too", kDecree393of1991, {500000, 60000, 30000, 20000}, 390000},
      {"no foundation", kPrinciples1Jan2010, {500000, 60000, 30000, 20000, 1, "1/1", true}, 351000},
      {"radon", kPrinciples14Feb2008, {500000, 60000, 30000, 20000, 1, "1/1", false, true}, 362700},
      {"half a share", kPrinciples14Feb2008, {500000, 60000, 30000, 20000, 0.5, "1/2"}, 195000},
  };
  for (const auto &c : cases) {
    StatePropertyDecree(c.Decree);
    EXPECT_DOUBLE_EQ(Price(Removal(c.Item)), c.Expected) << c.What;
  }
}

// The window of a building for removal keeps only the amounts, the share
// and the description: such an item is priced as finished, with foundations.
TEST_F(RemovalStatePropertyTest, AnItemOfTheWindowIsPricedWithoutCompletionOrFoundations) {
  StatePropertyDecree(kPrinciples14Feb2008);
  // Nothing about completion, foundations or radon is stored, and that must neither raise nor
  // reduce the price: (500000 - 110000) x 0.5 = 195000. A foundation step would give 175500.
  const TItem item = Item(kBuildingForRemovalKind, QStringLiteral("Kůlna"), [](TTableBuilder &t) {
    t.Number(kMaterialIdent, {QStringLiteral("500000"), 500000})
        .Number(kDemolitionCostIdent, {QStringLiteral("60000"), 60000})
        .Number(kClearingCostIdent, {QStringLiteral("30000"), 30000})
        .Number(kAdjustmentIdent, {QStringLiteral("20000"), 20000})
        .Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
  });
  EXPECT_DOUBLE_EQ(Price(item), 195000);
}

TEST_F(RemovalStatePropertyTest, ReportText) {
  StatePropertyDecree(kPrinciples14Feb2008);
  Price(Removal({100000, 60000, 30000, 20000}));
  const QByteArray columns = "\\pard\\tx1200\\tx4000\\f0 ";
  // The reference is to an article (Čl.) instead of a paragraph (§), and the calculation has its
  // heading on a line of its own.
  EXPECT_TRUE(Wrote(
      TLines{{QStringLiteral("Výpočet ceny stavby určené k odstranění podle {GČl.\u00a0") +
                  GetParagraphNumber(CurrentSection(), kBuildingForRemovalKind) +
                  QStringLiteral("}. Cena se zjistí jako cena materiálu z jejího odstranění a sníží se o náklady na "
                                 "zbourání, odklizení materiálu a o náklady na úpravu terénu.\r"),
              columns},
             {"Cena materiálu\t{B100~000,00~Kč}", "\\pard\\qj\\tx3000\\f0 "},
             {"Náklady na zbourání\t{B60~000,00~Kč}", {}},
             {"Náklady na odklizení materiálu\t{B30~000,00~Kč}", {}},
             {"Náklady na úpravu terénu\t{B20~000,00~Kč}\r", {}},
             {"Výpočet ceny stavby", {}},
             {"100~000,00~Kč - 60~000,00~Kč - 30~000,00~Kč - 20~000,00~Kč = {B0,00~Kč}\r", {}}}));
  EXPECT_EQ(Output(), ReadGolden("removal_state_property.rtf", Output()));
}

// The income valuations of a market valuation: the rounding of a market
// result, the yield value by perpetual rent and for a lease term, the
// economic rent, the owner's costs, the rate derived from the market, the
// table of rented spaces and the fraction formula measured in the report font.

#include "decree/uIdPredpisu.h"
#include "engine/market/uEkonomickeNajemne.h"
#include "engine/market/uTrzniHodnota.h"
#include "engine/market/uTrzniVynosy.h"
#include "engine/market/uUrokovaMira.h"
#include "engine/market/uVynosovaHodnota.h"
#include "engine/market/uVynosoveBloky.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRocniNajemne.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using C = TUdrzovaciNakladyRozvrzeni;
using R = TUrokovaMiraRozvrzeni;

// Whether the report holds the plain text Utf8 as the writer escapes it.
bool Has(const QByteArray &Report, const char *Utf8) {
  // The QQQ marks survive rendering unchanged, so what stands between them is exactly the escaped
  // form of the text, without the paragraph codes around it.
  const QByteArray line = RenderMarkup({{QStringLiteral("QQQ") + TildeToNbsp(Utf8) + QStringLiteral("QQQ"), ""}});
  const qsizetype from = line.indexOf("QQQ") + 3;
  return Report.contains(line.mid(from, line.lastIndexOf("QQQ") - from));
}

TEST(MarketValueRounding, RoundsToTheStepWithTheSharedThreshold) {
  // 1 249 995 at a step of 100 000 is 12.49995 steps and already goes up, so the threshold lies a
  // little under one half, while 1234.499 steps still go down. Negative values round away from
  // zero like positive ones, and a step of 0 or -1 leaves the value as it is.
  const struct {
    double Value;
    int Step;
    double Expected;
  } cases[] = {
      {1234567, 100000, 1200000}, {1250000, 100000, 1300000},  {-1250000, 100000, -1300000}, {1249995, 100000, 1300000},
      {3946512, 10000, 3950000},  {1234567.89, 0, 1234567.89}, {1234567.89, -1, 1234567.89}, {1234499, 1000, 1234000},
  };
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(HodnotaTrzni(c.Value, c.Step), c.Expected) << c.Value << " / " << c.Step;
}

TEST(LeaseYieldValue, TenYearsAtFivePerCent) {
  // With q = 1.05, q to the 10th is 1.628895, and 100 000 x 0.628895 / (1.628895 x 0.05) = 772
  // 173.49.
  EXPECT_NEAR(YieldValueForLease(100000, 0.05, 10), 772173.49, 0.005);
  // No years, a zero rate and a negative rate all give exactly 0. A rate of zero would otherwise
  // put zero in the denominator.
  EXPECT_EQ(YieldValueForLease(100000, 0.05, 0), 0);
  EXPECT_EQ(YieldValueForLease(100000, 0, 10), 0);
  EXPECT_EQ(YieldValueForLease(100000, -0.01, 10), 0);
}

TEST(FractionFormula, MarksAreStrippedWithTheirLetter) {
  // The letter after the opening brace is part of the mark and goes with it: "{DA}" leaves "A" and
  // "{B12}" leaves "12". Widths are measured on text without marks, so a letter left behind would
  // shift the fraction.
  EXPECT_EQ(StripMarkupMarks(QStringLiteral("N{DA} = {B12} x")), QStringLiteral("NA = 12 x"));
  EXPECT_EQ(StripMarkupMarks(QStringLiteral("q{Hn} - 1")), QStringLiteral("qn - 1"));
}

// The income items priced in a market section; the referenced buildings and
// land are general items whose price is their 4142, 3/4 of it with wear.
class IncomeWritersTest : public ReportDocumentFixture {
protected:
  IncomeWritersTest() : ReportDocumentFixture(QStringLiteral("income")) {}
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    // Headings and user texts keep state between items. It is reset here and in TearDown so that a
    // report does not depend on which test ran before.
    ResetItemHeadingState();
    ResetUserTextState();
    // These globals shape the numbers and descriptions in the report. The expected strings, such
    // as 5,00, and the rent of 210526.316 with three decimals hold for this setting.
    DecimalSeparatorChoice = 1;
    CalcPrecision = 3;
    CalcDescriptionMode = 0;
    Document.DocumentType(dpTrzni);
    ReportRunning = true;
    // Starts from an empty registry, then adds the income writers and the pricing of general items
    // that the references need.
    ClearItemWriters();
    RegisterMarketIncomeWriters();
    RegisterItemWriter(TItemWriter::PriceGeneralItem, [](int Position) {
      // This opens the referenced table in the shared engine and leaves it open. Code that prices
      // a reference and then reads its own item has to open that item again.
      OpenItem(Position);
      const double price = DM->IOEngine.ReadDouble(kPriceIdent, 0);
      return PriceWithoutWear ? price : price * 0.75;
    });
  }
  void TearDown() override {
    ReportRunning = false;
    ClearItemWriters();
    ResetItemHeadingState();
    ResetUserTextState();
    ReportDocumentFixture::TearDown();
  }
  static void OpenItem(int Position) {
    int id = 0, next = 0;
    DM->IOEngine.OpenTable(Position, id, next);
  }

  // A referenced item: its price and usable area; returns its table id.
  int Referenced(double Price, double Area = 0) {
    TTableBuilder t = builder->Table(kGeneralItemKind);
    t.Text(kItemNameIdent, QStringLiteral("Odkaz")).String(kItemDescriptionIdent, QByteArray());
    // Items carry the id of the loaded section, so a reference and the item using it belong to the
    // same one.
    t.Int(kItemSectionIdent, LoadedSectionId);
    t.Double(kPriceIdent, Price);
    // Without an area the cell is missing altogether, which gives the case of a principal at 0 per
    // m2.
    if (Area > 0)
      t.Double(kUsableAreaTableIdent, Area, -1, 0);
    t.Write();
    // The table id, not the position, because the reference cells store ids.
    return t.Id();
  }

  // An income item of Kind with no costs, no references and the rate Rate.
  static void Base(TTableBuilder &t, double Rate) {
    // The tests call this first and then write their own cells, relying on a later value for the
    // same identifier replacing the one set here.
    t.Text(kItemNameIdent, QStringLiteral("Výnos")).String(kItemDescriptionIdent, QByteArray());
    t.Int(kItemSectionIdent, LoadedSectionId);
    t.Text(kOwnershipShareIdent, QStringLiteral("1/1")).Double(kOwnershipShareIdent, 1);
    t.Number(kCapitalisationRateIdent, {QString::number(Rate), Rate});
    // Method 1 is amortisation at a flat percentage, and with 0 % it costs nothing. Cases that
    // amortise by economic life switch the method to 0 themselves.
    t.Int(C::Metoda.Ident, 1).Double(C::Pausal.Ident, 0).Double(kEconomicLifeIdent, 15);
    t.Double(C::Riziko.Ident, 0).Double(C::Spory.Ident, 0);
    t.Bool(C::VypocetOddilu.Ident, false);
  }
  // A positive Code is the rounding step, 0 rounds to whole crowns and -1 takes the estimate typed
  // by the user.
  static void Step(TTableBuilder &t, int Code) { t.Double(kValueRoundingIdent, Code); }
  // The value and its mode share one identifier. 1.5 with kProcenta is a percentage of the base of
  // that cost, 12 000 with kKc an amount.
  static void Cost(TTableBuilder &t, const TLayoutEntry &E, double Value, int Mode) {
    t.Double(E.Ident, Value).Int(E.Ident, Mode);
  }

  int Item(int Kind, const std::function<void(TTableBuilder &)> &Fill) {
    TTableBuilder t = builder->Table(Kind);
    Fill(t);
    return WriteItem(t);
  }

  QByteArray Text() { return Taken(); }
  TScriptedUserInterface UI;
};

TEST_F(IncomeWritersTest, PerpetualYieldValueOfTheWorkedCases) {
  // The net rent is 240 000 - 40 000 = 200 000, and divided by 0.05 it gives 4 000 000. The
  // one-off cost is taken from that value, not from the yearly rent; otherwise 100 000 would lower
  // the result by 2 000 000 instead of 100 000.
  const struct {
    double Rent, Tax, OneOff;
    double Value;
  } cases[] = {
      {240000, 40000, 0, 4000000},
      {240000, 40000, 100000, 3900000},
      // Costs above the rent: N and V are 0.
      {40000, 50000, 0, 0},
  };
  for (const auto &c : cases) {
    const int position = Item(kMarketPerpetualYieldKind, [&](TTableBuilder &t) {
      Base(t, 5);
      t.Double(kAnnualRentIdent, c.Rent).Double(C::Dane.Ident, c.Tax).Double(C::NakladyPronajem.Ident, c.OneOff);
    });
    EXPECT_DOUBLE_EQ(WriteYieldValue(position, CurrentSection()), c.Value) << c.Rent << " " << c.OneOff;
  }
}

TEST_F(IncomeWritersTest, PerpetualYieldValueReportLines) {
  const int position = Item(kMarketPerpetualYieldKind, [&](TTableBuilder &t) {
    Base(t, 5);
    t.Double(kAnnualRentIdent, 240000).Double(C::Dane.Ident, 40000);
    Step(t, 100000);
  });
  // Called through the dispatch, which also writes the report. 4 000 000 is already a multiple of
  // the step, so rounding does not change it.
  EXPECT_DOUBLE_EQ(CenaPolozkyTrzni(position, kMarketPerpetualYieldKind, CurrentSection()), 4000000);
  const QByteArray text = Text();
  const char kA[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
  const char kB[] = "\\pard\\qj\\tx600\\tx1200\\tqr\\tx7600\\f0 ";
  // Each line is looked for on its own, so the test fixes wording and tabs but not the order. The
  // tax has the letter A because costs of zero are left out and take no letter.
  for (const TMarkupLine &line : std::vector<TMarkupLine>{
           {"Roční nájemné\t{B240~000,00~Kč}", "\\pard\\qj\\tx2000\\f0 "},
           {"A) Roční daň z nemovitosti N{DD}\r", kA},
           {"\tN{DD}\t\t{B40~000,00~Kč}", kB},
           {"Roční udržovací náklady celkem\t{B40~000,00~Kč}", kB},
           {"N = \t{B200~000,00~Kč}", "\\pard\\tqr\\tx7600\\f0 "},
           {"p = {B5,00~%}\túroková míra výnosové metody", kA},
           {"Odhad výnosové hodnoty oceňované nemovitosti\t{B4~000~000,00~Kč}", kB},
       })
    EXPECT_TRUE(text.contains(RenderMarkup({line}))) << line.Text.toStdString();
}

TEST_F(IncomeWritersTest, TheEstimateIsRoundedByTheStoredStepOrTyped) {
  // 3 946 512 rounds to 3 950 000 at a step of 10 000 and stays with 0. With -1 the computed value
  // is not used: a typed 1 234 567.60 becomes 1 234 568, and without a typed price the estimate is
  // 0.
  const struct {
    int Step;
    double Typed;
    double Estimate;
  } cases[] = {{10000, 0, 3950000}, {0, 0, 3946512}, {-1, 1234567.6, 1234568}, {-1, 0, 0}};
  for (const auto &c : cases) {
    // N = 197 325,60 at 5 % gives V = 3 946 512.
    const int position = Item(kMarketPerpetualYieldKind, [&](TTableBuilder &t) {
      Base(t, 5);
      t.Double(kAnnualRentIdent, 197325.60);
      Step(t, c.Step);
      // With 0 the price cell is not written, so the last case tests a missing estimate.
      if (c.Typed != 0)
        t.Double(kPriceIdent, c.Typed);
    });
    EXPECT_DOUBLE_EQ(CenaPolozkyTrzni(position, kMarketPerpetualYieldKind, CurrentSection()), c.Estimate) << c.Step;
  }
}

TEST_F(IncomeWritersTest, LeaseYieldValueIsUnroundedAndTheEstimateWhole) {
  const int position = Item(kMarketLeaseYieldKind, [&](TTableBuilder &t) {
    Base(t, 5);
    t.Double(kAnnualRentIdent, 100000).Double(kLeaseYearsIdent, 10);
    Step(t, 0);
  });
  // The writer itself returns the value with its fraction. Rounding to whole crowns belongs to the
  // estimate made by the dispatch below.
  EXPECT_NEAR(WriteYieldValueForLeaseTerm(position, CurrentSection()), 772173.49, 0.005);
  EXPECT_DOUBLE_EQ(CenaPolozkyTrzni(position, kMarketLeaseYieldKind, CurrentSection()), 772173);
  EXPECT_TRUE(Has(Text(), "q = 1,05"));
}

TEST_F(IncomeWritersTest, ARateOfZeroOrLessWarnsInsteadOfPricingZeroSilently) {
  for (const int kind : {kMarketPerpetualYieldKind, kMarketLeaseYieldKind})
    for (const double rate : {0.0, -2.0}) {
      // Both the scripted messages and those of the message window are cleared, so that each pair
      // of kind and rate must raise its own single warning.
      UI.Messages.clear();
      OknoZpravy->OdstranZpravy();
      const int position = Item(kind, [&](TTableBuilder &t) {
        Base(t, rate);
        // The lease years are stored for both kinds so that one fill serves the whole loop.
        t.Double(kAnnualRentIdent, 100000).Double(kLeaseYearsIdent, 10);
        Step(t, 0);
      });
      EXPECT_EQ(CenaPolozkyTrzni(position, kind, CurrentSection()), 0);
      ASSERT_EQ(UI.Messages.size(), 1) << kind << " " << rate;
      EXPECT_TRUE(UI.Messages[0].Text.contains(QStringLiteral("Úroková míra výnosové metody není kladná")));
      EXPECT_EQ(UI.Messages[0].Typ, tzVarovani);
    }
}

TEST_F(IncomeWritersTest, EconomicRentOfTheWorkedCase) {
  const int position = Item(kEconomicRentKind, [&](TTableBuilder &t) {
    Base(t, 5);
    t.Double(kPriceIdent, 3000000).Double(C::Dane.Ident, 50000);
    t.Double(C::Riziko.Ident, 4).Double(C::Spory.Ident, 1);
    Step(t, 0);
  });
  // The interest is 3 000 000 x 5 % = 150 000, and with the tax 200 000. Risks of 4 + 1 % are a
  // share of the rent being sought, hence 200 000 / (1 - 0.05) = 210 526.316.
  EXPECT_DOUBLE_EQ(WriteEconomicRent(position, CurrentSection()), 210526.316);
  // Drops the first report, so that the lines checked below come from the dispatch call.
  Taken();
  EXPECT_DOUBLE_EQ(CenaPolozkyTrzni(position, kEconomicRentKind, CurrentSection()), 210526);
  const QByteArray text = Taken();
  // The monthly rent is 210 526 / 12 = 17 543.83, shown as 17 544.
  EXPECT_TRUE(text.contains(RenderMarkup({{"Odhad ročního ekonomického nájemného\t{B210~526,00~Kč}\rOdhad měsíčního "
                                           "ekonomického nájemného\t{B17~544,00~Kč}",
                                           "\\pard\\qj\\tx600\\tx1200\\tqr\\tx7600\\f0 "}})))
      << text.toStdString();
  EXPECT_TRUE(UI.Messages.isEmpty());
}

// The amounts are in the currency of the section the writers are given:
// loaded, an official valuation before 178/1994 would name Kčs.
TEST_F(IncomeWritersTest, TheAmountsAreInTheCurrencyOfTheSectionGiven) {
  const TDataOddilu market = CurrentSection();
  // A section whose amounts would be in Kčs. It is only loaded, never passed to a writer, so any
  // Kčs in the text would come from the loaded section.
  const TDataOddilu before1994 = SectionData(dpUredni, kDecree393of1991, false);
  const struct {
    int Kind;
    double (*Writer)(int, const TDataOddilu &);
  } cases[] = {
      {kMarketPerpetualYieldKind, MarketYieldValue},
      {kMarketLeaseYieldKind, MarketYieldValueForLease},
      {kEconomicRentKind, MarketEconomicRent},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    // The previous round ended with the other section loaded, so the market section is set again
    // before the item is written.
    SetCurrentSection(market);
    const int position = Item(c.Kind, [&](TTableBuilder &t) {
      Base(t, 5);
      // One fill serves all three writers: the rent and the years are for the yield values, and
      // the price is the principal of the economic rent.
      t.Double(kAnnualRentIdent, 240000).Double(kLeaseYearsIdent, 10).Double(C::Dane.Ident, 40000);
      t.Double(kPriceIdent, 3000000).Double(C::NakladyPronajem.Ident, 1000);
      Step(t, 0);
    });
    const double price = c.Writer(position, market);
    // Without this, two zero prices would pass as equal and little would be proved about the
    // amounts.
    ASSERT_GT(price, 0);
    SetCurrentSection(before1994);
    // The heading state and the text of the first run are dropped, so that the second run writes a
    // complete report of its own.
    ResetItemHeadingState();
    Taken();
    EXPECT_DOUBLE_EQ(c.Writer(position, market), price);
    const QByteArray text = Taken();
    EXPECT_TRUE(Has(text, "~Kč")) << text.toStdString();
    EXPECT_FALSE(Has(text, "Kčs")) << text.toStdString();
    // The section that was loaded must still be loaded after the writer has finished, whichever
    // section it was given.
    EXPECT_EQ(CurrentSection(), before1994);
  }
}

TEST_F(IncomeWritersTest, EconomicRentTakesManagementOfTheInterestAndTypedEstimate) {
  // 2 % management of H x p / 100 = 150 000 is 3 000.
  const int position = Item(kEconomicRentKind, [&](TTableBuilder &t) {
    Base(t, 5);
    t.Double(kPriceIdent, 3000000);
    // Management is a percentage of the interest here, since no rent is known before the
    // calculation ends.
    Cost(t, C::Sprava, 2, C::kProcenta);
    // For this kind the typed estimate is the annual rent cell, because the price cell already
    // holds the principal. 99 999.70 becomes 100 000.
    t.Double(kAnnualRentIdent, 99999.7);
  });
  EXPECT_DOUBLE_EQ(WriteEconomicRent(position, CurrentSection()), 153000);
  // No step stored: the typed estimate.
  EXPECT_DOUBLE_EQ(CenaPolozkyTrzni(position, kEconomicRentKind, CurrentSection()), 100000);
}

TEST_F(IncomeWritersTest, RisksOfAHundredPerCentWarnThatTheRentIsZero) {
  const int position = Item(kEconomicRentKind, [&](TTableBuilder &t) {
    Base(t, 5);
    t.Double(kPriceIdent, 3000000);
    // 60 + 40 % leaves 1 - 1 = 0 to divide by. The result must be 0 with a warning, not a division
    // by zero.
    t.Double(C::Riziko.Ident, 60).Double(C::Spory.Ident, 40);
    Step(t, 0);
  });
  EXPECT_EQ(CenaPolozkyTrzni(position, kEconomicRentKind, CurrentSection()), 0);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].Text.contains(QStringLiteral("ekonomické nájemné se nezjistí")));
}

TEST_F(IncomeWritersTest, RiskLettersFollowThoseOfTheAnnualCosts) {
  const int building = Referenced(2000000);
  const int position = Item(kEconomicRentKind, [&](TTableBuilder &t) {
    Base(t, 5);
    t.Double(kPriceIdent, 3000000);
    // Column 0, row -1 holds the number of references, and row 0 the building's table id.
    t.Int(kItemReferencesIdent, 1, 0, -1).Int(kItemReferencesIdent, building, 0, 0);
    // The flat 1 % makes the amortisation more than zero, so that it appears and takes the letter
    // A. Maintenance and tax then take B and C, and the risks must continue with D and E.
    t.Double(C::Pausal.Ident, 1);
    Cost(t, C::Opravy, 1, C::kProcenta);
    t.Double(C::Dane.Ident, 1000);
    Step(t, 0);
  });
  WriteEconomicRent(position, CurrentSection());
  const QByteArray text = Text();
  for (const char *line :
       {"A) Amortizace N", "B) Náklady na údržbu", "C) Roční daň", "D) Náklady spojené s rizikem", "E) Jiné vyvolané"})
    EXPECT_TRUE(Has(text, line)) << line;
}

TEST_F(IncomeWritersTest, AnnualCostsOfTheReferencedBuilding) {
  // Reproduction price 2 000 000, time price 1 500 000.
  const int building = Referenced(2000000);
  const struct {
    // Applied after Base and the reference, so a case states only the cells in which it differs.
    std::function<void(TTableBuilder &)> Fill;
    double Costs;
  } cases[] = {
      // By economic life with i = 5 % and n = 0: n counts 1, N_A = CN.
      {[](TTableBuilder &t) {
         t.Int(C::Metoda.Ident, 0).Double(C::UrokovaMira.Ident, 5).Double(kEconomicLifeIdent, 0);
       },
       1500000},
      // By economic life over 20 years at 3 %: 1 500 000 x 0.03 / (1.03^20 - 1).
      {[](TTableBuilder &t) {
         t.Int(C::Metoda.Ident, 0).Double(C::UrokovaMira.Ident, 3).Double(kEconomicLifeIdent, 20);
       },
       55823.56},
      // Maintenance 1.5 % of the reproduction price.
      {[](TTableBuilder &t) { Cost(t, C::Opravy, 1.5, C::kProcenta); }, 30000},
      // An amount, a flat amortisation of 1 %, insurance 0.15 %.
      {[](TTableBuilder &t) {
         Cost(t, C::Opravy, 12000, C::kKc);
         t.Double(C::Pausal.Ident, 1);
         Cost(t, C::Pojistne, 0.15, C::kProcenta);
       },
       12000 + 20000 + 3000},
      // Management, vacancy and induced costs of the rent 100 000.
      {[](TTableBuilder &t) {
         Cost(t, C::Sprava, 5, C::kProcenta);
         t.Double(C::Riziko.Ident, 4).Double(C::Spory.Ident, 5);
       },
       5000 + 4000 + 5000},
      // A mode of neither kind counts the value as an amount.
      {[](TTableBuilder &t) { Cost(t, C::Pojistne, 777, 5); }, 777},
  };
  for (const auto &c : cases) {
    const int position = Item(kMarketPerpetualYieldKind, [&](TTableBuilder &t) {
      Base(t, 5);
      t.Int(kItemReferencesIdent, 1, 0, -1).Int(kItemReferencesIdent, building, 0, 0);
      // The rent cell agrees with the 100 000 passed to WriteAnnualCosts, the base for management,
      // vacancy and induced costs.
      t.Double(kAnnualRentIdent, 100000);
      c.Fill(t);
    });
    // Passed by reference and moved on by the costs that are written, so each case starts again
    // from A.
    QChar letter = u'A';
    // The tolerance is half a haléř, needed for the amortisation over 20 years: 45 000 / 0.806111
    // = 55 823.56.
    EXPECT_NEAR(WriteAnnualCosts(position, false, letter, 100000, CurrentSection()), c.Costs, 0.005);
  }
  // The text is taken once after the loop and so holds all the cases. 1.5 % must appear as 0,015,
  // not rounded to two decimals.
  EXPECT_TRUE(Has(Text(), " x 0,015 =")) << "the maintenance rate in hundredths";
}

TEST_F(IncomeWritersTest, LandRentAsAPercentageOfTheReferencedLand) {
  const int land = Referenced(400000);
  const int position = Item(kMarketPerpetualYieldKind, [&](TTableBuilder &t) {
    Base(t, 5);
    // The place in the list gives a reference its role: row 0 is the building, here -1 for none,
    // and row 1 the land.
    t.Int(kItemReferencesIdent, 2, 0, -1).Int(kItemReferencesIdent, -1, 0, 0).Int(kItemReferencesIdent, land, 0, 1);
    Cost(t, C::NajemPozemek, 5, C::kProcenta);
  });
  QChar letter = u'A';
  // The land's price with wear is 3/4 of 400 000.
  EXPECT_DOUBLE_EQ(WriteAnnualCosts(position, false, letter, 0, CurrentSection()), 15000);
  // One cost was written, so the next one would get B.
  EXPECT_EQ(letter, QChar(u'B'));
}

// 150 Kč/m2 of rent less 60 of costs over 54 000 Kč/m2 of principal: 2 % + 0.10.
TEST_F(IncomeWritersTest, RateDerivedFromTheMarket) {
  // Dividing by 0.75 cancels the wear taken off by the registered writer: the rent item prices at
  // 1 500 000, which over 10 000 m2 is 150 per m2. The principal likewise comes to 54 000 000 /
  // 1000 m2 = 54 000.
  const int rent = Referenced(1500000 / 0.75, 10000);
  const int principal = Referenced(54000000 / 0.75, 1000);
  const int position = Item(kMarketPerpetualYieldKind, [&](TTableBuilder &t) {
    Base(t, 2.1);
    t.Double(kAnnualRentIdent, 100000);
    // Rows 2 and 3 hold the rent and the principal. The building and the land in rows 0 and 1 are
    // empty, so no costs come from them.
    t.Int(kItemReferencesIdent, 4, 0, -1).Int(kItemReferencesIdent, -1, 0, 0).Int(kItemReferencesIdent, -1, 0, 1);
    t.Int(kItemReferencesIdent, rent, 0, 2).Int(kItemReferencesIdent, principal, 0, 3);
    t.Double(R::NakladyVlastnika.Ident, 60).Double(R::Navyseni.Ident, 0.10);
  });
  // (150 - 60) x 12 / 54 000 = 0.02, so 2 %, and the increase of 0.10 makes 2.1. With the last
  // argument true the same rate is returned as the fraction 0.021.
  EXPECT_DOUBLE_EQ(DeriveInterestRate(position, true, false, CurrentSection()), 2.1);
  EXPECT_DOUBLE_EQ(DeriveInterestRate(position, true, true, CurrentSection()), 0.021);
  EXPECT_EQ(InterestRateFromMarket(150, 60, 54000, false), 2);
  // Costs above the rent: the net counts 0.
  EXPECT_EQ(InterestRateFromMarket(50, 60, 54000, false), 0);
  EXPECT_DOUBLE_EQ(AddRiskIncrease(4.25, 0.30, false), 4.55);
  // Drops what the calls above wrote, so that the derivation found below was written by the yield
  // value itself.
  Taken();
  // The stored rate equals the derived one: the derivation stands in the report.
  WriteYieldValue(position, CurrentSection());
  const QByteArray text = Text();
  EXPECT_TRUE(Has(text, "odvozená z trhu"));
  EXPECT_TRUE(Has(text, "započtení zvýšeného rizika"));
  EXPECT_TRUE(UI.Messages.isEmpty());
}

TEST_F(IncomeWritersTest, ATypedRateIsStatedOnItsOwnLine) {
  const int position = Item(kMarketPerpetualYieldKind, [&](TTableBuilder &t) {
    // No rent or principal is referenced, so there is nothing to derive 4.5 % from and the report
    // may only state it.
    Base(t, 4.5);
    t.Double(kAnnualRentIdent, 100000);
  });
  WriteYieldValue(position, CurrentSection());
  const QByteArray text = Text();
  EXPECT_FALSE(Has(text, "odvozená z trhu"));
  EXPECT_TRUE(Has(text, "4,50~%"));
  EXPECT_TRUE(Has(text, "úroková míra výnosové metody"));
}

TEST_F(IncomeWritersTest, AZeroPrincipalWarnsWhenItsRateIsUsed) {
  const int rent = Referenced(1500000 / 0.75, 10000);
  // A principal item without a usable area: 0 per m2.
  const int principal = Referenced(54000000);
  const int position = Item(kMarketPerpetualYieldKind, [&](TTableBuilder &t) {
    // The stored rate of 0 equals the rate derived from a principal of 0, so the derivation counts
    // as the one in use and its warning has to appear.
    Base(t, 0);
    t.Double(kAnnualRentIdent, 100000);
    t.Int(kItemReferencesIdent, 4, 0, -1).Int(kItemReferencesIdent, -1, 0, 0).Int(kItemReferencesIdent, -1, 0, 1);
    t.Int(kItemReferencesIdent, rent, 0, 2).Int(kItemReferencesIdent, principal, 0, 3);
  });
  EXPECT_EQ(DeriveInterestRate(position, true, false, CurrentSection()), 0);
  EXPECT_EQ(WriteYieldValue(position, CurrentSection()), 0);
  // The texts are joined because two warnings are expected, one on the principal and one on the
  // rate, and their order does not matter here.
  QStringList texts;
  for (const auto &m : UI.Messages)
    texts << m.Text;
  EXPECT_TRUE(texts.join('\n').contains(QStringLiteral("Jistina"))) << texts.join('\n').toStdString();
  EXPECT_TRUE(texts.join('\n').contains(QStringLiteral("není kladná")));
}

TEST_F(IncomeWritersTest, RentTableCountsRowsWithAnAreaOnly) {
  // The first area is a formula text, "12,5*4", with its result 50 as the number. The storeroom
  // has a yearly rent of 9999 but no area text, so the total must be 60 000 + 40 000 = 100 000 and
  // not 109 999.
  const TTestGrid grid{
      {{QStringLiteral("Popis")},
       {QStringLiteral("podlaží")},
       {QStringLiteral("výměra")},
       {QStringLiteral("nájemné")},
       {QStringLiteral("roční")}},
      {{QStringLiteral("byt 1")},
       {QStringLiteral("1. NP")},
       {QStringLiteral("12,5*4"), 50},
       {QStringLiteral("1200"), 1200},
       {QStringLiteral("60000"), 60000}},
      // Without an area text: neither written nor counted.
      {{QStringLiteral("sklad")}, {QString()}, {QString()}, {QString()}, {QStringLiteral("9999"), 9999}},
      {{QStringLiteral("byt 2")},
       {QStringLiteral("2. NP")},
       {QStringLiteral("40"), 40},
       {QStringLiteral("1000"), 1000},
       {QStringLiteral("40000"), 40000}}};
  const int position = Item(kMarketPerpetualYieldKind, [&](TTableBuilder &t) {
    Base(t, 5);
    t.Grid(kRentedSpacesTableIdent, grid);
    t.Double(kAnnualRentIdent, 100000);
  });
  // WriteAnnualRentTable gets no position and reads the table that is open, so the item has to be
  // opened first.
  OpenItem(position);
  // With true the total is computed without writing anything. The global that suppresses the text
  // must be off again afterwards, or the report following it would stay empty.
  EXPECT_DOUBLE_EQ(WriteAnnualRentTable(CurrentSection(), kRentedSpacesTableIdent, true), 100000);
  EXPECT_TRUE(Taken().isEmpty());
  EXPECT_FALSE(SuppressReportText);
  EXPECT_DOUBLE_EQ(WriteAnnualRentTable(CurrentSection(), kRentedSpacesTableIdent, false), 100000);
  const QByteArray table = Text();
  EXPECT_TRUE(Has(table, "byt 1"));
  EXPECT_FALSE(Has(table, "sklad"));
  // The rent equals the table's total: the yield value shows the table.
  WriteYieldValue(position, CurrentSection());
  EXPECT_TRUE(Has(Text(), "byt 2"));
}

TEST_F(IncomeWritersTest, RentTableIsLeftOutWhenItDoesNotExplainTheRent) {
  const TTestGrid grid{{{QStringLiteral("Popis")},
                        {QStringLiteral("podlaží")},
                        {QStringLiteral("výměra")},
                        {QStringLiteral("nájemné")},
                        {QStringLiteral("roční")}},
                       {{QStringLiteral("byt 1")},
                        {QStringLiteral("1. NP")},
                        {QStringLiteral("50"), 50},
                        {QStringLiteral("1200"), 1200},
                        {QStringLiteral("60000"), 60000}}};
  const int position = Item(kMarketPerpetualYieldKind, [&](TTableBuilder &t) {
    Base(t, 5);
    t.Grid(kRentedSpacesTableIdent, grid);
    // One hundredth above the table's total of 60 000 is enough: the rent is then taken as typed,
    // and the table would not explain it.
    t.Double(kAnnualRentIdent, 60000.01);
  });
  WriteYieldValue(position, CurrentSection());
  EXPECT_FALSE(Has(Text(), "byt 1"));
}

TEST_F(IncomeWritersTest, IncomeWritersAreRegistered) {
  // The list names writers that have nothing registered, so these three must not be in it after
  // SetUp.
  const QStringList missing = MissingItemWriters();
  for (const char *w : {"MarketYieldValue", "MarketYieldValueForLease", "MarketEconomicRent"})
    EXPECT_FALSE(missing.contains(QString::fromLatin1(w))) << w;
}

// The fraction measured in Arial, which the metric-compatible Liberation
// Sans stands for: a numerator twice as wide as its denominator.
class FractionFormulaTest : public MarkupLineFixture {};

TEST_F(FractionFormulaTest, TheDenominatorIsCentredUnderAWiderNumerator) {
  // The formula is measured in the document font, a global, so it is set before both the expected
  // widths and the call.
  DocumentFontName = QStringLiteral("Arial");
  DocumentFontSize = 10;
  // The image serves only as the device for the metrics, since widths in pixels depend on its
  // resolution.
  QImage canvas(1, 1, QImage::Format_RGB32);
  const QFont font(DocumentFontName, DocumentFontSize);
  // Stops here if Arial is replaced by another font, because the widths would then say nothing
  // about the expected layout.
  ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
  const QFontMetrics fm(font, &canvas);
  const QString left = QStringLiteral("V = ");
  const QString denominator = QStringLiteral("1234");
  const QString numerator = denominator + denominator;
  const int wL = fm.horizontalAdvance(left);
  const int wN = fm.horizontalAdvance(numerator);
  const int wD = fm.horizontalAdvance(denominator);
  ASSERT_NEAR(wN, 2 * wD, 1);
  // The fewest characters whose run reaches Width.
  const auto run = [&](QChar c, int width) {
    QString s;
    while (fm.horizontalAdvance(s) < width)
      s += c;
    return s;
  };
  const QChar nbsp(0x00a0), dash(0x2014);
  ASSERT_GT(wL, 0);
  const QString numeratorPad = run(nbsp, wL);
  // The denominator starts after the left part plus half of the difference in widths. With 20, 60
  // and 30 pixels for left, numerator and denominator that would be 20 + 15 = 35.
  const QString denominatorPad = run(nbsp, wL + (wN - wD) / 2);
  EXPECT_LT(numeratorPad.size(), denominatorPad.size());
  EXPECT_GE(fm.horizontalAdvance(denominatorPad), wL + (wN - wD) / 2);
  // One character fewer would fall short, which shows that the padding is the shortest that
  // reaches the middle.
  EXPECT_LT(fm.horizontalAdvance(denominatorPad.chopped(1)), wL + (wN - wD) / 2);

  // The numerator carries a bold mark here but was measured without it above, so a writer counting
  // the mark's characters would draw too long a line.
  WriteFractionFormula(left, QStringLiteral("{B") + numerator + QStringLiteral("}"), denominator,
                       QStringLiteral(" x 100"));
  // Three lines: the padded numerator, the left part with a run of dashes as wide as the numerator
  // and the right part after it, and the padded denominator.
  EXPECT_EQ(Taken(), RenderMarkup({{numeratorPad + QStringLiteral("{B") + numerator + QStringLiteral("}"), ""},
                                   {left + run(dash, wN) + QStringLiteral(" x 100"), ""},
                                   {denominatorPad + denominator, ""}}));
  // Nothing to fill gives an empty string, also for a negative width.
  EXPECT_EQ(PadToTextWidth(nbsp, 0), QString());
  EXPECT_EQ(PadToTextWidth(nbsp, -5), QString());
}

} // namespace

// Building-land rules by paragraph code and decree, the letter-class and
// isolation coefficients, and the base price derived from population with
// its report text.

#include "decree/uIdPredpisu.h"
#include "engine/land/uPozemkyPravidla.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// "~" stands for a no-break space in the expected texts of this file.
QString T(const char *Utf8) { return QString::fromUtf8(Utf8).replace(QLatin1Char('~'), QChar(0x00a0)); }

// Holds the state that the land rules read beside their arguments: the document type, the decree
// and the two format choices. googletest builds a new fixture object and runs SetUp for each test,
// so the tests can run in any order.
class LandRulesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The type stays dpUredni for the whole file, also in the rows with a kPrinciples value: there
    // the state-property table is picked by the value passed to Document.Decree, with no change of
    // type.
    Document.DocumentType(dpUredni);
    // Choice 1 writes a decimal comma (0,65) and currency choice 0 writes full decimals (65,00);
    // the expected texts rely on both. The last test of this file changes them, so they have to be
    // set again before each test.
    DecimalSeparatorChoice = 1;
    CurrencyFormatChoice = 0;
  }
  TDocumentState Document;
};

// ---------------------------------------------------------------- variant fields

struct TVariantCase {
  // The rows fill these fields by position, so the order here is the order of the table columns. A
  // swapped pair of bools would still compile and would check the wrong output.
  int Decree;
  int Code;
  bool Adjust1, Adjust2, Adjust3, UsesKi, UsesKp, KpAdjustable;
};

// googletest finds this operator through the parameter type and prints the row with a failure;
// without it the report would show the raw bytes of the struct. Decree and code are enough to find
// the row.
std::ostream &operator<<(std::ostream &os, const TVariantCase &c) {
  return os << "decree " << c.Decree << " code " << c.Code;
}

// Derives from WithParamInterface and not from TestWithParam, because TestWithParam brings in
// ::testing::Test a second time and the fixture base would become ambiguous.
class VariantFieldsTest : public LandRulesTest, public ::testing::WithParamInterface<TVariantCase> {};

TEST_P(VariantFieldsTest, AnswersByDecreeAndCode) {
  const TVariantCase &c = GetParam();
  // The decree has to be in place before CurrentSection() is read: the rule has no parameter for
  // it and takes it from the document state.
  Document.Decree(c.Decree);
  // Each output starts opposite to its answer, so an output left unwritten shows.
  bool a1 = !c.Adjust1, a2 = !c.Adjust2, a3 = !c.Adjust3, ki = !c.UsesKi, kp = !c.UsesKp, adj = !c.KpAdjustable;
  // The outputs go in the order A1, A2, A3, Ki, Kp, KpAdj. All six are bools, so the compiler
  // would not notice an exchange.
  GetBuildingPlotVariantFields(c.Code, CurrentSection(), a1, a2, a3, ki, kp, adj);
  EXPECT_EQ(a1, c.Adjust1);
  EXPECT_EQ(a2, c.Adjust2);
  EXPECT_EQ(a3, c.Adjust3);
  EXPECT_EQ(ki, c.UsesKi);
  EXPECT_EQ(kp, c.UsesKp);
  EXPECT_EQ(adj, c.KpAdjustable);
}

// Rows for one code under several decrees pin the points where an answer changes. Code 5 has an
// adjustable Kp under 640/2004, not under 617/2006, and again under 456/2008; code 17 gets a Kp in
// 617/2006 that it lacks in 640/2004. After a change to a decree limit in the rule, look at the
// rows on both sides of that limit.
INSTANTIATE_TEST_SUITE_P(Cases, VariantFieldsTest,
                         ::testing::Values(
                             // A1 A2 A3 Ki Kp KpAdj
                             TVariantCase{kDecree387of2011, 16, false, false, false, false, false, true},
                             TVariantCase{kDecree640of2004, 17, true, true, false, true, false, false},
                             TVariantCase{kDecree640of2004, 5, true, true, false, true, true, true},
                             TVariantCase{kDecree617of2006, 5, true, true, false, true, true, false},
                             TVariantCase{kDecree617of2006, 17, true, true, false, true, true, false},
                             TVariantCase{kDecree456of2008, 5, true, true, false, true, true, true},
                             TVariantCase{kDecree456of2008, 17, true, true, false, true, true, false},
                             TVariantCase{kDecree3of2008, 9, false, false, false, false, false, true},
                             TVariantCase{kDecree3of2008, 22, true, false, false, true, true, true},
                             TVariantCase{kDecree3of2008, 20, false, false, true, true, true, true},
                             TVariantCase{kDecree540of2002, 17, true, true, false, true, true, true},
                             TVariantCase{kDecree540of2002, 14, false, false, true, true, true, true},
                             TVariantCase{kDecree338of2001, 10, true, true, false, true, true, true},
                             TVariantCase{kDecree279of1997, 0, true, true, false, true, true, false},
                             TVariantCase{kDecree279of1997, 3, false, false, true, true, true, false},
                             TVariantCase{kDecree295of1995, 2, true, true, false, false, false, false},
                             TVariantCase{kDecree178of1994, 1, false, false, true, false, false, false},
                             TVariantCase{kDecree393of1991, 1, true, false, false, false, false, false},
                             TVariantCase{kDecree393of1991, 2, false, false, true, false, false, false},
                             TVariantCase{kDecree316of1990, 0, true, true, false, false, false, false},
                             TVariantCase{kDecree316of1990, 5, false, false, true, false, false, false},
                             TVariantCase{kDecree182of1988, 0, true, false, false, false, false, false},
                             TVariantCase{kDecree182of1988, 1, false, false, true, false, false, false},
                             // State-property principles: their own table, untouched by the decree steps.
                             TVariantCase{kPrinciples1Jan2010, 0, true, true, false, true, true, true},
                             TVariantCase{kPrinciples1Jan2010, 2, true, false, false, true, false, true},
                             TVariantCase{kPrinciples1Jan2010, 4, false, false, true, true, false, false},
                             TVariantCase{kPrinciples14Feb2008, 16, false, false, false, false, false, true},
                             TVariantCase{kPrinciples14Feb2008, 17, false, false, false, true, true, true}));

// ---------------------------------------------------------------- adjustment rules

struct TAdjustmentCase {
  // The bools tell whether the first and the second adjustment may be a deduction and a surcharge.
  // They are independent of each other: under 279/1997 code 10 refuses just the first surcharge.
  int Decree;
  int Code;
  bool FirstDeduction, FirstSurcharge, SecondDeduction, SecondSurcharge;
};

std::ostream &operator<<(std::ostream &os, const TAdjustmentCase &c) {
  return os << "decree " << c.Decree << " code " << c.Code;
}

class AdjustmentRulesTest : public LandRulesTest, public ::testing::WithParamInterface<TAdjustmentCase> {};

TEST_P(AdjustmentRulesTest, AnswersByDecreeAndCode) {
  const TAdjustmentCase &c = GetParam();
  Document.Decree(c.Decree);
  // Starting from true makes each false in the table a proof that the rule wrote that output. A
  // rule that returned early for code 16 of 387/2011 would leave all four true and fail.
  bool fd = true, fs = true, sd = true, ss = true;
  GetBuildingPlotAdjustmentRules(c.Code, CurrentSection(), fd, fs, sd, ss);
  EXPECT_EQ(fd, c.FirstDeduction);
  EXPECT_EQ(fs, c.FirstSurcharge);
  EXPECT_EQ(sd, c.SecondDeduction);
  EXPECT_EQ(ss, c.SecondSurcharge);
}

// Code 10 takes no adjustment at all under 540/2002, although 279/1997 allows three of the four.
// Under 387/2011 code 22 opens both directions of the first adjustment and code 21 just the
// deduction of the second. Code 4 of the principles has a surcharge without the matching
// deduction, which no decree row here has.
INSTANTIATE_TEST_SUITE_P(Cases, AdjustmentRulesTest,
                         ::testing::Values(
                             // FD FS SD SS
                             TAdjustmentCase{kDecree540of2002, 10, false, false, false, false},
                             TAdjustmentCase{kDecree279of1997, 10, true, false, true, true},
                             TAdjustmentCase{kDecree540of2002, 0, true, true, true, true},
                             TAdjustmentCase{kDecree387of2011, 22, true, true, false, false},
                             TAdjustmentCase{kDecree387of2011, 21, false, false, true, false},
                             TAdjustmentCase{kDecree387of2011, 16, false, false, false, false},
                             TAdjustmentCase{kDecree325of2002, 13, false, false, false, false},
                             TAdjustmentCase{kDecree325of2002, 6, false, false, true, false},
                             TAdjustmentCase{kDecree178of1994, 3, false, false, true, false},
                             TAdjustmentCase{kDecree178of1994, 2, true, false, true, true},
                             TAdjustmentCase{kDecree393of1991, 1, true, false, false, false},
                             TAdjustmentCase{kDecree393of1991, 2, false, false, true, false},
                             TAdjustmentCase{kDecree316of1990, 0, false, false, false, false},
                             TAdjustmentCase{kPrinciples1Jan2010, 3, true, true, true, true},
                             TAdjustmentCase{kPrinciples1Jan2010, 4, false, false, false, true},
                             TAdjustmentCase{kPrinciples1Jan2010, 2, false, false, false, false}));

// ---------------------------------------------------------------- letter classes

struct TLetterCase {
  int Decree;
  const char *Letter;
  int Index; // the class index of Letter, -1 for none
  // Expected from both lookups, by letter and by index, so that the two functions cannot drift
  // apart for a row. The values have an exact binary form, which is why plain equality is enough.
  double Coefficient;
};

std::ostream &operator<<(std::ostream &os, const TLetterCase &c) {
  return os << "decree " << c.Decree << " letter \"" << c.Letter << "\"";
}

class LetterCoefficientTest : public LandRulesTest, public ::testing::WithParamInterface<TLetterCase> {};

TEST_P(LetterCoefficientTest, ByLetterAndByIndex) {
  const TLetterCase &c = GetParam();
  Document.Decree(c.Decree);
  // This lookup gets neither the section nor the decree, so its answer depends on the
  // Document.Decree call just before.
  EXPECT_EQ(BasePriceLetterCoefficient(QString::fromUtf8(c.Letter)), c.Coefficient);
  EXPECT_EQ(BasePriceLetterIndexCoefficient(c.Index, CurrentSection()), c.Coefficient);
}

// The letter is matched by its first character and without regard to case: "b" counts as "B" and
// "Jx" gets index 4, while " B" is not trimmed and finds no class. No class, or the index 5, gives
// the neutral 1.0. The decree decides the amount: B is 4.0 under 540/2002, 5.0 under 617/2006 and
// 1.0 under 325/2002, where its index is still 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterCoefficientTest,
    ::testing::Values(TLetterCase{kDecree540of2002, "B", 0, 4.0}, TLetterCase{kDecree540of2002, "b", 0, 4.0},
                      TLetterCase{kDecree617of2006, "B", 0, 5.0}, TLetterCase{kDecree387of2011, "b", 0, 5.0},
                      TLetterCase{kPrinciples1Jan2010, "B", 0, 5.0}, TLetterCase{kDecree540of2002, "D", 1, 3.5},
                      TLetterCase{kDecree540of2002, "f", 2, 3.0}, TLetterCase{kDecree540of2002, "H", 3, 2.5},
                      TLetterCase{kDecree540of2002, "Jx", 4, 2.0}, TLetterCase{kDecree540of2002, "C", -1, 1.0},
                      TLetterCase{kDecree540of2002, "", 5, 1.0}, TLetterCase{kDecree540of2002, " B", -1, 1.0},
                      TLetterCase{kDecree325of2002, "B", 0, 1.0}, TLetterCase{kDecree279of1997, "D", 1, 1.0}));

// ---------------------------------------------------------------- isolation

TEST_F(LandRulesTest, ReducedPriceFlagIsBit21) {
  EXPECT_TRUE(TerritoryHasReducedPriceFlag(1 << 21));
  // -1 has all bits set, bit 21 among them.
  EXPECT_TRUE(TerritoryHasReducedPriceFlag(-1));
  EXPECT_FALSE(TerritoryHasReducedPriceFlag(0));
  // This value has bits 0 to 20 set and the next one has bit 22 alone. One is smaller than the
  // flag and one larger, both without bit 21, so a comparison in place of a mask would fail.
  EXPECT_FALSE(TerritoryHasReducedPriceFlag((1 << 21) - 1));
  EXPECT_FALSE(TerritoryHasReducedPriceFlag(1 << 22));
}

TEST_F(LandRulesTest, IsolationCoefficientRoundsOnlyWhenApplied) {
  EXPECT_DOUBLE_EQ(ApplyIsolationCoefficient(true, 100), 65.0);
  // 33.33 x 0.65 = 21.6645, which rounds down to 21.66.
  EXPECT_DOUBLE_EQ(ApplyIsolationCoefficient(true, 33.33), 21.66);
  EXPECT_DOUBLE_EQ(ApplyIsolationCoefficient(true, 0.7), 0.46); // 0.455 up
  // Without the isolation the third decimal survives: the price comes back as it was given.
  EXPECT_DOUBLE_EQ(ApplyIsolationCoefficient(false, 33.333), 33.333);
}

TEST_F(LandRulesTest, CurrentTerritoryPriceFollowsTheSectionFlag) {
  // Bit 3 stands for a flag that must not matter: with it alone the price stays at 100.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.ZCStavebnich = 100;
    s.PriznakyKU = 1 << 3;
  });
  EXPECT_FALSE(CurrentTerritoryHasReducedPriceFlag());
  EXPECT_DOUBLE_EQ(CurrentTerritoryBuildingPlotBasePrice(), 100.0);
  // Just the flags change; ZCStavebnich keeps its 100, and the price falls to 100 x 0.65 = 65. Bit
  // 3 stays set to show that bit 21 is found among others.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PriznakyKU = (1 << 21) | (1 << 3); });
  EXPECT_TRUE(CurrentTerritoryHasReducedPriceFlag());
  EXPECT_DOUBLE_EQ(CurrentTerritoryBuildingPlotBasePrice(), 65.0);
}

// ---------------------------------------------------------------- footnote marks

TEST_F(LandRulesTest, RomanFootnoteMark) {
  // The bool adds a space after the H. The price texts below use that form beside a number in the
  // formula and the form without the space at the start of the note, so both have to give the same
  // numeral for a reader to match them.
  EXPECT_EQ(RomanFootnoteMark(2, true), QStringLiteral("{H II)}"));
  EXPECT_EQ(RomanFootnoteMark(1, false), QStringLiteral("{HI)}"));
  EXPECT_EQ(RomanFootnoteMark(3, false), QStringLiteral("{HIII)}"));
  // Zero and negative numbers give a mark without a numeral.
  EXPECT_EQ(RomanFootnoteMark(0, true), QStringLiteral("{H )}"));
  EXPECT_EQ(RomanFootnoteMark(-1, false), QStringLiteral("{H)}"));
}

// ---------------------------------------------------------------- base price by population

struct TBasePriceCase {
  const char *Name;
  int Decree;
  bool Isolated;
  bool ByPopulation;
  int Population;
  // Counts when ByPopulation is false. The isolated row with a population gives 100 here as well,
  // and it has no part in the result.
  double GivenPrice;
  // Multiplies the price by population under 540/2002. Under 279/1997 the 1.5 is ignored, and a
  // given price does not take it either: 100 with 1.5 gives 65, from the isolation alone.
  double Coefficient;
  // Extends the legal reference and leaves the price alone: 123.456 with letter D is just rounded
  // to 123.46.
  const char *Letter;
  double Price;
  const char *Text; // "~" a no-break space
};

// The name is for the failure report. The test itself is named by the row index, because
// googletest does not accept the spaces of these names in a test name.
std::ostream &operator<<(std::ostream &os, const TBasePriceCase &c) { return os << c.Name; }

class BasePriceByPopulationTest : public LandRulesTest, public ::testing::WithParamInterface<TBasePriceCase> {};

TEST_P(BasePriceByPopulationTest, PriceAndText) {
  const TBasePriceCase &c = GetParam();
  Document.Decree(c.Decree);
  // The negative price and the filled text show that the function replaces both outputs and does
  // not append to the text.
  double price = -1;
  QString text = QStringLiteral("stale");
  BuildingPlotBasePriceByPopulation(CurrentSection(), c.Isolated, c.ByPopulation, c.Population, c.GivenPrice,
                                    c.Coefficient, QString::fromUtf8(c.Letter), price, text);
  EXPECT_DOUBLE_EQ(price, c.Price);
  EXPECT_EQ(text, T(c.Text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BasePriceByPopulationTest,
    ::testing::Values(
        TBasePriceCase{"Below the minimum population", kDecree279of1997, false, true, 800, 0, 1.5, "", 35.0,
                       "ZC = 35 + (1~000{H I)} - 1~000) x 0,007414 = {B35,00~Kč/m2}\tpodle {G§~23 odst.~1}\r\r"
                       "{HI)} počet obyvatel {B800} (byla použita minimální stanovená hodnota {M1~000})"},
        TBasePriceCase{"Population with coefficient", kDecree540of2002, false, true, 2000, 0, 1.5, "", 63.62,
                       "ZC = (35 + (2~000{H I)} - 1~000) x 0,007414) x 1,5 = {B63,62~Kč/m2}\tpodle {G§~28 odst.~1}\r\r"
                       "{HI)} počet obyvatel {B2~000}"},
        TBasePriceCase{"Population before the coefficient", kDecree279of1997, false, true, 2000, 0, 1.5, "", 42.41,
                       "ZC = 35 + (2~000{H I)} - 1~000) x 0,007414 = {B42,41~Kč/m2}\tpodle {G§~23 odst.~1}\r\r"
                       "{HI)} počet obyvatel {B2~000}"},
        TBasePriceCase{"Isolated given price", kDecree540of2002, true, false, 0, 100, 1.5, "", 65.0,
                       "ZC = 100 x 0,65{H I)} = {B65,00~Kč/m2}\tpodle {G§~28 odst.~1}\r\r"
                       "{HI)} z důvodu odloučenosti se ZC dále upravuje koeficientem 0,65\t"
                       "podle {G§~28 odst.~1 písm.~l)}"},
        TBasePriceCase{"Isolated with population and letter", kDecree540of2002, true, true, 2000, 100, 1.5, "B", 41.35,
                       "ZC = (35 + (2~000{H I)} - 1~000) x 0,007414) x 1,5 x 0,65{H II)} = {B41,35~Kč/m2}"
                       "\tpodle {G§~28 odst.~1}{G písm.~B}\r\r"
                       "{HI)} počet obyvatel {B2~000}\r"
                       "{HII)} z důvodu odloučenosti se ZC dále upravuje koeficientem 0,65\t"
                       "podle {G§~28 odst.~1 písm.~l)}"},
        TBasePriceCase{"Whole coefficient", kDecree540of2002, false, true, 2000, 0, 2, "", 84.82,
                       "ZC = (35 + (2~000{H I)} - 1~000) x 0,007414) x 2 = {B84,82~Kč/m2}\tpodle {G§~28 odst.~1}\r\r"
                       "{HI)} počet obyvatel {B2~000}"},
        TBasePriceCase{"Isolated given price with decimals", kDecree540of2002, true, false, 0, 123.4, 1, "", 80.21,
                       "ZC = 123,40 x 0,65{H I)} = {B80,21~Kč/m2}\tpodle {G§~28 odst.~1}\r\r"
                       "{HI)} z důvodu odloučenosti se ZC dále upravuje koeficientem 0,65\t"
                       "podle {G§~28 odst.~1 písm.~l)}"},
        TBasePriceCase{"Given price with letter", kDecree617of2006, false, false, 5000, 123.456, 1.5, "D", 123.46,
                       "ZC = {B123,46~Kč/m2}\tpodle {G§~28 odst.~1}{G písm.~D}"},
        TBasePriceCase{"Given price in Kčs", kDecree393of1991, false, false, 0, 100, 1, "", 100.0,
                       "ZC = {B100,00~Kčs/m2}\tpodle {G§~15 odst.~1}"}),
    [](const ::testing::TestParamInfo<TBasePriceCase> &info) { return "Case" + std::to_string(info.index); });

TEST_F(LandRulesTest, BasePriceTextFollowsTheDocumentSeparators) {
  // The opposite of both choices in SetUp. The decimal point has to appear in the formula and
  // again in the note, and the whole amount turns from 65,00 into 65.-
  DecimalSeparatorChoice = 0;
  CurrencyFormatChoice = 1;
  Document.Decree(kDecree540of2002);
  double price = 0;
  QString text;
  // A null QString means no letter and adds nothing to the reference, like the empty text in the
  // table above.
  BuildingPlotBasePriceByPopulation(CurrentSection(), true, false, 0, 100, 1, QString(), price, text);
  EXPECT_EQ(text, T("ZC = 100 x 0.65{H I)} = {B65.-~Kč/m2}\tpodle {G§~28 odst.~1}\r\r"
                    "{HI)} z důvodu odloučenosti se ZC dále upravuje koeficientem 0.65\t"
                    "podle {G§~28 odst.~1 písm.~l)}"));
}

} // namespace

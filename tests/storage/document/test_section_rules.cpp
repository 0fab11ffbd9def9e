/*
 * Checks section rules that change with the decree: how far the Kp adjustment may go, and when the
 * rounding and cost value switches take effect. The tests run through tables of cases, put the
 * decree into the fixture's document state and then ask the rule. The state has to be set first,
 * because the rules take the decree from it or from CurrentSection() and not as an argument of
 * their own.
 */
#include "decree/uIdPredpisu.h"
#include "storage/document/uPravidlaOddilu.h"

#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// GoogleTest builds a new fixture for each test, but the cases of one loop share the state, so
// each pass must set whatever it depends on.
class SectionRulesTest : public ::testing::Test {
protected:
  TDocumentState Document;
};

struct TKpCase {
  int Decree;
  double Value;
  bool Allowed;
};

// The limit is inclusive and applies to both signs: under 325/2002 both 10 and -10 pass, while
// 10.01 and -10.5 fail.
const TKpCase kKpCases[] = {
    // before 540/2002: 10
    {kDecree325of2002, 10, true},
    {kDecree325of2002, -10, true},
    {kDecree325of2002, -10.5, false},
    {kDecree325of2002, 10.01, false},
    // from 540/2002: 15
    {kDecree540of2002, 15, true},
    {kDecree540of2002, 15.01, false},
    {kDecree452of2003, -15, true},
    // from 640/2004: 20
    {kDecree640of2004, 20, true},
    {kDecree640of2004, -20.5, false},
    {kDecree640of2004, -19.99, true},
    // from 617/2006: 25
    {kDecree617of2006, -25, true},
    {kDecree617of2006, 25.01, false},
    {kDecree199of2014, 25, true},
    {kDecree199of2014, 0, true},
    // a state-property principles regime sorts after every decree named here
    {kPrinciples14Feb2008, 25, true},
    {kPrinciples14Feb2008, 25.5, false},
};

TEST_F(SectionRulesTest, KpAdjustmentLimitByDecree) {
  for (const TKpCase &c : kKpCases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Value);
    Document.Decree(c.Decree);
    // The yes/no check and the throwing check are run on the same value, so they cannot drift
    // apart.
    EXPECT_EQ(IsKpAdjustmentWithinLimit(c.Value), c.Allowed);
    if (c.Allowed) {
      EXPECT_NO_THROW(CheckKpAdjustmentValue(c.Value));
    } else {
      try {
        CheckKpAdjustmentValue(c.Value);
        // Without this line a missing exception would go unnoticed, since the handler would simply
        // not run.
        ADD_FAILURE() << "no exception";
      } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Úprava koeficientu Kp je mimo povolené rozmezí !"));
      }
    }
  }
}

TEST_F(SectionRulesTest, KpLimitValues) {
  const std::pair<int, double> limits[] = {
      {kDecree178of1994, 10}, {kDecree540of2002, 15}, {kDecree640of2004, 20}, {kDecree617of2006, 25}, {20200488, 25}};
  for (const auto &[decree, limit] : limits) {
    Document.Decree(decree);
    EXPECT_EQ(KpAdjustmentLimit(CurrentSection()), limit) << decree;
  }
}

// Every ordered comparison with NaN is false, so a rule written as "reject when above the limit"
// would accept it. The rule must demand that the value lies within.
TEST_F(SectionRulesTest, NanIsOutsideTheKpLimit) {
  Document.Decree(kDecree617of2006);
  EXPECT_FALSE(IsKpAdjustmentWithinLimit(std::numeric_limits<double>::quiet_NaN()));
}

struct TRoundingCase {
  int DocumentType;
  int Decree;
  bool WholeCrowns;
  bool TensOfCrowns;
  bool CostValueMode;
  bool ExpectWhole;
  bool ExpectTens;
  bool ExpectCostValue;
};

// The first three flags are what the section stores, the last three what the rules answer. They
// differ where the decree or the document type overrules a stored switch.
const TRoundingCase kRoundingCases[] = {
    {1, kDecree199of2014, true, false, false, true, false, false},
    {1, kDecree199of2014, false, false, false, false, false, false},
    // 178/1994 rounds to whole crowns whatever the switch says
    {1, kDecree178of1994, false, false, false, true, false, false},
    // tens of crowns only before 178/1994
    {1, kDecree611of1992, false, true, false, false, true, false},
    {1, kDecree178of1994, false, true, false, true, false, false},
    // cost value only after 295/1995
    {1, kDecree295of1995, false, false, true, false, false, false},
    {1, kDecree540of2002, false, false, true, false, false, true},
    {1, kPrinciples14Feb2008, false, false, true, false, false, true},
    // none of them outside the official valuation
    {2, kDecree611of1992, true, true, true, false, false, false},
    {5, kDecree199of2014, true, false, true, false, false, false},
};

TEST_F(SectionRulesTest, RoundingAndCostValueSwitches) {
  for (const TRoundingCase &c : kRoundingCases) {
    SCOPED_TRACE(testing::Message() << c.DocumentType << " " << c.Decree);
    Document.DocumentType(c.DocumentType);
    Document.Decree(c.Decree);
    // All three switches are written in each pass, so nothing remains from the previous case.
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.CeleKC = c.WholeCrowns;
      s.Cele10KC = c.TensOfCrowns;
      s.VecnaHodnota = c.CostValueMode;
    });
    EXPECT_EQ(RoundPricesToWholeCrowns(CurrentSection()), c.ExpectWhole);
    EXPECT_EQ(RoundPricesToTensOfCrowns(CurrentSection()), c.ExpectTens);
    EXPECT_EQ(IsCostValueSectionActive(CurrentSection()), c.ExpectCostValue);
  }
}

} // namespace

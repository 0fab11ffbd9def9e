// The decree, state-property procedure, lexicon version and agricultural-price
// decree in force on a date, at every boundary of their tables.

#include "decree/uIdPredpisu.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/helpers/unDataOddilu.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A calendar date as a plain aggregate, so that the tables below can write it as {2016, 2, 12} and
// a failed check can print it. Lookups never take it directly: they get the day count from
// Number().
struct TDate {
  int Year;
  int Month;
  int Day;
  // Gives a whole day count with no time of day, so one day earlier or later is simply minus or
  // plus 1; {2014, 1, 1} gives 41640.
  int Number() const { return DayNumber(Year, Month, Day); }
};

// Lets a date be streamed into the failure messages, day first and without padding: {2016, 2, 12}
// prints as 12.2.2016.
std::ostream &operator<<(std::ostream &os, const TDate &d) { return os << d.Day << '.' << d.Month << '.' << d.Year; }

// One row of a decree table: Id applies from From.
struct TBoundary {
  int Id;
  // The first day on which Id applies, itself included. No end is stored: a row ends the day
  // before the next newer row starts.
  TDate From;
};

// The day before, of and after every boundary; idBefore applies before the oldest one.
template <typename Lookup>
void CheckBoundaries(const std::vector<TBoundary> &newestFirst, int idBefore, Lookup lookup) {
  // Rows must run from newest to oldest, because the row at i + 1 is taken as the one in force
  // just before row i. Starts must also lie at least two days apart, or day + 1 would already
  // belong to the newer row. An empty table passes without a single check.
  for (size_t i = 0; i < newestFirst.size(); ++i) {
    const TBoundary &b = newestFirst[i];
    // For kDecree441of2013 at index 3, the day before 1.1.2014 must give the row at index 4,
    // kDecree450of2012. The last row has no older neighbour, so idBefore stands in and the index
    // stays within the table.
    const int before = i + 1 < newestFirst.size() ? newestFirst[i + 1].Id : idBefore;
    const int day = b.From.Number();
    EXPECT_EQ(lookup(day - 1), before) << "day before " << b.From;
    EXPECT_EQ(lookup(day), b.Id) << "day of " << b.From;
    EXPECT_EQ(lookup(day + 1), b.Id) << "day after " << b.From;
  }
}

// Google Test builds a new fixture for each test, so no test inherits the Document of another. The
// tests that need no document use plain TEST, under other suite names, because one suite cannot
// mix TEST and TEST_F.
class DecreeDatesTest : public ::testing::Test {
protected:
  TDocumentState Document;
};

// ---------------------------------------------------------------- day numbers

TEST(DayNumbers, CountDaysFrom30December1899) {
  // Covers the zero day, negative numbers before it and the century rule for leap years. 29.2.2000
  // exists and takes 36585, while 2100 has no such day: 1.3.2100 is 36524 days after 1.3.2000, so
  // 36586 becomes 73110.
  const struct {
    TDate Date;
    int Number;
  } cases[] = {
      {{1899, 12, 30}, 0},    {{1899, 12, 31}, 1},     {{1900, 1, 1}, 2},      {{1800, 1, 1}, -36522},
      {{1950, 1, 1}, 18264},  {{1970, 1, 1}, 25569},   {{2000, 2, 29}, 36585}, {{2000, 3, 1}, 36586},
      {{2009, 1, 30}, 39843}, {{2013, 12, 31}, 41639}, {{2014, 1, 1}, 41640},  {{2016, 2, 12}, 42412},
      {{2100, 3, 1}, 73110},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.Date.Number(), c.Number) << c.Date;
  // Checked by the compiler, so DayNumber must stay usable in constant expressions; the tables of
  // double dates below also rely on that, as braces accept an int for a double only when it is a
  // constant.
  static_assert(DayNumber(2014, 1, 1) == 41640);
}

// ---------------------------------------------------------------- decrees of the Ministry of Finance

const std::vector<TBoundary> kDecrees = {
    {kDecree53of2016, {2016, 2, 12}},  {kDecree345of2015, {2016, 1, 1}},  {kDecree199of2014, {2014, 10, 1}},
    {kDecree441of2013, {2014, 1, 1}},  {kDecree450of2012, {2013, 1, 1}},  {kDecree387of2011, {2012, 1, 1}},
    {kDecree364of2010, {2011, 1, 1}},  {kDecree460of2009, {2010, 1, 1}},  {kDecree456of2008, {2009, 1, 1}},
    {kDecree3of2008, {2008, 2, 1}},    {kDecree76of2007, {2007, 4, 13}},  {kDecree617of2006, {2007, 1, 1}},
    {kDecree640of2004, {2005, 1, 1}},  {kDecree452of2003, {2004, 1, 1}},  {kDecree540of2002, {2003, 1, 1}},
    {kDecree325of2002, {2002, 7, 19}}, {kDecree338of2001, {2001, 10, 1}}, {kDecree173of2000, {2000, 7, 1}},
    {kDecree127of1999, {1999, 7, 1}},  {kDecree279of1997, {1998, 1, 1}},  {kDecree295of1995, {1996, 1, 1}},
    {kDecree178of1994, {1994, 11, 1}}, {kDecree611of1992, {1993, 1, 1}},  {kDecree110of1992, {1992, 2, 21}},
    {kDecree393of1991, {1991, 11, 1}}, {kDecree40of1991, {1991, 1, 21}},  {kDecree589of1990, {1991, 1, 1}},
    {kDecree316of1990, {1990, 9, 1}},  {kDecree182of1988, {1989, 1, 1}},
};

TEST_F(DecreeDatesTest, OfficialValuationTakesTheDecreeInForceOnTheDay) {
  // CheckBoundaries sees only the rows it is given, so a row lost from the table would otherwise
  // shrink the test unnoticed.
  ASSERT_EQ(kDecrees.size(), 29u);
  // The id expected before the oldest row is that row's own id, so kDecree182of1988 also answers
  // for dates before 1.1.1989.
  CheckBoundaries(kDecrees, kDecree182of1988, [](int day) { return DecreeIdForDate(dpUredni, day); });
}

TEST_F(DecreeDatesTest, OfficialValuationCutsTheTimeOfDay) {
  // The fraction must be dropped, not rounded: 31.12.2013 plus 0.999 is 41639.999 and still
  // belongs to kDecree450of2012, while rounding would give 41640 and the next decree. In the same
  // way 42412 - 0.25 falls on 11.2.2016.
  const struct {
    double Date;
    int Id;
  } cases[] = {
      {DayNumber(2014, 1, 1), kDecree441of2013},
      {DayNumber(2013, 12, 31), kDecree450of2012},
      {DayNumber(2013, 12, 31) + 0.999, kDecree450of2012},
      {DayNumber(2016, 2, 12) + 0.75, kDecree53of2016},
      {DayNumber(2016, 2, 12) - 0.25, kDecree345of2015},
      {DayNumber(1950, 1, 1), kDecree182of1988},
      {0, kDecree182of1988},
      {DayNumber(2100, 1, 1), kDecree53of2016},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DecreeIdForDate(dpUredni, c.Date), c.Id) << c.Date;
}

// ---------------------------------------------------------------- state-property procedures

const std::vector<TBoundary> kRegimes = {
    {kProcedures1Apr2010, {2010, 4, 1}},
    {kPrinciples1Jan2010, {2010, 1, 1}},
    {kPrinciples30Jan2009, {2009, 1, 30}},
    {kPrinciples1May2008, {2008, 5, 1}},
};

TEST_F(DecreeDatesTest, StatePropertyTakesTheProcedureByDate) {
  // Here the id for earlier dates has no row of its own: kPrinciples14Feb2008 answers for each
  // date before 1.5.2008, even day 0.
  CheckBoundaries(kRegimes, kPrinciples14Feb2008, [](int day) { return DecreeIdForDate(dpMajetekStatu, day); });
}

TEST_F(DecreeDatesTest, StatePropertyComparesTheDateWithItsTime) {
  // A moment just short of a boundary stays with the older id: 39843 - 0.25 is 39842.75, below the
  // start of kPrinciples30Jan2009, so kPrinciples1May2008 still applies.
  const struct {
    double Date;
    int Id;
  } cases[] = {
      {DayNumber(2009, 1, 30), kPrinciples30Jan2009},
      {DayNumber(2009, 1, 29), kPrinciples1May2008},
      {DayNumber(2009, 1, 30) - 0.25, kPrinciples1May2008},
      {DayNumber(2009, 1, 30) + 0.5, kPrinciples30Jan2009},
      {DayNumber(2010, 4, 1), kProcedures1Apr2010},
      {DayNumber(2010, 4, 1) - 0.001, kPrinciples1Jan2010},
      {DayNumber(2008, 2, 13), kPrinciples14Feb2008},
      {DayNumber(2000, 1, 1), kPrinciples14Feb2008},
      {0, kPrinciples14Feb2008},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DecreeIdForDate(dpMajetekStatu, c.Date), c.Id) << c.Date;
}

TEST_F(DecreeDatesTest, GuidelineValueTakesDecree419of2013AndOtherMethodologiesNone) {
  const double dates[] = {0, DayNumber(1990, 1, 1), DayNumber(2014, 1, 1), DayNumber(2016, 2, 12) + 0.5};
  for (double date : dates) {
    EXPECT_EQ(DecreeIdForDate(dpSmernaHodnota, date), kDecree419of2013) << date;
    // The element type is spelled out because a braced list is deduced only when its elements
    // share one type. The result 0 means that no decree applies.
    for (int methodology : std::initializer_list<int>{-1, dpNedefinovany, dpSkodaNaLese, dpTrzni, dpMakler, 7})
      EXPECT_EQ(DecreeIdForDate(methodology, date), 0) << methodology << " at " << date;
  }
}

// ---------------------------------------------------------------- lexicon and agricultural decrees

const std::vector<TBoundary> kLexicon = {
    {20151215, {2016, 1, 1}}, {20141216, {2015, 2, 1}}, {20131216, {2014, 2, 1}}, {20121214, {2013, 2, 1}},
    {20111215, {2012, 2, 1}}, {20101215, {2011, 2, 1}}, {20091215, {2010, 2, 1}}, {20081215, {2009, 2, 1}},
    {20071215, {2008, 2, 1}}, {20061215, {2007, 2, 1}}, {20051130, {2006, 1, 1}}, {20041131, {2005, 1, 1}},
    {20031201, {2004, 2, 1}}, {20030228, {2003, 4, 1}}, {20011130, {2002, 1, 1}}, {20001120, {2001, 1, 1}},
    {19991105, {2000, 1, 1}},
};

TEST_F(DecreeDatesTest, LexiconVersionInForceOnTheDay) {
  ASSERT_EQ(kLexicon.size(), 17u);
  CheckBoundaries(kLexicon, 19991105, [](int day) { return LexiconVersionForDate(day); });
  // Version 20141216 starts on 1.2.2015, so the last day of January still gets 20131216. Starts
  // fall on the first of January, February or April, so the year alone does not decide the
  // version.
  EXPECT_EQ(LexiconVersionForDate(DayNumber(2015, 1, 31)), 20131216);
  EXPECT_EQ(LexiconVersionForDate(DayNumber(1995, 6, 1)), 19991105);
}

// One row for each year from 1996 to 2016, each starting on 1 January.
const std::vector<TBoundary> kAgricultural = {
    {20151210, {2016, 1, 1}}, {20140298, {2015, 1, 1}}, {20130356, {2014, 1, 1}}, {20120412, {2013, 1, 1}},
    {20110358, {2012, 1, 1}}, {20100340, {2011, 1, 1}}, {20090427, {2010, 1, 1}}, {20080412, {2009, 1, 1}},
    {20070287, {2008, 1, 1}}, {20060468, {2007, 1, 1}}, {20050456, {2006, 1, 1}}, {20040570, {2005, 1, 1}},
    {20030387, {2004, 1, 1}}, {20020463, {2003, 1, 1}}, {20010380, {2002, 1, 1}}, {20000387, {2001, 1, 1}},
    {19990298, {2000, 1, 1}}, {19980262, {1999, 1, 1}}, {19970285, {1998, 1, 1}}, {19960282, {1997, 1, 1}},
    {19950215, {1996, 1, 1}},
};

TEST_F(DecreeDatesTest, AgriculturalDecreeInForceOnTheDay) {
  ASSERT_EQ(kAgricultural.size(), 21u);
  CheckBoundaries(kAgricultural, 19950215, [](int day) { return AgriculturalDecreeForDate(day); });
  EXPECT_EQ(AgriculturalDecreeForDate(DayNumber(1990, 6, 1)), 19950215);
}

TEST(DecreeDates, AgriculturalDecreesCarryTheNamesShownInTheProjectProperties) {
  // The name cannot be worked out from the id: 20140298 goes with 298/2014, but 20151210 goes with
  // 344/2015.
  const struct {
    int Id;
    const char *Name;
  } cases[] = {
      {20151210, "344/2015 Sb."}, {20140298, "298/2014 Sb."}, {20130356, "356/2013 Sb."}, {20120412, "412/2012 Sb."},
      {20110358, "358/2011 Sb."}, {20100340, "340/2010 Sb."}, {20090427, "427/2009 Sb."}, {20080412, "412/2008 Sb."},
      {20070287, "287/2007 Sb."}, {20060468, "468/2006 Sb."}, {20050456, "456/2005 Sb."}, {20040570, "570/2004 Sb."},
      {20030387, "387/2003 Sb."}, {20020463, "463/2002 Sb."}, {20010380, "380/2001 Sb."}, {20000387, "387/2000 Sb."},
      {19990298, "298/1999 Sb."}, {19980262, "262/1998 Sb."}, {19970285, "285/1997 Sb."}, {19960282, "282/1996 Sb."},
      {19950215, "215/1995 Sb."},
  };
  // Stops the test on unequal lengths, before the loop indexes both tables with one counter. The
  // rows must also match in order.
  ASSERT_EQ(std::size(cases), kAgriculturalDecreeDates.size());
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(kAgriculturalDecreeDates[i].Id, cases[i].Id) << i;
    // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(kAgriculturalDecreeDates[i].Name, cases[i].Name) << i;
  }
}

// ---------------------------------------------------------------- regime decree ids

TEST(DecreeDates, EffectiveDecreeForRegime) {
  // Among these ids, kProcedures1Apr2010 alone is replaced by a decree chosen by date. Date 0
  // gives it kDecree450of2012, not the oldest decree that DecreeIdForDate returns for 0. The other
  // ids come back unchanged, even kDecree441of2013 with a date in 2010.
  const struct {
    int DecreeId;
    int Date;
    int Effective;
  } cases[] = {
      {kProcedures1Apr2010, 0, kDecree450of2012},
      {kProcedures1Apr2010, DayNumber(2014, 1, 1), kDecree441of2013},
      {kProcedures1Apr2010, DayNumber(2013, 12, 31), kDecree450of2012},
      {kProcedures1Apr2010, DayNumber(2010, 4, 1), kDecree460of2009},
      {kProcedures1Apr2010, DayNumber(2016, 2, 12), kDecree53of2016},
      {kPrinciples1Jan2010, 0, kPrinciples1Jan2010},
      {kPrinciples1Jan2010, DayNumber(2014, 1, 1), kPrinciples1Jan2010},
      {kPrinciples14Feb2008, DayNumber(2008, 3, 1), kPrinciples14Feb2008},
      {kDecree441of2013, DayNumber(2010, 1, 1), kDecree441of2013},
      {0, DayNumber(2014, 1, 1), 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(EffectiveDecreeForRegime(c.DecreeId, c.Date), c.Effective) << c.DecreeId << " at " << c.Date;
}

TEST(DecreeDates, NormalizeRegimeDecreeId) {
  // The four decrees in force from 1.1.2010 to 31.12.2013 fold into kProcedures1Apr2010, while
  // their neighbours kDecree456of2008 and kDecree441of2013 stay as they are. That id maps to
  // itself, so normalizing twice changes nothing.
  const struct {
    int DecreeId;
    int Normalized;
  } cases[] = {
      {kDecree456of2008, kDecree456of2008},
      {kDecree460of2009, kProcedures1Apr2010},
      {kDecree364of2010, kProcedures1Apr2010},
      {kDecree387of2011, kProcedures1Apr2010},
      {kDecree450of2012, kProcedures1Apr2010},
      {kDecree441of2013, kDecree441of2013},
      {kPrinciples1Jan2010, kPrinciples1Jan2010},
      {kProcedures1Apr2010, kProcedures1Apr2010},
      {0, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(NormalizeRegimeDecreeId(c.DecreeId), c.Normalized) << c.DecreeId;
}

} // namespace

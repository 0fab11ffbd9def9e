// Decree-version predicates with decrees and principles regimes in force, the
// register of decrees and regimes, and the data-file services the document
// core calls.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uNazvyObci.h"
#include "decree/uPredpisy.h"
#include "decree/uSeznamPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/decree/RegisterIds.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// GoogleTest builds a new fixture object for each TEST_F, so Document is constructed before every
// test body and destroyed after it. The tests set a decree through Document and then query
// CurrentSection(). The register and name tests use plain TEST because they need no document.
class DecreeTest : public ::testing::Test {
protected:
  TDocumentState Document;
};

// Listed by hand, oldest first, separately from kRegimeRegister. A new regime must be added here
// too, or the loops over this vector will not cover it.
const std::vector<int> kRegimeIds = {kPrinciples14Feb2008, kPrinciples1May2008, kPrinciples30Jan2009,
                                     kPrinciples1Jan2010, kProcedures1Apr2010};

// ---------------------------------------------------------------- ordering predicates

enum TOp { opCurrent, opEarlier, opLater, opAtLeast };

// One question put to the ordering predicates: with InForce set on the document, Op asked about
// Argument must answer Expected. InForce 0 means that no decree is set.
struct TOrderCase {
  int InForce;
  TOp Op;
  int Argument;
  bool Expected;
};

// Dispatches to the predicate under test. It reads CurrentSection() at the moment of the call, so
// the caller must set the decree in force first.
bool Ask(TOp op, int argument) {
  switch (op) {
  case opCurrent:
    return IsCurrentDecree(CurrentSection(), argument);
  case opEarlier:
    return IsDecreeEarlierThan(CurrentSection(), argument);
  case opLater:
    return IsDecreeLaterThan(CurrentSection(), argument);
  case opAtLeast:
    return IsDecreeAtLeast(CurrentSection(), argument);
  }
  // Reached only if op holds none of the four enumerators; it gives the function a value on every
  // path.
  return false;
}

const char *OpName(TOp op) {
  // Indexed by the enumerator's value, so the order must match TOp: opLater is 2 and yields
  // "IsDecreeLaterThan". A new operation needs an entry here and a case in Ask.
  static const char *const names[] = {"IsCurrentDecree", "IsDecreeEarlierThan", "IsDecreeLaterThan", "IsDecreeAtLeast"};
  return names[op];
}

// The comparison is not symmetric once regimes are involved. With a regime in force, a decree
// argument is judged as if the regime stood between 456/2008 and 460/2009. With a decree in force,
// every regime argument counts as later. So 460/2009 in force is earlier than the regime of
// 14.02.2008, and that regime in force is also earlier than 460/2009. Two regimes compare by their
// own order.
const TOrderCase kOrderCases[] = {
    // an ordinary decree in force
    {kDecree441of2013, opAtLeast, kDecree441of2013, true},
    {kDecree441of2013, opLater, kDecree441of2013, false},
    {kDecree441of2013, opEarlier, kDecree441of2013, false},
    {kDecree441of2013, opCurrent, kDecree441of2013, true},
    {kDecree441of2013, opEarlier, kPrinciples14Feb2008, true},
    {kDecree441of2013, opLater, kDecree460of2009, true},
    {kDecree441of2013, opEarlier, kDecree199of2014, true},
    {kDecree441of2013, opAtLeast, kProcedures1Apr2010, false},
    // decrees on both sides of 460/2009 with a decree in force
    {kDecree456of2008, opEarlier, kDecree460of2009, true},
    {kDecree456of2008, opLater, kDecree3of2008, true},
    {kDecree456of2008, opAtLeast, kDecree460of2009, false},
    {kDecree460of2009, opAtLeast, kDecree460of2009, true},
    {kDecree460of2009, opLater, kDecree456of2008, true},
    {kDecree460of2009, opEarlier, kPrinciples14Feb2008, true},
    {kDecree460of2009, opLater, kPrinciples14Feb2008, false},
    // the regime of 14.02.2008 in force
    {kPrinciples14Feb2008, opEarlier, kDecree364of2010, true},
    {kPrinciples14Feb2008, opAtLeast, kDecree364of2010, false},
    {kPrinciples14Feb2008, opLater, kDecree364of2010, false},
    {kPrinciples14Feb2008, opLater, kDecree3of2008, true},
    {kPrinciples14Feb2008, opAtLeast, kDecree3of2008, true},
    {kPrinciples14Feb2008, opEarlier, kPrinciples30Jan2009, true},
    {kPrinciples14Feb2008, opAtLeast, kPrinciples14Feb2008, true},
    {kPrinciples14Feb2008, opCurrent, kPrinciples14Feb2008, true},
    {kPrinciples14Feb2008, opCurrent, kDecree460of2009, false},
    // a regime sorts between 456/2008 and 460/2009
    {kPrinciples1May2008, opEarlier, kDecree460of2009, true},
    {kPrinciples1May2008, opLater, kDecree456of2008, true},
    {kPrinciples1May2008, opAtLeast, kDecree456of2008, true},
    {kPrinciples1May2008, opEarlier, kDecree456of2008, false},
    {kPrinciples1May2008, opAtLeast, kDecree460of2009, false},
    {kPrinciples1May2008, opLater, kDecree460of2009, false},
    {kPrinciples1May2008, opCurrent, kPrinciples1May2008, true},
    {kPrinciples1May2008, opEarlier, kPrinciples30Jan2009, true},
    {kPrinciples1May2008, opLater, kPrinciples14Feb2008, true},
    // the regime of 30.01.2009
    {kPrinciples30Jan2009, opEarlier, kDecree460of2009, true},
    {kPrinciples30Jan2009, opLater, kDecree456of2008, true},
    {kPrinciples30Jan2009, opEarlier, kDecree364of2010, true},
    {kPrinciples30Jan2009, opAtLeast, kDecree441of2013, false},
    {kPrinciples30Jan2009, opAtLeast, kDecree3of2008, true},
    {kPrinciples30Jan2009, opEarlier, kDecree53of2016, true},
    {kPrinciples30Jan2009, opLater, kDecree182of1988, true},
    // the regime of 01.04.2010
    {kProcedures1Apr2010, opEarlier, kProcedures1Apr2010, false},
    {kProcedures1Apr2010, opAtLeast, kPrinciples1Jan2010, true},
    {kProcedures1Apr2010, opAtLeast, kPrinciples14Feb2008, true},
    {kProcedures1Apr2010, opEarlier, kPrinciples1Jan2010, false},
    {kProcedures1Apr2010, opEarlier, kDecree460of2009, true},
    {kProcedures1Apr2010, opLater, kDecree456of2008, true},
    {kProcedures1Apr2010, opAtLeast, kDecree450of2012, false},
    // no decree set
    {0, opLater, kDecree182of1988, false},
    {0, opAtLeast, kDecree182of1988, false},
    {0, opEarlier, kDecree182of1988, true},
    {0, opEarlier, kDecree460of2009, true},
    {0, opAtLeast, kPrinciples14Feb2008, false},
    {0, opCurrent, 0, true},
};

TEST_F(DecreeTest, OrderingPredicatesFollowTheRegimeRule) {
  for (const TOrderCase &c : kOrderCases) {
    // The decree must be set before Ask runs, since the predicates get only the current section
    // and the argument.
    Document.Decree(c.InForce);
    EXPECT_EQ(Ask(c.Op, c.Argument), c.Expected)
        << "in force " << c.InForce << ", " << OpName(c.Op) << "(" << c.Argument << ")";
  }
}

// Checks the identities that tie the four predicates together for every pair of ids, rather than
// fixed answers. Zero and the guideline decree are added so that the identities are also proved
// for "no decree" and for that special id, both as the decree in force and as the argument.
TEST_F(DecreeTest, AtLeastIsNotEarlierAndLaterIsAtLeastButNotCurrent) {
  std::vector<int> ids = AllRegisterIds();
  ids.push_back(0);
  ids.push_back(kGuidelineDecree.Id);
  for (int inForce : ids) {
    Document.Decree(inForce);
    for (int x : ids) {
      EXPECT_EQ(IsDecreeAtLeast(CurrentSection(), x), !IsDecreeEarlierThan(CurrentSection(), x))
          << inForce << " vs " << x;
      // Later is the strict form of at least: for equal ids, at least and current are both true,
      // so later must be false.
      EXPECT_EQ(IsDecreeLaterThan(CurrentSection(), x),
                IsDecreeAtLeast(CurrentSection(), x) && !IsCurrentDecree(CurrentSection(), x))
          << inForce << " vs " << x;
    }
  }
}

// Covers the decree-in-force side of the asymmetry. Even decrees issued after the regimes' dates,
// such as 53/2016, must answer that they are earlier than each regime.
TEST_F(DecreeTest, ADecreeInForceIsEarlierThanEveryRegime) {
  for (const TRegisterEntry &d : kDecreeRegister) {
    Document.Decree(d.Id);
    for (int regime : kRegimeIds) {
      EXPECT_TRUE(IsDecreeEarlierThan(CurrentSection(), regime)) << d.Id << " vs " << regime;
      EXPECT_FALSE(IsDecreeAtLeast(CurrentSection(), regime)) << d.Id << " vs " << regime;
    }
  }
}

// Covers the opposite side: the regime is in force and the decree is the argument. All five
// regimes must give the same answers, whatever their own dates.
TEST_F(DecreeTest, ARegimeInForceIsLaterThanTheDecreesBefore460of2009AndEarlierThanTheOthers) {
  for (int regime : kRegimeIds) {
    Document.Decree(regime);
    for (const TRegisterEntry &d : kDecreeRegister) {
      // The plain id comparison suffices because decree ids grow with the year and number.
      // 456/2008 falls on the true side and 460/2009 on the false side, so the switch happens
      // exactly between those two.
      const bool before460 = d.Id < kDecree460of2009;
      // Later and at least must agree here, because a regime is never the same id as a decree and
      // the case of equality cannot arise.
      EXPECT_EQ(IsDecreeLaterThan(CurrentSection(), d.Id), before460) << regime << " vs " << d.Name;
      EXPECT_EQ(IsDecreeAtLeast(CurrentSection(), d.Id), before460) << regime << " vs " << d.Name;
      EXPECT_EQ(IsDecreeEarlierThan(CurrentSection(), d.Id), !before460) << regime << " vs " << d.Name;
    }
  }
}

// Asking for at least the earliest regime doubles as a test for any regime. This relies on
// kPrinciples14Feb2008 having the lowest regime id and on every decree, as well as 0, lying below
// it.
TEST_F(DecreeTest, AtLeastTheFirstRegimeIsTheRegimeTest) {
  std::vector<int> ids = AllRegisterIds();
  ids.push_back(0);
  for (int id : ids) {
    Document.Decree(id);
    EXPECT_EQ(IsDecreeAtLeast(CurrentSection(), kPrinciples14Feb2008), IsPrinciplesRegimeInForce(CurrentSection()))
        << id;
    EXPECT_EQ(IsPrinciplesRegimeInForce(CurrentSection()), id >= kPrinciples14Feb2008) << id;
  }
}

// ---------------------------------------------------------------- section flags

TEST_F(DecreeTest, StatePropertyRegimeAndBrokerDocument) {
  // The flag follows the value set through Document.Regime, not the decree in force. It must be
  // false at the start, become true with a regime set and return to false when the value goes back
  // to 0.
  EXPECT_FALSE(HasStatePropertyRegime(CurrentSection()));
  Document.Regime(kProcedures1Apr2010);
  EXPECT_TRUE(HasStatePropertyRegime(CurrentSection()));
  Document.Regime(0);
  EXPECT_FALSE(HasStatePropertyRegime(CurrentSection()));

  // Only dpMakler counts as a broker document; the undefined type and the five remaining types
  // listed must answer false.
  const struct {
    int DocumentType;
    bool Broker;
  } cases[] = {{dpNedefinovany, false}, {dpUredni, false}, {dpMajetekStatu, false}, {dpSkodaNaLese, false},
               {dpTrzni, false},        {dpMakler, true},  {dpSmernaHodnota, false}};
  for (const auto &c : cases) {
    Document.DocumentType(c.DocumentType);
    EXPECT_EQ(IsBrokerDocument(CurrentSection()), c.Broker) << c.DocumentType;
  }
}

// ---------------------------------------------------------------- composite tests

struct TCompositeCase {
  // The id put in force, or written into a local section, before the row is checked.
  int InForce;
  // Strict bound: 295/1995 itself is false and 279/1997 is the first true row. The pond and
  // building variants must give the same answer.
  bool LaterThan295of1995;
  // Both ends are excluded, so 295/1995 and 441/2013 are false while 450/2012 is true.
  bool Between295And441;
  // The lower bound is included. Regimes are false although their ids exceed that of 441/2013,
  // because they rank before 460/2009.
  bool AtLeast441of2013;
  // Includes 338/2001 and excludes 441/2013; regimes fall inside the range.
  bool From338Before441;
  // Includes 3/2008 and has no upper limit, but excludes every regime.
  bool AtLeast3of2008NoRegime;
};

// The regime rows equal the 456/2008 row in every column but the last, which follows from their
// place just after that decree. With 0 in force every test is false.
const TCompositeCase kCompositeCases[] = {
    {0, false, false, false, false, false},
    {kDecree182of1988, false, false, false, false, false},
    {kDecree110of1992, false, false, false, false, false},
    {kDecree178of1994, false, false, false, false, false},
    {kDecree295of1995, false, false, false, false, false},
    {kDecree279of1997, true, true, false, false, false},
    {kDecree127of1999, true, true, false, false, false},
    {kDecree173of2000, true, true, false, false, false},
    {kDecree338of2001, true, true, false, true, false},
    {kDecree325of2002, true, true, false, true, false},
    {kDecree76of2007, true, true, false, true, false},
    {kDecree3of2008, true, true, false, true, true},
    {kDecree456of2008, true, true, false, true, true},
    {kDecree460of2009, true, true, false, true, true},
    {kDecree450of2012, true, true, false, true, true},
    {kDecree441of2013, true, false, true, false, true},
    {kDecree199of2014, true, false, true, false, true},
    {kDecree53of2016, true, false, true, false, true},
    {kPrinciples14Feb2008, true, true, false, true, false},
    {kPrinciples1May2008, true, true, false, true, false},
    {kPrinciples30Jan2009, true, true, false, true, false},
    {kPrinciples1Jan2010, true, true, false, true, false},
    {kProcedures1Apr2010, true, true, false, true, false},
};

TEST_F(DecreeTest, CompositeTests) {
  for (const TCompositeCase &c : kCompositeCases) {
    Document.Decree(c.InForce);
    EXPECT_EQ(IsDecreeLaterThan295of1995(CurrentSection()), c.LaterThan295of1995) << c.InForce;
    EXPECT_EQ(IsPondDecreeLaterThan295of1995(CurrentSection()), c.LaterThan295of1995) << c.InForce;
    EXPECT_EQ(IsBuildingDecreeLaterThan295of1995(CurrentSection()), c.LaterThan295of1995) << c.InForce;
    EXPECT_EQ(IsDecreeBetween295of1995And441of2013(CurrentSection()), c.Between295And441) << c.InForce;
    EXPECT_EQ(IsDecreeAtLeast441of2013(CurrentSection()), c.AtLeast441of2013) << c.InForce;
    EXPECT_EQ(IsBuildingDecreeAtLeast441of2013(CurrentSection()), c.AtLeast441of2013) << c.InForce;
    EXPECT_EQ(IsDecreeFrom338of2001Before441of2013(CurrentSection()), c.From338Before441) << c.InForce;
    EXPECT_EQ(IsDecreeAtLeast3of2008NoRegime(CurrentSection()), c.AtLeast3of2008NoRegime) << c.InForce;
  }
}

// The section forms answer for the section given, whatever section is loaded.
TEST_F(DecreeTest, CompositeTestsOfASectionIgnoreTheLoadedOne) {
  for (const TCompositeCase &c : kCompositeCases) {
    // The loaded decree must differ from the one under test, otherwise a predicate reading the
    // loaded section could pass unnoticed. 53/2016 serves for all rows but its own, where 182/1988
    // takes over. For the 0 row, for instance, reading the loaded 53/2016 would give true for
    // "later than 295/1995" instead of false.
    Document.Decree(c.InForce == kDecree53of2016 ? kDecree182of1988 : kDecree53of2016);
    TDataOddilu section;
    // Only the decree is set on this local section, so the answers must depend on Vyhlaska alone.
    section.Vyhlaska = c.InForce;
    EXPECT_EQ(IsDecreeLaterThan295of1995(section), c.LaterThan295of1995) << c.InForce;
    EXPECT_EQ(IsPondDecreeLaterThan295of1995(section), c.LaterThan295of1995) << c.InForce;
    EXPECT_EQ(IsBuildingDecreeLaterThan295of1995(section), c.LaterThan295of1995) << c.InForce;
    EXPECT_EQ(IsDecreeBetween295of1995And441of2013(section), c.Between295And441) << c.InForce;
    EXPECT_EQ(IsDecreeAtLeast441of2013(section), c.AtLeast441of2013) << c.InForce;
    EXPECT_EQ(IsBuildingDecreeAtLeast441of2013(section), c.AtLeast441of2013) << c.InForce;
    EXPECT_EQ(IsDecreeFrom338of2001Before441of2013(section), c.From338Before441) << c.InForce;
    EXPECT_EQ(IsDecreeAtLeast3of2008NoRegime(section), c.AtLeast3of2008NoRegime) << c.InForce;
  }
}

// The two predicates part ways for regimes: the general ordering ranks them after 3/2008, while
// the composite rejects them. Replacing one call with the other would change the result for
// documents under a regime.
TEST_F(DecreeTest, RegimesAreAtLeast3of2008YetNotWithoutRegime) {
  for (int regime : kRegimeIds) {
    Document.Decree(regime);
    EXPECT_TRUE(IsDecreeAtLeast(CurrentSection(), kDecree3of2008)) << regime;
    EXPECT_FALSE(IsDecreeAtLeast3of2008NoRegime(CurrentSection())) << regime;
  }
}

// ---------------------------------------------------------------- register

TEST(DecreeRegister, TwentyNineDecreesNewestFirst) {
  const QVector<TSeznamPolozka> list = NaplnSeznamPredpisu();
  // ASSERT rather than EXPECT, so that a list of the wrong size, perhaps empty, ends the test
  // before first() and last() are called.
  ASSERT_EQ(list.size(), 29);
  EXPECT_EQ(list.first(), (TSeznamPolozka{QStringLiteral("53/2016 Sb."), kDecree53of2016}));
  EXPECT_EQ(list.last(), (TSeznamPolozka{QStringLiteral("182/1988 Sb."), kDecree182of1988}));
  EXPECT_TRUE(list.contains(TSeznamPolozka{QStringLiteral("110/1992 Sb."), kDecree110of1992}));
  // Starts at 1 because each entry is compared with its predecessor. The strict comparison rules
  // out duplicate ids as well as wrong order.
  for (qsizetype i = 1; i < list.size(); ++i)
    EXPECT_GT(list[i - 1].Id, list[i].Id) << list[i].Name.toStdString();
}

TEST(DecreeRegister, NamesCarryNumberAndYearOfTheIdSave110of1992) {
  for (const TSeznamPolozka &e : NaplnSeznamPredpisu()) {
    if (e.Id == kDecree110of1992) {
      EXPECT_EQ(e.Name, QStringLiteral("110/1992 Sb."));
      continue;
    }
    // An id is the year times 10000 plus the number. For 20160053 the remainder gives 53 and the
    // division 2016, hence "53/2016 Sb.". The entry for 110/1992 is checked by its literal name
    // instead.
    EXPECT_EQ(e.Name, QStringLiteral("%1/%2 Sb.").arg(e.Id % 10000).arg(e.Id / 10000)) << e.Id;
  }
}

TEST(DecreeRegister, FiveRegimesNewestFirstNamedByTheirDates) {
  const QVector<TSeznamPolozka> expected = {
      {QStringLiteral("01.04.2010"), kProcedures1Apr2010},  {QStringLiteral("01.01.2010"), kPrinciples1Jan2010},
      {QStringLiteral("30.01.2009"), kPrinciples30Jan2009}, {QStringLiteral("01.05.2008"), kPrinciples1May2008},
      {QStringLiteral("14.02.2008"), kPrinciples14Feb2008},
  };
  // Comparing whole vectors checks the count, the order, the names and the ids at once.
  EXPECT_EQ(NaplnSeznamZasad(), expected);
}

// The two id ranges must not overlap: kFirstRegimeId is the lowest value a regime may have, and
// every decree stays below it.
TEST(DecreeRegister, EveryRegimeIsARegimeAndNoDecreeIs) {
  for (const TRegisterEntry &e : kRegimeRegister)
    EXPECT_GE(e.Id, kFirstRegimeId) << e.Name;
  for (const TRegisterEntry &e : kDecreeRegister)
    EXPECT_LT(e.Id, kFirstRegimeId) << e.Name;
}

// ---------------------------------------------------------------- data-file services

TEST(DataFileServices, FileReadExceptionQuotesTheFileName) {
  const EFileException e = FileReadException(QStringLiteral("data.0B7"));
  EXPECT_EQ(e.Message(), QStringLiteral("Chyba při čtení souboru \"data.0B7\""));
  // The message must read the same through a reference to the base class, as a handler catching
  // Exception would see it.
  const Exception &base = e;
  EXPECT_EQ(base.Message(), e.Message());
  EXPECT_THROW(throw FileReadException(QStringLiteral("data.007")), EFileException);
}

// Checks the starting values of KpValues and KpAreaName. The tests below overwrite both, so this
// expects that nothing has changed them before the body runs.
TEST_F(DecreeTest, SaleabilityCoefficientsStartAtOneWithTheNameOfNoArea) {
  for (double kp : KpValues)
    EXPECT_EQ(kp, 1.0);
  EXPECT_EQ(KpAreaName, QStringLiteral("..."));
}

TEST_F(DecreeTest, SaleabilityCoefficientsAreOneAndTheAreaNameKeptWhereNoKpFileIsRead) {
  // The cases lie at both ends of the register: no decree, decrees up to 295/1995, and decrees
  // from 419/2013 on. For these the call must return without throwing.
  const int decrees[] = {0,
                         kDecree182of1988,
                         kDecree178of1994,
                         kDecree295of1995,
                         kDecree419of2013,
                         kDecree441of2013,
                         kDecree199of2014,
                         kDecree345of2015,
                         kDecree53of2016};
  for (int decree : decrees) {
    Document.Decree(decree);
    // Values other than 1.0 are planted first, so the later check proves that the call resets them
    // and does not merely find them untouched. The planted area name must survive the same call.
    KpValues.fill(0.85);
    KpAreaName = QStringLiteral("Praha 1");
    LoadSaleabilityCoefficients(3);
    for (double kp : KpValues)
      EXPECT_EQ(kp, 1.0) << decree;
    EXPECT_EQ(KpAreaName, QStringLiteral("Praha 1")) << decree;
  }
}

TEST_F(DecreeTest, SaleabilityCoefficientsAreResetBeforeAKpFileIsConsulted) {
  // Decrees after 295/1995 and before 419/2013, plus two regimes, for which the call does go to a
  // file.
  const int decrees[] = {kDecree279of1997, kDecree3of2008, kDecree450of2012, kPrinciples14Feb2008, kPrinciples1Jan2010};
  for (int decree : decrees) {
    Document.Decree(decree);
    KpValues.fill(0.85);
    // No Kp file in the program folder: the read fails after the reset.
    EXPECT_THROW(LoadSaleabilityCoefficients(-2), EFileException) << decree;
    // The coefficients must already be 1.0 although the call threw. If the reset came after the
    // read, the planted 0.85 would remain and stale coefficients would outlive a failed load.
    for (double kp : KpValues)
      EXPECT_EQ(kp, 1.0) << decree;
  }
}

struct TNameCase {
  const char *A;
  const char *B;
  bool Same;
};

// Blanks are dropped wherever they stand, so "Praha - východ" becomes "Praha-východ" and matches
// "PRAHA-VÝCHOD". A hyphen is not a blank, so "Brno-venkov" differs from "Brno venkov". Accents
// count, while accented letters still match across case. A name of blanks alone equals the empty
// one.
const TNameCase kNameCases[] = {
    {"Kolín", "Kolín", true},
    {"Kolín", "KOLÍN", true},
    {"Praha 5", "Praha 5", true},
    {"Praha 5", "Praha 6", false},
    {"Praha 5", "Praha5", true},
    {"PRAHA-VÝCHOD", "Praha - východ", true},
    {"Plzeň-jih", "PLZEŇ-JIH", true},
    {"Brno-venkov", "Brno venkov", false},
    {"HAVÍŘOV", "Havirov", false},
    {"", "   ", true},
    {"Ústí nad Labem", "ÚSTÍNADLABEM", true},
};

TEST(NameComparison, SameNameIgnoringBlanksDisregardsBlanksAndLetterCase) {
  // The literals are decoded from UTF-8 before comparing, so that accented letters are single
  // characters whose case can be folded, as "KOLÍN" against "Kolín" needs.
  for (const TNameCase &c : kNameCases)
    EXPECT_EQ(SameNameIgnoringBlanks(QString::fromUtf8(c.A), QString::fromUtf8(c.B)), c.Same) << c.A << " / " << c.B;
}

} // namespace

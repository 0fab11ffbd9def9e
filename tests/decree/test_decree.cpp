// Decree-version predicates with decrees and principles regimes in force, the
// register of decrees and regimes, and the data-file services the document
// core calls.

#include "decree/uDataPredpisu.h"
#include "decree/uNazvyObci.h"
#include "decree/uPredpisy.h"
#include "decree/uSeznamPredpisu.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class DecreeTest : public ::testing::Test {
protected:
  TDocumentState Document;
};

const std::vector<int> kRegimeIds = {99990801, 99990805, 99990901, 99991001, 100001004};

std::vector<int> AllRegisterIds() {
  std::vector<int> ids;
  for (const TRegisterEntry &e : kDecreeRegister)
    ids.push_back(e.Id);
  for (const TRegisterEntry &e : kRegimeRegister)
    ids.push_back(e.Id);
  return ids;
}

// ---------------------------------------------------------------- ordering predicates

enum TOp { opCurrent, opEarlier, opLater, opAtLeast };

struct TOrderCase {
  int InForce;
  TOp Op;
  int Argument;
  bool Expected;
};

bool Ask(TOp op, int argument) {
  switch (op) {
  case opCurrent:
    return IsCurrentDecree(argument);
  case opEarlier:
    return IsDecreeEarlierThan(argument);
  case opLater:
    return IsDecreeLaterThan(argument);
  case opAtLeast:
    return IsDecreeAtLeast(argument);
  }
  return false;
}

const char *OpName(TOp op) {
  static const char *const names[] = {"IsCurrentDecree", "IsDecreeEarlierThan", "IsDecreeLaterThan", "IsDecreeAtLeast"};
  return names[op];
}

const TOrderCase kOrderCases[] = {
    // an ordinary decree in force
    {20130441, opAtLeast, 20130441, true},
    {20130441, opLater, 20130441, false},
    {20130441, opEarlier, 20130441, false},
    {20130441, opCurrent, 20130441, true},
    {20130441, opEarlier, 99990801, true},
    {20130441, opLater, 20090460, true},
    {20130441, opEarlier, 20140199, true},
    {20130441, opAtLeast, 100001004, false},
    // decrees on both sides of 460/2009 with a decree in force
    {20080456, opEarlier, 20090460, true},
    {20080456, opLater, 20080003, true},
    {20080456, opAtLeast, 20090460, false},
    {20090460, opAtLeast, 20090460, true},
    {20090460, opLater, 20080456, true},
    {20090460, opEarlier, 99990801, true},
    {20090460, opLater, 99990801, false},
    // the regime of 14.02.2008 in force
    {99990801, opEarlier, 20100364, true},
    {99990801, opAtLeast, 20100364, false},
    {99990801, opLater, 20100364, false},
    {99990801, opLater, 20080003, true},
    {99990801, opAtLeast, 20080003, true},
    {99990801, opEarlier, 99990901, true},
    {99990801, opAtLeast, 99990801, true},
    {99990801, opCurrent, 99990801, true},
    {99990801, opCurrent, 20090460, false},
    // a regime sorts between 456/2008 and 460/2009
    {99990805, opEarlier, 20090460, true},
    {99990805, opLater, 20080456, true},
    {99990805, opAtLeast, 20080456, true},
    {99990805, opEarlier, 20080456, false},
    {99990805, opAtLeast, 20090460, false},
    {99990805, opLater, 20090460, false},
    {99990805, opCurrent, 99990805, true},
    {99990805, opEarlier, 99990901, true},
    {99990805, opLater, 99990801, true},
    // the regime of 30.01.2009
    {99990901, opEarlier, 20090460, true},
    {99990901, opLater, 20080456, true},
    {99990901, opEarlier, 20100364, true},
    {99990901, opAtLeast, 20130441, false},
    {99990901, opAtLeast, 20080003, true},
    {99990901, opEarlier, 20160053, true},
    {99990901, opLater, 19880182, true},
    // the regime of 01.04.2010
    {100001004, opEarlier, 100001004, false},
    {100001004, opAtLeast, 99991001, true},
    {100001004, opAtLeast, 99990801, true},
    {100001004, opEarlier, 99991001, false},
    {100001004, opEarlier, 20090460, true},
    {100001004, opLater, 20080456, true},
    {100001004, opAtLeast, 20120450, false},
    // no decree set
    {0, opLater, 19880182, false},
    {0, opAtLeast, 19880182, false},
    {0, opEarlier, 19880182, true},
    {0, opEarlier, 20090460, true},
    {0, opAtLeast, 99990801, false},
    {0, opCurrent, 0, true},
};

TEST_F(DecreeTest, OrderingPredicatesFollowTheRegimeRule) {
  for (const TOrderCase &c : kOrderCases) {
    Document.Decree(c.InForce);
    EXPECT_EQ(Ask(c.Op, c.Argument), c.Expected)
        << "in force " << c.InForce << ", " << OpName(c.Op) << "(" << c.Argument << ")";
  }
}

TEST_F(DecreeTest, AtLeastIsNotEarlierAndLaterIsAtLeastButNotCurrent) {
  std::vector<int> ids = AllRegisterIds();
  ids.push_back(0);
  ids.push_back(kGuidelineDecree.Id);
  for (int inForce : ids) {
    Document.Decree(inForce);
    for (int x : ids) {
      EXPECT_EQ(IsDecreeAtLeast(x), !IsDecreeEarlierThan(x)) << inForce << " vs " << x;
      EXPECT_EQ(IsDecreeLaterThan(x), IsDecreeAtLeast(x) && !IsCurrentDecree(x)) << inForce << " vs " << x;
    }
  }
}

TEST_F(DecreeTest, ADecreeInForceIsEarlierThanEveryRegime) {
  for (const TRegisterEntry &d : kDecreeRegister) {
    Document.Decree(d.Id);
    for (int regime : kRegimeIds) {
      EXPECT_TRUE(IsDecreeEarlierThan(regime)) << d.Id << " vs " << regime;
      EXPECT_FALSE(IsDecreeAtLeast(regime)) << d.Id << " vs " << regime;
    }
  }
}

TEST_F(DecreeTest, ARegimeInForceIsLaterThanTheDecreesBefore460of2009AndEarlierThanTheOthers) {
  for (int regime : kRegimeIds) {
    Document.Decree(regime);
    for (const TRegisterEntry &d : kDecreeRegister) {
      const bool before460 = d.Id < 20090460;
      EXPECT_EQ(IsDecreeLaterThan(d.Id), before460) << regime << " vs " << d.Name;
      EXPECT_EQ(IsDecreeAtLeast(d.Id), before460) << regime << " vs " << d.Name;
      EXPECT_EQ(IsDecreeEarlierThan(d.Id), !before460) << regime << " vs " << d.Name;
    }
  }
}

TEST_F(DecreeTest, AtLeastTheFirstRegimeIsTheRegimeTest) {
  std::vector<int> ids = AllRegisterIds();
  ids.push_back(0);
  for (int id : ids) {
    Document.Decree(id);
    EXPECT_EQ(IsDecreeAtLeast(99990801), IsPrinciplesRegimeInForce()) << id;
    EXPECT_EQ(IsPrinciplesRegimeInForce(), id >= 99990801) << id;
  }
}

// ---------------------------------------------------------------- section flags

TEST_F(DecreeTest, StatePropertyRegimeAndBrokerDocument) {
  EXPECT_FALSE(HasStatePropertyRegime());
  Document.Regime(100001004);
  EXPECT_TRUE(HasStatePropertyRegime());
  Document.Regime(0);
  EXPECT_FALSE(HasStatePropertyRegime());

  const struct {
    int DocumentType;
    bool Broker;
  } cases[] = {{0, false}, {1, false}, {2, false}, {3, false}, {4, false}, {5, true}, {6, false}};
  for (const auto &c : cases) {
    Document.DocumentType(c.DocumentType);
    EXPECT_EQ(IsBrokerDocument(), c.Broker) << c.DocumentType;
  }
}

// ---------------------------------------------------------------- composite tests

struct TCompositeCase {
  int InForce;
  bool LaterThan295of1995;
  bool Between295And441;
  bool AtLeast441of2013;
  bool From338Before441;
  bool AtLeast3of2008NoRegime;
};

const TCompositeCase kCompositeCases[] = {
    {0, false, false, false, false, false},        {19880182, false, false, false, false, false},
    {19920221, false, false, false, false, false}, {19940178, false, false, false, false, false},
    {19950295, false, false, false, false, false}, {19970279, true, true, false, false, false},
    {19990127, true, true, false, false, false},   {20000173, true, true, false, false, false},
    {20010338, true, true, false, true, false},    {20020325, true, true, false, true, false},
    {20070076, true, true, false, true, false},    {20080003, true, true, false, true, true},
    {20080456, true, true, false, true, true},     {20090460, true, true, false, true, true},
    {20120450, true, true, false, true, true},     {20130441, true, false, true, false, true},
    {20140199, true, false, true, false, true},    {20160053, true, false, true, false, true},
    {99990801, true, true, false, true, false},    {99990805, true, true, false, true, false},
    {99990901, true, true, false, true, false},    {99991001, true, true, false, true, false},
    {100001004, true, true, false, true, false},
};

TEST_F(DecreeTest, CompositeTests) {
  for (const TCompositeCase &c : kCompositeCases) {
    Document.Decree(c.InForce);
    EXPECT_EQ(IsDecreeLaterThan295of1995(), c.LaterThan295of1995) << c.InForce;
    EXPECT_EQ(IsPondDecreeLaterThan295of1995(), c.LaterThan295of1995) << c.InForce;
    EXPECT_EQ(IsBuildingDecreeLaterThan295of1995(), c.LaterThan295of1995) << c.InForce;
    EXPECT_EQ(IsDecreeBetween295of1995And441of2013(), c.Between295And441) << c.InForce;
    EXPECT_EQ(IsDecreeAtLeast441of2013(), c.AtLeast441of2013) << c.InForce;
    EXPECT_EQ(IsBuildingDecreeAtLeast441of2013(), c.AtLeast441of2013) << c.InForce;
    EXPECT_EQ(IsDecreeFrom338of2001Before441of2013(), c.From338Before441) << c.InForce;
    EXPECT_EQ(IsDecreeAtLeast3of2008NoRegime(), c.AtLeast3of2008NoRegime) << c.InForce;
  }
}

TEST_F(DecreeTest, RegimesAreAtLeast3of2008YetNotWithoutRegime) {
  for (int regime : kRegimeIds) {
    Document.Decree(regime);
    EXPECT_TRUE(IsDecreeAtLeast(20080003)) << regime;
    EXPECT_FALSE(IsDecreeAtLeast3of2008NoRegime()) << regime;
  }
}

// ---------------------------------------------------------------- register

TEST(DecreeRegister, TwentyNineDecreesNewestFirst) {
  const QVector<TSeznamPolozka> list = NaplnSeznamPredpisu();
  ASSERT_EQ(list.size(), 29);
  EXPECT_EQ(list.first(), (TSeznamPolozka{QStringLiteral("53/2016 Sb."), 20160053}));
  EXPECT_EQ(list.last(), (TSeznamPolozka{QStringLiteral("182/1988 Sb."), 19880182}));
  EXPECT_TRUE(list.contains(TSeznamPolozka{QStringLiteral("110/1992 Sb."), 19920221}));
  for (qsizetype i = 1; i < list.size(); ++i)
    EXPECT_GT(list[i - 1].Id, list[i].Id) << list[i].Name.toStdString();
}

TEST(DecreeRegister, NamesCarryNumberAndYearOfTheIdSave110of1992) {
  for (const TSeznamPolozka &e : NaplnSeznamPredpisu()) {
    if (e.Id == 19920221) {
      EXPECT_EQ(e.Name, QStringLiteral("110/1992 Sb."));
      continue;
    }
    EXPECT_EQ(e.Name, QStringLiteral("%1/%2 Sb.").arg(e.Id % 10000).arg(e.Id / 10000)) << e.Id;
  }
}

TEST(DecreeRegister, FiveRegimesNewestFirstNamedByTheirDates) {
  const QVector<TSeznamPolozka> expected = {
      {QStringLiteral("01.04.2010"), 100001004}, {QStringLiteral("01.01.2010"), 99991001},
      {QStringLiteral("30.01.2009"), 99990901},  {QStringLiteral("01.05.2008"), 99990805},
      {QStringLiteral("14.02.2008"), 99990801},
  };
  EXPECT_EQ(NaplnSeznamZasad(), expected);
}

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
  const Exception &base = e;
  EXPECT_EQ(base.Message(), e.Message());
  EXPECT_THROW(throw FileReadException(QStringLiteral("data.007")), EFileException);
}

TEST_F(DecreeTest, SaleabilityCoefficientsStartAtOneWithTheNameOfNoArea) {
  for (double kp : KpValues)
    EXPECT_EQ(kp, 1.0);
  EXPECT_EQ(KpAreaName, QStringLiteral("..."));
}

TEST_F(DecreeTest, SaleabilityCoefficientsAreOneAndTheAreaNameKeptWhereNoKpFileIsRead) {
  const int decrees[] = {0, 19880182, 19940178, 19950295, 20130441, 20140199, 20150345, 20160053};
  for (int decree : decrees) {
    Document.Decree(decree);
    KpValues.fill(0.85);
    KpAreaName = QStringLiteral("Praha 1");
    LoadSaleabilityCoefficients(3);
    for (double kp : KpValues)
      EXPECT_EQ(kp, 1.0) << decree;
    EXPECT_EQ(KpAreaName, QStringLiteral("Praha 1")) << decree;
  }
}

TEST_F(DecreeTest, SaleabilityCoefficientsAreResetBeforeAKpFileIsConsulted) {
  const int decrees[] = {19970279, 20080003, 20120450, 99990801, 99991001};
  for (int decree : decrees) {
    Document.Decree(decree);
    KpValues.fill(0.85);
    LoadSaleabilityCoefficients(-2);
    for (double kp : KpValues)
      EXPECT_EQ(kp, 1.0) << decree;
  }
}

struct TNameCase {
  const char *A;
  const char *B;
  bool Same;
};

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
  for (const TNameCase &c : kNameCases)
    EXPECT_EQ(SameNameIgnoringBlanks(QString::fromUtf8(c.A), QString::fromUtf8(c.B)), c.Same) << c.A << " / " << c.B;
}

} // namespace

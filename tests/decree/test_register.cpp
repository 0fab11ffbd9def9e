// The decree list of the project properties for each document type, and the
// order of decrees and regimes that the list's ids stand for.

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/helpers/uSeznamyWidgets.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TLines = std::vector<std::pair<QString, int>>;

// Turns the combo into text and id pairs in display order, so a single EXPECT_EQ checks the order,
// the texts and the objects behind them together. An empty combo gives an empty vector.
TLines Lines(const QComboBox &Combo) {
  TLines lines;
  for (int i = 0; i < Combo.count(); ++i)
    lines.emplace_back(Combo.itemText(i), ComboObject(Combo, i));
  return lines;
}

TLines Expected(std::initializer_list<std::pair<const char *, int>> rows) {
  TLines lines;
  for (const auto &[text, id] : rows)
    lines.emplace_back(QString::fromUtf8(text), id);
  return lines;
}

// The ids that stored documents carry, spelled out.
const TLines kOfficialDecrees = Expected({
    {"53/2016 Sb.", 20160053},  {"345/2015 Sb.", 20150345}, {"199/2014 Sb.", 20140199}, {"441/2013 Sb.", 20130441},
    {"450/2012 Sb.", 20120450}, {"387/2011 Sb.", 20110387}, {"364/2010 Sb.", 20100364}, {"460/2009 Sb.", 20090460},
    {"456/2008 Sb.", 20080456}, {"3/2008 Sb.", 20080003},   {"76/2007 Sb.", 20070076},  {"617/2006 Sb.", 20060617},
    {"640/2004 Sb.", 20040640}, {"452/2003 Sb.", 20030452}, {"540/2002 Sb.", 20020540}, {"325/2002 Sb.", 20020325},
    {"338/2001 Sb.", 20010338}, {"173/2000 Sb.", 20000173}, {"127/1999 Sb.", 19990127}, {"279/1997 Sb.", 19970279},
    {"295/1995 Sb.", 19950295}, {"178/1994 Sb.", 19940178}, {"611/1992 Sb.", 19920611}, {"110/1992 Sb.", 19920221},
    {"393/1991 Sb.", 19910393}, {"40/1991 Sb.", 19910040},  {"589/1990 Sb.", 19900589}, {"316/1990 Sb.", 19900316},
    {"182/1988 Sb.", 19880182},
});

// These ids are all larger than the decree ids above, for example 99990801 against 20160053, so
// plain numeric order would put a regime of 2008 after a decree of 2016. RegisterOrder below
// states where a regime in force belongs instead.
const TLines kRegimes = Expected({
    {"01.04.2010", 100001004},
    {"01.01.2010", 99991001},
    {"30.01.2009", 99990901},
    {"01.05.2008", 99990805},
    {"14.02.2008", 99990801},
});

const TLines kGuideline = Expected({{"419/2013 Sb.", 20130419}});

// Leaves two foreign rows with the second one selected, so a fill that appends, or that keeps the
// old selection, shows up in the callers' checks. The same combo is returned to let the call stand
// inside an argument list.
QComboBox &ComboWithOldLines(QComboBox &Combo) {
  Combo.addItem(QStringLiteral("stará"), 7);
  Combo.addItem(QStringLiteral("položka"), 8);
  Combo.setCurrentIndex(1);
  return Combo;
}

} // namespace

TEST(RegisterDecreeList, EachDocumentTypeGetsItsEntriesWithTheIdsAsObjects) {
  const struct {
    int DocumentType;
    const TLines *Lines;
  } cases[] = {
      {dpUredni, &kOfficialDecrees},
      {dpMajetekStatu, &kRegimes},
      {dpSmernaHodnota, &kGuideline},
  };
  for (const auto &c : cases) {
    QComboBox combo;
    FillDecreeListForDocumentType(ComboWithOldLines(combo), c.DocumentType);
    EXPECT_EQ(Lines(combo), *c.Lines) << "type " << c.DocumentType;
  }
}

TEST(RegisterDecreeList, OtherDocumentTypesLeaveTheListEmpty) {
  for (int type : std::initializer_list<int>{dpNedefinovany, dpSkodaNaLese, dpTrzni, dpMakler, 7, -1}) {
    QComboBox combo;
    FillDecreeListForDocumentType(ComboWithOldLines(combo), type);
    EXPECT_EQ(combo.count(), 0) << "type " << type;
  }
}

TEST(RegisterDecreeList, SelectsNothingAndSignalsNothing) {
  QComboBox combo;
  ComboWithOldLines(combo);
  int changes = 0;
  // Connected after the old lines are in, because adding the first item and selecting index 1
  // change the current index themselves and would be counted. From here the selection really moves
  // from 1 to -1, so a count of 0 means that the fill holds the signal back.
  QObject::connect(&combo, &QComboBox::currentIndexChanged, [&changes] { ++changes; });
  FillDecreeListForDocumentType(combo, dpUredni);
  EXPECT_EQ(combo.currentIndex(), -1);
  FillDecreeListForDocumentType(combo, dpTrzni);
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_EQ(changes, 0);
}

TEST(RegisterDecreeList, AStoredIdFindsItsEntryAgainAfterARefill) {
  QComboBox combo;
  FillDecreeListForDocumentType(combo, dpMajetekStatu);
  // The second fill has to drop the regimes of the first; the lookup of the 30.01.2009 regime
  // further down then gives -1 until the list is filled for that type again.
  FillDecreeListForDocumentType(combo, dpUredni);
  // 110/1992 carries the id that stored documents hold, not 19920110.
  EXPECT_EQ(combo.itemText(ComboIndexOfObject(combo, kDecree110of1992)), QStringLiteral("110/1992 Sb."));
  EXPECT_EQ(ComboIndexOfObject(combo, 19920110), -1);
  EXPECT_EQ(ComboIndexOfObject(combo, kPrinciples30Jan2009), -1);
  FillDecreeListForDocumentType(combo, dpMajetekStatu);
  EXPECT_EQ(combo.itemText(ComboIndexOfObject(combo, kPrinciples30Jan2009)), QStringLiteral("30.01.2009"));
}

// Expected order: 456/2008, then the regime of 30.01.2009, then 460/2009. When the argument is a
// regime, the expected results agree with the numeric order of the listed ids: 20160053 is below
// 99990801, so 53/2016 does not count as at least the regime of 14.02.2008.
TEST(RegisterOrder, RegimesInForceSortBetweenTheDecreesAroundTheChangeOf2009) {
  TDocumentState document;
  enum TOp { Earlier, Later, AtLeast };
  const struct {
    int InForce;
    TOp Op;
    int Argument;
    bool Expected;
  } cases[] = {
      {kPrinciples30Jan2009, Earlier, kDecree460of2009, true},
      {kPrinciples30Jan2009, Later, kDecree456of2008, true},
      {kPrinciples30Jan2009, Earlier, kDecree364of2010, true},
      {kPrinciples30Jan2009, AtLeast, kDecree441of2013, false},
      {kPrinciples30Jan2009, AtLeast, kDecree3of2008, true},
      {kProcedures1Apr2010, AtLeast, kPrinciples14Feb2008, true},
      {kProcedures1Apr2010, Earlier, kPrinciples1Jan2010, false},
      {kPrinciples14Feb2008, Earlier, kPrinciples1May2008, true},
      {kDecree456of2008, Earlier, kPrinciples14Feb2008, true},
      {kDecree53of2016, AtLeast, kPrinciples14Feb2008, false},
  };
  for (const auto &c : cases) {
    document.Decree(c.InForce);
    // The decree in force comes from the current section, which the line above has just set; the
    // case supplies just the argument to compare it with.
    const bool got = c.Op == Earlier ? IsDecreeEarlierThan(CurrentSection(), c.Argument)
                     : c.Op == Later ? IsDecreeLaterThan(CurrentSection(), c.Argument)
                                     : IsDecreeAtLeast(CurrentSection(), c.Argument);
    EXPECT_EQ(got, c.Expected) << c.InForce << " op " << c.Op << " " << c.Argument;
  }
}

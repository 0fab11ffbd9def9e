// The groups of ornamental plants by the decree in force and under the
// state-property principles, with the group numbers that link plants to them.

#include "decree/uIdPredpisu.h"
#include "decree/uOkrasneRostliny.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The expected texts are Czech literals in UTF-8. Decoding them here gives a QString that compares
// by character with what the list holds.
QString U(const char *Utf8) { return QString::fromUtf8(Utf8); }

// Takes the group numbers in list order, so a single vector comparison checks their count, order
// and values together.
std::vector<int> Objects(const TStringList &List) {
  std::vector<int> result;
  for (const TStringItem &item : List.Items())
    result.push_back(item.Object);
  return result;
}

// The list starts with a foreign line because the fill has to replace what it finds. Were "stale"
// kept, the nine lines of 182/1988 would count ten, and one of the checks on the count, the first
// line or the numbers would fail.
TStringList Groups(int Decree) {
  TDocumentState document;
  document.Decree(Decree);
  TStringList list;
  list.AddObject(QStringLiteral("stale"), 5);
  FillOrnamentalPlantGroupItems(list);
  return list;
}

// The count exceeds the last printed number where several lines share a number. From 460/2009 the
// list even ends lower than it climbs: 39 lines close with "27", after a "34" at index 35.
TEST(OrnamentalPlantGroups, CountsByDecree) {
  const struct {
    int Decree;
    int Count;
    const char *First;
    const char *Last;
  } cases[] = {
      {kDecree182of1988, 9, "1. listnaté stromy", "8. azalky, rhododendrony"},
      {kDecree110of1992, 9, "1. listnaté stromy", "8. azalky, rhododendrony"},
      {kDecree178of1994, 16, "1. listnaté stromy - kmenné, keřové a pyramidální tvary", "15. skalky"},
      {kDecree127of1999, 16, "1. listnaté stromy - kmenné, keřové a pyramidální tvary", "15. skalky"},
      {kDecree173of2000, 23, "1. listnaté stromy - kmenné, keřové a pyramidální tvary (cenová skupina I)",
       "21. skalky"},
      {kDecree640of2004, 23, "1. listnaté stromy - kmenné, keřové a pyramidální tvary (cenová skupina I)",
       "21. skalky"},
      {kDecree617of2006, 36, "1 listnaté stromy I",
       "34 živé ploty výšky nad 0,5 m a stěny z jehličnatých dřevin a jejich kultivarů"},
      {kDecree76of2007, 36, "1 listnaté stromy I",
       "34 živé ploty výšky nad 0,5 m a stěny z jehličnatých dřevin a jejich kultivarů"},
      {kDecree3of2008, 36, "1 listnaté stromy I",
       "34 živé ploty výšky nad 0,5 m a stěny z jehličnatých dřevin a jejich kultivarů"},
      {kDecree456of2008, 36, "1 listnaté stromy I",
       "34 živé ploty výšky nad 0,5 m a stěny z jehličnatých dřevin a jejich kultivarů"},
      {kDecree460of2009, 39, "1 listnaté stromy I", "27 trávník zátěžový (sportovní) - založený předpěstovanými díly"},
      {kDecree53of2016, 39, "1 listnaté stromy I", "27 trávník zátěžový (sportovní) - založený předpěstovanými díly"},
      {kPrinciples14Feb2008, 17, "1. listnaté stromy - kmenné, keřové a pyramidální tvary - běžné druhy", "17. skalky"},
      {kPrinciples1Jan2010, 17, "1. listnaté stromy - kmenné, keřové a pyramidální tvary - běžné druhy", "17. skalky"},
      {kProcedures1Apr2010, 17, "1. listnaté stromy - kmenné, keřové a pyramidální tvary - běžné druhy", "17. skalky"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    const TStringList list = Groups(c.Decree);
    // The count has to hold before the last line is read by index. A wrong count ends the whole
    // test, so the decrees after it in the table are not tried.
    ASSERT_EQ(list.Count(), c.Count);
    EXPECT_EQ(list.Strings(0), U(c.First));
    EXPECT_EQ(list.Strings(c.Count - 1), U(c.Last));
  }
}

TEST(OrnamentalPlantGroups, ListsBefore173of2000CarryNoNumbers) {
  for (int decree : {kDecree316of1990, kDecree295of1995}) {
    // The zeros are as many as the lines read, so this compares the numbers alone and says nothing
    // about the count.
    const std::vector<int> objects = Objects(Groups(decree));
    EXPECT_EQ(objects, std::vector<int>(objects.size(), 0)) << decree;
  }
  // Two lines print "6.", so neither the position nor the printed number identifies a line by
  // itself here.
  const TStringList old = Groups(kDecree611of1992);
  EXPECT_EQ(old.Strings(5), U("6. živé ploty - listnaté"));
  EXPECT_EQ(old.Strings(6), U("6. živé ploty - jehličnaté"));
  const TStringList list = Groups(kDecree279of1997);
  EXPECT_EQ(list.Strings(5), U("5. růže - pnoucí"));
  EXPECT_EQ(list.Strings(7), U("7. vřesovištní dřeviny - vzrůstnější, stálezelené i opadavé, pěnišníky a azalkay"));
}

// Two groups have two lines each: 7 at indexes 6 and 7, 13 at indexes 13 and 14. From there the
// number trails the index, which is why index 18 is group 17 and 23 lines end at 21.
TEST(OrnamentalPlantGroups, NumbersFrom173of2000) {
  const TStringList list = Groups(kDecree338of2001);
  EXPECT_EQ(Objects(list),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
  EXPECT_EQ(list.Strings(7), U("7. růže keřové - sadové"));
  EXPECT_EQ(list.Strings(14), U("13. vřesovištní dřeviny - vřesy, vřesovce a jiné pokryvné (m2)"));
  EXPECT_EQ(list.Strings(18), U("17. jehličnaté keře - sloupovité, konické, kuželovité, poléhavé, plazivé, "
                                "nepravidelně kompaktní tvary cypřiškovitého typu"));
}

// Roses, lawns and hedges carry 0, which no plant points to.
TEST(OrnamentalPlantGroups, NumbersFrom617of2006) {
  // The number can differ from the printed one. The three rose lines at indexes 20 to 22 carry 0
  // and take no number, so index 23 prints "22" but carries 19.
  const std::vector<int> first26 = {1,  2,  3,  4,  5,  6,  7,  8, 9, 10, 11, 12, 13,
                                    13, 14, 15, 16, 16, 17, 18, 0, 0, 0,  19, 20, 21};
  std::vector<int> before2009 = first26;
  // Both lists share the first 26 numbers and are padded with zeros: ten up to 36 lines, thirteen
  // up to 39.
  before2009.resize(36, 0);
  std::vector<int> from2009 = first26;
  from2009.resize(39, 0);
  const TStringList old = Groups(kDecree456of2008);
  EXPECT_EQ(Objects(old), before2009);
  const TStringList list = Groups(kDecree441of2013);
  EXPECT_EQ(Objects(list), from2009);
  for (const TStringList *l : {&old, &list}) {
    EXPECT_EQ(l->Strings(13), U("13 vřesovištní dřeviny I (m2)"));
    EXPECT_EQ(l->Strings(20), U("19 růže I"));
    EXPECT_EQ(l->Strings(23), U("22 trvalky, léčivky, aromatické a kořeninové byliny, okrasné trávy I"));
    EXPECT_EQ(l->Strings(30), U("29 živé plůtky do výšky 0,5 m"));
    // Dropping three characters, the two digits and the space, leaves the same text: two
    // neighbouring groups differ in their printed number alone.
    EXPECT_EQ(l->Strings(34).mid(3), l->Strings(35).mid(3));
    EXPECT_TRUE(l->Strings(35).startsWith(QStringLiteral("34 ")));
  }
  EXPECT_EQ(old.Strings(26), U("25 trávník okrasný (parterový)"));
  EXPECT_EQ(old.Strings(29), U("28 trávník extenzivní (krajinný)"));
  EXPECT_EQ(list.Strings(26), U("25 trávník okrasný (parterový) - založený výsevem"));
  EXPECT_EQ(list.Strings(29), U("28 trávník extenzivní (krajinný) - založený výsevem"));
  // The longer list repeats the printed numbers of the lawns at its end: "25" stands at index 26
  // for the sown lawn and again at index 36 for the one laid from grown pieces.
  EXPECT_EQ(list.Strings(36), U("25 trávník okrasný (parterový) - založený předpěstovanými díly"));
}

// Here the number is the index, one less than the printed number: "11." stands at index 10 and
// carries 10. So 0 belongs to the first line, unlike the zeros of the lists from 617/2006.
TEST(OrnamentalPlantGroups, PrinciplesNumberFromZero) {
  const TStringList list = Groups(kPrinciples30Jan2009);
  ASSERT_EQ(list.Count(), 17);
  for (int i = 0; i < list.Count(); ++i)
    EXPECT_EQ(list.Objects(i), i) << i;
  EXPECT_EQ(list.Strings(10), U("11. jehličnaté stromy bězné druhy"));
  EXPECT_EQ(list.Strings(7), U("8. vřesovištní dřeviny - vzrůstné, stále zelené i opadavé, pěnišníky a azalky"));
}

} // namespace

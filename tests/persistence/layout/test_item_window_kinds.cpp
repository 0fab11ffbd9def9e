// The map of item window classes to the item kinds they edit.

#include "persistence/layout/ItemWindowKinds.h"
#include "storage/document/uDruhyPolozek.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Holds the table of item window classes to the rules that lookups by kind and by name rest on,
// partly while compiling and partly in tests that walk the kinds 1000 to 1201. No kind may belong
// to two classes, each text part must lead to a class, and the second table of a market item must
// lead to none, being named instead by exactly one class as its sample kind. The last test pins
// the classes that edit more than one kind, and the two ends of the table.
static_assert(ItemWindowClassOfKind(1046)->ClassName == "TNajemni");
static_assert(ItemWindowClassOfKind(1108)->ClassName == "TTextovyEditor");
static_assert(ItemWindowClassOfKind(1081) == nullptr);

TEST(ItemWindowKinds, EveryClassOnceEveryKindOneClass) {
  EXPECT_EQ(kItemWindowClasses.size(), 88u);
  std::set<std::string_view> names;
  std::map<int, std::string_view> owners;
  for (const TItemWindowClass &c : kItemWindowClasses) {
    SCOPED_TRACE(std::string(c.ClassName));
    EXPECT_TRUE(names.insert(c.ClassName).second);
    EXPECT_LE(c.Kind, c.LastKind);
    // EditsKind is asked for each number of the range, so that an overlap of two classes fails the
    // emplace; the message then names the class that claimed the kind first.
    for (int k = 1000; k <= 1201; ++k)
      if (c.EditsKind(k)) {
        EXPECT_TRUE(owners.emplace(k, c.ClassName).second) << k << " is also " << owners[k];
      }
    EXPECT_EQ(ItemWindowClassByName(c.ClassName), &c);
    // Addresses are compared, so the lookup must return the table's own entry and not an equal
    // one.
    EXPECT_EQ(ItemWindowClassOfKind(c.Kind), &c);
  }
}

TEST(ItemWindowKinds, KindsAreItemsTextPartsOrSamples) {
  for (const TItemWindowClass &c : kItemWindowClasses) {
    SCOPED_TRACE(std::string(c.ClassName));
    for (int k = c.Kind; k <= c.LastKind; ++k)
      EXPECT_TRUE(IsValuationItemKind(k) || IsTextPartKind(k)) << k;
    if (c.OtherKind != 0) {
      EXPECT_TRUE(IsValuationItemKind(c.OtherKind));
    }
    if (c.SampleKind != 0) {
      EXPECT_TRUE(IsMarketSampleKind(c.SampleKind));
      // The samples' kind is the item's plus one, as 1080 and 1081, and opens no window of its
      // own.
      EXPECT_EQ(c.SampleKind, c.Kind + 1);
      EXPECT_EQ(ItemWindowClassOfKind(c.SampleKind), nullptr);
    }
  }
  // Every text part and every second market table has its place.
  for (int k = 1000; k <= 1201; ++k) {
    if (IsTextPartKind(k)) {
      EXPECT_NE(ItemWindowClassOfKind(k), nullptr) << k;
    }
    if (IsMarketSampleKind(k)) {
      int samples = 0;
      for (const TItemWindowClass &c : kItemWindowClasses)
        samples += c.SampleKind == k ? 1 : 0;
      EXPECT_EQ(samples, 1) << k;
    }
  }
  // A message only, and the mark of a section: no window.
  EXPECT_EQ(ItemWindowClassOfKind(1012), nullptr);
  EXPECT_EQ(ItemWindowClassOfKind(1092), nullptr);
}

TEST(ItemWindowKinds, TheClassesThatEditMoreThanOneKind) {
  const struct {
    std::string_view Class;
    int Kind, LastKind, OtherKind, SampleKind;
  } cases[] = {
      {"TNajemni", 1015, 1015, 1046, 0},
      {"TNelesniTrvaly", 1039, 1039, 1045, 0},
      {"TTextovyEditor", 1105, 1113, 0, 0},
      {"TStavbaTrzniPorovnavaci", 1080, 1080, 0, 1081},
      {"TPozemekTrzniPorovnavaci", 1082, 1082, 0, 1083},
      {"TBytTrzniPorovnavaci", 1084, 1084, 0, 1085},
      {"TStavbaObvykleNajemne", 1088, 1088, 0, 1089},
      {"TBytObvykleNajemne", 1086, 1086, 0, 1087},
  };
  for (const auto &c : cases) {
    const TItemWindowClass *w = ItemWindowClassByName(c.Class);
    ASSERT_NE(w, nullptr) << std::string(c.Class);
    EXPECT_EQ(w->Kind, c.Kind);
    EXPECT_EQ(w->LastKind, c.LastKind);
    EXPECT_EQ(w->OtherKind, c.OtherKind);
    EXPECT_EQ(w->SampleKind, c.SampleKind);
  }
  // The chain starts with the older-regulation family house and ends with the text parts.
  EXPECT_EQ(kItemWindowClasses.front().ClassName, "TRodinnyB");
  EXPECT_EQ(kItemWindowClasses.back().ClassName, "TTextovyEditor");
}

} // namespace

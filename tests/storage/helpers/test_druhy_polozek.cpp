// The item kinds' names and families against the window classes that edit
// them: a name bound to the wrong number, or a family range one kind too
// wide or too narrow, shows here.

#include "persistence/layout/ItemWindowKinds.h"
#include "storage/helpers/unDruhyPolozek.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The kind of each window class, as the item tables number them.
TEST(ItemKindNames, EveryWindowClassHasItsNumber) {
  // The kinds are plain numbers and not the program's constants, so a constant that changes cannot
  // carry the expectation along with it. Rows are looked up by name, so their order does not
  // matter.
  const struct {
    std::string_view Class;
    int Kind;
  } cases[] = {
      {"TRodinnyB", 1050},
      {"TObytny", 1051},
      {"TChata", 1052},
      {"TChalupa", 1053},
      {"TGarazB", 1054},
      {"TPlot", 1055},
      {"TVedlejsiB", 1056},
      {"TProvozniA", 1057},
      {"TProvozniB", 1058},
      {"TLesniPozemekB", 1059},
      {"TLesniPorost", 1060},
      {"TNahrada", 1061},
      {"TBytB", 1062},
      {"TBudova", 1000},
      {"THala", 1001},
      {"TInzenyr", 1002},
      {"TRodinny", 1003},
      {"TRekreacni", 1004},
      {"TVedlejsi", 1005},
      {"TGaraz", 1006},
      {"TStudna", 1007},
      {"TVenkovni", 1008},
      {"THrbitovni", 1009},
      {"TKulturni", 1010},
      {"TByt", 1011},
      {"TOdstraneni", 1013},
      {"TJina", 1014},
      {"TNajemni", 1015},
      {"TPravoStavby", 1069},
      {"TJinyPozemek", 1019},
      {"TJinyPozemek2", 1048},
      {"TVodniPlocha", 1049},
      {"TStavebni", 1016},
      {"TStavebni2", 1047},
      {"TUrbanizovany", 1065},
      {"TUrbanizovanyJiny", 1066},
      {"TZemedelsky", 1017},
      {"TZemedelsky2", 1044},
      {"TZemedelsky3", 1064},
      {"TLesniPozemek", 1018},
      {"TRybnik1", 1020},
      {"TRybnik2", 1021},
      {"TRybnik3", 1022},
      {"TLes1", 1023},
      {"TLes2", 1024},
      {"TLesniZjed", 1036},
      {"TLesniZjed2", 1038},
      {"TOvocne", 1025},
      {"TOvocneZjed", 1037},
      {"TVinna", 1026},
      {"TChmelova", 1027},
      {"TOkrasne", 1028},
      {"TNelesniTrvaly", 1039},
      {"TGarazPorovnavaci", 1031},
      {"TGarazPorovnavaci2", 1040},
      {"TBytPorovnavaci", 1032},
      {"TBytPorovnavaci2", 1043},
      {"TRekPorovnavaci", 1035},
      {"TRekPorovnavaci2", 1041},
      {"TRodinnyPorovnavaci2", 1042},
      {"TCenovaMapa", 1033},
      {"TBremeno", 1034},
      {"TRodinnyObvykla", 1070},
      {"TRekreacniObvykla", 1071},
      {"TGarazObvykla", 1072},
      {"TBytObvykla", 1073},
      {"TPozemekObvykla", 1074},
      {"TStavbaObvykla", 1075},
      {"TStavbaVynosova", 1076},
      {"TBytVynosova", 1077},
      {"TTrzniVynosova", 1078},
      {"TEkonomickeNajemne", 1091},
      {"TVynosovkaZasobitel", 1079},
      {"TStavbaTrzniPorovnavaci", 1080},
      {"TPozemekTrzniPorovnavaci", 1082},
      {"TBytTrzniPorovnavaci", 1084},
      {"TStavbaObvykleNajemne", 1088},
      {"TBytObvykleNajemne", 1086},
      {"TSkodaTrvaleOdneti", 1200},
      {"TSkodaDocasneOdneti", 1201},
      {"TStavbaSH", 1067},
      {"TJednotkaSH", 1068},
      {"TObecne", 1090},
      {"TSkupina", 1102},
      {"TLV", 1120},
      {"TUvod", 1100},
      {"TDolozka", 1101},
      {"TTextovyEditor", 1105},
  };
  // Equal sizes close the gap the loop leaves: the loop proves that each listed name exists, and
  // the count then shows a window class that was added without a row here.
  ASSERT_EQ(std::size(cases), kItemWindowClasses.size());
  for (const auto &c : cases) {
    // The lookup gives a null pointer for an unknown name. ASSERT_NE ends the test there, before
    // cls->Kind would be read through it.
    const TItemWindowClass *cls = ItemWindowClassByName(c.Class);
    ASSERT_NE(cls, nullptr) << c.Class;
    EXPECT_EQ(cls->Kind, c.Kind) << c.Class;
  }
  // The kinds beside a class's own, and the ones with no window at all.
  EXPECT_EQ(kRentalHouseAndLandKind, 1046);
  // These constants have no row of their own in the table above. 1012 comes back below as the
  // windowless member of the building family, and 1113 as the last of the text part kinds.
  EXPECT_EQ(kNonForestPermanentStandKind, 1045);
  EXPECT_EQ(kOpinionClosingKind, 1113);
  EXPECT_EQ(kUnfinishedBuildingKind, 1012);
  EXPECT_EQ(kCostValueSectionKind, 1092);
  // Each sample kind is one above the comparison it belongs to: TStavbaTrzniPorovnavaci is 1080
  // and its sample 1081, TBytObvykleNajemne is 1086 and its sample 1087.
  const int samples[] = {kMarketRealEstateSampleKind, kMarketLandSampleKind, kMarketFlatSampleKind,
                         kUsualRentFlatSampleKind, kUsualRentRealEstateSampleKind};
  // Compared as whole vectors, so a failure prints the five numbers side by side. The order of the
  // constants above has to match the order of the numbers here.
  EXPECT_EQ(std::vector<int>(std::begin(samples), std::end(samples)), (std::vector<int>{1081, 1083, 1085, 1087, 1089}));
}

// Each family holds exactly the window classes of its kinds.
TEST(ItemKindFamilies, HoldTheirWindowClassesAndNoOther) {
  // One row per family: the predicate under test and the full set it must accept, given as window
  // classes plus the kinds that have no window.
  const struct {
    const char *Family;
    // Held as std::function so that predicates which are separate functions can be run by one
    // loop.
    std::function<bool(int)> Is;
    std::set<std::string_view> Classes;
    // Kinds the predicate accepts although no window class covers them. Left out of a row, it is
    // empty, and then a single windowless kind in the family fails the test.
    std::set<int> Windowless = {};
  } families[] = {
      {"cost-method building",
       IsCostMethodBuildingKind,
       {"TBudova", "THala", "TInzenyr", "TRodinny", "TRekreacni", "TVedlejsi", "TGaraz", "TStudna", "TVenkovni",
        "THrbitovni"}},
      {"building",
       IsBuildingKind,
       {"TBudova", "THala", "TInzenyr", "TRodinny", "TRekreacni", "TVedlejsi", "TGaraz", "TStudna", "TVenkovni",
        "THrbitovni", "TKulturni", "TByt", "TOdstraneni", "TJina"},
       {1012}},
      {"decree land", IsDecreeLandKind, {"TStavebni", "TZemedelsky", "TLesniPozemek", "TJinyPozemek"}},
      {"pond", IsPondKind, {"TRybnik1", "TRybnik2", "TRybnik3"}},
      {"decree vegetation", IsDecreeVegetationKind, {"TLes1", "TLes2", "TOvocne", "TVinna", "TChmelova", "TOkrasne"}},
      {"comparison by price index",
       IsPriceIndexComparisonKind,
       {"TGarazPorovnavaci2", "TRekPorovnavaci2", "TRodinnyPorovnavaci2", "TBytPorovnavaci2"}},
      {"land by index", IsLandByIndexKind, {"TStavebni2", "TJinyPozemek2", "TVodniPlocha"}},
      {"old regulation",
       IsOldRegulationKind,
       {"TRodinnyB", "TObytny", "TChata", "TChalupa", "TGarazB", "TPlot", "TVedlejsiB", "TProvozniA", "TProvozniB",
        "TLesniPozemekB", "TLesniPorost", "TNahrada", "TBytB"},
       {1063}},
      // 1029 and 1030 are numbers no item has.
      {"before the older regulations",
       IsKindBeforeOldRegulations,
       {"TBudova",
        "THala",
        "TInzenyr",
        "TRodinny",
        "TRekreacni",
        "TVedlejsi",
        "TGaraz",
        "TStudna",
        "TVenkovni",
        "THrbitovni",
        "TKulturni",
        "TByt",
        "TOdstraneni",
        "TJina",
        "TNajemni",
        "TStavebni",
        "TZemedelsky",
        "TLesniPozemek",
        "TJinyPozemek",
        "TRybnik1",
        "TRybnik2",
        "TRybnik3",
        "TLes1",
        "TLes2",
        "TOvocne",
        "TVinna",
        "TChmelova",
        "TOkrasne",
        "TGarazPorovnavaci",
        "TBytPorovnavaci",
        "TCenovaMapa",
        "TBremeno",
        "TRekPorovnavaci",
        "TLesniZjed",
        "TOvocneZjed",
        "TLesniZjed2",
        "TNelesniTrvaly",
        "TGarazPorovnavaci2",
        "TRekPorovnavaci2",
        "TRodinnyPorovnavaci2",
        "TBytPorovnavaci2",
        "TZemedelsky2",
        "TStavebni2",
        "TJinyPozemek2",
        "TVodniPlocha"},
       {1012, 1029, 1030}},
      {"guideline value", IsGuidelineValueKind, {"TUrbanizovany", "TUrbanizovanyJiny", "TStavbaSH", "TJednotkaSH"}},
      {"usual price",
       IsUsualPriceKind,
       {"TRodinnyObvykla", "TRekreacniObvykla", "TGarazObvykla", "TBytObvykla", "TPozemekObvykla", "TStavbaObvykla"}},
      {"state-property income", IsStatePropertyIncomeKind, {"TStavbaVynosova", "TBytVynosova"}},
      {"market income", IsMarketIncomeKind, {"TTrzniVynosova", "TVynosovkaZasobitel", "TEkonomickeNajemne"}},
      {"market comparison",
       IsMarketComparisonKind,
       {"TStavbaTrzniPorovnavaci", "TPozemekTrzniPorovnavaci", "TBytTrzniPorovnavaci", "TStavbaObvykleNajemne",
        "TBytObvykleNajemne"}},
      {"forest damage", IsForestDamageKind, {"TSkodaTrvaleOdneti", "TSkodaDocasneOdneti"}},
      {"text part", IsTextPartKind, {"TUvod", "TDolozka", "TTextovyEditor"}},
      {"container", IsContainerKind, {"TSkupina", "TLV"}},
  };
  for (const auto &f : families) {
    // Adds the family's name to each failure of this pass; the set comparisons below would not
    // tell which row they belong to.
    SCOPED_TRACE(f.Family);
    std::set<std::string_view> classes;
    // A class covers the kinds from Kind to LastKind and is taken into the set as soon as one of
    // them is in the family. The test therefore does not show which numbers inside a longer range
    // were accepted.
    for (const TItemWindowClass &c : kItemWindowClasses)
      for (int k = c.Kind; k <= c.LastKind; ++k)
        if (f.Is(k))
          classes.insert(c.ClassName);
    // Equality of sets fails for a missing class and for an extra one alike.
    EXPECT_EQ(classes, f.Classes);
    // The pass over the classes never visits a number that no class covers, so a predicate
    // accepting 1012 or 1029 would go unnoticed without this second pass.
    std::set<int> windowless;
    // The sweep starts one below the lowest item kind, 1000, and ends one above the highest, 1201.
    // A family that reaches one too far at either end is caught as a windowless kind.
    for (int k = 999; k <= 1202; ++k)
      if (f.Is(k) && !ItemWindowClassOfKind(k))
        windowless.insert(k);
    EXPECT_EQ(windowless, f.Windowless);
  }
}

// Pins the single numbers, which the family table cannot do because it names classes only. 1102 to
// 1104 must stay out: 1102 is TSkupina, a container. 1106 to 1113 have no class row of their own
// but still belong.
TEST(ItemKindFamilies, EveryTextPartKindAndNoOther) {
  std::vector<int> parts;
  for (int k = 999; k <= 1202; ++k)
    if (IsTextPartKind(k))
      parts.push_back(k);
  // The loop adds the kinds in rising order, so the vectors compare directly without sorting.
  EXPECT_EQ(parts, (std::vector<int>{1100, 1101, 1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1113}));
}

// Ties two sources together: the predicates for samples and comparisons, and the SampleKind kept
// with each window class.
TEST(ItemKindFamilies, SamplesFollowTheirComparison) {
  // Both sides are bool, so a kind wrongly accepted and one wrongly refused both fail, and the
  // streamed k names it.
  for (int k = 999; k <= 1202; ++k)
    EXPECT_EQ(IsMarketSampleKind(k), k == 1081 || k == 1083 || k == 1085 || k == 1087 || k == 1089) << k;
  // A SampleKind of 0 means that the class has no sample. The check runs both ways: a comparison
  // class without a sample kind fails, and so does a class with a sample kind outside the
  // comparison family.
  for (const TItemWindowClass &c : kItemWindowClasses)
    EXPECT_EQ(IsMarketComparisonKind(c.Kind), c.SampleKind != 0) << c.ClassName;
}

// Tests the last number outside and the first inside at both ends. The sweeps from 999 to 1202 in
// the tests above rest on these limits, so a new kind beyond 1201 means widening them too.
TEST(ItemKindFamilies, ItemKindsRunFrom1000To1201) {
  EXPECT_FALSE(IsItemKind(999));
  EXPECT_TRUE(IsItemKind(1000));
  EXPECT_TRUE(IsItemKind(1201));
  EXPECT_FALSE(IsItemKind(1202));
}

} // namespace

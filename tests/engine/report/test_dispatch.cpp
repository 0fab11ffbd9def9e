// The five dispatchers: which registered writer each one calls for every item
// kind, the fallbacks to the official dispatcher, the easement rule, and what
// happens when a writer has not been registered yet.

#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// "-": the dispatcher prices the kind 0; "=1": as the official dispatcher.
struct TRow {
  // The item kind number handed to the dispatchers. One test indexes the rows by it in a map, so a
  // second row with the same kind would replace the first one there.
  int Kind;
  // Names the writer expected from ItemPriceByKind. It is also what "=1" in another column
  // resolves to, so it has to hold a writer name or "-" itself.
  const char *Official;
  const char *StateProperty;
  // Differs from the column before it: most kinds fall back to the official writer here, while
  // 1075 to 1077 have a writer in this column and none under StateProperty.
  const char *StatePropertyRegime;
  const char *Market;
  const char *Guideline;
};

// clang-format off
const TRow kTable[] = {
    {1000, "PriceBuildingByDecree", "PriceBuildingStateProperty", "=1", "=1", "-"},
    {1001, "PriceHallByDecree", "PriceHallStateProperty", "=1", "=1", "-"},
    {1002, "PriceEngineeringStructureByDecree", "PriceEngineeringStructureStateProperty", "=1", "=1", "-"},
    {1003, "PriceFamilyHouseByDecree", "PriceFamilyHouseStateProperty", "=1", "=1", "-"},
    {1004, "PriceCottageByDecree", "PriceCottageStateProperty", "=1", "=1", "-"},
    {1005, "PriceOutbuildingByDecree", "PriceOutbuildingStateProperty", "=1", "=1", "-"},
    {1006, "PriceGarageByDecree", "PriceGarageStateProperty", "=1", "=1", "-"},
    {1007, "PriceWellByDecree", "PriceWellStateProperty", "=1", "=1", "-"},
    {1008, "PriceOutdoorWorksByDecree", "PriceOutdoorWorksStateProperty", "=1", "=1", "-"},
    {1009, "PriceCemeteryStructureByDecree", "PriceCemeteryStructureStateProperty", "=1", "=1", "-"},
    {1010, "PriceCulturalMonumentByDecree", "-", "=1", "=1", "-"},
    {1011, "PriceFlatByDecree", "PriceFlatStateProperty", "=1", "=1", "-"},
    {1013, "PriceBuildingForRemovalByDecree", "PriceBuildingForRemovalStateProperty", "=1", "=1", "-"},
    {1014, "PriceOtherStructureByDecree", "PriceOtherStructureStateProperty", "=1", "=1", "-"},
    {1015, "PriceRentalHouseByDecree", "PriceRentalHouseStateProperty", "=1", "=1", "-"},
    {1016, "PriceBuildingPlotByDecree", "PriceBuildingPlotStateProperty", "=1", "=1", "-"},
    {1017, "PriceAgriculturalLandByDecree", "PriceAgriculturalLandStateProperty", "=1", "=1", "GuidelineValueAgriculturalLand"},
    {1018, "PriceForestLandByDecree", "PriceForestLandStateProperty", "=1", "=1", "GuidelineValueForestLand"},
    {1019, "PriceOtherLandByDecree", "PriceOtherLandStateProperty", "=1", "=1", "-"},
    {1020, "PricePondByDecree", "PricePondStateProperty", "=1", "=1", "-"},
    {1021, "PriceSmallReservoirByDecree", "PriceSmallReservoirStateProperty", "=1", "=1", "-"},
    {1022, "PriceLargeReservoirByDecree", "PriceLargeReservoirStateProperty", "=1", "=1", "-"},
    {1023, "PriceForestStandByDecree", "PriceForestStandStateProperty", "=1", "=1", "-"},
    {1024, "PriceForestStandOnNonForestLandByDecree", "PriceForestStandOnNonForestLandStateProperty", "=1", "=1", "-"},
    {1025, "PriceFruitTreesByDecree", "PriceFruitTreesStateProperty", "=1", "=1", "-"},
    {1026, "PriceVineByDecree", "PriceVineStateProperty", "=1", "=1", "-"},
    {1027, "PriceHopsByDecree", "PriceHopsStateProperty", "=1", "=1", "-"},
    {1028, "PriceOrnamentalPlantsByDecree", "PriceOrnamentalPlantsStateProperty", "=1", "=1", "-"},
    {1031, "PriceGarageByComparisonCoefficient", "-", "=1", "=1", "-"},
    {1032, "PriceFlatByComparisonCoefficient", "-", "=1", "=1", "-"},
    {1033, "PriceBuildingPlotByPriceMap", "PriceBuildingPlotByPriceMapStateProperty", "=1", "=1", "PriceBuildingPlotByPriceMap"},
    {1034, "PriceEasement", "PriceEasement", "=1", "=1", "-"},
    {1035, "PriceCottageByComparisonCoefficient", "-", "=1", "=1", "-"},
    {1036, "PriceForestStandSimplified", "-", "=1", "=1", "-"},
    {1037, "PricePlantsSimplified", "-", "=1", "=1", "-"},
    {1038, "PriceForestStandSimplifiedByTable", "-", "=1", "=1", "-"},
    {1039, "PriceNonForestStandByDecree", "-", "=1", "=1", "-"},
    {1040, "PriceGarageByPriceIndex", "-", "=1", "=1", "-"},
    {1041, "PriceCottageByPriceIndex", "-", "=1", "=1", "-"},
    {1042, "PriceFamilyHouseByPriceIndex", "-", "=1", "=1", "-"},
    {1043, "PriceFlatByPriceIndex", "-", "=1", "=1", "-"},
    {1044, "PriceUncultivatedLandByDecree", "-", "=1", "=1", "-"},
    {1047, "PriceLandByPriceIndex", "-", "=1", "=1", "-"},
    {1048, "PriceOtherLandByLocationIndex", "-", "=1", "=1", "-"},
    {1049, "PriceWaterAreaLand", "-", "=1", "=1", "-"},
    {1050, "PriceFamilyHouseByPoints", "-", "=1", "=1", "-"},
    {1051, "PriceApartmentHouseByPoints", "-", "=1", "=1", "-"},
    {1052, "PriceCottageByPoints", "-", "=1", "=1", "-"},
    {1053, "PriceRecreationHouseByPoints", "-", "=1", "=1", "-"},
    {1054, "PriceGarageByPoints", "-", "=1", "=1", "-"},
    {1055, "PriceFenceByPoints", "-", "=1", "=1", "-"},
    {1056, "PriceOutbuildingByPoints", "-", "=1", "=1", "-"},
    {1057, "PriceFarmBuildingByOldDecree", "-", "=1", "=1", "-"},
    {1058, "PriceFarmDwellingByPoints", "-", "=1", "=1", "-"},
    {1059, "PriceForestLandBySiteClass", "-", "=1", "=1", "-"},
    {1060, "PriceForestStandByOldDecree", "-", "=1", "=1", "-"},
    {1061, "PriceTemporaryLandUseCompensation", "-", "=1", "=1", "-"},
    {1062, "PriceFlatByOldDecree", "-", "=1", "=1", "-"},
    {1064, "PriceUncultivatedLandByAveragePrice", "-", "=1", "=1", "-"},
    {1065, "-", "-", "-", "-", "GuidelineValueUrbanisedPlot"},
    {1066, "-", "-", "-", "-", "GuidelineValueUrbanisedPlot"},
    {1067, "-", "-", "-", "-", "GuidelineValueBuilding"},
    {1068, "-", "-", "-", "-", "GuidelineValueUnit"},
    {1069, "PriceBuildingRightByDecree", "-", "=1", "=1", "-"},
    {1070, "-", "UsualPriceFamilyHouse", "UsualPriceFamilyHouse", "-", "-"},
    {1071, "-", "UsualPriceCottage", "UsualPriceCottage", "-", "-"},
    {1072, "-", "UsualPriceGarage", "UsualPriceGarage", "-", "-"},
    {1073, "-", "UsualPriceFlat", "UsualPriceFlat", "-", "-"},
    {1074, "-", "UsualPriceLand", "UsualPriceLand", "-", "-"},
    {1075, "-", "-", "UsualPriceBuilding", "-", "-"},
    {1076, "-", "-", "PriceBuildingByIncomeStateProperty", "-", "-"},
    {1077, "-", "-", "PriceFlatByIncomeStateProperty", "-", "-"},
    {1078, "-", "-", "-", "MarketYieldValue", "-"},
    {1079, "-", "-", "-", "MarketYieldValueForLease", "-"},
    {1080, "-", "-", "-", "MarketValueRealEstate", "-"},
    {1082, "-", "-", "-", "MarketValueLand", "-"},
    {1084, "-", "-", "-", "MarketValueFlat", "-"},
    {1086, "-", "-", "-", "UsualRentFlat", "-"},
    {1088, "-", "-", "-", "UsualRentRealEstate", "-"},
    {1090, "PriceGeneralItem", "PriceGeneralItem", "=1", "=1", "PriceGeneralItem"},
    {1091, "-", "-", "-", "MarketEconomicRent", "-"},
    {1102, "PriceGroup", "PriceGroup", "=1", "=1", "PriceGroup"},
    {1120, "PriceTitleDeedRecord", "PriceTitleDeedRecord", "=1", "=1", "PriceTitleDeedRecord"},
    {1200, "ForestDamagePermanent", "-", "=1", "=1", "-"},
    {1201, "ForestDamageTemporary", "-", "=1", "=1", "-"},
};
// clang-format on

using TDispatcher = double (*)(int, int, const TDataOddilu &);

// Ties a dispatcher to the column of kTable that holds its expected writers, so one loop can check
// all five against the same rows.
struct TDispatcherColumn {
  const char *Name;
  TDispatcher Function;
  // A pointer to a member of TRow: `row->*Column` reads the matching name from whichever row is at
  // hand.
  const char *TRow::*Column;
};

// The order matters, because the easement and unregistered-writer tests pick dispatchers by index:
// 0 is the official one, 1 and 2 are the state property ones, 3 is market and 4 is guideline.
const TDispatcherColumn kDispatchers[] = {
    {"ItemPriceByKind", &ItemPriceByKind, &TRow::Official},
    {"CenaPolozkyMajetekStatu", &CenaPolozkyMajetekStatu, &TRow::StateProperty},
    {"CenaPolozkyMajetekStatuNova", &CenaPolozkyMajetekStatuNova, &TRow::StatePropertyRegime},
    {"CenaPolozkyTrzni", &CenaPolozkyTrzni, &TRow::Market},
    {"CenaPolozkySmerna", &CenaPolozkySmerna, &TRow::Guideline},
};

// One recorded writer call. Writer is the TItemWriter value as a plain int, so it can be fed to
// PriceOf and cast back for ItemWriterName.
struct TCall {
  int Writer;
  int Position;
};

// Holds the call log and puts the two pieces of global state, the writer registry and
// ExcludeEasements, back to a known state around each test.
class DispatchTest : public ::testing::Test {
protected:
  // Each test starts with no writer registered. The tests that expect an exception or a full list
  // of missing writers depend on this.
  void SetUp() override {
    ExcludeEasements = false;
    ClearItemWriters();
  }
  // The recorders capture `this`, and GoogleTest destroys the fixture object after each test. A
  // recorder left in the registry would then point to a dead object, so the registry is emptied
  // here.
  void TearDown() override {
    ClearItemWriters();
    ExcludeEasements = false;
  }

  // Every writer records its call and returns a price of its own.
  void RegisterAllRecorders() {
    // The cast from a running index takes the TItemWriter values to be 0 to kItemWriterCount - 1
    // without a gap.
    for (int i = 0; i < kItemWriterCount; ++i)
      RegisterItemWriter(TItemWriter(i), [this, i](int Position) {
        // The call is logged before the price is returned, so Dispatched can compare the price it
        // gets back with the writer that was called.
        Calls.push_back({i, Position});
        return PriceOf(i);
      });
  }
  // Gives each writer a different price that is not zero: writer 0 returns 1000, writer 7 returns
  // 1007. A price therefore identifies its writer and cannot be mistaken for the 0 of a kind
  // without one. These whole numbers are exact in a double, so comparing with EXPECT_EQ is sound.
  static double PriceOf(int Writer) { return 1000.0 + Writer; }

  // The name of the one writer the dispatcher called, "-" when none; checks
  // that the writer got the position and its price came back unchanged.
  std::string Dispatched(const TDispatcherColumn &d, int Kind) {
    // Drops the calls of earlier dispatches, so the checks below see only those made by this one.
    Calls.clear();
    const double price = d.Function(kPosition, Kind, CurrentSection());
    if (Calls.empty()) {
      // No recorded call must go together with a price of exactly 0. The answer "-" therefore
      // vouches for both facts, and callers need not check the price again.
      EXPECT_EQ(price, 0.0) << d.Name << " " << Kind;
      return "-";
    }
    // Catches a dispatcher that calls both its own writer and the official one. The check does not
    // stop the test, and reading Calls[0] afterwards is valid because the empty case has already
    // returned.
    EXPECT_EQ(Calls.size(), 1u) << d.Name << " " << Kind;
    EXPECT_EQ(Calls[0].Position, kPosition);
    EXPECT_EQ(price, PriceOf(Calls[0].Writer)) << d.Name << " " << Kind;
    return ItemWriterName(TItemWriter(Calls[0].Writer)).toStdString();
  }

  // Lies outside the range of kinds tried here, so a dispatcher that passed the kind to the writer
  // in place of the position would be noticed.
  static constexpr int kPosition = 4321;
  std::vector<TCall> Calls;
};

} // namespace

// Tries the 226 kinds from 990 to 1215 under all five dispatchers, 1130 dispatches in total, so a
// kind that wrongly gained a writer is found as well as one that lost its own.
TEST_F(DispatchTest, EveryKindGoesToTheWriterOfItsDispatcher) {
  RegisterAllRecorders();
  // The map keeps pointers into kTable, which is a static array and so outlives it.
  std::map<int, const TRow *> rows;
  for (const TRow &r : kTable)
    rows[r.Kind] = &r;
  // Kinds outside the table, the text parts and the second market tables
  // among them, price 0 under every dispatcher.
  for (int kind = 990; kind <= 1215; ++kind) {
    const auto found = rows.find(kind);
    for (const TDispatcherColumn &d : kDispatchers) {
      std::string expected = "-";
      if (found != rows.end()) {
        expected = found->second->*d.Column;
        // Resolves the fallback mark. Kind 1003 under CenaPolozkyTrzni has "=1" in the Market
        // column, so the expected name becomes "PriceFamilyHouseByDecree" from the Official
        // column.
        if (expected == "=1")
          expected = found->second->Official;
      }
      EXPECT_EQ(Dispatched(d, kind), expected) << d.Name << " kind " << kind;
    }
  }
}

// Works from the writers' side: a writer that no kind in the table leads to would pass the test
// above but fail here.
TEST_F(DispatchTest, EveryNamedWriterIsReachedAndNamedAsItsFunction) {
  RegisterAllRecorders();
  // Keyed by name, so a writer reached by several routes counts once: kinds 1065 and 1066 both add
  // to "GuidelineValueUrbanisedPlot".
  std::map<std::string, int> reached;
  for (const TRow &r : kTable)
    for (const TDispatcherColumn &d : kDispatchers)
      ++reached[Dispatched(d, r.Kind)];
  // Dispatches that called no writer were counted under "-", which would make the number of names
  // one too high.
  reached.erase("-");
  // The size also shows that the names are distinct, since two writers sharing one name would
  // leave the map smaller than kItemWriterCount.
  EXPECT_EQ(int(reached.size()), kItemWriterCount);
  for (int i = 0; i < kItemWriterCount; ++i)
    EXPECT_TRUE(reached.count(ItemWriterName(TItemWriter(i)).toStdString())) << i;
}

// The guideline dispatcher is left out of the cases because it has no writer for kind 1034
// whatever the flag says. The regime and market dispatchers get the easement through their
// official fallback and so follow the official rule.
TEST_F(DispatchTest, EasementsAreLeftOutOnlyUnderTheOfficialRule) {
  RegisterAllRecorders();
  const struct {
    TDispatcherColumn Dispatcher;
    bool PricedWhileExcluded;
  } cases[] = {
      {kDispatchers[0], false},
      {kDispatchers[1], true},
      {kDispatchers[2], false},
      {kDispatchers[3], false},
  };
  for (const auto &c : cases) {
    // The previous pass left the flag set. Clearing it first shows that the writer is reachable,
    // so a "-" further down can only come from the flag.
    ExcludeEasements = false;
    EXPECT_EQ(Dispatched(c.Dispatcher, 1034), "PriceEasement") << c.Dispatcher.Name;
    ExcludeEasements = true;
    EXPECT_EQ(Dispatched(c.Dispatcher, 1034), c.PricedWhileExcluded ? "PriceEasement" : "-") << c.Dispatcher.Name;
  }
}

// No writer is registered here, so a price of 0 without an exception shows that the easement rule
// is applied before the writer is looked up.
TEST_F(DispatchTest, AnExcludedEasementNeedsNoWriter) {
  ExcludeEasements = true;
  EXPECT_EQ(ItemPriceByKind(kPosition, 1034, CurrentSection()), 0.0);
  EXPECT_EQ(CenaPolozkyTrzni(kPosition, 1034, CurrentSection()), 0.0);
  // This dispatcher does not apply the rule, so it goes on to the lookup and fails there even with
  // the flag set.
  EXPECT_THROW(CenaPolozkyMajetekStatu(kPosition, 1034, CurrentSection()), Exception);
}

// The cases cover all five dispatchers. Kinds 1000 and 1050 arrive through the official fallback,
// the others through a writer of the dispatcher's own column.
TEST_F(DispatchTest, AnUnregisteredWriterRaisesNamingTheKind) {
  const struct {
    TDispatcherColumn Dispatcher;
    int Kind;
  } cases[] = {
      {kDispatchers[0], 1003}, {kDispatchers[1], 1070}, {kDispatchers[2], 1000},
      {kDispatchers[3], 1080}, {kDispatchers[3], 1050}, {kDispatchers[4], 1066},
  };
  for (const auto &c : cases) {
    // A plain try block is used in place of EXPECT_THROW because the message has to be compared
    // too.
    try {
      c.Dispatcher.Function(kPosition, c.Kind, CurrentSection());
      // Reached only when the dispatcher returned without throwing. It records a failure and lets
      // the remaining cases run.
      ADD_FAILURE() << c.Dispatcher.Name << " " << c.Kind << " gave a price";
    } catch (const Exception &e) {
      // The message must carry the kind asked for. Kind 1066 shows this well, as it shares its
      // writer with 1065.
      EXPECT_EQ(e.Message(), QStringLiteral("Výpočet ceny položky druhu %1 zatím není k dispozici !").arg(c.Kind));
    }
  }
}

// Separates a kind that has no writer by design, which prices 0, from one whose writer is merely
// not registered, which throws. The kinds in the loop have no row in kTable.
TEST_F(DispatchTest, KindsWithoutAWriterPriceZeroWithoutAnyRegistration) {
  for (const TDispatcherColumn &d : kDispatchers)
    for (int kind : {1012, 1045, 1063, 1081, 1100, 1113})
      EXPECT_EQ(d.Function(kPosition, kind, CurrentSection()), 0.0) << d.Name << " " << kind;
  // Kinds 1016 and 1010 do have an official writer, but these two dispatchers price them 0 instead
  // of falling back to it.
  EXPECT_EQ(CenaPolozkySmerna(kPosition, 1016, CurrentSection()), 0.0);
  EXPECT_EQ(CenaPolozkyMajetekStatu(kPosition, 1010, CurrentSection()), 0.0);
}

TEST_F(DispatchTest, OnlyTheRegisteredWriterIsCalledAndARegistrationCanBeTakenBack) {
  EXPECT_EQ(MissingItemWriters().size(), kItemWriterCount);
  // Doubling the position makes the result depend on the argument: position 21 must give 42.
  RegisterItemWriter(TItemWriter::PriceFamilyHouseByDecree, [](int Position) { return Position * 2.0; });
  EXPECT_TRUE(IsItemWriterRegistered(TItemWriter::PriceFamilyHouseByDecree));
  EXPECT_FALSE(MissingItemWriters().contains(QStringLiteral("PriceFamilyHouseByDecree")));
  EXPECT_EQ(ItemPriceByKind(21, 1003, CurrentSection()), 42.0);
  // The regime and market dispatchers reach the same writer through their fallback.
  EXPECT_EQ(CenaPolozkyMajetekStatuNova(21, 1003, CurrentSection()), 42.0);
  EXPECT_EQ(CenaPolozkyTrzni(21, 1003, CurrentSection()), 42.0);
  // For this kind the state property dispatcher has a writer of its own, which is still missing.
  // It throws and does not use the official one.
  EXPECT_THROW(CenaPolozkyMajetekStatu(21, 1003, CurrentSection()), Exception);

  // Registering an empty function takes the writer out again, and the kind is back to raising an
  // exception.
  RegisterItemWriter(TItemWriter::PriceFamilyHouseByDecree, {});
  EXPECT_FALSE(IsItemWriterRegistered(TItemWriter::PriceFamilyHouseByDecree));
  EXPECT_THROW(ItemPriceByKind(21, 1003, CurrentSection()), Exception);
}

TEST_F(DispatchTest, AWriterExceptionPassesThroughTheDispatcher) {
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // does not convert to a writer returning double.
  RegisterItemWriter(TItemWriter::MarketValueFlat, [](int) -> double { throw Exception(QStringLiteral("vadná")); });
  try {
    CenaPolozkyTrzni(kPosition, 1084, CurrentSection());
    ADD_FAILURE() << "no exception";
  } catch (const Exception &e) {
    // The writer's own message must arrive, not the dispatcher's text about a kind that is not
    // available yet.
    EXPECT_EQ(e.Message(), QStringLiteral("vadná"));
  }
}

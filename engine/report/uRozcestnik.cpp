#include "engine/report/uRozcestnik.h"

#include "engine/report/uStavVypoctu.h"
#include "storage/engine/unErrors.h"

#include <array>
#include <cstddef>

namespace {

using W = TItemWriter;

struct TKindWriter {
  int Kind;
  TItemWriter Writer;
};

// Document type 1; also reached by the principles-regime and market
// dispatchers for the kinds they do not handle themselves.
constexpr TKindWriter kOfficialWriters[] = {
    {1000, W::PriceBuildingByDecree},
    {1001, W::PriceHallByDecree},
    {1002, W::PriceEngineeringStructureByDecree},
    {1003, W::PriceFamilyHouseByDecree},
    {1004, W::PriceCottageByDecree},
    {1005, W::PriceOutbuildingByDecree},
    {1006, W::PriceGarageByDecree},
    {1007, W::PriceWellByDecree},
    {1008, W::PriceOutdoorWorksByDecree},
    {1009, W::PriceCemeteryStructureByDecree},
    {1010, W::PriceCulturalMonumentByDecree},
    {1011, W::PriceFlatByDecree},
    {1013, W::PriceBuildingForRemovalByDecree},
    {1014, W::PriceOtherStructureByDecree},
    {1015, W::PriceRentalHouseByDecree},
    {1016, W::PriceBuildingPlotByDecree},
    {1017, W::PriceAgriculturalLandByDecree},
    {1018, W::PriceForestLandByDecree},
    {1019, W::PriceOtherLandByDecree},
    {1020, W::PricePondByDecree},
    {1021, W::PriceSmallReservoirByDecree},
    {1022, W::PriceLargeReservoirByDecree},
    {1023, W::PriceForestStandByDecree},
    {1024, W::PriceForestStandOnNonForestLandByDecree},
    {1025, W::PriceFruitTreesByDecree},
    {1026, W::PriceVineByDecree},
    {1027, W::PriceHopsByDecree},
    {1028, W::PriceOrnamentalPlantsByDecree},
    {1031, W::PriceGarageByComparisonCoefficient},
    {1032, W::PriceFlatByComparisonCoefficient},
    {1033, W::PriceBuildingPlotByPriceMap},
    {1034, W::PriceEasement},
    {1035, W::PriceCottageByComparisonCoefficient},
    {1036, W::PriceForestStandSimplified},
    {1037, W::PricePlantsSimplified},
    {1038, W::PriceForestStandSimplifiedByTable},
    {1039, W::PriceNonForestStandByDecree},
    {1040, W::PriceGarageByPriceIndex},
    {1041, W::PriceCottageByPriceIndex},
    {1042, W::PriceFamilyHouseByPriceIndex},
    {1043, W::PriceFlatByPriceIndex},
    {1044, W::PriceUncultivatedLandByDecree},
    {1047, W::PriceLandByPriceIndex},
    {1048, W::PriceOtherLandByLocationIndex},
    {1049, W::PriceWaterAreaLand},
    {1050, W::PriceFamilyHouseByPoints},
    {1051, W::PriceApartmentHouseByPoints},
    {1052, W::PriceCottageByPoints},
    {1053, W::PriceRecreationHouseByPoints},
    {1054, W::PriceGarageByPoints},
    {1055, W::PriceFenceByPoints},
    {1056, W::PriceOutbuildingByPoints},
    {1057, W::PriceFarmBuildingByOldDecree},
    {1058, W::PriceFarmDwellingByPoints},
    {1059, W::PriceForestLandBySiteClass},
    {1060, W::PriceForestStandByOldDecree},
    {1061, W::PriceTemporaryLandUseCompensation},
    {1062, W::PriceFlatByOldDecree},
    {1064, W::PriceUncultivatedLandByAveragePrice},
    {1069, W::PriceBuildingRightByDecree},
    {1090, W::PriceGeneralItem},
    {1102, W::PriceGroup},
    {1120, W::PriceTitleDeedRecord},
    {1200, W::ForestDamagePermanent},
    {1201, W::ForestDamageTemporary},
};

// Document type 2 without a principles regime; no fallback.
constexpr TKindWriter kStatePropertyWriters[] = {
    {1000, W::PriceBuildingStateProperty},
    {1001, W::PriceHallStateProperty},
    {1002, W::PriceEngineeringStructureStateProperty},
    {1003, W::PriceFamilyHouseStateProperty},
    {1004, W::PriceCottageStateProperty},
    {1005, W::PriceOutbuildingStateProperty},
    {1006, W::PriceGarageStateProperty},
    {1007, W::PriceWellStateProperty},
    {1008, W::PriceOutdoorWorksStateProperty},
    {1009, W::PriceCemeteryStructureStateProperty},
    {1011, W::PriceFlatStateProperty},
    {1013, W::PriceBuildingForRemovalStateProperty},
    {1014, W::PriceOtherStructureStateProperty},
    {1015, W::PriceRentalHouseStateProperty},
    {1016, W::PriceBuildingPlotStateProperty},
    {1017, W::PriceAgriculturalLandStateProperty},
    {1018, W::PriceForestLandStateProperty},
    {1019, W::PriceOtherLandStateProperty},
    {1020, W::PricePondStateProperty},
    {1021, W::PriceSmallReservoirStateProperty},
    {1022, W::PriceLargeReservoirStateProperty},
    {1023, W::PriceForestStandStateProperty},
    {1024, W::PriceForestStandOnNonForestLandStateProperty},
    {1025, W::PriceFruitTreesStateProperty},
    {1026, W::PriceVineStateProperty},
    {1027, W::PriceHopsStateProperty},
    {1028, W::PriceOrnamentalPlantsStateProperty},
    {1033, W::PriceBuildingPlotByPriceMapStateProperty},
    // Priced whatever ExcludeEasements says: the total without easements
    // of this document type keeps their deductions.
    {1034, W::PriceEasement},
    {1070, W::UsualPriceFamilyHouse},
    {1071, W::UsualPriceCottage},
    {1072, W::UsualPriceGarage},
    {1073, W::UsualPriceFlat},
    {1074, W::UsualPriceLand},
    {1090, W::PriceGeneralItem},
    {1102, W::PriceGroup},
    {1120, W::PriceTitleDeedRecord},
};

// Document type 2 with a principles regime; other kinds as type 1.
constexpr TKindWriter kStatePropertyRegimeWriters[] = {
    {1070, W::UsualPriceFamilyHouse},
    {1071, W::UsualPriceCottage},
    {1072, W::UsualPriceGarage},
    {1073, W::UsualPriceFlat},
    {1074, W::UsualPriceLand},
    {1075, W::UsualPriceBuilding},
    {1076, W::PriceBuildingByIncomeStateProperty},
    {1077, W::PriceFlatByIncomeStateProperty},
};

// Document types 4 and 5; other kinds as type 1.
constexpr TKindWriter kMarketWriters[] = {
    {1078, W::MarketYieldValue},    {1079, W::MarketYieldValueForLease}, {1080, W::MarketValueRealEstate},
    {1082, W::MarketValueLand},     {1084, W::MarketValueFlat},          {1086, W::UsualRentFlat},
    {1088, W::UsualRentRealEstate}, {1091, W::MarketEconomicRent},
};

// Document type 6; no fallback.
constexpr TKindWriter kGuidelineWriters[] = {
    {1017, W::GuidelineValueAgriculturalLand},
    {1018, W::GuidelineValueForestLand},
    {1033, W::PriceBuildingPlotByPriceMap},
    {1065, W::GuidelineValueUrbanisedPlot},
    {1066, W::GuidelineValueUrbanisedPlot},
    {1067, W::GuidelineValueBuilding},
    {1068, W::GuidelineValueUnit},
    {1090, W::PriceGeneralItem},
    {1102, W::PriceGroup},
    {1120, W::PriceTitleDeedRecord},
};

constexpr const char *kWriterNames[] = {
#define VALMIRA_ITEM_WRITER_NAME(Name) #Name,
    VALMIRA_ITEM_WRITERS(VALMIRA_ITEM_WRITER_NAME)
#undef VALMIRA_ITEM_WRITER_NAME
};
static_assert(std::size(kWriterNames) == std::size_t(kItemWriterCount));

constexpr int kEasementKind = 1034;

// Filled at start-up by the writers' own modules; main thread only.
std::array<TItemPriceWriter, kItemWriterCount> gWriters;

template <std::size_t N> const TKindWriter *FindWriter(const TKindWriter (&table)[N], int kind) {
  for (const TKindWriter &entry : table)
    if (entry.Kind == kind)
      return &entry;
  return nullptr;
}

double CallWriter(const TKindWriter &entry, int position) {
  const TItemPriceWriter &writer = gWriters[std::size_t(entry.Writer)];
  if (!writer)
    throw Exception(QStringLiteral("Výpočet ceny položky druhu %1 zatím není k dispozici !").arg(entry.Kind));
  return writer(position);
}

template <std::size_t N> double DispatchOrZero(const TKindWriter (&table)[N], int position, int kind) {
  const TKindWriter *entry = FindWriter(table, kind);
  return entry ? CallWriter(*entry, position) : 0.0;
}

template <std::size_t N> double DispatchOrOfficial(const TKindWriter (&table)[N], int position, int kind) {
  const TKindWriter *entry = FindWriter(table, kind);
  return entry ? CallWriter(*entry, position) : ItemPriceByKind(position, kind);
}

} // namespace

void RegisterItemWriter(TItemWriter Id, TItemPriceWriter Writer) { gWriters.at(std::size_t(Id)) = std::move(Writer); }

void ClearItemWriters() { gWriters.fill(TItemPriceWriter()); }

bool IsItemWriterRegistered(TItemWriter Id) { return bool(gWriters.at(std::size_t(Id))); }

QString ItemWriterName(TItemWriter Id) { return QString::fromLatin1(kWriterNames[std::size_t(Id)]); }

QStringList MissingItemWriters() {
  QStringList names;
  for (int i = 0; i < kItemWriterCount; ++i)
    if (!gWriters[std::size_t(i)])
      names << QString::fromLatin1(kWriterNames[i]);
  return names;
}

double ItemPriceByKind(int Position, int Kind) {
  if (Kind == kEasementKind && ExcludeEasements)
    return 0;
  return DispatchOrZero(kOfficialWriters, Position, Kind);
}

double CenaPolozkyMajetekStatu(int Position, int Kind) { return DispatchOrZero(kStatePropertyWriters, Position, Kind); }

double CenaPolozkyMajetekStatuNova(int Position, int Kind) {
  return DispatchOrOfficial(kStatePropertyRegimeWriters, Position, Kind);
}

double CenaPolozkyTrzni(int Position, int Kind) { return DispatchOrOfficial(kMarketWriters, Position, Kind); }

double CenaPolozkySmerna(int Position, int Kind) { return DispatchOrZero(kGuidelineWriters, Position, Kind); }

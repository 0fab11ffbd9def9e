#include "engine/report/uRozcestnik.h"

#include "engine/report/uStavVypoctu.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unDruhyPolozek.h"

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
    {kBuildingKind, W::PriceBuildingByDecree},
    {kHallKind, W::PriceHallByDecree},
    {kEngineeringStructureKind, W::PriceEngineeringStructureByDecree},
    {kFamilyHouseKind, W::PriceFamilyHouseByDecree},
    {kCottageKind, W::PriceCottageByDecree},
    {kOutbuildingKind, W::PriceOutbuildingByDecree},
    {kGarageKind, W::PriceGarageByDecree},
    {kWellKind, W::PriceWellByDecree},
    {kOutdoorWorksKind, W::PriceOutdoorWorksByDecree},
    {kCemeteryStructureKind, W::PriceCemeteryStructureByDecree},
    {kCulturalMonumentKind, W::PriceCulturalMonumentByDecree},
    {kFlatKind, W::PriceFlatByDecree},
    {kBuildingForRemovalKind, W::PriceBuildingForRemovalByDecree},
    {kOtherStructureKind, W::PriceOtherStructureByDecree},
    {kRentalHouseKind, W::PriceRentalHouseByDecree},
    {kBuildingLandKind, W::PriceBuildingPlotByDecree},
    {kAgriculturalLandKind, W::PriceAgriculturalLandByDecree},
    {kForestLandKind, W::PriceForestLandByDecree},
    {kOtherLandKind, W::PriceOtherLandByDecree},
    {kFishPondKind, W::PricePondByDecree},
    {kSmallReservoirKind, W::PriceSmallReservoirByDecree},
    {kLargeReservoirKind, W::PriceLargeReservoirByDecree},
    {kForestStandKind, W::PriceForestStandByDecree},
    {kForestStandOnNonForestLandKind, W::PriceForestStandOnNonForestLandByDecree},
    {kFruitTreesKind, W::PriceFruitTreesByDecree},
    {kVineKind, W::PriceVineByDecree},
    {kHopsKind, W::PriceHopsByDecree},
    {kOrnamentalPlantsKind, W::PriceOrnamentalPlantsByDecree},
    {kGarageByComparisonKind, W::PriceGarageByComparisonCoefficient},
    {kFlatByComparisonKind, W::PriceFlatByComparisonCoefficient},
    {kPriceMapLandKind, W::PriceBuildingPlotByPriceMap},
    {kEasementKind, W::PriceEasement},
    {kCottageByComparisonKind, W::PriceCottageByComparisonCoefficient},
    {kForestStandSimplifiedKind, W::PriceForestStandSimplified},
    {kPlantsSimplifiedKind, W::PricePlantsSimplified},
    {kForestStandSimplifiedByTableKind, W::PriceForestStandSimplifiedByTable},
    {kNonForestStandKind, W::PriceNonForestStandByDecree},
    {kGarageByPriceIndexKind, W::PriceGarageByPriceIndex},
    {kCottageByPriceIndexKind, W::PriceCottageByPriceIndex},
    {kFamilyHouseByPriceIndexKind, W::PriceFamilyHouseByPriceIndex},
    {kFlatByPriceIndexKind, W::PriceFlatByPriceIndex},
    {kUncultivatedLandKind, W::PriceUncultivatedLandByDecree},
    {kBuildingLandByIndexKind, W::PriceLandByPriceIndex},
    {kOtherLandByIndexKind, W::PriceOtherLandByLocationIndex},
    {kWaterAreaLandKind, W::PriceWaterAreaLand},
    {kOldFamilyHouseKind, W::PriceFamilyHouseByPoints},
    {kOldApartmentHouseKind, W::PriceApartmentHouseByPoints},
    {kOldCottageKind, W::PriceCottageByPoints},
    {kOldRecreationHouseKind, W::PriceRecreationHouseByPoints},
    {kOldGarageKind, W::PriceGarageByPoints},
    {kOldFenceKind, W::PriceFenceByPoints},
    {kOldOutbuildingKind, W::PriceOutbuildingByPoints},
    {kOldFarmBuildingKind, W::PriceFarmBuildingByOldDecree},
    {kOldFarmDwellingKind, W::PriceFarmDwellingByPoints},
    {kOldForestLandKind, W::PriceForestLandBySiteClass},
    {kOldForestStandKind, W::PriceForestStandByOldDecree},
    {kOldLandUseCompensationKind, W::PriceTemporaryLandUseCompensation},
    {kOldFlatKind, W::PriceFlatByOldDecree},
    {kUncultivatedLandByAveragePriceKind, W::PriceUncultivatedLandByAveragePrice},
    {kBuildingRightKind, W::PriceBuildingRightByDecree},
    {kGeneralItemKind, W::PriceGeneralItem},
    {kGroupKind, W::PriceGroup},
    {kTitleDeedKind, W::PriceTitleDeedRecord},
    {kForestDamagePermanentKind, W::ForestDamagePermanent},
    {kForestDamageTemporaryKind, W::ForestDamageTemporary},
};

// Document type 2 without a principles regime; no fallback.
constexpr TKindWriter kStatePropertyWriters[] = {
    {kBuildingKind, W::PriceBuildingStateProperty},
    {kHallKind, W::PriceHallStateProperty},
    {kEngineeringStructureKind, W::PriceEngineeringStructureStateProperty},
    {kFamilyHouseKind, W::PriceFamilyHouseStateProperty},
    {kCottageKind, W::PriceCottageStateProperty},
    {kOutbuildingKind, W::PriceOutbuildingStateProperty},
    {kGarageKind, W::PriceGarageStateProperty},
    {kWellKind, W::PriceWellStateProperty},
    {kOutdoorWorksKind, W::PriceOutdoorWorksStateProperty},
    {kCemeteryStructureKind, W::PriceCemeteryStructureStateProperty},
    {kFlatKind, W::PriceFlatStateProperty},
    {kBuildingForRemovalKind, W::PriceBuildingForRemovalStateProperty},
    {kOtherStructureKind, W::PriceOtherStructureStateProperty},
    {kRentalHouseKind, W::PriceRentalHouseStateProperty},
    {kBuildingLandKind, W::PriceBuildingPlotStateProperty},
    {kAgriculturalLandKind, W::PriceAgriculturalLandStateProperty},
    {kForestLandKind, W::PriceForestLandStateProperty},
    {kOtherLandKind, W::PriceOtherLandStateProperty},
    {kFishPondKind, W::PricePondStateProperty},
    {kSmallReservoirKind, W::PriceSmallReservoirStateProperty},
    {kLargeReservoirKind, W::PriceLargeReservoirStateProperty},
    {kForestStandKind, W::PriceForestStandStateProperty},
    {kForestStandOnNonForestLandKind, W::PriceForestStandOnNonForestLandStateProperty},
    {kFruitTreesKind, W::PriceFruitTreesStateProperty},
    {kVineKind, W::PriceVineStateProperty},
    {kHopsKind, W::PriceHopsStateProperty},
    {kOrnamentalPlantsKind, W::PriceOrnamentalPlantsStateProperty},
    {kPriceMapLandKind, W::PriceBuildingPlotByPriceMapStateProperty},
    // Priced whatever ExcludeEasements says: the total without easements
    // of this document type keeps their deductions.
    {kEasementKind, W::PriceEasement},
    {kFamilyHouseUsualPriceKind, W::UsualPriceFamilyHouse},
    {kCottageUsualPriceKind, W::UsualPriceCottage},
    {kGarageUsualPriceKind, W::UsualPriceGarage},
    {kFlatUsualPriceKind, W::UsualPriceFlat},
    {kLandUsualPriceKind, W::UsualPriceLand},
    {kGeneralItemKind, W::PriceGeneralItem},
    {kGroupKind, W::PriceGroup},
    {kTitleDeedKind, W::PriceTitleDeedRecord},
};

// Document type 2 with a principles regime; other kinds as type 1.
constexpr TKindWriter kStatePropertyRegimeWriters[] = {
    {kFamilyHouseUsualPriceKind, W::UsualPriceFamilyHouse},
    {kCottageUsualPriceKind, W::UsualPriceCottage},
    {kGarageUsualPriceKind, W::UsualPriceGarage},
    {kFlatUsualPriceKind, W::UsualPriceFlat},
    {kLandUsualPriceKind, W::UsualPriceLand},
    {kBuildingUsualPriceKind, W::UsualPriceBuilding},
    {kBuildingIncomeKind, W::PriceBuildingByIncomeStateProperty},
    {kFlatIncomeKind, W::PriceFlatByIncomeStateProperty},
};

// Document types 4 and 5; other kinds as type 1.
constexpr TKindWriter kMarketWriters[] = {
    {kMarketPerpetualYieldKind, W::MarketYieldValue},
    {kMarketLeaseYieldKind, W::MarketYieldValueForLease},
    {kMarketRealEstateKind, W::MarketValueRealEstate},
    {kMarketLandKind, W::MarketValueLand},
    {kMarketFlatKind, W::MarketValueFlat},
    {kUsualRentFlatKind, W::UsualRentFlat},
    {kUsualRentRealEstateKind, W::UsualRentRealEstate},
    {kEconomicRentKind, W::MarketEconomicRent},
};

// Document type 6; no fallback.
constexpr TKindWriter kGuidelineWriters[] = {
    {kAgriculturalLandKind, W::GuidelineValueAgriculturalLand},
    {kForestLandKind, W::GuidelineValueForestLand},
    {kPriceMapLandKind, W::PriceBuildingPlotByPriceMap},
    {kGuidelineUrbanisedPlotKind, W::GuidelineValueUrbanisedPlot},
    {kGuidelineOtherPlotKind, W::GuidelineValueUrbanisedPlot},
    {kGuidelineBuildingKind, W::GuidelineValueBuilding},
    {kGuidelineUnitKind, W::GuidelineValueUnit},
    {kGeneralItemKind, W::PriceGeneralItem},
    {kGroupKind, W::PriceGroup},
    {kTitleDeedKind, W::PriceTitleDeedRecord},
};

constexpr const char *kWriterNames[] = {
#define VALMIRA_ITEM_WRITER_NAME(Name) #Name,
    VALMIRA_ITEM_WRITERS(VALMIRA_ITEM_WRITER_NAME)
#undef VALMIRA_ITEM_WRITER_NAME
};
static_assert(std::size(kWriterNames) == std::size_t(kItemWriterCount));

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

#pragma once
// The dispatchers that hand an item to the one writer of its kind under the
// document type of the loaded section, and the registry through which the
// writers of the building, land, vegetation, market and summary kinds make
// themselves known at start-up. The engine knows every writer by name; it
// calls only what has been registered and never makes a price up.

#include <QString>
#include <QStringList>
#include <functional>

// Every writer that a dispatcher may choose. Each name is that of the
// writer function which registers itself under it.
#define VALMIRA_ITEM_WRITERS(X)                                                                                        \
  X(PriceBuildingByDecree)                                                                                             \
  X(PriceHallByDecree)                                                                                                 \
  X(PriceEngineeringStructureByDecree)                                                                                 \
  X(PriceFamilyHouseByDecree)                                                                                          \
  X(PriceCottageByDecree)                                                                                              \
  X(PriceOutbuildingByDecree)                                                                                          \
  X(PriceGarageByDecree)                                                                                               \
  X(PriceWellByDecree)                                                                                                 \
  X(PriceOutdoorWorksByDecree)                                                                                         \
  X(PriceCemeteryStructureByDecree)                                                                                    \
  X(PriceCulturalMonumentByDecree)                                                                                     \
  X(PriceFlatByDecree)                                                                                                 \
  X(PriceBuildingForRemovalByDecree)                                                                                   \
  X(PriceOtherStructureByDecree)                                                                                       \
  X(PriceRentalHouseByDecree)                                                                                          \
  X(PriceBuildingPlotByDecree)                                                                                         \
  X(PriceAgriculturalLandByDecree)                                                                                     \
  X(PriceForestLandByDecree)                                                                                           \
  X(PriceOtherLandByDecree)                                                                                            \
  X(PricePondByDecree)                                                                                                 \
  X(PriceSmallReservoirByDecree)                                                                                       \
  X(PriceLargeReservoirByDecree)                                                                                       \
  X(PriceForestStandByDecree)                                                                                          \
  X(PriceForestStandOnNonForestLandByDecree)                                                                           \
  X(PriceFruitTreesByDecree)                                                                                           \
  X(PriceVineByDecree)                                                                                                 \
  X(PriceHopsByDecree)                                                                                                 \
  X(PriceOrnamentalPlantsByDecree)                                                                                     \
  X(PriceGarageByComparisonCoefficient)                                                                                \
  X(PriceFlatByComparisonCoefficient)                                                                                  \
  X(PriceBuildingPlotByPriceMap)                                                                                       \
  X(PriceEasement)                                                                                                     \
  X(PriceCottageByComparisonCoefficient)                                                                               \
  X(PriceForestStandSimplified)                                                                                        \
  X(PricePlantsSimplified)                                                                                             \
  X(PriceForestStandSimplifiedByTable)                                                                                 \
  X(PriceNonForestStandByDecree)                                                                                       \
  X(PriceGarageByPriceIndex)                                                                                           \
  X(PriceCottageByPriceIndex)                                                                                          \
  X(PriceFamilyHouseByPriceIndex)                                                                                      \
  X(PriceFlatByPriceIndex)                                                                                             \
  X(PriceUncultivatedLandByDecree)                                                                                     \
  X(PriceLandByPriceIndex)                                                                                             \
  X(PriceOtherLandByLocationIndex)                                                                                     \
  X(PriceWaterAreaLand)                                                                                                \
  X(PriceFamilyHouseByPoints)                                                                                          \
  X(PriceApartmentHouseByPoints)                                                                                       \
  X(PriceCottageByPoints)                                                                                              \
  X(PriceRecreationHouseByPoints)                                                                                      \
  X(PriceGarageByPoints)                                                                                               \
  X(PriceFenceByPoints)                                                                                                \
  X(PriceOutbuildingByPoints)                                                                                          \
  X(PriceFarmBuildingByOldDecree)                                                                                      \
  X(PriceFarmDwellingByPoints)                                                                                         \
  X(PriceForestLandBySiteClass)                                                                                        \
  X(PriceForestStandByOldDecree)                                                                                       \
  X(PriceTemporaryLandUseCompensation)                                                                                 \
  X(PriceFlatByOldDecree)                                                                                              \
  X(PriceUncultivatedLandByAveragePrice)                                                                               \
  X(PriceBuildingRightByDecree)                                                                                        \
  X(PriceGeneralItem)                                                                                                  \
  X(PriceGroup)                                                                                                        \
  X(PriceTitleDeedRecord)                                                                                              \
  X(ForestDamagePermanent)                                                                                             \
  X(ForestDamageTemporary)                                                                                             \
  X(PriceBuildingStateProperty)                                                                                        \
  X(PriceHallStateProperty)                                                                                            \
  X(PriceEngineeringStructureStateProperty)                                                                            \
  X(PriceFamilyHouseStateProperty)                                                                                     \
  X(PriceCottageStateProperty)                                                                                         \
  X(PriceOutbuildingStateProperty)                                                                                     \
  X(PriceGarageStateProperty)                                                                                          \
  X(PriceWellStateProperty)                                                                                            \
  X(PriceOutdoorWorksStateProperty)                                                                                    \
  X(PriceCemeteryStructureStateProperty)                                                                               \
  X(PriceFlatStateProperty)                                                                                            \
  X(PriceBuildingForRemovalStateProperty)                                                                              \
  X(PriceOtherStructureStateProperty)                                                                                  \
  X(PriceRentalHouseStateProperty)                                                                                     \
  X(PriceBuildingPlotStateProperty)                                                                                    \
  X(PriceAgriculturalLandStateProperty)                                                                                \
  X(PriceForestLandStateProperty)                                                                                      \
  X(PriceOtherLandStateProperty)                                                                                       \
  X(PricePondStateProperty)                                                                                            \
  X(PriceSmallReservoirStateProperty)                                                                                  \
  X(PriceLargeReservoirStateProperty)                                                                                  \
  X(PriceForestStandStateProperty)                                                                                     \
  X(PriceForestStandOnNonForestLandStateProperty)                                                                      \
  X(PriceFruitTreesStateProperty)                                                                                      \
  X(PriceVineStateProperty)                                                                                            \
  X(PriceHopsStateProperty)                                                                                            \
  X(PriceOrnamentalPlantsStateProperty)                                                                                \
  X(PriceBuildingPlotByPriceMapStateProperty)                                                                          \
  X(UsualPriceFamilyHouse)                                                                                             \
  X(UsualPriceCottage)                                                                                                 \
  X(UsualPriceGarage)                                                                                                  \
  X(UsualPriceFlat)                                                                                                    \
  X(UsualPriceLand)                                                                                                    \
  X(UsualPriceBuilding)                                                                                                \
  X(PriceBuildingByIncomeStateProperty)                                                                                \
  X(PriceFlatByIncomeStateProperty)                                                                                    \
  X(MarketYieldValue)                                                                                                  \
  X(MarketYieldValueForLease)                                                                                          \
  X(MarketValueRealEstate)                                                                                             \
  X(MarketValueLand)                                                                                                   \
  X(MarketValueFlat)                                                                                                   \
  X(UsualRentFlat)                                                                                                     \
  X(UsualRentRealEstate)                                                                                               \
  X(MarketEconomicRent)                                                                                                \
  X(GuidelineValueAgriculturalLand)                                                                                    \
  X(GuidelineValueForestLand)                                                                                          \
  X(GuidelineValueUrbanisedPlot)                                                                                       \
  X(GuidelineValueBuilding)                                                                                            \
  X(GuidelineValueUnit)

enum class TItemWriter : int {
#define VALMIRA_ITEM_WRITER_ENUM(Name) Name,
  VALMIRA_ITEM_WRITERS(VALMIRA_ITEM_WRITER_ENUM)
#undef VALMIRA_ITEM_WRITER_ENUM
      WriterCount
};

constexpr int kItemWriterCount = int(TItemWriter::WriterCount);

// A writer: argument the item's table position, result its price. It opens
// its item itself, writes text only while the report stream is set and text
// is not suppressed, and leaves the sign and the exclusion to the price core.
using TItemPriceWriter = std::function<double(int Position)>;

// Registers Writer under Id, replacing an earlier one; an empty function
// takes the registration back.
void RegisterItemWriter(TItemWriter Id, TItemPriceWriter Writer);
void ClearItemWriters();
bool IsItemWriterRegistered(TItemWriter Id);
// The writer's name as above ("PriceBuildingByDecree").
QString ItemWriterName(TItemWriter Id);
// The names of the writers not registered yet, in the order above.
QStringList MissingItemWriters();

// The dispatchers. Each takes the item's table position and kind and gives
// the price of its writer, 0 for a kind it has no writer for. A kind whose
// writer is not registered raises Exception naming the kind.
double ItemPriceByKind(int Position, int Kind);             // document type 1
double CenaPolozkyMajetekStatu(int Position, int Kind);     // type 2 without a principles regime
double CenaPolozkyMajetekStatuNova(int Position, int Kind); // type 2 with a principles regime
double CenaPolozkyTrzni(int Position, int Kind);            // types 4 and 5
double CenaPolozkySmerna(int Position, int Kind);           // type 6

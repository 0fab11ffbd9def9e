/*
 * Keeps one list of writer names and derives from it, at compile time, an enum, its size and a "no
 * writer" mark. The list is a macro taking another macro X, which it applies to one name after
 * another, so a single edit to the list moves the enum and the count together. Here it is expanded
 * once, into enumerators; it stays defined afterwards, so an includer can expand it again with an
 * X of its own and get the same names in the same order. The header holds names and numbers, not
 * functions: tying a number to a function is left to the registration at start-up.
 */
#pragma once
// The writers of the item kinds by name: the price core dispatches to them
// through the kind records (ItemKindRecords.h), and each family's writer
// module registers its functions under these names at start-up
// (engine/report/uRozcestnik.h).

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

// Numbers the writers from 0 in list order: PriceBuildingByDecree is 0, PriceHallByDecree 1,
// PriceEasement 31 and GuidelineValueUnit, the last of the 114 names, 113. A name put in the
// middle of the list shifts those after it by one, so a number means something only within one
// build; code that names the enumerator follows along when recompiled. A value-initialised
// TItemWriter is 0, which is a real writer and not kNoWriter, so a field that may name none has to
// be set to kNoWriter explicitly. The scoped enum keeps the names out of the surrounding scope and
// needs a cast to become an index.
enum class TItemWriter : int {
// Turns one list entry into one enumerator. The comma belongs to this macro because the list
// itself puts nothing between its entries: X(PriceVineByDecree) X(PriceHopsByDecree) becomes
// "PriceVineByDecree, PriceHopsByDecree,". The comma left after the last name is what lets
// WriterCount follow directly. The macro is dropped again once the enum is filled, so that its
// name does not reach the files that include this header.
#define VALMIRA_ITEM_WRITER_ENUM(Name) Name,
  // The whole list lands here as a single logical line, since each entry but the last ends in a
  // backslash. A name added at the end therefore needs a backslash on the entry before it, or it
  // falls outside the macro. A // comment put between the entries would swallow all those after
  // it, because lines are joined before comments are removed. A name listed twice does not
  // compile, as it would define the same enumerator again. WriterCount has to stay behind this
  // expansion: with no values assigned by hand, its own number then equals the count of the names
  // before it, 114.
  VALMIRA_ITEM_WRITERS(VALMIRA_ITEM_WRITER_ENUM)
#undef VALMIRA_ITEM_WRITER_ENUM
      WriterCount
};

// The size for a table with one slot per writer, indexed by int(writer): with 114 names the valid
// indexes run from 0 to 113. Being a compile-time constant, it can serve as an array bound, and
// such a table grows with the list on the next build. The same number is also the value of
// kNoWriter, so a check that the index is at least 0 and below this count turns away the "no
// writer" mark too; without that check, kNoWriter would index one slot past the end of the table.
constexpr int kItemWriterCount = int(TItemWriter::WriterCount);

// The writer field of a kind record that names no writer.
constexpr TItemWriter kNoWriter = TItemWriter::WriterCount;

/*
 * Builds a constant table of item kinds and an index into it while compiling, then answers lookups
 * by kind. A caller hands a kind to ItemKindRecordIndex or ItemKindRecord, which read the position
 * from kIndexByKind instead of searching kRecords. SearchRecord fills that index through the span
 * kItemKindRecords, so table, span and index must be declared in this order. The check functions
 * take a span of records as their argument, and the static_asserts at the end apply them to the
 * real table. Nothing here changes at run time, so lookups already work during the start-up of
 * other static objects.
 */
#pragma once
// One record per item kind: the window class that edits it, whether and
// under which decrees each document type values it, and the writer each
// dispatcher hands it to. The class map (ItemWindowKinds.h), the price
// core's allowed kinds and its dispatchers (engine/report) are read from
// here, so a kind cannot have a writer that nothing calls, nor be valued
// without the dispatcher knowing its writer. The checks at the end of this
// file stop the build on a record that breaks that.

#include "decree/uIdPredpisu.h"
#include "persistence/layout/ItemWriters.h"
#include "storage/helpers/unDruhyPolozek.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// The decrees under which official valuation values a kind: from From on
// (0: from the first) and before Until (0: to this day). Compared through
// the decree predicates, so that a principles regime orders as they say.
struct TDecreeBand {
  // Has to be tested before the two bounds: kNever and kAlways both hold 0 and 0 there, and this
  // flag alone tells them apart.
  bool Valued = false;
  // Inclusive: with From(kDecree178of1994) the kind is already valued under that decree itself.
  int From = 0;
  // Exclusive, so one constant can close one kind's band and open its successor's.
  // kOldFamilyHouseKind has Until(kDecree178of1994) and kFamilyHouseKind has
  // From(kDecree178of1994): under that decree only the second is valued, with neither a gap nor an
  // overlap.
  int Until = 0;
};

// The default of a record's Official field, so a kind that official valuation does not know, such
// as kMarketLandKind, simply leaves the field out.
constexpr TDecreeBand kNever{};
// Open at both ends. Used for kinds such as kWellKind, whose one record serves the oldest decrees
// as well as the newest.
constexpr TDecreeBand kAlways{true, 0, 0};
// Leaves the end open at 0. When a later decree replaces the kind, its record has to change from
// this to Between, as otherwise the old and the new kind would both be valued under that decree.
constexpr TDecreeBand From(int Decree) { return {true, Decree, 0}; }
// The decree given is the first one that no longer values the kind, not the last one that does.
constexpr TDecreeBand Until(int Decree) { return {true, 0, Decree}; }
// Half-open like the other bands. Between(kDecree178of1994, kDecree441of2013) of kOtherLandKind
// takes in the first decree and leaves out the second, where From(kDecree441of2013) of
// kOtherLandByIndexKind takes over. The bounds are stored as given, without a test that First
// comes before Before.
constexpr TDecreeBand Between(int First, int Before) { return {true, First, Before}; }

// An aggregate whose fields all have defaults, so that a record names only what differs from them.
// Designated initialisers must follow the order of declaration: moving GuidelineWriter above
// OfferedUnderRegime, for instance, would stop records such as that of kForestLandKind from
// compiling. A constructor would take the designated form away altogether.
struct TItemKindRecord {
  // The key of the table. KindsAreUnique stops the build when two records share it or when
  // IsItemKind refuses it, so it has to be set in each record.
  int Kind = 0;
  // The window class that edits tables of the kind; empty for none.
  std::string_view Class = {};
  // The tag of the sample tables of a market kind; 0 for none.
  int SampleKind = 0;

  // Document type 1, official valuation: the decrees under which the kind
  // is valued and its writer.
  TDecreeBand Official = kNever;
  // Goes together with Official: a record that has some writer must set both or neither, unless
  // Everywhere is set. It also stands in for a missing regime or market writer, so removing it can
  // leave a kind without a writer outside official valuation too. The second record of a class may
  // have a band and no writer at all, as kRentalHouseAndLandKind does.
  TItemWriter OfficialWriter = kNoWriter;
  // Document type 2 without a principles regime: valued where it has a
  // writer.
  TItemWriter StatePropertyWriter = kNoWriter;
  // Document type 2 with a principles regime: its own writer, or else the
  // official one; valued where it has a writer of its own or is offered.
  TItemWriter RegimeWriter = kNoWriter;
  // Needed where the kind relies on the official writer under a regime. A kind with a RegimeWriter
  // is valued without it, which is why kFlatUsualPriceKind leaves it false while kBuildingKind,
  // which has no RegimeWriter, sets it.
  bool OfferedUnderRegime = false;
  // Document types 4 and 5, market valuation and broker: as the regime.
  TItemWriter MarketWriter = kNoWriter;
  // Set for kEasementKind alone, which has no MarketWriter and so reaches PriceEasement through
  // its official writer. The market kinds leave it false, since their own MarketWriter is enough
  // to have them valued.
  bool OfferedInMarket = false;
  // Document type 6, guideline value: valued where it has a writer.
  TItemWriter GuidelineWriter = kNoWriter;
  // Valued under every document type and decree (the summary kinds).
  bool Everywhere = false;

  // Separates the kinds that can be priced from those the program merely keeps, such as
  // kIntroductionKind. ValuedKindsReachAWriter passes over a record for which this is false, so a
  // writer field added to the record must be added here as well, or a kind that has only that
  // writer would escape the check.
  constexpr bool HasWriter() const {
    return OfficialWriter != kNoWriter || StatePropertyWriter != kNoWriter || RegimeWriter != kNoWriter ||
           MarketWriter != kNoWriter || GuidelineWriter != kNoWriter;
  }
};

namespace ItemKindRecordsDetail {
using W = TItemWriter;
// clang-format off
inline constexpr TItemKindRecord kRecords[] = {
    {.Kind = kOldFamilyHouseKind, .Class = "TRodinnyB", .Official = Until(kDecree178of1994), .OfficialWriter = W::PriceFamilyHouseByPoints},
    {.Kind = kOldApartmentHouseKind, .Class = "TObytny", .Official = Until(kDecree178of1994), .OfficialWriter = W::PriceApartmentHouseByPoints},
    {.Kind = kOldCottageKind, .Class = "TChata", .Official = Until(kDecree178of1994), .OfficialWriter = W::PriceCottageByPoints},
    {.Kind = kOldRecreationHouseKind, .Class = "TChalupa", .Official = Until(kDecree178of1994), .OfficialWriter = W::PriceRecreationHouseByPoints},
    {.Kind = kOldGarageKind, .Class = "TGarazB", .Official = Until(kDecree178of1994), .OfficialWriter = W::PriceGarageByPoints},
    {.Kind = kOldFenceKind, .Class = "TPlot", .Official = Until(kDecree178of1994), .OfficialWriter = W::PriceFenceByPoints},
    {.Kind = kOldOutbuildingKind, .Class = "TVedlejsiB", .Official = Until(kDecree178of1994), .OfficialWriter = W::PriceOutbuildingByPoints},
    {.Kind = kOldFarmBuildingKind, .Class = "TProvozniA", .Official = Between(kDecree316of1990, kDecree178of1994), .OfficialWriter = W::PriceFarmBuildingByOldDecree},
    {.Kind = kOldFarmDwellingKind, .Class = "TProvozniB", .Official = Between(kDecree316of1990, kDecree178of1994), .OfficialWriter = W::PriceFarmDwellingByPoints},
    {.Kind = kOldForestLandKind, .Class = "TLesniPozemekB", .Official = Between(kDecree393of1991, kDecree611of1992), .OfficialWriter = W::PriceForestLandBySiteClass},
    {.Kind = kOldForestStandKind, .Class = "TLesniPorost", .Official = Until(kDecree178of1994), .OfficialWriter = W::PriceForestStandByOldDecree},
    {.Kind = kOldLandUseCompensationKind, .Class = "TNahrada", .Official = Between(kDecree393of1991, kDecree178of1994), .OfficialWriter = W::PriceTemporaryLandUseCompensation},
    {.Kind = kOldFlatKind, .Class = "TBytB", .Official = Between(kDecree611of1992, kDecree178of1994), .OfficialWriter = W::PriceFlatByOldDecree},
    {.Kind = kBuildingKind, .Class = "TBudova", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceBuildingByDecree, .StatePropertyWriter = W::PriceBuildingStateProperty, .OfferedUnderRegime = true},
    {.Kind = kHallKind, .Class = "THala", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceHallByDecree, .StatePropertyWriter = W::PriceHallStateProperty, .OfferedUnderRegime = true},
    {.Kind = kEngineeringStructureKind, .Class = "TInzenyr", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceEngineeringStructureByDecree, .StatePropertyWriter = W::PriceEngineeringStructureStateProperty, .OfferedUnderRegime = true},
    {.Kind = kFamilyHouseKind, .Class = "TRodinny", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceFamilyHouseByDecree, .StatePropertyWriter = W::PriceFamilyHouseStateProperty, .OfferedUnderRegime = true},
    {.Kind = kCottageKind, .Class = "TRekreacni", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceCottageByDecree, .StatePropertyWriter = W::PriceCottageStateProperty, .OfferedUnderRegime = true},
    {.Kind = kOutbuildingKind, .Class = "TVedlejsi", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceOutbuildingByDecree, .StatePropertyWriter = W::PriceOutbuildingStateProperty, .OfferedUnderRegime = true},
    {.Kind = kGarageKind, .Class = "TGaraz", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceGarageByDecree, .StatePropertyWriter = W::PriceGarageStateProperty, .OfferedUnderRegime = true},
    {.Kind = kWellKind, .Class = "TStudna", .Official = kAlways, .OfficialWriter = W::PriceWellByDecree, .StatePropertyWriter = W::PriceWellStateProperty, .OfferedUnderRegime = true},
    {.Kind = kOutdoorWorksKind, .Class = "TVenkovni", .Official = kAlways, .OfficialWriter = W::PriceOutdoorWorksByDecree, .StatePropertyWriter = W::PriceOutdoorWorksStateProperty, .OfferedUnderRegime = true},
    {.Kind = kCemeteryStructureKind, .Class = "THrbitovni", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceCemeteryStructureByDecree, .StatePropertyWriter = W::PriceCemeteryStructureStateProperty, .OfferedUnderRegime = true},
    {.Kind = kCulturalMonumentKind, .Class = "TKulturni", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceCulturalMonumentByDecree, .OfferedUnderRegime = true},
    {.Kind = kFlatKind, .Class = "TByt", .Official = From(kDecree279of1997), .OfficialWriter = W::PriceFlatByDecree, .StatePropertyWriter = W::PriceFlatStateProperty, .OfferedUnderRegime = true},
    {.Kind = kBuildingForRemovalKind, .Class = "TOdstraneni", .Official = From(kDecree589of1990), .OfficialWriter = W::PriceBuildingForRemovalByDecree, .StatePropertyWriter = W::PriceBuildingForRemovalStateProperty, .OfferedUnderRegime = true},
    {.Kind = kOtherStructureKind, .Class = "TJina", .Official = From(kDecree589of1990), .OfficialWriter = W::PriceOtherStructureByDecree, .StatePropertyWriter = W::PriceOtherStructureStateProperty, .OfferedUnderRegime = true},
    {.Kind = kRentalHouseKind, .Class = "TNajemni", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceRentalHouseByDecree, .StatePropertyWriter = W::PriceRentalHouseStateProperty, .OfferedUnderRegime = true},
    {.Kind = kRentalHouseAndLandKind, .Class = "TNajemni", .Official = From(kDecree178of1994)},
    {.Kind = kBuildingRightKind, .Class = "TPravoStavby", .Official = From(kDecree441of2013), .OfficialWriter = W::PriceBuildingRightByDecree},
    {.Kind = kOtherLandKind, .Class = "TJinyPozemek", .Official = Between(kDecree178of1994, kDecree441of2013), .OfficialWriter = W::PriceOtherLandByDecree, .StatePropertyWriter = W::PriceOtherLandStateProperty, .OfferedUnderRegime = true},
    {.Kind = kOtherLandByIndexKind, .Class = "TJinyPozemek2", .Official = From(kDecree441of2013), .OfficialWriter = W::PriceOtherLandByLocationIndex},
    {.Kind = kWaterAreaLandKind, .Class = "TVodniPlocha", .Official = From(kDecree441of2013), .OfficialWriter = W::PriceWaterAreaLand},
    {.Kind = kBuildingLandKind, .Class = "TStavebni", .Official = Until(kDecree441of2013), .OfficialWriter = W::PriceBuildingPlotByDecree, .StatePropertyWriter = W::PriceBuildingPlotStateProperty, .OfferedUnderRegime = true},
    {.Kind = kBuildingLandByIndexKind, .Class = "TStavebni2", .Official = From(kDecree441of2013), .OfficialWriter = W::PriceLandByPriceIndex},
    {.Kind = kGuidelineUrbanisedPlotKind, .Class = "TUrbanizovany", .GuidelineWriter = W::GuidelineValueUrbanisedPlot},
    {.Kind = kGuidelineOtherPlotKind, .Class = "TUrbanizovanyJiny", .GuidelineWriter = W::GuidelineValueUrbanisedPlot},
    {.Kind = kAgriculturalLandKind, .Class = "TZemedelsky", .Official = From(kDecree316of1990), .OfficialWriter = W::PriceAgriculturalLandByDecree, .StatePropertyWriter = W::PriceAgriculturalLandStateProperty, .OfferedUnderRegime = true, .GuidelineWriter = W::GuidelineValueAgriculturalLand},
    {.Kind = kUncultivatedLandKind, .Class = "TZemedelsky2", .Official = Between(kDecree456of2008, kDecree441of2013), .OfficialWriter = W::PriceUncultivatedLandByDecree, .OfferedUnderRegime = true},
    {.Kind = kUncultivatedLandByAveragePriceKind, .Class = "TZemedelsky3", .Official = From(kDecree441of2013), .OfficialWriter = W::PriceUncultivatedLandByAveragePrice},
    {.Kind = kForestLandKind, .Class = "TLesniPozemek", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceForestLandByDecree, .StatePropertyWriter = W::PriceForestLandStateProperty, .OfferedUnderRegime = true, .GuidelineWriter = W::GuidelineValueForestLand},
    {.Kind = kFishPondKind, .Class = "TRybnik1", .Official = From(kDecree178of1994), .OfficialWriter = W::PricePondByDecree, .StatePropertyWriter = W::PricePondStateProperty, .OfferedUnderRegime = true},
    {.Kind = kSmallReservoirKind, .Class = "TRybnik2", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceSmallReservoirByDecree, .StatePropertyWriter = W::PriceSmallReservoirStateProperty, .OfferedUnderRegime = true},
    {.Kind = kLargeReservoirKind, .Class = "TRybnik3", .Official = Between(kDecree178of1994, kDecree441of2013), .OfficialWriter = W::PriceLargeReservoirByDecree, .StatePropertyWriter = W::PriceLargeReservoirStateProperty, .OfferedUnderRegime = true},
    {.Kind = kForestStandKind, .Class = "TLes1", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceForestStandByDecree, .StatePropertyWriter = W::PriceForestStandStateProperty, .OfferedUnderRegime = true},
    {.Kind = kForestStandOnNonForestLandKind, .Class = "TLes2", .Official = Between(kDecree178of1994, kDecree460of2009), .OfficialWriter = W::PriceForestStandOnNonForestLandByDecree, .StatePropertyWriter = W::PriceForestStandOnNonForestLandStateProperty},
    {.Kind = kForestStandSimplifiedKind, .Class = "TLesniZjed", .Official = Between(kDecree617of2006, kDecree3of2008), .OfficialWriter = W::PriceForestStandSimplified},
    {.Kind = kForestStandSimplifiedByTableKind, .Class = "TLesniZjed2", .Official = From(kDecree3of2008), .OfficialWriter = W::PriceForestStandSimplifiedByTable, .OfferedUnderRegime = true},
    {.Kind = kFruitTreesKind, .Class = "TOvocne", .Official = kAlways, .OfficialWriter = W::PriceFruitTreesByDecree, .StatePropertyWriter = W::PriceFruitTreesStateProperty, .OfferedUnderRegime = true},
    {.Kind = kPlantsSimplifiedKind, .Class = "TOvocneZjed", .Official = From(kDecree617of2006), .OfficialWriter = W::PricePlantsSimplified, .OfferedUnderRegime = true},
    {.Kind = kVineKind, .Class = "TVinna", .Official = kAlways, .OfficialWriter = W::PriceVineByDecree, .StatePropertyWriter = W::PriceVineStateProperty, .OfferedUnderRegime = true},
    {.Kind = kHopsKind, .Class = "TChmelova", .Official = kAlways, .OfficialWriter = W::PriceHopsByDecree, .StatePropertyWriter = W::PriceHopsStateProperty, .OfferedUnderRegime = true},
    {.Kind = kOrnamentalPlantsKind, .Class = "TOkrasne", .Official = kAlways, .OfficialWriter = W::PriceOrnamentalPlantsByDecree, .StatePropertyWriter = W::PriceOrnamentalPlantsStateProperty, .OfferedUnderRegime = true},
    {.Kind = kNonForestStandKind, .Class = "TNelesniTrvaly", .Official = From(kDecree3of2008), .OfficialWriter = W::PriceNonForestStandByDecree, .OfferedUnderRegime = true},
    {.Kind = kNonForestPermanentStandKind, .Class = "TNelesniTrvaly", .Official = Between(kDecree460of2009, kDecree387of2011), .OfferedUnderRegime = true},
    {.Kind = kGarageByComparisonKind, .Class = "TGarazPorovnavaci", .Official = Between(kDecree540of2002, kDecree456of2008), .OfficialWriter = W::PriceGarageByComparisonCoefficient},
    {.Kind = kGarageByPriceIndexKind, .Class = "TGarazPorovnavaci2", .Official = From(kDecree456of2008), .OfficialWriter = W::PriceGarageByPriceIndex, .OfferedUnderRegime = true},
    {.Kind = kFlatByComparisonKind, .Class = "TBytPorovnavaci", .Official = Between(kDecree540of2002, kDecree456of2008), .OfficialWriter = W::PriceFlatByComparisonCoefficient},
    {.Kind = kFlatByPriceIndexKind, .Class = "TBytPorovnavaci2", .Official = From(kDecree456of2008), .OfficialWriter = W::PriceFlatByPriceIndex, .OfferedUnderRegime = true},
    {.Kind = kCottageByComparisonKind, .Class = "TRekPorovnavaci", .Official = Between(kDecree452of2003, kDecree456of2008), .OfficialWriter = W::PriceCottageByComparisonCoefficient},
    {.Kind = kCottageByPriceIndexKind, .Class = "TRekPorovnavaci2", .Official = From(kDecree456of2008), .OfficialWriter = W::PriceCottageByPriceIndex, .OfferedUnderRegime = true},
    {.Kind = kFamilyHouseByPriceIndexKind, .Class = "TRodinnyPorovnavaci2", .Official = From(kDecree456of2008), .OfficialWriter = W::PriceFamilyHouseByPriceIndex, .OfferedUnderRegime = true},
    {.Kind = kPriceMapLandKind, .Class = "TCenovaMapa", .Official = From(kDecree393of1991), .OfficialWriter = W::PriceBuildingPlotByPriceMap, .StatePropertyWriter = W::PriceBuildingPlotByPriceMapStateProperty, .OfferedUnderRegime = true, .GuidelineWriter = W::PriceBuildingPlotByPriceMap},
    {.Kind = kEasementKind, .Class = "TBremeno", .Official = From(kDecree178of1994), .OfficialWriter = W::PriceEasement, .StatePropertyWriter = W::PriceEasement, .OfferedUnderRegime = true, .OfferedInMarket = true},
    {.Kind = kFamilyHouseUsualPriceKind, .Class = "TRodinnyObvykla", .StatePropertyWriter = W::UsualPriceFamilyHouse, .RegimeWriter = W::UsualPriceFamilyHouse},
    {.Kind = kCottageUsualPriceKind, .Class = "TRekreacniObvykla", .StatePropertyWriter = W::UsualPriceCottage, .RegimeWriter = W::UsualPriceCottage},
    {.Kind = kGarageUsualPriceKind, .Class = "TGarazObvykla", .StatePropertyWriter = W::UsualPriceGarage, .RegimeWriter = W::UsualPriceGarage},
    {.Kind = kFlatUsualPriceKind, .Class = "TBytObvykla", .StatePropertyWriter = W::UsualPriceFlat, .RegimeWriter = W::UsualPriceFlat},
    {.Kind = kLandUsualPriceKind, .Class = "TPozemekObvykla", .StatePropertyWriter = W::UsualPriceLand, .RegimeWriter = W::UsualPriceLand},
    {.Kind = kBuildingUsualPriceKind, .Class = "TStavbaObvykla", .RegimeWriter = W::UsualPriceBuilding},
    {.Kind = kBuildingIncomeKind, .Class = "TStavbaVynosova", .RegimeWriter = W::PriceBuildingByIncomeStateProperty},
    {.Kind = kFlatIncomeKind, .Class = "TBytVynosova", .RegimeWriter = W::PriceFlatByIncomeStateProperty},
    {.Kind = kMarketPerpetualYieldKind, .Class = "TTrzniVynosova", .MarketWriter = W::MarketYieldValue},
    {.Kind = kEconomicRentKind, .Class = "TEkonomickeNajemne", .MarketWriter = W::MarketEconomicRent},
    {.Kind = kMarketLeaseYieldKind, .Class = "TVynosovkaZasobitel", .MarketWriter = W::MarketYieldValueForLease},
    {.Kind = kMarketRealEstateKind, .Class = "TStavbaTrzniPorovnavaci", .SampleKind = kMarketRealEstateSampleKind, .MarketWriter = W::MarketValueRealEstate},
    {.Kind = kMarketLandKind, .Class = "TPozemekTrzniPorovnavaci", .SampleKind = kMarketLandSampleKind, .MarketWriter = W::MarketValueLand},
    {.Kind = kMarketFlatKind, .Class = "TBytTrzniPorovnavaci", .SampleKind = kMarketFlatSampleKind, .MarketWriter = W::MarketValueFlat},
    {.Kind = kUsualRentRealEstateKind, .Class = "TStavbaObvykleNajemne", .SampleKind = kUsualRentRealEstateSampleKind, .MarketWriter = W::UsualRentRealEstate},
    {.Kind = kUsualRentFlatKind, .Class = "TBytObvykleNajemne", .SampleKind = kUsualRentFlatSampleKind, .MarketWriter = W::UsualRentFlat},
    {.Kind = kForestDamagePermanentKind, .Class = "TSkodaTrvaleOdneti", .Official = From(kDecree178of1994), .OfficialWriter = W::ForestDamagePermanent},
    {.Kind = kForestDamageTemporaryKind, .Class = "TSkodaDocasneOdneti", .Official = From(kDecree178of1994), .OfficialWriter = W::ForestDamageTemporary},
    {.Kind = kGuidelineBuildingKind, .Class = "TStavbaSH", .GuidelineWriter = W::GuidelineValueBuilding},
    {.Kind = kGuidelineUnitKind, .Class = "TJednotkaSH", .GuidelineWriter = W::GuidelineValueUnit},
    {.Kind = kGeneralItemKind, .Class = "TObecne", .OfficialWriter = W::PriceGeneralItem, .StatePropertyWriter = W::PriceGeneralItem, .GuidelineWriter = W::PriceGeneralItem, .Everywhere = true},
    {.Kind = kGroupKind, .Class = "TSkupina", .OfficialWriter = W::PriceGroup, .StatePropertyWriter = W::PriceGroup, .GuidelineWriter = W::PriceGroup, .Everywhere = true},
    {.Kind = kTitleDeedKind, .Class = "TLV", .OfficialWriter = W::PriceTitleDeedRecord, .StatePropertyWriter = W::PriceTitleDeedRecord, .GuidelineWriter = W::PriceTitleDeedRecord, .Everywhere = true},
    {.Kind = kIntroductionKind, .Class = "TUvod"},
    {.Kind = kExpertClauseKind, .Class = "TDolozka"},
    {.Kind = kSectionIntroductionKind, .Class = "TTextovyEditor"},
    {.Kind = kSectionClosingKind, .Class = "TTextovyEditor"},
    {.Kind = kReportClosingKind, .Class = "TTextovyEditor"},
    {.Kind = kWorkingNotesKind, .Class = "TTextovyEditor"},
    {.Kind = kAnnexesKind, .Class = "TTextovyEditor"},
    {.Kind = kFindingsKind, .Class = "TTextovyEditor"},
    {.Kind = kMarketAnalysisKind, .Class = "TTextovyEditor"},
    {.Kind = kOpinionIntroductionKind, .Class = "TTextovyEditor"},
    {.Kind = kOpinionClosingKind, .Class = "TTextovyEditor"},
    {.Kind = kUnfinishedBuildingKind, .Official = From(kDecree178of1994), .OfferedUnderRegime = true},
    {.Kind = kLastOldRegulationKind, .Official = Until(kDecree178of1994)},
};
// clang-format on
} // namespace ItemKindRecordsDetail

// In the order of the store chain of the window classes; a class's further
// kinds follow its first.
inline constexpr std::span<const TItemKindRecord> kItemKindRecords{ItemKindRecordsDetail::kRecords};

namespace ItemKindRecordsDetail {

// A linear search that gives the first match. It fills kIndexByKind during compilation, so its
// cost falls on the build and not on each lookup.
constexpr int SearchRecord(int Kind) {
  // Positions follow the order of kRecords, so inserting a record shifts the index of those after
  // it. An index is therefore good within one build and must not be stored in a document, where
  // the kind itself stays stable.
  for (std::size_t i = 0; i < kItemKindRecords.size(); ++i)
    if (kItemKindRecords[i].Kind == Kind)
      return int(i);
  // Cannot be mistaken for a position, as those start at 0, and it survives the narrowing to short
  // when it is put into the index.
  return -1;
}

// The price core asks for every item it prices: look up by kind.
inline constexpr auto kIndexByKind = [] {
  // Both ends of the range count, hence the + 1: kinds 10 to 12 would need 12 - 10 + 1 = 3 slots.
  // The braces fill the array with 0, which is a valid position, that of kOldFamilyHouseKind, so
  // each slot has to be overwritten before the array is used.
  std::array<short, kLastItemKind - kFirstItemKind + 1> index{};
  // Runs through the last kind inclusive and writes -1 for numbers in the range that have no
  // record. The slot is the distance from kFirstItemKind: the first kind goes to slot 0, and the
  // slot of kOldApartmentHouseKind receives 1, because its record is the second in the table.
  for (int k = kFirstItemKind; k <= kLastItemKind; ++k)
    index[std::size_t(k - kFirstItemKind)] = short(SearchRecord(k));
  // The lambda is called on the spot and its result initialises a constexpr variable, so the
  // finished array is part of the program and no code runs to build it at start-up.
  return index;
}();

} // namespace ItemKindRecordsDetail

// The index of the kind's record; -1 for a kind without one.
constexpr int ItemKindRecordIndex(int Kind) {
  // Has to come before the subtraction below: a kind under kFirstItemKind would give a negative
  // difference, which the cast to std::size_t turns into a huge subscript far outside the array.
  if (Kind < kFirstItemKind || Kind > kLastItemKind)
    return -1;
  // May still be -1 here, for a number inside the range that has no record. Callers must test the
  // result even when they know that the kind lies in the range.
  return ItemKindRecordsDetail::kIndexByKind[std::size_t(Kind - kFirstItemKind)];
}

// The kind's record; null for a kind without one (the samples, the old
// justifications), which is valued nowhere.
constexpr const TItemKindRecord *ItemKindRecord(int Kind) {
  // Kept as a signed int so that the test for -1 works; converted to std::size_t first, it would
  // be a large positive number and pass as a position.
  const int i = ItemKindRecordIndex(Kind);
  // Points into the constant table itself, so the caller neither frees it nor has to copy the
  // record, and the pointer stays valid as long as the program runs. Two lookups of one kind give
  // the same address.
  return i < 0 ? nullptr : &kItemKindRecords[std::size_t(i)];
}

// The checks the build makes on the records, over any table so that their
// own test can show what they catch.
namespace ItemKindRecordChecks {

using TRecords = std::span<const TItemKindRecord>;

// Guards the lookup: SearchRecord stops at the first record of a kind, so a second one would
// compile and look right in the table, yet its band and writers would never be found through
// ItemKindRecord.
constexpr bool KindsAreUnique(TRecords Records) {
  // Goes through the records in order and answers false at the first one that breaks either rule.
  // The static_assert thus reports that the table is wrong but not which record is to blame.
  for (std::size_t i = 0; i < Records.size(); ++i) {
    // Tested for each record, also for the first, which the comparison below has nothing to
    // compare with.
    if (!IsItemKind(Records[i].Kind))
      return false;
    // Looks only at earlier records, so each pair is compared once and a record is never compared
    // with itself. For kinds 1000, 1001, 1000 the third record finds the first at j = 0, and the
    // answer is false.
    for (std::size_t j = 0; j < i; ++j)
      if (Records[j].Kind == Records[i].Kind)
        return false;
  }
  // Also the answer for an empty span, where neither rule can be broken.
  return true;
}

// Expects a real writer. Called with kNoWriter it would answer true for a record with an empty
// writer field, which says nothing about whether something is called.
constexpr bool NamesWriter(const TItemKindRecord &R, TItemWriter Writer) {
  // Covers the same five fields as HasWriter, and the two must grow together. If a new writer
  // field were left out here, a writer named only in it would count as unnamed and stop the build.
  return R.OfficialWriter == Writer || R.StatePropertyWriter == Writer || R.RegimeWriter == Writer ||
         R.MarketWriter == Writer || R.GuidelineWriter == Writer;
}

// Whether some record names the writer: one that none names would never be
// called, and its kind would price 0.
constexpr bool WriterHasAKind(TRecords Records, TItemWriter Writer) {
  // One mention in one field is enough, and sharing is allowed: GuidelineValueUrbanisedPlot serves
  // both guideline plot kinds, and PriceBuildingPlotByPriceMap is both the official and the
  // guideline writer of kPriceMapLandKind.
  for (const TItemKindRecord &r : Records)
    if (NamesWriter(r, Writer))
      return true;
  // Reached when no record names the writer, and so for an empty span as well.
  return false;
}

// The other direction from ValuedKindsReachAWriter: this one starts from the writers and looks for
// records, that one starts from the records and looks for writers. A table needs both to be
// complete.
constexpr bool EveryWriterHasAKind(TRecords Records) {
  // Turns the numbers from 0 to kItemWriterCount - 1 back into enumerators. This relies on the
  // writers being numbered from 0 without gaps and on the count keeping up with them, as a writer
  // numbered at or above the count would not be looked at.
  for (int w = 0; w < kItemWriterCount; ++w)
    if (!WriterHasAKind(Records, TItemWriter(w)))
      return false;
  // Reached only after each number has found a record. With a count of 0 it would be true without
  // looking at the table.
  return true;
}

// A kind valued under a document type reaches a writer there, and an
// official writer comes with the decrees it values under; a kind with no
// writer at all is one the program keeps but prices 0.
constexpr bool ValuedKindsReachAWriter(TRecords Records) {
  // State property valuation without a regime and guideline valuation need no test here: a kind is
  // valued there just when it has that writer, so the two cannot disagree.
  for (const TItemKindRecord &r : Records) {
    // Two sorts of record are exempt. Those without a writer may still have a band, as
    // kUnfinishedBuildingKind does. Those valued everywhere, such as kGeneralItemKind, have an
    // official writer while Official stays kNever, which the next test would refuse.
    if (!r.HasWriter() || r.Everywhere)
      continue;
    // Unequal means that one of the pair is missing. kFishPondKind has band and writer (true,
    // true) and kFlatUsualPriceKind has neither (false, false), so both pass. A record with
    // From(...) and only a MarketWriter would give true against false and fail.
    if (r.Official.Valued != (r.OfficialWriter != kNoWriter))
      return false;
    // An offered kind needs a writer of its own or the official one to fall back on. kEasementKind
    // is offered in the market without a MarketWriter and passes through its OfficialWriter;
    // without that one the second half would be true and the build would stop. A kind that is not
    // offered passes whatever its writers are.
    if ((r.OfferedUnderRegime && r.RegimeWriter == kNoWriter && r.OfficialWriter == kNoWriter) ||
        (r.OfferedInMarket && r.MarketWriter == kNoWriter && r.OfficialWriter == kNoWriter))
      return false;
  }
  // Says nothing about the exempted records: a kind without a writer passes here even when its
  // band marks it as valued.
  return true;
}

} // namespace ItemKindRecordChecks

// Protects the positions in kIndexByKind. When a kind is split in two for a new decree, the new
// record needs a kind number of its own, not a second record with another band.
static_assert(ItemKindRecordChecks::KindsAreUnique(kItemKindRecords),
              "two records of one item kind, or a record of no item kind");
// A new writer and the record that names it must therefore arrive in the same change, and removing
// the last record that names a writer means removing the writer too.
static_assert(ItemKindRecordChecks::EveryWriterHasAKind(kItemKindRecords),
              "a writer that no kind record names would never be called");
// Triggered, for example, by giving a market kind an OfficialWriter and forgetting Official, or by
// setting OfferedUnderRegime on a kind whose only writer is a GuidelineWriter.
static_assert(ItemKindRecordChecks::ValuedKindsReachAWriter(kItemKindRecords),
              "a kind with a writer is valued where no writer is reached, or has an official writer but no decree "
              "band");

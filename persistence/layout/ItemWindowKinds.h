#pragma once
// The item kinds that each item window class edits, in the order of the
// store chain. The project tree's factory opens a table through it by the
// table's tag, the first store of a window gives the new table its tag from
// it, and each item-table layout reads its kinds from it
// (uRozvrzeniPolozky.cpp).

#include "storage/helpers/unDruhyPolozek.h"

#include <array>
#include <string_view>
#include <vector>

struct TItemWindowClass {
  std::string_view ClassName;
  // The tag of a table that the first store of such a window creates.
  int Kind;
  // Kind, or the last of the consecutive kinds the class edits (the text
  // editor edits 1105 to 1113 and tags a new table with its own kind).
  int LastKind;
  // A further kind the class edits in tables tagged Kind; the window keeps
  // the kind it was opened for in field 4285 (rental house 1046, non-forest
  // permanent stand 1045). 0 for none.
  int OtherKind;
  // The tag of the sample tables of a market kind; 0 for none.
  int SampleKind;

  // Whether a table tagged Tag is one this class opens.
  constexpr bool EditsKind(int Tag) const {
    return (Tag >= Kind && Tag <= LastKind) || (OtherKind != 0 && Tag == OtherKind);
  }
};

inline constexpr std::array<TItemWindowClass, 88> kItemWindowClasses{{
    {"TRodinnyB", kOldFamilyHouseKind, kOldFamilyHouseKind, 0, 0},
    {"TObytny", kOldApartmentHouseKind, kOldApartmentHouseKind, 0, 0},
    {"TChata", kOldCottageKind, kOldCottageKind, 0, 0},
    {"TChalupa", kOldRecreationHouseKind, kOldRecreationHouseKind, 0, 0},
    {"TGarazB", kOldGarageKind, kOldGarageKind, 0, 0},
    {"TPlot", kOldFenceKind, kOldFenceKind, 0, 0},
    {"TVedlejsiB", kOldOutbuildingKind, kOldOutbuildingKind, 0, 0},
    {"TProvozniA", kOldFarmBuildingKind, kOldFarmBuildingKind, 0, 0},
    {"TProvozniB", kOldFarmDwellingKind, kOldFarmDwellingKind, 0, 0},
    {"TLesniPozemekB", kOldForestLandKind, kOldForestLandKind, 0, 0},
    {"TLesniPorost", kOldForestStandKind, kOldForestStandKind, 0, 0},
    {"TNahrada", kOldLandUseCompensationKind, kOldLandUseCompensationKind, 0, 0},
    {"TBytB", kOldFlatKind, kOldFlatKind, 0, 0},
    {"TBudova", kBuildingKind, kBuildingKind, 0, 0},
    {"THala", kHallKind, kHallKind, 0, 0},
    {"TInzenyr", kEngineeringStructureKind, kEngineeringStructureKind, 0, 0},
    {"TRodinny", kFamilyHouseKind, kFamilyHouseKind, 0, 0},
    {"TRekreacni", kCottageKind, kCottageKind, 0, 0},
    {"TVedlejsi", kOutbuildingKind, kOutbuildingKind, 0, 0},
    {"TGaraz", kGarageKind, kGarageKind, 0, 0},
    {"TStudna", kWellKind, kWellKind, 0, 0},
    {"TVenkovni", kOutdoorWorksKind, kOutdoorWorksKind, 0, 0},
    {"THrbitovni", kCemeteryStructureKind, kCemeteryStructureKind, 0, 0},
    {"TKulturni", kCulturalMonumentKind, kCulturalMonumentKind, 0, 0},
    {"TByt", kFlatKind, kFlatKind, 0, 0},
    {"TOdstraneni", kBuildingForRemovalKind, kBuildingForRemovalKind, 0, 0},
    {"TJina", kOtherStructureKind, kOtherStructureKind, 0, 0},
    {"TNajemni", kRentalHouseKind, kRentalHouseKind, kRentalHouseAndLandKind, 0},
    {"TPravoStavby", kBuildingRightKind, kBuildingRightKind, 0, 0},
    {"TJinyPozemek", kOtherLandKind, kOtherLandKind, 0, 0},
    {"TJinyPozemek2", kOtherLandByIndexKind, kOtherLandByIndexKind, 0, 0},
    {"TVodniPlocha", kWaterAreaLandKind, kWaterAreaLandKind, 0, 0},
    {"TStavebni", kBuildingLandKind, kBuildingLandKind, 0, 0},
    {"TStavebni2", kBuildingLandByIndexKind, kBuildingLandByIndexKind, 0, 0},
    {"TUrbanizovany", kGuidelineUrbanisedPlotKind, kGuidelineUrbanisedPlotKind, 0, 0},
    {"TUrbanizovanyJiny", kGuidelineOtherPlotKind, kGuidelineOtherPlotKind, 0, 0},
    {"TZemedelsky", kAgriculturalLandKind, kAgriculturalLandKind, 0, 0},
    {"TZemedelsky2", kUncultivatedLandKind, kUncultivatedLandKind, 0, 0},
    {"TZemedelsky3", kUncultivatedLandByAveragePriceKind, kUncultivatedLandByAveragePriceKind, 0, 0},
    {"TLesniPozemek", kForestLandKind, kForestLandKind, 0, 0},
    {"TRybnik1", kFishPondKind, kFishPondKind, 0, 0},
    {"TRybnik2", kSmallReservoirKind, kSmallReservoirKind, 0, 0},
    {"TRybnik3", kLargeReservoirKind, kLargeReservoirKind, 0, 0},
    {"TLes1", kForestStandKind, kForestStandKind, 0, 0},
    {"TLes2", kForestStandOnNonForestLandKind, kForestStandOnNonForestLandKind, 0, 0},
    {"TLesniZjed", kForestStandSimplifiedKind, kForestStandSimplifiedKind, 0, 0},
    {"TLesniZjed2", kForestStandSimplifiedByTableKind, kForestStandSimplifiedByTableKind, 0, 0},
    {"TOvocne", kFruitTreesKind, kFruitTreesKind, 0, 0},
    {"TOvocneZjed", kPlantsSimplifiedKind, kPlantsSimplifiedKind, 0, 0},
    {"TVinna", kVineKind, kVineKind, 0, 0},
    {"TChmelova", kHopsKind, kHopsKind, 0, 0},
    {"TOkrasne", kOrnamentalPlantsKind, kOrnamentalPlantsKind, 0, 0},
    {"TNelesniTrvaly", kNonForestStandKind, kNonForestStandKind, kNonForestPermanentStandKind, 0},
    {"TGarazPorovnavaci", kGarageByComparisonKind, kGarageByComparisonKind, 0, 0},
    {"TGarazPorovnavaci2", kGarageByPriceIndexKind, kGarageByPriceIndexKind, 0, 0},
    {"TBytPorovnavaci", kFlatByComparisonKind, kFlatByComparisonKind, 0, 0},
    {"TBytPorovnavaci2", kFlatByPriceIndexKind, kFlatByPriceIndexKind, 0, 0},
    {"TRekPorovnavaci", kCottageByComparisonKind, kCottageByComparisonKind, 0, 0},
    {"TRekPorovnavaci2", kCottageByPriceIndexKind, kCottageByPriceIndexKind, 0, 0},
    {"TRodinnyPorovnavaci2", kFamilyHouseByPriceIndexKind, kFamilyHouseByPriceIndexKind, 0, 0},
    {"TCenovaMapa", kPriceMapLandKind, kPriceMapLandKind, 0, 0},
    {"TBremeno", kEasementKind, kEasementKind, 0, 0},
    {"TRodinnyObvykla", kFamilyHouseUsualPriceKind, kFamilyHouseUsualPriceKind, 0, 0},
    {"TRekreacniObvykla", kCottageUsualPriceKind, kCottageUsualPriceKind, 0, 0},
    {"TGarazObvykla", kGarageUsualPriceKind, kGarageUsualPriceKind, 0, 0},
    {"TBytObvykla", kFlatUsualPriceKind, kFlatUsualPriceKind, 0, 0},
    {"TPozemekObvykla", kLandUsualPriceKind, kLandUsualPriceKind, 0, 0},
    {"TStavbaObvykla", kBuildingUsualPriceKind, kBuildingUsualPriceKind, 0, 0},
    {"TStavbaVynosova", kBuildingIncomeKind, kBuildingIncomeKind, 0, 0},
    {"TBytVynosova", kFlatIncomeKind, kFlatIncomeKind, 0, 0},
    {"TTrzniVynosova", kMarketPerpetualYieldKind, kMarketPerpetualYieldKind, 0, 0},
    {"TEkonomickeNajemne", kEconomicRentKind, kEconomicRentKind, 0, 0},
    {"TVynosovkaZasobitel", kMarketLeaseYieldKind, kMarketLeaseYieldKind, 0, 0},
    {"TStavbaTrzniPorovnavaci", kMarketRealEstateKind, kMarketRealEstateKind, 0, kMarketRealEstateSampleKind},
    {"TPozemekTrzniPorovnavaci", kMarketLandKind, kMarketLandKind, 0, kMarketLandSampleKind},
    {"TBytTrzniPorovnavaci", kMarketFlatKind, kMarketFlatKind, 0, kMarketFlatSampleKind},
    {"TStavbaObvykleNajemne", kUsualRentRealEstateKind, kUsualRentRealEstateKind, 0, kUsualRentRealEstateSampleKind},
    {"TBytObvykleNajemne", kUsualRentFlatKind, kUsualRentFlatKind, 0, kUsualRentFlatSampleKind},
    {"TSkodaTrvaleOdneti", kForestDamagePermanentKind, kForestDamagePermanentKind, 0, 0},
    {"TSkodaDocasneOdneti", kForestDamageTemporaryKind, kForestDamageTemporaryKind, 0, 0},
    {"TStavbaSH", kGuidelineBuildingKind, kGuidelineBuildingKind, 0, 0},
    {"TJednotkaSH", kGuidelineUnitKind, kGuidelineUnitKind, 0, 0},
    {"TObecne", kGeneralItemKind, kGeneralItemKind, 0, 0},
    {"TSkupina", kGroupKind, kGroupKind, 0, 0},
    {"TLV", kTitleDeedKind, kTitleDeedKind, 0, 0},
    {"TUvod", kIntroductionKind, kIntroductionKind, 0, 0},
    {"TDolozka", kExpertClauseKind, kExpertClauseKind, 0, 0},
    {"TTextovyEditor", kSectionIntroductionKind, kOpinionClosingKind, 0, 0},
}};

// The class of that name; null for none.
constexpr const TItemWindowClass *ItemWindowClassByName(std::string_view ClassName) {
  for (const TItemWindowClass &c : kItemWindowClasses)
    if (c.ClassName == ClassName)
      return &c;
  return nullptr;
}

// The class whose window opens a table tagged Kind; null for a sample table
// and for the kinds that have no window (1012, 1092).
constexpr const TItemWindowClass *ItemWindowClassOfKind(int Kind) {
  for (const TItemWindowClass &c : kItemWindowClasses)
    if (c.EditsKind(Kind))
      return &c;
  return nullptr;
}

// The kinds the class of that name edits, the tag of a new table first;
// empty for none.
inline std::vector<int> ItemWindowClassKinds(std::string_view ClassName) {
  std::vector<int> kinds;
  if (const TItemWindowClass *c = ItemWindowClassByName(ClassName)) {
    for (int k = c->Kind; k <= c->LastKind; ++k)
      kinds.push_back(k);
    if (c->OtherKind != 0)
      kinds.push_back(c->OtherKind);
  }
  return kinds;
}

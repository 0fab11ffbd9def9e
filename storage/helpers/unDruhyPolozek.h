#pragma once
// The item kinds: the tag of an item's table, 1000 to 1201, each named once,
// and the families of kinds that windows, writers and the document store
// ask about. A table tagged below 1000 is no item (the project, sections).
// No item has kind 1029, 1030, 1063, 1093 to 1099, 1114 to 1119 or 1121 to
// 1199; 1063 only closes the block of the older regulations.

constexpr int kFirstItemKind = 1000;
constexpr int kLastItemKind = 1201;

// Buildings and structures of the official cost method.
constexpr int kBuildingKind = 1000;
constexpr int kHallKind = 1001;
constexpr int kEngineeringStructureKind = 1002; // engineering or special structure
constexpr int kFamilyHouseKind = 1003;
constexpr int kCottageKind = 1004; // recreational cottage
constexpr int kOutbuildingKind = 1005;
constexpr int kGarageKind = 1006;
constexpr int kWellKind = 1007;
constexpr int kOutdoorWorksKind = 1008;
constexpr int kCemeteryStructureKind = 1009;
constexpr int kCulturalMonumentKind = 1010; // priced from the building it refers to
constexpr int kFlatKind = 1011;             // flat or non-residential unit
// Unfinished building; no window. Old documents kept the element shares of
// a building in it; the upgrade folds them into the building.
constexpr int kUnfinishedBuildingKind = 1012;
constexpr int kBuildingForRemovalKind = 1013;
constexpr int kOtherStructureKind = 1014;
// A rental house valued by cost and yield; its window also edits 1046.
constexpr int kRentalHouseKind = 1015;

// Land of the official valuation.
constexpr int kBuildingLandKind = 1016;
constexpr int kAgriculturalLandKind = 1017;
constexpr int kForestLandKind = 1018;
constexpr int kOtherLandKind = 1019;

// Ponds and water areas.
constexpr int kFishPondKind = 1020;       // pond for fish and water fowl, Kr1 to Kr9
constexpr int kSmallReservoirKind = 1021; // small reservoir and other ponds, Kr1 to Kr3
// Large reservoir and other water area: its land by paragraph, with a
// building-land and an agricultural-land table.
constexpr int kLargeReservoirKind = 1022;

// Forest stands and plantings by the decree's tables.
constexpr int kForestStandKind = 1023; // on forest land
constexpr int kForestStandOnNonForestLandKind = 1024;
constexpr int kFruitTreesKind = 1025;
constexpr int kVineKind = 1026;
constexpr int kHopsKind = 1027;
constexpr int kOrnamentalPlantsKind = 1028;

// The decree's comparison method by coefficients (first generation).
constexpr int kGarageByComparisonKind = 1031;
constexpr int kFlatByComparisonKind = 1032;
constexpr int kPriceMapLandKind = 1033; // building land by the municipal price map
constexpr int kEasementKind = 1034;
constexpr int kCottageByComparisonKind = 1035;

// Simplified valuations of stands and plantings.
constexpr int kForestStandSimplifiedKind = 1036;
constexpr int kPlantsSimplifiedKind = 1037; // fruit trees, vine and ornamental plants on a plot
constexpr int kForestStandSimplifiedByTableKind = 1038;
constexpr int kNonForestStandKind = 1039;

// The decree's comparison method by the price index (second generation).
constexpr int kGarageByPriceIndexKind = 1040;
constexpr int kCottageByPriceIndexKind = 1041;
constexpr int kFamilyHouseByPriceIndexKind = 1042;
constexpr int kFlatByPriceIndexKind = 1043;

constexpr int kUncultivatedLandKind = 1044; // agricultural land not farmed, by a location coefficient
// Permanent stands that are neither forest nor fruit or ornamental; edited
// by the window of 1039.
constexpr int kNonForestPermanentStandKind = 1045;
// The cost-and-yield combination for a set of buildings and land; edited by
// the window of 1015.
constexpr int kRentalHouseAndLandKind = 1046;

// Land by the market, limiting-influence and location indexes (441/2013 on).
constexpr int kBuildingLandByIndexKind = 1047;
constexpr int kOtherLandByIndexKind = 1048;
constexpr int kWaterAreaLandKind = 1049;

// The older regulations (before 178/1994), priced mostly by points.
constexpr int kOldFamilyHouseKind = 1050;
constexpr int kOldApartmentHouseKind = 1051;
constexpr int kOldCottageKind = 1052; // recreational or garden hut
constexpr int kOldRecreationHouseKind = 1053;
constexpr int kOldGarageKind = 1054;
constexpr int kOldFenceKind = 1055;
constexpr int kOldOutbuildingKind = 1056;
constexpr int kOldFarmBuildingKind = 1057; // operational and agricultural building
constexpr int kOldFarmDwellingKind = 1058; // its residential part
constexpr int kOldForestLandKind = 1059;   // by the kind of stand and the site class
constexpr int kOldForestStandKind = 1060;
constexpr int kOldLandUseCompensationKind = 1061; // compensation for temporary use of land
constexpr int kOldFlatKind = 1062;
constexpr int kLastOldRegulationKind = 1063;

constexpr int kUncultivatedLandByAveragePriceKind = 1064; // by the area's average agricultural price

// The guideline value of the acquisition tax.
constexpr int kGuidelineUrbanisedPlotKind = 1065; // urbanised plot outside the price map
constexpr int kGuidelineOtherPlotKind = 1066;
constexpr int kGuidelineBuildingKind = 1067;
constexpr int kGuidelineUnitKind = 1068;

constexpr int kBuildingRightKind = 1069;

// The usual price of the state-property procedures.
constexpr int kFamilyHouseUsualPriceKind = 1070;
constexpr int kCottageUsualPriceKind = 1071;
constexpr int kGarageUsualPriceKind = 1072;
constexpr int kFlatUsualPriceKind = 1073;
constexpr int kLandUsualPriceKind = 1074;
constexpr int kBuildingUsualPriceKind = 1075;
// The income method of the state-property procedures.
constexpr int kBuildingIncomeKind = 1076;
constexpr int kFlatIncomeKind = 1077;

// Market valuation: income values, and the comparisons whose samples are
// tables of the next kind.
constexpr int kMarketPerpetualYieldKind = 1078; // perpetual rent
constexpr int kMarketLeaseYieldKind = 1079;     // rent for a lease term
constexpr int kMarketRealEstateKind = 1080;     // land improved by a building
constexpr int kMarketRealEstateSampleKind = 1081;
constexpr int kMarketLandKind = 1082; // undeveloped land
constexpr int kMarketLandSampleKind = 1083;
constexpr int kMarketFlatKind = 1084;
constexpr int kMarketFlatSampleKind = 1085;
constexpr int kUsualRentFlatKind = 1086;
constexpr int kUsualRentFlatSampleKind = 1087;
constexpr int kUsualRentRealEstateKind = 1088;
constexpr int kUsualRentRealEstateSampleKind = 1089;

constexpr int kGeneralItemKind = 1090; // a price set by the user or taken from another item
constexpr int kEconomicRentKind = 1091;
// No window and no table of its own: chosen in the item-kind chooser, it
// marks the section as a cost-value section.
constexpr int kCostValueSectionKind = 1092;

// The parts of the report, the group and the title-deed record.
constexpr int kIntroductionKind = 1100;
constexpr int kExpertClauseKind = 1101;
constexpr int kGroupKind = 1102;
// Justifications of old documents, merged into the section's introduction.
constexpr int kOldUsualPriceJustificationKind = 1103;
constexpr int kOldIncomeJustificationKind = 1104;
constexpr int kSectionIntroductionKind = 1105;
constexpr int kSectionClosingKind = 1106;
constexpr int kReportClosingKind = 1107;
constexpr int kWorkingNotesKind = 1108;
constexpr int kAnnexesKind = 1109;
constexpr int kFindingsKind = 1110;
constexpr int kMarketAnalysisKind = 1111;
constexpr int kOpinionIntroductionKind = 1112; // of a broker's opinion
constexpr int kOpinionClosingKind = 1113;
constexpr int kTitleDeedKind = 1120;

// Damage to forests by permanent and temporary withdrawal of the land.
constexpr int kForestDamagePermanentKind = 1200;
constexpr int kForestDamageTemporaryKind = 1201;

// ---------------------------------------------------------------- families

constexpr bool IsItemKind(int Kind) { return Kind >= kFirstItemKind && Kind <= kLastItemKind; }

// The building items: buildings and structures that are priced from their
// own measures, building to cemetery structure.
constexpr bool IsCostMethodBuildingKind(int Kind) { return Kind >= kBuildingKind && Kind <= kCemeteryStructureKind; }

// Every building, structure and unit of the official cost method, building
// to other structure.
constexpr bool IsBuildingKind(int Kind) { return Kind >= kBuildingKind && Kind <= kOtherStructureKind; }

// Building, agricultural, forest and other land of the official valuation.
constexpr bool IsDecreeLandKind(int Kind) { return Kind >= kBuildingLandKind && Kind <= kOtherLandKind; }

constexpr bool IsPondKind(int Kind) { return Kind >= kFishPondKind && Kind <= kLargeReservoirKind; }

constexpr bool IsDecreeVegetationKind(int Kind) { return Kind >= kForestStandKind && Kind <= kOrnamentalPlantsKind; }

constexpr bool IsPriceIndexComparisonKind(int Kind) {
  return Kind >= kGarageByPriceIndexKind && Kind <= kFlatByPriceIndexKind;
}

constexpr bool IsLandByIndexKind(int Kind) { return Kind >= kBuildingLandByIndexKind && Kind <= kWaterAreaLandKind; }

constexpr bool IsOldRegulationKind(int Kind) { return Kind >= kOldFamilyHouseKind && Kind <= kLastOldRegulationKind; }

// The kinds numbered before the older regulations' block, building to water-area
// land: the official valuation from 178/1994 on offers these (and the
// forest damages) unless a decree rule takes one out.
constexpr bool IsKindBeforeOldRegulations(int Kind) { return Kind >= kFirstItemKind && Kind < kOldFamilyHouseKind; }

constexpr bool IsGuidelineValueKind(int Kind) {
  return Kind >= kGuidelineUrbanisedPlotKind && Kind <= kGuidelineUnitKind;
}

constexpr bool IsUsualPriceKind(int Kind) {
  return Kind >= kFamilyHouseUsualPriceKind && Kind <= kBuildingUsualPriceKind;
}

constexpr bool IsStatePropertyIncomeKind(int Kind) { return Kind == kBuildingIncomeKind || Kind == kFlatIncomeKind; }

constexpr bool IsMarketIncomeKind(int Kind) {
  return Kind == kMarketPerpetualYieldKind || Kind == kMarketLeaseYieldKind || Kind == kEconomicRentKind;
}

// The first tables of the two-table market comparison and usual-rent kinds.
constexpr bool IsMarketComparisonKind(int Kind) {
  return Kind == kMarketRealEstateKind || Kind == kMarketLandKind || Kind == kMarketFlatKind ||
         Kind == kUsualRentFlatKind || Kind == kUsualRentRealEstateKind;
}

// Their second tables, one a sample; a sample's kind follows its item's.
constexpr bool IsMarketSampleKind(int Kind) { return IsMarketComparisonKind(Kind - 1); }

constexpr bool IsForestDamageKind(int Kind) {
  return Kind == kForestDamagePermanentKind || Kind == kForestDamageTemporaryKind;
}

// The free text parts of the report (not the group, not the old
// justifications).
constexpr bool IsTextPartKind(int Kind) {
  return Kind == kIntroductionKind || Kind == kExpertClauseKind ||
         (Kind >= kSectionIntroductionKind && Kind <= kOpinionClosingKind);
}

// Tables that list their member items in kItemReferencesIdent: groups and
// title-deed records.
constexpr bool IsContainerKind(int Kind) { return Kind == kGroupKind || Kind == kTitleDeedKind; }

constexpr bool IsComparisonItemKind(int Kind) { return IsPriceIndexComparisonKind(Kind) || IsUsualPriceKind(Kind); }

constexpr bool IsIncomeItemKind(int Kind) {
  return Kind == kRentalHouseKind || Kind == kRentalHouseAndLandKind || IsStatePropertyIncomeKind(Kind);
}

// Every tag below the report's parts that is neither a comparison, an
// income item nor an easement.
constexpr bool IsCostItemKind(int Kind) {
  return Kind < kIntroductionKind && Kind != kEasementKind && !IsComparisonItemKind(Kind) && !IsIncomeItemKind(Kind);
}

constexpr bool IsValuationItemKind(int Kind) {
  return Kind >= kFirstItemKind && !IsTextPartKind(Kind) && !IsMarketSampleKind(Kind);
}

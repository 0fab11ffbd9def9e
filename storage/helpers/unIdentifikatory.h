#pragma once
// The attribute ids of item tables: the one name of each id, for the item
// windows that store and load them and for the writers that read them. An id
// keeps its name in every item kind that stores it; where kinds put
// different things under one id, the name is the general one and the
// comment says what each holds. "Old" ids are found only in documents of
// earlier versions, which the upgrade reads and moves. In id order.

constexpr int kItemNameIdent = 4097; // text parts: the title
constexpr int kConstructionIdent = 4098;
// The type or purpose of use: index and text; buildings, halls and flats
// also the use code as a number (1950, 2740, ...); recreation buildings and
// garages the cellar type.
constexpr int kBuildingTypeIdent = 4099;
constexpr int kEnclosedSpaceTableIdent = 4100;
constexpr int kFloorsTableIdent = 4101;
constexpr int kAverageFloorHeightIdent = 4102;
// The item's area in m2: of a building the average built-up area of its
// floors, of a flat its floor area, of a plot or pond its area.
constexpr int kAreaIdent = 4103;
constexpr int kK4Ident = 4104; // equipment coefficient
// Position coefficient; second-generation comparisons: the location
// characteristics.
constexpr int kK5Ident = 4105;
// The location characteristics of the comparison method by the price index.
constexpr int kLocationCharacteristicsIdent = 4105;
constexpr int kKiIdent = 4106;  // price-change coefficient
constexpr int kKpIdent = 4107;  // saleability coefficient
constexpr int kAgeIdent = 4108; // from 999 on the year of construction
// Further life in years; a negative number or a text with "%" is an expert
// estimate of the wear.
constexpr int kFurtherLifeIdent = 4109;
constexpr int kOwnershipShareIdent = 4110; // a title-deed record: the owner grid
constexpr int kItemDescriptionIdent = 4111;
constexpr int kK4DescriptionIdent = 4112;
constexpr int kRadonIdent = 4113;
constexpr int kWithoutFoundationsIdent = 4114;
constexpr int kAnalyticMethodIdent = 4115; // wear by the analytic method
constexpr int kAnalyticTableUnlockedIdent = 4116;
constexpr int kElementTableUnlockedIdent = 4117;
// The construction elements with their volume shares (the K4 table).
constexpr int kElementTableIdent = 4118;
constexpr int kAnalyticTableIdent = 4119;
// The kind chosen in the item ("Druh"): of an engineering structure, of a
// building; of an easement 0 a fixed period, 1 for life, else a flat amount.
constexpr int kKindChoiceIdent = 4120;
constexpr int kStructureUnitCountIdent = 4121; // an engineering structure's measure units
constexpr int kLayingDepthIdent = 4122;        // of a pipeline, in m
constexpr int kSkpIdent = 4123;                // the SKP classification code
// 0 in a building, 1 in a hall, 2 in a family house; old building land: a
// flag that chooses the subsection.
constexpr int kFlatLocationIdent = 4124;
// Old references, each a name and a table id: kinds 1010, 1015, 1020, 1021
// and 1022 the first, 1022 also the other two; old flats the house, old
// kind 1012 the building; water-area land its building-land table in 4126.
constexpr int kOldReference1Ident = 4125;
constexpr int kOldReference2Ident = 4126;
constexpr int kOldReference3Ident = 4127;
constexpr int kItemReferencesIdent = 4128; // reference slots, members or samples
// The paragraph the item is valued by ("Ocenit podle"): its code and caption.
constexpr int kParagraphIdent = 4129;
constexpr int kOldGroupMembersIdent = 4130; // the members' table ids, one a row
constexpr int kTextPartRtfIdent = 4131;
constexpr int kRoofIdent = 4133;     // 0 pitched, 1 flat
constexpr int kAtticIdent = 4134;    // 0 none, 1 to 3 by the share of the built-up area
constexpr int kRowHouseIdent = 4135; // 0 none, 1 inner, 2 end
// The type chosen in the item ("Typ"): of a general item 0 a valuation item,
// 1 an annex, 2 a text part; of a flat's unit 0 a flat, 1 a non-residential
// space; of an outdoor work, a well, a recreation building, a vegetation,
// of the house or plot of a market sample.
constexpr int kTypeChoiceIdent = 4136;
constexpr int kWellInServiceIdent = 4137;
constexpr int kWellDepthIdent = 4138;    // in m
constexpr int kWellDiameterIdent = 4139; // inner, in cm
constexpr int kHandPumpsIdent = 4140;
constexpr int kElectricPumpsIdent = 4141;
// A price the user enters: a general item's price, a unit price ZC, a market
// value or its estimate, a sample's price, the base price of building land.
constexpr int kPriceIdent = 4142;
constexpr int kUnitIdent = 4143;      // the measure unit: its text, or "m3 OP" / "m2 ZP"
constexpr int kUnitCountIdent = 4144; // the number of measure units
// Further economic life in years; outdoor works: the expected life.
constexpr int kEconomicLifeIdent = 4145;
constexpr int kCemeteryObjectIdent = 4146;
// Demolition: the price of the usable material; cemetery structures: the
// material chosen.
constexpr int kMaterialIdent = 4147;
constexpr int kMountingPriceIdent = 4148;
constexpr int kMonumentCategoryIdent = 4149;
constexpr int kWorksOfArtTableIdent = 4150;
constexpr int kOldTotalFloorAreaIdent = 4151; // of an old flat's house
constexpr int kOldFlatAreaIdent = 4152;
constexpr int kOldBalconyAreaIdent = 4155;
constexpr int kOldCellarAreaIdent = 4156;
constexpr int kCompletionDegreeIdent = 4157;
constexpr int kClearingCostIdent = 4158;
constexpr int kDemolitionCostIdent = 4159;
// Demolition: the cost of restoring the terrain; market comparisons: the
// adjustment of a price in per cent.
constexpr int kAdjustmentIdent = 4160;
constexpr int kStructureCostIdent = 4161; // the acquisition cost or a comparable structure's price
// The annual rent; the economic rent of a market valuation: the estimate
// typed in its market-value frame.
constexpr int kAnnualRentIdent = 4162;
constexpr int kInsuranceIdent = 4163;
constexpr int kPropertyTaxIdent = 4164;
// The annual depreciation kept in the accounts; kind 1077: the deduction
// from the annual rent in Kč.
constexpr int kDepreciationIdent = 4165;
// The yearly land rent of a rental house; its integer the unit: 0 Kč, 1 %.
constexpr int kLandRentIdent = 4166;
constexpr int kCapitalisationRateIdent = 4167; // in per cent; also the interest rate
constexpr int kOldLandUnitPriceIdent = 4168;   // the land's price per m2
constexpr int kMaintenanceIdent = 4169;        // the costs of maintenance and repairs
constexpr int kManagementIdent = 4170;
// The deduction from the annual rent in per cent; old building land: the
// deduction of the first adjustment.
constexpr int kRentDeductionIdent = 4171;
// Old building land: the other three adjustments in per cent, the switch
// that derives the base price from the population, the population, the
// letter of the base price and the switch of the reduced base price.
constexpr int kOldLandDeduction2Ident = 4172;
constexpr int kOldLandSurcharge1Ident = 4173;
constexpr int kOldLandSurcharge2Ident = 4174;
constexpr int kOldPriceByPopulationIdent = 4175;
constexpr int kOldPopulationIdent = 4176;
constexpr int kOldPriceLetterIdent = 4177;
constexpr int kOldReducedPriceIdent = 4178;
constexpr int kNearBuiltUpAreaIdent = 4179;         // a pond within 200 m of the built-up part
constexpr int kAgriculturalParcelTableIdent = 4180; // by soil-quality code
constexpr int kAnnex16Table2Ident = 4181;           // "Cena podle přílohy 16, tab. 2"
constexpr int kStandTableIdent = 4182;              // the forest plots, stands or species groups
constexpr int kOtherLandAdjustment1Ident = 4183;    // in per cent
constexpr int kDamTypeIdent = 4184;
constexpr int kDamCrownWidthIdent = 4185;
constexpr int kOutletWaterDepthIdent = 4186;
constexpr int kDamCrownLengthIdent = 4187;
// The pond has an outlet; its number the water depth its price uses.
constexpr int kOutletIdent = 4188;
// The pond has a spillway; its number the clear width of the culvert.
constexpr int kSpillwayIdent = 4189;
constexpr int kDrainsTableIdent = 4190;
// The pond coefficients Kr1 to Kr9 (the later decrees number some of them
// one lower; the ids stay).
constexpr int kKr1Ident = 4192;
constexpr int kKr2Ident = 4193;
constexpr int kKr3Ident = 4194;
constexpr int kKr4Ident = 4195;
constexpr int kKr5Ident = 4196;
constexpr int kKr6Ident = 4197;
constexpr int kKr7Ident = 4198;
constexpr int kKr8Ident = 4199;
constexpr int kKr9Ident = 4200;
constexpr int kKrOutletDepthIdent = 4201;     // the water depth the Kr coefficients use
constexpr int kPondCadastralAreaIdent = 4202; // in ha
constexpr int kSiltingCoefficientIdent = 4203;
// Flags of old pond records that the conversion carries over; nothing reads
// them.
constexpr int kOldPondFlag1Ident = 4204;
constexpr int kFishPondKindIdent = 4205;
constexpr int kAnnualFlowIdent = 4206;
constexpr int kOldPondFlag2Ident = 4207;
constexpr int kLandUnitPriceIdent = 4208; // the price per m2 of a pond's or plot's land
constexpr int kMarshIdent = 4209;
constexpr int kOrchardTableIdent = 4210;
constexpr int kPlantTableIdent = 4211;
constexpr int kRegionIdent = 4212;         // "Poloha (oblast)"
constexpr int kRegionLocationIdent = 4213; // the location within the region
// The construction and equipment characteristics; first-generation
// comparisons: the quality band of each criterion.
constexpr int kConstructionCharacteristicsIdent = 4215;
constexpr int kCriterionAdjustmentsIdent = 4216; // per cent beside some criteria
constexpr int kBandDescriptionIdent = 4217;      // the description of the quality bands
constexpr int kEasementBenefitIdent = 4218;      // yearly benefit
constexpr int kEasementYearsIdent = 4219;        // years of use
// How the item goes ("Způsob"): how an other structure's price was found;
// whether an easement is deducted (0) or added.
constexpr int kMannerChoiceIdent = 4220;
constexpr int kOldGroupMemberCountIdent = 4221;
constexpr int kPriceMapParcelTableIdent = 4222;
constexpr int kHopGardenTableIdent = 4223;
constexpr int kVineyardTableIdent = 4224;
constexpr int kStoreyTableIdent = 4225;         // the floors with their kinds (older decrees)
constexpr int kConstructionChoicesIdent = 4226; // the constructions chosen floor by floor
constexpr int kConstructionDescriptionIdent = 4227;
constexpr int kUnfinishedIdent = 4228;
constexpr int kFenceTableIdent = 4229;
constexpr int kMinimumPriceIdent = 4230; // per m2
constexpr int kCottageKindIdent = 4231;
constexpr int kOtherLandAdjustment2Ident = 4232; // in per cent
// A building right: the compensation agreed in the contract (flag and Kč);
// the temporary use of land: the parcels with their rates.
constexpr int kCompensationIdent = 4233;
// The adjustment of Kp in per cent; older decrees: the surcharge of the
// places named in the footnote.
constexpr int kKpAdjustmentIdent = 4234;
constexpr int kHouseEnclosedSpaceIdent = 4235; // in m3 (older decrees)
// Old building land under the decrees before 393/1991: the variant 5.
constexpr int kOldLandVariant5Ident = 4236;
constexpr int kOldSoilCodeIdent = 4237;
constexpr int kDescriptionAttachmentsIdent = 4238; // of the item description
constexpr int kK4DescriptionAttachmentsIdent = 4239;
constexpr int kBandDescriptionAttachmentsIdent = 4240;
constexpr int kConstructionDescriptionAttachmentsIdent = 4241;
// The land area in m2: of a forest, of water-area land.
constexpr int kLandAreaIdent = 4242;
constexpr int kTotalLifeIdent = 4243;
constexpr int kBuildingPricePercentIdent = 4244; // an outdoor work as a share of the building
constexpr int kSimplifiedValuationIdent = 4245;
constexpr int kOldParcelReferenceIdent = 4246;
constexpr int kDevelopmentClassIdent = 4247; // the market-analysis group A to F
constexpr int kSetOfBuildingsIdent = 4248;
constexpr int kOldSubsectionIdent = 4249;
constexpr int kGarageParkingIdent = 4250;
constexpr int kGroupUngroupedIdent = 4251; // members shown as ungrouped items
// A measure entered for a flat's shared constructions; flags in column 0
// mark the constructions measured by it.
constexpr int kSharedMeasureIdent = 4252;
constexpr int kKpChoiceIdent = 4253; // the index in the Kp list, -1 none
constexpr int kCzCcIdent = 4254;     // the CZ-CC classification code
constexpr int kGardenValueIdent = 4255;
constexpr int kGreeneryCategoryIdent = 4256;
constexpr int kPermanentStandIdent = 4257; // "Trvalý okrasný porost"
constexpr int kSimilarObjectsTableIdent = 4258;
constexpr int kKiChoiceIdent = 4259; // the index in the Ki list, -1 none
constexpr int kBasePriceJustificationIdent = 4260;
constexpr int kBasePriceJustificationAttachmentsIdent = 4261;
// The justification of the objectivisation coefficients and weights.
constexpr int kObjectivisationJustificationIdent = 4262;
constexpr int kObjectivisationJustificationAttachmentsIdent = 4263;
// Old floor-area grids of flats and houses by the share counted (100, 80,
// 17 and 10 %); from 4269 the same for the whole house.
constexpr int kOldArea100GridIdent = 4264;
constexpr int kOldArea80GridIdent = 4265;
constexpr int kOldArea17GridIdent = 4266;
constexpr int kOldArea10GridIdent = 4267;
constexpr int kUnitInHouseIdent = 4268; // a unit of a family house, priced by its floor-area share
constexpr int kOldTotalArea100GridIdent = 4269;
constexpr int kOldTotalArea80GridIdent = 4270;
constexpr int kOldTotalArea17GridIdent = 4271;
constexpr int kOldTotalArea10GridIdent = 4272;
constexpr int kTotalBuiltUpAreaIdent = 4273; // of all floors
constexpr int kFirstFloorBuiltUpAreaIdent = 4274;
constexpr int kAccessoryIdent = 4275; // a garage that is an accessory of a building
constexpr int kMarketCharacteristicsIdent = 4276;
constexpr int kReconstructedIdent = 4277; // flag; its number the years since, or the year
constexpr int kRecreationIdent = 4278;    // meant for family recreation
// A recapitulation of its own in words (groups, title-deed records).
constexpr int kSeparateRecapIdent = 4279;
// Notes per grid row: the reasons of an adjustment, or a coefficient chosen
// for the row with its text.
constexpr int kRowNotesIdent = 4280;
constexpr int kBuildingLandParcelTableIdent = 4281;
constexpr int kBuildingLandParagraphIdent = 4282;
constexpr int kMinimumPriceParagraphIdent = 4283;
constexpr int kCoefficientSIdent = 4284; // flag; its number the increase of s
// The item kind whose paragraphs the report cites; 0 the item's own.
constexpr int kParagraphKindIdent = 4285;
constexpr int kSampleSourceIdent = 4287; // 0 the property register, else a listing portal
constexpr int kOldFunctionalUnitAreaIdent = 4288;
constexpr int kOldBuildingPlotAreaIdent = 4289;
constexpr int kPriceFactorsTableIdent = 4290;
constexpr int kUsualFulfilmentIdent = 4291;      // of the forest's production function
constexpr int kRestrictedFulfilmentIdent = 4292; // of the forest's production function
constexpr int kItemSectionIdent = 4293;
constexpr int kOwnershipKindIdent = 4294;
constexpr int kConditionIdent = 4295;
constexpr int kConstructionNoteIdent = 4298;
constexpr int kSampleDatabaseIdIdent = 4300;
// The areas of a market valuation, each a table with its total at column
// -1, row 0; built-up and floor areas also the cost method's tables.
constexpr int kUsableAreaTableIdent = 4301;
constexpr int kBuiltUpAreaTableIdent = 4302;
constexpr int kFloorAreaTableIdent = 4303;
constexpr int kEnclosedVolumeTableIdent = 4304;
// The measure a sample is compared by: 0 usable, 1 built-up, 2 floor area,
// 3 enclosed space.
constexpr int kMeasureChoiceIdent = 4308;
constexpr int kSampleWeightIdent = 4309; // the weight less one
constexpr int kValueCommentIdent = 4313;
constexpr int kSamplePricesTableIdent = 4315;
constexpr int kPlotsTableIdent = 4316;
constexpr int kSampleIdentificationIdent = 4317;
constexpr int kSampleDateIdent = 4318;
constexpr int kFlatLayoutIdent = 4336; // "Typ bytu", such as 2+1
constexpr int kPriceFactorsIdIdent = 4338;
constexpr int kTextPartLineCountIdent = 4339;
constexpr int kTextPartBlankIdent = 4340;
constexpr int kPriceLabelIdent = 4341; // such as "Nabídková cena"
constexpr int kSaleDateIdent = 4342;
constexpr int kKpJustificationIdent = 4343;
constexpr int kEquipmentTableIdent = 4344; // the technological equipment
constexpr int kExpertWearIdent = 4345;     // wear in per cent as estimated
constexpr int kFlatRateAmortisationIdent = 4346;
constexpr int kAmortisationNoteIdent = 4347;
constexpr int kMaintenanceNoteIdent = 4348;
constexpr int kInsuranceNoteIdent = 4349;
constexpr int kManagementNoteIdent = 4350;
constexpr int kPropertyTaxNoteIdent = 4351;
constexpr int kShowCalculationIdent = 4352;      // the report shows the calculation
constexpr int kDevelopmentClassNoteIdent = 4353; // why the market-analysis group
constexpr int kVacancyRiskIdent = 4354;
constexpr int kVacancyRiskNoteIdent = 4355;
constexpr int kInducedCostsIdent = 4356;
constexpr int kInducedCostsNoteIdent = 4357;
// The usual land rent under a building right; its integer the unit: 0 Kč, 1 %.
constexpr int kUsualLandRentIdent = 4358;
constexpr int kLandRentNoteIdent = 4359;
constexpr int kShowLandCalculationIdent = 4360;
constexpr int kOtherCostsIdent = 4361;
constexpr int kOtherCostsNoteIdent = 4362;
constexpr int kInterestRateIdent = 4363;       // of the amortisation
constexpr int kAmortisationMethodIdent = 4364; // 0 by economic life, else a flat rate
constexpr int kLettingCostsIdent = 4365;
constexpr int kLettingCostsNoteIdent = 4366;
constexpr int kRentNoteIdent = 4367; // the economic rent: the note on the estimate
constexpr int kCapitalisationRateNoteIdent = 4368;
constexpr int kPriceByReferenceIdent = 4369; // the price is taken from the referenced item
constexpr int kOwnerCostsIdent = 4370;       // monthly, per m2
constexpr int kOwnerCostsNoteIdent = 4372;
constexpr int kShowRateCalculationIdent = 4373;
constexpr int kRentedSpacesTableIdent = 4374;
constexpr int kItemCountedIdent = 4376; // false: "dočasně vyřadit z ocenění"
constexpr int kLeaseYearsIdent = 4377;
constexpr int kRateIncreaseIdent = 4378;      // for the risk of incomplete letting
constexpr int kSeparateLandValueIdent = 4379; // "Uvažovat samostatnou tržní hodnotu pozemku"
constexpr int kValueRoundingIdent = 4380;     // of the market-value frame
constexpr int kItemSignIdent = 4381;          // negative: deducted from the other items
constexpr int kDetailedComparisonIdent = 4382;
constexpr int kProcessingAllowedIdent = 4383; // the portal permits processing its offer
constexpr int kDamElevationIdent = 4384;      // of the crown above the normal water level
constexpr int kWeightNoteIdent = 4385;
constexpr int kRoomTableIdent = 4386;      // the rooms with their floor areas
constexpr int kTotalRoomTableIdent = 4387; // the same for the whole family house
constexpr int kMarketIndexIdent = 4388;
constexpr int kLimitingInfluencesIndexIdent = 4389;
constexpr int kLocationIndexIdent = 4390;
constexpr int kRoadLandIndexIdent = 4391;
constexpr int kIndexesByReferenceIdent = 4392; // the indexes are taken from another item
// The land use whose minimum price of the Ministry of Finance price
// assessment 1/2016 applies to a building plot (kind 1047): 0 none, 1 to 5.
constexpr int kMinimumPriceLandUseIdent = 4393;
constexpr int kFunctionalUnitAreaIdent = 4394; // all plots of the functional unit, m2
constexpr int kLinearStructureIdent = 4395;
constexpr int kCellarIdent = 4396;
constexpr int kMoralWearIdent = 4397;
constexpr int kMoralWearJustificationIdent = 4398;
constexpr int kGroupRecapTreeIdent = 4399;  // the members' tree in the recapitulation
constexpr int kGroupRecapTotalIdent = 4400; // the group's total in the recapitulation
constexpr int kPlotCoefficientsIdent = 4401;
constexpr int kUnbuiltPlotIdent = 4402;
constexpr int kSeparateThingIdent = 4403; // "Stavba je samostatnou nemovitou věcí"
// The price-comparison index (construction parameters) of a building, a
// flat, a garage space and a cellar with box room.
constexpr int kBuildingParametersIdent = 4404;
constexpr int kPriceMapIdent = 4405;      // the plot is valued in the price map
constexpr int kPriceMapPriceIdent = 4406; // per m2
constexpr int kFlatParametersIdent = 4407;
constexpr int kGarageSpaceParametersIdent = 4408;
constexpr int kCellarParametersIdent = 4409;
constexpr int kRightYearsLeftIdent = 4410; // of a building right
constexpr int kBuildingRightWithStructureIdent = 4411;
constexpr int kOrderNumberIdent = 4412; // of a title-deed record
constexpr int kTitleDeedNumberIdent = 4413;
constexpr int kVegetationTableIdent = 4414;
constexpr int kDamNoteIdent = 4415;
constexpr int kOutletNoteIdent = 4416;
constexpr int kSpillwayNoteIdent = 4417;
constexpr int kCatchmentAreaIdent = 4419;     // in km2
constexpr int kCatchmentAltitudeIdent = 4420; // in m
constexpr int kWaterVolumeIdent = 4421;       // flag; its number the volume in thousands of m3
constexpr int kDrainsNoteIdent = 4422;
// The municipalities of a surface-mining area as sections of the document.
constexpr int kMiningMunicipalitiesIdent = 4423;
// A fence takes the Ki of the main building of its section (its own Ki is
// the one to use where this is missing or false).
constexpr int kFenceKiFromBuildingIdent = 4424;
// The adjustment sets of a grid row of the land windows, each under its set
// id plus the row id.
constexpr int kAdjustmentSet1Ident = 1048576;
constexpr int kAdjustmentSet2Ident = 1049088;
constexpr int kAdjustmentSet3Ident = 1049600;
// The reduction of other land's building-land rows (kind 1019).
constexpr int kAdjustmentSet4Ident = 1050112;

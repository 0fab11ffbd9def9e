#pragma once
// The attribute ids of item tables: the one name of each id, for the item
// windows that store and load them and for the writers that read them. An id
// keeps its meaning in every item kind that stores it; where kinds put
// different things under one id, the name is the general one and the
// comment says what each holds. In id order.

constexpr int kItemNameIdent = 4097; // text parts: the title
constexpr int kConstructionIdent = 4098;
// The type or purpose of use: index and text; buildings, halls and flats
// also the use code as a number (1950, 2740, ...).
constexpr int kBuildingTypeIdent = 4099;
constexpr int kEnclosedSpaceTableIdent = 4100;
constexpr int kFloorsTableIdent = 4101;
constexpr int kAverageFloorHeightIdent = 4102;
// The item's area in m2: of a building the average built-up area of its
// floors, of a flat its floor area, of a plot or pond its area.
constexpr int kAreaIdent = 4103;
constexpr int kK4Ident = 4104; // equipment coefficient
constexpr int kK5Ident = 4105; // position coefficient
constexpr int kKiIdent = 4106; // price-change coefficient
constexpr int kKpIdent = 4107; // saleability coefficient
constexpr int kAgeIdent = 4108;
constexpr int kFurtherLifeIdent = 4109;
constexpr int kOwnershipShareIdent = 4110; // a title-deed record: the owner grid
constexpr int kItemDescriptionIdent = 4111;
constexpr int kK4DescriptionIdent = 4112;
constexpr int kAnalyticMethodIdent = 4115; // wear by the analytic method
constexpr int kAnalyticTableUnlockedIdent = 4116;
constexpr int kElementTableUnlockedIdent = 4117;
// The construction elements with their volume shares (the K4 table).
constexpr int kElementTableIdent = 4118;
constexpr int kAnalyticTableIdent = 4119;
// The kind chosen in the item ("Druh"): of an engineering structure, of a
// building; of an easement 0 a fixed period, 1 for life, else a flat amount.
constexpr int kKindChoiceIdent = 4120;
constexpr int kFlatLocationIdent = 4124;   // 0 in a building, 1 in a hall, 2 in a family house
constexpr int kItemReferencesIdent = 4128; // reference slots, members or samples
// The paragraph the item is valued by ("Ocenit podle"): its code and caption.
constexpr int kParagraphIdent = 4129;
constexpr int kTextPartRtfIdent = 4131;
constexpr int kRoofIdent = 4133;     // 0 pitched, 1 flat
constexpr int kAtticIdent = 4134;    // 0 none, 1 to 3 by the share of the built-up area
constexpr int kRowHouseIdent = 4135; // 0 none, 1 inner, 2 end
// The type chosen in the item ("Typ"): of a general item 0 a valuation item,
// 1 an annex, 2 a text part; of a flat's unit 0 a flat, 1 a non-residential
// space; of an outdoor work, a well, a recreation building, a vegetation.
constexpr int kTypeChoiceIdent = 4136;
// A price the user enters: a general item's price, a unit price, a market
// value, an offer price, a base price of building land.
constexpr int kPriceIdent = 4142;
constexpr int kCompletionDegreeIdent = 4157;
// The yearly land rent of a rental house; its integer the unit: 0 Kč, 1 %.
constexpr int kLandRentIdent = 4166;
constexpr int kEasementBenefitIdent = 4218; // yearly benefit
constexpr int kEasementYearsIdent = 4219;   // years of use
// How the item goes ("Způsob"): how an other structure's price was found;
// whether an easement is deducted (0) or added.
constexpr int kMannerChoiceIdent = 4220;
constexpr int kUnfinishedIdent = 4228;
constexpr int kDescriptionAttachmentsIdent = 4238; // of the item description
constexpr int kK4DescriptionAttachmentsIdent = 4239;
constexpr int kGarageParkingIdent = 4250;
constexpr int kGroupUngroupedIdent = 4251; // members shown as ungrouped items
// A measure entered for a flat's shared constructions; flags in column 0
// mark the constructions measured by it.
constexpr int kSharedMeasureIdent = 4252;
constexpr int kCzCcIdent = 4254; // the CZ-CC classification code
constexpr int kBasePriceJustificationIdent = 4260;
constexpr int kBasePriceJustificationAttachmentsIdent = 4261;
// The justification of the objectivisation coefficients and weights.
constexpr int kObjectivisationJustificationIdent = 4262;
constexpr int kObjectivisationJustificationAttachmentsIdent = 4263;
// A recapitulation of its own in words (groups, title-deed records).
constexpr int kSeparateRecapIdent = 4279;
constexpr int kItemSectionIdent = 4293;
constexpr int kBuiltUpAreaTableIdent = 4302;
constexpr int kFloorAreaTableIdent = 4303;
constexpr int kTextPartLineCountIdent = 4339;
constexpr int kTextPartBlankIdent = 4340;
constexpr int kExpertWearIdent = 4345;      // wear in per cent as estimated
constexpr int kShowCalculationIdent = 4352; // the report shows the calculation
// The usual land rent under a building right; its integer the unit: 0 Kč, 1 %.
constexpr int kUsualLandRentIdent = 4358;
constexpr int kPriceByReferenceIdent = 4369;   // the price is taken from the referenced item
constexpr int kItemCountedIdent = 4376;        // false: "dočasně vyřadit z ocenění"
constexpr int kItemSignIdent = 4381;           // negative: deducted from the other items
constexpr int kRoomTableIdent = 4386;          // the rooms with their floor areas
constexpr int kTotalRoomTableIdent = 4387;     // the same for the whole family house
constexpr int kIndexesByReferenceIdent = 4392; // the indexes are taken from another item
constexpr int kLinearStructureIdent = 4395;
constexpr int kCellarIdent = 4396;
constexpr int kMoralWearIdent = 4397;
constexpr int kMoralWearJustificationIdent = 4398;
constexpr int kGroupRecapTreeIdent = 4399;  // the members' tree in the recapitulation
constexpr int kGroupRecapTotalIdent = 4400; // the group's total in the recapitulation
constexpr int kBuildingRightWithStructureIdent = 4411;
constexpr int kTitleDeedNumberIdent = 4413;

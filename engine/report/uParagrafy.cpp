/*
 * Turns a section's document type, decree in force and state-property procedure, together with an
 * item kind or citation id, into the short citation texts of the report. The texts sit in constant
 * tables keyed by ranges of kinds or ids, and compile-time checks reject decree and article tables
 * whose keys overlap. A public function picks the table by Section.Metodika, LookUp finds the row,
 * TextForDecreeInForce picks the text within it, and TextOr replaces a missing text by a default.
 * For state property, ProcedureArticle may wrap the decree paragraph in an article number.
 * Everything is computed from the arguments, so the functions can be called in any order.
 */
#include "engine/report/uParagrafy.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "decree/uSeznamPredpisu.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"

#include <climits>
#include <span>

namespace {

// Decrees From to To inclusive give Text.
struct TDecreeSpan {
  // Both bounds are decree identifiers and both belong to the span. The zero defaults only fill
  // unused slots of a row; with Text left at nullptr such a slot is not compared with any decree.
  int From = 0;
  int To = 0;
  const char *Text = nullptr; // UTF-8; nullptr ends the list
};

// Capacity of one row. The longest rows here use seven spans, so an empty slot still ends each
// list. A row with more than eight spans does not compile until this number is raised.
constexpr int kMaxSpans = 8;

// Keys First to Last (item kinds or citation ids): the text by the decree in
// force, or Regimes while a principles regime is in force.
struct TLegalRow {
  // First and Last are inclusive and are compared as plain integers. A range such as
  // kFruitTreesKind to kOrnamentalPlantsKind therefore covers whatever kinds are numbered between
  // the two, and renumbering the kinds silently changes what the row covers.
  int First;
  int Last;
  // Slots that an initialiser leaves out keep Text at nullptr, which is what ends the search. Gaps
  // between spans are allowed and mean that those decrees have no text for the key. An empty slot
  // must not stand before a filled one, because the spans after it would not be reached.
  TDecreeSpan Spans[kMaxSpans];
  // Left at nullptr, the row has no citation under a principles regime, and the caller falls back
  // to its default: "-" for paragraphs, an empty text for annexes.
  const char *Regimes = nullptr;
};

// Builds a row for a single kind whose text does not depend on the decree: one span over the whole
// int range, and the same text again for the principles regimes, which are not looked up in the
// spans. Without that second copy the kind would lose its citation as soon as such a regime is in
// force.
constexpr TLegalRow EveryDecree(int Kind, const char *Text) {
  return TLegalRow{Kind, Kind, {{INT_MIN, INT_MAX, Text}}, Text};
}

// The decree paragraph of an item kind (official valuation, state property).
constexpr TLegalRow kDecreeParagraphs[] = {
    {kBuildingKind,
     kHallKind,
     {{kDecree178of1994, kDecree295of1995, "4"},
      {kDecree279of1997, kDecree450of2012, "3"},
      {kDecree441of2013, kDecree53of2016, "12"}},
     "13"},
    {kEngineeringStructureKind,
     kEngineeringStructureKind,
     {{kDecree178of1994, kDecree295of1995, "5"},
      {kDecree279of1997, kDecree450of2012, "4"},
      {kDecree441of2013, kDecree53of2016, "17"}},
     "14"},
    {kFamilyHouseKind,
     kFamilyHouseKind,
     {{kDecree178of1994, kDecree295of1995, "6"},
      {kDecree279of1997, kDecree450of2012, "5"},
      {kDecree441of2013, kDecree53of2016, "13"}},
     "15"},
    {kCottageKind,
     kCottageKind,
     {{kDecree178of1994, kDecree295of1995, "7"},
      {kDecree279of1997, kDecree450of2012, "6"},
      {kDecree441of2013, kDecree53of2016, "14"}},
     "16"},
    {kOutbuildingKind,
     kOutbuildingKind,
     {{kDecree178of1994, kDecree295of1995, "8"},
      {kDecree279of1997, kDecree450of2012, "7"},
      {kDecree441of2013, kDecree53of2016, "16"}},
     "17"},
    {kGarageKind,
     kGarageKind,
     {{kDecree178of1994, kDecree295of1995, "9"},
      {kDecree279of1997, kDecree450of2012, "8"},
      {kDecree441of2013, kDecree53of2016, "15"}},
     "18"},
    {kWellKind,
     kWellKind,
     {{kDecree182of1988, kDecree40of1991, "9"},
      {kDecree393of1991, kDecree611of1992, "8"},
      {kDecree178of1994, kDecree295of1995, "10"},
      {kDecree279of1997, kDecree450of2012, "9"},
      {kDecree441of2013, kDecree53of2016, "19"}},
     "19"},
    {kOutdoorWorksKind,
     kOutdoorWorksKind,
     {{kDecree182of1988, kDecree40of1991, "12"},
      {kDecree393of1991, kDecree295of1995, "11"},
      {kDecree279of1997, kDecree450of2012, "10"},
      {kDecree441of2013, kDecree53of2016, "18"}},
     "20"},
    {kCemeteryStructureKind,
     kCemeteryStructureKind,
     {{kDecree178of1994, kDecree295of1995, "12"},
      {kDecree279of1997, kDecree450of2012, "11"},
      {kDecree441of2013, kDecree53of2016, "20"}},
     "21"},
    {kCulturalMonumentKind,
     kCulturalMonumentKind,
     {{kDecree178of1994, kDecree295of1995, "13"},
      {kDecree279of1997, kDecree450of2012, "12"},
      {kDecree441of2013, kDecree53of2016, "24"}},
     "22"},
    {kFlatKind,
     kFlatKind,
     {{kDecree178of1994, kDecree295of1995, "14"},
      {kDecree279of1997, kDecree450of2012, "13"},
      {kDecree441of2013, kDecree53of2016, "21"}},
     "23"},
    {kUnfinishedBuildingKind,
     kUnfinishedBuildingKind,
     {{kDecree182of1988, kDecree40of1991, "13"},
      {kDecree393of1991, kDecree611of1992, "12"},
      {kDecree178of1994, kDecree295of1995, "15"},
      {kDecree279of1997, kDecree76of2007, "14"},
      {kDecree3of2008, kDecree450of2012, "15"},
      {kDecree441of2013, kDecree53of2016, "25"}},
     "24"},
    {kBuildingForRemovalKind,
     kBuildingForRemovalKind,
     {{kDecree589of1990, kDecree40of1991, "13a"},
      {kDecree393of1991, kDecree611of1992, "13"},
      {kDecree178of1994, kDecree295of1995, "16"},
      {kDecree279of1997, kDecree76of2007, "15"},
      {kDecree3of2008, kDecree450of2012, "16"},
      {kDecree441of2013, kDecree53of2016, "26"}},
     "25"},
    {kOtherStructureKind,
     kOtherStructureKind,
     {{kDecree589of1990, kDecree40of1991, "13b"},
      {kDecree393of1991, kDecree611of1992, "14"},
      {kDecree178of1994, kDecree295of1995, "17"},
      {kDecree279of1997, kDecree76of2007, "16"},
      {kDecree3of2008, kDecree450of2012, "17"},
      {kDecree441of2013, kDecree53of2016, "23"}},
     "26"},
    {kRentalHouseKind,
     kRentalHouseKind,
     {{kDecree178of1994, kDecree295of1995, "20 a §\u00a021"},
      {kDecree279of1997, kDecree325of2002, "21 a §\u00a022"},
      {kDecree540of2002, kDecree540of2002, "21 a §\u00a022 (§\u00a023 a §\u00a024)"},
      {kDecree452of2003, kDecree76of2007, "21 a §\u00a022"},
      {kDecree3of2008, kDecree450of2012, "22 a §\u00a023"},
      {kDecree441of2013, kDecree53of2016, "31, 32 a 33"}},
     "12"},
    {kBuildingLandKind,
     kBuildingLandKind,
     {{kDecree182of1988, kDecree40of1991, "14"},
      {kDecree393of1991, kDecree611of1992, "15"},
      {kDecree178of1994, kDecree325of2002, "23"},
      {kDecree540of2002, kDecree450of2012, "28"}},
     "32"},
    {kAgriculturalLandKind,
     kAgriculturalLandKind,
     {{kDecree182of1988, kDecree40of1991, "14"},
      {kDecree393of1991, kDecree611of1992, "15"},
      {kDecree178of1994, kDecree295of1995, "25"},
      {kDecree279of1997, kDecree325of2002, "24"},
      {kDecree540of2002, kDecree450of2012, "29"},
      {kDecree441of2013, kDecree53of2016, "6"}},
     "33"},
    {kForestLandKind,
     kForestLandKind,
     {{kDecree178of1994, kDecree295of1995, "26"},
      {kDecree279of1997, kDecree325of2002, "25"},
      {kDecree540of2002, kDecree450of2012, "30"},
      {kDecree441of2013, kDecree53of2016, "7"}},
     "34"},
    {kOtherLandKind,
     kOtherLandKind,
     {{kDecree178of1994, kDecree295of1995, "27"},
      {kDecree279of1997, kDecree325of2002, "26"},
      {kDecree540of2002, kDecree76of2007, "31"},
      {kDecree3of2008, kDecree450of2012, "32"}},
     "35"},
    {kFishPondKind,
     kFishPondKind,
     {{kDecree178of1994, kDecree295of1995, "28"},
      {kDecree279of1997, kDecree325of2002, "27"},
      {kDecree540of2002, kDecree76of2007, "32"},
      {kDecree3of2008, kDecree450of2012, "14 a)"},
      {kDecree441of2013, kDecree53of2016, "22"}},
     "36"},
    {kSmallReservoirKind,
     kSmallReservoirKind,
     {{kDecree178of1994, kDecree295of1995, "28"},
      {kDecree279of1997, kDecree325of2002, "27"},
      {kDecree540of2002, kDecree76of2007, "32"},
      {kDecree3of2008, kDecree450of2012, "14 b)"},
      {kDecree441of2013, kDecree53of2016, "22"}},
     "36"},
    {kLargeReservoirKind,
     kLargeReservoirKind,
     {{kDecree178of1994, kDecree295of1995, "28"},
      {kDecree279of1997, kDecree325of2002, "27"},
      {kDecree540of2002, kDecree76of2007, "32"},
      {kDecree3of2008, kDecree450of2012, "31"}},
     "36"},
    {kForestStandKind,
     kForestStandKind,
     {{kDecree178of1994, kDecree295of1995, "29 a §\u00a030"},
      {kDecree279of1997, kDecree325of2002, "28 a §\u00a029"},
      {kDecree540of2002, kDecree76of2007, "33, §\u00a034 a §\u00a035"},
      {kDecree3of2008, kDecree450of2012, "35, §\u00a036 a §\u00a037"},
      {kDecree441of2013, kDecree53of2016, "40,\u00a041\u00a0a\u00a042"}},
     "37, Čl. 38 a Čl. 39"},
    {kForestStandOnNonForestLandKind,
     kForestStandOnNonForestLandKind,
     {{kDecree178of1994, kDecree295of1995, "32 a §\u00a033"},
      {kDecree279of1997, kDecree325of2002, "31 a §\u00a032"},
      {kDecree540of2002, kDecree76of2007, "36 a §\u00a037"},
      {kDecree3of2008, kDecree456of2008, "39"}},
     "41"},
    {kFruitTreesKind,
     kOrnamentalPlantsKind,
     {{kDecree182of1988, kDecree40of1991, "17"},
      {kDecree393of1991, kDecree611of1992, "18"},
      {kDecree178of1994, kDecree295of1995, "34"},
      {kDecree279of1997, kDecree325of2002, "33"},
      {kDecree540of2002, kDecree76of2007, "38"},
      {kDecree3of2008, kDecree450of2012, "41"},
      {kDecree441of2013, kDecree53of2016, "46"}},
     "42"},
    {kGarageByComparisonKind,
     kGarageByComparisonKind,
     {{kDecree182of1988, kDecree76of2007, "25"}, {kDecree3of2008, kDecree3of2008, "24"}}},
    {kFlatByComparisonKind,
     kFlatByComparisonKind,
     {{kDecree182of1988, kDecree76of2007, "26"}, {kDecree3of2008, kDecree3of2008, "25"}}},
    {kPriceMapLandKind,
     kPriceMapLandKind,
     {{kDecree393of1991, kDecree611of1992, "15"},
      {kDecree178of1994, kDecree295of1995, "24"},
      {kDecree279of1997, kDecree127of1999, "23"},
      {kDecree173of2000, kDecree325of2002, "23a"},
      {kDecree540of2002, kDecree450of2012, "27"},
      {kDecree441of2013, kDecree53of2016, "2"}},
     "31"},
    {kEasementKind,
     kEasementKind,
     {{kDecree182of1988, kDecree456of2008, "18 zákona č. 151/1997 Sb."},
      {kDecree460of2009, kDecree450of2012, "45"},
      {kDecree441of2013, kDecree53of2016, "49"}},
     "18 zákona č. 151/1997 Sb."},
    {kCottageByComparisonKind,
     kCottageByComparisonKind,
     {{kDecree182of1988, kDecree76of2007, "26a"}, {kDecree3of2008, kDecree3of2008, "26"}}},
    {kForestStandSimplifiedKind, kForestStandSimplifiedKind, {{kDecree617of2006, kDecree76of2007, "37a"}}},
    {kPlantsSimplifiedKind,
     kPlantsSimplifiedKind,
     {{kDecree617of2006, kDecree76of2007, "38a"},
      {kDecree3of2008, kDecree450of2012, "42"},
      {kDecree441of2013, kDecree53of2016, "47"}}},
    {kForestStandSimplifiedByTableKind,
     kForestStandSimplifiedByTableKind,
     {{kDecree182of1988, kDecree450of2012, "40"}, {kDecree441of2013, kDecree53of2016, "45"}},
     "40"},
    {kNonForestStandKind,
     kNonForestStandKind,
     {{kDecree3of2008, kDecree456of2008, "41"},
      {kDecree460of2009, kDecree450of2012, "39"},
      {kDecree441of2013, kDecree53of2016, "44"}}},
    {kGarageByPriceIndexKind,
     kGarageByPriceIndexKind,
     {{kDecree182of1988, kDecree450of2012, "24"}, {kDecree441of2013, kDecree53of2016, "37"}},
     "24"},
    {kCottageByPriceIndexKind,
     kCottageByPriceIndexKind,
     {{kDecree182of1988, kDecree450of2012, "26"}, {kDecree441of2013, kDecree53of2016, "36"}},
     "26"},
    {kFamilyHouseByPriceIndexKind,
     kFamilyHouseByPriceIndexKind,
     {{kDecree182of1988, kDecree450of2012, "26a"}, {kDecree441of2013, kDecree53of2016, "35"}},
     "26a"},
    {kFlatByPriceIndexKind,
     kFlatByPriceIndexKind,
     {{kDecree182of1988, kDecree450of2012, "25"}, {kDecree441of2013, kDecree53of2016, "38"}},
     "25"},
    {kUncultivatedLandKind, kUncultivatedLandKind, {{kDecree182of1988, kDecree450of2012, "29 odst. 4"}}, "29 odst. 4"},
    {kNonForestPermanentStandKind, kNonForestPermanentStandKind, {{kDecree460of2009, kDecree450of2012, "41"}}},
    {kRentalHouseAndLandKind, kRentalHouseAndLandKind, {{kDecree364of2010, kDecree387of2011, "33 a §\u00a034"}}},
    EveryDecree(kBuildingLandByIndexKind, "4"),
    EveryDecree(kOtherLandByIndexKind, "9"),
    EveryDecree(kWaterAreaLandKind, "8"),
    {kOldFamilyHouseKind, kOldFamilyHouseKind, {{kDecree182of1988, kDecree611of1992, "2"}}},
    {kOldApartmentHouseKind, kOldApartmentHouseKind, {{kDecree182of1988, kDecree611of1992, "3"}}},
    {kOldCottageKind, kOldCottageKind, {{kDecree182of1988, kDecree611of1992, "4"}}},
    {kOldRecreationHouseKind, kOldRecreationHouseKind, {{kDecree182of1988, kDecree611of1992, "5"}}},
    {kOldGarageKind,
     kOldGarageKind,
     {{kDecree182of1988, kDecree182of1988, "6, §\u00a07"}, {kDecree316of1990, kDecree611of1992, "6"}}},
    {kOldFenceKind,
     kOldFenceKind,
     {{kDecree182of1988, kDecree40of1991, "8"}, {kDecree393of1991, kDecree611of1992, "7"}}},
    {kOldOutbuildingKind,
     kOldOutbuildingKind,
     {{kDecree182of1988, kDecree40of1991, "10"}, {kDecree393of1991, kDecree611of1992, "9"}}},
    {kOldFarmBuildingKind,
     kOldFarmBuildingKind,
     {{kDecree316of1990, kDecree40of1991, "11 odst. 3"}, {kDecree393of1991, kDecree611of1992, "10 odst. 3"}}},
    {kOldFarmDwellingKind,
     kOldFarmDwellingKind,
     {{kDecree316of1990, kDecree40of1991, "11 odst. 1"}, {kDecree393of1991, kDecree611of1992, "10 odst. 1"}}},
    {kOldForestLandKind, kOldForestLandKind, {{kDecree393of1991, kDecree611of1992, "15"}}},
    {kOldForestStandKind,
     kOldForestStandKind,
     {{kDecree182of1988, kDecree40of1991, "17"}, {kDecree393of1991, kDecree611of1992, "18"}}},
    {kOldLandUseCompensationKind,
     kOldLandUseCompensationKind,
     {{kDecree182of1988, kDecree40of1991, "16"}, {kDecree393of1991, kDecree611of1992, "17"}}},
    EveryDecree(kOldFlatKind, "3a"),
    {kUncultivatedLandByAveragePriceKind,
     kUncultivatedLandByAveragePriceKind,
     {{kDecree441of2013, kDecree53of2016, "6 odst. 5"}}},
    EveryDecree(kBuildingRightKind, "39"),
    EveryDecree(kFamilyHouseUsualPriceKind, "7"),
    EveryDecree(kCottageUsualPriceKind, "8"),
    EveryDecree(kGarageUsualPriceKind, "9"),
    EveryDecree(kFlatUsualPriceKind, "10"),
    EveryDecree(kLandUsualPriceKind, "11"),
    EveryDecree(kBuildingUsualPriceKind, "9"),
    EveryDecree(kBuildingIncomeKind, "13"),
    EveryDecree(kFlatIncomeKind, "14"),
};

// The paragraph that governs the rounding of the final price.
constexpr TLegalRow kRoundingParagraph = {0,
                                          0,
                                          {{kDecree182of1988, kDecree611of1992, "49"},
                                           {kDecree178of1994, kDecree295of1995, "35"},
                                           {kDecree279of1997, kDecree325of2002, "42"},
                                           {kDecree540of2002, kDecree76of2007, "49"},
                                           {kDecree3of2008, kDecree450of2012, "46"},
                                           {kDecree441of2013, kDecree53of2016, "50"}},
                                          "46"};

// Annexes (and a few paragraphs) by citation id, official valuation and
// state property.
constexpr TLegalRow kDecreeAnnexes[] = {
    {0,
     0,
     {{kDecree182of1988, kDecree76of2007, "17"},
      {kDecree3of2008, kDecree450of2012, "18"},
      {kDecree441of2013, kDecree53of2016, "27"}},
     "27"},
    {1,
     1,
     {{kDecree182of1988, kDecree76of2007, "20"},
      {kDecree3of2008, kDecree450of2012, "21"},
      {kDecree441of2013, kDecree53of2016, "30"}},
     "30"},
    {2,
     2,
     {{kDecree182of1988, kDecree450of2012, "§\u00a02\u00a0odst.\u00a0a)"},
      {kDecree441of2013, kDecree53of2016, "§\u00a012\u00a0odst.\u00a01"}}},
    {3, 3, {{kDecree182of1988, kDecree450of2012, "2"}, {kDecree441of2013, kDecree53of2016, "8"}}},
    {4, 4, {{kDecree182of1988, kDecree450of2012, "3"}, {kDecree441of2013, kDecree53of2016, "9"}}},
    {5, 5, {{kDecree182of1988, kDecree450of2012, "6"}, {kDecree441of2013, kDecree53of2016, "11"}}},
    {6, 6, {{kDecree182of1988, kDecree450of2012, "7"}, {kDecree441of2013, kDecree53of2016, "12"}}},
    {7, 7, {{kDecree182of1988, kDecree450of2012, "9"}, {kDecree441of2013, kDecree53of2016, "13"}}},
    {8, 8, {{kDecree182of1988, kDecree450of2012, "8"}, {kDecree441of2013, kDecree53of2016, "14"}}},
    {9, 9, {{kDecree182of1988, kDecree450of2012, "5"}, {kDecree441of2013, kDecree53of2016, "15"}}},
    {10, 10, {{kDecree182of1988, kDecree450of2012, "12"}, {kDecree441of2013, kDecree53of2016, "18"}}},
    {11, 11, {{kDecree182of1988, kDecree450of2012, "4"}, {kDecree441of2013, kDecree53of2016, "10"}}},
    {12, 12, {{kDecree182of1988, kDecree450of2012, "21"}, {kDecree441of2013, kDecree53of2016, "30"}}},
    {13, 13, {{kDecree182of1988, kDecree450of2012, "20a"}, {kDecree441of2013, kDecree53of2016, "24"}}},
    {14, 14, {{kDecree182of1988, kDecree450of2012, "20"}, {kDecree441of2013, kDecree53of2016, "25"}}},
    {15, 15, {{kDecree182of1988, kDecree450of2012, "18"}, {kDecree441of2013, kDecree53of2016, "26"}}},
    {16, 16, {{kDecree182of1988, kDecree450of2012, "19"}, {kDecree441of2013, kDecree53of2016, "27"}}},
    {18,
     18,
     {{kDecree182of1988, kDecree325of2002, "33"},
      {kDecree540of2002, kDecree76of2007, "36"},
      {kDecree3of2008, kDecree53of2016, "39"}},
     "34"},
    {19,
     19,
     {{kDecree182of1988, kDecree40of1991, "8"},
      {kDecree393of1991, kDecree611of1992, "10"},
      {kDecree178of1994, kDecree295of1995, "27"},
      {kDecree279of1997, kDecree325of2002, "28"},
      {kDecree540of2002, kDecree76of2007, "31"},
      {kDecree3of2008, kDecree450of2012, "34"},
      {kDecree441of2013, kDecree53of2016, "36"}}},
    {20,
     20,
     {{kDecree182of1988, kDecree40of1991, "8"},
      {kDecree393of1991, kDecree611of1992, "10"},
      {kDecree178of1994, kDecree295of1995, "28"},
      {kDecree279of1997, kDecree325of2002, "29"},
      {kDecree540of2002, kDecree76of2007, "32"},
      {kDecree3of2008, kDecree450of2012, "35"},
      {kDecree441of2013, kDecree53of2016, "37"}}},
    {21,
     21,
     {{kDecree182of1988, kDecree40of1991, "8"},
      {kDecree393of1991, kDecree611of1992, "10"},
      {kDecree178of1994, kDecree295of1995, "29"},
      {kDecree279of1997, kDecree325of2002, "30"},
      {kDecree540of2002, kDecree76of2007, "33"},
      {kDecree3of2008, kDecree450of2012, "36"},
      {kDecree441of2013, kDecree53of2016, "38"}}},
    {22,
     22,
     {{kDecree182of1988, kDecree40of1991, "8"},
      {kDecree393of1991, kDecree611of1992, "10"},
      {kDecree178of1994, kDecree295of1995, "30"},
      {kDecree279of1997, kDecree325of2002, "31"},
      {kDecree540of2002, kDecree76of2007, "34"},
      {kDecree3of2008, kDecree450of2012, "37"},
      {kDecree441of2013, kDecree53of2016, "39"}}},
    {23,
     23,
     {{kDecree182of1988, kDecree325of2002, "19"},
      {kDecree540of2002, kDecree76of2007, "22"},
      {kDecree3of2008, kDecree450of2012, "25"},
      {kDecree441of2013, kDecree53of2016, "7"}}},
    {24,
     24,
     {{kDecree182of1988, kDecree325of2002, "17"},
      {kDecree540of2002, kDecree76of2007, "20"},
      {kDecree3of2008, kDecree450of2012, "23"},
      {kDecree441of2013, kDecree53of2016, "5"}}},
    {25, 25, {{kDecree182of1988, kDecree450of2012, "32"}, {kDecree441of2013, kDecree53of2016, "34"}}},
    {26,
     26,
     {{kDecree182of1988, kDecree325of2002, "25"},
      {kDecree540of2002, kDecree76of2007, "28"},
      {kDecree3of2008, kDecree450of2012, "30"},
      {kDecree441of2013, kDecree53of2016, "32"}},
     "28"},
    {27,
     27,
     {{kDecree182of1988, kDecree325of2002, "26"},
      {kDecree540of2002, kDecree76of2007, "29"},
      {kDecree3of2008, kDecree450of2012, "31"},
      {kDecree441of2013, kDecree53of2016, "33"}}},
};

// One key, one text, whatever the decree.
struct TFixedEntry {
  // Compared for equality only, unlike the ranges of TLegalRow. No compile-time check covers these
  // tables; if a key stood twice, the earlier entry would win.
  int Key;
  const char *Text;
};

// The guideline value of the acquisition tax.
constexpr TFixedEntry kGuidelineParagraphs[] = {
    {kAgriculturalLandKind, "7\u00a0a\u00a08"},
    {kForestLandKind, "9\u00a0a\u00a010"},
    {kPriceMapLandKind, "3,\u00a04\u00a0a\u00a05"},
    {kGuidelineUrbanisedPlotKind, "3,\u00a04\u00a0a\u00a06"},
    {kGuidelineOtherPlotKind, "11"},
    {kGuidelineBuildingKind, "13\u00a0a\u00a014"},
    {kGuidelineUnitKind, "15\u00a0a\u00a016"},
};

// Keyed by the same citation ids as kDecreeAnnexes, though the two tables cover different ids.
// Several ids may share an annex: 30, 32 and 35 lead to "8". An id that is not listed gives an
// empty text, even if the decree table knows it.
constexpr TFixedEntry kGuidelineAnnexes[] = {
    {24, "4"}, {28, "6"}, {29, "7"}, {30, "8"}, {31, "9"},  {32, "8"},
    {33, "6"}, {34, "7"}, {35, "8"}, {36, "9"}, {37, "10"},
};

// The article of the state-property procedure that wraps the decree paragraph.
struct TArticleRow {
  // An inclusive range of item kinds, with the same dependence on the numbering of the kinds as in
  // TLegalRow.
  int First;
  int Last;
  const char *Article;
  bool CitesParagraph; // the decree paragraph follows in brackets
};

// Article numbers for kinds under a state-property procedure. The rows do not depend on the
// decree; only the bracketed paragraph does. A kind outside these ranges keeps its bare decree
// paragraph, so a new kind that needs an article has to be added here as well as in
// kDecreeParagraphs.
constexpr TArticleRow kProcedureArticles[] = {
    {kBuildingKind, kOtherStructureKind, "16", true},
    {kFishPondKind, kSmallReservoirKind, "16", true},
    {kRentalHouseKind, kRentalHouseKind, "15", true},
    {kBuildingLandKind, kBuildingLandKind, "17", true},
    {kPriceMapLandKind, kPriceMapLandKind, "17", true},
    {kAgriculturalLandKind, kOtherLandKind, "18", true},
    {kLargeReservoirKind, kLargeReservoirKind, "18", true},
    {kUncultivatedLandKind, kUncultivatedLandKind, "18", true},
    {kForestStandKind, kForestStandKind, "19", true},
    {kFruitTreesKind, kOrnamentalPlantsKind, "19", true},
    {kPlantsSimplifiedKind, kNonForestStandKind, "19", true},
    {kNonForestPermanentStandKind, kNonForestPermanentStandKind, "19", true},
    {kGarageByPriceIndexKind, kFlatByPriceIndexKind, "12", true},
    {kEasementKind, kEasementKind, "20", false},
};

// A key in two rows would make the answer depend on the row order.
constexpr bool RowsAreSound(std::span<const TLegalRow> Rows) {
  // Compares each row with the rows after it. That is enough because the overlap test gives the
  // same answer whichever of the two rows comes first.
  for (size_t i = 0; i < Rows.size(); ++i) {
    // A reversed range would match no key, so its row could never be found and its kind would be
    // cited as if it had no paragraph.
    if (Rows[i].First > Rows[i].Last)
      return false;
    // Only filled slots are tested for reversed decree bounds. Whether two spans of one row
    // overlap is not tested here; the lookup would take the earlier of them.
    for (const TDecreeSpan &s : Rows[i].Spans)
      if (s.Text && s.From > s.To)
        return false;
    // Two closed ranges overlap exactly when each starts no later than the other ends. Keys 1 to 3
    // and 3 to 5 fail, since 1 <= 5 and 3 <= 3; keys 1 to 2 and 3 to 5 pass, since 3 <= 2 is
    // false.
    for (size_t j = i + 1; j < Rows.size(); ++j)
      if (Rows[i].First <= Rows[j].Last && Rows[j].First <= Rows[i].Last)
        return false;
  }
  // Reached only when no pair of rows shares a key, which is what lets LookUp stop at the first
  // row that contains the key.
  return true;
}
// Evaluated at compile time, so a wrong edit of a table, or a renumbering of kinds that makes two
// ranges collide, stops the build instead of changing a citation in the report.
static_assert(RowsAreSound(kDecreeParagraphs));
static_assert(RowsAreSound(kDecreeAnnexes));

// The same overlap test for the article table. ProcedureArticle returns at the first matching row,
// so a kind in two rows would get its article by position in the table. Reversed ranges are not
// looked for here.
constexpr bool ArticlesAreSound() {
  for (size_t i = 0; i < std::size(kProcedureArticles); ++i)
    for (size_t j = i + 1; j < std::size(kProcedureArticles); ++j)
      if (kProcedureArticles[i].First <= kProcedureArticles[j].Last &&
          kProcedureArticles[j].First <= kProcedureArticles[i].Last)
        return false;
  // An empty or one-row table would also pass, since the inner loop then has no pair to compare.
  return true;
}
// Guards above all the wide ranges, such as kBuildingKind to kOtherStructureKind, into which a
// newly numbered kind can fall unnoticed.
static_assert(ArticlesAreSound());

// Printed in place of a paragraph number when none applies. Annex and rounding lookups use an
// empty text instead, so the two defaults must not be exchanged.
constexpr char kNoParagraph[] = "-";

// The row's text for the section's decree; nullptr when the row has none.
const char *TextForDecreeInForce(const TDataOddilu &Section, const TLegalRow &Row) {
  // Regimes sort among the decrees by the predicates, but cite their own
  // principles, so they never fall into a decree range.
  if (IsPrinciplesRegimeInForce(Section))
    return Row.Regimes;
  // Takes the first span that contains the decree. For kGarageKind under decree 450/2012 the span
  // 178/1994 to 295/1995 fails on its upper bound, 279/1997 to 450/2012 matches, and the result is
  // "8"; under 441/2013 the third span gives "15".
  for (const TDecreeSpan &s : Row.Spans) {
    // The first empty slot ends the list, so its zero bounds never reach the decree predicates.
    if (!s.Text)
      break;
    // Both ends are included: the decree is at least From and not later than To. Adjacent spans
    // must therefore name different decrees at their common border, as 295/1995 and 279/1997 do.
    if (IsDecreeAtLeast(Section, s.From) && !IsDecreeLaterThan(Section, s.To))
      return s.Text;
  }
  // The decree lies in a gap, or before or after the spans. Flats by comparison, for instance,
  // have no text after decree 3/2008.
  return nullptr;
}

// The search ends at the row that contains the key, even if that row has no text for the decree;
// later rows could not contain the key, as the static checks prove. A nullptr thus means either an
// unknown key or a decree without a text, and callers treat the two alike.
const char *LookUp(const TDataOddilu &Section, std::span<const TLegalRow> Rows, int Key) {
  for (const TLegalRow &row : Rows)
    if (Key >= row.First && Key <= row.Last)
      return TextForDecreeInForce(Section, row);
  return nullptr;
}

// The overload for tables that ignore the decree; the type of the table passed in selects it,
// which is why it takes no Section.
const char *LookUp(std::span<const TFixedEntry> Entries, int Key) {
  for (const TFixedEntry &e : Entries)
    if (e.Key == Key)
      return e.Text;
  // As in the other overload, nullptr leaves the choice of the default to TextOr.
  return nullptr;
}

// Decodes the text as UTF-8 because the tables hold no-break spaces and Czech letters, which a
// Latin-1 conversion would break into several characters. Default must not be nullptr where an
// empty text is meant; callers pass "" for that.
QString TextOr(const char *Text, const char *Default) { return QString::fromUtf8(Text ? Text : Default); }

// The decree paragraph alone, without any article. The exception for usual prices has to come
// before the lookup, since the table would answer "7" for houses and "8" for cottages whatever the
// decree.
QString DecreeParagraph(const TDataOddilu &Section, int Kind) {
  // The usual-price kinds of houses and cottages fall under one paragraph of
  // the procedure.
  if ((Kind == kFamilyHouseUsualPriceKind || Kind == kCottageUsualPriceKind) && HasStatePropertyRegime(Section))
    return QStringLiteral("9");
  // Gives "-" for a kind in no row and for a kind whose row has no text at this decree.
  // kForestStandSimplifiedKind, for example, has a paragraph only from 617/2006 to 76/2007 and
  // none for the principles regimes.
  return TextOr(LookUp(Section, kDecreeParagraphs, Kind), kNoParagraph);
}

// Wraps Paragraph in the article of the procedure. For building land with the paragraph "28" the
// row gives article "17", and the result is "17 (§ 28)". The paragraph sign inside the brackets is
// added here because the prefix before the whole citation is then "Čl.".
QString ProcedureArticle(int Kind, const QString &Paragraph) {
  for (const TArticleRow &row : kProcedureArticles) {
    // Both bounds belong to the row, so a kind equal to First or Last is taken.
    if (Kind < row.First || Kind > row.Last)
      continue;
    const QString article = QString::fromUtf8(row.Article);
    // Easements are cited by article "20" alone, and the paragraph the caller looked up is
    // dropped.
    if (!row.CitesParagraph)
      return article;
    return article + QStringLiteral(" (§\u00a0") + Paragraph + QStringLiteral(")");
  }
  // No article covers the kind, so the decree paragraph is returned unchanged, without brackets.
  return Paragraph;
}

} // namespace

// Chooses between paragraph and article wording by the same settings as GetParagraphNumber. The
// two results are joined into one citation, so a change to one function usually needs the matching
// change in the other.
QString GetLegalReferencePrefix(const TDataOddilu &Section) {
  switch (Section.Metodika) {
  case dpUredni:
  case dpSmernaHodnota:
    return QStringLiteral("§\u00a0");
  // State property is cited by article under a principles regime or a procedure. With neither, the
  // plain decree applies and its paragraphs take the usual sign.
  case dpMajetekStatu:
    if (IsPrinciplesRegimeInForce(Section) || HasStatePropertyRegime(Section))
      return QStringLiteral("Čl.\u00a0");
    return QStringLiteral("§\u00a0");
  // Other document types cite nothing, so the prefix vanishes; GetParagraphNumber answers "-" for
  // them rather than an empty text.
  default:
    return QString();
  }
}

// The number that goes after GetLegalReferencePrefix. Some texts continue a list and bring their
// own further signs, such as "20 a § 21", so the result is not a plain number and must not be
// parsed as one.
QString GetParagraphNumber(const TDataOddilu &Section, int Kind) {
  switch (Section.Metodika) {
  case dpUredni:
    return DecreeParagraph(Section, Kind);
  // The decree paragraph is needed in both outcomes: on its own without a procedure, or as the
  // bracketed part of the article.
  case dpMajetekStatu: {
    const QString paragraph = DecreeParagraph(Section, Kind);
    return HasStatePropertyRegime(Section) ? ProcedureArticle(Kind, paragraph) : paragraph;
  }
  // Guideline values have their own paragraphs that do not change with the decree, so the section
  // is not passed to this lookup.
  case dpSmernaHodnota:
    return TextOr(LookUp(kGuidelineParagraphs, Kind), kNoParagraph);
  default:
    return QString::fromLatin1(kNoParagraph);
  }
}

// Does not look at Section.Metodika, unlike the other lookups, so callers decide for which
// document types the citation makes sense.
QString GetRoundingParagraph(const TDataOddilu &Section) {
  // The procedure in this branch has its own rounding article, and it must be tested first,
  // because the decree table would otherwise supply a paragraph.
  if (HasStatePropertyRegime(Section) && Section.PostupUZSVM == kProcedures1Apr2010)
    return QStringLiteral("25");
  // The row is used directly, without a search by key, so its two zero keys have no meaning. A
  // decree outside its spans gives an empty text.
  return TextOr(TextForDecreeInForce(Section, kRoundingParagraph), "");
}

// RefId is a citation id, not an item kind; the two are both plain integers, so the compiler does
// not notice when they are mixed up.
QString GetAnnexNumber(const TDataOddilu &Section, int RefId) {
  switch (Section.Metodika) {
  // Both document types share one table. A few of its texts, those of id 2, are paragraph
  // references that already contain their sign, so a caller must not put the word for an annex
  // before them.
  case dpUredni:
  case dpMajetekStatu:
    return TextOr(LookUp(Section, kDecreeAnnexes, RefId), "");
  // The decree does not matter here. Id 24 always gives "4" for guideline values, while for
  // official valuations it gives "20" under decree 540/2002 and "5" under 441/2013.
  case dpSmernaHodnota:
    return TextOr(LookUp(kGuidelineAnnexes, RefId), "");
  default:
    return QString();
  }
}

// Prefix and number must come from the same Section; mixing the settings of two sections could
// join an article prefix to a paragraph number.
QString FlatInFamilyHouseRejectedText(const TDataOddilu &Section, int ItemKind) {
  return QStringLiteral("Ve znění aktuálního oceňovacího předpisu nelze byt v rodinném domě podle ") +
         GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, ItemKind) + QStringLiteral(" ocenit !");
}

namespace {

// Citation ids, the keys of the annex tables, and not the annex numbers that get printed. This one
// stands in both the decree table and the guideline table, as the supplements need it for both
// document types.
constexpr int kAgriculturalLandAnnexRef = 24;
constexpr int kForestSaleabilityAnnexRef = 18;

} // namespace

// Fills both outputs on each path. Flags may carry several category bits at once; only the
// category returned by HighestAgriculturalSupplement counts, and supplements are not added up.
void AgriculturalLandSupplementText(const TDataOddilu &Section, int Flags, double &Percent, QString &Text) {
  const QString prefix = GetLegalReferencePrefix(Section);
  const QString paragraph = GetParagraphNumber(Section, kAgriculturalLandKind);
  // The outputs are cleared first, so the early return and the paths without a category leave 0
  // percent and nothing of the caller's former text.
  Percent = 0;
  Text.clear();
  // Official valuations qualify only after decree 173/2000; that decree itself still ends here.
  // Guideline values qualify under any decree.
  if (!((Section.Metodika == dpUredni && IsDecreeLaterThan(Section, kDecree173of2000)) ||
        Section.Metodika == dpSmernaHodnota)) {
    Text = QStringLiteral("Zjištění přirážek základních cen zemědělských pozemků ") + prefix + paragraph +
           QStringLiteral(" není pro tuto vyhlášku podporováno");
    return;
  }
  const QString annex = GetAnnexNumber(Section, kAgriculturalLandAnnexRef);
  const bool isolated = (Flags & kIsolatedTerritoryBit) != 0;
  // nullptr means that no supplement category applies. The two texts at the end then tell apart
  // "none apply" and "the data do not say".
  const TAgriculturalSupplementCategory *category = HighestAgriculturalSupplement(Flags);
  // The text shows the unreduced percentage of the category, and for an isolated territory also
  // the multiplication and its product. Percent holds the unreduced value for now and is
  // multiplied only at the end of the function.
  if (category != nullptr) {
    Percent = category->Percent;
    // Formatted once because an isolated territory prints it twice: in the calculation and in the
    // footnote marked *).
    const QString coefficient = FormatNumber(2, true, 2, kIsolatedSupplementCoefficient);
    Text = QStringLiteral("Přirážka základních cen zemědělských pozemků ") + prefix + paragraph +
           QStringLiteral(" podle přílohy č. ") + annex + QStringLiteral("\r\n") +
           QString::fromUtf8(category->GroupLine) + QStringLiteral("\r\n") + QString::fromUtf8(category->CategoryLine) +
           QStringLiteral("+ ") + QString::number(category->Percent);
    if (isolated)
      Text += QStringLiteral("\u00a0% x ") + coefficient + QStringLiteral(" *) = + ") +
              FormatNumber(2, true, 2, kIsolatedSupplementCoefficient * category->Percent) +
              QStringLiteral(" %\r\n\r\n*) z důvodu odloučenosti katastrálního území se přirážka upravuje "
                             "koeficientem ") +
              coefficient;
    else
      Text += QStringLiteral(" %");
  }
  // Missing neighbour data matter only when no category was found; a category that is already
  // established keeps its text.
  if (category == nullptr && (Flags & kUnknownTerritoryFlagsBit) != 0)
    Text = QStringLiteral("Přirážky základních cen zemědělských pozemků ") + prefix + paragraph +
           QStringLiteral(" podle přílohy č. ") + annex +
           QStringLiteral(" nejsou známy: data programu neuvádějí sousední katastrální území a jejich "
                          "vzdálenosti");
  else if (category == nullptr)
    Text = QStringLiteral("Žádné přirážky základních cen zemědělských pozemků ") + prefix + paragraph +
           QStringLiteral(" se podle přílohy č. ") + annex + QStringLiteral(" neuplatňují");
  // Multiplies after the text is built, so the reduction is applied once. A category of 20 percent
  // becomes 13 at the coefficient 0.65; without a category 0 stays 0.
  if (isolated)
    Percent *= kIsolatedSupplementCoefficient;
}

// The coefficient is the constant 1 and is not read from the section; only the annex number
// depends on the decree, for example "39" from 3/2008 on and "36" from 540/2002 to 76/2007.
QString FormatKpNote(const TDataOddilu &Section) {
  return QStringLiteral("Koeficient prodejnosti Kp je roven ") + FormatNumber(2, false, 2, 1.0) +
         QStringLiteral(" (viz příloha č. ") + GetAnnexNumber(Section, kForestSaleabilityAnnexRef) +
         QStringLiteral(" poznámky).");
}

// Decree 441/2013 itself already takes the new word. The caller has to add the ending that its
// sentence needs.
QString ConstructionShareStem(const TDataOddilu &Section) {
  return IsDecreeAtLeast(Section, kDecree441of2013) ? QStringLiteral("cenov") : QStringLiteral("objemov");
}

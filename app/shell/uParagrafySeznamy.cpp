// The lists of the item-kind chooser, per document type and decree band.

#include "app/shell/fmVyberDruhu.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uParagrafy.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unSystem.h"

#include <span>

namespace {

// When an entry is offered: every bound that is set must hold.
struct TPodminka {
  // Zero switches a bound off, since PodminkaPlati tests a field for non-zero before using it; an
  // entry without a condition is therefore offered whenever its list is. Od together with Pred
  // gives a band that includes its start and excludes its end: the price map entry with Od
  // 279/1997 and Pred 173/2000 appears under 279/1997 but no longer under 173/2000.
  int Od = 0;                     // the decree in force is this one or later
  // Strict, unlike Od: "Stavba určená k demolici" with Po 316/1990 is missing under 316/1990
  // itself and appears from the next decree on.
  int Po = 0;                     // later than this one
  int Pred = 0;                   // earlier than this one
  // The counterpart of Po. In the list from 540/2002 the flat has one entry with NejvyseDo
  // 640/2004 and one with Po 640/2004, so exactly one of the two names is offered under a given
  // decree.
  int NejvyseDo = 0;              // not later than this one
  // Tests for one decree instead of a range, for kinds that come and go: the flat in the list from
  // 393/1991 is offered under 611/1992 alone.
  int Plati = 0;                  // this one is in force ...
  // Read only when Plati is set; on its own it restricts nothing.
  int NeboPlati = 0;              // ... or this one
  // Combines with the decree bounds, so an entry may need both the right decree and an ordinary
  // section.
  bool MimoVecnouHodnotu = false; // the section is not a cost-value section
};

// One row of a list. The tables fill it by position as kind, text, condition, so the order of
// these fields must not change without changing the tables. The text is a pointer to a string
// literal, which lets the tables be constexpr.
struct TNabidka {
  int Druh;
  const char *Text; // UTF-8
  TPodminka Podminka = {};
  // The text goes on with the paragraph number of this kind and TextZa.
  int ParagrafDruhu = 0;
  // Used together with ParagrafDruhu; while that is 0, this pointer is not read.
  const char *TextZa = nullptr;
};

using TUsek = std::span<const TNabidka>;

// Shared by the entries whose sole restriction is that they do not belong in a cost-value section.
constexpr TPodminka kMimoVH{.MimoVecnouHodnotu = true};

// The flats in a family house are offered under the family-house kind with
// the flat paragraph in front.
constexpr TNabidka ByteVRodinnemDome(TPodminka Podminka = {}) {
  // The kind stays the family house, so an offer can hold that kind twice, once from the buildings
  // and once from here, and choosing either gives the same kind. The text starts with " +", which
  // tells NabizeneDruhy to put it straight after the family-house paragraph without a dash.
  return {kFamilyHouseKind, " + §", Podminka, kFlatKind, " - Byt a nebytový prostor v rodinném domě"};
}

// Official valuation, decree earlier than 393/1991.
constexpr TNabidka kUredniDo393[] = {
    {kOldFamilyHouseKind, "Rodinný domek"},
    {kOldApartmentHouseKind, "Obytný dům"},
    {kOldCottageKind, "Rekreační chata a zahrádkářská chata"},
    {kOldRecreationHouseKind, "Rekreační domek a rekreační chalupa"},
    {kOldGarageKind, "Samostatná, řadová a patrová garáž"},
    {kOldFenceKind, "Plot"},
    {kWellKind, "Studna"},
    {kOldOutbuildingKind, "Vedlejší stavba"},
    {kOldFarmDwellingKind, "Provozní a zemědělská stavba obytná část", {.Po = kDecree182of1988}},
    {kOldFarmBuildingKind, "Provozní a zemědělská stavba", {.Po = kDecree182of1988}},
    {kOutdoorWorksKind, "Venkovní úprava"},
    {kBuildingForRemovalKind, "Stavba určená k demolici", {.Po = kDecree316of1990}},
    {kOtherStructureKind, "Jiná stavba", {.Po = kDecree316of1990}},
    {kBuildingLandKind, "Pozemek"},
    {kAgriculturalLandKind, "Pozemek (BPEJ)", {.Po = kDecree182of1988}},
    {kFruitTreesKind, "Ovocné stromy"},
    {kVineKind, "Viniční porost"},
    {kHopsKind, "Chmelniční porost"},
    {kOldForestStandKind, "Lesní porost"},
    {kOrnamentalPlantsKind, "Okrasné dřeviny"},
};

// Official valuation, 393/1991 to before 178/1994.
constexpr TNabidka kUredni393[] = {
    {kOldFamilyHouseKind, "Rodinný domek"},
    {kOldApartmentHouseKind, "Obytný dům"},
    {kOldFlatKind, "Byt a nebytový prostor", {.Plati = kDecree611of1992}},
    {kOldCottageKind, "Rekreační chata a zahrádkářská chata"},
    {kOldRecreationHouseKind, "Rekreační domek a rekreační chalupa"},
    {kOldGarageKind, "Samostatná, řadová a patrová garáž"},
    {kOldFenceKind, "Plot"},
    {kWellKind, "Studna"},
    {kOldOutbuildingKind, "Vedlejší stavba"},
    {kOldFarmDwellingKind, "Provozní a zemědělská stavba obytná část"},
    {kOldFarmBuildingKind, "Provozní a zemědělská stavba"},
    {kOutdoorWorksKind, "Venkovní úprava"},
    {kBuildingForRemovalKind, "Stavba určená k demolici"},
    {kOtherStructureKind, "Jiná stavba"},
    {kPriceMapLandKind, "Cenová mapa stavebních pozemků"},
    {kBuildingLandKind, "Pozemek"},
    {kAgriculturalLandKind, "Pozemek (BPEJ)"},
    // Documents store 110/1992 under the id 19920221.
    {kOldForestLandKind, "Lesní pozemek", {.Plati = kDecree393of1991, .NeboPlati = kDecree110of1992}},
    {kOldLandUseCompensationKind, "Náhrada za dočasné užívání pozemku", {.Pred = kDecree611of1992}},
    {kOldLandUseCompensationKind, "Sjednané nájemné za nájem pozemku", {.Od = kDecree611of1992}},
    {kFruitTreesKind, "Ovocné dřeviny"},
    {kVineKind, "Vinná réva"},
    {kHopsKind, "Chmelová réva"},
    {kOldForestStandKind, "Lesní porost"},
    {kOrnamentalPlantsKind, "Okrasné rostliny"},
};

// The buildings of every list from 178/1994 on.
constexpr TNabidka kStavby[] = {
    {kBuildingKind, "Budova"},
    {kHallKind, "Hala"},
    {kEngineeringStructureKind, "Inženýrská a speciální pozemní stavba"},
    {kFamilyHouseKind, "Rodinný dům, rekreační chalupa a rekreační domek"},
    {kCottageKind, "Rekreační chata a zahrádkářská chata"},
    {kOutbuildingKind, "Vedlejší stavba"},
    {kGarageKind, "Garáž"},
    {kWellKind, "Studna"},
    {kOutdoorWorksKind, "Venkovní úprava"},
    {kCemeteryStructureKind, "Hřbitovní stavba a hřbitovní zařízení"},
    {kCulturalMonumentKind, "Kulturní památka"},
};

// Official valuation, 178/1994 to before 540/2002, after the buildings.
constexpr TNabidka kUredni178[] = {
    {kFlatKind, "Byt a nebytový prostor v budově či hale", {.Po = kDecree295of1995}},
    ByteVRodinnemDome(),
    {kBuildingForRemovalKind, "Stavba určená k odstranění"},
    {kOtherStructureKind, "Jiná stavba"},
    {kRentalHouseKind, "Domy s nájemnímy byty", {.Pred = kDecree279of1997, .MimoVecnouHodnotu = true}},
    {kRentalHouseKind,
     "Kombinace výnosového a nákladového způsobu",
     {.Od = kDecree279of1997, .MimoVecnouHodnotu = true}},
    // From 279/1997 to before 173/2000 the price map comes first.
    {kPriceMapLandKind, "Cenová mapa stavebních pozemků", {.Od = kDecree279of1997, .Pred = kDecree173of2000}},
    {kBuildingLandKind, "Stavební pozemek"},
    {kPriceMapLandKind, "Cenová mapa stavebních pozemků", {.Pred = kDecree279of1997}},
    {kPriceMapLandKind, "Cenová mapa stavebních pozemků", {.Od = kDecree173of2000}},
    {kAgriculturalLandKind, "Zemědělský pozemek"},
    {kForestLandKind, "Lesní pozemek a zalesněný nelesní pozemek", {.Pred = kDecree279of1997}},
    {kForestLandKind, "Lesní pozemek a nelesní pozemek s lesním porostem", {.Od = kDecree279of1997}},
    {kOtherLandKind, "Jiný pozemek"},
    {kFishPondKind, "Rybník pro chov ryb a vodní drůbeže"},
    {kSmallReservoirKind, "Malá vodní nádrž a ostatní rybníky"},
    {kLargeReservoirKind, "Velká vodní nádrž a ostatní vodní plocha"},
    {kForestStandKind, "Lesní porost na lesním pozemku"},
    {kForestStandOnNonForestLandKind, "Lesní porost na nelesním pozemku"},
    {kFruitTreesKind, "Ovocné dřeviny"},
    {kVineKind, "Vinná réva"},
    {kHopsKind, "Chmelová réva"},
    {kOrnamentalPlantsKind, "Okrasné rostliny"},
    {kEasementKind, "Věcné břemeno", {.Od = kDecree279of1997}},
};

// Official valuation, 540/2002 to before 3/2008, after the buildings.
constexpr TNabidka kUredni540[] = {
    {kFlatKind, "Byt a nebytový prostor", {.Po = kDecree640of2004}},
    {kFlatKind, "Byt a nebytový prostor v budově či hale", {.NejvyseDo = kDecree640of2004}},
    ByteVRodinnemDome({.NejvyseDo = kDecree640of2004}),
    {kBuildingForRemovalKind, "Stavba určená k odstranění"},
    {kOtherStructureKind, "Jiná stavba"},
    {kRentalHouseKind, "Výnosový způsob"},
    {kGarageByComparisonKind, "Garáž (porovnávací způsob)", kMimoVH},
    {kFlatByComparisonKind, "Byt ve vícebytovém domě (porovnávací způsob)", kMimoVH},
    {kCottageByComparisonKind,
     "Rekreační chata a zahrádkářská chata (porovnávací způsob)",
     {.Od = kDecree452of2003, .MimoVecnouHodnotu = true}},
    {kPriceMapLandKind, "Cenová mapa stavebních pozemků"},
    {kBuildingLandKind, "Stavební pozemek"},
    {kAgriculturalLandKind, "Zemědělský pozemek"},
    {kForestLandKind, "Lesní pozemek a nelesní pozemek s lesním porostem"},
    {kOtherLandKind, "Jiný pozemek"},
    {kFishPondKind, "Rybník pro chov ryb a vodní drůbeže"},
    {kSmallReservoirKind, "Malá vodní nádrž a ostatní rybníky"},
    {kLargeReservoirKind, "Velká vodní nádrž a ostatní vodní plocha"},
    {kForestStandKind, "Lesní porost na lesním pozemku"},
    {kForestStandOnNonForestLandKind, "Lesní porost na nelesním pozemku"},
    {kForestStandSimplifiedKind, "Ocenění lesního porostu zjednodušeným způsobem", {.Od = kDecree617of2006}},
    {kFruitTreesKind, "Ovocné dřeviny"},
    {kVineKind, "Vinná réva"},
    {kHopsKind, "Chmelová réva"},
    {kOrnamentalPlantsKind, "Okrasné rostliny"},
    {kPlantsSimplifiedKind,
     "Ocenění ovocných dřevin a okrasných rostlin zjednodušeným způsobem",
     {.Od = kDecree617of2006}},
    {kEasementKind, "Věcné břemeno"},
};

// Splits the comparison entries of the next list at 456/2008. Garage, flat and cottage each stand
// there twice under the same text but with different kinds: the price-index kind from 456/2008 on
// and the other one before it. The two conditions exclude each other, so the user sees one entry
// of each pair.
constexpr TPodminka kPorovnani456{.Od = kDecree456of2008, .MimoVecnouHodnotu = true};
// The earlier half of the split. The family house has no entry with this condition, so its
// comparison entry is missing before 456/2008.
constexpr TPodminka kPorovnaniPred456{.Pred = kDecree456of2008, .MimoVecnouHodnotu = true};

// Official valuation, 3/2008 to before 441/2013, after the buildings.
constexpr TNabidka kUredni3of2008[] = {
    {kFlatKind, "Byt a nebytový prostor"},
    {kFishPondKind, "Rybník s intenzivním chovem ryb a vodní drůbeže (chovný rybník)"},
    {kSmallReservoirKind, "Ostatní rybníky a malá vodní nádrž"},
    {kUnfinishedBuildingKind, "Rozestavěná stavba"},
    {kBuildingForRemovalKind, "Stavba určená k odstranění"},
    {kOtherStructureKind, "Jiná stavba"},
    {kRentalHouseKind, "Kombinace nákladového a výnosového způsobu", kMimoVH},
    {kGarageByPriceIndexKind, "Garáž (porovnávací způsob)", kPorovnani456},
    {kFlatByPriceIndexKind, "Byt ve vícebytovém domě (porovnávací způsob)", kPorovnani456},
    {kCottageByPriceIndexKind, "Rekreační chata a zahrádkářská chata (porovnávací způsob)", kPorovnani456},
    {kFamilyHouseByPriceIndexKind, "Rodinný dům, rekreační chalupa a rekreační domek (porovnávací způsob)",
     kPorovnani456},
    {kGarageByComparisonKind, "Garáž (porovnávací způsob)", kPorovnaniPred456},
    {kFlatByComparisonKind, "Byt ve vícebytovém domě (porovnávací způsob)", kPorovnaniPred456},
    {kCottageByComparisonKind, "Rekreační chata a zahrádkářská chata (porovnávací způsob)", kPorovnaniPred456},
    {kPriceMapLandKind, "Cenová mapa stavebních pozemků"},
    {kBuildingLandKind, "Stavební pozemek"},
    {kAgriculturalLandKind, "Zemědělský pozemek"},
    {kUncultivatedLandKind, "Neobhospodařovaný zemědělský pozemek", {.Od = kDecree456of2008}},
    {kForestLandKind, "Lesní pozemek a nelesní pozemek s lesním porostem"},
    {kLargeReservoirKind, "Pozemek vodní plochy"},
    {kOtherLandKind, "Jiný pozemek"},
    {kRentalHouseAndLandKind,
     "Kombinace nákladového a výnosového způsobu pro soubor staveb a pozemků",
     {.Od = kDecree364of2010, .Pred = kDecree450of2012, .MimoVecnouHodnotu = true}},
    {kForestStandKind, "Lesní porost na lesním pozemku"},
    {kForestStandOnNonForestLandKind, "Lesní porost na nelesním pozemku", {.Pred = kDecree460of2009}},
    {kNonForestStandKind, "Nelesní porost", {.Od = kDecree460of2009}},
    {kForestStandSimplifiedByTableKind, "Ocenění lesního porostu zjednodušeným způsobem"},
    {kFruitTreesKind, "Ovocné dřeviny"},
    {kVineKind, "Vinná réva"},
    {kHopsKind, "Chmelová réva"},
    {kOrnamentalPlantsKind, "Okrasné rostliny", {.Pred = kDecree387of2011}},
    {kOrnamentalPlantsKind,
     "Okrasné rostliny včetně trvalých nelesních porostů na nelesních pozemcích do 1000 m2 nebo 50 ks včetně",
     {.Od = kDecree387of2011}},
    {kNonForestStandKind, "Nelesní trvalý porost na nelesním pozemku", {.Pred = kDecree460of2009}},
    {kNonForestPermanentStandKind,
     "Trvalé porosty nemající charakter lesních porostů ani porostů ovocných nebo okrasných dřevin",
     {.Od = kDecree460of2009, .Pred = kDecree387of2011}},
    {kPlantsSimplifiedKind, "Ocenění ovocných dřevin a okrasných rostlin zjednodušeným způsobem"},
    {kEasementKind, "Věcné břemeno"},
};

// Official valuation, 441/2013 and later: the land comes first.
constexpr TNabidka kUredni441[] = {
    {kPriceMapLandKind, "Cenová mapa stavebních pozemků"},
    {kBuildingLandByIndexKind, "Stavební pozemek"},
    {kAgriculturalLandKind, "Zemědělský pozemek"},
    {kUncultivatedLandByAveragePriceKind, "Neobhospodařovaný zemědělský pozemek"},
    {kForestLandKind, "Lesní pozemek a nelesní pozemek s lesním porostem"},
    {kWaterAreaLandKind, "Pozemek vodní plochy"},
    {kOtherLandByIndexKind, "Jiný pozemek"},
    {kBuildingKind, "Budova"},
    {kHallKind, "Hala"},
    {kFamilyHouseKind, "Rodinný dům, rekreační chalupa a rekreační domek"},
    {kCottageKind, "Rekreační chata a zahrádkářská chata"},
    {kGarageKind, "Garáž"},
    {kOutbuildingKind, "Vedlejší stavba"},
    {kEngineeringStructureKind, "Inženýrská a speciální pozemní stavba"},
    {kOutdoorWorksKind, "Venkovní úprava"},
    {kWellKind, "Studna"},
    {kCemeteryStructureKind, "Hřbitovní stavba a hřbitovní zařízení"},
    {kFlatKind, "Jednotka (byt a nebytový prostor)"},
    {kFishPondKind, "Rybník s intenzivním chovem ryb a vodní drůbeže"},
    {kSmallReservoirKind, "Ostatní rybníky a malá vodní nádrž"},
    {kOtherStructureKind, "Jiná stavba"},
    {kCulturalMonumentKind, "Kulturní památka"},
    {kUnfinishedBuildingKind, "Rozestavěná stavba"},
    {kBuildingForRemovalKind, "Stavba určená k odstranění"},
    {kRentalHouseKind, "Kombinace nákladového a výnosového způsobu", kMimoVH},
    {kFamilyHouseByPriceIndexKind, "Rodinný dům, rekreační chalupa a rekreační domek (porovnávací způsob)", kMimoVH},
    {kCottageByPriceIndexKind, "Rekreační chata a zahrádkářská chata (porovnávací způsob)", kMimoVH},
    {kGarageByPriceIndexKind, "Garáž (porovnávací způsob)", kMimoVH},
    {kFlatByPriceIndexKind, "Jednotka (porovnávací způsob)", kMimoVH},
    {kBuildingRightKind, "Právo stavby", kMimoVH},
    {kForestStandKind, "Lesní porost na lesním pozemku"},
    {kNonForestStandKind, "Nelesní porost"},
    {kForestStandSimplifiedByTableKind, "Ocenění lesního porostu zjednodušeným způsobem"},
    {kFruitTreesKind, "Ovocné dřeviny"},
    {kVineKind, "Vinná réva"},
    {kHopsKind, "Chmelová réva"},
    {kOrnamentalPlantsKind,
     "Okrasné rostliny včetně trvalých nelesních porostů na nelesních pozemcích do 1000 m2 nebo 50 ks včetně"},
    {kPlantsSimplifiedKind, "Ocenění ovocných dřevin, vinné révy a okrasných rostlin zjednodušeným způsobem"},
    {kEasementKind, "Věcné břemeno"},
};

// State property without a principles regime: before and after the buildings.
constexpr TNabidka kStatniPred[] = {
    {kFamilyHouseUsualPriceKind, "Rodinný dům, rekreační domek, rekreační chalupa (cena obvyklá)"},
    {kCottageUsualPriceKind, "Rekreační a zahrádkářská chata (cena obvyklá)"},
    {kGarageUsualPriceKind, "Garáž (cena obvyklá)"},
    {kFlatUsualPriceKind, "Byt v bytovém domě (cena obvyklá)"},
    {kLandUsualPriceKind, "Pozemek (kromě pozemků v dobývacích prostorech a pod komunikacemi)"},
    {kRentalHouseKind, "Výnosová metoda"},
};
// Follows the buildings. Neither this piece nor the other two of its list carry conditions, so
// without a principles regime the offer for state property is the same under every decree and also
// in a cost-value section.
constexpr TNabidka kStatniZa[] = {
    {kFlatKind, "Byt a nebytový prostor v budově či hale"},
    ByteVRodinnemDome(),
    {kBuildingForRemovalKind, "Stavba určená k odstranění"},
    {kOtherStructureKind, "Jiná stavba"},
    {kPriceMapLandKind, "Cenová mapa stavebních pozemků"},
    {kBuildingLandKind, "Stavební pozemek"},
    {kAgriculturalLandKind, "Zemědělský pozemek"},
    {kForestLandKind, "Lesní pozemek a nelesní pozemek s lesním porostem"},
    {kOtherLandKind, "Jiný pozemek"},
    {kFishPondKind, "Rybník pro chov ryb a vodní drůbeže"},
    {kSmallReservoirKind, "Malá vodní nádrž a ostatní rybníky"},
    {kLargeReservoirKind, "Velká vodní nádrž a ostatní vodní plocha"},
    {kForestStandKind, "Lesní porost na lesním pozemku"},
    {kForestStandOnNonForestLandKind, "Lesní porost na nelesním pozemku"},
    {kFruitTreesKind, "Ovocné dřeviny"},
    {kVineKind, "Vinná réva"},
    {kHopsKind, "Chmelová réva"},
    {kOrnamentalPlantsKind, "Okrasné rostliny"},
};

// State property under a principles regime: before and after the buildings.
constexpr TNabidka kZasadyPred[] = {
    {kBuildingUsualPriceKind, "Stavby, případně včetně pozemků (porovnávací metoda)"},
    {kFlatUsualPriceKind, "Byty a nebytové prostory, případně včetně pozemků (porovnávací metoda)"},
    {kLandUsualPriceKind, "Pozemky (porovnávací metoda)"},
    {kGarageByPriceIndexKind, "Garáž (porovnávací způsob)"},
    {kFlatByPriceIndexKind, "Byt ve vícebytovém domě (porovnávací způsob)"},
    {kCottageByPriceIndexKind, "Rekreační chata a zahrádkářská chata (porovnávací způsob)"},
    {kFamilyHouseByPriceIndexKind, "Rodinný dům, rekreační chalupa a rekreační domek (porovnávací způsob)"},
    {kBuildingIncomeKind, "Stavby, případně včetně pozemků (výnosová metoda)"},
    {kFlatIncomeKind, "Byty a nebytové prostory, případně včetně pozemků (výnosová metoda)"},
    {kRentalHouseKind, "Výnosová metoda"},
};
// Follows the buildings, which is why the flat comes first here and building kinds such as the
// garage are absent. No piece of this list has a condition, so the decree does not change which
// kinds are offered.
constexpr TNabidka kZasadyZa[] = {
    {kFlatKind, "Byt a nebytový prostor"},
    {kFishPondKind, "Rybník s intenzivním chovem ryb a vodní drůbeže (chovný rybník)"},
    {kSmallReservoirKind, "Ostatní rybníky a malá vodní nádrž"},
    {kUnfinishedBuildingKind, "Rozestavěná stavba"},
    {kBuildingForRemovalKind, "Stavba určená k odstranění"},
    {kOtherStructureKind, "Jiná stavba"},
    {kPriceMapLandKind, "Cenová mapa stavebních pozemků"},
    {kBuildingLandKind, "Stavební pozemek"},
    {kAgriculturalLandKind, "Zemědělský pozemek"},
    {kUncultivatedLandKind, "Neobhospodařovaný zemědělský pozemek"},
    {kForestLandKind, "Lesní pozemek a nelesní pozemek s lesním porostem"},
    {kLargeReservoirKind, "Pozemek vodní plochy"},
    {kOtherLandKind, "Jiný pozemek"},
    {kForestStandKind, "Lesní porost na lesním pozemku"},
    {kNonForestStandKind, "Nelesní porost"},
    {kForestStandSimplifiedByTableKind, "Ocenění lesního porostu zjednodušeným způsobem"},
    {kFruitTreesKind, "Ovocné dřeviny"},
    {kVineKind, "Vinná réva"},
    {kHopsKind, "Chmelová réva"},
    {kOrnamentalPlantsKind, "Okrasné rostliny"},
    {kNonForestPermanentStandKind,
     "Trvalé porosty nemající charakter lesních porostů ani porostů ovocných nebo okrasných dřevin"},
    {kPlantsSimplifiedKind, "Ocenění ovocných dřevin a okrasných rostlin zjednodušeným způsobem"},
    {kEasementKind, "Věcné břemeno"},
};

// The " - " inside these texts is part of the name and not the separator that NabizeneDruhy puts
// after a paragraph number. The last entry is no method of comparison or yield but the kind for a
// cost-value section.
constexpr TNabidka kTrzni[] = {
    {kMarketRealEstateKind, "Porovnávací metoda - pozemek zhodnocený stavbou"},
    {kMarketLandKind, "Porovnávací metoda - pozemek nezastavěný"},
    {kMarketFlatKind, "Porovnávací metoda - byt"},
    {kUsualRentRealEstateKind, "Obvyklé nájemné - pozemek zhodnocený stavbou"},
    {kUsualRentFlatKind, "Obvyklé nájemné - byt"},
    {kEconomicRentKind, "Ekonomické nájemné"},
    {kMarketPerpetualYieldKind, "Výnosová metoda - věčná renta (neomezená doba pronájmu)"},
    {kMarketLeaseYieldKind, "Výnosová metoda - zásobitel (pronájem po omezenou dobu bez žádného dalšího výnosu)"},
    {kCostValueSectionKind, "Nákladová metoda - věcná hodnota"},
};

// Shares its three kinds with the market list under other names: the flat is "Ocenění bytu" here
// and "Porovnávací metoda - byt" there. NazevDruhu therefore has to ask the list in force before
// the others.
constexpr TNabidka kMakler[] = {
    {kMarketRealEstateKind, "Ocenění stavby"},
    {kMarketLandKind, "Ocenění pozemku"},
    {kMarketFlatKind, "Ocenění bytu"},
};

// Mixes kinds of its own with three that the official lists also use. Those get their own wording
// here, so the forest land kind reads "Vybraný lesní pozemek".
constexpr TNabidka kSmernaHodnota[] = {
    {kPriceMapLandKind, "Urbanizovaný pozemek oceněný v cenové mapě stavebních pozemků obce"},
    {kGuidelineUrbanisedPlotKind, "Urbanizovaný pozemek neoceněný v cenové mapě stavebních pozemků obce"},
    {kAgriculturalLandKind, "Vybraný zemědělský pozemek"},
    {kForestLandKind, "Vybraný lesní pozemek"},
    {kGuidelineOtherPlotKind, "Jiný pozemek"},
    {kGuidelineBuildingKind, "Stavba"},
    {kGuidelineUnitKind, "Jednotka"},
};

// Goes through the bounds one by one; a bound that is set can reject the entry, and what passes
// them all is offered. For "Kombinace výnosového a nákladového způsobu" under 173/2000, Od
// 279/1997 is met, the unset bounds are skipped, and the answer then hangs on whether the section
// is a cost-value section.
bool PodminkaPlati(const TPodminka &p) {
  if (p.Od && !IsDecreeAtLeast(CurrentSection(), p.Od))
    return false;
  // Needs a later decree, so equality rejects the entry; the Od test above lets equality through.
  if (p.Po && !IsDecreeLaterThan(CurrentSection(), p.Po))
    return false;
  if (p.Pred && !IsDecreeEarlierThan(CurrentSection(), p.Pred))
    return false;
  // The exact opposite of the Po test, which is what makes a pair of entries with the same decree
  // in Po and NejvyseDo complementary.
  if (p.NejvyseDo && IsDecreeLaterThan(CurrentSection(), p.NejvyseDo))
    return false;
  // Rejects when neither of the two decrees is in force. The old forest land has Plati 393/1991
  // and NeboPlati 110/1992: under 110/1992 the first comparison fails and the second saves the
  // entry, while under 611/1992 both fail and it is dropped.
  if (p.Plati && !IsCurrentDecree(CurrentSection(), p.Plati) &&
      !(p.NeboPlati && IsCurrentDecree(CurrentSection(), p.NeboPlati)))
    return false;
  // A set flag rejects the entry in a cost-value section; a clear flag makes the section's mode
  // irrelevant.
  return !(p.MimoVecnouHodnotu && IsCostValueSectionActive(CurrentSection()));
}

// The lists, as consecutive pieces.
constexpr TUsek kSeznamUredniDo393[] = {kUredniDo393};
constexpr TUsek kSeznamUredni393[] = {kUredni393};
// The pieces are shown in this order, so the buildings come first and the table of the band
// follows. The spans point at the constexpr tables above and copy nothing; a change to kStavby
// therefore reaches five lists at once.
constexpr TUsek kSeznamUredni178[] = {kStavby, kUredni178};
constexpr TUsek kSeznamUredni540[] = {kStavby, kUredni540};
constexpr TUsek kSeznamUredni3of2008[] = {kStavby, kUredni3of2008};
// Does not use kStavby, because the land leads here and the buildings stand in another order. A
// building kind added to kStavby has to be entered in kUredni441 separately if it is to appear
// under 441/2013.
constexpr TUsek kSeznamUredni441[] = {kUredni441};
// The buildings stand in the middle, which is why the entries around them are kept as two tables.
constexpr TUsek kSeznamZasady[] = {kZasadyPred, kStavby, kZasadyZa};
constexpr TUsek kSeznamStatni[] = {kStatniPred, kStavby, kStatniZa};
// A list of one piece is still wrapped in an array, so that Seznam can return the same type in
// every case.
constexpr TUsek kSeznamTrzni[] = {kTrzni};
constexpr TUsek kSeznamMakler[] = {kMakler};
constexpr TUsek kSeznamSmernaHodnota[] = {kSmernaHodnota};

// The list of the document type and decree in force.
std::span<const TUsek> Seznam() {
  // Picks by document type first and, for official valuation, by decree second. The regime matters
  // for state property alone.
  switch (CurrentSection().Metodika) {
  case dpUredni:
    // The limits rise from test to test and the first one above the decree wins, so their order
    // must be kept. Decree 640/2004 is not earlier than 393/1991, 178/1994 or 540/2002 but is
    // earlier than 3/2008, which gives kSeznamUredni540.
    if (IsDecreeEarlierThan(CurrentSection(), kDecree393of1991))
      return kSeznamUredniDo393;
    if (IsDecreeEarlierThan(CurrentSection(), kDecree178of1994))
      return kSeznamUredni393;
    if (IsDecreeEarlierThan(CurrentSection(), kDecree540of2002))
      return kSeznamUredni178;
    if (IsDecreeEarlierThan(CurrentSection(), kDecree3of2008))
      return kSeznamUredni540;
    if (IsDecreeEarlierThan(CurrentSection(), kDecree441of2013))
      return kSeznamUredni3of2008;
    // Open towards later decrees: whatever is not earlier than 441/2013 gets this list.
    return kSeznamUredni441;
  case dpMajetekStatu:
    // The explicit span gives both branches one type, so the two arrays may differ in their number
    // of pieces.
    return HasStatePropertyRegime(CurrentSection()) ? std::span<const TUsek>(kSeznamZasady) : kSeznamStatni;
  case dpTrzni:
    return kSeznamTrzni;
  case dpMakler:
    return kSeznamMakler;
  case dpSmernaHodnota:
    return kSeznamSmernaHodnota;
  default:
    // An empty span makes the loops of NabizeneDruhy run zero times, and NazevDruhu goes straight
    // on to the other lists.
    return {};
  }
}

// Every list, for naming a kind that the list in force does not offer.
constexpr std::span<const TUsek> kVsechnySeznamy[] = {
    kSeznamUredniDo393, kSeznamUredni393, kSeznamUredni178, kSeznamUredni540, kSeznamUredni3of2008, kSeznamUredni441,
    kSeznamZasady,      kSeznamStatni,    kSeznamTrzni,     kSeznamMakler,    kSeznamSmernaHodnota};

// Builds the part of the entry that follows the paragraph of its own kind. For most entries that
// is the plain name; the flat in a family house gets the flat's paragraph number inserted between
// its two halves.
QString TextNabidky(const TNabidka &n) {
  QString text = QString::fromUtf8(n.Text);
  // The number is looked up for the current section at the time of the call, which is why it
  // cannot stand in the constexpr tables.
  if (n.ParagrafDruhu)
    text += GetParagraphNumber(CurrentSection(), n.ParagrafDruhu) + QString::fromUtf8(n.TextZa);
  return text;
}

} // namespace

// Entries come out piece by piece and in table order, which is the order the chooser shows.
// Nothing removes duplicates: a kind may occur more than once, so an entry is not identified by
// Druh alone.
QVector<TNabizenyDruh> NabizeneDruhy() {
  QVector<TNabizenyDruh> out;
  // Depends on the section and not on the kind, so one call serves the whole list.
  const QString prefix = GetLegalReferencePrefix(CurrentSection());
  for (const TUsek &usek : Seznam())
    for (const TNabidka &n : usek) {
      // An entry whose condition fails is left out altogether rather than shown as unavailable.
      if (!PodminkaPlati(n.Podminka))
        continue;
      const QString text = TextNabidky(n);
      // A document type that cites no law names the kind alone.
      if (prefix.isEmpty()) {
        // The false is SOdkazem: the text starts with the name, with no paragraph before it. The
        // other branch leaves the field at its default, true.
        out.append({n.Druh, text, false});
        continue;
      }
      // Trimmed first, because the continuation text begins with a space and the plus sign would
      // otherwise not be found at the start.
      const bool pokracovani = TrimWithNbsp(text).startsWith(QLatin1Char('+'));
      // With made-up numbers, a garage valued by paragraph 7 reads prefix, "7", " - ", "Garáž". A
      // flat in a family house, with paragraph 5 for the house and 8 for the flat, reads prefix,
      // "5", " + §8 - Byt a nebytový prostor v rodinném domě".
      out.append({n.Druh, prefix + GetParagraphNumber(CurrentSection(), n.Druh) +
                              (pokracovani ? QString() : QStringLiteral(" - ")) + text});
    }
  return out;
}

// Gives the bare name, without prefix or paragraph number, and searches in two steps: the list in
// force, then the lists of all types and decree bands.
QString NazevDruhu(int Druh) {
  // Returns the first matching entry in table order. The parameter hides the function Seznam
  // inside the lambda; the call below it means the function again.
  const auto nazevV = [Druh](std::span<const TUsek> Seznam) {
    for (const TUsek &usek : Seznam)
      for (const TNabidka &n : usek)
        if (n.Druh == Druh && !n.ParagrafDruhu)
          return QString::fromUtf8(n.Text);
    return QString();
  };
  // The list in force first: a kind is named by the decree.
  if (QString nazev = nazevV(Seznam()); !nazev.isEmpty())
    return nazev;
  // Reached when the list in force does not hold the kind, for instance an item kept from another
  // decree. The order of the lists then decides: under 441/2013, kBuildingLandKind is not offered
  // and takes the name "Pozemek" from the earliest list, and under an official decree the market
  // flat is named by the market list, which stands before the broker's.
  for (std::span<const TUsek> seznam : kVsechnySeznamy)
    if (QString nazev = nazevV(seznam); !nazev.isEmpty())
      return nazev;
  // An empty text tells the caller that the kind is in none of the lists.
  return QString();
}

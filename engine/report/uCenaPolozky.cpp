#include "engine/report/uCenaPolozky.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uOdkazy.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <exception>

namespace {

TVAIOEngine &Engine() { return DM->IOEngine; }

constexpr int kStackGrowth = 256;

// Loads a remembered section again when it goes out of scope. A failure to
// reload while another exception is on its way is dropped, so that the
// first fault is the one the user sees.
class TSectionRestore {
public:
  TSectionRestore() = default;
  TSectionRestore(const TSectionRestore &) = delete;
  TSectionRestore &operator=(const TSectionRestore &) = delete;
  void Remember(int SectionId) {
    FSectionId = SectionId;
    FActive = true;
  }
  bool Active() const { return FActive; }
  ~TSectionRestore() noexcept(false) {
    if (!FActive)
      return;
    if (std::uncaught_exceptions() > FUncaught) {
      try {
        ReadProjectHeader(FSectionId);
      } catch (...) {
      }
    } else {
      ReadProjectHeader(FSectionId);
    }
  }

private:
  int FSectionId = 0;
  bool FActive = false;
  int FUncaught = std::uncaught_exceptions();
};

class TDepthGuard {
public:
  TDepthGuard() { ++PricingDepth; }
  ~TDepthGuard() { --PricingDepth; }
  TDepthGuard(const TDepthGuard &) = delete;
  TDepthGuard &operator=(const TDepthGuard &) = delete;
};

class TStackEntry {
public:
  TStackEntry(int Position, int Kind) {
    if (PricingStack.size() <= PricingStackCount)
      PricingStack.resize(PricingStackCount + kStackGrowth);
    PricingStack[PricingStackCount] = {Position, Kind};
    ++PricingStackCount;
  }
  ~TStackEntry() { --PricingStackCount; }
  TStackEntry(const TStackEntry &) = delete;
  TStackEntry &operator=(const TStackEntry &) = delete;
};

[[noreturn]] void RaiseCycle() {
  QString name;
  ReadItemName(PricingStack[PricingStackCount - 1].Kde, name);
  throw Exception(QStringLiteral("Byla zjištěna cyklická závislost mezi položkami při výpočtu ceny položky \"%1\". "
                                 "Pro správný výpočet ceny stavby je třeba upravit odkaz na položku !")
                      .arg(name));
}

// The sum of the valuation items at the top of the section's tree; items
// that another item refers to are priced by it, not a second time here.
double SectionPrice(int SectionId) {
  TSectionRestore restore;
  restore.Remember(LoadedSectionId);
  ReadProjectHeader(SectionId);
  TStringList pairs;
  BuildSectionItemTree(pairs, SectionId);
  double result = 0;
  for (int i = 0; i + 1 < pairs.Count(); i += 2) {
    if (pairs.Objects(i) != 0)
      continue;
    const int child = pairs.Objects(i + 1);
    if (IsValuationItemKind(ReadTableKind(child)))
      result += ComputeItemPrice(child, -1, true);
  }
  return result;
}

double DispatchByDocumentType(int Position, int Kind) {
  switch (CurrentDocumentType) {
  case dpUredni:
    return ItemPriceByKind(Position, Kind);
  case dpMajetekStatu:
    return HasStatePropertyRegime() ? CenaPolozkyMajetekStatuNova(Position, Kind)
                                    : CenaPolozkyMajetekStatu(Position, Kind);
  case dpTrzni:
  case dpMakler:
    return CenaPolozkyTrzni(Position, Kind);
  case dpSmernaHodnota:
    return CenaPolozkySmerna(Position, Kind);
  default:
    return 0;
  }
}

bool OneOf(int Kind, std::initializer_list<int> Kinds) {
  for (int k : Kinds)
    if (k == Kind)
      return true;
  return false;
}

// Decree 178/1994 and the earlier decrees value a different set of kinds:
// the point method and the old forest and flat kinds.
bool KindAllowedOfficialBefore178of1994(int Kind) {
  bool allowed = OneOf(Kind, {kWellKind, kOutdoorWorksKind, kBuildingForRemovalKind, kOtherStructureKind,
                              kBuildingLandKind, kAgriculturalLandKind, kFruitTreesKind, kVineKind, kHopsKind,
                              kOrnamentalPlantsKind, kPriceMapLandKind}) ||
                 IsOldRegulationKind(Kind);
  if (!allowed)
    return false;
  if (Kind == kAgriculturalLandKind && IsCurrentDecree(kDecree182of1988))
    return false;
  if (Kind == kOldFlatKind && !IsCurrentDecree(kDecree611of1992))
    return false;
  if (Kind == kOldForestLandKind && IsCurrentDecree(kDecree611of1992))
    return false;
  if (OneOf(Kind, {kOldFarmBuildingKind, kOldFarmDwellingKind}) && IsDecreeEarlierThan(kDecree316of1990))
    return false;
  if (OneOf(Kind, {kOldLandUseCompensationKind, kPriceMapLandKind, kOldForestLandKind}) &&
      IsDecreeEarlierThan(kDecree393of1991))
    return false;
  if (OneOf(Kind, {kBuildingForRemovalKind, kOtherStructureKind}) && IsDecreeEarlierThan(kDecree589of1990))
    return false;
  return true;
}

// The rules apply in order; a later one overrides an earlier one.
bool KindAllowedOfficialFrom178of1994(int Kind) {
  bool allowed = IsKindBeforeOldRegulations(Kind) || IsForestDamageKind(Kind);
  if (Kind == kFlatKind && IsDecreeEarlierThan(kDecree279of1997))
    allowed = false;
  if (Kind == kCottageByComparisonKind && IsDecreeEarlierThan(kDecree452of2003))
    allowed = false;
  if (OneOf(Kind, {kForestStandSimplifiedKind, kPlantsSimplifiedKind}) && IsDecreeEarlierThan(kDecree617of2006))
    allowed = false;
  if (Kind == kForestStandSimplifiedByTableKind && IsDecreeEarlierThan(kDecree3of2008))
    allowed = false;
  if (Kind == kForestStandSimplifiedKind && IsDecreeAtLeast(kDecree3of2008))
    allowed = false;
  if (Kind == kNonForestStandKind && IsDecreeEarlierThan(kDecree3of2008))
    allowed = false;
  if (OneOf(Kind, {kGarageByComparisonKind, kFlatByComparisonKind}))
    allowed = IsDecreeAtLeast(kDecree540of2002) && IsDecreeEarlierThan(kDecree456of2008);
  if (Kind == kCottageByComparisonKind)
    allowed = IsDecreeAtLeast(kDecree452of2003) && IsDecreeEarlierThan(kDecree456of2008);
  if (IsPriceIndexComparisonKind(Kind))
    allowed = IsDecreeAtLeast(kDecree456of2008);
  if (Kind == kUncultivatedLandKind)
    allowed = IsDecreeAtLeast(kDecree456of2008) && IsDecreeEarlierThan(kDecree441of2013);
  if (Kind == kForestStandOnNonForestLandKind)
    allowed = IsDecreeEarlierThan(kDecree460of2009);
  if (Kind == kNonForestPermanentStandKind)
    allowed = IsDecreeAtLeast(kDecree460of2009) && IsDecreeEarlierThan(kDecree387of2011);
  if (OneOf(Kind, {kBuildingLandKind, kOtherLandKind}))
    allowed = IsDecreeEarlierThan(kDecree441of2013);
  if (IsLandByIndexKind(Kind) || Kind == kUncultivatedLandByAveragePriceKind)
    allowed = IsDecreeAtLeast(kDecree441of2013);
  if (Kind == kLargeReservoirKind)
    allowed = IsDecreeEarlierThan(kDecree441of2013);
  if (Kind == kBuildingRightKind)
    allowed = IsDecreeAtLeast(kDecree441of2013);
  return allowed;
}

bool KindAllowedOfficial(int Kind) {
  return IsDecreeEarlierThan(kDecree178of1994) ? KindAllowedOfficialBefore178of1994(Kind)
                                               : KindAllowedOfficialFrom178of1994(Kind);
}

bool KindAllowedStatePropertyOld(int Kind) {
  return IsCostMethodBuildingKind(Kind) || Kind == kFlatKind ||
         OneOf(Kind, {kBuildingForRemovalKind, kOtherStructureKind, kRentalHouseKind}) || IsDecreeLandKind(Kind) ||
         IsPondKind(Kind) || IsDecreeVegetationKind(Kind) || Kind == kPriceMapLandKind || Kind == kEasementKind ||
         (IsUsualPriceKind(Kind) && Kind != kBuildingUsualPriceKind);
}

bool KindAllowedStatePropertyNew(int Kind) {
  return IsBuildingKind(Kind) || Kind == kRentalHouseKind || IsDecreeLandKind(Kind) || IsPondKind(Kind) ||
         (IsDecreeVegetationKind(Kind) && Kind != kForestStandOnNonForestLandKind) || Kind == kPriceMapLandKind ||
         Kind == kEasementKind ||
         OneOf(Kind, {kPlantsSimplifiedKind, kForestStandSimplifiedByTableKind, kNonForestStandKind,
                      kUncultivatedLandKind, kNonForestPermanentStandKind}) ||
         IsPriceIndexComparisonKind(Kind) || IsUsualPriceKind(Kind) || IsStatePropertyIncomeKind(Kind);
}

bool KindAllowedMarket(int Kind) {
  return Kind == kEasementKind || IsMarketIncomeKind(Kind) || IsMarketComparisonKind(Kind);
}

bool KindAllowedGuideline(int Kind) {
  return OneOf(Kind, {kAgriculturalLandKind, kForestLandKind, kPriceMapLandKind}) || IsGuidelineValueKind(Kind);
}

} // namespace

double ComputeItemPrice(int Position, int SectionId, bool ApplyExclusion) {
  if (SectionId >= 0)
    return SectionPrice(SectionId);
  if (Position < 0)
    return 0;

  for (int i = 0; i < PricingStackCount; ++i)
    if (PricingStack[i].Kde == Position)
      RaiseCycle();

  TDepthGuard depth;
  const int kind = OpenTableGetTag(Position);
  // Read now: the section switch below opens the project table.
  const bool counted = IsItemCounted();
  const int sign = GetItemSign();
  const int itemSection = Engine().ReadInteger(kItemSectionIdent, 0);

  TStackEntry entry(Position, kind);

  TSectionRestore restore;
  if (itemSection != LoadedSectionId) {
    restore.Remember(LoadedSectionId);
    ReadProjectHeader(itemSection);
  }

  if (!IsItemKindAllowed(kind))
    return 0;
  // An item of another section is priced even when it is excluded there.
  if (!restore.Active() && ApplyExclusion && !counted)
    return 0;

  if (CurrentReportItemName.isEmpty())
    ReadItemName(Position, CurrentReportItemName);

  double result = DispatchByDocumentType(Position, kind);
  if (sign < 0)
    result *= -1.0;
  return result;
}

bool IsItemCounted() { return Engine().ReadBoolean(kItemCountedIdent, true); }

int GetItemSign() { return Engine().ReadInteger(kItemSignIdent, 1); }

bool IsItemKindAllowed(int Kind) {
  if (Kind == kGeneralItemKind || Kind == kGroupKind || Kind == kTitleDeedKind)
    return true;
  switch (CurrentDocumentType) {
  case dpUredni:
    return KindAllowedOfficial(Kind);
  case dpMajetekStatu:
    return HasStatePropertyRegime() ? KindAllowedStatePropertyNew(Kind) : KindAllowedStatePropertyOld(Kind);
  case dpTrzni:
  case dpMakler:
    return KindAllowedMarket(Kind);
  case dpSmernaHodnota:
    return KindAllowedGuideline(Kind);
  default:
    // Nothing is valued under the other document types.
    return false;
  }
}

bool IsTopLevelItemNode(const TPolozkaStromu &Node) {
  OpenTableGetTag(Node.FPozicePolozky);
  return Node.FUroven == 0;
}

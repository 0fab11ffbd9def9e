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

bool InRange(int Kind, int First, int Last) { return Kind >= First && Kind <= Last; }

// Decree 178/1994 and the earlier decrees value a different set of kinds:
// the point method and the old forest and flat kinds.
bool KindAllowedOfficialBefore178of1994(int Kind) {
  bool allowed =
      OneOf(Kind, {1007, 1008, 1013, 1014, 1016, 1017, 1025, 1026, 1027, 1028, 1033}) || InRange(Kind, 1050, 1063);
  if (!allowed)
    return false;
  if (Kind == 1017 && IsCurrentDecree(kDecree182of1988))
    return false;
  if (Kind == 1062 && !IsCurrentDecree(kDecree611of1992))
    return false;
  if (Kind == 1059 && IsCurrentDecree(kDecree611of1992))
    return false;
  if (OneOf(Kind, {1057, 1058}) && IsDecreeEarlierThan(kDecree316of1990))
    return false;
  if (OneOf(Kind, {1061, 1033, 1059}) && IsDecreeEarlierThan(kDecree393of1991))
    return false;
  if (OneOf(Kind, {1013, 1014}) && IsDecreeEarlierThan(kDecree589of1990))
    return false;
  return true;
}

// The rules apply in order; a later one overrides an earlier one.
bool KindAllowedOfficialFrom178of1994(int Kind) {
  bool allowed = Kind < 1050 || Kind == 1200 || Kind == 1201;
  if (Kind == 1011 && IsDecreeEarlierThan(kDecree279of1997))
    allowed = false;
  if (Kind == 1035 && IsDecreeEarlierThan(kDecree452of2003))
    allowed = false;
  if (OneOf(Kind, {1036, 1037}) && IsDecreeEarlierThan(kDecree617of2006))
    allowed = false;
  if (Kind == 1038 && IsDecreeEarlierThan(kDecree3of2008))
    allowed = false;
  if (Kind == 1036 && IsDecreeAtLeast(kDecree3of2008))
    allowed = false;
  if (Kind == 1039 && IsDecreeEarlierThan(kDecree3of2008))
    allowed = false;
  if (OneOf(Kind, {1031, 1032}))
    allowed = IsDecreeAtLeast(kDecree540of2002) && IsDecreeEarlierThan(kDecree456of2008);
  if (Kind == 1035)
    allowed = IsDecreeAtLeast(kDecree452of2003) && IsDecreeEarlierThan(kDecree456of2008);
  if (InRange(Kind, 1040, 1043))
    allowed = IsDecreeAtLeast(kDecree456of2008);
  if (Kind == 1044)
    allowed = IsDecreeAtLeast(kDecree456of2008) && IsDecreeEarlierThan(kDecree441of2013);
  if (Kind == 1024)
    allowed = IsDecreeEarlierThan(kDecree460of2009);
  if (Kind == 1045)
    allowed = IsDecreeAtLeast(kDecree460of2009) && IsDecreeEarlierThan(kDecree387of2011);
  if (OneOf(Kind, {1016, 1019}))
    allowed = IsDecreeEarlierThan(kDecree441of2013);
  if (OneOf(Kind, {1047, 1048, 1049, 1064}))
    allowed = IsDecreeAtLeast(kDecree441of2013);
  if (Kind == 1022)
    allowed = IsDecreeEarlierThan(kDecree441of2013);
  if (Kind == 1069)
    allowed = IsDecreeAtLeast(kDecree441of2013);
  return allowed;
}

bool KindAllowedOfficial(int Kind) {
  return IsDecreeEarlierThan(kDecree178of1994) ? KindAllowedOfficialBefore178of1994(Kind)
                                               : KindAllowedOfficialFrom178of1994(Kind);
}

bool KindAllowedStatePropertyOld(int Kind) {
  return InRange(Kind, 1000, 1009) || Kind == 1011 || InRange(Kind, 1013, 1028) || Kind == 1033 || Kind == 1034 ||
         InRange(Kind, 1070, 1074);
}

bool KindAllowedStatePropertyNew(int Kind) {
  return InRange(Kind, 1000, 1023) || InRange(Kind, 1025, 1028) || Kind == 1033 || Kind == 1034 ||
         InRange(Kind, 1037, 1045) || InRange(Kind, 1070, 1077);
}

bool KindAllowedMarket(int Kind) { return OneOf(Kind, {1034, 1078, 1079, 1080, 1082, 1084, 1086, 1088, 1091}); }

bool KindAllowedGuideline(int Kind) { return OneOf(Kind, {1017, 1018, 1033, 1065, 1066, 1067, 1068}); }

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

#include "engine/report/uCenaPolozky.h"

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
  case 1:
    return ItemPriceByKind(Position, Kind);
  case 2:
    return HasStatePropertyRegime() ? CenaPolozkyMajetekStatuNova(Position, Kind)
                                    : CenaPolozkyMajetekStatu(Position, Kind);
  case 4:
  case 5:
    return CenaPolozkyTrzni(Position, Kind);
  case 6:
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
  if (Kind == 1017 && IsCurrentDecree(19880182))
    return false;
  if (Kind == 1062 && !IsCurrentDecree(19920611))
    return false;
  if (Kind == 1059 && IsCurrentDecree(19920611))
    return false;
  if (OneOf(Kind, {1057, 1058}) && IsDecreeEarlierThan(19900316))
    return false;
  if (OneOf(Kind, {1061, 1033, 1059}) && IsDecreeEarlierThan(19910393))
    return false;
  if (OneOf(Kind, {1013, 1014}) && IsDecreeEarlierThan(19900589))
    return false;
  return true;
}

// The rules apply in order; a later one overrides an earlier one.
bool KindAllowedOfficialFrom178of1994(int Kind) {
  bool allowed = Kind < 1050 || Kind == 1200 || Kind == 1201;
  if (Kind == 1011 && IsDecreeEarlierThan(19970279))
    allowed = false;
  if (Kind == 1035 && IsDecreeEarlierThan(20030452))
    allowed = false;
  if (OneOf(Kind, {1036, 1037}) && IsDecreeEarlierThan(20060617))
    allowed = false;
  if (Kind == 1038 && IsDecreeEarlierThan(20080003))
    allowed = false;
  if (Kind == 1036 && IsDecreeAtLeast(20080003))
    allowed = false;
  if (Kind == 1039 && IsDecreeEarlierThan(20080003))
    allowed = false;
  if (OneOf(Kind, {1031, 1032}))
    allowed = IsDecreeAtLeast(20020540) && IsDecreeEarlierThan(20080456);
  if (Kind == 1035)
    allowed = IsDecreeAtLeast(20030452) && IsDecreeEarlierThan(20080456);
  if (InRange(Kind, 1040, 1043))
    allowed = IsDecreeAtLeast(20080456);
  if (Kind == 1044)
    allowed = IsDecreeAtLeast(20080456) && IsDecreeEarlierThan(20130441);
  if (Kind == 1024)
    allowed = IsDecreeEarlierThan(20090460);
  if (Kind == 1045)
    allowed = IsDecreeAtLeast(20090460) && IsDecreeEarlierThan(20110387);
  if (OneOf(Kind, {1016, 1019}))
    allowed = IsDecreeEarlierThan(20130441);
  if (OneOf(Kind, {1047, 1048, 1049, 1064}))
    allowed = IsDecreeAtLeast(20130441);
  if (Kind == 1022)
    allowed = IsDecreeEarlierThan(20130441);
  if (Kind == 1069)
    allowed = IsDecreeAtLeast(20130441);
  return allowed;
}

bool KindAllowedOfficial(int Kind) {
  return IsDecreeEarlierThan(19940178) ? KindAllowedOfficialBefore178of1994(Kind)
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
  case 1:
    return KindAllowedOfficial(Kind);
  case 2:
    return HasStatePropertyRegime() ? KindAllowedStatePropertyNew(Kind) : KindAllowedStatePropertyOld(Kind);
  case 4:
  case 5:
    return KindAllowedMarket(Kind);
  case 6:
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

/*
 * Answers by lookup which reference rows an item kind leaves unused, which type a general item has
 * and what a methodology index is called. The two reference sets are nested: a kind without any
 * reference also counts as lacking the second one. Only the general item queries touch the engine,
 * and they open a table only after its slot tag has matched.
 */
#include "storage/document/uDruhyPolozek.h"

#include "storage/engine/unDataModule.h"
#include "storage/helpers/unIdentifikatory.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

constexpr std::array<const char *, 7> kMethodologyNames{
    "nedefinována",
    "úřední oceňování (cena zjištěná)",
    "oceňování majetku státu (postupy ÚZSVM)",
    "oceňování výše škody na způsobené lesích",
    "tržní oceňování (obecná metodika)",
    "odborné vyjádření (realitní makléř)",
    "daň z nabytí nemovitých věcí (směrná hodnota)",
};

bool OneOf(int kind, std::initializer_list<int> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool HasNoReference(int kind) {
  return OneOf(kind, {kOutdoorWorksKind, kPlantsSimplifiedKind, kGarageByPriceIndexKind, kGeneralItemKind});
}

bool HasNoSecondReference(int kind) {
  return HasNoReference(kind) || IsCostMethodBuildingKind(kind) ||
         OneOf(kind, {kFlatKind, kCottageByPriceIndexKind, kFamilyHouseByPriceIndexKind, kFlatByPriceIndexKind,
                      kBuildingLandByIndexKind, kOtherLandByIndexKind, kWaterAreaLandKind, kGuidelineBuildingKind,
                      kGuidelineUnitKind, kMarketPerpetualYieldKind, kMarketLeaseYieldKind, kEconomicRentKind});
}

// A table of another kind gives -1 and stays unopened, so the current table is kept. A general
// item without a stored type gives 0, which matches neither public query.
int GeneralItemType(int position) {
  TVAIOEngine &engine = DM->IOEngine;
  if (engine.ReadTableTag(position) != kGeneralItemKind)
    return -1;
  int id = 0;
  int next = 0;
  engine.OpenTable(position, id, next);
  return engine.ReadInteger(kTypeChoiceIdent, 0);
}

} // namespace

void MethodologyName(int Index, QString &Name) {
  if (Index >= 0 && Index < int(kMethodologyNames.size()))
    Name = QString::fromUtf8(kMethodologyNames[std::size_t(Index)]);
}

// Only slot 1 consults the second set: for kFlatKind slot 1 is unused, while -1, 0, 2 and 3 count
// as used.
bool IsReferenceSlotUnused(int Kind, int Slot) {
  return HasNoReference(Kind) || (Slot == 1 && HasNoSecondReference(Kind));
}

bool IsGeneralItemAnnex(int Position) { return GeneralItemType(Position) == 1; }

bool IsGeneralItemTextPart(int Position) { return GeneralItemType(Position) == 2; }

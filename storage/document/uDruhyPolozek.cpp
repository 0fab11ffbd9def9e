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

bool HasNoReference(int kind) { return OneOf(kind, {1008, 1037, 1040, 1090}); }

bool HasNoSecondReference(int kind) {
  return HasNoReference(kind) || (kind >= 1000 && kind <= 1007) ||
         OneOf(kind, {1009, 1011, 1041, 1042, 1043, 1047, 1048, 1049, 1067, 1068, 1078, 1079, 1091});
}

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

bool IsTextPartKind(int Kind) { return Kind == 1100 || Kind == 1101 || (Kind >= 1105 && Kind <= 1113); }

bool IsContainerKind(int Kind) { return Kind == kGroupKind || Kind == kTitleDeedKind; }

bool IsSecondMarketTableKind(int Kind) { return OneOf(Kind, {1081, 1083, 1085, 1087, 1089}); }

bool IsComparisonItemKind(int Kind) { return (Kind >= 1040 && Kind <= 1043) || (Kind >= 1070 && Kind <= 1075); }

bool IsIncomeItemKind(int Kind) { return OneOf(Kind, {1015, 1046, 1076, 1077}); }

bool IsCostItemKind(int Kind) {
  return Kind < 1100 && Kind != 1034 && !IsComparisonItemKind(Kind) && !IsIncomeItemKind(Kind);
}

bool IsValuationItemKind(int Kind) { return Kind >= 1000 && !IsTextPartKind(Kind) && !IsSecondMarketTableKind(Kind); }

bool IsReferenceSlotUnused(int Kind, int Slot) {
  return HasNoReference(Kind) || (Slot == 1 && HasNoSecondReference(Kind));
}

bool IsGeneralItemAnnex(int Position) { return GeneralItemType(Position) == 1; }

bool IsGeneralItemTextPart(int Position) { return GeneralItemType(Position) == 2; }

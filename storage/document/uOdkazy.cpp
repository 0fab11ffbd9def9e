/*
 * Works out how the items of the document hang together by scanning the stored tables afresh on
 * each call. Plain items keep up to four reference slots and containers a list of members; both
 * store table ids, which are resolved to positions here. BuildSectionItemTree collects parent and
 * child pairs, OrderedTreeNodes gives them levels and an order, and OrderTreePairs writes them
 * back as a flat list. CollectReferenceCandidates sets that tree against the dependants of an item
 * to find what it may reference. Fields are read from the engine's current table, so a table must
 * be opened before it is read.
 */
#include "storage/document/uOdkazy.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace {

TVAIOEngine &Engine() { return DM->IOEngine; }

using TSlots = std::array<int, 4>;

TSlots ItemReferences(int position) {
  TSlots s;
  ReadItemReferences(position, s[0], s[1], s[2], s[3]);
  return s;
}

// The member ids of the current table, which is a container.
std::vector<int> CurrentMemberIds() {
  TVAIOEngine &e = Engine();
  // Containers share this ident with plain items: here the index runs over a list of stored
  // length, there it is the slot number 0 to 3.
  const int n = StoredListCount(e, kItemReferencesIdent, 0);
  std::vector<int> ids;
  ids.reserve(size_t(n));
  for (int i = 0; i < n; ++i)
    ids.push_back(e.ReadInteger(kItemReferencesIdent, -1, 0, i));
  return ids;
}

std::vector<int> MemberIds(int containerPos) {
  OpenTableGetTag(containerPos);
  return CurrentMemberIds();
}

// Only item tables have a section; the project, owner and message tables never count.
bool IsItemOfSection(int position, int section) {
  if (ReadTableKind(position) < kFirstItemKind)
    return false;
  // Callers rely on this table staying current after a true result, as they go on to read its tag
  // and members.
  OpenTableGetTag(position);
  return Engine().ReadInteger(kItemSectionIdent, -1) == section;
}

bool Contains(const TStringList &list, int object) { return list.IndexOfObject(object) >= 0; }

// A container enters seen before its members are walked, which ends a loop of containers. The list
// itself is not freed of duplicates: two members that reference the same item add it twice.
void CollectContainerReferencesOnce(TStringList &list, int containerPos, std::unordered_set<int> &seen) {
  if (!IsContainerKind(OpenTableGetTag(containerPos)) || !seen.insert(containerPos).second)
    return;
  TVAIOEngine &e = Engine();
  // The ids are copied out before the loop starts, so the tables opened inside it cannot disturb
  // the walk.
  for (int id : CurrentMemberIds()) {
    const int member = e.FindTableByID(id);
    if (member <= 0)
      continue;
    if (IsContainerKind(ReadTableKind(member)))
      CollectContainerReferencesOnce(list, member, seen);
    else
      for (int slot : ItemReferences(member))
        if (slot > 0)
          list.AddObject(QString(), slot);
  }
}

// Depth-first search in which items is both the result and the record of visited positions. The
// position is added before the scan, so a cycle ends at the first test. If B references A and C
// references B, a call for A yields A, B, C.
void VisitDependants(int position, int section, TPolePolozek &items) {
  if (std::find(items.begin(), items.end(), position) != items.end())
    return;
  items.push_back(position);
  // Only a table can be depended on; an empty slot must not match a new item.
  if (position <= 0)
    return;
  TVAIOEngine &e = Engine();
  for (int pos = e.FindFirstTable(); pos >= 0; pos = e.FindNextTable(pos)) {
    if (!IsItemOfSection(pos, section))
      continue;
    bool depends = false;
    if (IsContainerKind(e.TableTag())) {
      for (int id : CurrentMemberIds())
        if (e.FindTableByID(id) == position) {
          depends = true;
          break;
        }
    } else {
      const TSlots slots = ItemReferences(pos);
      depends = std::find(slots.begin(), slots.end(), position) != slots.end();
    }
    if (depends)
      VisitDependants(pos, section, items);
  }
}

struct TPair {
  QString ParentName;
  int ParentPos;
  QString Name;
  int Pos;
};

void AddPair(TStringList &pairs, const QString &parentName, int parentPos, const QString &name, int pos) {
  pairs.AddObject(parentName, parentPos);
  pairs.AddObject(name, pos);
}

bool IsDocumentWideTextPart(int kind) {
  return kind == kIntroductionKind || kind == kExpertClauseKind || kind == kReportClosingKind || kind == kAnnexesKind ||
         kind == kFindingsKind || kind == kMarketAnalysisKind;
}

} // namespace

int TPolozkaStromu::IndexDlePozice(const QVector<TPolozkaStromu> &Nodes, int Position) {
  for (int i = 0; i < Nodes.size(); ++i)
    if (Nodes[i].FPozicePolozky == Position)
      return i;
  return -1;
}

void ReadItemReferences(int Position, int &Slot0, int &Slot1, int &Slot2, int &Slot3) {
  TSlots s{-1, -1, -1, -1};
  int kind = 0;
  int id = 0;
  OpenItemTable(Position, kind, id);
  if (Position >= 0 && !IsReferenceSlotUnused(kind, -1)) {
    TVAIOEngine &e = Engine();
    auto read = [&](int slot) { s[size_t(slot)] = e.ReadInteger(kItemReferencesIdent, -1, 0, slot); };
    switch (kind) {
    case kRentalHouseKind:
      if (!IsPrinciplesRegimeInForce(CurrentSection())) {
        // Decrees from 338/2001 up to, but not including, 540/2002 leave slot 0 at -1.
        if (!(IsDecreeAtLeast(CurrentSection(), kDecree338of2001) &&
              IsDecreeEarlierThan(CurrentSection(), kDecree540of2002)))
          read(0);
        // The land tax as a percentage of the referenced land.
        if (e.ReadInteger(kLandRentIdent, 0) == 1)
          read(1);
      }
      break;
    case kLargeReservoirKind:
      if (IsDecreeEarlierThan(CurrentSection(), kDecree3of2008) || IsPrinciplesRegimeInForce(CurrentSection()))
        for (int slot = 0; slot < 3; ++slot)
          read(slot);
      break;
    case kBuildingRightKind: {
      // The building-right window always stores both; their absence is damage.
      const bool withStructure = e.ReadBoolean(kBuildingRightWithStructureIdent);
      const bool rentInPercent = e.ReadInteger(kUsualLandRentIdent) == 1;
      if (withStructure || rentInPercent)
        read(0);
      if (withStructure)
        read(1);
      break;
    }
    default:
      for (int slot = 0; slot < 4; ++slot)
        read(slot);
    }
    // Here a slot changes from a table id to a table position. Negative values skip both the
    // lookup and the test for an unused slot.
    for (int slot = 0; slot < 4; ++slot) {
      int &v = s[size_t(slot)];
      if (v < 0)
        continue;
      v = e.FindTableByID(v);
      if (IsReferenceSlotUnused(kind, slot))
        v = -1;
    }
  }
  Slot0 = s[0];
  Slot1 = s[1];
  Slot2 = s[2];
  Slot3 = s[3];
}

// Members of containers go to AllRefs only, slot targets to both lists. BuildSectionItemTree needs
// the difference: AllRefs tells which items are no roots, SlotRefs which members are already shown
// under another item. Duplicates stay in, since the lists serve for membership tests.
void CollectSectionReferences(TStringList &AllRefs, TStringList &SlotRefs, int Section) {
  AllRefs.Clear();
  SlotRefs.Clear();
  TVAIOEngine &e = Engine();
  for (int pos = e.FindFirstTable(); pos >= 0; pos = e.FindNextTable(pos)) {
    if (!IsItemOfSection(pos, Section))
      continue;
    if (IsContainerKind(e.TableTag())) {
      for (int id : CurrentMemberIds()) {
        const int member = e.FindTableByID(id);
        if (member > 0)
          AllRefs.AddObject(QString(), member);
      }
    } else {
      for (int slot : ItemReferences(pos))
        if (slot > 0) {
          AllRefs.AddObject(QString(), slot);
          SlotRefs.AddObject(QString(), slot);
        }
    }
  }
}

void CollectContainerReferences(TStringList &List, int ContainerPos, bool ClearFirst) {
  if (ClearFirst)
    List.Clear();
  // Groups inside groups that end up containing themselves are entered once.
  std::unordered_set<int> seen;
  CollectContainerReferencesOnce(List, ContainerPos, seen);
}

void FindDependentItems(int Position, int Section, TPolePolozek &Items) {
  Items.clear();
  Items.reserve(256);
  VisitDependants(Position, Section, Items);
  Items.shrink_to_fit();
}

// The test starts with Position itself, so a container answers with itself. Where an item has
// several parents, the first pair naming it as the child decides, so the order of Pairs matters.
int FindTopContainer(const TStringList &Pairs, int Position) {
  std::unordered_set<int> passed;
  int p = Position;
  while (true) {
    if (p == 0 || (p > 0 && IsContainerKind(ReadTableKind(p))))
      return p;
    // Pairs that hang in a circle lead to no container.
    if (!passed.insert(p).second)
      return 0;
    // Kept apart from 0, which is the parent of a root and ends the search in the next round; -1
    // means that no pair has p as its child.
    int parent = -1;
    for (int i = 0; i + 1 < Pairs.Count(); i += 2)
      if (Pairs.Objects(i + 1) == p) {
        parent = Pairs.Objects(i);
        break;
      }
    if (parent < 0)
      return 0;
    p = parent;
  }
}

void CollectReferenceCandidates(TStringList &List, int Position) {
  List.Clear();
  TStringList pairs;
  BuildSectionItemTree(pairs, ActiveSectionId);
  TPolePolozek deps;
  FindDependentItems(Position, ActiveSectionId, deps);
  // The list of dependants begins with Position, so this test rejects the item itself too.
  auto dependsOnItem = [&](int pos) { return std::find(deps.begin(), deps.end(), pos) != deps.end(); };
  auto add = [&](int pos) {
    if (!Contains(List, pos))
      List.AddObject(QString(), pos);
  };

  for (int i = 0; i + 1 < pairs.Count(); i += 2) {
    const int parent = pairs.Objects(i);
    const int child = pairs.Objects(i + 1);
    // The item's own children keep its current references selectable.
    if ((parent == 0 && !dependsOnItem(child)) || parent == Position)
      add(child);
  }

  const int top = FindTopContainer(pairs, Position);
  if (top == 0)
    return;
  TVAIOEngine &e = Engine();
  for (int id : MemberIds(top)) {
    const int member = e.FindTableByID(id);
    if (member <= 0 || dependsOnItem(member))
      continue;
    // Belonging to the container is not enough: a member that some slot references has no pair
    // under it. Only members standing directly under the container or under this item are offered.
    for (int i = 0; i + 1 < pairs.Count(); i += 2) {
      const int parent = pairs.Objects(i);
      if (pairs.Objects(i + 1) == member && (parent == top || parent == Position)) {
        add(member);
        break;
      }
    }
  }
}

// The result depends on the regime of CurrentSection(): a comparison item ranks 4 under the
// principles or state-property regime, but 6 otherwise, where only its name sets it apart from
// other items.
int ItemSortRank(int Kind) {
  if (Kind == kIntroductionKind)
    return 0;
  if (Kind == kExpertClauseKind)
    return 1;
  if (IsPrinciplesRegimeInForce(CurrentSection()) || HasStatePropertyRegime(CurrentSection())) {
    if (IsComparisonItemKind(Kind))
      return 4;
    if (IsIncomeItemKind(Kind))
      return 5;
  }
  return 6;
}

bool BuildSectionItemTree(TStringList &Pairs, int Section) {
  bool result = true;
  Pairs.Clear();
  TStringList allRefs;
  TStringList slotRefs;
  CollectSectionReferences(allRefs, slotRefs, Section);
  std::unordered_set<int> seenIds;
  TVAIOEngine &e = Engine();
  for (int pos = e.FindFirstTable(); pos >= 0; pos = e.FindNextTable(pos)) {
    int kind = 0;
    int id = 0;
    QString name;
    ReadItemHeader(pos, kind, name, id);
    // Tested before the filters below, so a repeated id counts even in another section or in a
    // table that is no item.
    if (!seenIds.insert(id).second)
      result = false;
    if (kind < kFirstItemKind)
      continue;
    if (!IsDocumentWideTextPart(kind) && e.ReadInteger(kItemSectionIdent, -1) != Section)
      continue;
    // Items that reference one another in a ring all fail this test and get no root pair;
    // OrderedTreeNodes still finds them a place.
    if (!Contains(allRefs, pos))
      AddPair(Pairs, QString(), 0, name, pos);
    if (IsContainerKind(kind)) {
      for (int memberId : CurrentMemberIds()) {
        const int member = e.FindTableByID(memberId);
        // A member used by a slot is shown under the item that uses it instead. If group G holds A
        // and B, and A references B, the pairs are root-G, G-A and A-B, without G-B.
        if (member <= 0 || Contains(slotRefs, member))
          continue;
        QString memberName;
        ReadItemName(member, memberName);
        AddPair(Pairs, name, pos, memberName, member);
      }
    } else {
      for (int slot : ItemReferences(pos))
        if (slot > 0) {
          QString refName;
          ReadItemName(slot, refName);
          AddPair(Pairs, name, pos, refName, slot);
        }
    }
  }
  OrderTreePairs(Pairs);
  return result;
}

QVector<TPolozkaStromu> OrderedTreeNodes(const TStringList &Pairs) {
  QVector<TPolozkaStromu> nodes;
  if (Pairs.Count() % 2 != 0)
    return nodes;
  std::vector<TPair> pairs;
  pairs.reserve(size_t(Pairs.Count() / 2));
  for (int i = 0; i + 1 < Pairs.Count(); i += 2)
    pairs.push_back({Pairs.Strings(i), Pairs.Objects(i), Pairs.Strings(i + 1), Pairs.Objects(i + 1)});

  auto rootNode = [](const TPair &p) {
    return TPolozkaStromu(ReadTableKind(p.Pos), p.Pos, p.Name, 0, 0, QString(), 0);
  };
  // Running from the end, erase shifts only pairs that were already looked at.
  for (int i = int(pairs.size()) - 1; i >= 0; --i)
    if (pairs[size_t(i)].ParentPos == 0) {
      nodes.append(rootNode(pairs[size_t(i)]));
      pairs.erase(pairs.begin() + i);
    }
  // Each pass attaches the pairs whose parent already has a node. With root-G, G-A and A-B, the
  // first pass meets A-B too early, then puts A on level 1; the second puts B on level 2.
  while (!pairs.empty()) {
    const size_t before = pairs.size();
    for (int i = int(pairs.size()) - 1; i >= 0; --i) {
      const TPair &p = pairs[size_t(i)];
      const int parent = TPolozkaStromu::IndexDlePozice(nodes, p.ParentPos);
      if (parent < 0)
        continue;
      const TPolozkaStromu up = nodes[parent];
      nodes.append(TPolozkaStromu(ReadTableKind(p.Pos), p.Pos, p.Name, up.FIDPolozky, up.FPozicePolozky,
                                  up.FNazevPolozky, up.FUroven + 1));
      pairs.erase(pairs.begin() + i);
    }
    // What is left hangs in a cycle: break it at the first pair.
    if (pairs.size() == before) {
      // The child becomes a root and its link to the parent is dropped, which gives the next pass
      // a node to attach to. Every round thus removes at least one pair, so the loop ends.
      nodes.append(rootNode(pairs.front()));
      pairs.erase(pairs.begin());
    }
  }

  // Level is compared first, so a node comes after the parent node it was attached to. Children of
  // different parents are mixed within a level.
  std::stable_sort(nodes.begin(), nodes.end(), [](const TPolozkaStromu &a, const TPolozkaStromu &b) {
    if (a.FUroven != b.FUroven)
      return a.FUroven < b.FUroven;
    const int ra = ItemSortRank(a.FIDPolozky);
    const int rb = ItemSortRank(b.FIDPolozky);
    if (ra != rb)
      return ra < rb;
    const int names = NaturalCompare(a.FNazevPolozky, b.FNazevPolozky);
    if (names != 0)
      return names < 0;
    if (a.FPozicePolozky != b.FPozicePolozky)
      return a.FPozicePolozky < b.FPozicePolozky;
    // One item under several parents: in the order of the parents.
    return a.FPoziceNadrizene < b.FPoziceNadrizene;
  });
  return nodes;
}

void OrderTreePairs(TStringList &Pairs) {
  // This must come before Clear: OrderedTreeNodes returns nothing for an odd list, and writing
  // that back would empty it.
  if (Pairs.Count() % 2 != 0)
    return;
  const QVector<TPolozkaStromu> nodes = OrderedTreeNodes(Pairs);
  Pairs.Clear();
  for (const TPolozkaStromu &n : nodes)
    AddPair(Pairs, n.FNazevNadrizene, n.FPoziceNadrizene, n.FNazevPolozky, n.FPozicePolozky);
}

#pragma once
// Links between the items of the open document (reference slots and the
// members of groups and title-deed records), the items that depend on an
// item, the items an item may reference, and the ordered item tree of a
// section. Every function scans the working file table by table; the
// engine's current table changes as they run.
//
// The item tree travels as a flat pair list: entry 2k is the parent (name,
// position as object), entry 2k + 1 the child; a root has the parent ("", 0).

#include <QString>
#include <QVector>
#include <vector>

class TStringList;

// A node of the project tree.
class TPolozkaStromu {
public:
  TPolozkaStromu() = default;
  TPolozkaStromu(int Kind, int Position, const QString &Name, int ParentKind, int ParentPosition,
                 const QString &ParentName, int Level)
      : FIDPolozky(Kind), FPozicePolozky(Position), FNazevPolozky(Name), FIDNadrizene(ParentKind),
        FPoziceNadrizene(ParentPosition), FNazevNadrizene(ParentName), FUroven(Level) {}

  // The first node whose item position is Position; -1 when none.
  static int IndexDlePozice(const QVector<TPolozkaStromu> &Nodes, int Position);

  int FIDPolozky = 0; // item kind
  int FPozicePolozky = 0;
  QString FNazevPolozky;
  int FIDNadrizene = 0; // parent's kind, 0 for a root
  int FPoziceNadrizene = 0;
  QString FNazevNadrizene;
  int FUroven = 0;
};

using TPolePolozek = std::vector<int>;

// The items referenced by the item at Position, as table positions; -1 for
// an empty or unused slot or a table that no longer exists. Negative stored
// values (none, a whole section) come back unchanged.
void ReadItemReferences(int Position, int &Slot0, int &Slot1, int &Slot2, int &Slot3);
// AllRefs: every position referenced in Section by a slot or as a container
// member; SlotRefs: those referenced by a slot.
void CollectSectionReferences(TStringList &AllRefs, TStringList &SlotRefs, int Section);
// Appends what the members of the container at ContainerPos reference
// (members of nested containers included), not the members themselves.
void CollectContainerReferences(TStringList &List, int ContainerPos, bool ClearFirst);
// Position itself first, then every item of Section that depends on it,
// directly or through others, each once.
void FindDependentItems(int Position, int Section, TPolePolozek &Items);
// The nearest container above Position in the tree; 0 when there is none.
int FindTopContainer(const TStringList &Pairs, int Position);
// The positions the item at Position may reference without making a cycle:
// the roots of the active section that do not depend on it, its own children
// and the members of the container above it.
void CollectReferenceCandidates(TStringList &List, int Position);
// Order group 0 to 6 of an item kind among its siblings.
int ItemSortRank(int Kind);
// The item tree of Section, ordered. False when two tables share one id
// (the tree is built all the same).
bool BuildSectionItemTree(TStringList &Pairs, int Section);
// Rewrites the pairs so that parents come before children, each level sorted
// by rank, natural name order and position. An odd list stays as it is.
void OrderTreePairs(TStringList &Pairs);
// The nodes OrderTreePairs writes back, in that order.
QVector<TPolozkaStromu> OrderedTreeNodes(const TStringList &Pairs);

#pragma once
// The item kinds that each item window class edits, in the order of the
// store chain, drawn from the kind records (ItemKindRecords.h). The project tree's factory opens a table through it by
// the table's tag, the first store of a window gives the new table its tag from it, and each item-table layout reads
// its kinds from it (uRozvrzeniPolozky.cpp).

#include "persistence/layout/ItemKindRecords.h"

#include <array>
#include <string_view>
#include <vector>

struct TItemWindowClass {
  std::string_view ClassName;
  // The tag of a table that the first store of such a window creates.
  int Kind;
  // Kind, or the last of the consecutive kinds the class edits (the text
  // editor edits 1105 to 1113 and tags a new table with its own kind).
  int LastKind;
  // A further kind the class edits in tables tagged Kind; the window keeps
  // the kind it was opened for in field 4285 (rental house 1046, non-forest
  // permanent stand 1045). 0 for none.
  int OtherKind;
  // The tag of the sample tables of a market kind; 0 for none.
  int SampleKind;

  // Whether a table tagged Tag is one this class opens.
  constexpr bool EditsKind(int Tag) const {
    return (Tag >= Kind && Tag <= LastKind) || (OtherKind != 0 && Tag == OtherKind);
  }
};

namespace ItemWindowKindsDetail {

constexpr bool FirstOfClass(std::size_t I) {
  const std::string_view name = kItemKindRecords[I].Class;
  if (name.empty())
    return false;
  for (std::size_t j = 0; j < I; ++j)
    if (kItemKindRecords[j].Class == name)
      return false;
  return true;
}

constexpr std::size_t ClassCount() {
  std::size_t n = 0;
  for (std::size_t i = 0; i < kItemKindRecords.size(); ++i)
    n += FirstOfClass(i) ? 1 : 0;
  return n;
}

// The class whose first record is at I: its first kind, the run of
// consecutive kinds that follow it and at most one further kind.
constexpr TItemWindowClass ClassAt(std::size_t I) {
  const TItemKindRecord &first = kItemKindRecords[I];
  TItemWindowClass c{first.Class, first.Kind, first.Kind, 0, first.SampleKind};
  std::size_t j = I + 1;
  while (j < kItemKindRecords.size() && kItemKindRecords[j].Class == first.Class &&
         kItemKindRecords[j].Kind == c.LastKind + 1)
    c.LastKind = kItemKindRecords[j++].Kind;
  for (; j < kItemKindRecords.size(); ++j)
    if (kItemKindRecords[j].Class == first.Class) {
      if (c.OtherKind != 0)
        throw "a class edits more than one kind beyond its run";
      c.OtherKind = kItemKindRecords[j].Kind;
    }
  return c;
}

constexpr std::array<TItemWindowClass, ClassCount()> Classes() {
  std::array<TItemWindowClass, ClassCount()> classes{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < kItemKindRecords.size(); ++i)
    if (FirstOfClass(i))
      classes[n++] = ClassAt(i);
  return classes;
}

} // namespace ItemWindowKindsDetail

// The window classes as the kind records give them.
inline constexpr std::array<TItemWindowClass, ItemWindowKindsDetail::ClassCount()> kItemWindowClasses =
    ItemWindowKindsDetail::Classes();

// The class of that name; null for none.
constexpr const TItemWindowClass *ItemWindowClassByName(std::string_view ClassName) {
  for (const TItemWindowClass &c : kItemWindowClasses)
    if (c.ClassName == ClassName)
      return &c;
  return nullptr;
}

// The class whose window opens a table tagged Kind; null for a sample table
// and for the kinds that have no window (1012, 1092).
constexpr const TItemWindowClass *ItemWindowClassOfKind(int Kind) {
  for (const TItemWindowClass &c : kItemWindowClasses)
    if (c.EditsKind(Kind))
      return &c;
  return nullptr;
}

// The kinds the class of that name edits, the tag of a new table first;
// empty for none.
inline std::vector<int> ItemWindowClassKinds(std::string_view ClassName) {
  std::vector<int> kinds;
  if (const TItemWindowClass *c = ItemWindowClassByName(ClassName)) {
    for (int k = c->Kind; k <= c->LastKind; ++k)
      kinds.push_back(k);
    if (c->OtherKind != 0)
      kinds.push_back(c->OtherKind);
  }
  return kinds;
}

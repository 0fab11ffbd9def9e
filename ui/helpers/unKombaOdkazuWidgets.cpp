/*
 * Refills the combos that refer to other items of the document and finds the referenced line
 * again. The public functions differ in the candidate list they build and in whether a lost
 * reference falls back to the first line; the shared Refill does the rest. The reference comes
 * from the combo's Value and not from its selected line, so Value must be set before the call. A
 * separate search finds the tree node that belongs to an item.
 */
#include "ui/helpers/unKombaOdkazuWidgets.h"

#include "storage/document/uKandidati.h"
#include "storage/helpers/unSeznamy.h"
#include "ui/controls/uComboBoxV.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVector>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// The reference the combo stands for; a value that is no integer matches no line.
int StoredReference(const TComboBoxV &combo) {
  // The fraction is cut off before the range check, so 12.0 gives 12.
  const double v = std::trunc(combo.Value);
  // Converting a double outside the int range is undefined, so 3e9 must not reach the cast. The
  // condition is written as a negated "inside" test because comparisons with NaN are false, which
  // sends NaN to the fallback as well.
  if (!(v >= double(std::numeric_limits<int>::min()) && v <= double(std::numeric_limits<int>::max())))
    return std::numeric_limits<int>::min();
  return int(v);
}

// Reads the reference first, then replaces the lines and searches their objects for it. If Value
// is 7 and the third line carries 7, index 2 is selected. If no line does, the result is -1, or 0
// with selectEmptyChoice and a list that is not empty.
void Refill(TComboBoxV &combo, bool selectEmptyChoice, const std::function<void(TStringList &)> &build) {
  const int stored = StoredReference(combo);
  TStringList lines;
  build(lines);
  AssignComboLines(combo, lines);
  int index = ComboIndexOfObject(combo, stored);
  if (index < 0 && selectEmptyChoice && combo.count() > 0)
    index = 0;
  SetComboIndexSilently(combo, index);
}

} // namespace

void FillIncomeSourceCombo(TComboBoxV &Combo, int Position, const QList<int> &Kinds, bool OtherSections,
                           const QList<int> &Methodologies, bool UseCandidates) {
  // Capturing by reference is enough, since Refill runs the builder before it returns.
  Refill(Combo, false, [&](TStringList &l) {
    FillIncomeSourceList(l, Position, Kinds, OtherSections, Methodologies, UseCandidates);
  });
}

void FillGeneralItemReferenceCombo(TComboBoxV &Combo, int Position) {
  Refill(Combo, false, [&](TStringList &l) { FillGeneralItemList(l, Position); });
}

void FillBuildingReferenceCombo(TComboBoxV &Combo, int Position) {
  Refill(Combo, false, [&](TStringList &l) { FillBuildingReferenceList(l, Position); });
}

void FillRentableItemReferenceCombo(TComboBoxV &Combo, int Position, bool LandOnly) {
  Refill(Combo, false, [&](TStringList &l) { FillRentableItemList(l, Position, LandOnly); });
}

void FillBuildingRightReferenceCombo(TComboBoxV &Combo, int Position, bool OnlyKind1047) {
  Refill(Combo, false, [&](TStringList &l) { FillBuildingRightItemList(l, Position, OnlyKind1047); });
}

void FillBuildingLandReferenceCombo(TComboBoxV &Combo, int Position) {
  Refill(Combo, true, [&](TStringList &l) { FillBuildingLandList(l, Position); });
}

void FillPondLandReferenceCombo(TComboBoxV &Combo, int Position) {
  Refill(Combo, true, [&](TStringList &l) { FillPondLandList(l, Position); });
}

// Same list as FillBuildingLandReferenceCombo, but a reference that is gone leaves nothing
// selected instead of the first line.
void FillBuildingLandReferenceComboKeep(TComboBoxV &Combo, int Position) {
  Refill(Combo, false, [&](TStringList &l) { FillBuildingLandList(l, Position); });
}

void FillOutdoorWorksReferenceCombo(TComboBoxV &Combo, int Position) {
  Refill(Combo, false, [&](TStringList &l) { FillOutdoorWorksList(l, Position); });
}

void FillOrchardLandReferenceCombo(TComboBoxV &Combo, int Position) {
  Refill(Combo, false, [&](TStringList &l) { FillOrchardLandList(l, Position); });
}

void FillComparisonSampleReferenceCombo(TComboBoxV &Combo, int Position) {
  Refill(Combo, false, [&](TStringList &l) { FillComparisonSampleList(l, Position); });
}

// SelIndex is passed on to the list builder only; the line selected in the combo still follows
// Value.
void FillIndexSourceReferenceCombo(TComboBoxV &Combo, int Position, int &SelIndex) {
  Refill(Combo, false, [&](TStringList &l) { FillIndexSourceList(l, Position, SelIndex); });
}

// A null Item is turned away first, because a node without stored data also reads as a null
// pointer and would match.
QTreeWidgetItem *FindTreeNodeByItem(QTreeWidget &Tree, const void *Item) {
  if (!Item)
    return nullptr;
  QVector<QTreeWidgetItem *> nodes;
  for (QTreeWidgetItemIterator it(&Tree); *it; ++it)
    nodes.append(*it);
  // The iterator only has to go forwards once; searching the collected nodes backwards then yields
  // the last match. For nodes carrying p, q, p a search for p returns the third.
  for (auto n = nodes.crbegin(); n != nodes.crend(); ++n)
    if ((*n)->data(0, kTreeItemDataRole).value<void *>() == Item)
      return *n;
  return nullptr;
}

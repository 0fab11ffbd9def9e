#pragma once
// The reference combos of item windows: each refills the combo from its
// candidate list and selects again the line that carries the reference the
// combo's Value holds (a table id, an encoded section or the empty choice).
// Nothing is selected when no line carries it, except where said.

#include <QList>
#include <Qt>

class TComboBoxV;
class QTreeWidget;
class QTreeWidgetItem;

void FillIncomeSourceCombo(TComboBoxV &Combo, int Position, const QList<int> &Kinds, bool OtherSections,
                           const QList<int> &Methodologies, bool UseCandidates);
void FillGeneralItemReferenceCombo(TComboBoxV &Combo, int Position);
void FillBuildingReferenceCombo(TComboBoxV &Combo, int Position);
void FillRentableItemReferenceCombo(TComboBoxV &Combo, int Position, bool LandOnly);
void FillBuildingRightReferenceCombo(TComboBoxV &Combo, int Position, bool OnlyKind1047);
// Falls back to the first line (the empty choice).
void FillBuildingLandReferenceCombo(TComboBoxV &Combo, int Position);
// Falls back to the first line (the empty choice).
void FillPondLandReferenceCombo(TComboBoxV &Combo, int Position);
void FillBuildingLandReferenceComboKeep(TComboBoxV &Combo, int Position);
void FillOutdoorWorksReferenceCombo(TComboBoxV &Combo, int Position);
void FillOrchardLandReferenceCombo(TComboBoxV &Combo, int Position);
void FillComparisonSampleReferenceCombo(TComboBoxV &Combo, int Position);
// SelIndex as FillIndexSourceList gives it.
void FillIndexSourceReferenceCombo(TComboBoxV &Combo, int Position, int &SelIndex);

// The role under which the item trees of the group and title-deed windows
// keep each node's item pointer (a void *, in column 0).
constexpr int kTreeItemDataRole = Qt::UserRole;
// The last node in index (pre-)order whose item pointer is Item; nullptr
// when Item is nullptr or no node carries it.
QTreeWidgetItem *FindTreeNodeByItem(QTreeWidget &Tree, const void *Item);

#pragma once
// The lines of the reference combos of item windows: the empty choice, then
// items by name with their table id as object, and for other sections a
// section line (the whole section as object) followed by that section's
// items. Each builder clears List first and walks the item tables in file
// order; the engine's current table changes.

#include <QList>

class TStringList;

void FillBuildingReferenceList(TStringList &List, int Position);
void FillRentableItemList(TStringList &List, int Position, bool LandOnly);
void FillBuildingRightItemList(TStringList &List, int Position, bool OnlyKind1047);
void FillGeneralItemList(TStringList &List, int Position);
// Empty Kinds: any valuation kind; empty Methodologies: other sections of any methodology.
void FillIncomeSourceList(TStringList &List, int Position, const QList<int> &Kinds, bool OtherSections,
                          const QList<int> &Methodologies, bool UseCandidates);
void FillBuildingLandList(TStringList &List, int Position);
void FillPondLandList(TStringList &List, int Position);
void FillOutdoorWorksList(TStringList &List, int Position);
void FillOrchardLandList(TStringList &List, int Position);
void FillComparisonSampleList(TStringList &List, int Position);
// The items of the loaded section whose index table the item at Position may
// take over, in tree order. SelIndex: the line to preselect (the only item
// without its own index table), 0 when several, -1 when none. The table at
// Position is the current table afterwards.
void FillIndexSourceList(TStringList &List, int Position, int &SelIndex);

#pragma once
// What sort of table an item kind (the tag of a table) denotes, and the names
// of the document types (methodologies).

#include <QString>

constexpr int kGroupKind = 1102;
constexpr int kTitleDeedKind = 1120;
constexpr int kGeneralItemKind = 1090;
// Name becomes the name of document type Index (0 to 6); any other Index leaves it as it was.
void MethodologyName(int Index, QString &Name);

bool IsTextPartKind(int Kind);
// Tables that list their member items in kItemReferencesIdent: groups and title-deed records.
bool IsContainerKind(int Kind);
// The second tables of the two-table market comparison and usual-rent kinds.
bool IsSecondMarketTableKind(int Kind);
bool IsComparisonItemKind(int Kind);
bool IsIncomeItemKind(int Kind);
bool IsCostItemKind(int Kind);
bool IsValuationItemKind(int Kind);
// Slot -1 asks whether the kind has references at all, 0 to 3 about one reference row.
bool IsReferenceSlotUnused(int Kind, int Slot);

// Whether the table at Position of the open document is a general item of
// type annex / text part. A general item's table becomes the current table.
bool IsGeneralItemAnnex(int Position);
bool IsGeneralItemTextPart(int Position);

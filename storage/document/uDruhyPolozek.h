#pragma once
// The references an item kind keeps, the type of a general item and the
// names of the document types (methodologies). The kinds and their families
// are named in unDruhyPolozek.h.

#include "storage/helpers/unDruhyPolozek.h"

#include <QString>

// Name becomes the name of document type Index (0 to 6); any other Index leaves it as it was.
void MethodologyName(int Index, QString &Name);

// Slot -1 asks whether the kind has references at all, 0 to 3 about one reference row.
bool IsReferenceSlotUnused(int Kind, int Slot);

// Whether the table at Position of the open document is a general item of
// type annex / text part. A general item's table becomes the current table.
bool IsGeneralItemAnnex(int Position);
bool IsGeneralItemTextPart(int Position);

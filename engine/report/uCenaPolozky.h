#pragma once
// The one entry through which the price of any stored item or of a whole
// section is computed: it guards against cycles between items, prices each
// item under the settings of its own section, applies the item kinds that
// the document type and decree allow, the item's sign and its exclusion.

#include "persistence/layout/ItemWriters.h"

class TPolozkaStromu;
struct TDataOddilu;

// With SectionId >= 0 the price of that whole section (the sum of the
// valuation items at the top of its tree; Position is ignored), with
// SectionId = -1 the price of the item at Position (0 for a negative
// Position). Each item is priced under the settings of its own section;
// the loaded section stays as it is. ApplyExclusion makes an excluded item
// price 0 when it is of the section priced at the moment (PricingSectionId).
double ComputeItemPrice(int Position, int SectionId, bool ApplyExclusion);

// The section of the item whose writer runs, or of the section being summed;
// the loaded section when nothing is priced.
int PricingSectionId();

// Attributes kItemCountedIdent (default true) and kItemSignIdent (default 1) of the current table.
bool IsItemCounted();
int GetItemSign();

// Whether items of Kind may be valued under the document type and decree of
// Section. General items, groups and title-deed records always may.
bool IsItemKindAllowed(int Kind, const TDataOddilu &Section);

// The writer that pricing an item of Kind calls in the loaded section;
// kNoWriter where the kind prices 0 there.
TItemWriter ItemKindWriter(int Kind);

// Opens the table of the node's item (it becomes the current table) and
// tells whether the node is at the top level of the project tree.
bool IsTopLevelItemNode(const TPolozkaStromu &Node);

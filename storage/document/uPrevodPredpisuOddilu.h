#pragma once
// Conversion of the items of a section after its decree or valuation date
// changed (the steps of decree/uPrevodPredpisu.h over every item of the
// section), with the notes in the messages window.

// Converts every item of SectionId to the decree now in force; with
// OnlyDateChanged only the lifetimes that depend on the valuation date. The
// caller has stored the section's new settings (and, for a new decree, loaded
// its Kp values) and set PreviousDecreeId. All or nothing: the items are
// converted on copies and written back only when every one of them converted;
// a failure leaves the working file as it was and names the item.
void ConvertItemsToNewDecree(int SectionId, bool OnlyDateChanged);

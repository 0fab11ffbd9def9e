#pragma once
// The position buttons of the item windows: the location coefficient K5 from
// the table of municipality groups.

class TEditV;

// Shows the K5 table; on confirmation puts the chosen coefficient into Edit
// (asking first when Edit holds the section's own K5). Edit null, or WithOK
// false, only shows the table.
void PickLocationCoefficientK5(TEditV *Edit, bool WithOK);

#pragma once
// The forest site types of the decree data files in the combo boxes of the
// forest-land and forest-stand windows.

class QComboBox;

// Refills Combo with the forest site types of the file of the decree in
// force (the price in hundredths of a crown as each line's object) and
// selects again the line of the type selected before; none when there is no
// such line or none was selected. A failed read leaves Combo empty with
// nothing selected and raises FileReadException: no line of another decree
// stays to be priced.
void FillForestSiteTypeCombo(QComboBox &Combo);

#pragma once
// The paragraph combos of the land windows, refilled for the decree in force.
// The line whose code was selected stays selected (the first line carrying
// that code, which may read differently under the new decree); the first line
// when the code is gone or nothing was selected. No change signal is sent: a
// window that must react calls its handler.

class QComboBox;

void RefillWaterAreaParagraphCombo(QComboBox &Combo);
void RefillOtherLandParagraphCombo(QComboBox &Combo);
void RefillBuildingLandParagraphCombo(QComboBox &Combo);
void RefillBuildingLand2013ParagraphCombo(QComboBox &Combo);
void RefillBuildingLandSubsectionCombo(QComboBox &Combo, bool WithoutFirstThree);

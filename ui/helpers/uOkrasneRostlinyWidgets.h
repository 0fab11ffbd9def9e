#pragma once
// The group combo of the ornamental-plant window.

class QComboBox;

// Replaces the lines by the groups of the decree in force or of the
// principles, with their group numbers as objects; nothing is selected and no
// change signal is sent.
void FillOrnamentalPlantGroupItems(QComboBox &Combo);

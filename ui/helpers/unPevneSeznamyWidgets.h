#pragma once
// Fixed lists that several item windows fill: the sources of comparison
// samples, the population bands of the guideline value, the kinds of
// production buildings, the ornamental plants of a decree, and the width of
// a combo's drop-down list.

#include <QString>
#include <functional>

class QComboBox;

// The sources of comparison samples; each line's object is its source
// number (0 the property-register service, 1 to 4 the listing portals).
void FillRealEstatePortalList(QComboBox &Combo);

// Selects in RegionCombo and LocationCombo the entries that match Text (a
// municipality) and Population and runs the combos' change handlers; false
// when nothing matched. InstallLocationMatcher (uObceALokalityWidgets.h)
// installs it at start-up.
using TLocationMatcher = std::function<bool(const QString &Text, int Population, QComboBox &RegionCombo,
                                            QComboBox &LocationCombo, int Mode)>;
// Null until installed; a null matcher matches nothing.
extern TLocationMatcher LocationMatcher;

// Selects the region and location of the section's listed municipality;
// both combos show their first entry when there is no match.
void FillPopulationBandCombos(QComboBox &RegionCombo, QComboBox &LocationCombo, int Mode);

// The kinds of production buildings for the decree in force; the selected
// position stays when the new list has it, else the first line.
void FillProductionBuildingKinds(QComboBox &Combo);

// The ornamental plants of the decree in force, from its data file in the
// program folder: all of them for a negative Group, else those of Group.
// Each line is the plant's record number in the whole file, its name and its
// second name in brackets, with its group id as object; nothing is selected.
// A missing file raises EInOutError, a damaged one FileReadException with its
// bare name; the lines read before the fault stay.
void LoadOrnamentalPlantList(QComboBox &Combo, int Group);

// Widens the drop-down list of Combo to its widest line.
void FitComboDropDownWidth(QComboBox &Combo);

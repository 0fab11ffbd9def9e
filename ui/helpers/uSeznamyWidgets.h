#pragma once
// The decree lists put into the combo boxes of the item windows. Every fill
// runs without change signals; a window that must react calls its handler.

class QComboBox;
class QString;

// Building and hall types of the decree in force. The selected type is kept
// by its use code across a change of decree (see TypeLineAfterRefill); the
// first row when nothing was selected or the type is gone.
void FillBuildingTypeItems(QComboBox &Combo);
void FillHallTypeItems(QComboBox &Combo);
// Fixed lists; the first row is selected.
void FillFamilyHouseTypeItems(QComboBox &Combo);
void FillCellarTypeItems(QComboBox &Combo);
void FillBuildingStructureItems(QComboBox &Combo);
void FillHallStructureItems(QComboBox &Combo);
void FillFamilyHouseStructureItems(QComboBox &Combo);

// The fourteen regions; nothing selected, the caller chooses.
void FillRegionItems(QComboBox &Combo);
// The locations of the region selected in RegionCombo; the first location
// is selected when there is one.
void FillComparisonDistrictItems(const QComboBox &RegionCombo, QComboBox &LocationCombo);
void FillGuidelineDistrictItems(const QComboBox &RegionCombo, QComboBox &LocationCombo);
void FillGuidelineMunicipalitySizeItems(const QComboBox &RegionCombo, QComboBox &LocationCombo);
void FillGuidelineZoneItems(const QComboBox &RegionCombo, QComboBox &LocationCombo);
void FillGuidelineUnitLocationItems(const QComboBox &RegionCombo, QComboBox &LocationCombo);

// Species of the decree in force; the selected species is kept by its
// number, else nothing is selected (a hornbeam gone from the main list
// becomes beech).
void FillTreeSpeciesItems(QComboBox &Combo);
void FillTreeSpeciesDetailItems(QComboBox &Combo);
// Greenery categories of the decree in force; the selected category is kept
// by its number (category 0 when nothing was selected), else the first row.
void RefillGreeneryCategoryCombo(QComboBox &Combo);

// The decrees (type 1), the principles regimes (type 2) or the guideline
// decree (type 6) that the project properties offer for a document type,
// each with its id as the line's object; empty for every other type.
// Nothing is selected: the caller selects the stored id.
void FillDecreeListForDocumentType(QComboBox &Combo, int DocumentType);

// The Kp areas of the decree in force (cbOblastKp of the project properties),
// with the first area that fits MunicipalityEntry selected, else the first
// area. Where the decree has no Kp the list is "..." with nothing selected.
// A failed read of the Kp file raises FileReadException and leaves the list
// empty.
void FillSaleabilityAreaItems(QComboBox &Combo, const QString &MunicipalityEntry);

// The forest types with their groups as the lines' objects; the selected
// type is kept by its code, else nothing is selected.
void FillForestTypeList(QComboBox &Combo);

#pragma once
// The fruit-tree, vine and hop combos of their windows, refilled for the
// decree in force without change signals. Only the training form selects a
// line (the first, from 338/2001); after the other refills the window puts
// its stored choice back, the fruit-tree and vine windows with
// SelectStoredLineOrFirst.

class QComboBox;

void FillFruitTreeSpeciesItems(QComboBox &Combo, bool Intensive);
void FillFruitTreeShapeItems(QComboBox &Combo, int Species, bool Intensive);
void FillVineVarietyTypeItems(QComboBox &Combo, bool Intensive);
void FillVineTrainingItems(QComboBox &Combo, int VarietyType);
void FillHopPlantingItems(QComboBox &Combo);

// Selects line StoredIndex when the list still has it, else the first line
// (none in an empty list); no change signal.
void SelectStoredLineOrFirst(QComboBox &Combo, int StoredIndex);

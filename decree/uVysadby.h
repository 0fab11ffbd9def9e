#pragma once
// The lists of the fruit-tree, vine and hop windows for the decree in force:
// fruit species and tree shapes, vine variety types and training forms, hop
// planting material. An item stores its choice in these lists as the line's
// position (with the text beside it), so each line carries its position as
// its object. Every fill empties Items first.

#include "storage/helpers/unSeznamy.h"

// Intensive: the planting chosen in the window is the first of its list,
// "intenzivní" (the other is "zahrádkářská", a garden planting). Decrees
// before 173/2000 have one species list for both.
void FillFruitTreeSpeciesItems(TStringList &Items, bool Intensive);
// Species: the position of the chosen species counted from 1 (0: none
// chosen); a species without shapes of its own leaves Items empty.
void FillFruitTreeShapeItems(TStringList &Items, int Species, bool Intensive);
void FillVineVarietyTypeItems(TStringList &Items, bool Intensive);
// VarietyType: the selected index of the variety types (-1: none). Returns
// the line the list selects: the first from 338/2001, else none (-1).
int FillVineTrainingItems(TStringList &Items, int VarietyType);
void FillHopPlantingItems(TStringList &Items);

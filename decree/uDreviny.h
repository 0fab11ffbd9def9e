#pragma once
// Tree species of forest stands and greenery categories of non-forest
// growths. Each line's object is a number stored with the item and used by
// the valuation tables, so an entry keeps it when a decree renames, moves or
// drops the entry.

#include "storage/helpers/unSeznamy.h"

// Numbers of the main species list that a refill treats specially: from
// 441/2013 hornbeam is valued as beech.
constexpr int kHornbeamSpecies = 11;
constexpr int kBeechSpecies = 5;

// The main species (numbers 0 to 14) of the decree in force.
TStringList TreeSpeciesList();
// The detailed species (numbers 0 to 77) of the decree in force.
TStringList TreeSpeciesDetailList();
// Empties Items and appends the greenery categories of the decree in force
// with their numbers (0 to 8).
void FillGreeneryCategoryItems(TStringList &Items);

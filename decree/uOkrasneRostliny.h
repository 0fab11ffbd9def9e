#pragma once
// The groups of ornamental plants of the decree in force or of the
// state-property principles. From 173/2000, and under the principles, a
// line's object is the group number the plant tables give a plant; the
// window finds a plant's group by it (0 marks the lines no plant points to).
// Earlier lists carry no numbers (object 0).

#include "storage/helpers/unSeznamy.h"

// Empties Items and appends the groups.
void FillOrnamentalPlantGroupItems(TStringList &Items);

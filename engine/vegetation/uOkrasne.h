#pragma once

#include "storage/helpers/unDataOddilu.h"
// Ornamental plants (kind 1028): trees, shrubs, roses, perennials, lawns and
// hedges priced per unit by plant group and age class, with the position
// coefficient K5, the greenery coefficient Kz and a minimum share of ZC.

#include <QString>

// Whether the annex of the section's decree has a table for Group (the
// window's group list); ZC of a group outside is 0.
bool OrnamentalPlantGroupListed(int Group, const TDataOddilu &Section);
// ZC of the section's decree and of the state-property table: the published
// tables of the wordings at hand, else the rows the program was given;
// another row, or a class a published row leaves open, raises
// EMissingVegetationPrice.
double OrnamentalPlantBasePrice(int Age, int Group, const TDataOddilu &Section);
double OrnamentalPlantBasePriceSP(int Age, int Group, const TDataOddilu &Section);
bool IsOrnamentalPlantCountedInPieces(int Group, const TDataOddilu &Section);
bool IsOrnamentalPlantCountedInPiecesSP(int Group);
// The share of ZC below which the unit price may not fall.
double OrnamentalPlantMinimumShare(const TDataOddilu &Section);

// The writers, under the settings of the item's section.
double PriceOrnamentalPlantsByDecree(int Position, const TDataOddilu &Section);
double PriceOrnamentalPlantsStateProperty(int Position, const TDataOddilu &Section);

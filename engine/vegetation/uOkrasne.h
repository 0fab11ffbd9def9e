#pragma once
// Ornamental plants (kind 1028): trees, shrubs, roses, perennials, lawns and
// hedges priced per unit by plant group and age class, with the position
// coefficient K5, the greenery coefficient Kz and a minimum share of ZC.

#include <QString>

// Whether the annex of the decree in force has a table for Group (the
// window's group list); ZC of a group outside is 0.
bool OrnamentalPlantGroupListed(int Group);
// ZC of the decree in force and of the state-property table; the tables
// hold only the rows the program was given, another row raises
// EMissingVegetationPrice.
double OrnamentalPlantBasePrice(int Age, int Group);
double OrnamentalPlantBasePriceSP(int Age, int Group);
bool IsOrnamentalPlantCountedInPieces(int Group);
bool IsOrnamentalPlantCountedInPiecesSP(int Group);
// The share of ZC below which the unit price may not fall.
double OrnamentalPlantMinimumShare();

double PriceOrnamentalPlantsByDecree(int Position);
double PriceOrnamentalPlantsStateProperty(int Position);

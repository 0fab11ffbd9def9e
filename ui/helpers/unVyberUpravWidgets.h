#pragma once
// The picker of the base price of building land: the land windows' price
// buttons. It computes the price from the chosen annex row, asks before it
// replaces the price the program recommended for the section's territory,
// and writes the price into the grid and its explanation into the row notes.

#include "storage/helpers/unPoznamky.h"

#include <functional>

class TStringGridV;

// The population dialog of the land windows: shows the section's population,
// lets the user enter another and gives it on OK. Installed by the land
// windows; null asks nothing and confirms nothing.
using TPopulationDialog = std::function<bool(int &Population)>;
extern TPopulationDialog PopulationDialog;

// Col: the price column of Grid; Links: the grid's row notes by row id.
void PickBuildingLandPrice(TStringGridV *Grid, int Col, TPolePoznamky &Links);

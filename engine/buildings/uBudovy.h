#pragma once
// The price writers of the building items by the cost method (buildings,
// halls, engineering structures, family houses, cottages, outbuildings,
// garages, flats, outdoor works, wells, monuments, cemetery structures and
// buildings for removal) make themselves known to the dispatch here.

// Registers every building writer with the dispatch; called once at start-up.
void RegisterBuildingItemWriters();

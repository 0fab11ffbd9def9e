#pragma once
// The price writers of forest stands and vegetation make themselves known
// to the dispatch here.

// Registers every vegetation writer; called once at start-up, again
// without harm.
void RegisterVegetationItemWriters();

#pragma once
// The price writers of the land items (building plots in the price map and
// the guideline values of plots, buildings and units) make themselves known
// to the dispatch here.

// Registers every land writer with the dispatch and the reset of the plot
// they record; called once at start-up, again without harm.
void RegisterLandItemWriters();

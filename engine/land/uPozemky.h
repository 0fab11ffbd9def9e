#pragma once
// The price writers of the land items make themselves known to the dispatch
// here.

// Registers every land writer with the dispatch and the reset of the plot
// they record; called once at start-up, again without harm.
void RegisterLandItemWriters();

#pragma once
// The item windows of forest stands and vegetation, one line per window
// class; the program registers them once at start-up (app/unInstalace.h).

// The forest stands and the non-forest permanent stands.
void RegisterVegetationItemWindows();
// The plantings: fruit trees, vine, hops, ornamental plants and vegetation
// on a plot.
void RegisterPlantingWindows();

#pragma once
// The planting item windows (fruit trees, vine, hops, ornamental plants,
// vegetation on a plot), one line per window class; the program registers
// them once at start-up (app/unInstalace.h).

void RegisterPlantingWindows();

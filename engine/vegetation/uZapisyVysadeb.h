#pragma once
// The writers of plantings: fruit trees, vine, hops, ornamental plants and
// the simplified valuation of the vegetation of a building plot.

// Registers them with the dispatch; the application and the tests may call
// it again.
void RegisterPlantingWriters();

#pragma once
// Other land (item kind 1048) and water-area land (1049) by the decrees from
// 441/2013 on. The paragraphs that price the land as a building plot go to
// the price-index writer; for the others the program has no computation yet,
// and their pricing stops with a message naming the paragraph and what is
// missing, never with a price made up.

double PriceOtherLandByLocationIndex(int Position);
double PriceWaterAreaLand(int Position);

// Registers both writers with the dispatch; again without harm.
void RegisterOtherLandWriters();

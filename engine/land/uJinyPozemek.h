#pragma once
// Other land (item kind 1019; 1048 from decree 441/2013 on) and water-area
// land (1049). The paragraphs of 1048 and 1049 that price the land as a
// building plot go to the price-index writer; for the others, and for every
// item of kind 1019, the program has no computation yet, and their pricing
// stops with a message naming the paragraph and what is missing, never with
// a price made up.

double PriceOtherLandByDecree(int Position);
double PriceOtherLandStateProperty(int Position);
double PriceOtherLandByLocationIndex(int Position);
double PriceWaterAreaLand(int Position);

// Registers the writers with the dispatch; again without harm.
void RegisterOtherLandWriters();

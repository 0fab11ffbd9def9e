#pragma once
// The wording of the decree paragraphs on other land, on land of water areas
// and on other land under the guideline values of the acquisition tax, as
// annex rows the land windows show for reading. The rows carry no values.

#include "decree/annex/uUpravy.h"

// Empty for decrees before 364/2010.
void BuildOtherLandParagraphRows(TPoleUpravy &Rows);
void BuildWaterAreaLandParagraphRows(TPoleUpravy &Rows);
void BuildGuidelineOtherLandParagraphRows(TPoleUpravy &Rows);

#pragma once
// The wording of the decree paragraph on building land that the price map
// does not cover (§ 28 and § 28a to 450/2012, § 4 and § 5 from 441/2013), as
// annex rows the land windows show for reading. The rows carry no values.

#include "decree/annex/uUpravy.h"

// Empty for decrees before 3/2008.
void BuildBuildingLandParagraphRows(TPoleUpravy &Rows);

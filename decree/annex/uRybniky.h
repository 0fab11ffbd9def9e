#pragma once
// The coefficient tables by which a pond's construction price is multiplied:
// Kr1 (state of the dam, spillway and outlet of a pond older than 25 years),
// Kr2 (water-management importance), Kz (silting), Kr6 (position in a system
// of ponds), Kr7 (access), Kr8 (mud) and Kr9 (toxins). Every builder fills
// Rows for the decree in force.
//
// Kr1 rows are increments (positive) and reductions (negative) of Kr1,
// grouped by object and several applied at once; in the other tables all
// rows form one exclusive group and the chosen row's value is the
// coefficient itself.

#include "decree/annex/uUpravy.h"

struct TDataOddilu;

void BuildPondKr1Rows(TPoleUpravy &Rows);
void BuildPondKr2Rows(TPoleUpravy &Rows, const TDataOddilu &Section);
void BuildPondSiltingRows(TPoleUpravy &Rows);
void BuildPondKr6Rows(TPoleUpravy &Rows);
void BuildPondKr7Rows(TPoleUpravy &Rows);
void BuildPondKr8Rows(TPoleUpravy &Rows);
void BuildPondKr9Rows(TPoleUpravy &Rows);

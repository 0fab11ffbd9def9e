#pragma once
// The capitalisation rates of the income method: the annex of the decree in
// force (or of the state-property principles) as annex rows, in per cent.

#include "decree/annex/uUpravy.h"

void BuildCapitalisationRateRows(TPoleUpravy &Pole);

// Only value rows carry a rate. From 450/2012 the table opens with headings
// and closes with text rows, whose value 0 is no rate: a picker refuses them.
bool JeMiraKapitalizace(const TUprava &Radek);

// The rate a new rental-house window starts with: the first value row's, 0
// when the table has none.
double VychoziMiraKapitalizace(const TPoleUpravy &Pole);

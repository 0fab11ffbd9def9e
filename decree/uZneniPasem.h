#pragma once
// The band texts that the decrees print, extracted from the published tables
// (decree/gen/TextyPasem.h), put into the bands that a builder left with
// their numeral alone.

#include "decree/gen/TextyPasem.h"
#include "decree/uTabulkyPorovnavaci.h"

#include <initializer_list>
#include <span>

// Zneni holds the decree's characteristics in its order, Pozice[i] the table
// position of characteristic i (-1: not in the table). Bands already worded
// keep their text; a row whose band count differs from the wording's is left
// as it is.
void FillBandWording(TPolePorovnavaci &Pole, std::span<const TZneniZnaku> Zneni, std::initializer_list<int> Pozice);

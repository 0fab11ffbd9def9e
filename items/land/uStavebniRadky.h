#pragma once
// The rows of building land that the building-land and other-land windows
// value alike: the base price a new row takes from the municipality's
// population and the adjustment tables of the rows' three sets.

#include "decree/annex/uUpravy.h"
#include "storage/helpers/unPoznamky.h"

class TTabulka;

// The adjustment table of set N (1 to 3) under the decree in force; Odst2
// is the paragraph of built-up land (the first table under the principles
// differs for it). Under the principles the other-land window has none.
void UpravyStavebnihoPozemku(int N, bool Odst2, bool BezZasad, TPoleUpravy &Radky);

// A new row AR: the base price of the section's municipality by its
// population into column Sloupec, with how it was found in Pole.
void CenaStavebnihoPodlePoctuObyvatel(TTabulka &Tabulka, int Sloupec, int AR, TPolePoznamky &Pole);

// The building-land paragraphs of the decree in force (of the principles
// under their regime) in the chooser, for reading only.
void ZobrazOdstavceStavebnich();

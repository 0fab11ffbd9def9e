#pragma once
// The map of the section's territory put into a photo of a description.

#include <QImage>

// Draws territory KodKU, its neighbours and the territory decisive for land
// of the section, with names, into Obraz at Sirka x Vyska; false, Obraz
// untouched, for a territory the list lacks. A missing data file raises its
// notice.
bool NakresliMapuDoFotografie(int KodKU, int Sirka, int Vyska, QImage &Obraz);

// The photo frames draw the map through it.
void InstalujMapuDoFotografii();

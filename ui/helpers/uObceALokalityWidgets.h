#pragma once
// Selecting the region and location lines of a comparison or guideline window
// for the section's municipality (the matching itself is in decree/).

#include <QString>

class QComboBox;

// Selects in RegionCombo the region of MunicipalityEntry and in LocationCombo
// the line for the municipality and Population. With CallOnChange the change
// handler of each combo runs without a sender after its selection (the region
// handler refills the locations); a combo without one raises "Metoda OnChange
// nenalezena !". False, with nothing changed, when the entry is empty or
// "...", Population is 0 or the region is unknown or not listed; otherwise
// whether a location line was selected.
bool SelectLocationForMunicipality(const QString &MunicipalityEntry, int Population, QComboBox &RegionCombo,
                                   QComboBox &LocationCombo, bool CallOnChange);

// Makes SelectLocationForMunicipality the location matcher of the fixed
// lists (a Mode other than 0 runs the change handlers).
void InstallLocationMatcher();

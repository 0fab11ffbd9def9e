#pragma once
// Selecting the region and location lines of a comparison or guideline window
// for the section's municipality (the matching itself is in decree/).

#include <QString>

class QComboBox;

// What SelectPlaceForMunicipality found: nothing (the combos unchanged), the
// region alone (its location lines as the region handler left them), or the
// region and the location.
enum class TPlaceFound { None, Region, Location };

// Selects in RegionCombo the region of MunicipalityEntry and in LocationCombo
// the line for the municipality and Population. With CallOnChange the change
// handler of each combo runs without a sender after its selection (the region
// handler refills the locations); a combo without one raises "Metoda OnChange
// nenalezena !". None, with nothing changed, when the entry is empty or "...",
// or the region is unknown or not listed; Region when no location line fits
// (a band entry whose population is not known among them).
TPlaceFound SelectPlaceForMunicipality(const QString &MunicipalityEntry, int Population, QComboBox &RegionCombo,
                                       QComboBox &LocationCombo, bool CallOnChange);
// What a window says when it could recommend no location (Found), or the
// region alone: the population the location needs is not known or no line
// of the region fits it.
QString PlaceNotFoundNote(TPlaceFound Found, int Population);
// Whether it found the location.
bool SelectLocationForMunicipality(const QString &MunicipalityEntry, int Population, QComboBox &RegionCombo,
                                   QComboBox &LocationCombo, bool CallOnChange);

// Makes SelectLocationForMunicipality the location matcher of the fixed
// lists (a Mode other than 0 runs the change handlers).
void InstallLocationMatcher();

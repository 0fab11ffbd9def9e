#pragma once
// The current section: the settings of the section the shell works in
// (LoadedSectionId), which the item windows and the report's walk over the
// sections read. Pricing and decree look-ups take the settings they work
// under as a parameter; only the shell's side reads them here.

#include "storage/helpers/unDataOddilu.h"

#include <QString>

#include <array>

// The settings of the loaded section; a new document starts with TDataOddilu().
const TDataOddilu &CurrentSection();
// Makes Section the current section's settings, all of them at once.
void SetCurrentSection(const TDataOddilu &Section);
// Changes some of the current section's settings through SetCurrentSection.
template <class TChange> void ChangeCurrentSection(TChange &&Change) {
  TDataOddilu section = CurrentSection();
  Change(section);
  SetCurrentSection(section);
}

// The saleability coefficients Kp of the current section's Kp area
constexpr int kKpValueCount = 13;
extern std::array<double, kKpValueCount> KpValues; // Kp 1 to Kp 13
extern QString KpAreaName;

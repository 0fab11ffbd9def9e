#pragma once
// The per-floor rules of the point method of the oldest decrees: the value
// of an element found by its name, on which floors an element counts, and
// the reduced counting of large floor areas.

#include "decree/annex/uBodoveTabulky.h"

#include <QString>

#include <cstdint>
#include <span>

// One row of an item's element table with its number in the column of the
// floor being valued.
struct THodnotaPrvku {
  QString Name;
  double Value = 0;
};

// The Value of the first pair named exactly Name (case and blanks count);
// 0 when none is.
double FindNamedPointValue(std::span<const THodnotaPrvku> Values, const QString &Name);

// Whether an element with applicability Code (a TFiltrPodlazi) counts on the
// floor of level Level. IsLargestUpperFloor: this floor is the one
// LargestUpperFloor chose; NoLevelZeroFloor: the building has no floor of
// level 0. Unknown codes count nowhere.
bool ElementAppliesToFloor(std::uint8_t Code, int Level, bool IsLargestUpperFloor, bool NoLevelZeroFloor);

// The area the point method counts: with Reduce (the recreation-house
// writer's switch) the part above 80 m2 at half, otherwise Area as it is.
double CountAreaOver80AtHalf(double Area, bool Reduce);

// A floor row of an item's floor table: its level number and built-up area.
struct TPodlaziBodu {
  int Level = 0;
  double Area = 0;
};

// The index of the floor above level 0 with the largest counted area (the
// area rounded to two decimals, then CountAreaOver80AtHalf), the first of
// equal ones; -1 when there is no such floor or every such area is 0.
int LargestUpperFloor(std::span<const TPodlaziBodu> Floors, bool Reduce);

// Whether no floor has level 0.
bool HasNoLevelZeroFloor(std::span<const TPodlaziBodu> Floors);

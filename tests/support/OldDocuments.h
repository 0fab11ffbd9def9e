#pragma once
// Documents as older versions of the program saved them: the tests of the
// upgrade build them, and so do the seeds of its fuzz target.

#include "tests/support/DocumentBuilder.h"

constexpr int kOldDocumentDecree = 20060617;

// The project header of a document saved as Version, its one section's
// settings in column 0 as the old versions kept them. From 706 on a
// document lists its sections.
TTableBuilder OldProjectHeader(TVAIOEngine &Engine, int Version, int Decree = kOldDocumentDecree);

// A building (kind 1000) "Dům" with its area and floor height 0.
TTableBuilder OldBuilding(TVAIOEngine &Engine);

// A building as the oldest converted version laid it out: two elements with
// the wall's shares split, a connection and three other rows in the element
// table, a detail table of parts, one floor and the old Ki.
TTableBuilder OldestLayoutBuilding(TVAIOEngine &Engine);

// A house (kind 1003) and, as version 605 kept it, the flat in it (kind
// 1011) that refers to it with the old area fields; returns the house's id.
int WriteOldFlatInHouse(TVAIOEngine &Engine);
